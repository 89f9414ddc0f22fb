#include "ui/FieldPictures.h"

#include "presentation/PictureLoader.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace quorvel {

PictureLoad FieldPictures::LoadBackground(const std::string& path) {
    const QString file = QString::fromStdString(path);
    if (!QFileInfo(file).isFile()) {
        EnsurePicture();
        if (std::find(reportedMissing_.begin(), reportedMissing_.end(), path) !=
            reportedMissing_.end())
            return {};
        return {PictureLoad::Outcome::NotFound, {}};
    }
    // Decoded once, in the field's own format for the usual BMP and JPEG files.
    const PictureResult loaded = LoadPicture(file, PictureFormat::Opaque);
    if (!loaded.ok()) {
        EnsurePicture();
        return {PictureLoad::Outcome::Unreadable, loaded.error.toStdString()};
    }
    Install(loaded.image);
    return {};
}

void FieldPictures::EnsurePicture() {
    if (hasPicture_)
        return;
    canvas_.SetBackgroundPicture(BuiltInBackground());
    hasPicture_ = true;
}

void FieldPictures::Install(const QImage& picture) {
    // Straight into the background twin: no copy of the picture in between. What the picture
    // does not cover stays white.
    Surface& background = canvas_.Background();
    const int width = std::min(picture.width(), background.Width());
    const int height = std::min(picture.height(), background.Height());
    if (width < background.Width() || height < background.Height())
        background.Fill(kWhite);
    for (int y = 0; y < height; ++y)
        std::memcpy(background.Data() + static_cast<std::ptrdiff_t>(y) * background.Width(),
                    picture.constScanLine(y), static_cast<std::size_t>(width) * 4);
    // The field starts again from the new picture, all of it repainted.
    canvas_.Clear();
    hasPicture_ = true;
}

} // namespace quorvel
