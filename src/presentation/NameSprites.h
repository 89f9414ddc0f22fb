// The name sprites shown above falling bonus chips: the bonus's name in blue on black, in a
// box of fixed size, with a mask that is black exactly where the letters are. They are rendered
// once at start-up with the system's fonts, so a QGuiApplication must exist.
#pragma once

#include "game/Sprites.h"
#include "presentation/Surface.h"

namespace quorvel {

class SurfaceCanvas;

inline constexpr std::uint32_t kNameColour = 0xFF0000FF;

struct NameSpritePictures {
    Surface Picture;
    Surface Mask;
};

// The text centred in its Width x Height box; a text too long for the box is clipped.
NameSpritePictures RenderNameSprite(const NameSpriteInfo& info);

void InstallNameSprites(SurfaceCanvas& canvas);
// The shape sprites and the name sprites: every SpriteId.
void InstallAllSprites(SurfaceCanvas& canvas);

} // namespace quorvel
