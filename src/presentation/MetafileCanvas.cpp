// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/MetafileCanvas.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quorvel {
namespace {

// Budget units per piece of work, the worst case measured for each with Qt's raster engine.
constexpr std::int64_t kPerShape = 1000;      // setting up any drawing
constexpr std::int64_t kPerPoint = 50;        // building and stroking a path, per point
constexpr std::int64_t kPerPixel = 1;         // a plain fill, also under a raster operation
constexpr std::int64_t kPerPatternPixel = 8;  // a hatched or tiled brush
constexpr std::int64_t kPerImagePixel = 4;    // a scaled bitmap, per pixel drawn
constexpr std::int64_t kPerLinePixel = 60;    // a thin pen, per pixel of its path
constexpr std::int64_t kPerEdgeCrossing = 4;  // see RowLoad
constexpr std::int64_t kCurveEdgesPerRow = 8; // edges of a flattened curve crossing one row
constexpr double kMostUnits = 1e15;           // sums are capped here, far beyond any budget

std::int64_t Capped(double units) {
    return static_cast<std::int64_t>(std::min(units, kMostUnits));
}

// The scan converter visits every row a shape covers and keeps the edges crossing it sorted,
// which costs up to the square of their number: a polygon of a thousand points zigzagging
// across the picture costs a million steps on every row. The load is the sum over the visible
// rows of the square of the edges crossing each.
class RowLoad {
  public:
    // The visible rows, [top, bottom).
    RowLoad(int top, int bottom)
        : top_(top), starts_(static_cast<std::size_t>(std::max(0, bottom - top)) + 1, 0) {}

    // An edge covering the rows from y0 to y1, in either order.
    void Edge(std::int64_t y0, std::int64_t y1) {
        const std::int64_t rows = static_cast<std::int64_t>(starts_.size()) - 1;
        const std::int64_t first = std::max<std::int64_t>(std::min(y0, y1) - top_, 0);
        const std::int64_t last = std::min<std::int64_t>(std::max(y0, y1) - top_, rows - 1);
        if (first <= last) {
            ++starts_[static_cast<std::size_t>(first)];
            --starts_[static_cast<std::size_t>(last + 1)];
        }
    }

    double Cost() const {
        double sum = 0;
        std::int64_t crossing = 0;
        for (std::size_t row = 0; row + 1 < starts_.size(); ++row) {
            crossing += starts_[row];
            sum += static_cast<double>(crossing) * static_cast<double>(crossing);
        }
        return sum * kPerEdgeCrossing;
    }

  private:
    int top_;
    std::vector<std::int32_t> starts_; // the change in crossing edges at each row
};

QRect BoundsOf(const std::vector<QPolygon>& polygons) {
    QRect bounds;
    for (const QPolygon& polygon : polygons) {
        bounds = bounds.united(polygon.boundingRect());
    }
    return bounds;
}

} // namespace

QRect MetafileCanvas::BoxOf(QPoint corner, QPoint opposite) {
    const int left = std::min(corner.x(), opposite.x());
    const int top = std::min(corner.y(), opposite.y());
    return QRect(left, top, std::max(corner.x(), opposite.x()) - left,
                 std::max(corner.y(), opposite.y()) - top);
}

MetafileCanvas::MetafileCanvas(QImage& image, DrawingBudget& budget)
    : painter_(&image), budget_(budget), picture_(image.rect()) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(Qt::NoPen);
}

QPen MetafileCanvas::Stroke(const MetaPen& pen) const {
    return QPen(pen.colour, std::max(pen.width, 1), pen.style, pen.cap, pen.join);
}

QRect MetafileCanvas::Visible(const QRect& box) const {
    return box.intersected(picture_);
}

std::int64_t MetafileCanvas::FillCost(const QRect& box, const QBrush& brush) const {
    const QRect visible = Visible(box);
    const std::int64_t perPixel = brush.style() == Qt::SolidPattern ? kPerPixel : kPerPatternPixel;
    return static_cast<std::int64_t>(visible.width()) * visible.height() * perPixel;
}

// Boxes, ellipses and arcs: a few curves, so only a few edges cross any row.
std::int64_t MetafileCanvas::CurveCost(const QRect& box, const MetaPen& pen,
                                       const MetaBrush& brush) const {
    const int width = pen.visible ? std::max(pen.width, 1) : 0;
    const QRect covered = box.adjusted(-width, -width, width, width);
    double cost = kPerShape + static_cast<double>(Visible(covered).height()) * kCurveEdgesPerRow *
                                  kCurveEdgesPerRow * kPerEdgeCrossing;
    if (brush.visible) {
        cost += static_cast<double>(FillCost(covered, brush.brush));
    }
    if (pen.visible) {
        cost += static_cast<double>(FillCost(covered, QBrush(pen.colour)));
    }
    return Capped(cost);
}

// Polygons and polylines: the fill's edges are the sides; a wide pen is stroked as a band with
// two long edges per side (four when dashed) and joins and caps at every point; a thin pen is
// drawn pixel by pixel along each side.
std::int64_t MetafileCanvas::PolygonCost(const std::vector<QPolygon>& polygons, bool closed,
                                         const MetaPen* pen, const MetaBrush* brush) const {
    double cost = kPerShape;
    const QRect bounds = BoundsOf(polygons);
    const auto sides = [&](auto&& side) {
        for (const QPolygon& polygon : polygons) {
            cost += static_cast<double>(polygon.size()) * kPerPoint;
            for (qsizetype i = 0; i + 1 < polygon.size(); ++i) {
                side(polygon[i], polygon[i + 1]);
            }
            if (closed && polygon.size() > 2) {
                side(polygon.back(), polygon.front());
            }
        }
    };
    if (brush != nullptr && brush->visible) {
        const QRect visible = Visible(bounds);
        RowLoad load(visible.top(), visible.bottom() + 1);
        sides([&](QPoint a, QPoint b) { load.Edge(a.y(), b.y()); });
        cost += load.Cost() + static_cast<double>(FillCost(bounds, brush->brush));
    }
    if (pen != nullptr && pen->visible && pen->width <= 1) {
        const double longest = picture_.width() + picture_.height();
        sides([&](QPoint a, QPoint b) {
            const double length = std::abs(static_cast<double>(a.x()) - b.x()) +
                                  std::abs(static_cast<double>(a.y()) - b.y()) + 1;
            cost += std::min(length, longest) * kPerLinePixel;
        });
    } else if (pen != nullptr && pen->visible) {
        const int width = pen->width;
        const QRect covered = bounds.adjusted(-width, -width, width, width);
        const QRect visible = Visible(covered);
        RowLoad load(visible.top(), visible.bottom() + 1);
        const int edgesPerSide = pen->style == Qt::SolidLine ? 2 : 4;
        sides([&](QPoint a, QPoint b) {
            const std::int64_t top = std::min(a.y(), b.y()) - static_cast<std::int64_t>(width);
            const std::int64_t bottom = std::max(a.y(), b.y()) + static_cast<std::int64_t>(width);
            for (int e = 0; e < edgesPerSide; ++e) {
                load.Edge(top, bottom);
            }
            load.Edge(a.y() - width, a.y() + width); // join or cap
            load.Edge(a.y() - width, a.y() + width);
            load.Edge(b.y() - width, b.y() + width);
            load.Edge(b.y() - width, b.y() + width);
        });
        cost += load.Cost() + static_cast<double>(FillCost(covered, QBrush(pen->colour)));
    }
    return Capped(cost);
}

void MetafileCanvas::Box(Shape shape, const QRect& box, QSize corner, const MetaPen& pen,
                         const MetaBrush& brush) {
    if (box.isEmpty() || !budget_.Spend(CurveCost(box, pen, brush))) {
        return;
    }
    auto outline = [&](const QRectF& r) {
        QPainterPath path;
        if (shape == Shape::Ellipse) {
            path.addEllipse(r);
        } else if (shape == Shape::Rounded) {
            path.addRoundedRect(r, corner.width() / 2.0, corner.height() / 2.0);
        } else {
            path.addRect(r);
        }
        return path;
    };
    const int band =
        pen.visible ? std::min({std::max(pen.width, 1), box.width(), box.height()}) : 0;
    const QRect inner = box.adjusted(band, band, -band, -band);
    if (brush.visible && !inner.isEmpty()) {
        if (shape == Shape::Rectangle) {
            painter_.fillRect(inner, brush.brush);
        } else {
            painter_.fillPath(outline(inner), brush.brush);
        }
    }
    if (band == 0) {
        return;
    }
    if (pen.style != Qt::SolidLine) {
        // A patterned pen is stroked along the middle of its band.
        const double half = band / 2.0;
        Outline(outline(QRectF(box).adjusted(half, half, -half, -half)), pen);
        return;
    }
    QPainterPath ring = outline(box);
    if (!inner.isEmpty()) {
        ring.addPath(outline(inner));
    }
    ring.setFillRule(Qt::OddEvenFill);
    painter_.fillPath(ring, pen.colour);
}

void MetafileCanvas::Rectangle(const QRect& box, const MetaPen& pen, const MetaBrush& brush) {
    Box(Shape::Rectangle, box, {}, pen, brush);
}

void MetafileCanvas::RoundedRectangle(const QRect& box, QSize corner, const MetaPen& pen,
                                      const MetaBrush& brush) {
    Box(Shape::Rounded, box, corner, pen, brush);
}

void MetafileCanvas::Ellipse(const QRect& box, const MetaPen& pen, const MetaBrush& brush) {
    Box(Shape::Ellipse, box, {}, pen, brush);
}

void MetafileCanvas::Arc(const QRect& box, double startDegrees, double sweepDegrees,
                         const MetaPen& pen) {
    if (!pen.visible || !budget_.Spend(CurveCost(box, pen, MetaBrush{false, {}}))) {
        return;
    }
    const QRectF r(box);
    QPainterPath path;
    path.arcMoveTo(r, startDegrees);
    path.arcTo(r, startDegrees, sweepDegrees);
    Outline(path, pen);
}

void MetafileCanvas::Pie(const QRect& box, double startDegrees, double sweepDegrees,
                         const MetaPen& pen, const MetaBrush& brush) {
    if (!budget_.Spend(CurveCost(box, pen, brush))) {
        return;
    }
    const QRectF r(box);
    QPainterPath path;
    path.moveTo(r.center());
    path.arcTo(r, startDegrees, sweepDegrees);
    path.closeSubpath();
    FillAndStroke(path, pen, brush);
}

void MetafileCanvas::Chord(const QRect& box, double startDegrees, double sweepDegrees,
                           const MetaPen& pen, const MetaBrush& brush) {
    if (!budget_.Spend(CurveCost(box, pen, brush))) {
        return;
    }
    const QRectF r(box);
    QPainterPath path;
    path.arcMoveTo(r, startDegrees);
    path.arcTo(r, startDegrees, sweepDegrees);
    path.closeSubpath();
    FillAndStroke(path, pen, brush);
}

void MetafileCanvas::Polygons(const std::vector<QPolygon>& polygons, Qt::FillRule rule,
                              const MetaPen& pen, const MetaBrush& brush) {
    if (!budget_.Spend(PolygonCost(polygons, true, &pen, &brush))) {
        return;
    }
    QPainterPath path;
    path.setFillRule(rule);
    for (const QPolygon& polygon : polygons) {
        if (polygon.size() >= 2) {
            path.addPolygon(polygon);
            path.closeSubpath();
        }
    }
    FillAndStroke(path, pen, brush);
}

void MetafileCanvas::Polyline(const QPolygon& points, const MetaPen& pen) {
    if (!pen.visible || points.size() < 2 ||
        !budget_.Spend(PolygonCost({points}, false, &pen, nullptr))) {
        return;
    }
    painter_.setPen(Stroke(pen));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(points);
    painter_.setPen(Qt::NoPen);
}

void MetafileCanvas::Fill(const QRect& box, const QBrush& brush) {
    if (budget_.Spend(kPerShape + FillCost(box, brush))) {
        painter_.fillRect(box, brush);
    }
}

void MetafileCanvas::Image(const QRect& target, const QImage& source) {
    const QRect visible = Visible(target);
    const std::int64_t cost =
        kPerShape + static_cast<std::int64_t>(visible.width()) * visible.height() * kPerImagePixel +
        static_cast<std::int64_t>(source.width()) * source.height();
    if (budget_.Spend(cost)) {
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter_.drawImage(target, source);
    }
}

void MetafileCanvas::FillAndStroke(const QPainterPath& path, const MetaPen& pen,
                                   const MetaBrush& brush) {
    if (path.isEmpty()) {
        return;
    }
    if (brush.visible) {
        painter_.fillPath(path, brush.brush);
    }
    if (pen.visible) {
        Outline(path, pen);
    }
}

// Drawn rather than stroked: thin pens then take the line rasteriser's pixels, one per step.
void MetafileCanvas::Outline(const QPainterPath& path, const MetaPen& pen) {
    painter_.setPen(Stroke(pen));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
    painter_.setPen(Qt::NoPen);
}

} // namespace quorvel
