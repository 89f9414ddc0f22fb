// SPDX-License-Identifier: GPL-3.0-or-later
// Picture loading for the playing field background (BMP, GIF, JPEG, WMF or EMF) and the brick
// pictures (EMF). Damaged, truncated or unknown files come back as an error text naming the
// file; nothing here throws, aborts or writes to the console.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

namespace quorvel {

struct PictureResult {
    QImage image;  // in the format asked for, at the picture's own size; null on failure
    QString error; // empty on success
    bool ok() const { return !image.isNull(); }
};

// The pixel formats a picture can be asked for: ARGB32 keeps what a picture leaves transparent;
// Opaque is RGB32, the playing field's own format, with the transparency ARGB32 would keep
// dropped and the colours under it left.
enum class PictureFormat { Argb32, Opaque };

// The format is chosen by the file's first bytes; the extension decides only when they match
// no known format.
PictureResult LoadPicture(const QString& path, PictureFormat format = PictureFormat::Argb32);

// The same for a file's bytes already read; `path` names the file in the error text and gives
// the extension.
PictureResult DecodePicture(const QByteArray& bytes, const QString& path,
                            PictureFormat format = PictureFormat::Argb32);

// Rows of RGB32 pixels a picture is loaded onto, such as the playing field's background.
struct PixelRows {
    std::uint32_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
    qsizetype Stride = 0; // pixels from the start of one row to the next
};

struct PictureOnto {
    QString error; // empty on success
    // The error's reason alone, without the file's name or a closing full stop: for a caller
    // that names the file in a sentence of its own.
    QString reason;
    bool changed = false; // the rows were written to, even if the picture then failed
    bool ok() const { return error.isEmpty(); }
};

// Loads a picture onto the rows in the Opaque format, unscaled from their top-left corner, and
// fills what it does not cover with `uncovered`; what lies beyond the rows is never decoded. The
// usual background, an uncompressed 24-bit BMP, is read a few rows at a time straight into them,
// with no copy of the file or of the picture; other files are decoded whole first. A file that
// cannot be read leaves the rows unchanged, unless reading fails part way through its pixels.
PictureOnto LoadPictureOnto(const QString& path, const PixelRows& target, std::uint32_t uncovered);

// The same for a file's bytes already read, as DecodePicture.
PictureOnto DecodePictureOnto(const QByteArray& bytes, const QString& path, const PixelRows& target,
                              std::uint32_t uncovered);

} // namespace quorvel
