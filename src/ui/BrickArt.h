// SPDX-License-Identifier: GPL-3.0-or-later
// Small copies of the game's brick pictures, for the dialogs that decorate themselves with
// them.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <array>

namespace quorvel {

// The field-sized picture of brick kind 1 (pink), 2 (red) or 3 (maroon): "brick<kind>.emf" from
// `folder`, or a built-in drawing of the same brick when the file cannot be loaded.
QImage LoadBrickPicture(const QString& folder, int kind);

// The three brick pictures, pink, red and maroon, each scaled to `size`.
std::array<QPixmap, 3> SmallBrickPictures(const QString& folder, QSize size);

// Three bricks piled in `area`: maroon and red side by side at the bottom, pink on top,
// centred, the bricks as wide as the area allows and in the proportions of the field's bricks.
QPixmap BrickPilePicture(const QString& folder, QSize area);

} // namespace quorvel
