// Picture loading for the playing field background (BMP, GIF, JPEG, WMF or EMF) and the brick
// pictures (EMF). Damaged, truncated or unknown files come back as an error text naming the
// file; nothing here throws, aborts or writes to the console.
#pragma once

#include <QImage>
#include <QString>

namespace quorvel {

struct PictureResult {
    QImage image;  // QImage::Format_ARGB32 at the picture's own size; null on failure
    QString error; // empty on success
    bool ok() const { return !image.isNull(); }
};

// The format is chosen by the file's first bytes; the extension decides only when they match
// no known format.
PictureResult LoadPicture(const QString& path);

// The same for a file's bytes already read; `path` names the file in the error text and gives
// the extension.
PictureResult DecodePicture(const QByteArray& bytes, const QString& path);

} // namespace quorvel
