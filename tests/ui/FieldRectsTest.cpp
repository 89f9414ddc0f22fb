// SPDX-License-Identifier: GPL-3.0-or-later
// Which rectangles a tick repaints: close ones joined into one, distant ones kept apart, and
// nothing drawn but not yet presented taken in; painted straight into the window, and by Qt
// where another widget lies over them or on the plain path (QUORVEL_FIELD_PAINT=repaint, on
// which CTest runs the FieldPaint and FieldShown tests again).
#include "tests/ui/UiFixture.h"
#include "ui/FieldWidget.h"
#include "ui/QtTimerDriver.h"

#include <QAction>
#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

// Every rectangle that went in lies inside one that came out.
void ExpectCovered(const std::vector<QRect>& in, const std::vector<QRect>& out) {
    for (const QRect& r : in)
        EXPECT_TRUE(
            std::any_of(out.begin(), out.end(), [&](const QRect& o) { return o.contains(r); }))
            << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

TEST(JoinNearbyRects, CloseRectanglesBecomeOneAndDistantOnesStayApart) {
    const std::vector<QRect> none;
    const struct {
        const char* Case;
        std::vector<QRect> In;
        std::vector<QRect> KeepOut;
        std::vector<QRect> Out;
    } cases[] = {
        {"a ball's old and new tiles, stepped",
         {QRect(8, 0, 32, 8), QRect(0, 8, 40, 24), QRect(8, 32, 32, 8)},
         none,
         {QRect(0, 0, 40, 40)}},
        {"a ball at the top and the paddle at the bottom",
         {QRect(300, 40, 24, 24), QRect(250, 480, 126, 17)},
         none,
         {QRect(300, 40, 24, 24), QRect(250, 480, 126, 17)}},
        {"one inside another, even over what must not show yet",
         {QRect(0, 0, 100, 100), QRect(10, 10, 8, 8)},
         {QRect(0, 0, 100, 100)},
         {QRect(0, 0, 100, 100)}},
        {"side by side, the same height",
         {QRect(0, 0, 200, 16), QRect(200, 0, 200, 16)},
         none,
         {QRect(0, 0, 400, 16)}},
        {"a chip drawn in the gap but not presented keeps them apart",
         {QRect(0, 0, 16, 16), QRect(24, 0, 16, 16)},
         {QRect(16, 0, 8, 8)},
         {QRect(0, 0, 16, 16), QRect(24, 0, 16, 16)}},
        {"a change elsewhere does not",
         {QRect(0, 0, 16, 16), QRect(24, 0, 16, 16)},
         {QRect(500, 0, 8, 8)},
         {QRect(0, 0, 40, 16)}},
        {"a grown rectangle reaches one the first two did not",
         {QRect(0, 0, 30, 30), QRect(0, 30, 30, 30), QRect(30, 0, 4, 60)},
         none,
         {QRect(0, 0, 34, 60)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        std::vector<QRect> rects = c.In;
        JoinNearbyRects(rects, 1024, c.KeepOut);
        ExpectCovered(c.In, rects);
        std::vector<QRect> want = c.Out;
        const auto order = [](const QRect& a, const QRect& b) {
            return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
        };
        std::sort(rects.begin(), rects.end(), order);
        std::sort(want.begin(), want.end(), order);
        EXPECT_EQ(rects, want);
    }
}

// Each band's rectangles stay within the budget, and the bands together are the region, no
// row twice or left out: a row left out would never reach the screen.
TEST(FlushBands, BigRegionsAreCutIntoBandsThatAddUpToThemExactly) {
    constexpr int kBudget = 128 * 1024;
    const QRegion small = QRegion(10, 10, 24, 24) + QRegion(300, 200, 40, 20);
    const std::vector<QRegion> whole = FlushBands(small, kBudget);
    ASSERT_EQ(whole.size(), 1U);
    EXPECT_EQ(whole[0], small);

    const QRegion cases[] = {
        QRegion(0, 0, 891, 485),                            // the whole field
        QRegion(3, 7, 891, 37) + QRegion(500, 300, 24, 24), // one band's worth and a ball
        QRegion(0, 0, 891, 485) - QRegion(100, 100, 50, 50) // a hole across bands
    };
    for (const QRegion& region : cases) {
        const std::vector<QRegion> bands = FlushBands(region, kBudget);
        QRegion joined;
        for (const QRegion& band : bands) {
            EXPECT_FALSE(band.intersects(joined)) << "a row shown twice";
            joined += band;
            for (const QRect& r : band)
                EXPECT_LE(static_cast<long long>(r.width()) * r.height() * 4, kBudget);
        }
        EXPECT_TRUE(joined.xored(region).isEmpty()) << "the bands are not the region";
    }
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

// A demo game with a label of the window lying over part of the field: on the straight path
// the ticks paint the field into the window without a paint event, except under the label,
// which Qt paints; on the plain path Qt paints them all. Either way, what the screen shows
// equals the field and the label painted whole.
TEST(FieldShown, TheScreenMatchesAFullRepaintWithAWidgetOverTheField) {
    test::WindowFixture f;
    f.Store.Write("Sounds", "Play Sounds", "False");
    MainWindow& w = f.Open();
    FieldWidget* field = w.Field();
    auto* over = new QLabel(QStringLiteral("over the field"), field->parentWidget());
    over->setGeometry(field->x() + 200, field->y() + 250, 300, 120);
    over->setAttribute(Qt::WA_TranslucentBackground);
    over->show();
    PaintCounter counter;
    field->installEventFilter(&counter);
    std::int64_t wall = 0;
    w.Driver().SetWallClock([&wall] { return wall; });
    test::Find<QAction>(&w, "mnuDemoMode")->trigger();
    QApplication::processEvents();
    const QRect onWindow(field->mapTo(&w, QPoint(0, 0)), field->size());
    int compared = 0;
    int tickPaints = 0; // not counting the grabs
    for (int k = 0; k < 300; ++k) {
        wall += 25;
        const int before = counter.Paints;
        w.Driver().CatchUp();
        QApplication::processEvents();
        tickPaints += counter.Paints - before;
        if (!w.Canvas().Dirty().Empty())
            continue;
        const QImage shown = w.screen()->grabWindow(w.winId()).toImage().copy(onWindow);
        const QImage whole = w.grab(onWindow).toImage();
        ASSERT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                  whole.convertToFormat(QImage::Format_RGB32))
            << "at step " << k;
        ++compared;
    }
    EXPECT_GT(compared, 100);
    if (FieldPaintPathFromEnvironment() == FieldPaintPath::Straight)
        EXPECT_LT(tickPaints, 150) << "most ticks painted without a paint event";
    else
        EXPECT_GT(tickPaints, 250) << "the plain path paints every tick through Qt";
    field->removeEventFilter(&counter);
}

// The field's look does not change with the focus, so a menu or a dialog taking it and giving
// it back repaints nothing of the field.
TEST(FieldShown, AFocusChangeRepaintsNothingOfTheField) {
    test::WindowFixture f;
    MainWindow& w = f.Open();
    FieldWidget* field = w.Field();
    auto* other = new QLabel(QStringLiteral("elsewhere"), field->parentWidget());
    other->setFocusPolicy(Qt::StrongFocus);
    other->setGeometry(field->x(), field->geometry().bottom() + 5, 80, 15); // clear of the field
    other->show();
    field->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());
    PaintCounter counter;
    field->installEventFilter(&counter);
    other->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(field->hasFocus());
    field->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(counter.Paints, 0);
    field->removeEventFilter(&counter);
}

} // namespace
} // namespace quorvel
