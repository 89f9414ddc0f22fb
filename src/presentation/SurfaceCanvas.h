// SPDX-License-Identifier: GPL-3.0-or-later
// The playing field's off-screen image as the core sees it: the field Surface, the background
// twin it is erased from, and the sprite pictures. It remembers which rectangles changed since
// the last present, so the window repaints only those.
#pragma once

#include "game/Ports.h"
#include "game/Sprites.h"
#include "presentation/Surface.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace quorvel {

// The area changed since the last present, kept as a grid of 8 x 8 px tiles, one bit a tile:
// marking a rectangle sets a run of bits in each of its few rows of tiles, however many sprites
// a tick draws. The changed tiles are turned into a short list of rectangles (runs of tiles,
// stacked where rows agree) when they are read. The storage is sized once, so a tick never
// allocates.
class DirtyRects {
  public:
    static constexpr int kTile = 8; // px

    DirtyRects(int width, int height);

    void Add(const Rect& r);
    void Clear();

    bool Empty() const { return firstRow_ > lastRow_; }
    int Count() const { return static_cast<int>(Rects().size()); }
    const Rect& operator[](int i) const { return Rects()[static_cast<std::size_t>(i)]; }
    const Rect* begin() const { return Rects().data(); }
    const Rect* end() const { return Rects().data() + Rects().size(); }
    // The smallest rectangle holding all of them; empty when there are none.
    Rect Bounds() const;

  private:
    friend class SurfaceCanvas;

    // Marks a non-empty rectangle that lies wholly within the field, as the rectangles the
    // field's own operations report do.
    void AddInside(const Rect& r);
    const std::vector<Rect>& Rects() const;
    // The first column from `from` on whose tile in this row is changed (wanted) or unchanged;
    // columns_ when there is none.
    int NextColumn(const std::uint64_t* row, int from, bool wanted) const;

    int width_;
    int height_;
    int columns_;
    int rows_;
    int words_;                        // per row of tiles
    std::vector<std::uint64_t> tiles_; // rows_ x words_, bit c % 64 of word c / 64: column c
    int firstRow_;                     // the rows holding changed tiles
    int lastRow_;
    mutable std::vector<Rect> rects_; // built from the tiles when read
    mutable bool rectsStale_ = false;
};

class SurfaceCanvas final : public Canvas {
  public:
    using PresentFn = std::function<void(const DirtyRects&)>;

    // Field and background twin, both white.
    SurfaceCanvas(int width, int height);
    // Both blank (every pixel 0) and not yet in memory, for an owner that sets the background
    // picture, and with it the field, before anything is shown: a white fill would be painted
    // over at once, and would have every page of both surfaces touched twice.
    struct Unpainted {};
    SurfaceCanvas(int width, int height, Unpainted);

    Surface& Field() { return field_; }
    const Surface& Field() const { return field_; }
    Surface& Background() { return background_; }
    const Surface& Background() const { return background_; }

    void SetSprite(SpriteId id, Surface picture);
    // An id outside the sprite table gives an empty surface.
    const Surface& Sprite(SpriteId id) const;

    // Clears both surfaces to white and copies the picture unscaled to their top-left corner;
    // what it does not cover stays white on both, so sprites are erased cleanly there too.
    void SetBackgroundPicture(const Surface& picture);

    void SetPresentCallback(PresentFn fn) { present_ = std::move(fn); }
    const DirtyRects& Dirty() const { return dirty_; }

    // Canvas
    void Erase(int x, int y, int w, int h) override;
    void And(SpriteId sprite, int x, int y, int w, int h) override;
    void Or(SpriteId sprite, int x, int y, int w, int h) override;
    void Draw(SpriteId mask, SpriteId picture, int x, int y, int w, int h) override;
    void Clear() override;
    void Present() override;

  private:
    Rect WholeField() const { return Rect{0, 0, field_.Width(), field_.Height()}; }
    // Notes a rectangle that an operation on the field reports as changed.
    void Mark(const Rect& changed);

    Surface field_;
    Surface background_;
    std::array<Surface, kSpriteCount> sprites_;
    Surface none_;
    DirtyRects dirty_;
    PresentFn present_;
};

// The picture both surfaces hold when no background file can be loaded: 950 x 650, light
// grey crossed by darker grey diagonals.
Surface BuiltInBackground();

} // namespace quorvel
