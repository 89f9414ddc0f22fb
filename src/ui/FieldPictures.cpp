#include "ui/FieldPictures.h"

#include "presentation/PictureLoader.h"

#include <QFileInfo>

#include <algorithm>

namespace quorvel {

PictureLoad FieldPictures::LoadBackground(const std::string& path) {
    const QString file = QString::fromStdString(path);
    if (!QFileInfo(file).isFile()) {
        if (std::find(reportedMissing_.begin(), reportedMissing_.end(), path) !=
            reportedMissing_.end())
            return {};
        return {PictureLoad::Outcome::NotFound, {}};
    }
    PictureResult loaded = LoadPicture(file);
    if (!loaded.ok())
        return {PictureLoad::Outcome::Unreadable, loaded.error.toStdString()};
    const QImage image = loaded.image.convertToFormat(QImage::Format_RGB32);
    Surface picture(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        std::copy(row, row + image.width(), picture.Data() + y * picture.Width());
    }
    canvas_.SetBackgroundPicture(picture);
    return {};
}

} // namespace quorvel
