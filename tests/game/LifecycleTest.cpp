// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PlayOptions.h"
#include "tests/game/PlayFixture.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::GameFixture;
using test::PlayFixture;

// These are the four timers that a pause, a lost ball and the end of a game stop together;
// PaddleTimer is checked on its own.
const std::vector<TimerId> kPlayTimers{TimerId::GameTimer, TimerId::BonusChipTimer,
                                       TimerId::BonusNameTimer, TimerId::SpeedTimer};

void ExpectPlayTimers(const GameFixture& f, bool running) {
    for (TimerId id : kPlayTimers)
        EXPECT_EQ(f.Timers.IsRunning(id), running) << static_cast<int>(id);
}

// Loses every ball in play at once, as if they all fell out of the field.
void LoseAllBalls(PlayFixture& f) {
    // Ball slots run from 0 to BallCount inclusive; only balls still in play are moved.
    for (int i = 0; i <= f.S().BallCount; ++i) {
        if (!f.S().BallInPlay[i])
            continue;
        // 500 is past the loss line at y 490 shown in the edge cases, so the collision check drops
        // the ball.
        f.S().BallY[i] = 500;
        f.G.CheckForHorizontalSideCollision(i);
    }
}

TEST(Lifecycle, PlayStartsANewGameAfterItsWaits) {
    GameFixture f;
    f.G.StartUp();
    f.G.ShowOpeningTextWithHint();
    const std::int64_t before = f.Timers.Now();
    // Starting play waits on the fake clock, 200 ms and then 1000 ms, before play begins; a first
    // play also shows the FirstPlay info.
    f.G.PlayTheGame();
    EXPECT_EQ(f.Timers.Now() - before, 200 + 1000);
    EXPECT_EQ(f.Dialogs.Infos, std::vector<InfoKind>{InfoKind::FirstPlay});
    const ViewState& v = f.G.View;
    EXPECT_EQ(v.PlayCaption, "&Pause");
    EXPECT_EQ(v.ResetCaption, "&Reset");
    EXPECT_FALSE(v.MenuDemoMode.Enabled);
    EXPECT_FALSE(v.Presents.Visible || v.GameTitle.Visible || v.AimingTools.Visible);
    EXPECT_TRUE(v.Paddle.Visible);
    EXPECT_TRUE(v.GuideLineVisible);
    EXPECT_EQ(v.WindowTitle, "Quorvel: Level One");
    EXPECT_EQ(v.Label(Status::BallNumber).Text, "Lives Remaining: 4");
    EXPECT_EQ(f.G.State.BricksRemaining, 12);
    EXPECT_EQ(f.Timers.Interval(TimerId::GameTimer), 25);
    ExpectPlayTimers(f, true);
    EXPECT_TRUE(f.Timers.IsRunning(TimerId::PaddleTimer));
    EXPECT_TRUE(f.G.State.GameInProgress);
    EXPECT_EQ(f.G.State.GamePhase, Phase::Playing);
    // The ball sits on the paddle's centre and leaves upward at the first tick.
    const GameState& s = f.G.State;
    // With the 120-wide paddle, left edge + 60 is its centre, rounded half to even.
    EXPECT_EQ(s.BallX[0], RoundHalfEven(v.Paddle.Left + 60));
    EXPECT_EQ(s.BallY[0], 434);
    // One 25 ms game tick moves the ball up by 6.
    f.Timers.AdvanceBy(25);
    EXPECT_EQ(s.BallY[0], 434 - 6);
}

TEST(Lifecycle, PauseAndResume) {
    PlayFixture f;
    f.S().SuperBallOn = true;
    f.Timers.Start(TimerId::SuperBallTimer);
    f.G.ReversePaddles();
    // Playing during a game pauses it: the four play timers stop, and the super ball and the
    // reversed paddles are switched off.
    f.G.PlayTheGame();
    EXPECT_EQ(f.G.View.PlayCaption, "Res&ume");
    EXPECT_EQ(f.G.State.GamePhase, Phase::Paused);
    ExpectPlayTimers(f, false);
    EXPECT_FALSE(f.S().SuperBallOn);
    EXPECT_FALSE(f.S().PaddleReversed);
    const std::int16_t y = f.S().BallY[0];
    // With the timers stopped, a second of fake time leaves the ball where it was.
    f.Timers.AdvanceBy(1000);
    EXPECT_EQ(f.S().BallY[0], y);
    f.S().SuperBallOn = true;
    f.G.PlayTheGame();
    EXPECT_EQ(f.G.View.PlayCaption, "&Pause");
    ExpectPlayTimers(f, true);
    EXPECT_TRUE(f.S().SuperBallOn) << "resume does not end the super ball";
}

TEST(Lifecycle, ALostLifeWaitsForNextLifeWhichKeepsTheBricks) {
    PlayFixture f;
    f.S().BonusFalling[3] = true;
    f.S().LaserActive[4] = true;
    f.G.View.Paddle.Width = 80;
    // The dropped bricks' position is saved to show that the next life keeps it.
    f.G.DropBricks();
    const double droppedTop = f.S().Brick[16].Top;
    LoseAllBalls(f);
    EXPECT_EQ(f.G.State.GamePhase, Phase::BallLost);
    EXPECT_EQ(f.G.View.PlayCaption, "&Next Life");
    EXPECT_EQ(f.G.View.BonusName.Caption, "Click 'Next Life' or press 'Enter' to continue.");
    EXPECT_EQ(f.G.View.BonusName.Top, 389);
    EXPECT_TRUE(f.G.View.BonusName.Visible);
    EXPECT_EQ(f.TakeSounds(), std::vector<std::string>{"Slide.wav"});
    // Losing the balls only moves to BallLost; the life is taken when Next Life is chosen.
    EXPECT_EQ(f.S().LivesRemaining, 4) << "the Next Life command takes the life";
    ExpectPlayTimers(f, false);

    // Next Life takes the life, clears the falling bonuses and laser shots and brings the paddle
    // back to width 120.
    f.G.PlayTheGame();
    EXPECT_EQ(f.G.State.GamePhase, Phase::Playing);
    EXPECT_EQ(f.S().LivesRemaining, 3);
    EXPECT_EQ(f.G.View.Label(Status::BallNumber).Text, "Lives Remaining: 3");
    EXPECT_EQ(f.S().Brick[16].Top, droppedTop);
    EXPECT_FALSE(f.S().BonusFalling[3]);
    EXPECT_FALSE(f.S().LaserActive[4]);
    EXPECT_EQ(f.G.View.Paddle.Width, 120);
    EXPECT_FALSE(f.G.View.BonusName.Visible);
}

TEST(Lifecycle, TheLastLifeEndsTheGameAndResets) {
    GameFixture f;
    // With one initial ball, the game starts with 0 lives remaining, shown in the alert look.
    f.Store.Set("Play Options", "Initial Balls", "1");
    f.G.StartUp();
    f.G.PlayTheGame();
    EXPECT_EQ(f.G.View.Label(Status::BallNumber).Text, "Lives Remaining: 0");
    EXPECT_EQ(f.G.View.Label(Status::BallNumber).Look, LabelLook::Alert);
    f.TakeSounds();
    // Losing the only ball ends the game: the game-over dialog, the sound, idle controls, and the
    // lives label back to the initial count in the normal look.
    f.G.State.BallY[0] = 500;
    f.G.CheckForHorizontalSideCollision(0);
    EXPECT_EQ(f.Dialogs.GameOvers, 1);
    EXPECT_EQ(f.TakeSounds(), std::vector<std::string>{"LevelComplete.wav"});
    EXPECT_EQ(f.G.State.GamePhase, Phase::Idle);
    EXPECT_EQ(f.G.View.PlayCaption, "&Play");
    EXPECT_EQ(f.G.View.ResetCaption, "E&xit");
    EXPECT_FALSE(f.G.State.GameInProgress);
    EXPECT_EQ(f.G.View.Label(Status::BallNumber).Text, "Lives Remaining: 1");
    EXPECT_EQ(f.G.View.Label(Status::BallNumber).Look, LabelLook::Normal);
    ExpectPlayTimers(f, false);
    EXPECT_FALSE(f.Timers.IsRunning(TimerId::PaddleTimer));
    EXPECT_TRUE(f.G.View.AimingTools.Visible);
    EXPECT_FALSE(f.G.View.Paddle.Visible);
}

TEST(Lifecycle, NextLevelBuildsTheNextLayout) {
    PlayFixture f;
    // Leaving only brick 13 and hitting it completes level one; playing on builds level two's 13
    // bricks and keeps all four lives.
    f.OnlyBricks({13});
    f.G.HitaBrick(13, false);
    ASSERT_EQ(f.G.State.GamePhase, Phase::LevelComplete);
    f.G.PlayTheGame();
    EXPECT_EQ(f.G.State.GamePhase, Phase::Playing);
    EXPECT_EQ(f.G.View.WindowTitle, "Quorvel: Level Two");
    EXPECT_EQ(f.G.View.Label(Status::Level).Text, "Level: 2");
    EXPECT_EQ(f.S().BricksRemaining, 13);
    EXPECT_EQ(f.S().LivesRemaining, 4);
    ExpectPlayTimers(f, true);
}

TEST(Lifecycle, AfterLevelSeventyTheContinueQuestion) {
    for (const ContinueAnswer answer :
         {ContinueAnswer::Yes, ContinueAnswer::No, ContinueAnswer::Closed}) {
        PlayFixture f;
        f.S().CurrentLevel = 70;
        f.OnlyBricks({13});
        // Completing level 70 already moves CurrentLevel to 71; the question about continuing
        // comes on the next play command.
        f.G.HitaBrick(13, false);
        EXPECT_EQ(f.S().CurrentLevel, 71);
        f.Dialogs.ContinueReplies = {answer};
        f.TakeSounds();
        f.G.PlayTheGame();
        EXPECT_EQ(f.Dialogs.ContinueQuestions, 1);
        // "No" ends the game as a lost last life does, while "Yes" and a closed dialog both go on
        // to level 71; level 72 then follows and the question count stays at 1.
        if (answer == ContinueAnswer::No) {
            EXPECT_EQ(f.Dialogs.GameOvers, 1);
            EXPECT_EQ(f.TakeSounds(), std::vector<std::string>{"LevelComplete.wav"});
            EXPECT_EQ(f.G.State.GamePhase, Phase::Idle);
            EXPECT_EQ(f.G.View.PlayCaption, "&Play");
            ExpectPlayTimers(f, false);
            EXPECT_FALSE(f.S().StopAfterPrelevels) << "cleared by the reset";
        } else {
            EXPECT_EQ(f.G.State.GamePhase, Phase::Playing);
            EXPECT_EQ(f.G.View.WindowTitle, "Quorvel: 71");
            EXPECT_GT(f.S().BricksRemaining, 0);
            // Level 72 follows without a question.
            f.OnlyBricks({13});
            f.G.HitaBrick(13, false);
            f.G.PlayTheGame();
            EXPECT_EQ(f.Dialogs.ContinueQuestions, 1);
            EXPECT_EQ(f.G.View.WindowTitle, "Quorvel: 72");
        }
    }
}

TEST(Lifecycle, ResetBringsBackTheOpeningScreenWithTheNextHint) {
    PlayFixture f;
    f.S().Score = 1230;
    f.G.RewriteScoreLabel();
    f.Timers.Start(TimerId::CheatTimer);
    f.S().InvulnerableMode = true;
    f.S().PaddleWrapOn = true;
    f.G.ReversePaddles();
    // A reset ends the cheats and the paddle tricks, puts the game mode back to default, and keeps
    // the last score on the score line.
    f.G.ResetGame();
    EXPECT_EQ(f.G.State.GamePhase, Phase::Idle);
    EXPECT_FALSE(f.S().InvulnerableMode);
    EXPECT_FALSE(f.Timers.IsRunning(TimerId::CheatTimer));
    EXPECT_FALSE(f.S().PaddleReversed);
    EXPECT_FALSE(f.S().PaddleWrapOn);
    EXPECT_EQ(f.G.View.Label(Status::GameMode).Text, "Game mode: Default");
    EXPECT_EQ(f.G.View.ScoreText, "Score: 1,230") << "the score line keeps the last score";
    // Each reset advances the stored hint number by one, 2 and then 3.
    EXPECT_EQ(f.Store.Values.Read("Game Options", "Current Hint"), "2");
    EXPECT_FALSE(f.G.View.GuideLineVisible);
    int visible = 0;
    for (const BrickCell& cell : f.S().Brick)
        visible += cell.Visible ? 1 : 0;
    // The opening screen shows 28 visible bricks.
    EXPECT_EQ(visible, 28);
    f.G.ResetGame();
    EXPECT_EQ(f.Store.Values.Read("Game Options", "Current Hint"), "3");
}

// Only counting down turns the lives and lasers labels red; start-up, a new game's lasers and
// the reset write them in the normal look whatever the counts, even 0.
TEST(Lifecycle, TheResetShowsLivesAndLasersInTheNormalLook) {
    test::StartedFixture f(false);
    f.Store.Set("Play Options", "Initial Lasers", "0");
    f.G.StartUp();
    const auto lasers = [&] { return f.G.View.Label(Status::LasersRemaining); };
    EXPECT_EQ(lasers().Text, "Lasers Remaining: 0");
    EXPECT_EQ(lasers().Look, LabelLook::Normal);
    f.G.PlayTheGame();
    EXPECT_EQ(lasers().Look, LabelLook::Normal);
    f.G.ResetGame();
    EXPECT_EQ(lasers().Text, "Lasers Remaining: 0");
    EXPECT_EQ(lasers().Look, LabelLook::Normal);

    // A shot that empties the magazine turns it red; the reset turns it back.
    f.S().InitialLasers = 1;
    f.G.PlayTheGame();
    f.G.FireLaser();
    EXPECT_EQ(lasers().Text, "Lasers Remaining: 0");
    EXPECT_EQ(lasers().Look, LabelLook::Alert);
    f.G.ResetGame();
    EXPECT_EQ(lasers().Text, "Lasers Remaining: 1");
    EXPECT_EQ(lasers().Look, LabelLook::Normal);
    EXPECT_EQ(f.G.View.Label(Status::BallNumber).Look, LabelLook::Normal);
}

TEST(Lifecycle, MultiBallStartKeepsShotsChipsAndPaddleButClearsFast) {
    PlayFixture f;
    f.S().LaserActive[2] = true;
    f.S().NextLaserSlot = 3;
    f.S().BonusFalling[1] = true;
    f.S().PaddleWrapOn = true;
    f.S().NarrowPaddle = true;
    f.G.View.Paddle.Width = 80;
    f.S().FastMode = true;
    f.G.ShowScoringLabel(true);
    f.PlaceBall(300, 200, 6, 6, false, true);
    // Seven balls, in slots 0 to 6, copy ball 0's position and all go up, with slot j's horizontal
    // speed between 1 + j and 13 + j. Shots, chips and paddle changes stay, fast mode is cleared,
    // and the doubled scoring label is kept.
    f.G.InitializeGame(GameType::NextLife, true);
    EXPECT_EQ(f.S().BallCount, 6);
    EXPECT_EQ(f.S().BallsInPlay, 6);
    for (int j = 0; j <= 6; ++j) {
        EXPECT_EQ(f.S().BallX[j], 300);
        EXPECT_EQ(f.S().BallY[j], 200);
        EXPECT_GE(f.S().BallSpeedX[j], 1 + j);
        EXPECT_LE(f.S().BallSpeedX[j], 13 + j);
        EXPECT_TRUE(f.S().BallGoingUp[j]);
    }
    EXPECT_TRUE(f.S().LaserActive[2]);
    EXPECT_EQ(f.S().NextLaserSlot, 3);
    EXPECT_TRUE(f.S().BonusFalling[1]);
    EXPECT_TRUE(f.S().PaddleWrapOn);
    EXPECT_TRUE(f.S().NarrowPaddle);
    EXPECT_EQ(f.G.View.Paddle.Width, 80);
    EXPECT_FALSE(f.S().FastMode);
    EXPECT_EQ(f.G.View.Label(Status::ScoringMode).Text, "Scoring: Doubled");

    // Six balls only drop out; the seventh loses the life.
    for (int j = 0; j < 6; ++j) {
        f.S().BallY[j] = 500;
        f.G.CheckForHorizontalSideCollision(j);
        EXPECT_EQ(f.G.State.GamePhase, Phase::Playing);
    }
    // Acceleration runs over slots 0 to BallsInPlay only: slot 6 is not reached.
    const std::int16_t speed = f.S().BallSpeedX[6];
    // The acceleration flag is forced on so that a tick would change slot 6 if the loop reached
    // it.
    f.S().AccelerateBall = true;
    f.G.SpeedTimerTick();
    EXPECT_EQ(f.S().BallSpeedX[6], speed);
    f.S().BallY[6] = 500;
    f.G.CheckForHorizontalSideCollision(6);
    EXPECT_EQ(f.G.State.GamePhase, Phase::BallLost);
}

TEST(Edges, WallsTopAndBottomAndInvulnerability) {
    struct Case {
        const char* Name;
        int X, Y;
        bool Left, Up;
        bool Invulnerable;
        bool Side;
        bool LeftAfter, UpAfter, InPlayAfter;
    };
    // The fields are the ball position and direction, invulnerability, whether a side wall was
    // hit, and the direction and in-play state expected afterwards. Traced: the side walls turn
    // the ball around, the top turns it down, y 489 stays in play, and y 490 loses the ball unless
    // invulnerable, where it bounces up.
    const Case cases[] = {
        {"right edge on 895", 871, 200, false, true, false, true, true, true, true},
        {"left edge at 0", 0, 200, true, true, false, true, false, true, true},
        {"top at 0", 300, 0, false, true, false, false, false, false, true},
        {"489 still in play", 300, 489, false, false, false, false, false, false, true},
        {"490 lost", 300, 490, false, false, false, false, false, false, false},
        {"490 bounces when invulnerable", 300, 490, false, false, true, false, false, true, true},
    };
    for (const Case& c : cases) {
        PlayFixture f;
        f.PlaceBall(c.X, c.Y, 6, 6, c.Left, c.Up);
        f.S().InvulnerableMode = c.Invulnerable;
        const bool side = f.G.CheckForVerticalSideCollision(0);
        EXPECT_EQ(side, c.Side) << c.Name;
        // The top and bottom are checked only when no side wall was hit.
        if (!side) {
            EXPECT_FALSE(f.G.CheckForHorizontalSideCollision(0)) << c.Name;
        }
        EXPECT_EQ(f.S().BallGoingLeft[0], c.LeftAfter) << c.Name;
        EXPECT_EQ(f.S().BallGoingUp[0], c.UpAfter) << c.Name;
        EXPECT_EQ(f.S().BallInPlay[0], c.InPlayAfter) << c.Name;
    }
}

TEST(Edges, AccelerationAddsOneEveryFifteenSecondsUnlessSwitchedOff) {
    for (bool accelerate : {true, false}) {
        PlayFixture f;
        f.S().AccelerateBall = accelerate;
        f.S().BallSpeedX[0] = 6;
        f.S().BallSpeedY[0] = 6;
        // One speed tick adds 1 to both speed parts when acceleration is on, and nothing when it
        // is off.
        f.G.SpeedTimerTick();
        EXPECT_EQ(f.S().BallSpeedX[0], accelerate ? 7 : 6);
        EXPECT_EQ(f.S().BallSpeedY[0], accelerate ? 7 : 6);
    }
}

TEST(WholeLevel, ScriptedMouseKeepsTheBallAliveUntilTheLevelIsDone) {
    GameFixture f;
    // Acceleration off and bonus odds of 0 keep the ball's path free of speed-ups and chips, so
    // the pointer can keep up with it.
    f.Store.Set("Play Options", "Paddle Speed", "20");
    f.Store.Set("Play Options", "Accelerate Ball", "False");
    f.Store.Set("Play Options", "Bonus Odds", "0");
    f.G.StartUp();
    f.G.PlayTheGame();
    const GameState& s = f.G.State;
    // Every game tick, the pointer follows ball 0 in the mouse area.
    for (int step = 0; step < 200000 && f.G.State.GamePhase == Phase::Playing; ++step) {
        f.G.MouseMove(s.BallX[0] + 12, 450);
        f.Timers.AdvanceBy(5);
    }
    EXPECT_EQ(s.BricksRemaining, 0);
    EXPECT_EQ(f.G.State.GamePhase, Phase::LevelComplete);
    EXPECT_EQ(s.LivesRemaining, 4) << "no ball was lost";
    EXPECT_EQ(s.CurrentLevel, 2);
    // Level one has 12 bricks, and the score must be at least 12 × 30 = 360.
    EXPECT_GE(s.Score, 12 * 30);
}

} // namespace
} // namespace quorvel
