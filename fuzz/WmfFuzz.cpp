// The Windows Metafile path: our structure checks, libwmf, and our device layer drawing for it.
#include "GuiApplication.h"
#include "presentation/WmfReader.h"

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
// as small ones. The replay of the inputs as a test, and the unit tests, take them. Only a
// placeable header says the size before drawing.
bool TooLargeToFuzz(const std::uint8_t* data, std::size_t size) {
#ifdef QUORVEL_FUZZING
    constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
    std::uint32_t key = 0;
    std::int16_t frame[4];
    std::uint16_t unitsPerInch = 0;
    if (size >= 16) {
        std::memcpy(&key, data, sizeof key);
        std::memcpy(frame, data + 6, sizeof frame);
        std::memcpy(&unitsPerInch, data + 14, sizeof unitsPerInch);
    }
    if (key == kPlaceableKey && unitsPerInch != 0) {
        const double scale = 96.0 / unitsPerInch;
        const double width = (frame[2] - frame[0]) * scale;
        const double height = (frame[3] - frame[1]) * scale;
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
    const quorvel::PictureResult result = quorvel::DecodeWmf(bytes);
    // A picture either comes back or is refused with a reason.
    if (result.ok() == !result.error.isEmpty()) {
        std::abort();
    }
    return 0;
}
