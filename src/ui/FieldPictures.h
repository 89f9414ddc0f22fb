// SPDX-License-Identifier: GPL-3.0-or-later
// Loads background pictures into the playing field's surfaces.
#pragma once

#include "game/Ports.h"
#include "presentation/SurfaceCanvas.h"

#include <string>
#include <vector>

namespace quorvel {

class FieldPictures final : public Pictures {
  public:
    explicit FieldPictures(SurfaceCanvas& canvas) : canvas_(canvas) {}
    // A picture that cannot be loaded leaves the field's picture as it is, unless its file
    // failed part way through its rows; the built-in one is drawn when the field has none.
    PictureLoad LoadBackground(const std::string& path) override;
    // A data file the player has already been told is missing: asked for, it leaves the
    // built-in picture in place without a second message.
    void SetReportedMissing(std::string path) { reportedMissing_.push_back(std::move(path)); }
    // Draws the built-in picture unless the field already has a picture.
    void EnsurePicture();

  private:
    SurfaceCanvas& canvas_;
    std::vector<std::string> reportedMissing_;
    bool hasPicture_ = false;
};

} // namespace quorvel
