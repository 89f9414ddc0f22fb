// SPDX-License-Identifier: GPL-3.0-or-later
// The picture loader on a background file the player chose: BMP, GIF and JPEG (the seeds are of
// those three; the content decides, as it does for a file), in both formats it is asked for.
#include "Check.h"
#include "PictureTarget.h"
#include "presentation/BmpGifChecks.h"
#include "presentation/EmfReader.h"
#include "presentation/PictureLoader.h"

#include <QImage>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Pictures of more than a megapixel take seconds each under the sanitizers, and a few bytes
    // can ask for one: a metafile's bounds, a BMP whose run-length rows end early, a GIF's screen.
    const QByteArray head = quorvel::fuzz::Bytes(data, std::min<std::size_t>(size, 64));
    if ((quorvel::LooksLikeEmf(head) && quorvel::fuzz::EmfTooLargeToFuzz(data, size)) ||
        quorvel::fuzz::WmfTooLargeToFuzz(data, size))
        return -1; // not kept in the corpus
    if (const std::optional<quorvel::BmpHeader> bmp = quorvel::ReadBmpHeader(head);
        bmp && quorvel::fuzz::TooLargeToFuzz(bmp->width, std::abs(double(bmp->height))))
        return -1;
    if (head.startsWith("GIF") && head.size() >= 10 &&
        quorvel::fuzz::TooLargeToFuzz(qFromLittleEndian<quint16>(data + 6),
                                      qFromLittleEndian<quint16>(data + 8)))
        return -1;
    const quorvel::PictureResult result =
        quorvel::DecodePicture(quorvel::fuzz::Bytes(data, size), QStringLiteral("background.bmp"));
    quorvel::fuzz::CheckPicture(result);
    // In the one format the field takes, or refused with a reason that names the file.
    quorvel::fuzz::Check(result.ok() ? result.image.format() == QImage::Format_ARGB32
                                     : result.error.contains(QLatin1String("background.bmp")));
    // The field's own format, which has a decoder of its own for plain BMPs: the same picture
    // size as the general path whenever both decode.
    const quorvel::PictureResult opaque =
        quorvel::DecodePicture(quorvel::fuzz::Bytes(data, size), QStringLiteral("background.bmp"),
                               quorvel::PictureFormat::Opaque);
    quorvel::fuzz::CheckPicture(opaque);
    if (opaque.ok()) {
        quorvel::fuzz::Check(opaque.image.format() == QImage::Format_RGB32);
        if (result.ok())
            quorvel::fuzz::Check(opaque.image.size() == result.image.size());
    }
    // Onto the field's rows, read only as far as they reach: the same answer, and where the
    // picture covers them the same pixels, the fill colour elsewhere.
    constexpr int kWidth = 48;
    constexpr int kHeight = 32;
    constexpr std::uint32_t kFill = 0xFF0000FF;
    std::array<std::uint32_t, kWidth * kHeight> rows{};
    const quorvel::PictureOnto onto = quorvel::DecodePictureOnto(
        quorvel::fuzz::Bytes(data, size), QStringLiteral("background.bmp"),
        {rows.data(), kWidth, kHeight, kWidth}, kFill);
    quorvel::fuzz::Check(onto.ok() == opaque.ok());
    quorvel::fuzz::Check(onto.ok() ? onto.error.isEmpty() : onto.error == opaque.error);
    if (onto.ok() && opaque.ok()) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const bool covered = x < opaque.image.width() && y < opaque.image.height();
                quorvel::fuzz::Check(rows[static_cast<std::size_t>(y * kWidth + x)] ==
                                     (covered ? opaque.image.pixel(x, y) : kFill));
            }
    }
    return 0;
}
