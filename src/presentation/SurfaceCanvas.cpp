// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/SurfaceCanvas.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>

namespace quorvel {

namespace {

// Each tile is one bit, and each row of tiles is stored as whole 64-bit words, so a row's columns
// spread over `words_` words.
constexpr int kWordBits = 64;
constexpr std::uint64_t kAllBits = ~std::uint64_t{0};

// Bits first to last of a word, first <= last < 64.
std::uint64_t BitRun(unsigned first, unsigned last) {
    // The left shift clears the bits below `first` and the right shift clears those above `last`;
    // for first 2 and last 5 that leaves bits 2 to 5, 0x3C.
    return (kAllBits << first) & (kAllBits >> (kWordBits - 1 - last));
}

} // namespace

// `firstRow_` starts past the last row and `lastRow_` at -1, so the range of rows that hold bits
// starts empty and the first AddInside sets both ends.
DirtyRects::DirtyRects(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      columns_((width_ + kTile - 1) / kTile), rows_((height_ + kTile - 1) / kTile),
      words_((columns_ + kWordBits - 1) / kWordBits),
      tiles_(static_cast<std::size_t>(words_) * static_cast<std::size_t>(rows_), 0),
      firstRow_(rows_), lastRow_(-1) {
    // At most one run for every other tile of a row, in every row.
    rects_.reserve(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_ / 2 + 1));
}

// Accepts any rectangle, even one partly or wholly outside the field. For X -10 and W 30 on any
// field at least 20 wide, x0 is 0 and x1 is 20, so only columns 0 to 19 are marked.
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
    AddInside(Rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                   static_cast<int>(y1 - y0)});
}

// Requires a non-empty rectangle lying wholly inside the field. A negative X or Y would wrap in
// the unsigned casts and index outside `tiles_`.
void DirtyRects::AddInside(const Rect& r) {
    // Nothing here is negative: unsigned division is a shift.
    const unsigned c0 = static_cast<unsigned>(r.X) / kTile;
    const unsigned c1 = static_cast<unsigned>(r.X + r.W - 1) / kTile;
    const unsigned r0 = static_cast<unsigned>(r.Y) / kTile;
    const unsigned r1 = static_cast<unsigned>(r.Y + r.H - 1) / kTile;
    const unsigned w0 = c0 / kWordBits;
    const unsigned w1 = c1 / kWordBits;
    const auto stride = static_cast<std::size_t>(words_);
    std::uint64_t* row = tiles_.data() + r0 * stride;
    if (w0 == w1) {
        // A sprite's few tiles: one word a row.
        const std::uint64_t run = BitRun(c0 % kWordBits, c1 % kWordBits);
        for (unsigned y = r0; y <= r1; ++y, row += stride)
            row[w0] |= run;
    } else {
        // Across several words, the first word takes the bits from c0 up, words between are set
        // whole, and the last word takes the bits up to c1.
        const std::uint64_t head = BitRun(c0 % kWordBits, kWordBits - 1);
        const std::uint64_t tail = BitRun(0, c1 % kWordBits);
        for (unsigned y = r0; y <= r1; ++y, row += stride) {
            row[w0] |= head;
            for (unsigned w = w0 + 1; w < w1; ++w)
                row[w] = kAllBits;
            row[w1] |= tail;
        }
    }
    // Widening the row range lets Clear and Rects visit only rows that can hold bits, and the
    // stale flag makes the next Rects rebuild.
    firstRow_ = std::min(firstRow_, static_cast<int>(r0));
    lastRow_ = std::max(lastRow_, static_cast<int>(r1));
    rectsStale_ = true;
}

void DirtyRects::Clear() {
    if (Empty())
        return;
    // Only rows from `firstRow_` to `lastRow_` can have bits set, so only those words are zeroed,
    // not the whole grid.
    std::fill(tiles_.begin() + static_cast<std::ptrdiff_t>(firstRow_) * words_,
              tiles_.begin() + static_cast<std::ptrdiff_t>(lastRow_ + 1) * words_,
              std::uint64_t{0});
    firstRow_ = rows_;
    lastRow_ = -1;
    rects_.clear();
    rectsStale_ = false;
}

// Returns the first column at or after `from` whose bit equals `wanted`, or `columns_` if there is
// none. When searching for a clear bit, `flip` inverts the word, so a search for 0 becomes a
// search for 1.
int DirtyRects::NextColumn(const std::uint64_t* row, int from, bool wanted) const {
    const std::uint64_t flip = wanted ? 0 : kAllBits;
    for (int w = from / kWordBits; w < words_; ++w) {
        std::uint64_t bits = row[w] ^ flip;
        if (w == from / kWordBits)
            bits &= kAllBits << (from % kWordBits);
        // Padding bits past the last column are never set, so a search for a clear bit can land
        // beyond `columns_`; the min caps it there.
        if (bits != 0)
            return std::min(w * kWordBits + std::countr_zero(bits), columns_);
    }
    return columns_;
}

// Rebuilt only after an Add since the last call; otherwise the cached list is returned.
const std::vector<Rect>& DirtyRects::Rects() const {
    if (!rectsStale_)
        return rects_;
    rectsStale_ = false;
    rects_.clear();
    // Runs of changed tiles in each row. A run that repeats a rectangle ending just above it
    // makes that rectangle taller instead of adding another.
    for (int row = firstRow_; row <= lastRow_; ++row) {
        const std::uint64_t* bits = tiles_.data() + static_cast<std::ptrdiff_t>(row) * words_;
        const int y = row * kTile;
        // The bottom tile row and the rightmost run are trimmed to the field's edge, since the
        // field need not be a whole number of tiles.
        const int h = std::min(kTile, height_ - y);
        // After a run, `c` is its first clear column, and the next search for a set bit starts
        // there. For tiles 2 and 3 set in rows 0 and 1, row 0 adds a run and row 1's equal run
        // extends it to two tiles tall.
        for (int c = NextColumn(bits, 0, true); c < columns_; c = NextColumn(bits, c, true)) {
            const int start = c;
            c = NextColumn(bits, c, false);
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

// The field and its background both start white, with a tile grid of the same size.
SurfaceCanvas::SurfaceCanvas(int width, int height)
    : field_(width, height, kWhite), background_(width, height, kWhite), dirty_(width, height) {}

// Blank surfaces hold 0 and leave their memory untouched until something is drawn over them whole.
SurfaceCanvas::SurfaceCanvas(int width, int height, Unpainted)
    : field_(Surface::Blank(width, height)), background_(Surface::Blank(width, height)),
      dirty_(width, height) {}

// An id outside the table is ignored.
void SurfaceCanvas::SetSprite(SpriteId id, Surface picture) {
    const auto index = static_cast<std::size_t>(id);
    if (index < sprites_.size()) {
        sprites_[index] = std::move(picture);
    }
}

const Surface& SurfaceCanvas::Sprite(SpriteId id) const {
    const auto index = static_cast<std::size_t>(id);
    // An id outside the table reads `none_` instead of indexing past the end.
    return index < sprites_.size() ? sprites_[index] : none_;
}

// Filling with white first leaves white wherever the picture is smaller than the field. The copy
// is clipped, so a larger picture is cut at the edges.
void SurfaceCanvas::SetBackgroundPicture(const Surface& picture) {
    background_.Fill(kWhite);
    background_.Copy(picture, 0, 0, 0, 0, picture.Width(), picture.Height());
    field_.Copy(background_, 0, 0, 0, 0, background_.Width(), background_.Height());
    dirty_.Add(WholeField());
}

// Surface operations return rectangles already clipped to the field, which has the grid's size, so
// AddInside may skip clipping. It still needs the empty check.
void SurfaceCanvas::Mark(const Rect& changed) {
    if (!changed.Empty())
        dirty_.AddInside(changed);
}

void SurfaceCanvas::Erase(int x, int y, int w, int h) {
    Mark(field_.Copy(background_, x, y, x, y, w, h));
}

void SurfaceCanvas::And(SpriteId sprite, int x, int y, int w, int h) {
    Mark(field_.And(Sprite(sprite), 0, 0, x, y, w, h));
}

void SurfaceCanvas::Or(SpriteId sprite, int x, int y, int w, int h) {
    Mark(field_.Or(Sprite(sprite), 0, 0, x, y, w, h));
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
    Mark(field_.AndOr(m, p, 0, 0, x, y, w, h));
}

void SurfaceCanvas::Clear() {
    field_.Copy(background_, 0, 0, 0, 0, background_.Width(), background_.Height());
    dirty_.Add(WholeField());
}

void SurfaceCanvas::Present() {
    if (present_) {
        present_(dirty_);
    }
    // The marked tiles are cleared whether or not a present callback is set.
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
            // Adding kHeight * kSpacing keeps x - y non-negative before the remainder. For x 0 and
            // y 1 it gives 129, so each diagonal is two pixels wide in both directions.
            const int falling = (x - y + kHeight * kSpacing) % kSpacing;
            if (rising < kThickness || falling < kThickness) {
                picture.SetPixel(x, y, kDark);
            }
        }
    }
    return picture;
}

} // namespace quorvel
