// SPDX-License-Identifier: GPL-3.0-or-later
// The window shown bigger (zoom and full screen) and the pause when the player turns away.
// The zoomed window needs a screen with room for it: the tests that need one skip on Qt's
// small offscreen screen and run under a big one (tests/ui/CMakeLists.txt).
#include "tests/ui/UiFixture.h"
#include "ui/FieldWidget.h"
#include "ui/Fonts.h"
#include "ui/MenuBar.h"
#include "ui/ScaledView.h"
#include "ui/WindowOptions.h"

#include <QAction>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace quorvel {
namespace {

using test::Find;
using test::WindowFixture;

// Each row pairs a stored Zoom text with the zoom read back. A value not among the zoom steps,
// such as 125, falls back to 100. So does a text that is not a plain number: letter O's in place
// of zeros, an empty value, or a leading space. The pause setting then runs the same way: it
// defaults to on, is written as "False" when switched off, and an unreadable "maybe" reads as on
// again.
TEST(WindowOptions, AbsentOrUnreadableValuesAreTheDefaults) {
    const std::pair<std::optional<std::string>, int> zooms[] = {
        {std::nullopt, 100}, {"150", 150}, {"300", 300}, {"125", 100},
        {"2OO", 100},        {"", 100},    {" 200", 100}};
    for (const auto& [stored, zoom] : zooms) {
        MemoryStore store;
        if (stored)
            store.Write("Window", "Zoom", *stored);
        EXPECT_EQ(ReadWindowOptions(store).Zoom, zoom) << stored.value_or("(absent)");
    }
    MemoryStore store;
    EXPECT_TRUE(ReadWindowOptions(store).PauseWhenInactive);
    WritePauseWhenInactive(store, false);
    EXPECT_EQ(store.Read("Window", "Pause When Inactive"), "False");
    EXPECT_FALSE(ReadWindowOptions(store).PauseWhenInactive);
    store.Write("Window", "Pause When Inactive", "maybe");
    EXPECT_TRUE(ReadWindowOptions(store).PauseWhenInactive);
}

// The steps seen here are 100, 150, 200 and 300. With an 899×630 window and no frame, a 1920×1080
// screen stops at 150, because 200 % needs 1798×1260 and 1260 > 1080. With a 2×30 frame on
// 1366×768, 150 % needs 975 px of height and gets only 100. 631 × 1.5 = 946.5 rounds up to 947, so
// 947 fits and 946 does not. 300 % on 3840×2160 with the frame needs 2699×1920.
TEST(WindowOptions, TheZoomStepsGoAsFarAsTheScreenAllows) {
    const QSize window(899, 630);
    const QSize frame(2, 30);
    const QSize none(0, 0);
    EXPECT_EQ(LargestFittingZoom(window, none, {1920, 1080}), 150);
    EXPECT_EQ(LargestFittingZoom(window, frame, {1366, 768}), 100);
    EXPECT_EQ(LargestFittingZoom(window, none, {1798, 1260}), 200);
    EXPECT_EQ(LargestFittingZoom(window, none, {1797, 1260}), 150);
    EXPECT_EQ(LargestFittingZoom({899, 631}, none, {1920, 947}), 150) << "946.5 px, rounded up";
    EXPECT_EQ(LargestFittingZoom({899, 631}, none, {1920, 946}), 100);
    EXPECT_EQ(LargestFittingZoom(window, frame, {3840, 2160}), 300);
    EXPECT_EQ(LargestFittingZoom(window, none, {800, 600}), 100) << "100 % even where it overflows";
    // ZoomStepUp takes the current zoom and the largest that fits, and never goes past that
    // largest. ZoomStepDown stops at 100. FitScale is the smaller of the two ratios: 1798/899 = 2
    // against 1400/630 ≈ 2.22 gives 2, and 3840/899 ≈ 4.27 against 1260/630 = 2 also gives 2.
    EXPECT_EQ(ZoomStepUp(100, 300), 150);
    EXPECT_EQ(ZoomStepUp(150, 150), 150);
    EXPECT_EQ(ZoomStepUp(200, 300), 300);
    EXPECT_EQ(ZoomStepUp(300, 300), 300);
    EXPECT_EQ(ZoomStepDown(300), 200);
    EXPECT_EQ(ZoomStepDown(100), 100);
    EXPECT_DOUBLE_EQ(FitScale({899, 630}, {1798, 1400}), 2.0);
    EXPECT_DOUBLE_EQ(FitScale({899, 630}, {3840, 1260}), 2.0);
}

// The window at a zoom, on a screen with room for it.
struct ZoomedWindow : WindowFixture {
    // Integer arithmetic: at 300 % the screen's available area must be at least 899 × 3 + 40 =
    // 2737 px wide and 700 × 3 = 2100 px high. A missing primary screen counts as no room.
    bool Room(int zoom) {
        const QScreen* screen = QApplication::primaryScreen();
        return screen && screen->availableGeometry().width() >= 899 * zoom / 100 + 40 &&
               screen->availableGeometry().height() >= 700 * zoom / 100;
    }
    // Null when the window has no ScaledView.
    QGraphicsView* View() { return Window->findChild<ScaledView*>(); }
    // Where a point of the contents (the menu bar and the client area) shows in the view.
    QPoint OnView(QWidget* widget, QPointF at) {
        // The widget's offset inside the contents is added first. The proxy's scene mapping then
        // applies the zoom, and mapFromScene rounds the result to a whole view pixel.
        const QPointF inContents = at + QPointF(widget->mapTo(Window->Contents(), QPoint(0, 0)));
        const ScaledView* view = Window->findChild<ScaledView*>();
        return view->mapFromScene(view->Proxy()->mapToScene(inContents));
    }
};

TEST(Scale, ZoomStepsResizeTheWindowAroundTheSameContentsAndAreStored) {
    ZoomedWindow f;
    if (!f.Room(300))
        GTEST_SKIP() << "the screen has no room for the window at 300 %";
    MainWindow& w = f.Open();
    const QSize plain = w.size();
    auto* play = Find<QPushButton>(w.Contents(), "cmdPlay");
    // Started so that the resize that follows can be seen to pause it.
    play->click();
    ASSERT_EQ(play->text(), "&Pause");

    QTest::keyClick(w.Field(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(w.Zoom(), 150);
    EXPECT_EQ(f.Store.Read("Window", "Zoom"), "150");
    EXPECT_EQ(play->text(), "Res&ume") << "resizing the window pauses the game";
    // Half pixels round up: an odd width of 901 gives 1351.5, plus 0.25 is 1351.75, which lround
    // makes 1352.
    EXPECT_EQ(w.size(), QSize(std::lround(plain.width() * 1.5 + 0.25),
                              std::lround(plain.height() * 1.5 + 0.25)));
    EXPECT_DOUBLE_EQ(w.Scale(), 1.5);
    // The game's widgets are the same ones, under the contents, the menu bar among them.
    EXPECT_EQ(Find<QPushButton>(w.Contents(), "cmdPlay"), play);
    // The zoomed window reparents the menu bar into the contents, so it is scaled along with the
    // game's widgets.
    EXPECT_EQ(w.Menus()->parentWidget(), w.Contents());

    // Ctrl+= steps up as Ctrl++ does. So 150 goes to 200, then to 300, and the third press stays
    // at 300.
    QTest::keyClick(w.Field(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(w.Field(), Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(w.Field(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(w.Zoom(), 300) << "no step past the last";
    EXPECT_EQ(w.size(), plain * 3);
    QTest::keyClick(w.Field(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(w.Zoom(), 200);
    EXPECT_EQ(f.Store.Read("Window", "Zoom"), "200");
    QTest::keyClick(w.Field(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(w.Zoom(), 100);
    EXPECT_EQ(w.size(), plain);
    // At 100 % the menu bar is handed back to the QMainWindow.
    EXPECT_EQ(w.menuBar(), w.Menus()) << "the plain window has its menu bar back";
    // The pause from the first resize holds through every later step, including the way back to
    // 100 %.
    EXPECT_EQ(w.GameCore().State.GamePhase, Phase::Paused);
}

TEST(Scale, TheStoredZoomIsUsedAtTheNextStart) {
    ZoomedWindow f;
    if (!f.Room(200))
        GTEST_SKIP() << "the screen has no room for the window at 200 %";
    f.Store.Write("Window", "Zoom", "200");
    MainWindow& w = f.Open();
    EXPECT_EQ(w.Zoom(), 200);
    EXPECT_DOUBLE_EQ(w.Scale(), 2.0);
    // ASSERT so that the visibility check below does not dereference a null view.
    ASSERT_NE(f.View(), nullptr);
    EXPECT_TRUE(f.View()->isVisible());
    EXPECT_TRUE(w.Field()->isVisible());
}

// Sums of how dark each pixel is against the background, and how many pixels are neither
// background nor full ink: the ramps at the edges of the strokes.
struct Ink {
    // Sum over inked pixels of darkness divided by the background's grey. A fully black pixel on
    // the E0E0E0 panel (grey 224) adds 1.0.
    double Mass = 0;
    // Pixels whose darkness is under three quarters of the background's grey: anti-aliased stroke
    // edges.
    int Ramp = 0;
    // Bounding box of every pixel counted as ink; an empty QRect when none is.
    QRect Box;
};
Ink InkOf(const QImage& image, QColor background) {
    Ink ink;
    const int back = qGray(background.rgb());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Pixels lighter than the background give a negative value and are skipped together
            // with faint noise of up to 8 levels.
            const int dark = back - qGray(image.pixel(x, y));
            if (dark <= 8)
                continue;
            ink.Mass += dark / static_cast<double>(back);
            // With a grey-224 background the cut is 168: a pixel darker than the background by 9
            // to 167 levels is ramp, 168 or more is full ink.
            if (dark < back * 3 / 4)
                ++ink.Ramp;
            ink.Box |= QRect(x, y, 1, 1);
        }
    return ink;
}

TEST(Scale, ALabelAt200PercentHasTheInkOfItsTextLaidOutAtTwiceThePointSize) {
    ZoomedWindow f;
    if (!f.Room(200))
        GTEST_SKIP() << "the screen has no room for the window at 200 %";
    f.Store.Write("Window", "Zoom", "200");
    MainWindow& w = f.Open();
    auto* label = Find<QLabel>(w.Contents(), "lblBallNumber");
    ASSERT_EQ(label->text(), "Lives Remaining: 5");
    const QColor panel(0xE0, 0xE0, 0xE0);

    const QImage shown = f.View()->grab().toImage();
    const QPoint at = f.OnView(label, QPointF(0, 0));
    // The label's own size doubled, since at 200 % each label pixel covers two view pixels each
    // way.
    const QImage scaled = shown.copy(QRect(at, label->size() * 2));

    // The same text laid out by Qt at twice the point size, on the same grey, in the face the
    // game gives text of that size.
    QLabel big(label->text());
    // 8.25 pt doubled to 16.5 pt, the size the label's text must look like when zoomed.
    big.setFont(OwnTextFont(FontFace::MsSansSerif, 8.25 * 2, false));
    big.setPalette(label->palette());
    big.setAutoFillBackground(true);
    QPalette palette = big.palette();
    palette.setColor(QPalette::Window, panel);
    big.setPalette(palette);
    big.adjustSize();
    const QImage reference = big.grab().toImage();
    // And the label at 100 % stretched to twice its size: what the scale must not show.
    QLabel small(label->text());
    small.setFont(OwnTextFont(FontFace::MsSansSerif, 8.25, false));
    small.setPalette(palette);
    small.setAutoFillBackground(true);
    small.adjustSize();
    // Smooth scaling of the 100 % image spreads each edge over about two pixels. This is the blur
    // that the ramp checks must tell apart.
    const QImage stretched = small.grab().toImage().scaled(small.size() * 2, Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation);

    const Ink got = InkOf(scaled, panel);
    const Ink want = InkOf(reference, panel);
    const Ink blurred = InkOf(stretched, panel);
    // Guards that the reference really holds text: at least a hundred full-ink pixels' worth.
    ASSERT_GT(want.Mass, 100.0);
    EXPECT_NEAR(got.Mass / want.Mass, 1.0, 0.15) << got.Mass << " against " << want.Mass;
    EXPECT_NEAR(got.Box.width(), want.Box.width(), want.Box.width() * 0.06);
    EXPECT_NEAR(got.Box.height(), want.Box.height(), 3);
    // Edges as crisp as the text's own at that size: a stretched copy has ramps twice as wide.
    EXPECT_LT(got.Ramp, want.Ramp * 13 / 10) << "blurred copy: " << blurred.Ramp;
    // Integer arithmetic: the ramp must stay under 1.3 times the reference's and under 0.8 times
    // the stretched copy's.
    EXPECT_LT(got.Ramp, blurred.Ramp * 8 / 10);
}

TEST(Scale, TheMouseReachesTheFieldWhereThePlayerSeesIt) {
    // GTEST_SKIP returns from the whole test, so a screen too small for one zoom also leaves the
    // larger zooms unchecked.
    for (const int zoom : {150, 200, 300}) {
        ZoomedWindow f;
        if (!f.Room(zoom))
            GTEST_SKIP() << "the screen has no room for the window at " << zoom << " %";
        f.Store.Write("Window", "Zoom", std::to_string(zoom));
        MainWindow& w = f.Open();
        const double scale = zoom / 100.0;
        FieldWidget* field = w.Field();
        // Pixels of the screen, and the field pixel under each.
        for (const QPointF inField : {QPointF(300, 200), QPointF(10.5, 400), QPointF(890, 3)}) {
            const QPoint onView =
                f.OnView(field, inField + QPointF(FieldWidget::kBorder, FieldWidget::kBorder));
            QTest::mouseMove(f.View()->viewport(), onView);
            // Maps the view pixel the pointer actually landed on back into field coordinates. This
            // removes both the field's place in the contents and its border.
            const QPointF back = f.View()->mapToScene(onView) -
                                 QPointF(field->mapTo(w.Contents(), QPoint())) -
                                 QPointF(FieldWidget::kBorder, FieldWidget::kBorder);
            // The nearest whole field pixel, a half to the even one.
            EXPECT_EQ(w.GameCore().State.MouseX, std::nearbyint(back.x()))
                << zoom << " % at " << inField.x();
            EXPECT_EQ(w.GameCore().State.MouseY, std::nearbyint(back.y()))
                << zoom << " % at " << inField.y();
            // One view pixel spans 1/scale field pixels, so rounding to it moves the point by at
            // most half that: 0.25 field px at 200 %.
            EXPECT_NEAR(back.x(), inField.x(), 0.5 / scale + 1e-9);
        }
    }
}

TEST(Scale, FullScreenShowsTheWholeWindowAtTheLargestScaleThatFits) {
    // No room check here: full screen uses whatever scale fits the screen, whatever the zoom steps
    // allow.
    ZoomedWindow f;
    MainWindow& w = f.Open();
    const QSize plain = w.size();
    auto* play = Find<QPushButton>(w.Contents(), "cmdPlay");
    play->click();
    QAction* full = Find<QAction>(&w, "mnuFullScreen");
    ASSERT_NE(full, nullptr);
    full->trigger();
    EXPECT_TRUE(w.FullScreenShown());
    EXPECT_TRUE(full->isChecked());
    EXPECT_EQ(play->text(), "Res&ume");
    const QSize screen = w.size();
    // The window fills the screen, so its size is the screen's. For a 960×720 window on 1920×1080,
    // the ratios 2.0 and 1.5 give 1.5.
    const double fit = std::min(static_cast<double>(screen.width()) / plain.width(),
                                static_cast<double>(screen.height()) / plain.height());
    EXPECT_NEAR(w.Scale(), fit, 1e-9);
    // Escape leaves it, and the window is back at its zoom.
    QTest::keyClick(w.Field(), Qt::Key_Escape);
    EXPECT_FALSE(w.FullScreenShown());
    EXPECT_FALSE(full->isChecked());
    EXPECT_EQ(w.size(), plain);
    // Leaving full screen keeps the same QAction object rather than building a new menu.
    EXPECT_EQ(Find<QAction>(&w, "mnuFullScreen"), full);
}

// A second window takes the focus while the game plays.
void TurnAway(QWidget& other) {
    other.show();
    other.activateWindow();
    QApplication::setActiveWindow(&other);
    // Delivers the activation change before the caller checks the game's state.
    QApplication::processEvents();
}

// The player cannot resume a demo (its Play button is off), so a change of scale leaves it
// playing, at every zoom step and full screen.
TEST(Scale, DemoModePlaysOnAtEveryScale) {
    ZoomedWindow f;
    // Sound off so the demo does not start the sound player.
    f.Store.Write("Sounds", "Play Sounds", "False");
    MainWindow& w = f.Open();
    std::int64_t wall = 0;
    // The driver reads this counter as its clock, so playsOn advances the game by exactly 40 × 25
    // ms = 1 s of wall time per call.
    w.Driver().SetWallClock([&wall] { return wall; });
    Find<QAction>(&w, "mnuDemoMode")->trigger();
    const GameState& s = w.GameCore().State;
    const auto playsOn = [&](const char* where) {
        EXPECT_EQ(s.GamePhase, Phase::Playing) << where;
        const std::int16_t x = s.BallX[0];
        const std::int16_t y = s.BallY[0];
        for (int i = 0; i < 40; ++i) {
            wall += 25;
            w.Driver().CatchUp();
            QApplication::processEvents();
        }
        // A ball that has not moved after a second would mean the scale change left the game
        // stopped.
        EXPECT_TRUE(s.BallX[0] != x || s.BallY[0] != y) << where << ": the ball stood still";
        EXPECT_TRUE(s.DemoModeOn) << where;
    };
    playsOn("100 %");
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(w.Field(), Qt::Key_Plus, Qt::ControlModifier);
        playsOn(std::to_string(w.Zoom()).c_str());
    }
    // On a smaller screen the three steps stop at the largest fitting zoom, so 300 is only
    // expected where there is room for it.
    if (f.Room(300)) {
        EXPECT_EQ(w.Zoom(), 300);
    }
    // Looked up under the menu bar because at this zoom the menu bar lives inside the scaled
    // contents.
    Find<QAction>(w.Menus(), "mnuFullScreen")->trigger();
    ASSERT_TRUE(w.FullScreenShown());
    playsOn("full screen");
    QTest::keyClick(w.Field(), Qt::Key_Escape);
    playsOn("back from full screen");
    QTest::keyClick(w.Field(), Qt::Key_0, Qt::ControlModifier);
    playsOn("100 % again");
    QWidget other;
    // Pause-when-inactive is on by default, yet the demo keeps playing.
    TurnAway(other);
    playsOn("another window active");
}

TEST(PauseWhenInactive, AnotherWindowTakingTheFocusPausesTheGameAndComingBackDoesNotResume) {
    WindowFixture f;
    MainWindow& w = f.Open();
    QAction* entry = Find<QAction>(&w, "mnuPauseWhenInactive");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isCheckable());
    EXPECT_TRUE(entry->isChecked()) << "on by default";
    // The game window is made active first, so that turning away is a real change of the active
    // window.
    QApplication::setActiveWindow(&w);
    auto* play = Find<QPushButton>(&w, "cmdPlay");
    play->click();
    ASSERT_EQ(play->text(), "&Pause");
    QWidget other;
    TurnAway(other);
    EXPECT_EQ(play->text(), "Res&ume");
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    // Coming back only reactivates the window; the player must press Resume.
    EXPECT_EQ(play->text(), "Res&ume");
}

TEST(PauseWhenInactive, SwitchedOffTheGameGoesOnAndTheChoiceIsStored) {
    WindowFixture f;
    MainWindow& w = f.Open();
    // One trigger switches the default on to off and writes it straight to the store.
    Find<QAction>(&w, "mnuPauseWhenInactive")->trigger();
    EXPECT_EQ(f.Store.Read("Window", "Pause When Inactive"), "False");
    EXPECT_FALSE(Find<QAction>(&w, "mnuPauseWhenInactive")->isChecked());
    QApplication::setActiveWindow(&w);
    auto* play = Find<QPushButton>(&w, "cmdPlay");
    play->click();
    QWidget other;
    TurnAway(other);
    EXPECT_EQ(play->text(), "&Pause");
}

TEST(PauseWhenInactive, ADialogOfTheGameIsNoTurningAway) {
    WindowFixture f;
    MainWindow& w = f.Open();
    QApplication::setActiveWindow(&w);
    auto* play = Find<QPushButton>(&w, "cmdPlay");
    play->click();
    // Parented to the contents, the dialog counts as part of the game, so its taking the focus
    // does not pause.
    QDialog dialog(w.Contents());
    TurnAway(dialog);
    EXPECT_EQ(play->text(), "&Pause");
}

} // namespace
} // namespace quorvel
