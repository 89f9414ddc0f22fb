// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FieldPainter.h"

#include <QBackingStore>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace quorvel {

namespace {

// Pixels a join may add that nothing changed in: about what one more rectangle costs to paint
// and upload, a ball's old and new place, stepped over the changed-area tiles, are one.
constexpr int kJoinSlack = 1024;
// Past this many the tick is a rare big one (a level's bricks); pairing them all costs more
// than it saves.
constexpr std::size_t kMaxJoined = 64;
// Bands of this much keep Qt's buffer small; cutting costs the big repaints, a level's start or
// a new background, a few more requests.
constexpr int kFlushBytes = 128 * 1024;

// The joins below use only QRect's inline accessors: its set operators are calls into Qt,
// which at forty ticks a second and a few dozen pairs cost more than the joins save.
long long Area(const QRect& r) {
    return static_cast<long long>(r.width()) * r.height();
}

// The common part of a and b; empty when they do not meet.
QRect Common(const QRect& a, const QRect& b) {
    return QRect(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
                 QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())));
}

bool Holds(const QRect& outer, const QRect& inner) {
    return outer.left() <= inner.left() && inner.right() <= outer.right() &&
           outer.top() <= inner.top() && inner.bottom() <= outer.bottom();
}

// Whether the box around a and b takes in part of k that neither of them holds.
bool TakesIn(const QRect& box, const QRect& a, const QRect& b, const QRect& k) {
    const QRect inBox = Common(k, box);
    return !inBox.isEmpty() && !Holds(a, inBox) && !Holds(b, inBox);
}

} // namespace

FieldPaintPath FieldPaintPathFromEnvironment() {
    return qgetenv(kFieldPaintVariable) == "repaint" ? FieldPaintPath::Repaint
                                                     : FieldPaintPath::Straight;
}

void AskForPlainUploads() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

void JoinNearbyRects(std::vector<QRect>& rects, int slack, const std::vector<QRect>& keepOut) {
    if (rects.size() > kMaxJoined)
        return;
    // Until a pass joins nothing: a grown rectangle may now reach one it missed before.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size();) {
                const QRect& a = rects[i];
                const QRect& b = rects[j];
                const QRect box(
                    QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                    QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
                const QRect common = Common(a, b);
                const long long added =
                    Area(box) - Area(a) - Area(b) + (common.isEmpty() ? 0 : Area(common));
                const bool join =
                    added <= slack && (added == 0 || std::none_of(keepOut.begin(), keepOut.end(),
                                                                  [&](const QRect& k) {
                                                                      return TakesIn(box, a, b, k);
                                                                  }));
                if (!join) {
                    ++j;
                    continue;
                }
                rects[i] = box;
                rects[j] = rects.back(); // j now holds one not yet tried against i
                rects.pop_back();
                joined = true;
            }
        }
    }
}

std::vector<QRegion> FlushBands(const QRegion& region, int maxBytes) {
    const bool big = std::any_of(region.begin(), region.end(),
                                 [&](const QRect& r) { return Area(r) * 4 > maxBytes; });
    if (!big)
        return {region};
    std::vector<QRegion> bands;
    const QRect box = region.boundingRect();
    const int rows = std::max(1, maxBytes / (4 * box.width()));
    for (int top = box.top(); top <= box.bottom(); top += rows) {
        QRegion band = region & QRect(box.left(), top, box.width(), rows);
        if (!band.isEmpty())
            bands.push_back(std::move(band));
    }
    return bands;
}

FieldPainter::FieldPainter(QWidget& widget, QPoint origin, QSize size, FieldPaintPath path,
                           PaintArea paint)
    : widget_(widget), origin_(origin), field_(QPoint(0, 0), size), path_(path),
      paint_(std::move(paint)) {}

void FieldPainter::Show(std::vector<QRect>& rects, const std::vector<QRect>& unshown) {
    JoinNearbyRects(rects, kJoinSlack, unshown);
    const bool straight = path_ == FieldPaintPath::Straight && StraightNow();
    covering_.clear();
    if (straight)
        NoteCovering();
    const auto mine = [&](const QRect& r) {
        return straight && std::none_of(covering_.begin(), covering_.end(),
                                        [&](const QRect& c) { return !Common(c, r).isEmpty(); });
    };
    const auto qtsOwn = std::partition(rects.begin(), rects.end(), mine);
    if (qtsOwn != rects.begin())
        PaintStraight(rects.begin(), qtsOwn);
    if (qtsOwn != rects.end()) {
        QRegion region;
        for (auto r = qtsOwn; r != rects.end(); ++r)
            region += r->translated(origin_);
        if (!RepaintThroughScale(region)) {
            // A whole field under a label, as after a new background on the opening screen,
            // would reach Qt in one piece.
            for (const QRegion& band : FlushBands(region, kFlushBytes))
                widget_.repaint(band);
        }
    }
}

bool FieldPainter::RepaintThroughScale(const QRegion& region) {
    QWidget* top = widget_.window();
    const QGraphicsProxyWidget* proxy = top->graphicsProxyWidget();
    if (!proxy || !proxy->scene())
        return false;
    const QPoint inTop = widget_.mapTo(top, QPoint(0, 0));
    for (QGraphicsView* view : proxy->scene()->views()) {
        QRegion onView;
        for (const QRect& r : region) {
            const QRectF inScene = proxy->mapRectToScene(QRectF(r.translated(inTop)));
            // Smooth scaling reads the pixels beside the rectangle too.
            onView += view->mapFromScene(inScene).boundingRect().adjusted(-2, -2, 2, 2);
        }
        for (const QRegion& band : FlushBands(onView & view->viewport()->rect(), kFlushBytes))
            view->viewport()->repaint(band);
    }
    return true;
}

bool FieldPainter::StraightNow() const {
    const QWidget* top = widget_.window();
    // Scaled screens round the rectangles' edges; Qt's own paint clips them the way the rest
    // of the window expects.
    return top->backingStore() && top->windowHandle() && top->windowHandle()->isExposed() &&
           widget_.isVisible() && widget_.devicePixelRatio() == 1.0 && widget_.updatesEnabled();
}

void FieldPainter::NoteCovering() {
    // Whatever lies over the field, a label or the darkness cover, Qt paints itself, and the
    // field under it with it.
    const auto note = [&](const QObject* o, QPoint toWidget) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w == &widget_ || w->isWindow() || !w->isVisible())
            return;
        const QRect over = Common(w->geometry().translated(toWidget - origin_), field_);
        if (!over.isEmpty())
            covering_.push_back(over);
    };
    for (const QObject* o : widget_.children())
        note(o, QPoint(0, 0));
    if (const QWidget* parent = widget_.parentWidget()) {
        const QPoint toWidget = -widget_.pos();
        for (const QObject* o : parent->children())
            note(o, toWidget);
    }
}

void FieldPainter::PaintStraight(std::vector<QRect>::iterator begin,
                                 std::vector<QRect>::iterator end) {
    QWidget* top = widget_.window();
    QBackingStore* store = top->backingStore();
    const QPoint onWindow = widget_.mapTo(top, origin_);
    QRegion region;
    for (auto r = begin; r != end; ++r)
        region += r->translated(onWindow);
    store->beginPaint(region);
    {
        QPainter painter(store->paintDevice());
        painter.translate(onWindow);
        // The joined rectangles rather than the region's: a region cuts rectangles that share
        // rows into bands, more pieces for the same pixels.
        for (auto r = begin; r != end; ++r)
            paint_(painter, *r);
    }
    store->endPaint();
    for (const QRegion& band : FlushBands(region, kFlushBytes))
        store->flush(band, top->windowHandle());
}

} // namespace quorvel
