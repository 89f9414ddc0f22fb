#include "presentation/SurfaceCanvas.h"

#include <limits>
#include <utility>

namespace quorvel {

void DirtyRects::Add(const Rect& r) {
    if (r.Empty()) {
        return;
    }
    // Merging costs nothing when the union is no larger than the two apart: the usual case of a
    // sprite erased and redrawn a few pixels away.
    Rect merged = r;
    for (int i = 0; i < count_;) {
        const Rect& e = rects_[static_cast<std::size_t>(i)];
        const Rect u = Union(e, merged);
        if (u.Area() <= e.Area() + merged.Area()) {
            merged = u;
            RemoveAt(i);
            i = 0; // the larger rectangle may now reach others
        } else {
            ++i;
        }
    }
    if (count_ < kCapacity) {
        rects_[static_cast<std::size_t>(count_++)] = merged;
        return;
    }
    int best = 0;
    long long bestGrowth = std::numeric_limits<long long>::max();
    for (int i = 0; i < count_; ++i) {
        const Rect& e = rects_[static_cast<std::size_t>(i)];
        const long long growth = Union(e, merged).Area() - e.Area();
        if (growth < bestGrowth) {
            bestGrowth = growth;
            best = i;
        }
    }
    Rect& target = rects_[static_cast<std::size_t>(best)];
    target = Union(target, merged);
}

Rect DirtyRects::Bounds() const {
    Rect bounds;
    for (const Rect& r : *this) {
        bounds = Union(bounds, r);
    }
    return bounds;
}

void DirtyRects::RemoveAt(int i) {
    rects_[static_cast<std::size_t>(i)] = rects_[static_cast<std::size_t>(count_ - 1)];
    --count_;
}

SurfaceCanvas::SurfaceCanvas(int width, int height)
    : field_(width, height, kWhite), background_(width, height, kWhite) {}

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
