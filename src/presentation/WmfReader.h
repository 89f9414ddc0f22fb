// SPDX-License-Identifier: GPL-3.0-or-later
// Windows Metafiles, played by libwmf onto a white raster image through our own device layer
// (WmfDevice). A placeable header gives the size at 96 dpi; a metafile without one is sized by
// the extent of its drawing, one unit to one pixel.
#pragma once

#include "presentation/PictureLoader.h"

#include <QByteArray>

namespace quorvel {

// The error text describes the fault; the caller adds the file name.
PictureResult DecodeWmf(const QByteArray& bytes);

// True when the bytes begin with a placeable or a plain metafile header.
bool LooksLikeWmf(const QByteArray& head);

} // namespace quorvel
