#include "presentation/PictureLoader.h"

#include "presentation/EmfReader.h"
#include "presentation/WmfReader.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace quorvel {
namespace {

// The largest picture file read into memory; a 950 x 650 background is under 2 MiB.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
// Qt's readers refuse a declared size needing more memory than this, before allocating it.
constexpr int kAllocationLimitMiB = 128;

enum class Format { Unknown, Bmp, Gif, Jpeg, Wmf, Emf };

Format FromContent(const QByteArray& head) {
    if (head.startsWith("BM")) {
        return Format::Bmp;
    }
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) {
        return Format::Gif;
    }
    if (head.startsWith("\xFF\xD8\xFF")) {
        return Format::Jpeg;
    }
    if (LooksLikeEmf(head)) {
        return Format::Emf;
    }
    if (LooksLikeWmf(head)) {
        return Format::Wmf;
    }
    return Format::Unknown;
}

Format FromExtension(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("bmp") || suffix == QLatin1String("dib")) {
        return Format::Bmp;
    }
    if (suffix == QLatin1String("gif")) {
        return Format::Gif;
    }
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ||
        suffix == QLatin1String("jpe") || suffix == QLatin1String("jfif")) {
        return Format::Jpeg;
    }
    if (suffix == QLatin1String("wmf")) {
        return Format::Wmf;
    }
    if (suffix == QLatin1String("emf")) {
        return Format::Emf;
    }
    return Format::Unknown;
}

PictureResult DecodeWithQt(const QByteArray& bytes, const char* format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(kAllocationLimitMiB);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        const QString reason = reader.errorString();
        return {{}, reason.isEmpty() ? QStringLiteral("the picture is damaged") : reason};
    }
    return {image, {}};
}

PictureResult Decode(const QByteArray& bytes, Format format) {
    switch (format) {
    case Format::Bmp:
        return DecodeWithQt(bytes, "bmp");
    case Format::Gif:
        return DecodeWithQt(bytes, "gif");
    case Format::Jpeg:
        return DecodeWithQt(bytes, "jpeg");
    case Format::Wmf:
        return DecodeWmf(bytes);
    case Format::Emf:
        return DecodeEmf(bytes);
    case Format::Unknown:
        break;
    }
    return {{}, QStringLiteral("the file is not a BMP, GIF, JPEG, WMF or EMF picture")};
}

PictureResult Failure(const QString& path, const QString& reason) {
    return {{}, QStringLiteral("Cannot load the picture \"%1\": %2.").arg(path, reason)};
}

} // namespace

PictureResult LoadPicture(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return Failure(path, QStringLiteral("the file does not exist"));
    }
    if (!info.isFile()) {
        return Failure(path, QStringLiteral("it is not a file"));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Failure(path, file.errorString());
    }
    if (file.size() > kMaxFileBytes) {
        return Failure(path, QStringLiteral("the file is too large"));
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) {
        return Failure(path, QStringLiteral("the file is empty"));
    }
    Format format = FromContent(bytes);
    if (format == Format::Unknown) {
        format = FromExtension(path);
    }
    PictureResult result = Decode(bytes, format);
    if (!result.ok()) {
        return Failure(path, result.error);
    }
    if (result.image.format() != QImage::Format_ARGB32) {
        result.image = result.image.convertToFormat(QImage::Format_ARGB32);
    }
    return result;
}

} // namespace quorvel
