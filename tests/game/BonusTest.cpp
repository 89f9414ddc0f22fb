// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Levels.h"
#include "tests/game/PlayFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

using test::PlayFixture;

// Whole-pixel paddle edges, so that the catch window's edges can be hit exactly.
constexpr double kPaddleLeft = 400.0;
// The catch cases below measure the window from these edges: the paddle spans x 400 to 520 and its
// top is at 460.
constexpr double kPaddleTop = 460.0;
// A chip at this place lies on the paddle and is caught by the next catch test.
constexpr int kOnPaddleX = 452; // centre 460
// At y 450 the 16-px chip spans 450 to 466 and crosses the paddle top at 460; its centre x is 452
// + 8 = 460, inside the paddle's width.
constexpr int kOnPaddleY = 450;

// Turns one canvas operation into text for comparison: the kind letter, then the sprite number for
// anything but an erase, then position and size, so an erase reads "E 101,200 16x16".
std::string Describe(char kind, SpriteId sprite, int x, int y, int w, int h) {
    std::string text(1, kind);
    if (kind != 'E')
        text += " #" + std::to_string(static_cast<int>(sprite));
    return text + " " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) +
           "x" + std::to_string(h);
}

// A game in play whose timers are all stopped: each test runs only the timers it starts.
struct ChipGame : PlayFixture {
    // With every timer stopped, the paddle timer as well, nothing moves between a test's steps;
    // the paddle is placed on whole pixels so that the window edges can be reached exactly.
    ChipGame() {
        G.EnableTimers(false);
        Timers.Stop(TimerId::PaddleTimer);
        Paddle().Left = kPaddleLeft;
        Paddle().Top = kPaddleTop;
    }

    // Writes a chip straight into a slot, bypassing the release; NextBonusSlot is left alone, and
    // tests that depend on it set it themselves.
    void PutChip(int slot, ChipKind kind, int x, int y) {
        S().BonusKind[slot] = kind;
        S().BonusX[slot] = static_cast<std::int16_t>(x);
        S().BonusY[slot] = static_cast<std::int16_t>(y);
        S().BonusFalling[slot] = true;
    }
    // Runs one catch test at once, so no fall tick moves the chip first; slot 0 is simply
    // overwritten on each call, because a caught chip stops falling.
    void Catch(ChipKind kind, int slot = 0) {
        PutChip(slot, kind, kOnPaddleX, kOnPaddleY);
        G.CheckForBonusCollision();
    }
    // Runs n ticks of the chip timer at 15 ms each, then stops it again, so that later AdvanceBy
    // calls for other timers do not move chips.
    void ChipTicks(int n) {
        Timers.Start(TimerId::BonusChipTimer);
        Timers.AdvanceBy(15 * n);
        Timers.Stop(TimerId::BonusChipTimer);
    }
    // Empties the canvas log as it reads it, so each check sees only what was drawn since the
    // previous take.
    std::vector<std::string> TakeOps() {
        std::vector<std::string> ops;
        for (const auto& op : Canvas.Ops)
            ops.push_back(Describe(op.Kind, op.Sprite, op.X, op.Y, op.W, op.H));
        Canvas.Ops.clear();
        return ops;
    }
    // The colour frames (1 to 6) of the chips drawn since the last call, as "x:frame".
    std::vector<std::string> TakeFrames() {
        // Keeps only the opaque draws ('O') of the colour sprites Bonus1 to Bonus6, numbered from
        // 1: Bonus3 drawn at x 124 becomes "124:3". Masks and name pictures are dropped, and the
        // whole log is cleared.
        std::vector<std::string> frames;
        for (const auto& op : Canvas.Ops) {
            const int id = static_cast<int>(op.Sprite);
            const int first = static_cast<int>(SpriteId::Bonus1);
            if (op.Kind == 'O' && id >= first && id <= static_cast<int>(SpriteId::Bonus6))
                frames.push_back(std::to_string(op.X) + ":" + std::to_string(id - first + 1));
        }
        Canvas.Ops.clear();
        return frames;
    }
};

// Op and Erase build the text that TakeOps produces, so expected operations are written the same
// way.
std::string Op(char kind, SpriteId sprite, int x, int y, int w, int h) {
    return Describe(kind, sprite, x, y, w, h);
}
// An erase takes no sprite, and Describe leaves the number out for 'E'.
std::string Erase(int x, int y, int w, int h) {
    return Describe('E', {}, x, y, w, h);
}

// By these cases, a chip is released when the first draw is below 1 / Odds, and odds 0 never
// release: 4 with 0.2499 releases while 4 with 0.25 does not, and 2 with 0.5 does not. A release
// alone moves NextBonusSlot on.
TEST(BonusRelease, OddsDecideWhetherAChipIsReleased) {
    struct Case {
        std::int16_t Odds;
        double R;
        bool Released;
    };
    const Case cases[] = {{0, 0.0, false},   {1, 0.999, true},  {4, 0.0, true},
                          {4, 0.2499, true}, {4, 0.25, false},  {4, 0.9, false},
                          {20, 0.049, true}, {20, 0.05, false}, {2, 0.5, false}};
    for (const Case& c : cases) {
        ChipGame f;
        f.S().BonusOdds = c.Odds;
        // The second scripted draw is there for the kind that a released chip picks.
        f.Random.Script({c.R, 0.0});
        f.G.ReleaseBonusChip(12);
        EXPECT_EQ(f.S().BonusFalling[0], c.Released) << c.Odds << " " << c.R;
        EXPECT_EQ(f.S().NextBonusSlot, c.Released ? 1 : 0) << c.Odds << " " << c.R;
    }
}

// Brick 12 sits at 96, 40, and the chip is centred on it; the coordinates are rounded half to
// even.
TEST(BonusRelease, ChipIsCentredOnTheBrickAndDrawnInTheCurrentFrame) {
    ChipGame f;
    f.S().BonusOdds = 1;
    f.Random.Script({0.0, 0.999}); // released; the second draw picks kind 17
    f.G.ReleaseBonusChip(12);      // left 96, top 40
    EXPECT_EQ(f.S().BonusX[0], 124) << "96 + 36.5 - 8 = 124.5, half to even";
    EXPECT_EQ(f.S().BonusY[0], 52) << "40 + 12.5 = 52.5, half to even";
    EXPECT_EQ(f.S().BonusKind[0], ChipKind::Mystery);
    // Each picture is drawn as a mask ('A') followed by the picture ('O'), both 16 x 16 at the
    // chip's corner, in colour frame 1 here.
    EXPECT_EQ(f.TakeOps(), (std::vector<std::string>{Op('A', SpriteId::BonusMask, 124, 52, 16, 16),
                                                     Op('O', SpriteId::Bonus1, 124, 52, 16, 16)}))
        << "no name sprite until the next fall tick";

    // A second release takes the next slot, and a kind draw of 0.0 gives Slow.
    f.Random.Script({0.0, 0.0});
    f.G.ReleaseBonusChip(13);
    EXPECT_EQ(f.S().BonusKind[1], ChipKind::Slow);
    EXPECT_EQ(f.S().NextBonusSlot, 2);
}

// BonusFrame 2 plus one tick gives 3, and a release then reuses frame 3 rather than advancing it.
// After InitializeGame the next release draws frame 1 although BonusFrame still holds 3.
TEST(BonusRelease, FirstChipAfterASetUpIsRedWhateverTheFrameCounterHolds) {
    ChipGame f;
    f.S().BonusOdds = 1;
    f.S().BonusFrame = 2;
    f.PutChip(0, ChipKind::Slow, 100, 100);
    f.S().NextBonusSlot = 1;
    f.ChipTicks(1); // frame 3
    f.TakeOps();
    f.Random.Script({0.0, 0.0});
    f.G.ReleaseBonusChip(12);
    EXPECT_EQ(f.TakeFrames(), std::vector<std::string>{"124:3"})
        << "a release takes the latest tick's frame";

    f.G.InitializeGame(GameType::NextLife, false);
    f.TakeOps();
    f.Random.Script({0.0, 0.0});
    f.G.ReleaseBonusChip(12);
    EXPECT_EQ(f.TakeFrames(), std::vector<std::string>{"124:1"});
    EXPECT_EQ(f.S().BonusFrame, 3) << "the counter itself is never reset";
}

// Slot 300 is the last one used: after it NextBonusSlot stays at 301 and no further chip is
// released, but the brick hits are still paid.
TEST(BonusRelease, LastSlotIsThreeHundredAndLaterHitsStillCount) {
    ChipGame f;
    f.S().BonusOdds = 1;
    f.OnlyBricks({12, 13, 14});
    f.S().BrickHitsLeft[13] = 2;
    f.S().Score = 0;
    f.S().NextBonusSlot = 300;
    f.Random.Script({0.0, 0.0});
    f.G.HitaBrick(12, false);
    EXPECT_TRUE(f.S().BonusFalling[300]);
    EXPECT_EQ(f.S().NextBonusSlot, 301);
    f.TakeOps();

    // Brick 13 had two hits left, so this hit lowers it to 1 without removing it, and no slot is
    // used.
    f.G.HitaBrick(13, false);
    EXPECT_EQ(f.S().NextBonusSlot, 301);
    EXPECT_EQ(f.S().BrickHitsLeft[13], 1);
    EXPECT_EQ(f.S().Score, 60) << "the hit is paid as usual";
    EXPECT_TRUE(f.TakeFrames().empty()) << "no chip is drawn";
    f.G.HitaBrick(14, true); // a laser hit on a one-hit brick
    EXPECT_FALSE(f.S().Brick[14].Visible);
    EXPECT_EQ(f.S().Score, 75);
    // Bricks 12 and 14 are gone, which leaves brick 13 with one hit.
    EXPECT_EQ(f.S().BricksRemaining, 1);
}

// One tick erases the chip and its name box at the old place, moves the chip down 2 (200 to 202),
// then draws the chip and its name; frame 4 becomes 5 and is drawn as Bonus5. The name box sits 15
// px above the chip.
TEST(BonusFall, TickErasesMovesAndRedrawsChipAndName) {
    ChipGame f;
    f.S().BonusFrame = 4;
    f.PutChip(0, ChipKind::Life, 101, 200); // "+1 Life", 49 x 21
    f.ChipTicks(1);
    const ChipKind life = ChipKind::Life;
    EXPECT_EQ(f.TakeOps(), (std::vector<std::string>{
                               Erase(101, 200, 16, 16),
                               Erase(84, 185, 49, 21), // 8 + 101 - 24.5 = 84.5, half to even
                               Op('A', SpriteId::BonusMask, 101, 202, 16, 16),
                               Op('O', SpriteId::Bonus5, 101, 202, 16, 16),
                               Op('A', NameMask(life), 84, 187, 49, 21),
                               Op('O', NamePicture(life), 84, 187, 49, 21),
                           }));
    EXPECT_EQ(f.S().BonusY[0], 202);
    EXPECT_EQ(f.S().CurrentChipFrame, 5);
}

// The name's left edge is 8 + X - W / 2, rounded half to even: Slow at 100 gives 108 - 19 = 89,
// Mystery 78.5 gives 78, TwoPaddleHits 55.5 and FivePaddleHits 56.5 both give 56. With speed 3 the
// chip moves from 200 to 203, so the names are redrawn at 188.
TEST(BonusFall, NameSpriteIsCentredOverTheChipWithItsOwnBox) {
    struct Case {
        ChipKind Kind;
        int X;
        ChipKind Name;
        int Left, W, H;
    };
    const Case cases[] = {
        {ChipKind::Slow, 100, ChipKind::Slow, 89, 38, 16},
        {ChipKind::Life, 100, ChipKind::Life, 84, 49, 21},
        {ChipKind::Life, 101, ChipKind::Life, 84, 49, 21},
        {ChipKind::Invulnerable, 100, ChipKind::Invulnerable, 32, 152, 19},
        {ChipKind::Mystery, 100, ChipKind::Mystery, 78, 59, 19},
        {ChipKind::TwoPaddleHits, 100, ChipKind::TwoPaddleHits, 56, 105, 16},
        {ChipKind::FivePaddleHits, 100, ChipKind::FivePaddleHits, 56, 103, 16},
    };
    for (const Case& c : cases) {
        ChipGame f;
        f.S().BonusSpeed = 3;
        f.PutChip(0, c.Kind, c.X, 200);
        f.ChipTicks(1);
        const std::vector<std::string> ops = f.TakeOps();
        ASSERT_EQ(ops.size(), 6u);
        EXPECT_EQ(ops[1], Erase(c.Left, 185, c.W, c.H)) << c.Kind;
        EXPECT_EQ(ops[4], Op('A', NameMask(c.Name), c.Left, 188, c.W, c.H)) << c.Kind;
        EXPECT_EQ(ops[5], Op('O', NamePicture(c.Name), c.Left, 188, c.W, c.H)) << c.Kind;
    }
}

// By these steps, the Multi chip wears the Wide name (95 x 16) while six balls are in play and its
// own name (97 x 18) otherwise, and the name is chosen again at each tick.
TEST(BonusFall, MultiChipNameFollowsTheBallCountAtEveryTick) {
    ChipGame f;
    f.PutChip(0, ChipKind::Multi, 100, 200);
    struct Step {
        std::int16_t BallsInPlay;
        ChipKind Name;
        int W, H;
    };
    const Step steps[] = {{0, ChipKind::Multi, 97, 18},
                          {6, ChipKind::Wide, 95, 16},
                          {6, ChipKind::Wide, 95, 16},
                          {0, ChipKind::Multi, 97, 18}};
    int y = 200;
    for (const Step& step : steps) {
        f.S().BallsInPlay = step.BallsInPlay;
        f.ChipTicks(1);
        const std::vector<std::string> ops = f.TakeOps();
        ASSERT_EQ(ops.size(), 6u);
        // 8 + 100 - 48.5 = 59.5 and 8 + 100 - 47.5 = 60.5 both round to 60.
        EXPECT_EQ(ops[1], Erase(60, y - 15, 97, 18)) << "always the larger box, " << y;
        y += 2;
        EXPECT_EQ(ops[5], Op('O', NamePicture(step.Name), 60, y - 15, step.W, step.H)) << y;
    }
    // Hiding the name with six balls in play still erases the larger 97 x 18 box at the chip's
    // last name place.
    f.S().BallsInPlay = 6;
    f.G.HideBonusLabel(0);
    EXPECT_EQ(f.TakeOps(), std::vector<std::string>{Erase(60, y - 15, 97, 18)});
}

// The colour frame moves on once per chip drawn, and after 5 comes 1: 3 gives 4, 5, 1, 2. The
// chips are drawn in slot order, not the order they were put: slot 0 at x 100, then slot 2 at 200,
// then slot 7 at 300.
TEST(BonusFall, ColoursCycleOncePerChipDrawnInSlotOrder) {
    ChipGame f;
    f.S().BonusFrame = 3;
    f.PutChip(0, ChipKind::Slow, 100, 100);
    f.ChipTicks(4);
    EXPECT_EQ(f.TakeFrames(), (std::vector<std::string>{"100:4", "100:5", "100:1", "100:2"}));
    f.PutChip(7, ChipKind::Slow, 300, 100);
    f.PutChip(2, ChipKind::Slow, 200, 100);
    f.ChipTicks(2);
    EXPECT_EQ(f.TakeFrames(),
              (std::vector<std::string>{"100:3", "200:4", "300:5", "100:1", "200:2", "300:3"}));
}

// The 16-px chip is caught when its centre (X + 8) lies strictly between 400 and 520, its bottom
// (Y + 16) is at or below 460 and its top is above 460. A chip whose top passes 520, which is 460
// + 60, stops falling without being caught. Lasers show the catch: 10 become 20 and 50 points are
// paid.
TEST(BonusCatch, WindowEdgesAndTheLostChip) {
    struct Case {
        const char* Name;
        int X, Y;
        bool Caught, FallingAfter;
    };
    // Paddle: left 400, width 120, top 460.
    const Case cases[] = {
        {"centre on the left edge", 392, 450, false, true},
        {"centre 1 px inside the left edge", 393, 450, true, false},
        {"centre on the right edge", 512, 450, false, true},
        {"centre 1 px inside the right edge", 511, 450, true, false},
        {"bottom edge touching the paddle top", 452, 444, true, false},
        {"bottom edge 1 px above the paddle top", 452, 443, false, true},
        {"top 1 px above the paddle top", 452, 459, true, false},
        {"top level with the paddle top", 452, 460, false, true},
        {"top at paddle top + 60", 452, 520, false, true},
        {"top past paddle top + 60: lost", 452, 521, false, false},
    };
    for (const Case& c : cases) {
        ChipGame f;
        f.S().Score = 0;
        f.PutChip(0, ChipKind::Lasers, c.X, c.Y);
        f.G.CheckForBonusCollision();
        EXPECT_EQ(f.S().BonusFalling[0], c.FallingAfter) << c.Name;
        EXPECT_EQ(f.S().LasersRemaining, c.Caught ? 20 : 10) << c.Name;
        EXPECT_EQ(f.S().Score, c.Caught ? 50 : 0) << c.Name;
        if (!c.Caught) {
            EXPECT_TRUE(f.TakeOps().empty()) << c.Name << ": nothing is erased";
            EXPECT_TRUE(f.TakeSounds().empty()) << c.Name;
        }
    }
}

// The chip falls with reversal on; the catch ends it before scoring, so the left key is 37 again
// and the points are not doubled. The Life name box erased at 436, 435 comes from 8 + 452 - 24.5 =
// 435.5, rounded half to even, and 450 - 15.
TEST(BonusCatch, CatchSoundsErasesUnreversesAppliesShowsAndScores) {
    ChipGame f;
    f.G.ReversePaddles();
    f.S().Score = 0;
    f.PutChip(3, ChipKind::Life, kOnPaddleX, kOnPaddleY);
    f.G.CheckForBonusCollision();
    EXPECT_EQ(f.TakeSounds(), std::vector<std::string>{"CollectBonus.wav"});
    EXPECT_EQ(f.TakeOps(),
              (std::vector<std::string>{Erase(452, 450, 16, 16), Erase(436, 435, 49, 21)}));
    EXPECT_FALSE(f.S().BonusFalling[3]);
    EXPECT_FALSE(f.S().PaddleReversed);
    EXPECT_EQ(f.S().LeftPaddleKey, 37);
    EXPECT_EQ(f.V().Label(Status::PaddleReverse).Text, "Reverse: Off");
    EXPECT_EQ(f.S().LivesRemaining, 5);
    EXPECT_EQ(f.V().BonusName.Caption, "Additional Life Received");
    EXPECT_TRUE(f.V().BonusName.Visible);
    EXPECT_DOUBLE_EQ(f.V().BonusName.CentreX, 895.0 / 2.0);
    EXPECT_EQ(f.S().Score, 50) << "reversal ended before the points were counted";
    EXPECT_EQ(f.V().ScoreText, "Score: 50");
}

// The kinds whose captions mention double points score 100, so the doubling already covers the
// catch's own 50; Drop, Raise and Super set no status label that is checked here.
TEST(BonusCatch, EachEffectNamesItselfAndSetsItsStatus) {
    struct Case {
        ChipKind Kind;
        const char* Caption;
        Status Label;
        const char* Text; // nullptr: no status label to check
        LabelLook Look;
        int Points;
    };
    const Case cases[] = {
        {ChipKind::Slow, "Slow", Status::ScoringMode, "Scoring: Normal", LabelLook::Normal, 50},
        {ChipKind::Multi, "Multi Balls", Status::ScoringMode, "Scoring: Normal", LabelLook::Normal,
         50},
        {ChipKind::Reverse, "Paddle Reversed\n(all points are now worth double)",
         Status::PaddleReverse, "Reverse: On", LabelLook::Alert, 100},
        {ChipKind::Life, "Additional Life Received", Status::BallNumber, "Lives Remaining: 5",
         LabelLook::Normal, 50},
        {ChipKind::Invulnerable, "Fifteen seconds of Invulnerability", Status::FieldMode,
         "Invulnerabilty: On", LabelLook::Bonus, 50},
        {ChipKind::Wide, "Wide Paddle", Status::ScoringMode, "Scoring: Normal", LabelLook::Normal,
         50},
        {ChipKind::Lasers, "Ten Laser Shots Received", Status::LasersRemaining,
         "Lasers Remaining: 20", LabelLook::Normal, 50},
        {ChipKind::Fast, "Fast\n(all points are now worth double)", Status::ScoringMode,
         "Scoring: Doubled", LabelLook::Bonus, 100},
        {ChipKind::Narrow, "Narrow Paddle\n(all points are now worth double)", Status::ScoringMode,
         "Scoring: Doubled", LabelLook::Bonus, 100},
        {ChipKind::Wrap, "Wrap Paddle", Status::PaddleWrap, "Wrap: On", LabelLook::Alert, 50},
        {ChipKind::Drop, "Drop Bricks", Status::Count, nullptr, LabelLook::Normal, 50},
        {ChipKind::Raise, "Raise Bricks", Status::Count, nullptr, LabelLook::Normal, 50},
        {ChipKind::Super, "Super Ball Mode", Status::Count, nullptr, LabelLook::Normal, 50},
        {ChipKind::TwoPaddleHits, "Two Paddle Hits Gained", Status::PaddleHits,
         "Collisions Remaining: 12", LabelLook::Normal, 50},
        {ChipKind::FivePaddleHits, "Five Paddle Hits Lost", Status::PaddleHits,
         "Collisions Remaining: 5", LabelLook::Normal, 50},
    };
    for (const Case& c : cases) {
        ChipGame f;
        f.S().Score = 0;
        f.Catch(c.Kind);
        EXPECT_EQ(f.V().BonusName.Caption, c.Caption) << c.Kind;
        EXPECT_TRUE(f.V().BonusName.Visible) << c.Kind;
        EXPECT_TRUE(f.Timers.IsRunning(TimerId::BonusNameTimer)) << c.Kind;
        EXPECT_EQ(f.S().Score, c.Points) << c.Kind;
        if (c.Text) {
            EXPECT_EQ(f.V().Label(c.Label).Text, c.Text) << c.Kind;
            EXPECT_EQ(f.V().Label(c.Label).Look, c.Look) << c.Kind;
        }
    }
}

// The extra draw picks the kind the Mystery chip becomes; the catch erases the 59 x 19 Mystery
// name box at 430, which is 8 + 452 - 29.5 = 430.5 rounded half to even.
TEST(BonusCatch, MysteryResolvesToAnotherKindAndNeverShowsItsOwnName) {
    struct Case {
        double R;
        ChipKind Kind;
        const char* Caption;
    };
    const Case cases[] = {{0.0, ChipKind::Slow, "Slow"},
                          {0.2, ChipKind::Life, "Additional Life Received"},
                          {0.999, ChipKind::FivePaddleHits, "Five Paddle Hits Lost"}};
    for (const Case& c : cases) {
        ChipGame f;
        f.Random.Script({c.R});
        f.Catch(ChipKind::Mystery);
        EXPECT_EQ(f.S().BonusKind[0], c.Kind) << c.R;
        EXPECT_EQ(f.V().BonusName.Caption, c.Caption) << c.R;
        const std::vector<std::string> ops = f.TakeOps();
        ASSERT_GE(ops.size(), 2u);
        EXPECT_EQ(ops[1], Erase(430, 435, 59, 19)) << "the falling chip still wore its own name";
    }
}

// By these cases, a catch pays double when Fast, Narrow or reversal is still on after the effect,
// and a catch other than Reverse ends reversal. Slow and Wide show "End Double Points Mode" only
// when they end the last mode that doubles.
TEST(BonusCatch, DoublePointsFollowTheModesLeftOnAfterTheEffect) {
    struct Case {
        const char* Name;
        std::vector<ChipKind> Before; // chips caught first
        bool Reversed;
        ChipKind Kind;
        int Points;
        const char* Caption;
        const char* Scoring;
        bool ReversedAfter;
    };
    const char* fast = "Fast\n(all points are now worth double)";
    const Case cases[] = {
        {"Reverse while reversed",
         {},
         true,
         ChipKind::Reverse,
         100,
         "Paddle Reversed\n(all points are now worth double)",
         "Scoring: Doubled",
         true},
        {"Life while reversed",
         {},
         true,
         ChipKind::Life,
         50,
         "Additional Life Received",
         "Scoring: Normal",
         false},
        {"Life while reversed and Fast",
         {ChipKind::Fast},
         true,
         ChipKind::Life,
         100,
         "Additional Life Received",
         "Scoring: Doubled",
         false},
        {"Fast", {}, false, ChipKind::Fast, 100, fast, "Scoring: Doubled", false},
        {"Slow ending Fast",
         {ChipKind::Fast},
         false,
         ChipKind::Slow,
         50,
         "End Double Points Mode",
         "Scoring: Normal",
         false},
        {"Slow ending Fast while reversed",
         {ChipKind::Fast},
         true,
         ChipKind::Slow,
         50,
         "End Double Points Mode",
         "Scoring: Normal",
         false},
        {"Slow while Fast and Narrow",
         {ChipKind::Fast, ChipKind::Narrow},
         false,
         ChipKind::Slow,
         100,
         "Slow",
         "Scoring: Doubled",
         false},
        {"Wide ending Narrow",
         {ChipKind::Narrow},
         false,
         ChipKind::Wide,
         50,
         "End Double Points Mode",
         "Scoring: Normal",
         false},
        {"Wide while Narrow and Fast",
         {ChipKind::Narrow, ChipKind::Fast},
         false,
         ChipKind::Wide,
         100,
         "Wide Paddle",
         "Scoring: Doubled",
         false},
    };
    for (const Case& c : cases) {
        ChipGame f;
        for (ChipKind kind : c.Before)
            f.Catch(kind);
        if (c.Reversed)
            f.G.ReversePaddles();
        f.S().Score = 0;
        f.Catch(c.Kind);
        EXPECT_EQ(f.S().Score, c.Points) << c.Name;
        EXPECT_EQ(f.V().BonusName.Caption, c.Caption) << c.Name;
        EXPECT_EQ(f.V().Label(Status::ScoringMode).Text, c.Scoring) << c.Name;
        EXPECT_EQ(f.S().PaddleReversed, c.ReversedAfter) << c.Name;
        EXPECT_TRUE(f.V().BonusName.Visible) << c.Name;
    }
}

// Narrow sets the width to 80 and Wide sets it to 240 directly, not back to the normal width; the
// left edge stays at 400 both times.
TEST(BonusCatch, PaddleWidthChipsKeepTheLeftEdge) {
    ChipGame f;
    f.Catch(ChipKind::Narrow);
    EXPECT_EQ(f.V().Paddle.Width, 80);
    EXPECT_TRUE(f.S().NarrowPaddle);
    f.Catch(ChipKind::Wide);
    EXPECT_EQ(f.V().Paddle.Width, 240);
    EXPECT_FALSE(f.S().NarrowPaddle);
    EXPECT_DOUBLE_EQ(f.V().Paddle.Left, kPaddleLeft);
}

// With BallsInPlay 5, slots 0 to 5 are set, apart from lost slot 2, while slot 6 keeps 7 although
// it is in play; Slow sets 4 and Fast sets 11.
TEST(BonusCatch, SlowAndFastSetSpeedsOnlyUpToTheCountOfBallsInPlay) {
    for (ChipKind kind : {ChipKind::Slow, ChipKind::Fast}) {
        ChipGame f;
        f.S().BallCount = 6;
        f.S().BallsInPlay = 5; // ball 2 is lost
        for (int j = 0; j <= 6; ++j) {
            f.S().BallInPlay[j] = j != 2;
            f.S().BallSpeedX[j] = f.S().BallSpeedY[j] = 7;
        }
        f.Catch(kind);
        const std::int16_t speed = kind == ChipKind::Slow ? 4 : 11;
        for (int j : {0, 1, 3, 4, 5}) {
            EXPECT_EQ(f.S().BallSpeedX[j], speed) << kind << " ball " << j;
            EXPECT_EQ(f.S().BallSpeedY[j], speed) << kind << " ball " << j;
        }
        EXPECT_EQ(f.S().BallSpeedX[2], 7) << kind;
        EXPECT_EQ(f.S().BallSpeedX[6], 7) << kind << ": the highest slot keeps its speed";
    }
}

// With no extra balls (BallsInPlay 0), Multi puts all seven slots, 0 to 6, in play at the first
// slot in play, slot 4 at 300, 200; the paddle width, the falling chips and the lasers are kept.
TEST(BonusCatch, MultiWithOneBallStartsSevenAtTheFirstBallInPlay) {
    ChipGame f;
    f.Catch(ChipKind::Wide); // wide paddle, kept by the multi-ball start
    f.Catch(ChipKind::Fast); // Fast: ended by the start, although the label is not rewritten
    f.S().BallCount = 6;
    f.S().BallsInPlay = 0;
    f.S().BallInPlay.fill(false);
    f.S().BallInPlay[4] = true;
    f.S().BallX[4] = 300;
    f.S().BallY[4] = 200;
    f.PutChip(5, ChipKind::Slow, 100, 100);
    f.S().LaserActive[0] = true;
    f.S().Score = 0;
    f.Catch(ChipKind::Multi);
    EXPECT_EQ(f.V().BonusName.Caption, "Multi Balls");
    EXPECT_EQ(f.S().BallCount, 6);
    EXPECT_EQ(f.S().BallsInPlay, 6);
    for (int j = 0; j <= 6; ++j) {
        EXPECT_TRUE(f.S().BallInPlay[j]) << j;
        EXPECT_EQ(f.S().BallX[j], 300) << j;
        EXPECT_EQ(f.S().BallY[j], 200) << j;
    }
    EXPECT_FALSE(f.S().FastMode);
    EXPECT_EQ(f.V().Label(Status::ScoringMode).Text, "Scoring: Doubled");
    EXPECT_EQ(f.S().Score, 50);
    EXPECT_TRUE(f.S().BonusFalling[5]) << "chips keep falling";
    EXPECT_TRUE(f.S().LaserActive[0]) << "lasers keep flying";
    EXPECT_EQ(f.V().Paddle.Width, 240);

    f.S().BallX[3] = 123;
    f.Catch(ChipKind::Multi);
    EXPECT_EQ(f.V().BonusName.Caption, "Wide Paddle") << "during a multi-ball it widens";
    EXPECT_EQ(f.S().BallX[3], 123) << "and starts no balls";
    EXPECT_EQ(f.S().BallsInPlay, 6);
}

// By these cases, Two lowers the count by 2 but counts from 10 when it is 11, so 11 gives 8; Five
// adds 5 and stops at 11. The label shows 10 minus the count, and at 11 it shows 0 in the Alert
// look.
TEST(BonusCatch, PaddleHitChipsMoveTheCounter) {
    struct Case {
        ChipKind Kind;
        std::int16_t Before, After;
        const char* Label;
        LabelLook Look;
    };
    // PaddleHitsBeforeDrop 10; 11 means no collisions remain.
    const Case cases[] = {
        {ChipKind::TwoPaddleHits, 11, 8, "Collisions Remaining: 2", LabelLook::Normal},
        {ChipKind::TwoPaddleHits, 0, -2, "Collisions Remaining: 12", LabelLook::Normal},
        {ChipKind::TwoPaddleHits, 4, 2, "Collisions Remaining: 8", LabelLook::Normal},
        {ChipKind::FivePaddleHits, 3, 8, "Collisions Remaining: 2", LabelLook::Normal},
        {ChipKind::FivePaddleHits, 7, 11, "Collisions Remaining: 0", LabelLook::Alert},
        {ChipKind::FivePaddleHits, -2, 3, "Collisions Remaining: 7", LabelLook::Normal},
    };
    for (const Case& c : cases) {
        ChipGame f;
        f.S().PaddleHits = c.Before;
        f.Catch(c.Kind);
        EXPECT_EQ(f.S().PaddleHits, c.After) << c.Kind << " from " << c.Before;
        EXPECT_EQ(f.V().Label(Status::PaddleHits).Text, c.Label) << c.Kind << " from " << c.Before;
        EXPECT_EQ(f.V().Label(Status::PaddleHits).Look, c.Look) << c.Kind << " from " << c.Before;
    }
}

// Drop moves every visible brick down 25 only when the highest-indexed visible brick has its top
// below 329.5; brick 50 at 345 does not block it because its index is lower.
TEST(BonusCatch, DropStopsAtTheLimitOfTheHighestIndexedBrick) {
    struct Case {
        double LastTop;
        bool Moves;
    };
    const Case cases[] = {{300.0, true},  {329.0, true},  {329.4, true},
                          {329.5, false}, {330.0, false}, {340.0, false}};
    for (const Case& c : cases) {
        ChipGame f;
        f.OnlyBricks({0, 50, 100});
        f.S().Brick[50].Top = 345.0; // lower than the limit, but not the highest index
        f.S().Brick[100].Top = c.LastTop;
        f.Catch(ChipKind::Drop);
        const double step = c.Moves ? 25.0 : 0.0;
        EXPECT_DOUBLE_EQ(f.S().Brick[100].Top, c.LastTop + step) << c.LastTop;
        EXPECT_DOUBLE_EQ(f.S().Brick[0].Top, 8.0 + step) << c.LastTop;
        EXPECT_DOUBLE_EQ(f.S().Brick[50].Top, 345.0 + step) << c.LastTop;
        EXPECT_DOUBLE_EQ(f.S().Brick[99].Top, BrickRowTop(9)) << "hidden cells stay";
    }
}

// Raise moves every visible brick up 12.5 only when the lowest-indexed visible brick has its top
// above 25: 25.0 stays and 25.5 moves.
TEST(BonusCatch, RaiseStopsAtTheLimitOfTheLowestIndexedBrick) {
    struct Case {
        double FirstTop;
        bool Moves;
    };
    const Case cases[] = {{8.0, false}, {24.5, false}, {25.0, false},
                          {25.5, true}, {26.0, true},  {100.0, true}};
    for (const Case& c : cases) {
        ChipGame f;
        f.OnlyBricks({5, 60});
        f.S().Brick[5].Top = c.FirstTop;
        f.S().Brick[60].Top = 300.0;
        f.Catch(ChipKind::Raise);
        const double step = c.Moves ? -12.5 : 0.0;
        EXPECT_DOUBLE_EQ(f.S().Brick[5].Top, c.FirstTop + step) << c.FirstTop;
        EXPECT_DOUBLE_EQ(f.S().Brick[60].Top, 300.0 + step) << c.FirstTop;
    }
}

// Darkness lasts exactly 1000 ms. Its catch stops the name timer without replacing the caption, so
// the earlier Wrap name stays on screen.
TEST(BonusCatch, DarknessLeavesTheNameLabelAndLiftsAfterOneSecond) {
    ChipGame f;
    f.Catch(ChipKind::Wrap);
    f.S().Score = 0;
    f.Catch(ChipKind::Darkness);
    EXPECT_TRUE(f.V().DarknessVisible);
    EXPECT_EQ(f.V().BonusName.Caption, "Wrap Paddle");
    EXPECT_TRUE(f.V().BonusName.Visible);
    EXPECT_FALSE(f.Timers.IsRunning(TimerId::BonusNameTimer)) << "stopped by the catch";
    EXPECT_EQ(f.S().Score, 50);

    f.Timers.AdvanceBy(999);
    EXPECT_TRUE(f.V().DarknessVisible);
    f.Timers.AdvanceBy(1);
    EXPECT_FALSE(f.V().DarknessVisible);
    EXPECT_FALSE(f.Timers.IsRunning(TimerId::DarknessTimer));
    f.Timers.AdvanceBy(10000);
    EXPECT_TRUE(f.V().BonusName.Visible) << "nothing hides the name until its timer restarts";
}

// The second catch, 5000 ms before the end, does not restart the period: the mode ends at the
// first period, 30000 or 15000 ms after the first catch. The end caption then shows, centred, for
// 2000 ms.
TEST(BonusCatch, SecondTimedChipDoesNotLengthenThePeriod) {
    struct Case {
        ChipKind Kind;
        TimerId Timer;
        int Period; // ms
        bool GameState::*Flag;
        const char* EndCaption;
    };
    const Case cases[] = {
        {ChipKind::Super, TimerId::SuperBallTimer, 30000, &GameState::SuperBallOn,
         "End Super Ball Mode"},
        {ChipKind::Invulnerable, TimerId::CheatTimer, 15000, &GameState::InvulnerableMode,
         "End Invulnerability Mode"},
    };
    for (const Case& c : cases) {
        ChipGame f;
        f.Catch(c.Kind);
        f.Timers.AdvanceBy(c.Period - 5000);
        f.Catch(c.Kind);
        f.Timers.AdvanceBy(4999);
        EXPECT_TRUE(f.S().*c.Flag) << c.Kind;
        f.Timers.AdvanceBy(1);
        EXPECT_FALSE(f.S().*c.Flag) << c.Kind;
        EXPECT_FALSE(f.Timers.IsRunning(c.Timer)) << c.Kind;
        EXPECT_EQ(f.V().BonusName.Caption, c.EndCaption) << c.Kind;
        EXPECT_TRUE(f.V().BonusName.Visible) << c.Kind;
        EXPECT_DOUBLE_EQ(f.V().BonusName.CentreX, 895.0 / 2.0) << c.Kind;
        f.Timers.AdvanceBy(1999);
        EXPECT_TRUE(f.V().BonusName.Visible) << c.Kind;
        f.Timers.AdvanceBy(1);
        EXPECT_FALSE(f.V().BonusName.Visible) << c.Kind;
    }
}

// The catch at 1500 ms restarts the name timer, so Wrap shows for the full 2000 ms from its own
// catch. The timer keeps running afterwards and hides the label again 2000 ms later.
TEST(BonusNameLabel, LaterNameLastsTwoFullSecondsAndTheTimerKeepsHiding) {
    ChipGame f;
    f.Catch(ChipKind::Life);
    f.Timers.AdvanceBy(1500);
    f.Catch(ChipKind::Wrap);
    f.Timers.AdvanceBy(1999);
    EXPECT_TRUE(f.V().BonusName.Visible);
    EXPECT_EQ(f.V().BonusName.Caption, "Wrap Paddle");
    f.Timers.AdvanceBy(1);
    EXPECT_FALSE(f.V().BonusName.Visible);
    EXPECT_TRUE(f.Timers.IsRunning(TimerId::BonusNameTimer)) << "its own tick does not stop it";

    f.V().BonusName.Visible = true;
    f.Timers.AdvanceBy(2000);
    EXPECT_FALSE(f.V().BonusName.Visible);
}

// Both chips are still on the paddle after the tick's fall of 2 px and are caught in slot order,
// slot 1 before slot 4, so Wrap's caption is the one left on screen; each catch pays 50.
TEST(BonusNameLabel, TwoChipsInOneTickTakeEffectInSlotOrder) {
    ChipGame f;
    f.S().Score = 0;
    f.PutChip(4, ChipKind::Wrap, kOnPaddleX, kOnPaddleY);
    f.PutChip(1, ChipKind::Lasers, kOnPaddleX, kOnPaddleY);
    f.ChipTicks(1);
    EXPECT_FALSE(f.S().BonusFalling[1]);
    EXPECT_FALSE(f.S().BonusFalling[4]);
    EXPECT_EQ(f.V().BonusName.Caption, "Wrap Paddle");
    EXPECT_EQ(f.S().LasersRemaining, 20);
    EXPECT_EQ(f.S().Score, 100);
}

} // namespace
} // namespace quorvel
