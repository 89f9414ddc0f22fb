// SPDX-License-Identifier: GPL-3.0-or-later
// The Enhanced Metafile player, on the bytes of a file.
#include "PictureTarget.h"
#include "presentation/EmfReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (quorvel::fuzz::EmfTooLargeToFuzz(data, size))
        return -1; // not kept in the corpus
    quorvel::fuzz::CheckPicture(quorvel::DecodeEmf(quorvel::fuzz::Bytes(data, size)));
    return 0;
}
