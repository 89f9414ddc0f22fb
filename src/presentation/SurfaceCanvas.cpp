#include "presentation/SurfaceCanvas.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace quorvel {

namespace {

// Marks n >= 1 tiles in whole words, the last word overlapping the one before it: a sprite
// spans a few tiles per row, and a call to memset for each row would cost more than the marking.
void MarkTiles(std::uint8_t* tile, int n, std::uint8_t mark) {
    const std::uint64_t word = 0x0101010101010101ULL * mark;
    if (n >= 8) {
        for (int i = 0; i + 8 < n; i += 8)
            std::memcpy(tile + i, &word, 8);
        std::memcpy(tile + n - 8, &word, 8);
    } else if (n >= 4) {
        std::memcpy(tile, &word, 4);
        std::memcpy(tile + n - 4, &word, 4);
    } else {
        tile[0] = mark;
        tile[n - 1] = mark;
        tile[n / 2] = mark;
    }
}

} // namespace

DirtyRects::DirtyRects(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      columns_((width_ + kTile - 1) / kTile), rows_((height_ + kTile - 1) / kTile),
      tiles_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0),
      firstRow_(rows_), lastRow_(-1), firstColumn_(static_cast<std::size_t>(rows_), columns_),
      lastColumn_(static_cast<std::size_t>(rows_), -1) {
    // At most one run for every other tile of a row, in every row.
    rects_.reserve(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_ / 2 + 1));
}

void DirtyRects::Add(const Rect& r) {
    if (r.Empty())
        return;
    // Only the part within the field counts; computed wide so that no sum overflows.
    const long long x0 = std::max<long long>(r.X, 0);
    const long long y0 = std::max<long long>(r.Y, 0);
    const long long x1 = std::min<long long>(static_cast<long long>(r.X) + r.W, width_);
    const long long y1 = std::min<long long>(static_cast<long long>(r.Y) + r.H, height_);
    if (x1 <= x0 || y1 <= y0)
        return;
    const auto c0 = static_cast<int>(x0 / kTile), c1 = static_cast<int>((x1 - 1) / kTile);
    const auto r0 = static_cast<int>(y0 / kTile), r1 = static_cast<int>((y1 - 1) / kTile);
    for (int row = r0; row <= r1; ++row) {
        std::uint8_t* tile = tiles_.data() + static_cast<std::size_t>(row) * columns_;
        MarkTiles(tile + c0, c1 - c0 + 1, mark_);
        const auto at = static_cast<std::size_t>(row);
        firstColumn_[at] = std::min(firstColumn_[at], c0);
        lastColumn_[at] = std::max(lastColumn_[at], c1);
    }
    firstRow_ = std::min(firstRow_, r0);
    lastRow_ = std::max(lastRow_, r1);
    rectsStale_ = true;
}

void DirtyRects::Clear() {
    // A new mark unmarks every tile at once; only when the marks run out is the grid wiped.
    if (Empty())
        return;
    if (++mark_ == 0) {
        std::fill(tiles_.begin(), tiles_.end(), std::uint8_t{0});
        mark_ = 1;
    }
    for (int row = firstRow_; row <= lastRow_; ++row) {
        firstColumn_[static_cast<std::size_t>(row)] = columns_;
        lastColumn_[static_cast<std::size_t>(row)] = -1;
    }
    firstRow_ = rows_;
    lastRow_ = -1;
    rects_.clear();
    rectsStale_ = false;
}

const std::vector<Rect>& DirtyRects::Rects() const {
    if (!rectsStale_)
        return rects_;
    rectsStale_ = false;
    rects_.clear();
    // Runs of changed tiles in each row. A run that repeats a rectangle ending just above it
    // makes that rectangle taller instead of adding another.
    for (int row = firstRow_; row <= lastRow_; ++row) {
        const std::uint8_t* tile = tiles_.data() + static_cast<std::size_t>(row) * columns_;
        const int y = row * kTile;
        const int h = std::min(kTile, height_ - y);
        const int last = lastColumn_[static_cast<std::size_t>(row)];
        for (int c = firstColumn_[static_cast<std::size_t>(row)]; c <= last;) {
            if (tile[c] != mark_) {
                ++c;
                continue;
            }
            const int start = c;
            while (c <= last && tile[c] == mark_)
                ++c;
            const int x = start * kTile;
            const Rect run{x, y, std::min(c * kTile, width_) - x, h};
            const auto above = std::find_if(rects_.begin(), rects_.end(), [&](const Rect& r) {
                return r.X == run.X && r.W == run.W && r.Y + r.H == run.Y;
            });
            if (above != rects_.end())
                above->H += run.H;
            else
                rects_.push_back(run);
        }
    }
    return rects_;
}

Rect DirtyRects::Bounds() const {
    Rect bounds;
    for (const Rect& r : *this)
        bounds = Union(bounds, r);
    return bounds;
}

SurfaceCanvas::SurfaceCanvas(int width, int height)
    : field_(width, height, kWhite), background_(width, height, kWhite), dirty_(width, height) {}

void SurfaceCanvas::SetSprite(SpriteId id, Surface picture) {
    const auto index = static_cast<std::size_t>(id);
    if (index < sprites_.size()) {
        sprites_[index] = std::move(picture);
    }
}

const Surface& SurfaceCanvas::Sprite(SpriteId id) const {
    const auto index = static_cast<std::size_t>(id);
    return index < sprites_.size() ? sprites_[index] : none_;
}

void SurfaceCanvas::SetBackgroundPicture(const Surface& picture) {
    background_.Fill(kWhite);
    background_.Copy(picture, 0, 0, 0, 0, picture.Width(), picture.Height());
    field_.Copy(background_, 0, 0, 0, 0, background_.Width(), background_.Height());
    dirty_.Add(WholeField());
}

void SurfaceCanvas::Erase(int x, int y, int w, int h) {
    dirty_.Add(field_.Copy(background_, x, y, x, y, w, h));
}

void SurfaceCanvas::And(SpriteId sprite, int x, int y, int w, int h) {
    dirty_.Add(field_.And(Sprite(sprite), 0, 0, x, y, w, h));
}

void SurfaceCanvas::Or(SpriteId sprite, int x, int y, int w, int h) {
    dirty_.Add(field_.Or(Sprite(sprite), 0, 0, x, y, w, h));
}

void SurfaceCanvas::Draw(SpriteId mask, SpriteId picture, int x, int y, int w, int h) {
    const Surface& m = Sprite(mask);
    const Surface& p = Sprite(picture);
    if (m.Width() != p.Width() || m.Height() != p.Height()) {
        // Clipped to different sizes, the two steps change different rectangles.
        And(mask, x, y, w, h);
        Or(picture, x, y, w, h);
        return;
    }
    dirty_.Add(field_.AndOr(m, p, 0, 0, x, y, w, h));
}

void SurfaceCanvas::Clear() {
    field_.Copy(background_, 0, 0, 0, 0, background_.Width(), background_.Height());
    dirty_.Add(WholeField());
}

void SurfaceCanvas::Present() {
    if (present_) {
        present_(dirty_);
    }
    dirty_.Clear();
}

Surface BuiltInBackground() {
    constexpr int kWidth = 950;
    constexpr int kHeight = 650;
    constexpr int kSpacing = 130; // px between parallel diagonals
    constexpr int kThickness = 2; // px
    constexpr std::uint32_t kLight = 0xFFC0C0C0;
    constexpr std::uint32_t kDark = 0xFFA0A0A4;
    Surface picture(kWidth, kHeight, kLight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int rising = (x + y) % kSpacing;
            const int falling = (x - y + kHeight * kSpacing) % kSpacing;
            if (rising < kThickness || falling < kThickness) {
                picture.SetPixel(x, y, kDark);
            }
        }
    }
    return picture;
}

} // namespace quorvel
