// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/Surface.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace quorvel {

namespace {

enum class RasterOp { Copy, And, Or };

// A rectangle operation after clipping: both corners lie inside their surfaces.
struct Blit {
    int Sx;
    int Sy;
    int Dx;
    int Dy;
    int W;
    int H;
};

// Wide arithmetic, so that rectangles near the int limits cannot overflow while being clipped.
void ClipAxis(long long& s, long long& d, long long& len, int srcLen, int dstLen) {
    if (s < 0) {
        d -= s;
        len += s;
        s = 0;
    }
    if (d < 0) {
        s -= d;
        len += d;
        d = 0;
    }
    len = std::min({len, srcLen - s, dstLen - d});
}

inline bool ClipBlit(const Surface& src, const Surface& dst, int sx, int sy, int dx, int dy, int w,
                     int h, Blit& out) {
    // Nearly every sprite lies wholly inside both surfaces; none of these sums can overflow.
    if (sx >= 0 && sy >= 0 && dx >= 0 && dy >= 0 && w > 0 && h > 0 && w <= src.Width() - sx &&
        w <= dst.Width() - dx && h <= src.Height() - sy && h <= dst.Height() - dy) {
        out = Blit{sx, sy, dx, dy, w, h};
        return true;
    }
    long long lsx = sx;
    long long lsy = sy;
    long long ldx = dx;
    long long ldy = dy;
    long long lw = w;
    long long lh = h;
    ClipAxis(lsx, ldx, lw, src.Width(), dst.Width());
    ClipAxis(lsy, ldy, lh, src.Height(), dst.Height());
    if (lw <= 0 || lh <= 0) {
        return false;
    }
    out = Blit{static_cast<int>(lsx), static_cast<int>(lsy), static_cast<int>(ldx),
               static_cast<int>(ldy), static_cast<int>(lw),  static_cast<int>(lh)};
    return true;
}

template <RasterOp Op> inline std::uint32_t Combine(std::uint32_t d, std::uint32_t s) {
    // The alpha byte stays opaque so the field can be shown as an RGB32 image as it is.
    if constexpr (Op == RasterOp::Copy) {
        static_cast<void>(d);
        return s;
    } else if constexpr (Op == RasterOp::And) {
        return (d & s) | kBlack;
    } else {
        return d | s | kBlack;
    }
}

// A mask and a picture on one pixel: the And and the Or in one step.
struct AndThenOr {
    static std::uint32_t Combine(std::uint32_t d, std::uint32_t m, std::uint32_t p) {
        return (d & m) | p | kBlack;
    }
};

template <RasterOp Op> struct OneSource {
    static std::uint32_t Combine(std::uint32_t d, std::uint32_t s, std::uint32_t) {
        return quorvel::Combine<Op>(d, s);
    }
};

// Eight pixels combined, read before anything is written. p is the second source of a
// two-source operation (and unread by the others).
struct Eight {
    std::uint32_t P0, P1, P2, P3, P4, P5, P6, P7;
};

template <class Fn>
[[gnu::always_inline]] inline Eight CombineEight(const std::uint32_t* d, const std::uint32_t* s,
                                                 const std::uint32_t* p) {
    return Eight{Fn::Combine(d[0], s[0], p[0]), Fn::Combine(d[1], s[1], p[1]),
                 Fn::Combine(d[2], s[2], p[2]), Fn::Combine(d[3], s[3], p[3]),
                 Fn::Combine(d[4], s[4], p[4]), Fn::Combine(d[5], s[5], p[5]),
                 Fn::Combine(d[6], s[6], p[6]), Fn::Combine(d[7], s[7], p[7])};
}

[[gnu::always_inline]] inline void WriteEight(std::uint32_t* d, const Eight& e) {
    d[0] = e.P0;
    d[1] = e.P1;
    d[2] = e.P2;
    d[3] = e.P3;
    d[4] = e.P4;
    d[5] = e.P5;
    d[6] = e.P6;
    d[7] = e.P7;
}

// Rows of w pixels from one or two sources (s, and p where the operation has a second source at
// the same place in a surface of the same size) onto a different surface, eight pixels a step.
// A step reads all its pixels before it writes any, so the compiler needs no overlap checks and
// makes it a few vector instructions (one 32-byte vector where the processor has them, two
// 16-byte ones elsewhere); a general loop's checks and set-up would cost more than the work on
// rows as short as a sprite's. The last eight pixels of a row are combined first and stored
// last: the operations give the same pixel when repeated, so that step may overlap the one
// before it and no row ends in a pixel-by-pixel loop.
template <class Fn>
[[gnu::always_inline]] inline void CombineRows(std::uint32_t* d, std::ptrdiff_t dStride,
                                               const std::uint32_t* s, const std::uint32_t* p,
                                               std::ptrdiff_t sStride, std::size_t w, int h) {
    if (w < 8) {
        for (int row = 0; row < h; ++row, d += dStride, s += sStride, p += sStride) {
            for (std::size_t i = 0; i < w; ++i) {
                d[i] = Fn::Combine(d[i], s[i], p[i]);
            }
        }
        return;
    }
    const std::size_t last = w - 8;
    for (int row = 0; row < h; ++row, d += dStride, s += sStride, p += sStride) {
        const Eight tail = CombineEight<Fn>(d + last, s + last, p + last);
        // Two steps a turn of the loop, both read before either is written: a name label's rows
        // are a dozen steps long, and the loop's own count and branch cost as much as a step.
        std::size_t i = 0;
        for (; i + 8 < last; i += 16) {
            const Eight first = CombineEight<Fn>(d + i, s + i, p + i);
            const Eight second = CombineEight<Fn>(d + i + 8, s + i + 8, p + i + 8);
            WriteEight(d + i, first);
            WriteEight(d + i + 8, second);
        }
        if (i < last)
            WriteEight(d + i, CombineEight<Fn>(d + i, s + i, p + i));
        WriteEight(d + last, tail);
    }
}

// x86-64 processors without AVX2 still run the game: the row loops are built twice and the
// loader picks the version for the processor at start-up.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define QUORVEL_WIDE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef QUORVEL_WIDE_VECTOR_CLONES
#define QUORVEL_WIDE_VECTOR_CLONES
#endif

QUORVEL_WIDE_VECTOR_CLONES void AndRows(std::uint32_t* d, std::ptrdiff_t dStride,
                                        const std::uint32_t* s, std::ptrdiff_t sStride,
                                        std::size_t w, int h) {
    CombineRows<OneSource<RasterOp::And>>(d, dStride, s, s, sStride, w, h);
}

QUORVEL_WIDE_VECTOR_CLONES void OrRows(std::uint32_t* d, std::ptrdiff_t dStride,
                                       const std::uint32_t* s, std::ptrdiff_t sStride,
                                       std::size_t w, int h) {
    CombineRows<OneSource<RasterOp::Or>>(d, dStride, s, s, sStride, w, h);
}

QUORVEL_WIDE_VECTOR_CLONES void AndOrRows(std::uint32_t* d, std::ptrdiff_t dStride,
                                          const std::uint32_t* m, const std::uint32_t* p,
                                          std::ptrdiff_t sStride, std::size_t w, int h) {
    CombineRows<AndThenOr>(d, dStride, m, p, sStride, w, h);
}

// Rows as narrow as a sprite's are copied in the same eight-pixel steps: a call to memcpy for
// each row of a 16 px chip costs more than the copy. Wider rows go to memcpy row by row.
constexpr std::size_t kWideRow = 256; // px

QUORVEL_WIDE_VECTOR_CLONES void CopyNarrowRows(std::uint32_t* d, std::ptrdiff_t dStride,
                                               const std::uint32_t* s, std::ptrdiff_t sStride,
                                               std::size_t w, int h) {
    CombineRows<OneSource<RasterOp::Copy>>(d, dStride, s, s, sStride, w, h);
}

void CopyRows(std::uint32_t* d, std::ptrdiff_t dStride, const std::uint32_t* s,
              std::ptrdiff_t sStride, std::size_t w, int h) {
    if (w < kWideRow) {
        CopyNarrowRows(d, dStride, s, sStride, w, h);
        return;
    }
    for (int row = 0; row < h; ++row, d += dStride, s += sStride) {
        std::memcpy(d, s, w * sizeof(std::uint32_t));
    }
}

// A row within one surface, where source and destination may overlap: walked against the
// direction of the shift so that no source pixel is overwritten before it is read.
template <RasterOp Op>
void CombineOverlappingRow(std::uint32_t* d, const std::uint32_t* s, int w, bool backward) {
    if constexpr (Op == RasterOp::Copy) {
        std::memmove(d, s, static_cast<std::size_t>(w) * sizeof(std::uint32_t));
    } else if (backward) {
        for (int i = w - 1; i >= 0; --i) {
            d[i] = Combine<Op>(d[i], s[i]);
        }
    } else {
        for (int i = 0; i < w; ++i) {
            d[i] = Combine<Op>(d[i], s[i]);
        }
    }
}

template <RasterOp Op>
Rect Apply(Surface& dst, const Surface& src, int sx, int sy, int dx, int dy, int w, int h) {
    Blit b{};
    if (!ClipBlit(src, dst, sx, sy, dx, dy, w, h, b)) {
        return {};
    }
    const std::ptrdiff_t dstStride = dst.Width();
    const std::ptrdiff_t srcStride = src.Width();
    std::uint32_t* d = dst.Data() + b.Dy * dstStride + b.Dx;
    const std::uint32_t* s = src.Data() + b.Sy * srcStride + b.Sx;
    const auto width = static_cast<std::size_t>(b.W);

    if (&dst != &src) {
        // Row by row even where whole rows lie back to back: the C library may copy a block as
        // large as the field with stores that bypass the cache, and the next drawing would miss.
        if constexpr (Op == RasterOp::Copy) {
            CopyRows(d, dstStride, s, srcStride, width, b.H);
        } else if constexpr (Op == RasterOp::And) {
            AndRows(d, dstStride, s, srcStride, width, b.H);
        } else {
            OrRows(d, dstStride, s, srcStride, width, b.H);
        }
        return Rect{b.Dx, b.Dy, b.W, b.H};
    }

    const bool bottomUp = b.Dy > b.Sy;
    const bool backward = b.Dy == b.Sy && b.Dx > b.Sx;
    for (int row = 0; row < b.H; ++row) {
        const std::ptrdiff_t r = bottomUp ? b.H - 1 - row : row;
        CombineOverlappingRow<Op>(d + r * dstStride, s + r * srcStride, b.W, backward);
    }
    return Rect{b.Dx, b.Dy, b.W, b.H};
}

} // namespace

Rect Union(const Rect& a, const Rect& b) {
    if (a.Empty()) {
        return b;
    }
    if (b.Empty()) {
        return a;
    }
    const int left = std::min(a.X, b.X);
    const int top = std::min(a.Y, b.Y);
    const int right = std::max(a.X + a.W, b.X + b.W);
    const int bottom = std::max(a.Y + a.H, b.Y + b.H);
    return Rect{left, top, right - left, bottom - top};
}

Surface::Surface(int width, int height, std::uint32_t fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

Surface Surface::Blank(int width, int height) {
    Surface blank;
    blank.width_ = std::max(width, 0);
    blank.height_ = std::max(height, 0);
    blank.pixels_.resize(static_cast<std::size_t>(blank.width_) *
                         static_cast<std::size_t>(blank.height_));
    return blank;
}

std::uint32_t Surface::Pixel(int x, int y) const {
    if (!Contains(x, y)) {
        return 0;
    }
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Surface::SetPixel(int x, int y, std::uint32_t v) {
    if (!Contains(x, y)) {
        return;
    }
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = v;
}

void Surface::Fill(std::uint32_t v) {
    std::fill(pixels_.begin(), pixels_.end(), v);
}

Rect Surface::Copy(const Surface& src, int sx, int sy, int dx, int dy, int w, int h) {
    return Apply<RasterOp::Copy>(*this, src, sx, sy, dx, dy, w, h);
}

Rect Surface::And(const Surface& src, int sx, int sy, int dx, int dy, int w, int h) {
    return Apply<RasterOp::And>(*this, src, sx, sy, dx, dy, w, h);
}

Rect Surface::Or(const Surface& src, int sx, int sy, int dx, int dy, int w, int h) {
    return Apply<RasterOp::Or>(*this, src, sx, sy, dx, dy, w, h);
}

Rect Surface::AndOr(const Surface& mask, const Surface& picture, int sx, int sy, int dx, int dy,
                    int w, int h) {
    // Sources of different sizes clip differently, and a source that is this surface changes
    // under the first operation: those take the two steps.
    if (&mask == this || &picture == this || mask.width_ != picture.width_ ||
        mask.height_ != picture.height_) {
        const Rect masked = And(mask, sx, sy, dx, dy, w, h);
        return Union(masked, Or(picture, sx, sy, dx, dy, w, h));
    }
    Blit b{};
    if (!ClipBlit(mask, *this, sx, sy, dx, dy, w, h, b)) {
        return {};
    }
    const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(b.Sy) * mask.width_ + b.Sx;
    AndOrRows(Data() + static_cast<std::ptrdiff_t>(b.Dy) * width_ + b.Dx, width_,
              mask.Data() + offset, picture.Data() + offset, mask.width_,
              static_cast<std::size_t>(b.W), b.H);
    return Rect{b.Dx, b.Dy, b.W, b.H};
}

} // namespace quorvel
