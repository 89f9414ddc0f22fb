// SPDX-License-Identifier: GPL-3.0-or-later
// The three brick pictures: a body colour with a light top-left bevel, a dark bottom-right bevel,
// a soft gloss and a thin outline, 73 x 25 px like a brick cell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr int kBrickWidth = 73;
inline constexpr int kBrickHeight = 25;

struct BrickPicture {
    std::string fileName;
    std::vector<std::uint8_t> emf;
};

std::vector<BrickPicture> MakeBrickPictures();

} // namespace assetgen
