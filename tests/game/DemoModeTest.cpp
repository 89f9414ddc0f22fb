// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Levels.h"
#include "tests/game/PlayFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

using test::StartedFixture;

// 73 is the character code of I, so 74 below is J.
constexpr std::int16_t kKeyI = 73;

// Adds ball and chip helpers that write straight into the state and call single game steps.
struct ModesGame : StartedFixture {
    using StartedFixture::StartedFixture;

    // Ball 0 at (x, y), moving down (or up) and to the right at `speed` px per tick.
    void PlaceBall(int x, int y, int speed, bool up) {
        // Both speed components equal `speed`, and the ball never moves left.
        StartedFixture::PlaceBall(x, y, speed, speed, false, up);
    }
    // Ball 0 about to leave through the bottom edge at the next game tick.
    void BallAboutToLeave() { PlaceBall(100, 486, 6, false); }
    // The invulnerability chip, caught at once.
    void CatchInvulnerability() {
        // Slot 0 holds a falling invulnerability chip 10 px above the paddle and 8 px left of its
        // centre, so the collision check catches it without a tick.
        S().BonusKind[0] = ChipKind::Invulnerable;
        S().BonusX[0] = static_cast<std::int16_t>(V().Paddle.Left + V().Paddle.Width / 2 - 8);
        S().BonusY[0] = static_cast<std::int16_t>(V().Paddle.Top - 10);
        S().BonusFalling[0] = true;
        G.CheckForBonusCollision();
    }
};

// StartUp reads the initial level from the store, and the demo starts there with Play and its menu
// item disabled. Switching the demo off stops both timers and restores Play.
TEST(DemoMode, SwitchingOnStartsADemoGameAtTheInitialLevel) {
    ModesGame f(false);
    f.Store.Set("Play Options", "Initial Level", "7");
    f.G.StartUp();
    f.G.ToggleDemoMode();
    EXPECT_TRUE(f.S().DemoModeOn);
    EXPECT_TRUE(f.S().GameInProgress);
    EXPECT_EQ(f.S().CurrentLevel, 7);
    EXPECT_EQ(f.V().Label(Status::Level).Text, "Level: 7");
    EXPECT_EQ(f.V().PlayCaption, "&Pause");
    EXPECT_FALSE(f.V().PlayEnabled);
    EXPECT_FALSE(f.V().MenuPlay.Enabled);
    EXPECT_TRUE(f.V().MenuDemoMode.Checked);
    EXPECT_TRUE(f.V().MenuDemoMode.Enabled) << "it stays usable to end the demo";
    EXPECT_FALSE(f.V().MenuCheatMode.Enabled);
    EXPECT_EQ(f.V().Label(Status::GameMode).Text, "Game mode: Demo");
    EXPECT_EQ(f.V().Label(Status::GameMode).Look, LabelLook::Alert);
    EXPECT_TRUE(f.Timers.IsRunning(TimerId::DemoModeTimer));
    EXPECT_TRUE(f.Timers.IsRunning(TimerId::GameTimer));
    EXPECT_FALSE(f.S().InvulnerableMode);

    f.G.ToggleDemoMode();
    EXPECT_FALSE(f.S().DemoModeOn);
    EXPECT_FALSE(f.S().GameInProgress);
    EXPECT_FALSE(f.V().MenuDemoMode.Checked);
    EXPECT_TRUE(f.V().MenuCheatMode.Enabled);
    EXPECT_TRUE(f.V().PlayEnabled);
    EXPECT_TRUE(f.V().MenuPlay.Enabled);
    EXPECT_EQ(f.V().PlayCaption, "&Play");
    EXPECT_FALSE(f.Timers.IsRunning(TimerId::DemoModeTimer));
    EXPECT_FALSE(f.Timers.IsRunning(TimerId::GameTimer));
    EXPECT_EQ(f.V().Label(Status::GameMode).Text, "Game mode: Custom")
        << "the initial level differs from its default";
}

// The paddle follows Left = BallX - Width / 2, using the ball's left x. BallX 700 with width 80
// gives 660, and BallX 56 and 62 give -4 and 2 for the 120 px paddle. The paddle moves after the
// ball, in one jump.
TEST(DemoMode, PaddleJumpsUnderBallZeroAfterTheBallsMove) {
    ModesGame f;
    f.G.ToggleDemoMode();
    f.OnlyBricks({10});
    f.PlaceBall(50, 400, 6, true);
    f.GameTick();
    EXPECT_EQ(f.S().BallX[0], 56);
    EXPECT_DOUBLE_EQ(f.V().Paddle.Left, -4.0) << "beyond the field's side, without steps";
    f.GameTick();
    EXPECT_DOUBLE_EQ(f.V().Paddle.Left, 2.0);

    f.V().Paddle.Width = 80;
    f.S().BallInPlay[0] = false;
    f.S().BallX[0] = 700;
    f.G.DemoMode();
    EXPECT_DOUBLE_EQ(f.V().Paddle.Left, 660.0) << "whether or not the ball is in play";
}

// Each fired cell is appended as ", N" in ascending order, and the lookup is a text search, so ",
// 12" also holds 1. A centre exactly on a brick's edge (96 or 169) targets nothing. With no lasers
// at the start nothing is listed, yet with one laser cell 12 is still listed after the only shot.
TEST(DemoMode, FiresOnceAtEachBrickAboveThePaddleNotYetInTheList) {
    struct Case {
        const char* Name;
        std::initializer_list<int> Bricks;
        const char* FiredBefore;
        int BallX; // the paddle's centre
        std::int16_t Lasers;
        int Shots;
        const char* FiredAfter;
    };
    // Column 1 spans x 96 to 169: cells 1, 12, 23...
    const Case cases[] = {
        {"\"1\" is found inside \", 12\"", {1, 12}, ", 12", 130, 10, 0, ", 12"},
        {"empty list", {1, 12, 23}, "", 130, 10, 3, ", 1, 12, 23"},
        {"a cell in the list", {1, 12, 23}, ", 23", 130, 10, 2, ", 23, 1, 12"},
        {"no lasers: nothing is listed", {1, 12}, "", 130, 0, 0, ""},
        {"the last laser", {1, 12}, "", 130, 1, 1, ", 1, 12"},
        {"centre on a brick's left edge", {1, 12}, "", 96, 10, 0, ""},
        {"centre on a brick's right edge", {1, 12}, "", 169, 10, 0, ""},
        {"hidden cells are not targets", {12}, "", 130, 10, 1, ", 12"},
    };
    for (const Case& c : cases) {
        ModesGame f;
        f.G.ToggleDemoMode();
        f.OnlyBricks(c.Bricks);
        // DemoMode puts the paddle's centre at this x.
        f.S().BallX[0] = static_cast<std::int16_t>(c.BallX);
        f.S().LasersRemaining = c.Lasers;
        f.S().DemoFiredBricks = c.FiredBefore;
        f.G.DemoMode();
        // Slots fill from 0, so the next free slot equals the number of shots fired.
        EXPECT_EQ(f.S().NextLaserSlot, c.Shots) << c.Name;
        EXPECT_EQ(f.S().LasersRemaining, c.Lasers - c.Shots) << c.Name;
        EXPECT_EQ(f.S().DemoFiredBricks, c.FiredAfter) << c.Name;
    }
}

// The list empties at 5000 ms and again at 10000 ms after the start, but not at 4999, whatever was
// added in between.
TEST(DemoMode, TimerEmptiesTheListEveryFiveSeconds) {
    ModesGame f;
    const std::int64_t started = f.Timers.Now(); // before the Play command's waits
    f.G.ToggleDemoMode();
    f.G.EnableTimers(false);
    f.S().DemoFiredBricks = ", 5";
    f.Timers.AdvanceTo(started + 4999);
    EXPECT_EQ(f.S().DemoFiredBricks, ", 5");
    f.Timers.AdvanceTo(started + 5000);
    EXPECT_EQ(f.S().DemoFiredBricks, "");
    f.S().DemoFiredBricks = ", 7";
    f.Timers.AdvanceTo(started + 10000);
    EXPECT_EQ(f.S().DemoFiredBricks, "");
}

// Each pass fires at cells 1 and 12. The first 100 passes use slots 0 to 199, and the 101st fills
// slot 200 with cell 1, leaving 300 - 201 = 99 lasers, while cell 12 is listed without a slot. On
// the next pass cell 1 finds no slot: it is listed, nothing fires and 12 is never reached.
TEST(DemoMode, NoShotsOnceEveryLaserSlotOfTheSetUpIsUsed) {
    ModesGame f;
    f.G.ToggleDemoMode();
    f.OnlyBricks({1, 12});
    f.S().BallX[0] = 130;
    f.S().LasersRemaining = 300;
    for (int pass = 0; pass < 101; ++pass) { // two shots a pass, the last one only one
        f.S().DemoFiredBricks.clear();
        f.G.DemoMode();
    }
    EXPECT_EQ(f.S().LasersRemaining, 99) << "slots 0 to 200 are used";
    EXPECT_EQ(f.S().DemoFiredBricks, ", 1, 12");
    f.S().DemoFiredBricks.clear();
    f.G.DemoMode();
    EXPECT_EQ(f.S().LasersRemaining, 99);
    EXPECT_EQ(f.S().DemoFiredBricks, ", 1") << "the cell stays listed and the pass ends";

    // A new set-up for the next life frees the slots but keeps the laser count, so two more shots
    // leave 97.
    f.G.InitializeGame(GameType::NextLife, false);
    f.S().DemoFiredBricks.clear();
    f.G.DemoMode();
    EXPECT_EQ(f.S().LasersRemaining, 97) << "a new set-up frees the slots";
}

// A lost life in the demo restarts by itself. Level 70 becomes 1 and other levels stay, lives stay
// at 3, lasers refill to 200, the bricks remain and the game timer runs again.
TEST(DemoMode, LostLifeContinuesByItselfAndSkipsLevelSeventy) {
    struct Case {
        std::int16_t Level, LevelAfter;
    };
    for (const Case c : {Case{69, 69}, Case{70, 1}, Case{3, 3}}) {
        ModesGame f;
        f.G.ToggleDemoMode();
        f.OnlyBricks({10, 21}); // column 10, far from the ball
        f.S().CurrentLevel = c.Level;
        // Having no lasers beforehand makes the refill to 200 visible.
        f.S().LasersRemaining = 0;
        f.BallAboutToLeave();
        const std::uint32_t redraws = f.V().FullRedraws;
        const std::int64_t before = f.Timers.Now();
        f.GameTick();
        EXPECT_EQ(f.S().CurrentLevel, c.LevelAfter) << c.Level;
        EXPECT_EQ(f.Timers.Now(), before + 25 + 2000) << c.Level << ": the tick, then the wait";
        EXPECT_EQ(f.V().PlayCaption, "&Pause") << c.Level;
        EXPECT_EQ(f.S().LivesRemaining, 3) << c.Level;
        EXPECT_EQ(f.S().LasersRemaining, 200) << c.Level;
        EXPECT_EQ(f.V().Label(Status::LasersRemaining).Text, "Lasers Remaining: 200");
        EXPECT_EQ(f.V().Label(Status::LasersRemaining).Look, LabelLook::Normal);
        EXPECT_GT(f.V().FullRedraws, redraws) << c.Level;
        EXPECT_TRUE(f.S().BallInPlay[0]) << c.Level;
        EXPECT_TRUE(f.S().Brick[10].Visible && f.S().Brick[21].Visible) << "the bricks stay";
        EXPECT_EQ(f.S().BricksRemaining, 2) << c.Level;
        EXPECT_TRUE(f.Timers.IsRunning(TimerId::GameTimer)) << c.Level;
        EXPECT_TRUE(f.S().DemoModeOn) << c.Level;
    }
}

// Clearing the last brick with a laser moves the demo on after a 2000 ms wait. Level 5 goes to 6
// and 68 to 69, but 69 goes to 1, so level 70 is skipped; the next level is built and play resumes
// with 200 lasers.
TEST(DemoMode, CompletedLevelContinuesByItselfAndSkipsLevelSeventy) {
    struct Case {
        std::int16_t Level, Next;
    };
    for (const Case c : {Case{5, 6}, Case{69, 1}, Case{68, 69}}) {
        ModesGame f;
        f.G.ToggleDemoMode();
        f.OnlyBricks({30});
        f.S().CurrentLevel = c.Level;
        const std::int64_t before = f.Timers.Now();
        f.G.HitaBrick(30, true);
        EXPECT_EQ(f.Timers.Now(), before + 2000) << c.Level;
        EXPECT_EQ(f.S().CurrentLevel, c.Next) << c.Level;
        EXPECT_EQ(f.V().Label(Status::Level).Text, "Level: " + std::to_string(c.Next));
        EXPECT_GT(f.S().BricksRemaining, 0) << "the next level is built";
        EXPECT_EQ(f.V().PlayCaption, "&Pause") << c.Level;
        EXPECT_EQ(f.S().LasersRemaining, 200) << c.Level;
        EXPECT_TRUE(f.Timers.IsRunning(TimerId::GameTimer)) << c.Level;
    }
}

// With no lives left the lost ball ends the game: one game-over dialog, the demo switched off,
// timers stopped, Play restored and the mode label back to Default.
TEST(DemoMode, GameOverEndsDemoMode) {
    ModesGame f;
    f.G.ToggleDemoMode();
    f.S().LivesRemaining = 0;
    f.BallAboutToLeave();
    f.GameTick();
    EXPECT_EQ(f.Dialogs.GameOvers, 1);
    EXPECT_FALSE(f.S().DemoModeOn);
    EXPECT_FALSE(f.V().MenuDemoMode.Checked);
    EXPECT_FALSE(f.Timers.IsRunning(TimerId::DemoModeTimer));
    EXPECT_FALSE(f.Timers.IsRunning(TimerId::GameTimer));
    EXPECT_TRUE(f.V().PlayEnabled);
    EXPECT_EQ(f.V().PlayCaption, "&Play");
    EXPECT_EQ(f.V().Label(Status::GameMode).Text, "Game mode: Default");
    EXPECT_TRUE(f.V().MenuCheatMode.Enabled) << "the exclusion ends with the demo";
}

// The demo item stays disabled after the mode goes off mid-game, until ResetGame ends that game.
TEST(InvulnerableMode, SwitchingOffDuringAGameLeavesDemoModeForTheOpeningScreen) {
    ModesGame f;
    f.G.ToggleInvulnerableMode();
    f.G.PlayTheGame();
    f.G.ToggleInvulnerableMode();
    EXPECT_FALSE(f.V().MenuDemoMode.Enabled) << "a demo cannot start in the middle of a game";
    f.G.ResetGame();
    EXPECT_TRUE(f.V().MenuDemoMode.Enabled);
}

TEST(InvulnerableMode, ModifiedIRevealsTheMenuItemOnlyWhileNoGameRuns) {
    struct Case {
        const char* Name;
        std::int16_t Key;
        bool Modifier, InGame, Revealed;
    };
    const Case cases[] = {
        {"Shift/Ctrl/Alt+I, no game", kKeyI, true, false, true},
        {"I alone", kKeyI, false, false, false},
        {"Shift+I during a game", kKeyI, true, true, false},
        {"Shift+J", kKeyI + 1, true, false, false},
    };
    for (const Case& c : cases) {
        ModesGame f;
        if (c.InGame)
            f.G.PlayTheGame();
        f.G.KeyDown(c.Key, c.Modifier);
        EXPECT_EQ(f.V().MenuCheatMode.Visible, c.Revealed) << c.Name;
    }

    ModesGame f;
    f.G.PlayTheGame();
    f.G.KeyDown(kKeyI, true);
    f.G.ResetGame();
    f.G.KeyDown(kKeyI, true);
    EXPECT_TRUE(f.V().MenuCheatMode.Visible) << "after a reset it reveals";
    f.G.PlayTheGame();
    f.G.ResetGame();
    EXPECT_TRUE(f.V().MenuCheatMode.Visible) << "nothing hides it again";
}

// BonusOdds is set directly, so DefaultSettingsInUse still reads true. Switching on leaves that
// flag alone and shows Invulnerable. Switching off re-evaluates it, so odds of 4 count as default
// and 5 as custom with an Alert look. Each toggle asks for focus once.
TEST(InvulnerableMode, MenuModeExcludesDemoAndReevaluatesSettingsWhenSwitchedOff) {
    struct Case {
        std::int16_t BonusOdds;
        const char* ModeAfter;
        LabelLook Look;
    };
    for (const Case c : {Case{4, "Game mode: Default", LabelLook::Normal},
                         Case{5, "Game mode: Custom", LabelLook::Alert}}) {
        ModesGame f;
        f.S().BonusOdds = c.BonusOdds; // changed behind the settings rule's back
        const std::uint32_t focus = f.V().FocusRequests;
        f.G.ToggleInvulnerableMode();
        EXPECT_TRUE(f.S().InvulnerableMode);
        EXPECT_TRUE(f.V().MenuCheatMode.Checked);
        EXPECT_FALSE(f.V().MenuDemoMode.Enabled);
        EXPECT_EQ(f.V().Label(Status::GameMode).Text, "Game mode: Invulnerable");
        EXPECT_EQ(f.V().Label(Status::GameMode).Look, LabelLook::Alert);
        EXPECT_TRUE(f.S().DefaultSettingsInUse) << "not re-evaluated when switched on";
        EXPECT_EQ(f.V().FocusRequests, focus + 1);

        f.G.ToggleInvulnerableMode();
        EXPECT_FALSE(f.S().InvulnerableMode);
        EXPECT_FALSE(f.V().MenuCheatMode.Checked);
        EXPECT_TRUE(f.V().MenuDemoMode.Enabled);
        EXPECT_EQ(f.S().DefaultSettingsInUse, c.BonusOdds == 4);
        EXPECT_EQ(f.V().Label(Status::GameMode).Text, c.ModeAfter);
        EXPECT_EQ(f.V().Label(Status::GameMode).Look, c.Look);
        EXPECT_EQ(f.V().FocusRequests, focus + 2);
    }
}

// With the mode on, the ball bounces off the bottom edge, stays in play heading up and play
// continues. With it off, the ball is lost and Play offers the next life.
TEST(InvulnerableMode, BallsBounceOffTheBottomEdgeOnlyWhileOn) {
    for (bool invulnerable : {true, false}) {
        ModesGame f;
        if (invulnerable)
            f.G.ToggleInvulnerableMode();
        f.G.PlayTheGame();
        f.BallAboutToLeave();
        f.GameTick();
        EXPECT_EQ(f.S().BallInPlay[0], invulnerable);
        EXPECT_EQ(f.S().BallGoingUp[0], invulnerable);
        EXPECT_EQ(f.V().PlayCaption, invulnerable ? "&Pause" : "&Next Life");
    }
}

// The chip lasts 15000 ms and keeps running while paused. At its end the mode goes off and the end
// notice shows, centred at x 447.5, for 2000 ms: still up at 16999 and gone at 17000.
TEST(InvulnerableMode, ChipPeriodEndingWhilePausedShowsTheEndForTwoSeconds) {
    ModesGame f;
    f.G.PlayTheGame();
    f.G.EnableTimers(false);
    const std::int64_t caught = f.Timers.Now();
    f.CatchInvulnerability();
    EXPECT_TRUE(f.S().InvulnerableMode);
    f.G.PlayTheGame(); // pause
    ASSERT_EQ(f.G.State.GamePhase, Phase::Paused);
    f.Timers.AdvanceTo(caught + 14999);
    EXPECT_TRUE(f.S().InvulnerableMode) << "the period runs on while paused";
    f.Timers.AdvanceTo(caught + 15000);
    EXPECT_FALSE(f.S().InvulnerableMode);
    EXPECT_FALSE(f.Timers.IsRunning(TimerId::CheatTimer));
    EXPECT_EQ(f.V().BonusName.Caption, "End Invulnerability Mode");
    EXPECT_TRUE(f.V().BonusName.Visible);
    EXPECT_DOUBLE_EQ(f.V().BonusName.CentreX, 895.0 / 2.0);
    EXPECT_EQ(f.V().Label(Status::FieldMode).Text, "Invulnerability: Off");
    EXPECT_EQ(f.V().Label(Status::FieldMode).Look, LabelLook::Normal);
    f.Timers.AdvanceTo(caught + 16999);
    EXPECT_TRUE(f.V().BonusName.Visible);
    f.Timers.AdvanceTo(caught + 17000);
    EXPECT_FALSE(f.V().BonusName.Visible);
}

// When the chip ends during the level-complete prompt, the notice is appended to the prompt rather
// than swapped in. No hide timer starts, so the prompt is still up 15000 ms later.
TEST(InvulnerableMode, ChipPeriodEndingDuringTheLevelPromptExtendsIt) {
    ModesGame f;
    f.G.PlayTheGame();
    f.G.EnableTimers(false);
    const std::int64_t caught = f.Timers.Now();
    f.CatchInvulnerability();
    f.OnlyBricks({40});
    // One laser hit clears brick 40, the only brick, and raises the prompt.
    f.G.HitaBrick(40, true);
    ASSERT_EQ(f.G.State.GamePhase, Phase::LevelComplete);
    const std::string prompt = f.V().BonusName.Caption;
    f.Timers.AdvanceTo(caught + 15000);
    EXPECT_FALSE(f.S().InvulnerableMode);
    EXPECT_EQ(f.V().BonusName.Caption, prompt + "\n\nEnd Invulnerability Mode");
    EXPECT_FALSE(f.Timers.IsRunning(TimerId::BonusNameTimer));
    f.Timers.AdvanceTo(caught + 30000);
    EXPECT_TRUE(f.V().BonusName.Visible) << "the prompt stays until the next level";
}

// With the menu mode on, the chip's end only updates the field label and shows the notice.
// InvulnerableMode stays true, so a ball reaching the bottom still bounces.
TEST(InvulnerableMode, ChipPeriodEndingLeavesTheMenuModeOn) {
    ModesGame f;
    f.G.ToggleInvulnerableMode();
    f.G.PlayTheGame();
    f.G.EnableTimers(false);
    const std::int64_t caught = f.Timers.Now();
    f.CatchInvulnerability();
    f.Timers.AdvanceTo(caught + 15000);
    EXPECT_TRUE(f.S().InvulnerableMode);
    EXPECT_EQ(f.V().Label(Status::FieldMode).Text, "Invulnerability: Off");
    EXPECT_EQ(f.V().BonusName.Caption, "End Invulnerability Mode");

    f.G.EnableTimers(true);
    f.BallAboutToLeave();
    f.GameTick();
    EXPECT_TRUE(f.S().BallInPlay[0]) << "balls still cannot leave the field";
    EXPECT_TRUE(f.S().BallGoingUp[0]);
}

} // namespace
} // namespace quorvel
