// SPDX-License-Identifier: GPL-3.0-or-later
// Replays made by the window itself: games played through the window's own timer driver on a
// clock moved by hand, with modal dialogs open while timers come due, must replay exactly in a
// headless core; and the replay window draws what the game drew and says when it drifts.
#include "game/HighScores.h"
#include "game/Levels.h"
#include "game/ReplayIndex.h"
#include "game/ReplayRecorder.h"
#include "tests/game/ReplayCheck.h"
#include "tests/ui/UiFixture.h"
#include "ui/DataFolder.h"
#include "ui/FieldWidget.h"
#include "ui/HighScoresDialog.h"
#include "ui/ReplayFiles.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <random>

#include <csignal>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvel {
namespace {

using test::Find;
using test::RecordingWindow;
using test::WindowFixture;

std::string ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

// Plays one game through the window with a seeded restless player, then resets it.
void PlayThroughTheWindow(RecordingWindow& f, std::uint32_t seed) {
    std::mt19937 rng(seed);
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    f.W->GameCore().State.MouseControl = pick(2) == 1;
    // Input before Play: a key held down on the opening screen, and a dialog.
    f.Key(Qt::Key_Right, true);
    f.Pass(30 + pick(200));
    f.Dialog("mnuRules", 100 + pick(300));
    Find<QPushButton>(f.W, "cmdPlay")->click();
    constexpr int kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Space, Qt::Key_A,
                             Qt::Key_D,    Qt::Key_S,     Qt::Key_W};
    constexpr const char* kDialogs[] = {"mnuAbout", "mnuRules", "mnuViewHighScores",
                                        "mnuKeyMapping", "mnuSettings"};
    for (int step = 0; step < 120 && f.W->GameCore().State.GameInProgress; ++step) {
        const int what = pick(20);
        if (what < 9)
            f.Pass(1 + pick(120));
        else if (what < 13)
            f.Key(kKeys[pick(7)], pick(3) != 0);
        else if (what < 15)
            QTest::mouseMove(f.W->Field(), QPoint(20 + pick(850), 300 + pick(180)));
        else if (what < 17)
            f.Dialog(kDialogs[pick(5)], pick(2) ? 0 : 25 * pick(40) + pick(25));
        else
            Find<QPushButton>(f.W, "cmdPlay")->click(); // pause, resume, next level or life
    }
    f.Key(Qt::Key_Right, false);
    if (f.W->GameCore().State.GameInProgress)
        Find<QPushButton>(f.W, "cmdReset")->click();
    QApplication::processEvents();
}

TEST(ReplayWindow, GamesPlayedThroughTheWindowsTimerDriverReplayExactly) {
    RecordingWindow f;
    for (std::uint32_t game = 1; game <= 4; ++game)
        PlayThroughTheWindow(f, game);
    const std::vector<QString> kept = f.Kept();
    ASSERT_EQ(kept.size(), 4u);
    for (const QString& file : kept) {
        const std::string text = ReadAll(file);
        EXPECT_NE(text.find(" dialog "), std::string::npos);
        EXPECT_EQ(test::ReplayedDifference(text, nullptr), "") << text;
    }
}

// Runs the window's event loop until `done` holds, for two seconds at most.
bool Within2s(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 2000)
        QTest::qWait(10);
    return done();
}

// A short game played in the window with a laser shot, as its replay.
Replay RecordShortGame() {
    std::string text;
    {
        RecordingWindow f;
        Find<QPushButton>(f.W, "cmdPlay")->click();
        f.Pass(1200);
        f.Key(Qt::Key_Space, true); // a laser, so that the recording scores
        f.Key(Qt::Key_Space, false);
        for (int i = 0; i < 40; ++i)
            f.Pass(25);
        Find<QPushButton>(f.W, "cmdReset")->click();
        EXPECT_EQ(f.Kept().size(), 1u);
        if (f.Kept().empty())
            return {};
        text = ReadAll(f.Kept().front());
    }
    std::string error;
    const std::optional<Replay> replay = ParseReplay(text, error);
    EXPECT_TRUE(replay) << error;
    return replay.value_or(Replay{});
}

TEST(ReplayWindow, ThePlaybackDrawsTheBricksAsTheGameDidAndSaysWhenItDrifts) {
    const std::optional<Replay> replay = RecordShortGame();
    ASSERT_FALSE(replay->Marks.empty());

    // The window is shown, and becomes active, only after the recorded Play built the level.
    MemoryStore store;
    MainWindow w(store, FindDataFolder(QStringLiteral(QUORVEL_DATA_FOLDER "/"), QString()), 1,
                 nullptr, &*replay, "game.replay");
    ASSERT_TRUE(Within2s([&] { return w.GameCore().State.GameInProgress; }));
    w.show();
    w.activateWindow();
    ASSERT_TRUE(Within2s([&] { return w.isActiveWindow(); }));
    const GameState& s = w.GameCore().State;
    int visible = 0;
    for (int j = 0; j < s.BrickCount; ++j) {
        if (!s.Brick[j].Visible)
            continue;
        ++visible;
        EXPECT_EQ(s.Brick[j].Picture, PictureForHits(s.BrickHitsLeft[j])) << "brick " << j;
    }
    EXPECT_GT(visible, 0);

    // A recording whose marks the game no longer meets: the caption says so.
    Replay drifting = *replay;
    ASSERT_FALSE(drifting.Marks.empty());
    drifting.Marks.front().Score += 5;
    MemoryStore store2;
    MainWindow d(store2, FindDataFolder(QStringLiteral(QUORVEL_DATA_FOLDER "/"), QString()), 1,
                 nullptr, &drifting, "drift.replay");
    d.show();
    QTest::keyPress(d.Field(), Qt::Key_Right); // four times as fast
    EXPECT_TRUE(Within2s([&] { return d.windowTitle().contains("ended"); }))
        << d.windowTitle().toStdString();
    EXPECT_TRUE(d.windowTitle().contains("differs from its recording"))
        << d.windowTitle().toStdString();
    EXPECT_FALSE(w.windowTitle().contains("differs")) << w.windowTitle().toStdString();
}

// The replay window takes no commands, but it is zoomed and shown full screen like the game's,
// and plays on through every change of scale. It needs a big screen for the zoom steps
// (tests/ui/CMakeLists.txt); on a small one they stay at 100 %.
TEST(ReplayWindow, PlaysOnAtEveryScale) {
    const Replay replay = RecordShortGame();
    ASSERT_FALSE(replay.Marks.empty());
    MemoryStore store;
    MainWindow w(store, FindDataFolder(QStringLiteral(QUORVEL_DATA_FOLDER "/"), QString()), 1,
                 nullptr, &replay, "game.replay");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w)); // the zoom keys are the active window's
    EXPECT_FALSE(Find<QAction>(&w, "mnuPlay")->isEnabled());
    EXPECT_FALSE(Find<QAction>(&w, "mnuPauseWhenInactive")->isEnabled());
    const bool room = w.screen()->availableGeometry().height() >= 2000;
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(w.Field(), Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_FALSE(w.windowTitle().contains("paused")) << w.windowTitle().toStdString();
    }
    EXPECT_EQ(w.Zoom(), room ? 300 : 100);
    auto* full = Find<QAction>(w.Menus(), "mnuFullScreen");
    ASSERT_TRUE(full->isEnabled());
    full->trigger();
    EXPECT_TRUE(w.FullScreenShown());
    QTest::keyPress(w.Field(), Qt::Key_Right); // four times as fast, to the end
    // Full screen on a 4K screen, under the sanitizers, the playback runs behind the clock.
    QElapsedTimer t;
    t.start();
    while (!w.windowTitle().contains("ended") && t.elapsed() < 20000)
        QTest::qWait(10);
    EXPECT_TRUE(w.windowTitle().contains("ended")) << w.windowTitle().toStdString();
    EXPECT_FALSE(w.windowTitle().contains("differs")) << w.windowTitle().toStdString();
    QTest::keyClick(w.Field(), Qt::Key_Escape);
    EXPECT_FALSE(w.FullScreenShown());
    EXPECT_EQ(w.Zoom(), room ? 300 : 100);
}

// Polls for a replay window shown over the game, runs it fast to its end, notes its score
// line and closes it.
void WatchToTheEnd(MainWindow* game, QString* score) {
    QTimer::singleShot(20, [game, score] {
        auto* viewer = qobject_cast<MainWindow*>(QApplication::activeModalWidget());
        if (!viewer || viewer == game) {
            WatchToTheEnd(game, score);
            return;
        }
        QTest::keyPress(viewer->Field(), Qt::Key_Right);
        ASSERT_TRUE(Within2s([&] { return viewer->windowTitle().contains("ended"); }));
        *score = QString::fromStdString(viewer->GameCore().View.ScoreText);
        viewer->close();
    });
}

TEST(ReplayWindow, TheHighScoreListOffersTheGameOfEachKeptEntryToWatch) {
    RecordingWindow f;
    Find<QPushButton>(f.W, "cmdPlay")->click();
    f.Pass(1200);
    f.Key(Qt::Key_Space, true);
    f.Key(Qt::Key_Space, false);
    for (int i = 0; i < 40; ++i)
        f.Pass(25);
    const std::string scored = f.W->GameCore().View.ScoreText;
    Find<QPushButton>(f.W, "cmdReset")->click();
    ASSERT_EQ(f.Kept().size(), 1u);
    // The game made the table's first entry; the second was made before games were kept.
    GameState& s = f.W->GameCore().State;
    const HighScoreEntry entry{"Ada", 1, DateTime{2026, 12, 17}, s.Score};
    SetHighScoreEntry(s, 0, entry);
    QFile index(f.Data.path() + "/Quorvel/replays/index");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write(QByteArray::fromStdString(FormatReplayIndex(
        {{QFileInfo(f.Kept().front()).fileName().toStdString(), FormatHighScoreRecord(entry)}})));
    index.close();

    QString watched;
    bool listSeen = false;
    test::WhenModal<HighScoresDialog>([&](HighScoresDialog* d) {
        listSeen = true;
        auto* list = Find<QTreeWidget>(d, "HighScoreList");
        QTreeWidgetItem* first = list->topLevelItem(0);
        QTreeWidgetItem* second = list->topLevelItem(1);
        EXPECT_EQ(HighScoresDialog::KeptPath(first), f.Kept().front());
        EXPECT_TRUE(first->toolTip(1).contains("watch")) << first->toolTip(1).toStdString();
        EXPECT_TRUE(HighScoresDialog::KeptPath(second).isEmpty());
        EXPECT_TRUE(second->toolTip(1).contains("before games were recorded"));
        WatchToTheEnd(f.W, &watched);
        // A double-click is a click and a second press; the view needs the first to act.
        const QPoint at = list->visualItemRect(first).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        d->close();
    });
    Find<QAction>(f.W, "mnuViewHighScores")->trigger();
    EXPECT_TRUE(listSeen);
    EXPECT_EQ(watched.toStdString(), scored);
    EXPECT_NE(scored, "Score: 0");
}

// A game cut short leaves its ".part" file: the next start closes it as a replay that both
// tools read and verify as far as it went; a part another window still writes stays; one that
// is not even the start of a replay goes.
TEST(ReplayShelf, PartFilesLeftByKilledGamesBecomeCutReplays) {
    std::string text;
    {
        RecordingWindow f;
        Find<QPushButton>(f.W, "cmdPlay")->click();
        for (int i = 0; i < 120; ++i)
            f.Pass(25);
        Find<QPushButton>(f.W, "cmdReset")->click();
        text = ReadAll(f.Kept().front());
    }
    QTemporaryDir folder;
    const auto write = [&](const QString& name, const std::string& content) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), static_cast<qint64>(content.size()));
    };
    // Killed mid-line, just after the game's first mark.
    const std::size_t cut = text.find('\n', text.find(" mark ")) + 4;
    write("game-20261217-101010-001.part", text.substr(0, cut));
    write("game-20261217-101011-002.part", "quorvel-rep");
    write("game-20261217-101012-003.part", text.substr(0, cut));
    QFile running(folder.filePath("game-20261217-101012-003.part"));
    ASSERT_TRUE(running.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(running.handle(), LOCK_EX | LOCK_NB), 0);

    ReplayShelf shelf(folder.path());
    shelf.RecoverCutGames();
    const QDir dir(folder.path());
    EXPECT_EQ(dir.entryList({"*.part"}, QDir::Files), QStringList{"game-20261217-101012-003.part"});
    ASSERT_EQ(dir.entryList({"*.replay"}, QDir::Files),
              QStringList{"game-20261217-101010-001.replay"});
    QString error;
    const std::optional<Replay> replay =
        LoadReplayFile(dir.filePath("game-20261217-101010-001.replay"), error);
    ASSERT_TRUE(replay) << error.toStdString();
    ASSERT_TRUE(replay->CutAt);
    EXPECT_FALSE(replay->End);
    EXPECT_EQ(*replay->CutAt, replay->Marks.back().Time);
    EXPECT_EQ(
        test::ReplayedDifference(ReadAll(dir.filePath("game-20261217-101010-001.replay")), nullptr),
        "");
    // The part file of the running game reads as the unfinished game it is, in both tools.
    EXPECT_TRUE(LoadReplayFile(dir.filePath("game-20261217-101012-003.part"), error));
}

// The index is written whole or not at all: killed at any moment while it writes, the shelf
// finds the old index or the new one, never a damaged one; a damaged one is made again.
TEST(ReplayShelf, TheIndexSurvivesAKillAtAnyMomentAndIsRebuiltWhenDamaged) {
    QTemporaryDir folder;
    GameState table;
    for (int i = 0; i <= kHighScoreMax; ++i)
        SetHighScoreEntry(table, i, {"P" + std::to_string(i), 1, DateTime{2026, 12, 17}, 1000 - i});
    std::mt19937 rng(7);
    int written = 0;
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ReplayShelf shelf(folder.path());
            for (int n = 0;; ++n) {
                shelf.FinishGame("a game\n",
                                 DateTime{2026, 12, 17, 10, 0, static_cast<std::int16_t>(n % 60)});
                shelf.IndexLastGame(FormatHighScoreRecord(HighScoreEntryAt(table, n % 50)), table);
            }
        }
        ::usleep(static_cast<useconds_t>(20000 + rng() % 180000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        if (!QFileInfo::exists(folder.filePath("index")))
            continue; // killed before its first write
        ++written;
        ASSERT_TRUE(ParseReplayIndex(ReadAll(folder.filePath("index")))) << "round " << round;
    }
    EXPECT_GT(written, 6);
    // Damaged: made again from the files and written back whole.
    QFile damaged(folder.filePath("index"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("quorvel-replay-index 1\ngarbage\n");
    damaged.close();
    ReplayShelf shelf(folder.path());
    EXPECT_TRUE(shelf.LoadIndex(table).empty()); // no replay files to rebuild from
    EXPECT_TRUE(ParseReplayIndex(ReadAll(folder.filePath("index"))));
}

TEST(ReplayShelf, AnEmptyFileGetsTheSameLineFromEveryReader) {
    QTemporaryDir folder;
    QFile empty(folder.filePath("empty.replay"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QString error;
    EXPECT_FALSE(LoadReplayFile(empty.fileName(), error));
    EXPECT_EQ(error, empty.fileName() + ": an empty file is not a replay");
}

} // namespace
} // namespace quorvel
