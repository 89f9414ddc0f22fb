// SPDX-License-Identifier: GPL-3.0-or-later
// What Qt's BMP and GIF readers take on trust, checked or done here instead. Left to Qt, each of
// these files decodes "successfully" to a picture with pixels nobody wrote, showing whatever the
// memory held before: a BMP shorter than its headers, an RLE bitmap that skips pixels (a legal
// thing for one to do), a GIF whose compressed data names codes its table does not hold, and a
// GIF whose first picture, smaller than the screen, has colours of its own.
#pragma once

#include "presentation/PictureLoader.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace quorvel {

// The fields of a BMP's file and info headers that the checks and the decoders read. Those the
// info header does not have, or the file is too short to hold, are 0.
struct BmpHeader {
    std::int64_t declared = 0; // the file's size; 0 is allowed: "not given"
    std::int64_t pixels = 0;   // where the pixel rows start
    std::int64_t headersEnd = 0;
    std::uint32_t infoSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0; // negative when the rows run from the top down
    int planes = 0;
    int bits = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0; // 0: as many as the bits can tell apart
};
// The number of rows, whichever way they run.
inline std::int64_t BmpRows(const BmpHeader& h) {
    return h.height < 0 ? -std::int64_t{h.height} : h.height;
}
// The file header and the usual 40-byte info header.
constexpr qsizetype kBmpHeaders = 14 + 40;

// Empty when the bytes do not start as a BMP does.
std::optional<BmpHeader> ReadBmpHeader(const QByteArray& head);

// Why a BMP of `size` bytes is shorter than its headers say; empty when it is whole.
QString TruncatedBmp(const BmpHeader& header, std::int64_t size);

// True for a bitmap compressed by run lengths (RLE8 or RLE4), which DecodeRleBmp decodes.
bool IsRleBmp(const BmpHeader& header);

// An RLE bitmap as Format_Indexed8 with the file's colours. What its runs skip or leave out has
// the first colour, as on a cleared bitmap. The caller has checked the size and the file's
// length (TruncatedBmp).
PictureResult DecodeRleBmp(const QByteArray& bytes, const BmpHeader& header);

// Why the GIF's first picture, the one shown, cannot be decoded as it stands: its data blocks
// run past the end of the file, or its compressed codes are not ones the table can hold. Empty
// when it is whole, or when the walk meets something it does not know: Qt's reader then says
// what is wrong.
QString DamagedGif(const QByteArray& bytes);

// The GIF as Qt's reader should be given it: when the first picture has a colour table of its
// own and the file a global one too, the picture's table moved into the global one's place. Qt's
// reader fills the screen around a smaller first picture with the background colour of the
// picture's table before it has read that table; from the global table that colour is the same,
// and read. Empty when the file needs no change.
QByteArray GifForQtReader(const QByteArray& bytes);

} // namespace quorvel
