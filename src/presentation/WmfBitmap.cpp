// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/WmfBitmap.h"

#include <libwmf/ipa.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace quorvel {
namespace {

// Caps both the pixels a bitmap may have before libwmf decodes it and the pixels read back in one
// call: 16 * 1024 * 1024 = 16,777,216, so 4096 x 4096 passes and 4097 x 4096 does not.
constexpr qint64 kMaxBitmapPixels = 16 * 1024 * 1024;
// Budget units (see DrawingBudget) per pixel decoded by libwmf, and per pixel read back from it.
constexpr std::int64_t kPerDecodedPixel = 10;
// Reading back costs four times as much as decoding: a 100 x 100 part costs 400,000 units to read,
// against 100,000 to decode.
constexpr std::int64_t kPerReadPixel = 40;

// Reads `bytes` bytes as a little-endian unsigned number by starting from the most significant
// byte, the last one, and shifting each earlier byte in below it; the bytes 0x28 0x00 0x00 0x00
// give 40.
std::uint32_t Le(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | p[i];
    }
    return v;
}

// The fields of a bitmap header (core or info) that say how many bytes the bitmap takes.
struct DibHeader {
    // The first field of every header. A value of 12 marks the core form; any other value is read
    // as an info header.
    std::uint32_t headerBytes = 0;
    bool core = false;
    qint64 width = 0;
    qint64 height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    std::uint32_t colours = 0; // as given; 0 means "as many as the depth allows" up to 8 bits
};

// Null input, or fewer than 12 bytes, gives none. A core header holds 16-bit width, height, planes
// and depth, and has no compression or colour count. An info header's width keeps its sign, so a
// negative width is turned away later. Its height is made positive, because a negative height only
// marks rows stored top-down.
std::optional<DibHeader> ReadDibHeader(const unsigned char* dib, qsizetype length) {
    constexpr std::uint32_t kCoreHeader = 12;
    constexpr std::uint32_t kInfoHeader = 40;
    if (dib == nullptr || length < static_cast<qsizetype>(kCoreHeader)) {
        return std::nullopt;
    }
    DibHeader h;
    h.headerBytes = Le(dib, 4);
    h.core = h.headerBytes == kCoreHeader;
    // An info header must be at least 40 bytes and no longer than the buffer, which also keeps
    // every read below, up to offset 36, inside the buffer.
    if (!h.core && (h.headerBytes < kInfoHeader || h.headerBytes > static_cast<quint64>(length))) {
        return std::nullopt;
    }
    h.width = h.core ? Le(dib + 4, 2) : static_cast<std::int32_t>(Le(dib + 4, 4));
    h.height = h.core ? Le(dib + 6, 2)
                      : std::abs(static_cast<qint64>(static_cast<std::int32_t>(Le(dib + 8, 4))));
    h.planes = h.core ? Le(dib + 8, 2) : Le(dib + 12, 2);
    h.bits = h.core ? Le(dib + 10, 2) : Le(dib + 14, 2);
    h.compression = h.core ? 0 : Le(dib + 16, 4);
    h.colours = h.core ? 0 : Le(dib + 32, 4);
    return h;
}

// At 8 bits or fewer a depth allows 2^bits colours, so 4 bits allows 16. The announced table, at 4
// bytes an entry after the header, must also fit in `length`. A core header always reports 0
// colours, so only its size counts.
bool ColoursFit(const DibHeader& h, qsizetype length) {
    if (h.bits <= 8 && h.colours > (1u << h.bits)) {
        return false;
    }
    return h.headerBytes + static_cast<qint64>(h.colours) * 4 <= length;
}

// libwmf's bitmap reader trusts the bitmap header and can loop for minutes over a damaged one,
// so only whole, uncompressed bitmaps of a sane size reach it. Run-length encoded bitmaps are
// rare in metafiles and are left out.
bool WholeBitmap(const std::optional<DibHeader>& h, qsizetype length) {
    // Compression 3 puts three 4-byte colour masks after the header, counted as 12 bytes in the
    // table below. It is accepted only at 16 bits or more.
    constexpr std::uint32_t kBitFields = 3;
    if (!h || !ColoursFit(*h, length)) {
        return false;
    }
    const std::uint32_t bits = h->bits;
    const bool knownDepth =
        bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    const bool plain = h->compression == 0 || (h->compression == kBitFields && bits >= 16);
    if (h->planes != 1 || !knownDepth || !plain || h->width <= 0 || h->height <= 0 ||
        h->width * h->height > kMaxBitmapPixels) {
        return false;
    }
    // An 8-bit info header with 0 colours gets 256 entries, a 1024-byte table. Rows are padded to
    // whole 4-byte words: width 10 at 24 bits is 240 bits, (240 + 31) / 32 * 4 = 32 bytes a row.
    const qint64 entries = h->colours != 0 ? h->colours : (bits <= 8 ? (1 << bits) : 0);
    const qint64 table = entries * (h->core ? 3 : 4) + (h->compression == kBitFields ? 12 : 0);
    const qint64 rowBytes = (h->width * bits + 31) / 32 * 4;
    return h->headerBytes + table + rowBytes * h->height <= length;
}

} // namespace

// A header that cannot be read counts as fitting here. False comes only from a readable header
// whose colour table is too large.
bool WmfBitmapColoursFit(const unsigned char* dib, qsizetype length) {
    const std::optional<DibHeader> h = ReadDibHeader(dib, length);
    return !h || ColoursFit(*h, length);
}

// The budget is charged only once the bitmap has passed the checks, at 10 units a pixel: 1000 x
// 1000 costs 10,000,000. A refused bitmap comes back as 0 x 0 with no data, which FreeWmfBitmap
// then skips. With no budget in user_data, nothing is charged.
void ReadWmfBitmap(wmfAPI* api, wmfBMP_Read_t* read) {
    const std::optional<DibHeader> h = ReadDibHeader(read->buffer, read->length);
    auto* budget = static_cast<DrawingBudget*>(api->user_data);
    if (!WholeBitmap(h, read->length) ||
        (budget != nullptr && !budget->Spend(h->width * h->height * kPerDecodedPixel))) {
        read->bmp = wmfBMP{0, 0, nullptr};
        return;
    }
    wmf_ipa_bmp_read(api, read);
}

void FreeWmfBitmap(wmfAPI* api, wmfBMP* bmp) {
    if (bmp->data != nullptr) {
        wmf_ipa_bmp_free(api, bmp);
    }
}

// The budget is spent before the image is allocated. An 8 x 8 part costs 8 * 8 * 40 = 2560 units.
QImage WmfBitmapImage(wmfAPI* api, const wmfBMP& bmp, int x, int y, int w, int h,
                      DrawingBudget& budget) {
    if (w <= 0 || h <= 0 || static_cast<qint64>(w) * h > kMaxBitmapPixels || x + w > bmp.width ||
        y + h > bmp.height || bmp.data == nullptr ||
        !budget.Spend(static_cast<std::int64_t>(w) * h * kPerReadPixel)) {
        return {};
    }
    QImage image(w, h, QImage::Format_ARGB32);
    if (image.isNull()) {
        return {};
    }
    // The lookup is given a copy of the descriptor. Its data pointer still refers to the same
    // decoded pixels.
    wmfBMP source = bmp;
    for (int row = 0; row < h; ++row) {
        // Bitmap rows count from the bottom, so row 0 of the part fills the image's last scan
        // line.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(h - 1 - row));
        for (int col = 0; col < w; ++col) {
            wmfRGB rgb{};
            const int opacity = wmf_ipa_bmp_color(
                api, &source, &rgb, static_cast<unsigned>(x + col), static_cast<unsigned>(y + row));
            // The opacity the lookup returns becomes the alpha, kept within 0..255.
            line[col] = qRgba(rgb.r, rgb.g, rgb.b, std::clamp(opacity, 0, 255));
        }
    }
    return image;
}

} // namespace quorvel
