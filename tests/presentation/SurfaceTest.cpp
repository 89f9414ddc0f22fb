// SPDX-License-Identifier: GPL-3.0-or-later
// Raster operations on surfaces: what each does to a pixel, and clipping at every edge.
#include "presentation/Surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

enum class Op { Copy, And, Or };

Rect Apply(Op op, Surface& dst, const Surface& src, int sx, int sy, int dx, int dy, int w, int h) {
    switch (op) {
    case Op::Copy:
        return dst.Copy(src, sx, sy, dx, dy, w, h);
    case Op::And:
        return dst.And(src, sx, sy, dx, dy, w, h);
    case Op::Or:
        return dst.Or(src, sx, sy, dx, dy, w, h);
    }
    return {};
}

TEST(SurfaceTest, RasterOperationsWorkPerChannelAndKeepPixelsOpaque) {
    struct Case {
        Op Operation;
        std::uint32_t Dst;
        std::uint32_t Src;
        std::uint32_t Expected;
    };
    const std::vector<Case> cases = {
        {Op::Copy, 0xFF123456, 0xFFABCDEF, 0xFFABCDEF},
        {Op::And, 0xFFF0F0F0, 0xFF0FFF00, 0xFF00F000},
        {Op::And, 0xFF123456, kWhite, 0xFF123456}, // transparent mask pixel
        {Op::And, 0xFF123456, kBlack, kBlack},     // opaque mask pixel
        {Op::And, 0xFF123456, 0x00FFFFFF, 0xFF123456},
        {Op::Or, 0xFF100000, 0xFF000100, 0xFF100100},
        {Op::Or, 0xFF123456, kBlack, 0xFF123456}, // transparent image pixel
        {Op::Or, kBlack, 0xFFD50000, 0xFFD50000}, // image onto a masked hole
        {Op::Or, 0xFF0000FF, 0x00FF0000, 0xFFFF00FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.Dst << " op " << c.Src);
        Surface dst(4, 3, c.Dst);
        const Surface src(4, 3, c.Src);
        EXPECT_EQ(Apply(c.Operation, dst, src, 1, 1, 1, 1, 2, 1), (Rect{1, 1, 2, 1}));
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                const bool inside = y == 1 && (x == 1 || x == 2);
                EXPECT_EQ(dst.Pixel(x, y), inside ? c.Expected : c.Dst) << x << "," << y;
            }
        }
    }
}

// Each destination pixel is worked out independently of the clipping code: it changes exactly
// when it lies in the requested rectangle and its source pixel lies inside the source.
void ExpectClippedResult(Op op, int sx, int sy, int dx, int dy, int w, int h) {
    constexpr int kDstW = 8, kDstH = 6, kSrcW = 5, kSrcH = 4;
    constexpr std::uint32_t kDstFill = 0xFF707070;
    Surface src(kSrcW, kSrcH);
    for (int y = 0; y < kSrcH; ++y) {
        for (int x = 0; x < kSrcW; ++x) {
            src.SetPixel(x, y, 0xFF000000 | static_cast<std::uint32_t>(x << 12 | y << 4 | 0x8));
        }
    }
    Surface dst(kDstW, kDstH, kDstFill);
    const Rect changed = Apply(op, dst, src, sx, sy, dx, dy, w, h);

    Rect expectedRect;
    for (int y = 0; y < kDstH; ++y) {
        for (int x = 0; x < kDstW; ++x) {
            const long long i = static_cast<long long>(x) - dx;
            const long long j = static_cast<long long>(y) - dy;
            const long long srcX = sx + i;
            const long long srcY = sy + j;
            const bool hit = i >= 0 && i < w && j >= 0 && j < h && srcX >= 0 && srcX < kSrcW &&
                             srcY >= 0 && srcY < kSrcH;
            std::uint32_t expected = kDstFill;
            if (hit) {
                const std::uint32_t s = src.Pixel(static_cast<int>(srcX), static_cast<int>(srcY));
                expected = op == Op::Copy  ? s
                           : op == Op::And ? ((kDstFill & s) | kBlack)
                                           : (kDstFill | s);
                const Rect pixel{x, y, 1, 1};
                if (expectedRect.Empty()) {
                    expectedRect = pixel;
                } else {
                    const int right = std::max(expectedRect.X + expectedRect.W, x + 1);
                    const int bottom = std::max(expectedRect.Y + expectedRect.H, y + 1);
                    expectedRect.X = std::min(expectedRect.X, x);
                    expectedRect.Y = std::min(expectedRect.Y, y);
                    expectedRect.W = right - expectedRect.X;
                    expectedRect.H = bottom - expectedRect.Y;
                }
            }
            ASSERT_EQ(dst.Pixel(x, y), expected) << "at " << x << "," << y;
        }
    }
    if (expectedRect.Empty()) {
        EXPECT_TRUE(changed.Empty());
    } else {
        EXPECT_EQ(changed, expectedRect);
    }
}

TEST(SurfaceTest, OperationsClipAgainstBothSurfacesOnEveryEdge) {
    struct Case {
        const char* Name;
        int Sx, Sy, Dx, Dy, W, H;
    };
    const std::vector<Case> cases = {
        {"inside", 1, 1, 2, 2, 3, 2},
        {"left of the field", 0, 0, -3, 1, 5, 4},
        {"above the field", 0, 0, 1, -2, 5, 4},
        {"right of the field", 0, 0, 6, 1, 5, 4},
        {"below the field", 0, 0, 1, 4, 5, 4},
        {"past every field edge", 0, 0, -1, -1, 100, 100},
        {"source left and above", -2, -3, 2, 2, 5, 4},
        {"source right and below", 3, 2, 0, 0, 5, 4},
        {"both negative", -1, -2, -3, -1, 6, 6},
        {"oversized", 0, 0, 0, 0, INT_MAX, INT_MAX},
        {"oversized from far away", INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {"far positive", INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {"entirely outside the field", 0, 0, 8, 0, 5, 4},
        {"entirely outside the source", 5, 0, 0, 0, 5, 4},
        {"zero size", 0, 0, 0, 0, 0, 3},
        {"negative size", 0, 0, 2, 2, -3, -3},
    };
    for (const Case& c : cases) {
        for (const Op op : {Op::Copy, Op::And, Op::Or}) {
            SCOPED_TRACE(::testing::Message() << c.Name << " op " << static_cast<int>(op));
            ExpectClippedResult(op, c.Sx, c.Sy, c.Dx, c.Dy, c.W, c.H);
        }
    }
}

TEST(SurfaceTest, OperationsWithinOneSurfaceReadEverySourcePixelBeforeOverwritingIt) {
    for (const Op op : {Op::Copy, Op::Or}) {
        for (const auto& [dx, dy] : {std::pair{2, 1}, std::pair{-2, -1}, std::pair{3, 0},
                                     std::pair{-3, 0}, std::pair{0, 2}}) {
            SCOPED_TRACE(::testing::Message()
                         << static_cast<int>(op) << " shift " << dx << "," << dy);
            Surface surface(10, 8);
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 10; ++x) {
                    surface.SetPixel(x, y, 0xFF000000 | static_cast<std::uint32_t>(x * 16 + y));
                }
            }
            Surface expected = surface;
            const Surface snapshot = surface;
            Apply(op, expected, snapshot, 3, 3, 3 + dx, 3 + dy, 4, 3);
            Apply(op, surface, surface, 3, 3, 3 + dx, 3 + dy, 4, 3);
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 10; ++x) {
                    ASSERT_EQ(surface.Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
                }
            }
        }
    }
}

// Rows of every width class the operations handle differently (a few pixels, whole and partial
// eight-pixel steps with the overlapping last step, sprite widths, and rows wide enough for the
// C library), at an odd offset: each pixel of the rows is the operation's result and the pixels
// on either side keep their value.
TEST(SurfaceTest, RowsOfEveryWidthGetEveryPixelAndNothingBeside) {
    constexpr int kHeight = 3;
    constexpr int kDx = 5;
    constexpr int kSx = 2;
    const auto pattern = [](int x, int y, std::uint32_t salt) {
        return kBlack |
               ((static_cast<std::uint32_t>(x * 2654435761U + y * 40503U) ^ salt) & 0x00FFFFFFU);
    };
    for (const Op op : {Op::Copy, Op::And, Op::Or}) {
        for (const int w : {1, 7, 8, 9, 15, 16, 17, 24, 97, 255, 256, 300}) {
            SCOPED_TRACE(::testing::Message() << "op " << static_cast<int>(op) << " width " << w);
            Surface dst(w + 2 * kDx, kHeight);
            Surface src(w + 2 * kSx, kHeight);
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < dst.Width(); ++x)
                    dst.SetPixel(x, y, pattern(x, y, 0x5A5A5A));
                for (int x = 0; x < src.Width(); ++x)
                    src.SetPixel(x, y, pattern(x, y, 0x0F0F0F));
            }
            const Surface before = dst;
            EXPECT_EQ(Apply(op, dst, src, kSx, 0, kDx, 0, w, kHeight), (Rect{kDx, 0, w, kHeight}));
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < dst.Width(); ++x) {
                    const std::uint32_t d = before.Pixel(x, y);
                    std::uint32_t expected = d;
                    if (x >= kDx && x < kDx + w) {
                        const std::uint32_t s = src.Pixel(x - kDx + kSx, y);
                        expected = op == Op::Copy ? s : op == Op::And ? (d & s) | kBlack : d | s;
                    }
                    ASSERT_EQ(dst.Pixel(x, y), expected) << "at " << x << "," << y;
                }
            }
        }
    }
}

// A sprite drawn through its mask in one pass gives exactly the pixels and the rectangle of the
// And and the Or in turn: at every width class, clipped at each edge, with sources of different
// sizes, and with a source that is the surface drawn on.
bool SamePixels(const Surface& a, const Surface& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Data(), a.Data() + static_cast<std::ptrdiff_t>(a.Width()) * a.Height(),
                      b.Data());
}

TEST(SurfaceTest, AndOrGivesThePixelsOfAndThenOr) {
    const auto pattern = [](int x, int y, std::uint32_t salt) {
        return kBlack |
               ((static_cast<std::uint32_t>(x * 2654435761U + y * 40503U) ^ salt) & 0x00FFFFFFU);
    };
    const auto patterned = [&](int w, int h, std::uint32_t salt) {
        Surface surface(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x)
                surface.SetPixel(x, y, pattern(x, y, salt));
        }
        return surface;
    };
    struct Case {
        int MaskW, MaskH, PictureW, PictureH;
        int Sx, Sy, Dx, Dy, W, H;
    };
    const std::vector<Case> cases = {
        {1, 3, 1, 3, 0, 0, 5, 2, 1, 3},          // narrower than a step
        {7, 3, 7, 3, 0, 0, 5, 2, 7, 3},          // one step less a pixel
        {8, 3, 8, 3, 0, 0, 5, 2, 8, 3},          // one step
        {16, 16, 16, 16, 0, 0, 30, 11, 16, 16},  // a chip
        {97, 18, 97, 18, 0, 0, 3, 1, 97, 18},    // a name label
        {300, 4, 300, 4, 2, 1, 1, 0, 297, 3},    // wider than the field's rows, offset source
        {16, 16, 16, 16, 0, 0, 2, 3, 20, 20},    // drawn larger than the sprite
        {24, 24, 24, 24, 0, 0, -9, -5, 24, 24},  // over the top-left corner
        {24, 24, 24, 24, 0, 0, 300, 30, 24, 24}, // over the bottom-right corner
        {24, 24, 24, 24, 0, 0, 400, 0, 24, 24},  // wholly outside
        {20, 10, 12, 14, 0, 0, 40, 5, 20, 20},   // sources of different sizes
        {0, 0, 16, 16, 0, 0, 40, 5, 16, 16},     // no mask
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mask " << c.MaskW << "x" << c.MaskH << " at " << c.Dx
                                          << "," << c.Dy << " size " << c.W << "x" << c.H);
        const Surface mask = patterned(c.MaskW, c.MaskH, 0x0F0F0F);
        const Surface picture = patterned(c.PictureW, c.PictureH, 0x335577);
        Surface fused = patterned(310, 40, 0x5A5A5A);
        Surface stepwise = fused;
        const Rect masked = stepwise.And(mask, c.Sx, c.Sy, c.Dx, c.Dy, c.W, c.H);
        const Rect drawn = stepwise.Or(picture, c.Sx, c.Sy, c.Dx, c.Dy, c.W, c.H);
        EXPECT_EQ(fused.AndOr(mask, picture, c.Sx, c.Sy, c.Dx, c.Dy, c.W, c.H),
                  Union(masked, drawn));
        ASSERT_TRUE(SamePixels(fused, stepwise));
    }

    // A source that is the surface drawn on changes under the And before the Or reads it.
    for (const bool maskIsDestination : {true, false}) {
        Surface fused = patterned(40, 30, 0x5A5A5A);
        const Surface other = patterned(40, 30, 0x0F0F0F);
        Surface stepwise = fused;
        if (maskIsDestination) {
            fused.AndOr(fused, other, 3, 2, 5, 4, 20, 12);
            stepwise.And(stepwise, 3, 2, 5, 4, 20, 12);
            stepwise.Or(other, 3, 2, 5, 4, 20, 12);
        } else {
            fused.AndOr(other, fused, 3, 2, 5, 4, 20, 12);
            stepwise.And(other, 3, 2, 5, 4, 20, 12);
            stepwise.Or(stepwise, 3, 2, 5, 4, 20, 12);
        }
        EXPECT_TRUE(SamePixels(fused, stepwise)) << maskIsDestination;
    }
}

TEST(SurfaceTest, PixelAccessOutsideTheSurfaceIsHarmless) {
    Surface surface(3, 2, 0xFF112233);
    surface.SetPixel(-1, 0, kBlack);
    surface.SetPixel(3, 0, kBlack);
    surface.SetPixel(0, 2, kBlack);
    EXPECT_EQ(surface.Pixel(-1, 0), 0U);
    EXPECT_EQ(surface.Pixel(0, 2), 0U);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(surface.Data()[i], 0xFF112233U);
    }

    const Surface empty(-5, 4);
    EXPECT_EQ(empty.Width(), 0);
    EXPECT_EQ(empty.Height(), 4);
    EXPECT_TRUE(surface.Copy(empty, 0, 0, 0, 0, 3, 2).Empty());
}

TEST(SurfaceTest, ABlankSurfaceIsZeroEvenInMemoryUsedBefore) {
    // Small and big sizes: malloc serves them from different places, and a big one freed just
    // before may be handed out again.
    for (const int side : {4, 700}) {
        { const Surface used(side, side, 0xFF123456); }
        const Surface blank = Surface::Blank(side, side);
        ASSERT_EQ(blank.Width(), side);
        ASSERT_EQ(blank.Height(), side);
        const Surface copy = blank;
        const auto end = static_cast<std::size_t>(side) * static_cast<std::size_t>(side);
        EXPECT_TRUE(std::all_of(blank.Data(), blank.Data() + end, [](auto p) { return p == 0; }));
        EXPECT_TRUE(std::all_of(copy.Data(), copy.Data() + end, [](auto p) { return p == 0; }));
    }
    EXPECT_EQ(Surface::Blank(-1, 3).Width(), 0);
}

} // namespace
} // namespace quorvel
