// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes of the ball, laser and chip pictures, counted from their pixels.
#include "presentation/SpritePictures.h"
#include "presentation/SurfaceCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

// Width counts the opaque pixels of a row; Left is the first opaque x, or -1 if there is none;
// Contiguous says whether they form one unbroken run.
struct RowSpan {
    int Width;
    int Left;
    bool Contiguous;
};

// A pixel is opaque where the mask is black. Opaque pixels at x 3, 4 and 6 give count 3 but span 6
// - 3 + 1 = 4, so the row is not contiguous. An empty row counts as contiguous.
RowSpan OpaqueRow(const Surface& mask, int y) {
    int first = -1;
    int last = -1;
    int count = 0;
    for (int x = 0; x < mask.Width(); ++x) {
        if (mask.Pixel(x, y) == kBlack) {
            first = first < 0 ? x : first;
            last = x;
            ++count;
        }
    }
    return {count, first, count == 0 || last - first + 1 == count};
}

// The mask must be square, with a side equal to the number of widths given. Each row must be one
// run starting at (side - width) / 2. For example, a 24 px ball's 4 px top row must start at x 10;
// odd differences round down.
void ExpectCentredRows(const Surface& mask, const std::vector<int>& widths) {
    ASSERT_EQ(mask.Height(), static_cast<int>(widths.size()));
    ASSERT_EQ(mask.Width(), static_cast<int>(widths.size()));
    for (int y = 0; y < mask.Height(); ++y) {
        const RowSpan row = OpaqueRow(mask, y);
        const int expected = widths[static_cast<std::size_t>(y)];
        EXPECT_EQ(row.Width, expected) << "row " << y;
        EXPECT_TRUE(row.Contiguous) << "row " << y;
        EXPECT_EQ(row.Left, (mask.Width() - expected) / 2) << "row " << y;
    }
}

TEST(SpritePicturesTest, BallMaskIsTheDiscOfTheGivenRowWidths) {
    ExpectCentredRows(BallMaskPicture(), {4,  10, 14, 16, 18, 20, 20, 22, 22, 24, 24, 24,
                                          24, 24, 24, 22, 22, 20, 20, 18, 16, 14, 10, 4});
    // The coloured ball picture is as wide as its mask.
    EXPECT_EQ(BlackBallPicture().Width(), 24);
}

TEST(SpritePicturesTest, ChipMaskIsTheOctagonOfTheGivenRowWidths) {
    ExpectCentredRows(ChipMaskPicture(),
                      {6, 8, 12, 12, 14, 16, 16, 16, 16, 16, 16, 14, 12, 12, 8, 6});
}

// Each '#' in the grid below is an opaque pixel and each '.' a transparent one; rows are read top
// to bottom.
TEST(SpritePicturesTest, LaserIsTheUpwardArrow) {
    const std::vector<std::string> arrow = {
        "................", //
        ".......#........", //
        "......###.......", //
        "......###.......", //
        "......###.......", //
        "......###.......", //
        "......###.......", //
        "......###.......", //
        "......###.......", //
        "......###.......", //
        "......#.#.......", //
        "....###.###.....", //
        "...####.####....", //
        "..#####.#####...", //
        ".######.######..", //
        "................", //
    };
    const Surface mask = LaserMaskPicture();
    const Surface picture = LaserPicture();
    ASSERT_EQ(mask.Width(), 16);
    ASSERT_EQ(mask.Height(), 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // An opaque cell needs a black mask pixel and a kLaserColour picture pixel; a
            // transparent cell needs white and black.
            const bool opaque =
                arrow[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#';
            EXPECT_EQ(mask.Pixel(x, y), opaque ? kBlack : kWhite) << x << "," << y;
            EXPECT_EQ(picture.Pixel(x, y), opaque ? kLaserColour : kBlack) << x << "," << y;
        }
    }
}

// The image must be black wherever the mask is transparent, or OR-ing it would stain the
// field around the sprite; and coloured wherever it is opaque.
TEST(SpritePicturesTest, EveryImageAgreesWithItsMask) {
    // A 1 x 1 field is enough, since only the installed sprites are read.
    SurfaceCanvas canvas(1, 1);
    InstallShapeSprites(canvas);
    // All six bonus frames share the one BonusMask.
    const std::vector<std::pair<SpriteId, SpriteId>> pairs = {
        {SpriteId::RedBall, SpriteId::BallMask}, {SpriteId::Laser, SpriteId::LaserMask},
        {SpriteId::Bonus1, SpriteId::BonusMask}, {SpriteId::Bonus2, SpriteId::BonusMask},
        {SpriteId::Bonus3, SpriteId::BonusMask}, {SpriteId::Bonus4, SpriteId::BonusMask},
        {SpriteId::Bonus5, SpriteId::BonusMask}, {SpriteId::Bonus6, SpriteId::BonusMask},
    };
    for (const auto& [image, maskId] : pairs) {
        SCOPED_TRACE(static_cast<int>(image));
        const Surface& picture = canvas.Sprite(image);
        const Surface& mask = canvas.Sprite(maskId);
        ASSERT_EQ(picture.Width(), mask.Width());
        ASSERT_EQ(picture.Height(), mask.Height());
        for (int y = 0; y < mask.Height(); ++y) {
            for (int x = 0; x < mask.Width(); ++x) {
                const std::uint32_t m = mask.Pixel(x, y);
                // Masks hold only pure black or pure white, so each pixel falls in exactly one
                // branch below.
                ASSERT_TRUE(m == kBlack || m == kWhite);
                if (m == kWhite) {
                    ASSERT_EQ(picture.Pixel(x, y), kBlack) << x << "," << y;
                } else {
                    ASSERT_NE(picture.Pixel(x, y), kBlack) << x << "," << y;
                }
            }
        }
    }
}

TEST(SpritePicturesTest, ChipFramesAreColouredDiscsWithAWhiteRim) {
    // Frames are numbered 1 to 6, so the colour index is frame - 1.
    for (int frame = 1; frame <= 6; ++frame) {
        SCOPED_TRACE(frame);
        const Surface chip = ChipPicture(frame);
        EXPECT_EQ(chip.Pixel(8, 8), kChipColours[frame - 1]);
        // The octagon's 6 px top row starts at (16 - 6) / 2 = 5, so (5, 0) is that row's first
        // opaque pixel and lies on the rim; (8, 1), one row lower, is already inside it.
        EXPECT_EQ(chip.Pixel(5, 0), kWhite);  // top edge
        EXPECT_EQ(chip.Pixel(0, 8), kWhite);  // left edge
        EXPECT_EQ(chip.Pixel(15, 8), kWhite); // right edge
        EXPECT_EQ(chip.Pixel(8, 1), kChipColours[frame - 1]);
    }
}

} // namespace
} // namespace quorvel
