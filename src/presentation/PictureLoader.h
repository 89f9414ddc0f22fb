// Picture loading for the playing field background (BMP, GIF, JPEG, WMF or EMF) and the brick
// pictures (EMF). Damaged, truncated or unknown files come back as an error text naming the
// file; nothing here throws, aborts or writes to the console.
#pragma once

#include <QImage>
#include <QString>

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

} // namespace quorvel
