// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureTarget.h"

#include "Check.h"

#include <QByteArray>
#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static int argc = 1;
    static char name[] = "quorvel-fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return 0;
}

namespace quorvel::fuzz {

QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                   static_cast<qsizetype>(size));
}

void CheckPicture(const PictureResult& result) {
    Check(result.ok() != !result.error.isEmpty());
}

bool TooLargeToFuzz(double width, double height) {
#ifdef QUORVEL_FUZZING
    return width > 0 && height > 0 && width * height > 1e6;
#else
    (void)width;
    (void)height;
    return false;
#endif
}

} // namespace quorvel::fuzz
