// SPDX-License-Identifier: GPL-3.0-or-later
// Why start-up refuses a few stored settings: just past each limit of the option table the
// rules can no longer be played, at the limit they still can. The values are put straight
// into the game state, as a store without the check would have them.
#include "game/PlayOptions.h"
#include "tests/game/PlayFixture.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::StartedFixture;

const IntegerRange& Playable(std::string_view key) {
    return FindPlayOption(key)->Playable;
}

// A new game with the given ball speed, the ball just launched.
struct BallSpeedFixture : StartedFixture {
    explicit BallSpeedFixture(std::int16_t speed, bool accelerate = true) {
        S().BallSpeed = speed;
        S().AccelerateBall = accelerate;
        G.PlayTheGame();
    }
};

TEST(SettingLimits, AtBallSpeed32767TheBallStepsFromSideToSideAndIsNeverLost) {
    const std::int16_t fastest = Playable("Ball Speed").Highest;
    ASSERT_EQ(fastest, 32766);
    {
        BallSpeedFixture f(fastest);
        for (int tick = 0; tick < 10 && f.S().GamePhase == Phase::Playing; ++tick)
            f.GameTick();
        EXPECT_EQ(f.S().GamePhase, Phase::BallLost) << "lost within a few ticks";
    }
    BallSpeedFixture f(fastest + 1);
    for (int tick = 0; tick < 4000; ++tick) {
        f.GameTick();
        // Both places are side contacts, and a side contact ends the ball's tests for the
        // tick before the bottom edge is tested.
        if (tick >= 4) {
            ASSERT_TRUE(f.S().BallX[0] == 0 || f.S().BallX[0] == 32767) << f.S().BallX[0];
        }
    }
    EXPECT_EQ(f.S().GamePhase, Phase::Playing);
    EXPECT_EQ(f.S().BallsInPlay, 0);
}

TEST(SettingLimits, BelowBallSpeed1TheBallStaysOnThePaddleOrRunsAgainstItsDirection) {
    ASSERT_EQ(Playable("Ball Speed").Lowest, 1);
    {
        BallSpeedFixture f(1, false);
        const std::int16_t y = f.S().BallY[0];
        f.GameTick();
        EXPECT_EQ(f.S().BallY[0], y - 1);
    }
    {
        // Without acceleration, nothing ever moves it.
        BallSpeedFixture f(0, false);
        const std::int16_t y = f.S().BallY[0];
        for (int tick = 0; tick < 2000; ++tick)
            f.GameTick();
        EXPECT_EQ(f.S().BallY[0], y);
        EXPECT_EQ(f.S().GamePhase, Phase::Playing);
    }
    // Going up, it moves down: every bounce sends it further out of the field.
    BallSpeedFixture f(-1, false);
    ASSERT_TRUE(f.S().BallGoingUp[0]);
    const std::int16_t y = f.S().BallY[0];
    f.GameTick();
    EXPECT_EQ(f.S().BallY[0], y + 1);
}

TEST(SettingLimits, WithoutABallToStartWithTheGameNeverEnds) {
    ASSERT_EQ(Playable("Initial Balls").Lowest, 1);
    StartedFixture f;
    f.S().InitialBalls = 0;
    f.G.PlayTheGame();
    for (int life = 1; life <= 3; ++life) {
        f.S().BallY[0] = 500;
        f.G.CheckForHorizontalSideCollision(0);
        ASSERT_EQ(f.S().GamePhase, Phase::BallLost) << "life " << life;
        f.G.PlayTheGame();
        // Below 0 the count never reaches the 0 that ends the game.
        EXPECT_EQ(f.S().LivesRemaining, -1 - life);
    }
    EXPECT_EQ(f.Dialogs.GameOvers, 0);
}

// The paddle after `ticks` of the paddle timer with `key` held under keyboard control.
double PaddleAfterKey(std::int16_t speed, std::int16_t key, int ticks) {
    StartedFixture f;
    f.S().PaddleSpeed = speed;
    f.S().MouseControl = false;
    f.G.PlayTheGame();
    f.G.KeyDown(key, false);
    for (int tick = 0; tick < ticks; ++tick)
        f.G.PaddleTimerTick();
    return f.Paddle().Left;
}

// The paddle after one mouse drive with the pointer at x in the mouse area.
double PaddleAfterMouse(std::int16_t speed, std::int16_t x) {
    StartedFixture f;
    f.S().PaddleSpeed = speed;
    f.G.PlayTheGame();
    f.S().MouseX = x;
    f.S().MouseY = static_cast<std::int16_t>(kGuideLineY + 10);
    f.G.DrivePaddleWithMouse();
    return f.Paddle().Left;
}

TEST(SettingLimits, BelowPaddleSpeed1ThePaddleStandsStillOrRunsAwayForGood) {
    ASSERT_EQ(Playable("Paddle Speed").Lowest, 1);
    const double centred = (kFieldWidth - 120) / 2.0;
    constexpr std::int16_t kLeft = 37;
    constexpr std::int16_t kRight = 39;
    EXPECT_EQ(PaddleAfterKey(1, kLeft, 1), centred - 1);
    EXPECT_EQ(PaddleAfterKey(0, kLeft, 100), centred);
    EXPECT_EQ(PaddleAfterMouse(0, 0), centred);
    // The left key drives it right, past the field's side and on without end; the right key
    // moves it only while it is left of its rightmost place, so nothing brings it back.
    EXPECT_GT(PaddleAfterKey(-9, kLeft, 1000), 9000.0);
    EXPECT_LT(PaddleAfterKey(-9, kRight, 1000), -8000.0);
}

TEST(SettingLimits, AbovePaddleSpeed447TheMouseCannotMoveTheCentredPaddle) {
    const std::int16_t fastest = Playable("Paddle Speed").Highest;
    ASSERT_EQ(fastest, 447);
    const double centred = (kFieldWidth - 120) / 2.0;
    // The pointer must be more than a step away from the paddle's centre, 447.5 px from
    // either side of the field.
    EXPECT_LT(PaddleAfterMouse(fastest, 0), centred);
    EXPECT_EQ(PaddleAfterMouse(fastest + 1, 0), centred);
    EXPECT_EQ(PaddleAfterMouse(fastest + 1, static_cast<std::int16_t>(kFieldWidth - 1)), centred);
}

} // namespace
} // namespace quorvel
