// SPDX-License-Identifier: GPL-3.0-or-later
// The name sprites shown above falling bonus chips: the bonus's name in blue on black, in a
// box of fixed size, with a mask that is black exactly where the letters are. They are rendered
// with the system's fonts, so a QGuiApplication must exist.
#pragma once

#include "game/Ports.h"
#include "game/Sprites.h"
#include "presentation/Surface.h"

#include <QFont>
#include <QString>

#include <array>

namespace quorvel {

class SurfaceCanvas;

inline constexpr std::uint32_t kNameColour = 0xFF0000FF;

struct NameSpritePictures {
    Surface Picture;
    Surface Mask;
};

// The name the sprite shows, in the player's language, and the font it is drawn in. Every
// translation fits the box (the window's tests measure them).
QString NameSpriteText(const NameSpriteInfo& info);
QFont NameSpriteFont();

// The text centred in its Width x Height box; a text too long for the box is clipped.
NameSpritePictures RenderNameSprite(const NameSpriteInfo& info);

void InstallNameSprites(SurfaceCanvas& canvas);
void InstallNameSprite(SurfaceCanvas& canvas, ChipKind name);
// The shape sprites and the name sprites: every SpriteId.
void InstallAllSprites(SurfaceCanvas& canvas);

// The window's game draws through this: everything goes to the field's canvas, and a name sprite
// is rendered the first time it is drawn. Most games show a few of the seventeen names, and
// rendering text costs start-up more than any other sprite.
class NameSpriteCanvas final : public Canvas {
  public:
    explicit NameSpriteCanvas(SurfaceCanvas& canvas) : canvas_(canvas) {}

    void Erase(int x, int y, int w, int h) override;
    void And(SpriteId sprite, int x, int y, int w, int h) override;
    void Or(SpriteId sprite, int x, int y, int w, int h) override;
    void Draw(SpriteId mask, SpriteId picture, int x, int y, int w, int h) override;
    void Clear() override;
    void Present() override;

  private:
    void Need(SpriteId sprite);

    SurfaceCanvas& canvas_;
    std::array<bool, kChipKinds> rendered_{}; // in the order of kNameSprites
};

} // namespace quorvel
