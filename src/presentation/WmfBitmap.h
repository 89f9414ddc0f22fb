// Bitmaps inside Windows Metafiles, for the device layer: libwmf decodes them, but only after
// we have checked that the bitmap is whole, because its decoder trusts the header it is given.
#pragma once

#include <QImage>

#include <libwmf/api.h>
#include <libwmf/ipa.h>

namespace quorvel {

// The device layer's bitmap callbacks. A damaged bitmap is read as none, and is not drawn.
void ReadWmfBitmap(wmfAPI* api, wmfBMP_Read_t* read);
void FreeWmfBitmap(wmfAPI* api, wmfBMP* bmp);

// The part of a bitmap from column x, row y counted from the bottom, w x h pixels, top row
// first; null when the part lies outside the bitmap or is too large.
QImage WmfBitmapImage(wmfAPI* api, const wmfBMP& bmp, int x, int y, int w, int h);

} // namespace quorvel
