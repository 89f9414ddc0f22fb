// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/game/PlayFixture.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::PlayFixture;

// The paddle at left 400: top 459 1/3, bottom 476 1/3, right 520.
struct PaddleFixture : PlayFixture {
    PaddleFixture() {
        Paddle().Left = 400;
        S().AimKeyPressed = 0;
    }
};

TEST(PaddleCollision, SurfaceUndersideEndsAndCorners) {
    struct Case {
        const char* Name;
        int X, Y;
        bool Left, Up;
        bool LeftAfter, UpAfter;
        int XAfter, YAfter; // -1: unchanged
        bool Sound;
        int Counted;
    };
    const Case cases[] = {
        {"surface, bottom at 460", 440, 436, false, false, false, true, -1, 434, true, 1},
        {"surface, bottom at 476", 440, 452, false, false, false, true, -1, 434, true, 1},
        {"surface missed at 477", 440, 453, false, false, false, false, -1, -1, false, 0},
        {"surface, centre on the left edge", 388, 440, true, false, true, true, -1, 434, true, 1},
        {"surface, centre on the right edge", 508, 440, false, false, false, true, -1, 434, true,
         1},
        {"underside", 440, 440, false, true, false, false, -1, 477, true, 1},
        {"left end", 380, 460, false, false, true, false, 375, -1, true, 1},
        {"right end", 516, 460, true, false, false, false, 521, -1, true, 1},
        {"upper left corner", 380, 437, false, false, true, true, -1, -1, true, 0},
        {"upper right corner", 510, 437, true, false, false, true, -1, -1, true, 0},
    };
    for (const Case& c : cases) {
        PaddleFixture f;
        f.PlaceBall(c.X, c.Y, 5, 5, c.Left, c.Up);
        f.G.CheckForPaddleCollision(0);
        EXPECT_EQ(f.S().BallGoingLeft[0], c.LeftAfter) << c.Name;
        EXPECT_EQ(f.S().BallGoingUp[0], c.UpAfter) << c.Name;
        EXPECT_EQ(f.S().BallX[0], c.XAfter < 0 ? c.X : c.XAfter) << c.Name;
        EXPECT_EQ(f.S().BallY[0], c.YAfter < 0 ? c.Y : c.YAfter) << c.Name;
        EXPECT_EQ(f.TakeSounds().size(), c.Sound ? 1u : 0u) << c.Name;
        EXPECT_EQ(f.S().PaddleHits, c.Counted) << c.Name;
    }
}

TEST(Aiming, KeysAimTheNextLandingAndUpIsFollowedByRandom) {
    struct Case {
        const char* Name;
        int Key; // 0: none
        int Vx, Vy;
        bool LeftAfter;
        int VxAfter, VyAfter;
    };
    const Case cases[] = {
        {"no key", 0, 3, 7, false, 3, 7},
        {"up", 83, 3, 7, false, 0, 7},
        {"left", 65, 6, 7, true, 6, 6},
        {"right", 68, 6, 7, false, 6, 6},
        {"a paddle key is no aim", 37, 6, 7, false, 6, 7},
    };
    for (const Case& c : cases) {
        PaddleFixture f;
        f.S().AimKeyPressed = static_cast<std::int16_t>(c.Key);
        f.PlaceBall(440, 440, c.Vx, c.Vy, false, false);
        f.G.CheckForPaddleCollision(0);
        EXPECT_EQ(f.S().BallGoingLeft[0], c.LeftAfter) << c.Name;
        EXPECT_EQ(f.S().BallSpeedX[0], c.VxAfter) << c.Name;
        EXPECT_EQ(f.S().BallSpeedY[0], c.VyAfter) << c.Name;
        EXPECT_EQ(f.S().AimKeyPressed, 0) << c.Name;
    }

    PaddleFixture f;
    f.Random.Script({0.2, 0.0, 0.999});
    f.S().AimKeyPressed = 83;
    f.PlaceBall(440, 440, 3, 7, false, false);
    f.G.CheckForPaddleCollision(0);
    EXPECT_TRUE(f.S().LastAimWasUp);
    f.S().AimKeyPressed = 65; // pressed meanwhile, but an up aim is always followed by random
    f.PlaceBall(440, 440, 0, 7, false, false);
    f.G.CheckForPaddleCollision(0);
    EXPECT_FALSE(f.S().LastAimWasUp);
    EXPECT_TRUE(f.S().BallGoingLeft[0]); // u = 0.2 < 0.5
    EXPECT_EQ(f.S().BallSpeedX[0], 5);   // floor(8 * 0 + 5)
    EXPECT_EQ(f.S().BallSpeedY[0], 12);  // floor(8 * 0.999 + 5)
}

TEST(Aiming, WithThePaddleAlternatesLandingPointAndRandom) {
    PaddleFixture f;
    f.S().AimWithPaddle = true;
    // Centre landing: no sideways speed.
    f.PlaceBall(448, 440, 6, 6, true, false); // centre 460 = paddle centre
    f.G.CheckForPaddleCollision(0);
    EXPECT_FALSE(f.S().BallGoingLeft[0]);
    EXPECT_EQ(f.S().BallSpeedX[0], 0);
    EXPECT_EQ(f.S().BallSpeedY[0], 9); // nearest((6 - 0) / 2 + 6)
    EXPECT_TRUE(f.S().RandomAimNext);

    // The next landing, of any ball, is random: X from 4 to S, Y = S - X, at least 4.
    f.Random.Script({0.7, 0.5});
    f.PlaceBall(440, 440, 5, 9, false, false);
    f.G.CheckForPaddleCollision(0);
    EXPECT_FALSE(f.S().BallGoingLeft[0]);
    EXPECT_EQ(f.S().BallSpeedX[0], 9); // floor((14 - 3) * 0.5 + 4)
    EXPECT_EQ(f.S().BallSpeedY[0], 5);
    EXPECT_FALSE(f.S().RandomAimNext);

    // The very left end of the paddle: speed 10 to the left.
    f.PlaceBall(388, 440, 6, 7, false, false); // centre 400 = paddle left, 60 px off centre
    f.G.CheckForPaddleCollision(0);
    EXPECT_TRUE(f.S().BallGoingLeft[0]);
    EXPECT_EQ(f.S().BallSpeedX[0], 10);
    EXPECT_EQ(f.S().BallSpeedY[0], 5); // nearest((6 - 10) / 2 + 7)

    f.Random.Script({0.9, 0.0});
    f.PlaceBall(440, 440, 1, 2, false, false);
    f.G.CheckForPaddleCollision(0);
    EXPECT_EQ(f.S().BallSpeedX[0], 4); // floor((3 - 3) * 0 + 4)
    EXPECT_EQ(f.S().BallSpeedY[0], 4); // 3 - 4 < 4
}

TEST(KeyboardPaddle, StepsStopsWrapsAndReverses) {
    PaddleFixture f;
    f.S().MouseControl = false;
    f.Timers.Stop(TimerId::GameTimer); // only the paddle timer runs here, afresh
    f.Timers.Stop(TimerId::PaddleTimer);
    f.Paddle().Left = 10;
    f.G.KeyDown(37, false);
    f.Timers.AdvanceBy(10);
    EXPECT_EQ(f.Paddle().Left, 1);
    f.Timers.AdvanceBy(10);
    EXPECT_EQ(f.Paddle().Left, -8) << "stops at the first step past the side";
    f.Timers.AdvanceBy(30);
    EXPECT_EQ(f.Paddle().Left, -8);

    // The fire key replaces the held key and its release stops the paddle.
    f.G.KeyDown(39, false);
    f.Timers.AdvanceBy(10);
    EXPECT_EQ(f.Paddle().Left, 1);
    f.G.KeyDown(32, false);
    f.G.KeyUp();
    f.Timers.AdvanceBy(50);
    EXPECT_EQ(f.Paddle().Left, 1);

    // Wrap: right sticks out → jumps to -PW; left slides out then jumps to FW.
    f.S().PaddleWrapOn = true;
    f.Paddle().Left = 770;
    f.G.KeyDown(39, false);
    f.Timers.AdvanceBy(10);
    EXPECT_EQ(f.Paddle().Left, 779);
    f.Timers.AdvanceBy(10);
    EXPECT_EQ(f.Paddle().Left, -120);
    f.G.KeyDown(37, false);
    f.Paddle().Left = -115;
    f.Timers.AdvanceBy(10);
    EXPECT_EQ(f.Paddle().Left, -124);
    f.Timers.AdvanceBy(10);
    EXPECT_EQ(f.Paddle().Left, 895);
    f.G.KeyUp();

    // Reversed: the left key moves right; scoring doubles; a second call restores.
    f.G.ReversePaddles();
    EXPECT_EQ(f.G.View.Label(Status::ScoringMode).Text, "Scoring: Doubled");
    EXPECT_EQ(f.G.View.Label(Status::PaddleReverse).Look, LabelLook::Alert);
    f.Paddle().Left = 100;
    f.G.KeyDown(37, false);
    f.Timers.AdvanceBy(10);
    EXPECT_EQ(f.Paddle().Left, 109);
    f.G.ReversePaddles();
    EXPECT_EQ(f.S().LeftPaddleKey, 37);
    EXPECT_EQ(f.G.View.Label(Status::ScoringMode).Text, "Scoring: Normal");

    // Mouse control or a paused game: the keys do not move it.
    f.S().MouseControl = true;
    f.Timers.AdvanceBy(10);
    EXPECT_EQ(f.Paddle().Left, 109);
}

TEST(MousePaddle, FollowsInsideTheMouseAreaWithDeadBandWrapAndReverse) {
    struct Case {
        const char* Name;
        double Left;
        int MouseX, MouseY;
        bool Wrap, Reversed;
        double LeftAfter;
    };
    const Case cases[] = {
        {"toward the pointer", 400, 100, 400, false, false, 382},
        {"above the guide line", 400, 100, 384, false, false, 400},
        {"dead band", 400, 469, 400, false, false, 400},
        {"just outside the dead band", 400, 470, 400, false, false, 418},
        {"stops past the left side", 5, 0, 400, false, false, -13},
        {"does not go further", -13, 0, 400, false, false, -13},
        {"wrap keeps going left at x 100", 300, 100, 400, true, false, 282},
        {"wrap re-enters from the right", -121, 100, 400, true, false, 895},
        {"wrap: at x 101 it stops under the pointer", 41, 101, 400, true, false, 41},
        {"wrap right side", 790, 880, 400, true, false, -120},
        {"reversed moves away", 400, 300, 400, false, true, 418},
        {"reversed stops at the side", 775, 300, 400, false, true, 775},
    };
    for (const Case& c : cases) {
        PaddleFixture f;
        f.Paddle().Left = c.Left;
        f.S().MouseX = static_cast<std::int16_t>(c.MouseX);
        f.S().MouseY = static_cast<std::int16_t>(c.MouseY);
        f.S().PaddleWrapOn = c.Wrap;
        f.S().PaddleReversed = c.Reversed;
        f.G.DrivePaddleWithMouse();
        EXPECT_EQ(f.Paddle().Left, c.LeftAfter) << c.Name;
        EXPECT_EQ(f.G.View.FieldPointer, c.MouseY > 384 ? Pointer::ArrowBoth : Pointer::Arrow)
            << c.Name;
    }
}

// In one tick, shots flying below every cell of their column, a shot level with the middle of
// a column's lower cell (the upper one, earlier in cell order, is not reached), and a shot in
// an empty column: only the one hits, the lower cell.
TEST(Lasers, AShotHitsTheFirstCellItReachesInItsColumn) {
    PaddleFixture f;
    f.OnlyBricks({2, 46, 104}); // column 2, rows 0 and 4; column 5, row 9
    const std::int16_t row4Middle = 8 + 32 * 4 + 12;
    const struct {
        int Column;
        int Y; // after the tick's 6 px
    } shots[] = {{2, row4Middle + 1}, {2, row4Middle}, {3, row4Middle}, {5, 400}};
    for (int i = 0; i < 4; ++i) {
        f.S().LaserActive[i] = true;
        f.S().LaserX[i] = static_cast<std::int16_t>(16 + 80 * shots[i].Column + 30);
        f.S().LaserY[i] = static_cast<std::int16_t>(shots[i].Y + 6);
    }
    f.S().NextLaserSlot = 4;
    f.G.GameTimerTick();
    EXPECT_TRUE(f.S().LaserActive[0]);
    EXPECT_FALSE(f.S().LaserActive[1]);
    EXPECT_TRUE(f.S().LaserActive[2]);
    EXPECT_TRUE(f.S().LaserActive[3]);
    EXPECT_TRUE(f.S().Brick[2].Visible);
    EXPECT_FALSE(f.S().Brick[46].Visible);
    EXPECT_TRUE(f.S().Brick[104].Visible);
    EXPECT_EQ(f.S().BricksRemaining, 2);
}

TEST(Lasers, FireFlyHitAndRunOut) {
    PaddleFixture f;
    f.OnlyBricks({13, 14, 100});
    f.Paddle().Left = 392;
    f.G.FireLaser();
    EXPECT_EQ(f.S().LaserX[0], 442);
    EXPECT_EQ(f.S().LaserY[0], 439);
    EXPECT_EQ(f.S().LasersRemaining, 9);
    EXPECT_EQ(f.G.View.Label(Status::LasersRemaining).Text, "Lasers Remaining: 9");
    EXPECT_EQ(f.TakeSounds(), std::vector<std::string>{"Laser.wav"});

    // A shot whose centre is on a brick's left edge misses it; one inside hits at the middle.
    f.S().LaserX[0] = 176 - 10;
    f.S().LaserY[0] = 52;
    EXPECT_FALSE(f.G.CheckForLaserCollision(13, 0));
    f.S().LaserX[0] = 177 - 10;
    f.S().LaserY[0] = 53; // the brick's middle line is at 52.5
    EXPECT_FALSE(f.G.CheckForLaserCollision(13, 0));
    f.S().LaserY[0] = 52;
    EXPECT_TRUE(f.G.CheckForLaserCollision(13, 0));
    EXPECT_FALSE(f.S().LaserActive[0]);
    EXPECT_EQ(f.S().Score, 15);

    // The 7 px gap between columns: flies off the top and leaves at -20.
    f.G.FireLaser();
    f.S().LaserX[1] = 252 - 10;
    for (int tick = 0; tick < 100 && f.S().LaserActive[1]; ++tick)
        f.G.GameTimerTick();
    EXPECT_FALSE(f.S().LaserActive[1]);
    EXPECT_LE(f.S().LaserY[1], -20);
    EXPECT_TRUE(f.S().Brick[14].Visible);

    // 201 slots per set-up; then nothing, not even the count.
    f.S().LasersRemaining = 500;
    f.S().NextLaserSlot = 201;
    f.TakeSounds();
    f.G.FireLaser();
    EXPECT_EQ(f.S().LasersRemaining, 500);
    EXPECT_EQ(f.S().NextLaserSlot, 201);
    EXPECT_TRUE(f.TakeSounds().empty());

    // The last laser turns the label red; with none left the fire key clicks.
    f.S().NextLaserSlot = 5;
    f.S().LasersRemaining = 1;
    f.G.FireLaser();
    EXPECT_EQ(f.G.View.Label(Status::LasersRemaining).Look, LabelLook::Alert);
    f.TakeSounds();
    f.S().PaddleKeyHeld = 32;
    f.G.GameTimerTick();
    EXPECT_EQ(f.TakeSounds().back(), "EmptyLaser.wav");
    EXPECT_EQ(f.S().PaddleKeyHeld, 0);
    // A right click under mouse control fires nothing and is cleared only by a fire request.
    f.S().MouseButtonDown = 2;
    f.G.GameTimerTick();
    EXPECT_EQ(f.S().MouseButtonDown, 2);
}

} // namespace
} // namespace quorvel
