// The picture loader on a background file the player chose: BMP, GIF and JPEG (the seeds are of
// those three; the content decides, as it does for a file).
#include "GuiApplication.h"
#include "presentation/PictureLoader.h"

#include <QByteArray>
#include <QImage>
#include <QString>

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
    const quorvel::PictureResult result =
        quorvel::DecodePicture(bytes, QStringLiteral("background.bmp"));
    // Either a picture in the one format the field takes, or a reason naming the file.
    if (result.ok() ? result.image.format() != QImage::Format_ARGB32
                    : !result.error.contains(QLatin1String("background.bmp"))) {
        std::abort();
    }
    return 0;
}
