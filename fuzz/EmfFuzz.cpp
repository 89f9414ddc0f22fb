// SPDX-License-Identifier: GPL-3.0-or-later
// The Enhanced Metafile player, on the bytes of a file.
#include "PictureTarget.h"
#include "presentation/EmfReader.h"

#include <QtEndian>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= 24) {
        const auto bound = [&](int i) { return qFromLittleEndian<qint32>(data + 8 + 4 * i); };
        if (quorvel::fuzz::TooLargeToFuzz(double(bound(2)) - bound(0) + 1,
                                          double(bound(3)) - bound(1) + 1)) {
            return -1; // not kept in the corpus
        }
    }
    quorvel::fuzz::CheckPicture(quorvel::DecodeEmf(quorvel::fuzz::Bytes(data, size)));
    return 0;
}
