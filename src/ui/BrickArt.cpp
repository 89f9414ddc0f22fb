// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BrickArt.h"

#include "game/GameState.h"
#include "presentation/PictureLoader.h"

#include <QDir>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// A brick as the data files draw it: a dark outline, the body, a light bevel along the top and
// the left, a dark one along the bottom and the right, and a gloss spot.
QImage BuiltInBrick(int kind) {
    struct Colours {
        QColor Outline, Body, Light, Dark, Gloss;
    };
    // One row per brick kind, indexed by kind - 1.
    static const Colours colours[] = {
        {{120, 30, 70}, {240, 110, 160}, {255, 178, 210}, {190, 60, 110}, {255, 205, 225}},
        {{80, 0, 0}, {208, 24, 24}, {255, 110, 100}, {140, 0, 0}, {255, 150, 140}},
        {{45, 0, 5}, {128, 16, 24}, {180, 70, 75}, {80, 0, 8}, {195, 100, 105}},
    };
    // Kinds outside 1 to 3 take the nearest row: 0 draws kind 1 and 7 draws kind 3.
    // LoadBrickPicture still asks for the file under the kind as given.
    const Colours& c = colours[std::clamp(kind, 1, 3) - 1];
    constexpr int kBevel = 3;
    const int w = kBrickWidth;
    const int h = kBrickHeight;
    QImage brick(w, h, QImage::Format_RGB32);
    // The polygons and the body cover everything but a one-pixel rim, so this fill is what leaves
    // the outline.
    brick.fill(c.Outline);
    QPainter painter(&brick);
    painter.setPen(Qt::NoPen);
    painter.setBrush(c.Light);
    // The outer corners run from the top-left to the inner corners, inset by kBevel, which makes a
    // strip kBevel thick along the top and the left.
    const QPoint light[] = {{1, 1},
                            {w - 1, 1},
                            {w - 1 - kBevel, 1 + kBevel},
                            {1 + kBevel, 1 + kBevel},
                            {1 + kBevel, h - 1 - kBevel},
                            {1, h - 1}};
    painter.drawPolygon(light, 6);
    painter.setBrush(c.Dark);
    // Drawn after the light strip, along the bottom and the right. The two strips meet on the
    // diagonals at the top-right and bottom-left corners.
    const QPoint dark[] = {{w - 1, 1},
                           {w - 1, h - 1},
                           {1, h - 1},
                           {1 + kBevel, h - 1 - kBevel},
                           {w - 1 - kBevel, h - 1 - kBevel},
                           {w - 1 - kBevel, 1 + kBevel}};
    painter.drawPolygon(dark, 6);
    // The inner rectangle is inset 1 + kBevel on each side, so it is w - 8 by h - 8 for a bevel of
    // 3.
    painter.fillRect(QRect(1 + kBevel, 1 + kBevel, w - 2 - 2 * kBevel, h - 2 - 2 * kBevel), c.Body);
    painter.setBrush(c.Gloss);
    // Fixed coordinates, not scaled from kBrickWidth or kBrickHeight.
    painter.drawEllipse(QRect(8, 6, 24, 5));
    return brick;
}

} // namespace

QImage LoadBrickPicture(const QString& folder, int kind) {
    const QImage picture =
        LoadPicture(QDir(folder).filePath(QStringLiteral("brick%1.emf").arg(kind))).image;
    // A null image means the file could not be loaded.
    return picture.isNull() ? BuiltInBrick(kind) : picture;
}

std::array<QPixmap, 3> SmallBrickPictures(const QString& folder, QSize size) {
    std::array<QPixmap, 3> bricks;
    // Slot k holds kind k + 1. IgnoreAspectRatio makes each picture exactly `size`.
    for (std::size_t k = 0; k < bricks.size(); ++k)
        bricks[k] =
            QPixmap::fromImage(LoadBrickPicture(folder, static_cast<int>(k) + 1)
                                   .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return bricks;
}

QPixmap BrickPilePicture(const QString& folder, QSize area) {
    constexpr int kGap = 2;
    // Two bricks and one gap fit across. An area 100 wide gives (100 - 2) / 2 = 49 per brick.
    const int width = (area.width() - kGap) / 2;
    // The brick's height is the field brick's proportion of that width, capped so that two rows
    // and a gap still fit the area's height.
    const int height =
        std::min(static_cast<int>(std::lround(width * double(kBrickHeight) / kBrickWidth)),
                 (area.height() - kGap) / 2);
    const std::array<QPixmap, 3> bricks = SmallBrickPictures(folder, QSize(width, height));

    // The fill is transparent, so anything outside the three bricks shows what lies behind the
    // pixmap.
    QPixmap pile(area);
    pile.fill(Qt::transparent);
    QPainter painter(&pile);
    // This centres the two-by-two block. Odd leftovers round down, leaving the extra pixel at the
    // bottom or right.
    const int top = (area.height() - 2 * height - kGap) / 2;
    const int left = (area.width() - 2 * width - kGap) / 2;
    const struct {
        std::size_t Picture;
        QPoint Position;
    } spots[] = {
        {2, {left, top + height + kGap}},
        {1, {left + width + kGap, top + height + kGap}},
        {0, {left + (width + kGap) / 2, top}},
    };
    // A null pixmap is skipped, leaving its spot transparent.
    for (const auto& spot : spots)
        if (!bricks[spot.Picture].isNull())
            painter.drawPixmap(spot.Position, bricks[spot.Picture]);
    return pile;
}

} // namespace quorvel
