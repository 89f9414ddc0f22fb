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
    PictureLoad LoadBackground(const std::string& path) override;
    // A data file the player has already been told is missing: asked for, it leaves the
    // built-in picture in place without a second message.
    void SetReportedMissing(std::string path) { reportedMissing_.push_back(std::move(path)); }

  private:
    SurfaceCanvas& canvas_;
    std::vector<std::string> reportedMissing_;
};

} // namespace quorvel
