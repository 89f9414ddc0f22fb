#include "presentation/PictureLoader.h"

#include "presentation/EmfReader.h"
#include "presentation/WmfReader.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quorvel {
namespace {

// The largest picture file read into memory; a 950 x 650 background is under 2 MiB.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
// Qt's readers refuse a declared size needing more memory than this, before allocating it.
constexpr int kAllocationLimitMiB = 128;
// The pixels that fit the limit as 32-bit colour, which every picture becomes.
constexpr qint64 kMaxRasterPixels = qint64{kAllocationLimitMiB} * 1024 * 1024 / 4;

// The work of decoding a picture and turning it into 32-bit colour, in nanoseconds of this
// machine per pixel and per byte of the file, measured on noise, the content hardest to decode;
// and the most a picture may cost, so that loading one, with what the caller then does with its
// pixels, stays well under a second.
struct DecodeCost {
    qint64 perPixel;
    qint64 perByte;
};
constexpr DecodeCost kBmpCost{12, 2};
constexpr DecodeCost kGifCost{22, 25};
constexpr DecodeCost kJpegCost{12, 20};
constexpr DecodeCost kProgressiveJpegCost{18, 65}; // decoded in several passes
constexpr qint64 kMostDecodeWork = 600'000'000;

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

// True when the JPEG's first frame is progressive: its frame marker comes before the scans.
bool ProgressiveJpeg(const QByteArray& bytes) {
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
    qsizetype at = 2; // after the start of image
    while (at + 4 <= bytes.size() && byte(at) == 0xFF) {
        const unsigned char marker = byte(at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame || marker == 0xDA) {
            return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
        }
        at += 2 + ((byte(at + 2) << 8) | byte(at + 3));
    }
    return false;
}

PictureResult DecodeWithQt(const QByteArray& bytes, const char* format, DecodeCost cost) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(kAllocationLimitMiB);
    // The header's size, read before any pixel is decoded.
    if (const QSize size = reader.size(); size.isValid()) {
        const qint64 pixels = qint64{size.width()} * size.height();
        if (pixels > kMaxRasterPixels) {
            return {{},
                    QStringLiteral("the picture is too large (%1 x %2 pixels)")
                        .arg(size.width())
                        .arg(size.height())};
        }
        if (pixels * cost.perPixel + bytes.size() * cost.perByte > kMostDecodeWork) {
            return {{}, QStringLiteral("the picture would take too long to decode")};
        }
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        const QString reason = reader.errorString();
        return {{}, reason.isEmpty() ? QStringLiteral("the picture is damaged") : reason};
    }
    return {image, {}};
}

std::uint32_t Le32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A BMP file cut short: Qt's reader fills the missing rows with black and calls it a success,
// so the lengths the headers give are checked first. Empty when the file is whole.
QString TruncatedBmp(const QByteArray& bytes) {
    constexpr qsizetype kFileHeader = 14;
    constexpr qsizetype kInfoHeader = 40; // the fields read below lie within it
    if (bytes.size() < kFileHeader + kInfoHeader || !bytes.startsWith("BM"))
        return {}; // too short to be one: Qt's reader says what is wrong
    const std::int64_t size = bytes.size();
    const std::int64_t declared = Le32(bytes, 2); // 0 is allowed: "not given"
    const std::int64_t pixels = Le32(bytes, 10);
    const auto width = static_cast<std::int32_t>(Le32(bytes, 18));
    const auto height = static_cast<std::int32_t>(Le32(bytes, 22));
    const std::int64_t bits =
        static_cast<unsigned char>(bytes[28]) | (static_cast<unsigned char>(bytes[29]) << 8);
    const std::uint32_t compression = Le32(bytes, 30);
    std::int64_t needed = std::max(declared, pixels);
    if ((compression == 0 || compression == 3) && width > 0 && bits > 0) {
        const std::int64_t stride = (static_cast<std::int64_t>(width) * bits + 31) / 32 * 4;
        const std::int64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
        // Saturated: a header may announce more bytes than 64 bits can count.
        constexpr std::int64_t kBeyondAnyFile = std::int64_t{1} << 62;
        const std::int64_t image =
            rows != 0 && stride > kBeyondAnyFile / rows ? kBeyondAnyFile : stride * rows;
        needed = std::max(needed, pixels + image);
    }
    if (size >= needed)
        return {};
    return QStringLiteral("the file is shorter than its header says (%1 of %2 bytes)")
        .arg(size)
        .arg(needed);
}

// The usual background file, an uncompressed 24-bit BMP, decoded straight to RGB32 in one pass
// over its rows: Qt's reader takes ten times as long for it. Null for any other kind of BMP, and
// for one whose rows do not all lie in the file; Qt's reader then decides.
QImage PlainBmp(const QByteArray& bytes) {
    constexpr qsizetype kHeaders = 14 + 40;
    if (bytes.size() < kHeaders || !bytes.startsWith("BM"))
        return {};
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
    const std::int64_t pixels = Le32(bytes, 10);
    const std::uint32_t infoSize = Le32(bytes, 14);
    const auto width = static_cast<std::int32_t>(Le32(bytes, 18));
    const auto height = static_cast<std::int32_t>(Le32(bytes, 22));
    const int planes = byte(26) | (byte(27) << 8);
    const int bits = byte(28) | (byte(29) << 8);
    const std::uint32_t compression = Le32(bytes, 30);
    if (infoSize < 40 || planes != 1 || bits != 24 || compression != 0 || width <= 0 ||
        height == 0 || height == std::numeric_limits<std::int32_t>::min())
        return {};
    const std::int64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
    const std::int64_t stride = (static_cast<std::int64_t>(width) * 3 + 3) / 4 * 4;
    if (width * rows > kMaxRasterPixels || pixels < kHeaders ||
        pixels + stride * rows > bytes.size())
        return {};
    QImage image(width, static_cast<int>(rows), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData()) + pixels;
    for (int y = 0; y < image.height(); ++y) {
        // Rows run from the bottom up unless the height is negative.
        const std::int64_t fileRow = height > 0 ? rows - 1 - y : y;
        const unsigned char* in = data + fileRow * stride;
        auto* out = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, in += 3)
            out[x] =
                0xFF000000u | (std::uint32_t{in[2]} << 16) | (std::uint32_t{in[1]} << 8) | in[0];
    }
    return image;
}

// A GIF cut short inside its picture: Qt's reader, too, shows the rows it got and calls it a
// success. The picture is whole when the data blocks of the first image, the one shown, end
// inside the file. Empty when it is whole, or when the walk meets something it does not know:
// Qt's reader then says what is wrong.
QString TruncatedGif(const QByteArray& bytes) {
    constexpr qsizetype kScreenEnd = 13; // signature, version, logical screen
    const qsizetype size = bytes.size();
    if (size < kScreenEnd) {
        return {};
    }
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
    const auto colourTable = [](unsigned char flags) {
        return (flags & 0x80) != 0 ? 3 * (qsizetype{2} << (flags & 7)) : 0;
    };
    qsizetype at = kScreenEnd + colourTable(byte(10));
    // Steps over a chain of data blocks; false when the file ends before its terminator.
    const auto skipBlocks = [&] {
        while (at < size) {
            const unsigned char length = byte(at++);
            if (length == 0) {
                return true;
            }
            at += length;
        }
        return false;
    };
    while (at < size) {
        const unsigned char kind = byte(at++);
        if (kind == 0x21) { // an extension: its label, then data blocks
            ++at;
            if (!skipBlocks()) {
                break;
            }
        } else if (kind == 0x2C) { // the image: descriptor, colour table, code size, data blocks
            if (size - at < 9) {
                break;
            }
            at += 9 + colourTable(byte(at + 8)) + 1;
            if (skipBlocks()) {
                return {};
            }
            break;
        } else {
            return {};
        }
    }
    return QStringLiteral("the file ends inside the picture");
}

PictureResult Decode(const QByteArray& bytes, Format format, PictureFormat wanted) {
    switch (format) {
    case Format::Bmp:
        if (const QString cut = TruncatedBmp(bytes); !cut.isEmpty())
            return {{}, cut};
        if (wanted == PictureFormat::Opaque) {
            if (QImage plain = PlainBmp(bytes); !plain.isNull())
                return {std::move(plain), {}};
        }
        return DecodeWithQt(bytes, "bmp", kBmpCost);
    case Format::Gif:
        if (const QString cut = TruncatedGif(bytes); !cut.isEmpty())
            return {{}, cut};
        return DecodeWithQt(bytes, "gif", kGifCost);
    case Format::Jpeg:
        return DecodeWithQt(bytes, "jpeg",
                            ProgressiveJpeg(bytes) ? kProgressiveJpegCost : kJpegCost);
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

PictureResult LoadPicture(const QString& path, PictureFormat format) {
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
    return DecodePicture(file.readAll(), path, format);
}

PictureResult DecodePicture(const QByteArray& bytes, const QString& path, PictureFormat wanted) {
    if (bytes.isEmpty()) {
        return Failure(path, QStringLiteral("the file is empty"));
    }
    Format format = FromContent(bytes);
    if (format == Format::Unknown) {
        format = FromExtension(path);
    }
    PictureResult result = Decode(bytes, format, wanted);
    if (!result.ok()) {
        return Failure(path, result.error);
    }
    // Most BMP and JPEG files decode straight to RGB32, which is what an opaque picture needs:
    // no copy then. Everything else goes through ARGB32 first, so that what a picture leaves
    // transparent becomes the same colour whichever format it was decoded in.
    if (wanted == PictureFormat::Opaque && result.image.format() == QImage::Format_RGB32) {
        return result;
    }
    if (result.image.format() != QImage::Format_ARGB32) {
        result.image = result.image.convertToFormat(QImage::Format_ARGB32);
    }
    if (wanted == PictureFormat::Opaque) {
        result.image = result.image.convertToFormat(QImage::Format_RGB32);
    }
    return result;
}

} // namespace quorvel
