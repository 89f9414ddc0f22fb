// SPDX-License-Identifier: GPL-3.0-or-later
#include "Background.h"

#include "ByteWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace assetgen {
namespace {

// Paints the playing-field background one pixel at a time and encodes it as a 24-bit BMP. For each
// pixel it takes a three-colour vertical gradient with a slight left-to-right tilt, adds a signed
// light value built from swells, rays and bubble highlights, and dithers the result before
// rounding to 8 bits. Positive light pulls the pixel toward white and negative light toward a deep
// teal. PaintBackground stores rows top row first, and EncodeBmp reads them back with the same
// y*width+x indexing while writing them bottom-up.
constexpr double kPi = 3.14159265358979323846;

struct Colour {
    double r, g, b;
};

// Linear blend per channel: t = 0 gives a and t = 1 gives b. Every caller passes t within 0..1.
Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Smoothstep. For example, Smooth(0, 0.5, 0.125) gives t = 0.25 and returns 0.15625; the slope is
// zero at both edges. edge0 and edge1 must differ.
double Smooth(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

struct Bubble {
    double x, y, radius;
};

// Placed by hand rather than at random so the picture stays calm where the bricks sit.
constexpr std::array<Bubble, 9> kBubbles{{{120, 560, 38},
                                          {205, 610, 16},
                                          {310, 520, 24},
                                          {640, 585, 30},
                                          {735, 530, 14},
                                          {860, 600, 42},
                                          {905, 470, 18},
                                          {60, 430, 12},
                                          {505, 625, 20}}};

// A faint ring with a soft bright spot towards the light, like a bubble seen from below.
double BubbleLight(double x, double y) {
    double light = 0.0;
    for (const Bubble& b : kBubbles) {
        const double dx = x - b.x;
        const double dy = y - b.y;
        // d is the distance in radii: 0 at the centre and 1 on the rim. Pixels beyond 1.2 radii
        // get nothing from this bubble.
        const double d = std::sqrt(dx * dx + dy * dy) / b.radius;
        if (d > 1.2) {
            continue;
        }
        // A narrow Gaussian on the rim. At d = 1.08 it falls to exp(-1), about 0.37.
        const double ring = std::exp(-std::pow((d - 1.0) / 0.08, 2.0));
        // The glint is centred 0.4 radius left of and above the centre, on the side facing the
        // top-left ray source.
        const double glintD =
            std::sqrt(std::pow(dx + 0.4 * b.radius, 2) + std::pow(dy + 0.4 * b.radius, 2)) /
            b.radius;
        const double glint = std::exp(-std::pow(glintD / 0.22, 2.0));
        // Overlapping bubbles add up. The inner fill falls linearly from 0.03 at the centre to 0
        // at the rim.
        light += 0.10 * ring + 0.16 * glint + 0.03 * (d < 1.0 ? 1.0 - d : 0.0);
    }
    return light;
}

// Shafts of light fanning out from a source above the top-left corner.
double Rays(double x, double y) {
    const double sx = -180.0;
    const double sy = -260.0;
    // The sine of 23*angle gives 23 bright and dark cycles per full turn. Raising 0.5+0.5*sin to
    // the 6th power narrows the crests into thin shafts, and the 37-cycle term adds finer, fainter
    // ones.
    const double angle = std::atan2(y - sy, x - sx);
    const double dist = std::sqrt((x - sx) * (x - sx) + (y - sy) * (y - sy));
    const double shafts = std::pow(0.5 + 0.5 * std::sin(angle * 23.0 + 0.7), 6.0) +
                          0.6 * std::pow(0.5 + 0.5 * std::sin(angle * 37.0 + 2.1), 8.0);
    // Brightness fades with distance from the source; at 900 px the factor is about 0.37.
    const double fall = std::exp(-dist / 900.0);
    return 0.11 * shafts * fall;
}

// Soft diagonal swells running from top-left to bottom-right.
double Waves(double x, double y) {
    // Crests run across the direction x + 0.55y with a 170 px period. bend warps them slowly, and
    // the result is signed, about ±0.065, so the waves darken as well as lighten.
    const double u = (x + 0.55 * y) * 2.0 * kPi / 170.0;
    const double bend = 0.9 * std::sin(y * 2.0 * kPi / 420.0 + x * 2.0 * kPi / 1300.0);
    return 0.045 * std::sin(u + bend) + 0.02 * std::sin(u * 0.47 + 1.3);
}

// Ordered dithering hides the banding of a smooth 8-bit gradient.
double Dither(int x, int y) {
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Bayer thresholds map to offsets from -0.46875 to +0.46875 in 1/16 steps, so no pixel moves
    // by more than half a level before rounding.
    return (kBayer[y & 3][x & 3] + 0.5) / 16.0 - 0.5;
}

} // namespace

std::vector<Rgb> PaintBackground(int width, int height) {
    const Colour top{172, 238, 230};   // pale aqua
    const Colour middle{96, 214, 202}; // turquoise
    const Colour bottom{62, 178, 174}; // deeper teal, still light enough for a black ball
    // The product is taken in size_t so that width*height cannot overflow int.
    std::vector<Rgb> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double fy = static_cast<double>(y) / (height - 1);
            const double fx = static_cast<double>(x) / (width - 1);
            // The row sets most of v and the column adds a small tilt: +0.06 at the left edge,
            // -0.06 at the right. So v peaks at 0.91 and the bottom colour is never fully reached.
            // Centre pixel: 0.425.
            const double v = std::clamp(fy * 0.85 + (0.5 - fx) * 0.12, 0.0, 1.0);
            // Two smoothstep segments meet at v = 0.5 with zero slope, so the join shows no
            // crease. For v = 0.425, Smooth gives about 0.939 of the way to middle.
            Colour c = v < 0.5 ? Mix(top, middle, Smooth(0.0, 0.5, v))
                               : Mix(middle, bottom, Smooth(0.5, 1.0, v));
            const double light = Waves(x, y) + Rays(x, y) + BubbleLight(x, y);
            const Colour white{255, 255, 255};
            const Colour deep{20, 110, 115};
            // The blend amount is capped at 1 in both directions.
            c = light >= 0 ? Mix(c, white, std::min(light, 1.0))
                           : Mix(c, deep, std::min(-light, 1.0));
            const double d = Dither(x, y);
            auto channel = [d](double value) {
                // The dither is added before rounding, and the clamp keeps bright spots from
                // wrapping past 255.
                return static_cast<std::uint8_t>(std::clamp(std::lround(value + d), 0L, 255L));
            };
            pixels[static_cast<std::size_t>(y) * width + x] = {channel(c.r), channel(c.g),
                                                               channel(c.b)};
        }
    }
    return pixels;
}

std::vector<std::uint8_t> EncodeBmp(const std::vector<Rgb>& pixels, int width, int height) {
    // BMP rows are padded to a multiple of 4 bytes; a width of 950 gives 2850 bytes, padded to
    // 2852.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(height);
    // A 14-byte file header and a 40-byte info header come first, and the pixels follow at once,
    // so the data offset equals headerBytes.
    const std::uint32_t headerBytes = 14 + 40;
    const std::uint32_t pixelsPerMetre = 3780; // 96 dpi
    ByteWriter w;
    w.U8('B');
    w.U8('M');
    w.U32(headerBytes + imageBytes);
    w.U32(0);
    w.U32(headerBytes);
    w.U32(40);
    w.I32(width);
    w.I32(height); // positive: rows run bottom-up
    w.U16(1);
    w.U16(24);
    w.U32(0); // BI_RGB
    w.U32(imageBytes);
    w.I32(pixelsPerMetre);
    w.I32(pixelsPerMetre);
    // No palette colours are used or important in a 24-bit image.
    w.U32(0);
    w.U32(0);
    // A positive height means the last row is stored first, and each pixel is stored as blue,
    // green, red.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Rgb& p = pixels[static_cast<std::size_t>(y) * width + x];
            w.U8(p.b);
            w.U8(p.g);
            w.U8(p.r);
        }
        // Writes zero bytes from width*3 up to rowBytes.
        for (std::uint32_t pad = static_cast<std::uint32_t>(width) * 3; pad < rowBytes; ++pad) {
            w.U8(0);
        }
    }
    return w.Bytes();
}

} // namespace assetgen
