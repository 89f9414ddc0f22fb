// SPDX-License-Identifier: GPL-3.0-or-later
// What the picture fuzz targets share. Linking this also gives them the application object the
// game has while it loads pictures (metafile text needs its fonts), on the offscreen platform.
#pragma once

#include "presentation/PictureLoader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace quorvel::fuzz {

// The input, without a copy.
QByteArray Bytes(const std::uint8_t* data, std::size_t size);

// A picture either comes back or is refused with a reason.
void CheckPicture(const PictureResult& result);

// While fuzzing, pictures of more than a megapixel are passed over: each costs tens of
// milliseconds of page faults alone, which slowed the fuzzer tenfold, and they run the same code
// as small ones. The replay of the inputs as a test, and the unit tests, take them.
bool TooLargeToFuzz(double width, double height);
// The same for a metafile, from the size its header gives: an EMF's bounds, or a WMF's
// placeable header (without one, only the drawing tells the size).
bool EmfTooLargeToFuzz(const std::uint8_t* data, std::size_t size);
bool WmfTooLargeToFuzz(const std::uint8_t* data, std::size_t size);

} // namespace quorvel::fuzz
