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

bool ClipBlit(const Surface& src, const Surface& dst, int sx, int sy, int dx, int dy, int w, int h,
              Blit& out) {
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
    if constexpr (Op == RasterOp::And) {
        return (d & s) | kBlack;
    } else {
        return d | s | kBlack;
    }
}

template <RasterOp Op>
void CombineRow(std::uint32_t* d, const std::uint32_t* s, int w, bool backward) {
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
    const int dstStride = dst.Width();
    const int srcStride = src.Width();
    std::uint32_t* dstPixels = dst.Data();
    const std::uint32_t* srcPixels = src.Data();

    // Within one surface, walk against the direction of the shift so that no source pixel is
    // overwritten before it is read.
    const bool same = &dst == &src;
    const bool bottomUp = same && b.Dy > b.Sy;
    const bool backward = same && b.Dy == b.Sy && b.Dx > b.Sx;
    for (int row = 0; row < b.H; ++row) {
        const int r = bottomUp ? b.H - 1 - row : row;
        std::uint32_t* d = dstPixels + static_cast<std::ptrdiff_t>(b.Dy + r) * dstStride + b.Dx;
        const std::uint32_t* s =
            srcPixels + static_cast<std::ptrdiff_t>(b.Sy + r) * srcStride + b.Sx;
        CombineRow<Op>(d, s, b.W, backward);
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

} // namespace quorvel
