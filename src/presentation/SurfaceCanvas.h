// The playing field's off-screen image as the core sees it: the field Surface, the background
// twin it is erased from, and the sprite pictures. It remembers which rectangles changed since
// the last present, so the window repaints only those.
#pragma once

#include "game/Ports.h"
#include "game/Sprites.h"
#include "presentation/Surface.h"

#include <array>
#include <functional>

namespace quorvel {

// The rectangles changed since the last present. Fixed capacity, so a tick never allocates;
// overlapping rectangles are merged, and when the list is full a new rectangle joins the one
// it enlarges least.
class DirtyRects {
  public:
    static constexpr int kCapacity = 32;

    void Add(const Rect& r);
    void Clear() { count_ = 0; }

    bool Empty() const { return count_ == 0; }
    int Count() const { return count_; }
    const Rect& operator[](int i) const { return rects_[static_cast<std::size_t>(i)]; }
    const Rect* begin() const { return rects_.data(); }
    const Rect* end() const { return rects_.data() + count_; }
    // The smallest rectangle holding all of them; empty when there are none.
    Rect Bounds() const;

  private:
    void RemoveAt(int i);

    std::array<Rect, kCapacity> rects_{};
    int count_ = 0;
};

class SurfaceCanvas final : public Canvas {
  public:
    using PresentFn = std::function<void(const DirtyRects&)>;

    // Field and background twin, both white.
    SurfaceCanvas(int width, int height);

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
    void Clear() override;
    void Present() override;

  private:
    Rect WholeField() const { return Rect{0, 0, field_.Width(), field_.Height()}; }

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
