// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows Metafile path: our structure checks, libwmf, and our device layer drawing for it.
#include "PictureTarget.h"
#include "presentation/WmfReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (quorvel::fuzz::WmfTooLargeToFuzz(data, size))
        return -1; // not kept in the corpus
    quorvel::fuzz::CheckPicture(quorvel::DecodeWmf(quorvel::fuzz::Bytes(data, size)));
    return 0;
}
