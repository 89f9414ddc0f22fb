// SPDX-License-Identifier: GPL-3.0-or-later
// A rectangle of 32-bit pixels and the three raster operations every sprite is drawn with:
// copy, AND and OR. The playing field, its background twin and every sprite picture are
// Surfaces. Pure C++ so the simulator and the tests draw exactly what the window draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

namespace quorvel {

// Pixels are 0xFFRRGGBB, the memory layout of QImage::Format_RGB32.
inline constexpr std::uint32_t kBlack = 0xFF000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFFFF;

struct Rect {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;

    bool Empty() const { return W <= 0 || H <= 0; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(W) * H; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The smallest rectangle holding both; an empty one adds nothing.
Rect Union(const Rect& a, const Rect& b);

// Memory from calloc: pages the kernel hands out fresh are zero already, so a big surface costs
// nothing until it is drawn on, and each of its pages is touched once, by the drawing.
template <typename T> struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <typename U> ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (void* p = std::calloc(n, sizeof(T)))
            return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) noexcept { std::free(p); }
    // Value-initialised elements are the zero bytes calloc gave.
    template <typename U> void construct(U*) noexcept {}
    template <typename U, typename... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <typename U>
    friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator<U>&) {
        return true;
    }
};

class Surface {
  public:
    Surface() = default;
    // A negative size counts as zero.
    Surface(int width, int height, std::uint32_t fill = kWhite);
    // Every pixel 0, which is no colour of the field's: for a surface that is drawn over whole
    // before it is shown. Its memory is not touched until then.
    static Surface Blank(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Row-major, stride == Width().
    std::uint32_t* Data() { return pixels_.data(); }
    const std::uint32_t* Data() const { return pixels_.data(); }

    // Outside the surface Pixel reads 0 and SetPixel does nothing.
    std::uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t v);
    void Fill(std::uint32_t v);

    // Rectangle operations from src (top-left at sx, sy) onto this surface at (dx, dy), size
    // w x h, clipped against both surfaces' edges. Each returns the rectangle of this surface
    // that it changed, empty when nothing was left after clipping. src may be this surface.
    Rect Copy(const Surface& src, int sx, int sy, int dx, int dy, int w, int h);
    Rect And(const Surface& src, int sx, int sy, int dx, int dy, int w, int h);
    Rect Or(const Surface& src, int sx, int sy, int dx, int dy, int w, int h);
    // And with mask, then Or with picture, both from (sx, sy): a sprite drawn through its mask.
    // The pixels are exactly those of the two operations in turn; where both sources have the
    // same size and neither is this surface, it reads and writes this surface once instead of
    // twice. Returns the smallest rectangle holding what either operation changed.
    Rect AndOr(const Surface& mask, const Surface& picture, int sx, int sy, int dx, int dy, int w,
               int h);

  private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t, ZeroedAllocator<std::uint32_t>> pixels_;
};

} // namespace quorvel
