// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/SpritePictures.h"

#include "game/Sprites.h"
#include "presentation/SurfaceCanvas.h"

#include <array>

namespace quorvel {

namespace {

// Opaque widths of the rows, top to bottom.
constexpr std::array<int, kBallSpriteSize> kBallRows{4,  10, 14, 16, 18, 20, 20, 22, 22, 24, 24, 24,
                                                     24, 24, 24, 22, 22, 20, 20, 18, 16, 14, 10, 4};
constexpr std::array<int, kChipSpriteSize> kChipRows{6,  8,  12, 12, 14, 16, 16, 16,
                                                     16, 16, 16, 14, 12, 12, 8,  6};

// Opaque runs of the laser arrow, first and last x inclusive; two runs per row at most.
struct LaserRow {
    int Y;
    int First1;
    int Last1;
    int First2;
    int Last2;
};
constexpr int kNoRun = -1;
constexpr std::array<LaserRow, 14> kLaserRows{{
    {1, 7, 7, kNoRun, kNoRun},
    {2, 6, 8, kNoRun, kNoRun},
    {3, 6, 8, kNoRun, kNoRun},
    {4, 6, 8, kNoRun, kNoRun},
    {5, 6, 8, kNoRun, kNoRun},
    {6, 6, 8, kNoRun, kNoRun},
    {7, 6, 8, kNoRun, kNoRun},
    {8, 6, 8, kNoRun, kNoRun},
    {9, 6, 8, kNoRun, kNoRun},
    {10, 6, 6, 8, 8},
    {11, 4, 6, 8, 10},
    {12, 3, 6, 8, 11},
    {13, 2, 6, 8, 12},
    {14, 1, 6, 8, 13},
}};

// A shape of centred rows in a square box: opaque pixels take `on`, the rest `off`. An odd
// width in an even box cannot be centred exactly; its spare pixel goes to the right margin, the
// same way on every row, so shapes stay mirror-consistent. (All widths in use are even.)
template <std::size_t N>
Surface CentredRows(const std::array<int, N>& rows, std::uint32_t on, std::uint32_t off) {
    constexpr int size = static_cast<int>(N);
    Surface picture(size, size, off);
    for (int y = 0; y < size; ++y) {
        const int width = rows[static_cast<std::size_t>(y)];
        const int left = (size - width) / 2;
        for (int x = left; x < left + width; ++x) {
            picture.SetPixel(x, y, on);
        }
    }
    return picture;
}

Surface LaserShape(std::uint32_t on, std::uint32_t off) {
    Surface picture(kLaserSpriteSize, kLaserSpriteSize, off);
    for (const LaserRow& row : kLaserRows) {
        for (int x = row.First1; x <= row.Last1; ++x) {
            picture.SetPixel(x, row.Y, on);
        }
        for (int x = row.First2; row.First2 != kNoRun && x <= row.Last2; ++x) {
            picture.SetPixel(x, row.Y, on);
        }
    }
    return picture;
}

} // namespace

Surface BallMaskPicture() {
    return CentredRows(kBallRows, kBlack, kWhite);
}

Surface RedBallPicture() {
    return CentredRows(kBallRows, kRedBallColour, kBlack);
}

Surface BlackBallPicture() {
    return CentredRows(kBallRows, kBlack, kWhite);
}

Surface LaserPicture() {
    return LaserShape(kLaserColour, kBlack);
}

Surface LaserMaskPicture() {
    return LaserShape(kBlack, kWhite);
}

Surface ChipMaskPicture() {
    return CentredRows(kChipRows, kBlack, kWhite);
}

Surface ChipPicture(int frame) {
    if (frame < 1 || frame > 6) {
        frame = 1;
    }
    const Surface mask = ChipMaskPicture();
    const auto opaque = [&mask](int x, int y) {
        // Outside the box counts as transparent, so the outermost pixels form the rim.
        return x >= 0 && y >= 0 && x < mask.Width() && y < mask.Height() &&
               mask.Pixel(x, y) == kBlack;
    };
    Surface picture(mask.Width(), mask.Height(), kBlack);
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            if (!opaque(x, y)) {
                continue;
            }
            const bool rim =
                !opaque(x - 1, y) || !opaque(x + 1, y) || !opaque(x, y - 1) || !opaque(x, y + 1);
            picture.SetPixel(x, y, rim ? kWhite : kChipColours[frame - 1]);
        }
    }
    return picture;
}

void InstallShapeSprites(SurfaceCanvas& canvas) {
    canvas.SetSprite(SpriteId::BallMask, BallMaskPicture());
    canvas.SetSprite(SpriteId::RedBall, RedBallPicture());
    canvas.SetSprite(SpriteId::BlackBall, BlackBallPicture());
    canvas.SetSprite(SpriteId::Laser, LaserPicture());
    canvas.SetSprite(SpriteId::LaserMask, LaserMaskPicture());
    constexpr SpriteId kFrames[6] = {SpriteId::Bonus1, SpriteId::Bonus2, SpriteId::Bonus3,
                                     SpriteId::Bonus4, SpriteId::Bonus5, SpriteId::Bonus6};
    for (int frame = 1; frame <= 6; ++frame) {
        canvas.SetSprite(kFrames[frame - 1], ChipPicture(frame));
    }
    canvas.SetSprite(SpriteId::BonusMask, ChipMaskPicture());
}

} // namespace quorvel
