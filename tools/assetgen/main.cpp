// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-assetgen writes the game's data files: the ten sound effects, the default background
// picture and the three brick pictures. The files in data/ are committed; to rebuild them run
//     build/bin/quorvel-assetgen data/
// from the top of the source tree. The output is the same on every run.
#include "Background.h"
#include "Bricks.h"
#include "Sounds.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    bool ok = true;
    auto write = [&](const std::string& name, const std::vector<std::uint8_t>& bytes) {
        if (!WriteFile(folder + name, bytes)) {
            std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), name.c_str());
            ok = false;
        }
    };
    for (const auto& sound : assetgen::MakeSoundEffects()) {
        write(sound.fileName, assetgen::EncodeWav(sound.samples, assetgen::kSampleRate));
    }
    const auto background =
        assetgen::PaintBackground(assetgen::kBackgroundWidth, assetgen::kBackgroundHeight);
    write("BackgroundTurquoise.bmp",
          assetgen::EncodeBmp(background, assetgen::kBackgroundWidth, assetgen::kBackgroundHeight));
    for (const auto& brick : assetgen::MakeBrickPictures()) {
        write(brick.fileName, brick.emf);
    }
    return ok ? 0 : 1;
}
