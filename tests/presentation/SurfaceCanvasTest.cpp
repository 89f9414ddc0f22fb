// SPDX-License-Identifier: GPL-3.0-or-later
// The field canvas: erase and masked draw, the background picture, and the changed rectangles
// it hands to the window.
#include "presentation/SurfaceCanvas.h"
#include "presentation/SpritePictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

constexpr std::uint32_t kBackgroundColour = 0xFF40E0D0;

class SurfaceCanvasTest : public ::testing::Test {
  protected:
    SurfaceCanvasTest() : canvas(200, 150) {
        InstallShapeSprites(canvas);
        canvas.SetBackgroundPicture(Surface(200, 150, kBackgroundColour));
        canvas.Present();
    }

    // Every pixel some rectangle of the list covers.
    static std::set<std::pair<int, int>> Covered(const DirtyRects& rects) {
        std::set<std::pair<int, int>> pixels;
        for (const Rect& r : rects) {
            for (int y = r.Y; y < r.Y + r.H; ++y) {
                for (int x = r.X; x < r.X + r.W; ++x) {
                    pixels.insert({x, y});
                }
            }
        }
        return pixels;
    }

    static bool Covers(const std::set<std::pair<int, int>>& pixels, const Rect& r) {
        for (int y = r.Y; y < r.Y + r.H; ++y) {
            for (int x = r.X; x < r.X + r.W; ++x) {
                if (pixels.count({x, y}) == 0) {
                    return false;
                }
            }
        }
        return true;
    }

    void DrawBall(int x, int y, bool super) {
        canvas.And(SpriteId::BallMask, x, y, kBallSpriteSize, kBallSpriteSize);
        if (super) {
            canvas.Or(SpriteId::RedBall, x, y, kBallSpriteSize, kBallSpriteSize);
        }
    }

    SurfaceCanvas canvas;
};

TEST_F(SurfaceCanvasTest, MaskedDrawPaintsOnlyTheOpaquePixelsAndEraseRestoresTheBackground) {
    DrawBall(50, 40, true);
    const Surface& field = canvas.Field();
    EXPECT_EQ(field.Pixel(50 + 12, 40 + 12), kRedBallColour);
    EXPECT_EQ(field.Pixel(50 + 10, 40), kRedBallColour); // top row is 4 wide, centred
    EXPECT_EQ(field.Pixel(50 + 9, 40), kBackgroundColour);
    EXPECT_EQ(field.Pixel(50, 40), kBackgroundColour); // corner outside the disc
    EXPECT_EQ(field.Pixel(50 + 23, 40 + 23), kBackgroundColour);

    DrawBall(50, 40, false);
    EXPECT_EQ(field.Pixel(50 + 12, 40 + 12), kBlack);

    canvas.Erase(50, 40, kBallSpriteSize, kBallSpriteSize);
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 200; ++x) {
            ASSERT_EQ(field.Pixel(x, y), kBackgroundColour) << x << "," << y;
        }
    }
}

TEST_F(SurfaceCanvasTest, ASpriteIsNeverDrawnBeyondItsOwnSize) {
    // Lasers are drawn as 20 x 20 from a 16 x 16 picture.
    canvas.And(SpriteId::LaserMask, 100, 100, kLaserDrawSize, kLaserDrawSize);
    canvas.Or(SpriteId::Laser, 100, 100, kLaserDrawSize, kLaserDrawSize);
    // The 16 x 16 picture's rectangle, to whole 8 px tiles.
    ASSERT_EQ(canvas.Dirty().Count(), 1);
    EXPECT_EQ(canvas.Dirty()[0], (Rect{96, 96, 24, 24}));
    EXPECT_EQ(canvas.Field().Pixel(107, 101), kLaserColour);
    for (int i = kLaserSpriteSize; i < kLaserDrawSize; ++i) {
        EXPECT_EQ(canvas.Field().Pixel(100 + i, 110), kBackgroundColour);
        EXPECT_EQ(canvas.Field().Pixel(110, 100 + i), kBackgroundColour);
    }
}

// A sprite drawn in one call leaves the pixels and the changed tiles that its mask's And and
// its picture's Or leave, also drawn larger than the sprite, over an edge, with a mask of
// another size than the picture, and with an unknown sprite.
TEST_F(SurfaceCanvasTest, DrawLeavesWhatAndThenOrLeave) {
    const auto unknown = static_cast<SpriteId>(kSpriteCount + 5);
    struct Case {
        SpriteId Mask, Picture;
        int X, Y, W, H;
    };
    const std::vector<Case> cases = {
        {SpriteId::BonusMask, SpriteId::Bonus3, 41, 37, 16, 16},
        {SpriteId::LaserMask, SpriteId::Laser, 97, 60, kLaserDrawSize, kLaserDrawSize},
        {SpriteId::BallMask, SpriteId::RedBall, -7, 140, 24, 24},
        {SpriteId::BallMask, SpriteId::Bonus1, 60, 20, 24, 24},
        {unknown, SpriteId::Bonus2, 5, 5, 16, 16},
        {SpriteId::BonusMask, unknown, 5, 5, 16, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.X << "," << c.Y);
        SurfaceCanvas stepwise(200, 150);
        InstallShapeSprites(stepwise);
        stepwise.SetBackgroundPicture(Surface(200, 150, kBackgroundColour));
        stepwise.Present();
        // Something under the sprite for the mask to keep.
        for (SurfaceCanvas* target : {&canvas, &stepwise}) {
            target->And(SpriteId::BallMask, c.X + 3, c.Y + 2, 24, 24);
            target->Or(SpriteId::RedBall, c.X + 3, c.Y + 2, 24, 24);
            target->Present();
        }
        canvas.Draw(c.Mask, c.Picture, c.X, c.Y, c.W, c.H);
        stepwise.And(c.Mask, c.X, c.Y, c.W, c.H);
        stepwise.Or(c.Picture, c.X, c.Y, c.W, c.H);
        ASSERT_TRUE(std::equal(canvas.Field().Data(), canvas.Field().Data() + 200 * 150,
                               stepwise.Field().Data()));
        EXPECT_EQ(std::vector<Rect>(canvas.Dirty().begin(), canvas.Dirty().end()),
                  std::vector<Rect>(stepwise.Dirty().begin(), stepwise.Dirty().end()));
        canvas.Clear();
        canvas.Present();
    }
}

TEST_F(SurfaceCanvasTest, AMovedSpriteMarksOnlyItsOldAndNewRectangles) {
    canvas.Erase(60, 50, 24, 24);
    DrawBall(63, 54, true);
    canvas.Erase(150, 10, 16, 16);
    canvas.And(SpriteId::BonusMask, 150, 14, 16, 16);

    const auto covered = Covered(canvas.Dirty());
    EXPECT_TRUE(Covers(covered, {60, 50, 24, 24}));
    EXPECT_TRUE(Covers(covered, {63, 54, 24, 24}));
    EXPECT_TRUE(Covers(covered, {150, 10, 16, 16}));
    EXPECT_TRUE(Covers(covered, {150, 14, 16, 16}));
    // The two moves stay apart, each no larger than its bounding box in whole 8 px tiles.
    EXPECT_EQ(canvas.Dirty().Count(), 2);
    EXPECT_EQ(covered.size(), std::size_t{32 * 32 + 24 * 24});
}

TEST_F(SurfaceCanvasTest, PresentHandsOverTheChangedRectanglesAndForgetsThem) {
    std::vector<std::vector<Rect>> presented;
    canvas.SetPresentCallback([&presented](const DirtyRects& rects) {
        presented.emplace_back(rects.begin(), rects.end());
    });
    canvas.Erase(10, 10, 5, 5);
    canvas.Present();
    canvas.Present();
    canvas.Clear();
    canvas.Present();

    ASSERT_EQ(presented.size(), 3U);
    EXPECT_EQ(presented[0], (std::vector<Rect>{{8, 8, 8, 8}}));
    EXPECT_TRUE(presented[1].empty());
    EXPECT_EQ(presented[2], (std::vector<Rect>{{0, 0, 200, 150}}));
    EXPECT_TRUE(canvas.Dirty().Empty());
}

// Hundreds of presents in a row, each after one small change somewhere else, and across
// presents with nothing changed: every present hands over exactly that tick's change, none of
// an earlier one.
TEST_F(SurfaceCanvasTest, EachPresentHandsOverOnlyWhatChangedSinceTheLastOne) {
    std::vector<Rect> presented;
    canvas.SetPresentCallback(
        [&presented](const DirtyRects& rects) { presented.assign(rects.begin(), rects.end()); });
    for (int tick = 0; tick < 600; ++tick) {
        const int x = 8 * (tick % 24);
        const int y = 8 * (tick % 17);
        canvas.Erase(x, y, 8, 8);
        canvas.Present();
        ASSERT_EQ(presented, (std::vector<Rect>{{x, y, 8, 8}})) << "tick " << tick;
        if (tick % 7 == 0) {
            canvas.Present();
            ASSERT_TRUE(presented.empty()) << "tick " << tick;
        }
    }
}

// A row changed across the field, then in two places far apart, then in one between them: each
// present hands over only its own runs, never the gap between them or an earlier run.
TEST_F(SurfaceCanvasTest, ARowHandsOverOnlyItsOwnRunsAfterAWiderChange) {
    std::vector<Rect> presented;
    canvas.SetPresentCallback(
        [&presented](const DirtyRects& rects) { presented.assign(rects.begin(), rects.end()); });
    canvas.Erase(0, 8, 200, 8);
    canvas.Present();
    EXPECT_EQ(presented, (std::vector<Rect>{{0, 8, 200, 8}}));
    canvas.Erase(40, 8, 8, 8);
    canvas.Erase(160, 8, 8, 8);
    canvas.Present();
    EXPECT_EQ(presented, (std::vector<Rect>{{40, 8, 8, 8}, {160, 8, 8, 8}}));
    canvas.Erase(96, 8, 8, 8);
    canvas.Present();
    EXPECT_EQ(presented, (std::vector<Rect>{{96, 8, 8, 8}}));
}

// Changes from one tile wide to twenty: each marks exactly its own run of tiles.
TEST_F(SurfaceCanvasTest, ChangesOfEveryWidthMarkExactlyTheirTiles) {
    for (int tiles = 1; tiles <= 20; ++tiles) {
        canvas.Erase(24, 8, 8 * tiles, 8);
        ASSERT_EQ(canvas.Dirty().Count(), 1) << tiles;
        EXPECT_EQ(canvas.Dirty()[0], (Rect{24, 8, 8 * tiles, 8})) << tiles;
        canvas.Present();
    }
}

// The changed-area list of a field as wide as the game's, where a row of tiles needs more than
// one machine word, against a plain grid of tiles read out the same way: runs per row, stacked
// where a run repeats the one ending just above it. Random changes of every size, some across
// the field's edges, many across the 64th tile; cleared after each batch.
TEST(SurfaceCanvasStartTest, AnUnpaintedCanvasShowsAPictureAsAWhiteOneDoes) {
    // A picture smaller than the field: what it leaves uncovered must be white on both.
    Surface picture(150, 100, kBackgroundColour);
    picture.SetPixel(3, 4, kBlack);
    SurfaceCanvas white(200, 150);
    SurfaceCanvas unpainted(200, 150, SurfaceCanvas::Unpainted{});
    for (SurfaceCanvas* c : {&white, &unpainted})
        c->SetBackgroundPicture(picture);
    const auto same = [](const Surface& a, const Surface& b) {
        return std::equal(a.Data(), a.Data() + 200 * 150, b.Data());
    };
    EXPECT_TRUE(same(unpainted.Field(), white.Field()));
    EXPECT_TRUE(same(unpainted.Background(), white.Background()));
}

TEST(DirtyRectsTest, MatchesAPlainGridOfTiles) {
    constexpr int kWidth = 891;
    constexpr int kHeight = 485;
    constexpr int kTile = DirtyRects::kTile;
    constexpr int kColumns = (kWidth + kTile - 1) / kTile;
    constexpr int kRows = (kHeight + kTile - 1) / kTile;
    DirtyRects dirty(kWidth, kHeight);
    std::vector<bool> grid(kColumns * kRows);
    const auto reference = [&] {
        std::vector<Rect> rects;
        for (int row = 0; row < kRows; ++row) {
            for (int c = 0; c < kColumns;) {
                if (!grid[row * kColumns + c]) {
                    ++c;
                    continue;
                }
                const int start = c;
                while (c < kColumns && grid[row * kColumns + c])
                    ++c;
                const Rect run{start * kTile, row * kTile,
                               std::min(c * kTile, kWidth) - start * kTile,
                               std::min(kTile, kHeight - row * kTile)};
                const auto above = std::find_if(rects.begin(), rects.end(), [&](const Rect& r) {
                    return r.X == run.X && r.W == run.W && r.Y + r.H == run.Y;
                });
                if (above != rects.end())
                    above->H += run.H;
                else
                    rects.push_back(run);
            }
        }
        return rects;
    };
    std::mt19937 random(12);
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int batch = 0; batch < 300; ++batch) {
        const int changes = between(0, 12);
        for (int i = 0; i < changes; ++i) {
            // Near the 64th tile (x 512) a third of the time, anywhere (and beyond) otherwise.
            const int x = i % 3 == 0 ? between(440, 520) : between(-60, kWidth + 10);
            const Rect r{x, between(-30, kHeight + 10), between(-2, i % 5 == 0 ? kWidth : 160),
                         between(-2, 40)};
            dirty.Add(r);
            // Every tile holding a pixel of the part within the field.
            const int x0 = std::max(r.X, 0), x1 = std::min(r.X + r.W, kWidth);
            const int y0 = std::max(r.Y, 0), y1 = std::min(r.Y + r.H, kHeight);
            for (int row = y0 / kTile; x0 < x1 && y0 < y1 && row <= (y1 - 1) / kTile; ++row) {
                for (int c = x0 / kTile; c <= (x1 - 1) / kTile; ++c)
                    grid[row * kColumns + c] = true;
            }
        }
        const std::vector<Rect> expected = reference();
        ASSERT_EQ(std::vector<Rect>(dirty.begin(), dirty.end()), expected) << "batch " << batch;
        EXPECT_EQ(dirty.Empty(), expected.empty());
        dirty.Clear();
        std::fill(grid.begin(), grid.end(), false);
    }
}

TEST_F(SurfaceCanvasTest, OperationsAtTheFieldEdgesMarkOnlyTheVisiblePart) {
    canvas.Erase(-10, -5, 24, 24);
    canvas.And(SpriteId::BallMask, 190, 140, 24, 24);
    canvas.Erase(500, 20, 24, 24);  // wholly outside: nothing to mark
    canvas.Erase(20, -400, 24, 24); // a lost ball far above
    canvas.Erase(30, 30, -24, 24);  // no area
    const auto covered = Covered(canvas.Dirty());
    EXPECT_EQ(canvas.Dirty().Count(), 2);
    EXPECT_TRUE(Covers(covered, {0, 0, 14, 19}));
    EXPECT_TRUE(Covers(covered, {190, 140, 10, 10}));
    // Whole tiles, cut at the field's edges (200 x 150).
    EXPECT_EQ(covered.size(), std::size_t{16 * 24 + 16 * 14});
}

TEST_F(SurfaceCanvasTest, ManyScatteredChangesAreAllCoveredByFewRectangles) {
    std::vector<Rect> drawn;
    for (int i = 0; i < 100; ++i) {
        const Rect r{(i * 37) % 190, (i * 53) % 140, 3, 3};
        canvas.Erase(r.X, r.Y, r.W, r.H);
        drawn.push_back(r);
    }
    EXPECT_LE(canvas.Dirty().Count(), 100);
    const auto covered = Covered(canvas.Dirty());
    for (const Rect& r : drawn) {
        EXPECT_TRUE(Covers(covered, r)) << r.X << "," << r.Y;
    }
}

TEST_F(SurfaceCanvasTest, ABackgroundSmallerThanTheFieldLeavesWhiteThatErasesCleanly) {
    canvas.SetBackgroundPicture(Surface(120, 80, kBackgroundColour));
    EXPECT_EQ(canvas.Dirty().Bounds(), (Rect{0, 0, 200, 150}));
    for (const Surface* s : {&canvas.Field(), &canvas.Background()}) {
        EXPECT_EQ(s->Pixel(119, 79), kBackgroundColour);
        EXPECT_EQ(s->Pixel(120, 79), kWhite);
        EXPECT_EQ(s->Pixel(119, 80), kWhite);
        EXPECT_EQ(s->Pixel(199, 149), kWhite);
    }
    DrawBall(110, 70, false);
    canvas.Erase(110, 70, 24, 24);
    EXPECT_EQ(canvas.Field().Pixel(122, 82), kWhite);
    EXPECT_EQ(canvas.Field().Pixel(118, 78), kBackgroundColour);

    // A larger picture is clipped, never scaled.
    Surface large(400, 300, kBlack);
    large.SetPixel(199, 149, 0xFF00FF00);
    canvas.SetBackgroundPicture(large);
    EXPECT_EQ(canvas.Field().Pixel(199, 149), 0xFF00FF00U);
    EXPECT_EQ(canvas.Background().Pixel(0, 0), kBlack);
}

TEST_F(SurfaceCanvasTest, AnUnknownSpriteDrawsNothing) {
    const auto unknown = static_cast<SpriteId>(kSpriteCount + 5);
    canvas.SetSprite(unknown, Surface(4, 4, kBlack));
    canvas.And(unknown, 10, 10, 4, 4);
    EXPECT_TRUE(canvas.Sprite(unknown).Width() == 0);
    EXPECT_TRUE(canvas.Dirty().Empty());
    EXPECT_EQ(canvas.Field().Pixel(11, 11), kBackgroundColour);
}

TEST(BuiltInBackgroundTest, IsLightGreyCrossedByDarkerLines) {
    const Surface picture = BuiltInBackground();
    ASSERT_EQ(picture.Width(), 950);
    ASSERT_EQ(picture.Height(), 650);
    int dark = 0;
    for (int i = 0; i < picture.Width() * picture.Height(); ++i) {
        const std::uint32_t p = picture.Data()[i];
        ASSERT_TRUE(p == 0xFFC0C0C0 || p == 0xFFA0A0A4);
        dark += p == 0xFFA0A0A4 ? 1 : 0;
    }
    EXPECT_GT(dark, 0);
    EXPECT_LT(dark, picture.Width() * picture.Height() / 10);
}

} // namespace
} // namespace quorvel
