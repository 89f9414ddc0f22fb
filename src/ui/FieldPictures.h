// Loads background pictures into the playing field's surfaces.
#pragma once

#include "game/Ports.h"
#include "presentation/SurfaceCanvas.h"

namespace quorvel {

class FieldPictures final : public Pictures {
  public:
    explicit FieldPictures(SurfaceCanvas& canvas) : canvas_(canvas) {}
    PictureLoad LoadBackground(const std::string& path) override;

  private:
    SurfaceCanvas& canvas_;
};

} // namespace quorvel
