// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmaps inside Windows Metafiles, for the device layer: libwmf decodes them, but only after
// we have checked that the bitmap is whole, because its decoder trusts the header it is given.
#pragma once

#include "presentation/MetafileCanvas.h"

#include <QImage>

#include <libwmf/api.h>
#include <libwmf/ipa.h>

namespace quorvel {

// The device layer's bitmap callbacks. A damaged bitmap is read as none, and is not drawn.
// Decoding is paid for from the DrawingBudget that api->user_data points to, when it is set.
void ReadWmfBitmap(wmfAPI* api, wmfBMP_Read_t* read);
void FreeWmfBitmap(wmfAPI* api, wmfBMP* bmp);

// False when the bitmap header at `dib` announces more colours than its bit depth allows or
// than the `length` bytes can hold: libwmf allocates the whole colour table it is told of
// before reading any of it.
bool WmfBitmapColoursFit(const unsigned char* dib, qsizetype length);

// The part of a bitmap from column x, row y counted from the bottom, w x h pixels, top row
// first, paid for from the budget; null when the part lies outside the bitmap, is too large or
// cannot be paid for.
QImage WmfBitmapImage(wmfAPI* api, const wmfBMP& bmp, int x, int y, int w, int h,
                      DrawingBudget& budget);

} // namespace quorvel
