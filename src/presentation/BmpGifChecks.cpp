// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/BmpGifChecks.h"

#include <QImage>
#include <QList>
#include <QRgb>

#include <algorithm>
#include <limits>

namespace quorvel {

namespace {

std::uint32_t Le32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

QString ShorterThanItsHeader(std::int64_t size, std::int64_t needed) {
    return QStringLiteral("the file is shorter than its header says (%1 of %2 bytes)")
        .arg(size)
        .arg(needed);
}

QString EndsInsideThePicture() {
    return QStringLiteral("the file ends inside the picture");
}

} // namespace

std::optional<BmpHeader> ReadBmpHeader(const QByteArray& head) {
    if (!head.startsWith("BM"))
        return std::nullopt;
    // A field the bytes stop short of reads as 0; the headers' end then says the file is short.
    const auto field = [&](qsizetype at, int bytes) -> std::uint32_t {
        if (at + bytes > head.size())
            return 0;
        return bytes == 4
                   ? Le32(head, at)
                   : static_cast<unsigned char>(head[at]) |
                         (static_cast<std::uint32_t>(static_cast<unsigned char>(head[at + 1]))
                          << 8);
    };
    BmpHeader h;
    h.declared = field(2, 4);
    h.pixels = field(10, 4);
    // Without its size the info header is taken as the smallest there is, which the bytes
    // cannot hold either.
    h.infoSize = head.size() >= 18 ? field(14, 4) : 12;
    h.headersEnd = 14 + std::int64_t{h.infoSize};
    if (h.infoSize == 12) { // the oldest info header, with 16-bit sizes and no compression
        h.width = static_cast<std::int32_t>(field(18, 2));
        h.height = static_cast<std::int32_t>(field(20, 2));
        h.planes = static_cast<int>(field(22, 2));
        h.bits = static_cast<int>(field(24, 2));
        return h;
    }
    h.width = static_cast<std::int32_t>(field(18, 4));
    h.height = static_cast<std::int32_t>(field(22, 4));
    h.planes = static_cast<int>(field(26, 2));
    h.bits = static_cast<int>(field(28, 2));
    h.compression = field(30, 4);
    if (h.infoSize >= 36)
        h.coloursUsed = field(46, 4);
    return h;
}

QString TruncatedBmp(const BmpHeader& h, std::int64_t size) {
    std::int64_t needed = std::max({h.declared, h.pixels, h.headersEnd});
    // Qt reads the rows no earlier than the end of the info header (of its first 40 bytes when
    // it is a longer one) and of the colour table after it, wherever the file says they start:
    // a file naming more colours than it leaves room for would be read short, with rows nobody
    // wrote.
    const std::int64_t table = 14 + (h.infoSize >= 108 ? 40 : std::int64_t{h.infoSize});
    const std::int64_t colours =
        h.bits > 8 ? 0 : (h.coloursUsed != 0 ? h.coloursUsed : std::int64_t{1} << h.bits);
    const std::int64_t rowsStart = std::max(h.pixels, table + colours * (h.infoSize == 12 ? 3 : 4));
    if ((h.compression == 0 || h.compression == 3) && h.width > 0 && h.bits > 0) {
        const std::int64_t stride = (static_cast<std::int64_t>(h.width) * h.bits + 31) / 32 * 4;
        const std::int64_t rows = BmpRows(h);
        // Saturated: a header may announce more bytes than 64 bits can count.
        constexpr std::int64_t kBeyondAnyFile = std::int64_t{1} << 62;
        const std::int64_t image =
            rows != 0 && stride > kBeyondAnyFile / rows ? kBeyondAnyFile : stride * rows;
        needed = std::max(needed, rowsStart + image);
    }
    if (size >= needed)
        return {};
    return ShorterThanItsHeader(size, needed);
}

bool IsRleBmp(const BmpHeader& h) {
    return h.planes == 1 &&
           ((h.compression == 1 && h.bits == 8) || (h.compression == 2 && h.bits == 4));
}

PictureResult DecodeRleBmp(const QByteArray& bytes, const BmpHeader& h) {
    const QString damaged = QStringLiteral("the picture is damaged");
    if (h.width <= 0 || h.height == 0 || h.height == std::numeric_limits<std::int32_t>::min())
        return {{}, damaged};
    const std::int64_t width = h.width;
    const std::int64_t rows = BmpRows(h);
    QImage image(static_cast<int>(width), static_cast<int>(rows), QImage::Format_Indexed8);
    if (image.isNull())
        return {{}, damaged};
    image.fill(0);

    // The colour table follows the info header, four bytes a colour (blue, green, red, unused).
    const std::uint32_t most = 1u << h.bits;
    const std::uint32_t colours = h.coloursUsed == 0 ? most : std::min(h.coloursUsed, most);
    const std::int64_t tableEnd = h.headersEnd + 4 * std::int64_t{colours};
    if (tableEnd > bytes.size())
        return {{}, ShorterThanItsHeader(bytes.size(), tableEnd)};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    QList<QRgb> table(colours);
    for (std::uint32_t i = 0; i < colours; ++i) {
        const unsigned char* entry = data + h.headersEnd + 4 * i;
        table[i] = qRgb(entry[2], entry[1], entry[0]);
    }
    image.setColorTable(table);

    // Runs past the right edge are dropped; a run's length is counted on, not written, so that
    // the work stays that of the file's bytes and the picture's pixels.
    std::int64_t x = 0;
    std::int64_t y = 0; // in the order the rows are stored: from the bottom unless top-down
    const auto put = [&](int index) {
        if (x < width && y < rows)
            image.scanLine(static_cast<int>(h.height > 0 ? rows - 1 - y : y))[x] =
                static_cast<uchar>(index);
        ++x;
    };
    const auto nibble = [&](unsigned char pair, std::int64_t i) {
        return h.bits == 4 ? (i % 2 == 0 ? pair >> 4 : pair & 0x0F) : pair;
    };
    const unsigned char* at = data + (h.pixels != 0 ? h.pixels : tableEnd);
    const unsigned char* end = data + bytes.size();
    while (y < rows) {
        if (end - at < 2)
            return {{}, EndsInsideThePicture()};
        const unsigned char count = at[0];
        const unsigned char value = at[1];
        at += 2;
        if (count > 0) { // a run of one index, or of two alternating ones in RLE4
            const std::int64_t shown = std::clamp<std::int64_t>(width - x, 0, count);
            for (std::int64_t i = 0; i < shown; ++i)
                put(nibble(value, i));
            x += count - shown;
        } else if (value == 0) { // end of the row
            x = 0;
            ++y;
        } else if (value == 1) { // end of the picture
            break;
        } else if (value == 2) { // a move right and up (down the stored rows)
            if (end - at < 2)
                return {{}, EndsInsideThePicture()};
            x += at[0];
            y += at[1];
            at += 2;
        } else { // `value` indices as they are, padded to a 16-bit boundary
            const std::int64_t length = h.bits == 4 ? (value + 1) / 2 : value;
            if (end - at < length)
                return {{}, EndsInsideThePicture()};
            const std::int64_t shown = std::clamp<std::int64_t>(width - x, 0, value);
            for (std::int64_t i = 0; i < shown; ++i)
                put(nibble(at[h.bits == 4 ? i / 2 : i], i));
            x += value - shown;
            at += std::min<std::int64_t>(end - at, (length + 1) / 2 * 2);
        }
    }
    return {std::move(image), {}};
}

namespace {

// Follows the codes of a GIF picture's compressed data as a decoder's table grows with them.
// A code the table does not hold yet sends a decoder to entries nobody wrote.
class LzwCodes {
  public:
    explicit LzwCodes(int minimum) : minimum_(minimum), clear_(1 << minimum) { Clear(); }

    // False once a code is one no table could hold at that point.
    bool Feed(unsigned char byte) {
        if (ended_)
            return true;
        accumulated_ |= std::uint32_t{byte} << bits_;
        bits_ += 8;
        while (!ended_ && bits_ >= size_) {
            const int code = static_cast<int>(accumulated_ & ((1u << size_) - 1));
            accumulated_ >>= size_;
            bits_ -= size_;
            if (code == clear_) {
                Clear();
            } else if (code == clear_ + 1) { // the end of the data; what follows is ignored
                ended_ = true;
            } else if (first_) { // the first code after a clear can only be a colour
                if (code > clear_)
                    return false;
                first_ = false;
            } else {
                if (code > next_) // next_ itself is the one code that may name itself
                    return false;
                if (next_ < kTableSize) {
                    ++next_;
                    if (next_ >= (1 << size_) && (1 << size_) < kTableSize)
                        ++size_;
                }
            }
        }
        return true;
    }

  private:
    static constexpr int kTableSize = 4096; // codes are at most 12 bits

    void Clear() {
        size_ = minimum_ + 1;
        next_ = clear_ + 2;
        first_ = true;
    }

    int minimum_;
    int clear_;
    int size_ = 0;
    int next_ = 0;
    bool first_ = true;
    bool ended_ = false;
    std::uint32_t accumulated_ = 0;
    int bits_ = 0;
};

constexpr qsizetype kScreenEnd = 13; // signature, version, logical screen

unsigned char Byte(const QByteArray& bytes, qsizetype at) {
    return static_cast<unsigned char>(bytes[at]);
}

// The bytes of a colour table whose flags byte (the screen's or a picture's) is `flags`.
qsizetype ColourTable(unsigned char flags) {
    return (flags & 0x80) != 0 ? 3 * (qsizetype{2} << (flags & 7)) : 0;
}

// Steps `at` over a chain of data blocks, handing each byte to `data`; false when the file ends
// before the chain's terminator.
template <typename Data> bool SkipBlocks(const QByteArray& bytes, qsizetype& at, Data&& data) {
    const qsizetype size = bytes.size();
    while (at < size) {
        const unsigned char length = Byte(bytes, at++);
        if (length == 0)
            return true;
        for (qsizetype i = at; i < std::min(size, at + length); ++i)
            data(Byte(bytes, i));
        at += length;
    }
    return false;
}

constexpr qsizetype kFileEnds = -1;
constexpr qsizetype kUnknownBlock = -2;

// Where the first picture's descriptor starts, after its 0x2C; kFileEnds when the file ends
// before it, kUnknownBlock when the walk meets a block of a kind it does not know.
qsizetype FirstPicture(const QByteArray& bytes) {
    if (bytes.size() < kScreenEnd)
        return kUnknownBlock;
    qsizetype at = kScreenEnd + ColourTable(Byte(bytes, 10));
    while (at < bytes.size()) {
        const unsigned char kind = Byte(bytes, at++);
        if (kind == 0x2C)
            return at;
        if (kind != 0x21) // an extension: its label, then data blocks
            return kUnknownBlock;
        ++at;
        if (!SkipBlocks(bytes, at, [](unsigned char) {}))
            return kFileEnds;
    }
    return kFileEnds;
}

} // namespace

QString DamagedGif(const QByteArray& bytes) {
    const QString cut = EndsInsideThePicture();
    const QString damaged = QStringLiteral("the picture's compressed data is damaged");
    qsizetype at = FirstPicture(bytes);
    if (at == kUnknownBlock)
        return {};
    // The descriptor, the picture's colour table, the code size, then data blocks.
    if (at == kFileEnds || bytes.size() - at < 9)
        return cut;
    at += 9 + ColourTable(Byte(bytes, at + 8));
    if (at >= bytes.size())
        return cut;
    // Beyond 11 bits the first codes already pass the 12 bits a table can hold.
    const int minimum = Byte(bytes, at++);
    if (minimum > 11)
        return damaged;
    LzwCodes codes(minimum);
    bool valid = true;
    if (!SkipBlocks(bytes, at, [&](unsigned char b) { valid = valid && codes.Feed(b); }))
        return cut;
    return valid ? QString() : damaged;
}

QByteArray GifForQtReader(const QByteArray& bytes) {
    const qsizetype descriptor = FirstPicture(bytes);
    if (descriptor < 0 || bytes.size() - descriptor < 9)
        return {};
    const unsigned char screenFlags = Byte(bytes, 10);
    const unsigned char pictureFlags = Byte(bytes, descriptor + 8);
    const qsizetype global = ColourTable(screenFlags);
    const qsizetype local = ColourTable(pictureFlags);
    if (global == 0 || local == 0 || bytes.size() - (descriptor + 9) < local)
        return {};
    // The screen takes the picture's table and its size; the picture keeps its other flags.
    QByteArray moved = bytes.left(kScreenEnd);
    moved[10] = static_cast<char>((screenFlags & 0xF8) | (pictureFlags & 0x07));
    moved += bytes.mid(descriptor + 9, local);
    moved += bytes.mid(kScreenEnd + global, descriptor + 8 - (kScreenEnd + global));
    moved += static_cast<char>(pictureFlags & 0x78);
    moved += bytes.mid(descriptor + 9 + local);
    return moved;
}

} // namespace quorvel
