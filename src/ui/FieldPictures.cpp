// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FieldPictures.h"

#include "presentation/PictureLoader.h"

#include <QFileInfo>

#include <algorithm>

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
    // Straight into the background twin, the picture's rows as they are read: no copy of the
    // file or of the picture in between. What the picture does not cover is white.
    Surface& background = canvas_.Background();
    const PictureOnto loaded = LoadPictureOnto(
        file, {background.Data(), background.Width(), background.Height(), background.Width()},
        kWhite);
    if (!loaded.ok()) {
        // A file that failed part way through its rows left no picture worth showing.
        if (loaded.changed)
            hasPicture_ = false;
        EnsurePicture();
        return {PictureLoad::Outcome::Unreadable, loaded.reason.toStdString()};
    }
    // The field starts again from the new picture, all of it repainted.
    canvas_.Clear();
    hasPicture_ = true;
    return {};
}

void FieldPictures::EnsurePicture() {
    if (hasPicture_)
        return;
    canvas_.SetBackgroundPicture(BuiltInBackground());
    hasPicture_ = true;
}

} // namespace quorvel
