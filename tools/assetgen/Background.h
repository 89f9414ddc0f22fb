// SPDX-License-Identifier: GPL-3.0-or-later
// The default playing field background: a turquoise picture in light and middle tones, so that
// the black balls and the red sprites stay easy to see on it.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

inline constexpr int kBackgroundWidth = 950;
inline constexpr int kBackgroundHeight = 650;

struct Rgb {
    std::uint8_t r, g, b;
};

// Row-major pixels, top row first.
std::vector<Rgb> PaintBackground(int width, int height);

// A 24-bit uncompressed BMP of the pixels.
std::vector<std::uint8_t> EncodeBmp(const std::vector<Rgb>& pixels, int width, int height);

} // namespace assetgen
