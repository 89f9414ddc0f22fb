// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/OpeningText.h"
#include "tests/ui/UiFixture.h"
#include "ui/FieldWidget.h"
#include "ui/InfoDialog.h"
#include "ui/RepeatFilter.h"
#include "ui/VirtualKeys.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::Find;
using test::WindowFixture;

QString LabelText(QWidget* w, const char* name) {
    // Finds the named label and returns its text.
    return Find<QLabel>(w, name)->text();
}

TEST(MainWindow, OpensOnTheOpeningScreen) {
    WindowFixture f;
    MainWindow& w = f.Open();
    EXPECT_EQ(w.objectName(), "frmGameField");
    EXPECT_EQ(w.windowTitle(), "Quorvel");
    EXPECT_EQ(Find<QPushButton>(&w, "cmdPlay")->text(), "&Play");
    EXPECT_TRUE(Find<QPushButton>(&w, "cmdPlay")->isDefault());
    EXPECT_EQ(Find<QPushButton>(&w, "cmdReset")->text(), "E&xit");
    EXPECT_EQ(LabelText(&w, "lblPresents"), "Marnoc Presents");
    EXPECT_EQ(LabelText(&w, "lblGameTitle"), "Quorvel");
    // The opening label holds the game's start text word for word.
    EXPECT_EQ(LabelText(&w, "lblAimingTools").toStdString(), StartText());
    for (const char* name : {"lblPresents", "lblGameTitle", "lblAimingTools"})
        EXPECT_TRUE(Find<QLabel>(&w, name)->isVisible()) << name;
    EXPECT_EQ(LabelText(&w, "lblLevel"), "Level: 1");
    EXPECT_EQ(LabelText(&w, "lblBallNumber"), "Lives Remaining: 5");
    EXPECT_EQ(LabelText(&w, "lblLasersRemaining"), "Lasers Remaining: 10");
    EXPECT_EQ(LabelText(&w, "lblPaddleHits"), "Collisions Remaining: 10");
    EXPECT_EQ(LabelText(&w, "lblGameMode"), "Game mode: Default");
    EXPECT_EQ(LabelText(&w, "lblFieldMode"), "Invulnerability: Off");
    EXPECT_EQ(LabelText(&w, "lblScoringmode"), "Scoring: Normal");
    EXPECT_EQ(LabelText(&w, "lblPaddleWrap"), "Wrap: Off");
    EXPECT_EQ(LabelText(&w, "lblPaddleReverse"), "Reverse: Off");
    EXPECT_EQ(LabelText(&w, "lblScore"), "Score: 0");

    // The field, the panel and the score line sit where the layout puts them.
    QWidget* field = Find<QWidget>(&w, "picGameField");
    EXPECT_EQ(field->geometry(), QRect(2, 0, 895, 489));
    QWidget* panel = Find<QWidget>(&w, "shpStatusPanel");
    EXPECT_EQ(panel->x(), 192);
    EXPECT_EQ(panel->width(), 521);
    QLabel* score = Find<QLabel>(&w, "lblScore");
    // The score label is centred on the client width to within one pixel, between the bottom of
    // the field and the top of the panel.
    EXPECT_NEAR(score->x() + score->width() / 2.0, MainWindow::kClientWidth / 2.0, 1.0);
    EXPECT_LT(score->geometry().bottom(), panel->y());
    EXPECT_GT(score->y(), field->geometry().bottom());
    for (const char* name : {"lblLevel", "lblPaddleHits", "lblGameMode"}) {
        QLabel* label = Find<QLabel>(&w, name);
        EXPECT_TRUE(panel->geometry().contains(label->geometry())) << name;
    }

    auto* play = Find<QAction>(&w, "mnuPlay");
    EXPECT_EQ(play->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(Find<QAction>(&w, "mnuReset")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    // The invulnerability entry exists but is hidden, while demo mode is shown.
    EXPECT_FALSE(Find<QAction>(&w, "mnuCheatMode")->isVisible());
    EXPECT_TRUE(Find<QAction>(&w, "mnuDemoMode")->isVisible());
}

TEST(MainWindow, EachResetShowsTheNextHint) {
    WindowFixture f;
    // Hint 15 is stored before the window opens. The first Reset shows hint 15 and stores 1, so
    // the hints wrap round after 15.
    f.Store.Write("Game Options", "Current Hint", "15");
    MainWindow& w = f.Open();
    QAction* reset = Find<QAction>(&w, "mnuReset");
    reset->trigger();
    EXPECT_EQ(LabelText(&w, "lblAimingTools").toStdString(), *HintText(15, w.GameCore().State));
    EXPECT_EQ(f.Store.Read("Game Options", "Current Hint"), "1");
    reset->trigger();
    EXPECT_TRUE(LabelText(&w, "lblAimingTools").startsWith("To use Aiming Keys:\n'A' -"));
    EXPECT_EQ(f.Store.Read("Game Options", "Current Hint"), "2");
    // The hint is centred on the field.
    QLabel* hint = Find<QLabel>(&w, "lblAimingTools");
    // The field starts at x = 2, so the label's centre is measured from there against half the
    // field's 895 px width.
    EXPECT_NEAR(hint->x() - 2 + hint->width() / 2.0, 895 / 2.0, 1.0);
}

TEST(MainWindow, PlayStartsTheGameAndTheStatusFollows) {
    WindowFixture f;
    MainWindow& w = f.Open();
    // Starting play uses up one of the five lives, leaving 4, and hides the title labels.
    Find<QPushButton>(&w, "cmdPlay")->click();
    EXPECT_EQ(Find<QPushButton>(&w, "cmdPlay")->text(), "&Pause");
    EXPECT_EQ(Find<QAction>(&w, "mnuPlay")->text(), "&Pause");
    EXPECT_EQ(Find<QPushButton>(&w, "cmdReset")->text(), "&Reset");
    EXPECT_EQ(w.windowTitle(), "Quorvel: Level One");
    EXPECT_EQ(LabelText(&w, "lblBallNumber"), "Lives Remaining: 4");
    EXPECT_FALSE(Find<QLabel>(&w, "lblPresents")->isVisible());
    // A second click pauses the game, and Reset returns to the opening screen.
    Find<QPushButton>(&w, "cmdPlay")->click();
    EXPECT_EQ(Find<QPushButton>(&w, "cmdPlay")->text(), "Res&ume");
    Find<QPushButton>(&w, "cmdReset")->click();
    EXPECT_EQ(Find<QPushButton>(&w, "cmdPlay")->text(), "&Play");
    EXPECT_TRUE(Find<QLabel>(&w, "lblPresents")->isVisible());
}

// The window's clock is moved by hand, so every key event lands at a known moment of game
// time and the paddle ticks between events are counted exactly.
struct HandClockWindow : WindowFixture {
    // Game time in milliseconds, as returned by the clock installed below.
    std::int64_t Wall = 0;
    MainWindow& W = Open();
    HandClockWindow() {
        // The window's driver reads its time from Wall, so the moment of each event is set by the
        // test.
        W.Driver().SetWallClock([this] { return Wall; });
        // Mouse control is turned off so the paddle moves only by keys.
        W.GameCore().State.MouseControl = false;
    }
    double PaddleLeft() { return W.GameCore().View.Paddle.Left; }
    void Key(bool down, std::int64_t atMs) {
        // The clock is moved before the event is sent, so the event carries that moment of game
        // time.
        Wall = atMs;
        if (down)
            QTest::keyPress(W.Field(), Qt::Key_Right);
        else
            QTest::keyRelease(W.Field(), Qt::Key_Right);
        // Events are processed before the paddle is read.
        QApplication::processEvents();
    }
};

TEST(MainWindow, AKeyTappedWhileNoGameTickRunsMovesThePaddleAtMostOneStep) {
    HandClockWindow f;
    const double before = f.PaddleLeft();
    // Long after the last tick: the clock lags far behind when the key goes down.
    f.Key(true, 5000);
    f.Key(false, 5005);
    // The paddle moves at most one PaddleSpeed step, even though the key went down 5000 ms after
    // the last tick.
    EXPECT_LE(f.PaddleLeft() - before, f.W.GameCore().State.PaddleSpeed);
}

TEST(MainWindow, AKeyHeldForATenthOfASecondInPlayMovesThePaddleTenSteps) {
    HandClockWindow f;
    Find<QPushButton>(&f.W, "cmdPlay")->click();
    const double before = f.PaddleLeft();
    f.Key(true, 1000);
    f.Key(false, 1100);
    // Held from 1000 ms to 1100 ms, the key gives 100 ms of play and exactly ten PaddleSpeed
    // steps, one every 10 ms.
    EXPECT_EQ(f.PaddleLeft() - before, 10 * f.W.GameCore().State.PaddleSpeed);
}

TEST(MainWindow, AMissingBackgroundIsReportedAndTheBuiltInPictureShows) {
    WindowFixture f;
    f.Store.Write("Game Options", "Background Image", "/nonexistent/picture.bmp");
    QString seen;
    // Set up before Open(), because the missing picture is reported during start-up; the box's
    // text is kept in seen.
    test::CloseNextModal(&seen);
    MainWindow& w = f.Open();
    EXPECT_TRUE(seen.startsWith("Error: Quorvel cannot find the specified background image"))
        << seen.toStdString();
    // Light grey crossed by darker grey lines, where no brick or label covers it.
    const QImage shot = Find<QWidget>(&w, "picGameField")->grab().toImage();
    int light = 0;
    // x runs from 100 to 793 in steps of 7, 100 samples along y = 470. Each must be one of the two
    // greys, and more than half must be the lighter one.
    for (int x = 100; x < 800; x += 7) {
        const QColor c = shot.pixelColor(x, 470);
        EXPECT_TRUE(c == QColor(0xC0, 0xC0, 0xC0) || c == QColor(0xA0, 0xA0, 0xA4)) << x;
        light += c == QColor(0xC0, 0xC0, 0xC0) ? 1 : 0;
    }
    EXPECT_GT(light, 50);
}

// A damaged picture chosen from the menu is named once, with the reason in one sentence (here
// the size its first bytes announce).
TEST(MainWindow, ADamagedBackgroundChoiceIsReportedOnceCleanly) {
    WindowFixture f;
    f.Store.Write("Game Options", "Show Background Info", "False");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("garbage.bmp"));
    QFile garbage(file);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // 25 bytes are written, the count that the expected message quotes.
    garbage.write("BM garbage, not a picture");
    garbage.close();
    MainWindow& w = f.Open();
    // Two modal handlers are queued: the file chooser picks the damaged file and accepts, then the
    // message box that follows is read and closed.
    test::WhenModal<QFileDialog>([&](QFileDialog* chooser) {
        chooser->selectFile(file);
        QMetaObject::invokeMethod(chooser, "accept");
    });
    QString seen;
    test::WhenModal<QMessageBox>([&](QMessageBox* box) {
        seen = box->text();
        box->close();
    });
    // Triggering the menu entry runs the chooser and then the report; both are handled by the
    // callbacks above.
    Find<QAction>(&w, "mnuCustomBackground")->trigger();
    EXPECT_EQ(seen, QStringLiteral("The picture \"") + file +
                        QStringLiteral("\" cannot be used as the background: the file is "
                                       "shorter than its header says (25 of 1918986016 bytes). "
                                       "The background stays as it was."));
}

TEST(MainWindow, ADamagedSettingIsReportedAndStartUpGoesOn) {
    WindowFixture f;
    // A value that is not a number makes start-up report Error 1001 and keep the default of five
    // lives.
    f.Store.Write("Play Options", "Initial Balls", "many");
    QString seen;
    test::CloseNextModal(&seen);
    MainWindow& w = f.Open();
    EXPECT_TRUE(seen.startsWith("Error 1001\n")) << seen.toStdString();
    EXPECT_EQ(LabelText(&w, "lblBallNumber"), "Lives Remaining: 5");
}

TEST(MainWindow, TheMenuBarHoldsTheWholeTreeInOrder) {
    WindowFixture f;
    MainWindow& w = f.Open();
    // Each menu lists its entries as object name plus text, with "-" for a separator, in the order
    // the menu holds them.
    const std::vector<std::pair<QString, QStringList>> tree{
        {"mnuGame", {"mnuPlay &Play", "mnuReset &Reset", "mnuSepOne -", "mnuExit E&xit"}},
        {"mnuOption",
         {"mnuCheatMode &Invulnerable Mode", "mnuDemoMode Demo &Mode", "mnuSepFour -",
          "mnuCustomBackground C&ustomize Background...", "mnuSounds Play &Sounds", "mnuSepThree -",
          "mnuKeyMapping &Key Mapping...", "mnuSettings &Settings...", "mnuSepSix -",
          "mnuFullScreen &Full Screen", "mnuPauseWhenInactive Pause When &Inactive"}},
        {"mnuHighScores",
         {"mnuClearHighScores &Clear High Scores", "mnuViewHighScores &View High Scores...",
          "mnuSepFive -", "mnuHigScoreWebSite Visit the &High Score Web Site..."}},
        {"mnuHelp", {"mnuRules R&ules...", "mnuSepTwo -", "mnuAbout &About..."}},
    };
    const QList<QAction*> menus = w.menuBar()->actions();
    // The menu bar must hold exactly the four menus, in this order.
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(tree.size()));
    for (std::size_t m = 0; m < tree.size(); ++m) {
        QMenu* menu = menus[static_cast<qsizetype>(m)]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), tree[m].first);
        QStringList entries;
        for (QAction* a : menu->actions())
            entries << a->objectName() + " " + (a->isSeparator() ? QString("-") : a->text());
        EXPECT_EQ(entries, tree[m].second) << tree[m].first.toStdString();
    }
    EXPECT_EQ(Find<QMenu>(&w, "mnuGame")->title(), "&Game");
    EXPECT_EQ(Find<QMenu>(&w, "mnuOption")->title(), "&Options");
    EXPECT_EQ(Find<QMenu>(&w, "mnuHighScores")->title(), "&High Scores");
    EXPECT_EQ(Find<QMenu>(&w, "mnuHelp")->title(), "&Help");
    EXPECT_TRUE(Find<QAction>(&w, "mnuDemoMode")->isCheckable());
    EXPECT_TRUE(Find<QAction>(&w, "mnuCheatMode")->isCheckable());
    EXPECT_TRUE(Find<QAction>(&w, "mnuFullScreen")->isCheckable());
    EXPECT_EQ(Find<QAction>(&w, "mnuFullScreen")->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_TRUE(Find<QAction>(&w, "mnuPauseWhenInactive")->isCheckable());
}

TEST(MainWindow, PlaySoundsSwitchesAtOnceAndIsStoredOnlyAtExit) {
    WindowFixture f;
    f.Store.Write("Sounds", "Play Sounds", "True");
    MainWindow& w = f.Open();
    Find<QPushButton>(&w, "cmdPlay")->click();
    auto* sounds = Find<QAction>(&w, "mnuSounds");
    ASSERT_TRUE(sounds->isCheckable());
    EXPECT_TRUE(sounds->isChecked());
    // Each trigger toggles sound at once, and the game keeps running.
    sounds->trigger();
    EXPECT_FALSE(sounds->isChecked());
    EXPECT_FALSE(w.GameCore().State.PlaySounds);
    EXPECT_EQ(Find<QPushButton>(&w, "cmdPlay")->text(), "&Pause") << "the game goes on";
    sounds->trigger();
    EXPECT_TRUE(w.GameCore().State.PlaySounds);
    sounds->trigger();
    // Three toggles have left it off, but the stored value is still the one read at start-up.
    EXPECT_EQ(f.Store.Read("Sounds", "Play Sounds"), "True") << "not written before exit";
    Find<QPushButton>(&w, "cmdReset")->click();
    w.close();
    // Resetting and closing the window writes the current off state.
    EXPECT_EQ(f.Store.Read("Sounds", "Play Sounds"), "False");
}

TEST(InfoDialog, ScoringQuotesThePointValuesOfTheGame) {
    test::App();
    GameState state;
    // Distinct point values make each quoted number traceable to its own field.
    state.BrickPoints = 31;
    state.BonusPoints = 52;
    state.LaserPoints = 17;
    InfoDialog dialog(InfoKind::Scoring, state, nullptr);
    const QString text = Find<QLabel>(&dialog, "lblScoringInfo")->text();
    EXPECT_TRUE(text.contains("with a brick you earn 31 points")) << text.toStdString();
    EXPECT_TRUE(text.contains("you are awarded 52 points")) << text.toStdString();
    EXPECT_TRUE(text.contains("with a laser you are awarded 17 points")) << text.toStdString();
    EXPECT_TRUE(text.startsWith("Have you ever wondered how the scoring in Quorvel works?"));
    EXPECT_EQ(dialog.windowTitle(), "Quorvel Info");
}

namespace seen {
QStringList messages;
// Records every message the handler passes on, in order.
void Keep(QtMsgType, const QMessageLogContext&, const QString& message) {
    messages << message;
}
} // namespace seen

TEST(RepeatFilter, AWarningRepeatedWordForWordIsSaidOnce) {
    // The recording handler goes in first, then the repeat filter, so the messages the filter lets
    // through are recorded; the previous handler is put back at the end.
    const QtMessageHandler before = qInstallMessageHandler(seen::Keep);
    InstallRepeatFilter();
    qWarning("No audio device detected");
    qWarning("No audio device detected");
    qWarning("Another warning");
    qDebug("debug line");
    qDebug("debug line");
    qInstallMessageHandler(before);
    // The second identical warning is dropped, while repeated debug lines both come through.
    EXPECT_EQ(seen::messages, (QStringList{"No audio device detected", "Another warning",
                                           "debug line", "debug line"}));
}

TEST(VirtualKeys, QtKeysBecomeVirtualKeyNumbers) {
    // Shift does not change the letter code (Z stays 90), the keypad modifier turns 5 from 53 into
    // 101, and an unknown key maps to 0.
    const std::vector<std::tuple<int, Qt::KeyboardModifiers, int>> keys{
        {Qt::Key_Left, Qt::NoModifier, 37},   {Qt::Key_Right, Qt::NoModifier, 39},
        {Qt::Key_Space, Qt::NoModifier, 32},  {Qt::Key_A, Qt::NoModifier, 65},
        {Qt::Key_Z, Qt::ShiftModifier, 90},   {Qt::Key_5, Qt::NoModifier, 53},
        {Qt::Key_5, Qt::KeypadModifier, 101}, {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_Comma, Qt::NoModifier, 188}, {Qt::Key_unknown, Qt::NoModifier, 0}};
    for (const auto& [qt, modifiers, vk] : keys)
        EXPECT_EQ(VirtualKeyFromQt(qt, modifiers), vk) << qt;
}

} // namespace
} // namespace quorvel
