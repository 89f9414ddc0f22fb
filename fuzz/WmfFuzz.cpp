// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows Metafile path: our structure checks, libwmf, and our device layer drawing for it.
#include "PictureTarget.h"
#include "presentation/WmfReader.h"

#include <QtEndian>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Only a placeable header tells the size before the drawing.
    constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
    if (size >= 16 && qFromLittleEndian<quint32>(data) == kPlaceableKey) {
        const auto word = [&](int at) { return qFromLittleEndian<qint16>(data + at); };
        const double unitsPerInch = qFromLittleEndian<quint16>(data + 14);
        if (unitsPerInch > 0 &&
            quorvel::fuzz::TooLargeToFuzz((word(10) - word(6)) * 96 / unitsPerInch,
                                          (word(12) - word(8)) * 96 / unitsPerInch)) {
            return -1; // not kept in the corpus
        }
    }
    quorvel::fuzz::CheckPicture(quorvel::DecodeWmf(quorvel::fuzz::Bytes(data, size)));
    return 0;
}
