// The Windows Metafile path: our structure checks, libwmf, and our device layer drawing for it.
#include "GuiApplication.h"
#include "presentation/WmfReader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quorvel::StartGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const quorvel::PictureResult result = quorvel::DecodeWmf(bytes);
    // A picture either comes back or is refused with a reason.
    if (result.ok() == !result.error.isEmpty()) {
        std::abort();
    }
    return 0;
}
