// Small copies of the game's brick pictures, for the dialogs that decorate themselves with
// them.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <array>

namespace quorvel {

// brick1.emf, brick2.emf and brick3.emf (pink, red, maroon) from `folder`, each scaled to
// `size`. A picture that cannot be loaded comes back null, and its bricks are left out.
std::array<QPixmap, 3> SmallBrickPictures(const QString& folder, QSize size);

// Three bricks piled in `area`: maroon and red side by side at the bottom, pink on top,
// centred, the bricks as wide as the area allows and in the proportions of the field's bricks.
QPixmap BrickPilePicture(const QString& folder, QSize area);

} // namespace quorvel
