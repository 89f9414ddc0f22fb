// SPDX-License-Identifier: GPL-3.0-or-later
// How the desktop knows the game: its application id, which names the desktop entry, the
// AppStream data and the icon, and the icon itself on every window.
#pragma once

#include <QIcon>
#include <QString>

namespace quorvel {

// The reverse-DNS application id.
QString AppId();

// The game's icon, at the sizes of the desktop's icon theme.
QIcon AppIcon();

// Tells Qt the desktop entry's name (the Wayland app id) and gives every window the icon. Call
// once after QApplication exists.
void SetUpDesktopIdentity();

} // namespace quorvel
