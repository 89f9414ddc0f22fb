// The Enhanced Metafile player, on the bytes of a file.
#include "GuiApplication.h"
#include "presentation/EmfReader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quorvel::StartGuiApplication();
    return 0;
}

namespace {

// While fuzzing, pictures of more than a megapixel are passed over: each costs tens of
// milliseconds of page faults alone, which slowed the fuzzer tenfold, and they run the same code
// as small ones. The replay of the inputs as a test, and the unit tests, take them.
bool TooLargeToFuzz(const std::uint8_t* data, std::size_t size) {
#ifdef QUORVEL_FUZZING
    if (size >= 24) {
        std::int32_t bounds[4];
        std::memcpy(bounds, data + 8, sizeof bounds);
        const std::int64_t width = std::int64_t{bounds[2]} - bounds[0] + 1;
        const std::int64_t height = std::int64_t{bounds[3]} - bounds[1] + 1;
        return width > 0 && height > 0 && width * height > 1'000'000;
    }
#else
    (void)data;
    (void)size;
#endif
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (TooLargeToFuzz(data, size)) {
        return -1; // not added to the corpus
    }
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const quorvel::PictureResult result = quorvel::DecodeEmf(bytes);
    // A picture either comes back or is refused with a reason.
    if (result.ok() == !result.error.isEmpty()) {
        std::abort();
    }
    return 0;
}
