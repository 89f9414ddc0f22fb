// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/PictureLoader.h"

#include "presentation/BmpGifChecks.h"
#include "presentation/EmfReader.h"
#include "presentation/WmfReader.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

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

// Why a picture of this size, in a file of this many bytes, is not decoded; empty when it may be.
QString TooCostly(qint64 width, qint64 height, qint64 fileBytes, DecodeCost cost) {
    const qint64 pixels = width * height;
    if (pixels > kMaxRasterPixels) {
        return QStringLiteral("the picture is too large (%1 x %2 pixels)").arg(width).arg(height);
    }
    if (pixels * cost.perPixel + fileBytes * cost.perByte > kMostDecodeWork) {
        return QStringLiteral("the picture would take too long to decode");
    }
    return {};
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
        if (QString costly = TooCostly(size.width(), size.height(), bytes.size(), cost);
            !costly.isEmpty())
            return {{}, costly};
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        const QString reason = reader.errorString();
        return {{}, reason.isEmpty() ? QStringLiteral("the picture is damaged") : reason};
    }
    return {image, {}};
}

// Where the rows of an uncompressed 24-bit BMP lie in its file.
struct PlainRows {
    std::int64_t offset;
    std::int64_t stride; // bytes, padded to a multiple of 4
    std::int32_t width;
    std::int64_t rows;
    bool bottomUp;
};

// Empty for any other kind of BMP, and for one whose rows do not all lie in the file: Qt's
// reader then decides.
std::optional<PlainRows> PlainLayout(const BmpHeader& h, std::int64_t size) {
    if (h.infoSize < 40 || h.planes != 1 || h.bits != 24 || h.compression != 0 || h.width <= 0 ||
        h.height == 0 || h.height == std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    const std::int64_t rows = BmpRows(h);
    const std::int64_t stride = (static_cast<std::int64_t>(h.width) * 3 + 3) / 4 * 4;
    if (h.width * rows > kMaxRasterPixels || h.pixels < kBmpHeaders ||
        h.pixels + stride * rows > size)
        return std::nullopt;
    return PlainRows{h.pixels, stride, h.width, rows, h.height > 0};
}

#if defined(__x86_64__) || defined(__i386__)
// The start-up picture's rows, four pixels in one byte shuffle, on processors that have it
// (nearly all): the opening screen waits for them. Returns how many pixels it converted.
__attribute__((target("ssse3"))) int BgrToRgb32Shuffled(const unsigned char* pixel, int columns,
                                                        std::uint32_t* line) {
    const __m128i order = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    // Each load takes 16 bytes for 12 used: it stops while two more pixels follow in the row.
    for (; x + 6 <= columns; x += 4, pixel += 12) {
        const __m128i bgr = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(line + x),
                         _mm_or_si128(_mm_shuffle_epi8(bgr, order), opaque));
    }
    return x;
}
#endif

// One row of 24-bit BGR triplets as 0xFFRRGGBB. Four pixels at a time from three 32-bit words
// where the bytes lie in that order: a few shifts a pixel instead of three byte loads.
void BgrRowToRgb32(const unsigned char* pixel, int columns, std::uint32_t* line) {
    int x = 0;
#if defined(__x86_64__) || defined(__i386__)
    static const bool shuffle = __builtin_cpu_supports("ssse3");
    if (shuffle) {
        x = BgrToRgb32Shuffled(pixel, columns, line);
        pixel += 3 * x;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        for (; x + 4 <= columns; x += 4, pixel += 12) {
            std::uint32_t w[3];
            std::memcpy(w, pixel, sizeof w);
            line[x] = 0xFF000000u | (w[0] & 0xFFFFFFu);
            line[x + 1] = 0xFF000000u | (w[0] >> 24) | ((w[1] & 0xFFFFu) << 8);
            line[x + 2] = 0xFF000000u | (w[1] >> 16) | ((w[2] & 0xFFu) << 16);
            line[x + 3] = 0xFF000000u | (w[2] >> 8);
        }
    }
    for (; x < columns; ++x, pixel += 3)
        line[x] = 0xFF000000u | (std::uint32_t{pixel[2]} << 16) | (std::uint32_t{pixel[1]} << 8) |
                  pixel[0];
}

// Decodes the top `rows` rows of the picture, the left `columns` pixels of each, to RGB32 in
// `out`. The rows it needs lie together in the file; they are read in blocks of about 64 KiB, so
// the file is never held whole. False when the device gives less than the layout promised.
bool DecodePlainRows(QIODevice& in, const PlainRows& bmp, int columns, int rows, std::uint32_t* out,
                     qsizetype outStride) {
    constexpr std::int64_t kBlockBytes = 64 * 1024;
    const std::int64_t used = std::int64_t{columns} * 3; // of each row in the file
    const std::int64_t perBlock = std::max<std::int64_t>(1, kBlockBytes / bmp.stride);
    std::vector<unsigned char> block(static_cast<std::size_t>((perBlock - 1) * bmp.stride + used));
    // Rows run from the bottom up unless the height is negative.
    const std::int64_t first = bmp.bottomUp ? bmp.rows - rows : 0;
    for (std::int64_t row = first; row < first + rows; row += perBlock) {
        const std::int64_t count = std::min(perBlock, first + rows - row);
        const std::int64_t length = (count - 1) * bmp.stride + used;
        if (!in.seek(bmp.offset + row * bmp.stride) ||
            in.read(reinterpret_cast<char*>(block.data()), length) != length)
            return false;
        for (std::int64_t k = 0; k < count; ++k) {
            const std::int64_t y = bmp.bottomUp ? bmp.rows - 1 - (row + k) : row + k;
            BgrRowToRgb32(block.data() + k * bmp.stride, columns, out + y * outStride);
        }
    }
    return true;
}

// The usual background file, an uncompressed 24-bit BMP, decoded straight to RGB32 in one pass
// over its rows: Qt's reader takes ten times as long for it. Null for any other kind of BMP; Qt's
// reader then decides.
QImage PlainBmp(const QByteArray& bytes) {
    const std::optional<BmpHeader> header = ReadBmpHeader(bytes);
    const std::optional<PlainRows> bmp = header ? PlainLayout(*header, bytes.size()) : std::nullopt;
    if (!bmp)
        return {};
    QImage image(bmp->width, static_cast<int>(bmp->rows), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    if (!DecodePlainRows(in, *bmp, image.width(), image.height(),
                         reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4))
        return {};
    return image;
}

PictureResult Decode(const QByteArray& bytes, Format format, PictureFormat wanted) {
    switch (format) {
    case Format::Bmp:
        if (const std::optional<BmpHeader> header = ReadBmpHeader(bytes)) {
            if (const QString cut = TruncatedBmp(*header, bytes.size()); !cut.isEmpty())
                return {{}, cut};
            if (IsRleBmp(*header)) {
                if (QString costly =
                        TooCostly(header->width, BmpRows(*header), bytes.size(), kBmpCost);
                    !costly.isEmpty())
                    return {{}, costly};
                return DecodeRleBmp(bytes, *header);
            }
        }
        if (wanted == PictureFormat::Opaque) {
            if (QImage plain = PlainBmp(bytes); !plain.isNull())
                return {std::move(plain), {}};
        }
        return DecodeWithQt(bytes, "bmp", kBmpCost);
    case Format::Gif:
        if (const QString damaged = DamagedGif(bytes); !damaged.isEmpty())
            return {{}, damaged};
        if (const QByteArray moved = GifForQtReader(bytes); !moved.isEmpty())
            return DecodeWithQt(moved, "gif", kGifCost);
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

PictureOnto OntoFailure(const QString& path, const QString& reason, bool changed = false) {
    return {Failure(path, reason).error, reason, changed};
}

// DecodePicture, with the reason alone as the error of a picture that cannot be decoded.
PictureResult DecodeAs(const QByteArray& bytes, const QString& path, PictureFormat wanted) {
    if (bytes.isEmpty()) {
        return {{}, QStringLiteral("the file is empty")};
    }
    Format format = FromContent(bytes);
    if (format == Format::Unknown) {
        format = FromExtension(path);
    }
    PictureResult result = Decode(bytes, format, wanted);
    if (!result.ok()) {
        return result;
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

// Opens the file for reading; the reason it cannot be read otherwise.
QString OpenPicture(const QString& path, QFile& file, QIODevice::OpenMode mode) {
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("the file does not exist");
    if (!info.isFile())
        return QStringLiteral("it is not a file");
    if (!file.open(mode))
        return file.errorString();
    if (file.size() > kMaxFileBytes)
        return QStringLiteral("the file is too large");
    return {};
}

// Fills what a picture covering `columns` x `rows` of the rows' top-left corner leaves.
void FillUncovered(const PixelRows& target, int columns, int rows, std::uint32_t colour) {
    for (int y = 0; y < target.Height; ++y) {
        std::uint32_t* line = target.Pixels + y * target.Stride;
        std::fill(line + (y < rows ? columns : 0), line + target.Width, colour);
    }
}

PictureOnto DecodeOnto(QIODevice& in, const QString& path, const PixelRows& target,
                       std::uint32_t uncovered) {
    const std::int64_t size = in.size();
    if (size == 0)
        return OntoFailure(path, QStringLiteral("the file is empty"));
    // The headers tell whether the picture is a plain BMP, the one kind read row by row.
    if (const std::optional<BmpHeader> header = ReadBmpHeader(in.read(kBmpHeaders))) {
        if (const QString cut = TruncatedBmp(*header, size); !cut.isEmpty())
            return OntoFailure(path, cut);
        if (const std::optional<PlainRows> bmp = PlainLayout(*header, size)) {
            const int columns = std::min(bmp->width, target.Width);
            const int rows = static_cast<int>(std::min<std::int64_t>(bmp->rows, target.Height));
            FillUncovered(target, columns, rows, uncovered);
            if (columns > 0 && rows > 0 &&
                !DecodePlainRows(in, *bmp, columns, rows, target.Pixels, target.Stride))
                return OntoFailure(path, QStringLiteral("the file could not be read to its end"),
                                   true);
            return {{}, {}, true};
        }
    }
    // Any other picture is decoded whole, then copied.
    if (!in.seek(0))
        return OntoFailure(path, in.errorString());
    const PictureResult picture = DecodeAs(in.readAll(), path, PictureFormat::Opaque);
    if (!picture.ok())
        return OntoFailure(path, picture.error);
    const int columns = std::min(picture.image.width(), target.Width);
    const int rows = std::min(picture.image.height(), target.Height);
    FillUncovered(target, columns, rows, uncovered);
    // RGB32 may keep whatever alpha a conversion left in its top byte; the rows are 0xFFRRGGBB.
    for (int y = 0; y < rows; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(picture.image.constScanLine(y));
        std::uint32_t* out = target.Pixels + y * target.Stride;
        for (int x = 0; x < columns; ++x)
            out[x] = 0xFF000000u | in[x];
    }
    return {{}, {}, true};
}

} // namespace

PictureResult LoadPicture(const QString& path, PictureFormat format) {
    QFile file(path);
    if (const QString reason = OpenPicture(path, file, QIODevice::ReadOnly); !reason.isEmpty())
        return Failure(path, reason);
    return DecodePicture(file.readAll(), path, format);
}

PictureResult DecodePicture(const QByteArray& bytes, const QString& path, PictureFormat wanted) {
    PictureResult result = DecodeAs(bytes, path, wanted);
    if (!result.ok())
        return Failure(path, result.error);
    return result;
}

PictureOnto LoadPictureOnto(const QString& path, const PixelRows& target, std::uint32_t uncovered) {
    QFile file(path);
    // Unbuffered: the rows go from the file straight into the decoder's block.
    if (const QString reason = OpenPicture(path, file, QIODevice::ReadOnly | QIODevice::Unbuffered);
        !reason.isEmpty())
        return OntoFailure(path, reason);
    return DecodeOnto(file, path, target, uncovered);
}

PictureOnto DecodePictureOnto(const QByteArray& bytes, const QString& path, const PixelRows& target,
                              std::uint32_t uncovered) {
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    return DecodeOnto(in, path, target, uncovered);
}

} // namespace quorvel
