// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bricks.h"

#include "EmfWriter.h"

namespace assetgen {
namespace {

// Draws each brick as an EMF through EmfWriter. It first draws an outlined body rectangle, then
// two bevel polygons and a gloss ellipse with the null pen selected, so they get no outline.
// Before Finish it selects stock objects back in, so that none of the five objects it deletes is
// still selected. MakeBrickPictures runs the same drawing with three palettes.
struct BrickColours {
    ColorRef outline, body, light, dark, gloss;
};

constexpr int kBevel = 3;

std::vector<std::uint8_t> PaintBrick(const BrickColours& c) {
    const int w = kBrickWidth;
    const int h = kBrickHeight;
    EmfWriter emf(w, h);

    const std::uint32_t outline = emf.CreateSolidPen(1, c.outline);
    const std::uint32_t body = emf.CreateSolidBrush(c.body);
    emf.SelectObject(outline);
    emf.SelectObject(body);
    // A one-pixel pen outlines the rectangle's edge pixels; the body fills the inside.
    emf.Rectangle(0, 0, w, h);

    // The bevels meet in mitred corners: the light band runs along the top and the left, the
    // dark band along the bottom and the right, each kBevel px wide inside the outline.
    emf.SelectObject(EmfWriter::kNullPen);
    const std::uint32_t light = emf.CreateSolidBrush(c.light);
    emf.SelectObject(light);
    // Bevel coordinates. For 73 x 25: right = 72, bottom = 24, innerRight = 69, innerBottom = 21,
    // and innerLeft = innerTop = 4.
    const auto in = static_cast<std::int16_t>(1);
    const auto right = static_cast<std::int16_t>(w - 1);
    const auto bottom = static_cast<std::int16_t>(h - 1);
    const auto innerLeft = static_cast<std::int16_t>(1 + kBevel);
    const auto innerTop = static_cast<std::int16_t>(1 + kBevel);
    const auto innerRight = static_cast<std::int16_t>(w - 1 - kBevel);
    const auto innerBottom = static_cast<std::int16_t>(h - 1 - kBevel);
    // The light band goes along the outer top edge, down a diagonal to the inner top-right, back
    // along the inner top and down the inner left, then out along a diagonal to the outer
    // bottom-left.
    emf.Polygon16({{in, in},
                   {right, in},
                   {innerRight, innerTop},
                   {innerLeft, innerTop},
                   {innerLeft, innerBottom},
                   {in, bottom}});
    const std::uint32_t dark = emf.CreateSolidBrush(c.dark);
    emf.SelectObject(dark);
    // The dark band fills the rest of the ring and shares the two diagonals, so the bands meet at
    // mitred corners without a gap.
    emf.Polygon16({{right, in},
                   {right, bottom},
                   {in, bottom},
                   {innerLeft, innerBottom},
                   {innerRight, innerBottom},
                   {innerRight, innerTop}});

    const std::uint32_t gloss = emf.CreateSolidBrush(c.gloss);
    emf.SelectObject(gloss);
    // A small highlight near the top left, still drawn with the null pen.
    emf.Ellipse(8, 6, 32, 11);

    // Stock objects replace the created pen and brush, so the deletes below leave nothing dangling
    // in the selection.
    emf.SelectObject(EmfWriter::kBlackPen);
    emf.SelectObject(EmfWriter::kWhiteBrush);
    for (std::uint32_t object : {outline, body, light, dark, gloss}) {
        emf.DeleteObject(object);
    }
    return emf.Finish();
}

} // namespace

std::vector<BrickPicture> MakeBrickPictures() {
    // Each palette lists outline, body, light, dark and gloss, in that order.
    const BrickColours pink{
        {120, 30, 70}, {240, 110, 160}, {255, 178, 210}, {190, 60, 110}, {255, 205, 225}};
    const BrickColours red{
        {80, 0, 0}, {208, 24, 24}, {255, 110, 100}, {140, 0, 0}, {255, 150, 140}};
    const BrickColours maroon{
        {45, 0, 5}, {128, 16, 24}, {180, 70, 75}, {80, 0, 8}, {195, 100, 105}};
    return {
        {"brick1.emf", PaintBrick(pink)},
        {"brick2.emf", PaintBrick(red)},
        {"brick3.emf", PaintBrick(maroon)},
    };
}

} // namespace assetgen
