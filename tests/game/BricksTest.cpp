// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/game/PlayFixture.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::PlayFixture;

// Brick 13: row 1, column 2: left 176, top 40, right 249, bottom 65.
constexpr int kCell = 13;
// Brick 13 is 73 px wide and 25 px high; the ball is a 24 px square, with its centre 12 px from
// its top-left corner.
constexpr int L = 176, T = 40, R = 249, B = 65;

// One scenario: the ball's top-left corner, speed and direction before the check, then the
// expected result, direction and position.
struct FaceCase {
    const char* Name;
    int X, Y, Vx, Vy;
    bool Left, Up;
    bool Hit;
    bool LeftAfter, UpAfter;
    int XAfter, YAfter; // -1: unchanged
};

// Top face with vy 6: the band is 40 <= bottom edge < 61. So y 16 and y 36 hit while y 37 misses,
// and a hit moves y to 1. A ball already going up is ignored even inside the band.
TEST(BrickCollision, FacesUseTheirOwnBandsAndPlacements) {
    // Bottom face with vy 6: 44 < y <= 65, so y 44 misses. Left face with vx 6: the right edge x +
    // 24 must lie in [176, 197), so x 152 hits, x 173 misses, and a hit sets x to 151. Right face:
    // 238 < x <= 249, so x 239 hits, x 238 misses, and a hit sets x to 250.
    const FaceCase cases[] = {
        // Top face: T <= BB < T + vy + 15, centre within [L, R]; placed 15 px above.
        {"top, bottom edge on the top", 200, T - 24, 6, 6, false, false, true, false, true, -1,
         T - 24 - 15},
        {"top, deepest in band", 200, T - 24 + 20, 6, 6, false, false, true, false, true, -1,
         T - 24 - 15},
        {"top, just past the band", 200, T - 24 + 21, 6, 6, false, false, false, false, false, -1,
         -1},
        {"top, centre on left edge", L - 12, T - 24, 6, 6, false, false, true, false, true, -1,
         T - 39},
        {"top, moving away", 200, T - 24, 6, 6, false, true, false, false, true, -1, -1},
        // Bottom face: B - vy - 15 < y <= B; placed 1 px below.
        {"bottom", 200, B, 6, 6, true, true, true, true, false, -1, B + 1},
        {"bottom, past band", 200, B - 21, 6, 6, true, true, false, true, true, -1, -1},
        // Left face: L <= BR < L + vx + 15; placed 1 px left.
        {"left", L - 24, 45, 6, 2, false, true, true, true, true, L - 25, -1},
        {"left, past band", L - 24 + 21, 45, 6, 2, false, true, false, false, true, -1, -1},
        // Right face: R - vx - 5 < x <= R, only 5 px beyond the speed.
        {"right", R, 45, 6, 2, true, true, true, false, true, R + 1, -1},
        {"right, band is 5 not 15", R - 11, 45, 6, 2, true, true, false, true, true, -1, -1},
        {"right, deepest in band", R - 10, 45, 6, 2, true, true, true, false, true, R + 1, -1},
    };
    for (const FaceCase& c : cases) {
        PlayFixture f;
        // Brick 20 keeps the field from emptying. With two hits each, one hit leaves brick 13
        // standing, so its count tells one hit (1 left) from none (2 left).
        f.OnlyBricks({kCell, 20}, 2);
        f.PlaceBall(c.X, c.Y, c.Vx, c.Vy, c.Left, c.Up);
        const bool hit = f.G.CheckForBrickCollision(kCell, 0);
        EXPECT_EQ(hit, c.Hit) << c.Name;
        EXPECT_EQ(f.S().BallGoingLeft[0], c.LeftAfter) << c.Name;
        EXPECT_EQ(f.S().BallGoingUp[0], c.UpAfter) << c.Name;
        // A -1 in the table stands for the starting coordinate.
        EXPECT_EQ(f.S().BallX[0], c.XAfter < 0 ? c.X : c.XAfter) << c.Name;
        EXPECT_EQ(f.S().BallY[0], c.YAfter < 0 ? c.Y : c.YAfter) << c.Name;
        EXPECT_EQ(f.S().BrickHitsLeft[kCell], c.Hit ? 1 : 2) << c.Name;
    }
}

// Each centre sits 5 px beyond both edges at a corner, with zero speed. The ball leaves heading
// away from that corner on both axes, and the hit counts even when its flags were already set that
// way.
TEST(BrickCollision, CornersSendTheBallAwayAndAlwaysCountAHit) {
    struct Corner {
        const char* Name;
        int Cx, Cy; // ball centre
        bool Left, Up;
        bool LeftAfter, UpAfter;
    };
    const Corner corners[] = {
        {"bottom-right, up-left", R + 5, B + 5, true, true, false, false},
        {"bottom-right, down-right keeps going", R + 5, B + 5, false, false, false, false},
        {"bottom-left, up-right", L - 5, B + 5, false, true, true, false},
        {"top-right, down-left", R + 5, T - 5, true, false, false, true},
        {"top-left, down-right", L - 5, T - 5, false, false, true, true},
        {"top-left, up-left unchanged", L - 5, T - 5, true, true, true, true},
    };
    for (const Corner& c : corners) {
        PlayFixture f;
        f.OnlyBricks({kCell, 20}, 2);
        f.PlaceBall(c.Cx - 12, c.Cy - 12, 0, 0, c.Left, c.Up);
        EXPECT_TRUE(f.G.CheckForBrickCollision(kCell, 0)) << c.Name;
        EXPECT_EQ(f.S().BallGoingLeft[0], c.LeftAfter) << c.Name;
        EXPECT_EQ(f.S().BallGoingUp[0], c.UpAfter) << c.Name;
        EXPECT_EQ(f.S().BallX[0], c.Cx - 12) << "corners never move the ball";
        EXPECT_EQ(f.S().BrickHitsLeft[kCell], 1) << c.Name;
    }
    // The corner reach is 8 px, strictly: a centre 8 px out misses.
    PlayFixture f;
    f.OnlyBricks({kCell, 20}, 2);
    // Centre (257, 70) is 8 px right of and 5 px below the corner (249, 65).
    f.PlaceBall(R + 8 - 12, B + 5 - 12, 0, 0, true, true);
    EXPECT_FALSE(f.G.CheckForBrickCollision(kCell, 0));
}

// Brick 14's left edge is at 256, so the centre (252, 36) is 3 px right of brick 13, 4 px left of
// brick 14 and 4 px above both. Both need one hit, so brick 14 staying visible shows that only
// brick 13 was acted on.
TEST(BrickCollision, TheLowerIndexWins) {
    // A ball falling into the gap between bricks 13 and 14 touches a corner of each.
    PlayFixture f;
    f.OnlyBricks({13, 14}, 1);
    f.PlaceBall(252 - 12, 36 - 12, 0, 0, false, false);
    f.G.GameTimerTick();
    EXPECT_FALSE(f.S().Brick[13].Visible);
    EXPECT_TRUE(f.S().Brick[14].Visible);
}

TEST(GameTick, ASideBounceEndsTheBallsTestsButATopBounceDoesNot) {
    // After its move the ball touches the left wall and the corner of brick 11 (left 16).
    PlayFixture side;
    // Brick 11's bottom-left corner is (16, 65), 4 px from the centre on each axis, yet the brick
    // survives its single hit because the wall bounce ends this ball's checks first.
    side.OnlyBricks({11}, 1);
    side.PlaceBall(6, 63, 6, 6, true, true); // moves to (0, 57), centre (12, 69)
    side.G.GameTimerTick();
    EXPECT_TRUE(side.S().Brick[11].Visible);
    EXPECT_FALSE(side.S().BallGoingLeft[0]);
    EXPECT_EQ(side.TakeSounds(), std::vector<std::string>{"HitEdge.wav"});

    // After its move the ball touches the top and the top-left corner of brick 1 (left 96).
    PlayFixture top;
    // Brick 1's top-left corner is (96, 8), 4 px beyond the centre on both axes; brick 100 keeps
    // the level from completing.
    top.OnlyBricks({1, 100}, 1);
    top.PlaceBall(74, -2, 6, 6, false, true); // moves to (80, -8), centre (92, 4)
    top.G.GameTimerTick();
    EXPECT_FALSE(top.S().Brick[1].Visible);
    EXPECT_EQ(top.TakeSounds(), (std::vector<std::string>{"HitEdge.wav", "HitaBrick1.wav"}));
}

// The first hit, a normal one, leaves the brick red at 0xC00000, the second, a laser hit, leaves
// it pink at 0xFF0000, and the third removes it. Normal hits score 30 and the laser hit 15;
// HitaBrick32 plays while the brick survives and HitaBrick1 when it goes.
TEST(BrickHits, LooksSoundsAndPoints) {
    PlayFixture f;
    f.OnlyBricks({kCell, 20}, 3);
    f.G.HitaBrick(kCell, false);
    EXPECT_EQ(f.S().Brick[kCell].Picture, BrickPicture::Red);
    EXPECT_EQ(f.S().Brick[kCell].FillColour, 0xC00000u);
    f.G.HitaBrick(kCell, true);
    EXPECT_EQ(f.S().Brick[kCell].Picture, BrickPicture::Pink);
    EXPECT_EQ(f.S().Brick[kCell].FillColour, 0xFF0000u);
    f.G.HitaBrick(kCell, false);
    EXPECT_FALSE(f.S().Brick[kCell].Visible);
    EXPECT_EQ(f.S().BricksRemaining, 1);
    EXPECT_EQ(f.TakeSounds(),
              (std::vector<std::string>{"HitaBrick32.wav", "HitaBrick32.wav", "HitaBrick1.wav"}));
    EXPECT_EQ(f.S().Score, 30 + 15 + 30);
}

// With the super ball on, a normal hit destroys the brick at once and scores 30 for each hit it
// had left, while a laser hit still takes one hit for 15. NarrowPaddle doubles each score.
TEST(BrickHits, SuperBallAndDoublePointsTable) {
    struct Row {
        int Hits;
        bool Laser;
        bool Doubled;
        int Points;
        int HitsAfter;
    };
    const Row rows[] = {{1, false, false, 30, 0}, {1, false, true, 60, 0},
                        {3, true, false, 15, 2},  {3, true, true, 30, 2},
                        {3, false, false, 90, 0}, {3, false, true, 180, 0},
                        {2, false, false, 60, 0}, {2, false, true, 120, 0}};
    for (const Row& r : rows) {
        PlayFixture f;
        f.OnlyBricks({kCell, 20}, r.Hits);
        f.S().SuperBallOn = true;
        f.S().NarrowPaddle = r.Doubled;
        f.G.HitaBrick(kCell, r.Laser);
        EXPECT_EQ(f.S().Score, r.Points) << r.Hits << r.Laser << r.Doubled;
        EXPECT_EQ(f.S().BrickHitsLeft[kCell], r.HitsAfter);
    }
}

// A single laser hit clears the only brick. The level counter already reads 2 while the caption
// names level 1, and the caption label rises 150 px, from 389 to 239.
TEST(BrickHits, TheLastBrickCompletesTheLevel) {
    PlayFixture f;
    f.OnlyBricks({kCell});
    f.S().BonusOdds = 1; // would release a chip at every other hit
    f.S().SuperBallOn = true;
    f.G.View.BonusName.Top = 389;
    f.G.HitaBrick(kCell, true);
    EXPECT_EQ(f.S().NextBonusSlot, 0) << "the last hit releases no chip";
    EXPECT_FALSE(f.S().SuperBallOn);
    EXPECT_FALSE(f.Timers.IsRunning(TimerId::GameTimer));
    EXPECT_FALSE(f.Timers.IsRunning(TimerId::SuperBallTimer));
    EXPECT_EQ(f.G.View.PlayCaption, "Next Le&vel");
    EXPECT_EQ(f.S().CurrentLevel, 2);
    EXPECT_EQ(f.G.View.BonusName.Caption,
              "Level 1 Complete!\n\nClick 'Next Level' or press 'Enter' to continue.");
    EXPECT_EQ(f.G.View.BonusName.Top, 389 - 150);
    EXPECT_TRUE(f.G.View.BonusName.Visible);
    EXPECT_EQ(f.TakeSounds(), (std::vector<std::string>{"HitaBrick1.wav", "LevelComplete.wav"}));
    EXPECT_EQ(f.G.State.GamePhase, Phase::LevelComplete);
}

// For limit s the label counts down to 0 and turns Alert there. The first drop comes on landing
// max(s, 1) + 1, for example 11 for s = 10 and 2 for s = 0, and each later landing lowers the
// bricks another 12.5 px. After s + 3 landings the counter holds at s + 1.
TEST(PaddleHits, CounterSequencesAndTheDropLimit) {
    for (int setting : {0, 10, 15}) {
        PlayFixture f;
        f.S().PaddleHitsBeforeDrop = static_cast<std::int16_t>(setting);
        f.G.ResetPaddleHits();
        EXPECT_EQ(f.G.View.Label(Status::PaddleHits).Text,
                  "Collisions Remaining: " + std::to_string(setting));
        EXPECT_EQ(f.G.View.Label(Status::PaddleHits).Look, LabelLook::Normal);
        f.OnlyBricks({kCell});
        int firstDrop = 0;
        for (int landing = 1; landing <= setting + 3; ++landing) {
            // Top is read before each landing, so each comparison sees that landing's move alone.
            const double top = f.S().Brick[kCell].Top;
            f.PlaceBall(static_cast<int>(f.Paddle().Left) + 40, 440, 3, 6, false, false);
            f.G.CheckForPaddleCollision(0);
            if (f.S().Brick[kCell].Top != top && firstDrop == 0)
                firstDrop = landing;
            if (firstDrop != 0) {
                EXPECT_EQ(f.S().Brick[kCell].Top, top + 12.5) << "every landing from then on";
            }
            const int remaining = std::max(setting - landing, 0);
            EXPECT_EQ(f.G.View.Label(Status::PaddleHits).Text,
                      "Collisions Remaining: " + std::to_string(remaining));
            EXPECT_EQ(f.G.View.Label(Status::PaddleHits).Look,
                      remaining == 0 ? LabelLook::Alert : LabelLook::Normal);
        }
        EXPECT_EQ(f.S().PaddleHits, setting + 1);
        // The count runs out at landing `setting` (the first with 0); the next one drops.
        EXPECT_EQ(firstDrop, std::max(setting, 1) + 1) << setting;
    }

    PlayFixture f;
    f.OnlyBricks({5, 60});
    f.S().PaddleHits = 11;
    f.S().Brick[60].Top = 329.5; // nearest is 330 (half to even): no drop
    f.PlaceBall(static_cast<int>(f.Paddle().Left) + 40, 440, 3, 6, false, false);
    // This refused drop moves no brick: brick 5 ends only one 12.5 px step lower after both
    // landings.
    f.G.CheckForPaddleCollision(0);
    EXPECT_EQ(f.S().Brick[60].Top, 329.5);
    f.S().Brick[60].Top = 328.5; // nearest 328: drops by 12.5
    f.PlaceBall(static_cast<int>(f.Paddle().Left) + 40, 440, 3, 6, false, false);
    f.G.CheckForPaddleCollision(0);
    EXPECT_EQ(f.S().Brick[60].Top, 341.0);
    EXPECT_EQ(f.S().Brick[5].Top, 8 + 12.5);
    EXPECT_EQ(f.S().Brick[6].Top, 8) << "hidden cells do not move";
}

} // namespace
} // namespace quorvel
