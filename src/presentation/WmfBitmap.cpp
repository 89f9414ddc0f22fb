#include "presentation/WmfBitmap.h"

#include <libwmf/ipa.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace quorvel {
namespace {

constexpr qint64 kMaxBitmapPixels = 16 * 1024 * 1024;

std::uint32_t Le(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | p[i];
    }
    return v;
}

// libwmf's bitmap reader trusts the bitmap header and can loop for minutes over a damaged one,
// so only whole, uncompressed bitmaps of a sane size reach it. Run-length encoded bitmaps are
// rare in metafiles and are left out.
bool WholeBitmap(const unsigned char* dib, long length) {
    constexpr std::uint32_t kCoreHeader = 12;
    constexpr std::uint32_t kInfoHeader = 40;
    constexpr std::uint32_t kBitFields = 3;
    if (dib == nullptr || length < static_cast<long>(kCoreHeader)) {
        return false;
    }
    const std::uint32_t headerBytes = Le(dib, 4);
    const bool core = headerBytes == kCoreHeader;
    if (!core && (headerBytes < kInfoHeader || headerBytes > static_cast<std::uint64_t>(length))) {
        return false;
    }
    const qint64 width = core ? Le(dib + 4, 2) : static_cast<std::int32_t>(Le(dib + 4, 4));
    const qint64 height =
        core ? Le(dib + 6, 2)
             : std::abs(static_cast<qint64>(static_cast<std::int32_t>(Le(dib + 8, 4))));
    const std::uint32_t planes = core ? Le(dib + 8, 2) : Le(dib + 12, 2);
    const std::uint32_t bits = core ? Le(dib + 10, 2) : Le(dib + 14, 2);
    const std::uint32_t compression = core ? 0 : Le(dib + 16, 4);
    const std::uint32_t colours = core ? 0 : Le(dib + 32, 4);
    const bool knownDepth =
        bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    const bool plain = compression == 0 || (compression == kBitFields && bits >= 16);
    if (planes != 1 || !knownDepth || !plain || width <= 0 || height <= 0 ||
        width * height > kMaxBitmapPixels) {
        return false;
    }
    qint64 table = compression == kBitFields ? 12 : 0;
    if (bits <= 8) {
        const qint64 entries = colours == 0 || colours > (1u << bits) ? (1u << bits) : colours;
        table = entries * (core ? 3 : 4);
    }
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    return headerBytes + table + rowBytes * height <= length;
}

} // namespace

void ReadWmfBitmap(wmfAPI* api, wmfBMP_Read_t* read) {
    if (!WholeBitmap(read->buffer, read->length)) {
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

QImage WmfBitmapImage(wmfAPI* api, const wmfBMP& bmp, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0 || static_cast<qint64>(w) * h > kMaxBitmapPixels || x + w > bmp.width ||
        y + h > bmp.height || bmp.data == nullptr) {
        return {};
    }
    QImage image(w, h, QImage::Format_ARGB32);
    if (image.isNull()) {
        return {};
    }
    wmfBMP source = bmp;
    for (int row = 0; row < h; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(h - 1 - row));
        for (int col = 0; col < w; ++col) {
            wmfRGB rgb{};
            const int opacity = wmf_ipa_bmp_color(
                api, &source, &rgb, static_cast<unsigned>(x + col), static_cast<unsigned>(y + row));
            line[col] = qRgba(rgb.r, rgb.g, rgb.b, std::clamp(opacity, 0, 255));
        }
    }
    return image;
}

} // namespace quorvel
