// SPDX-License-Identifier: GPL-3.0-or-later
// A small Enhanced Metafile player for the records simple vector artwork uses: pens, solid
// brushes, rectangles, ellipses and polygons. Other records are skipped. The picture is drawn
// without antialiasing onto a transparent image of the header's bounds, one logical unit to
// one pixel, so a 73 x 25 metafile gives a 73 x 25 image.
#pragma once

#include "presentation/PictureLoader.h"

#include <QByteArray>

namespace quorvel {

// The error text describes the fault; the caller adds the file name.
PictureResult DecodeEmf(const QByteArray& bytes);

// True when the bytes begin with an Enhanced Metafile header.
bool LooksLikeEmf(const QByteArray& head);

} // namespace quorvel
