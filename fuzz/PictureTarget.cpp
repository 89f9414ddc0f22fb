// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureTarget.h"

#include "Check.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtEndian>

// Called once before any input; argc and argv are static because the application object needs them
// for its whole life, and the platform is set to offscreen before that object is made.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static int argc = 1;
    static char name[] = "quorvel-fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return 0;
}

namespace quorvel::fuzz {

// fromRawData does not copy, so the result is valid only while the caller's buffer is.
QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                   static_cast<qsizetype>(size));
}

void CheckPicture(const PictureResult& result) {
    Check(result.ok() != !result.error.isEmpty());
}

bool TooLargeToFuzz(double width, double height) {
#ifdef QUORVEL_FUZZING
    // Both sides must be positive; 1000 × 1000 is exactly 1e6 and passes, 1000 × 1001 is skipped.
    return width > 0 && height > 0 && width * height > 1e6;
#else
    (void)width;
    (void)height;
    return false;
#endif
}

bool EmfTooLargeToFuzz(const std::uint8_t* data, std::size_t size) {
    // The four signed bounds sit in bytes 8 to 23, so shorter input is never skipped; the + 1
    // counts both edges.
    if (size < 24)
        return false;
    const auto bound = [&](int i) { return qFromLittleEndian<qint32>(data + 8 + 4 * i); };
    return TooLargeToFuzz(double(bound(2)) - bound(0) + 1, double(bound(3)) - bound(1) + 1);
}

bool WmfTooLargeToFuzz(const std::uint8_t* data, std::size_t size) {
    constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
    if (size < 16 || qFromLittleEndian<quint32>(data) != kPlaceableKey)
        return false;
    const auto word = [&](int at) { return qFromLittleEndian<qint16>(data + at); };
    const double unitsPerInch = qFromLittleEndian<quint16>(data + 14);
    // Converts the extent to pixels at 96 per inch, so 1440 units at 1440 per inch give 96 px;
    // zero units per inch skips nothing.
    return unitsPerInch > 0 && TooLargeToFuzz((word(10) - word(6)) * 96 / unitsPerInch,
                                              (word(12) - word(8)) * 96 / unitsPerInch);
}

} // namespace quorvel::fuzz
