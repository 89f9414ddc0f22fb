// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the ball, the laser shot and the bonus chip, built from their row shapes.
// Each sprite has an image and a mask of the same size: the mask is black where the sprite is
// opaque and white elsewhere, the image carries the sprite's colour there and black elsewhere,
// so AND-ing the mask and then OR-ing the image paints exactly the opaque pixels.
#pragma once

#include "presentation/Surface.h"

#include <cstdint>

namespace quorvel {

class SurfaceCanvas;

inline constexpr std::uint32_t kRedBallColour = 0xFFD50000;
inline constexpr std::uint32_t kLaserColour = 0xFFFF0000;
// Chip frames 1 to 6.
inline constexpr std::uint32_t kChipColours[6] = {0xFFFF0000, 0xFFFF00FF, 0xFF00FFFF,
                                                  0xFFFFFF00, 0xFF00FF00, 0xFF0000FF};

Surface BallMaskPicture();  // black disc on white, 24 x 24
Surface RedBallPicture();   // the super ball: the disc in red on black
Surface BlackBallPicture(); // never drawn; only its size matters
Surface LaserPicture();     // upward red arrow on black, 16 x 16
Surface LaserMaskPicture();
Surface ChipMaskPicture(); // octagon, 16 x 16
// The chip disc in the colour of frame 1..6 with a white rim, on black; any other frame
// number gives frame 1.
Surface ChipPicture(int frame);

// Installs every picture above; the name sprites are separate (they need fonts).
void InstallShapeSprites(SurfaceCanvas& canvas);

} // namespace quorvel
