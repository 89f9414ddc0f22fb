// SPDX-License-Identifier: GPL-3.0-or-later
// The game's typefaces. The window was designed around "MS Sans Serif" and "Trebuchet MS";
// Debian's fonts-wine provides the first (and Tahoma), PT Sans stands in for the second, and
// DejaVu Sans gives small text the bold that the first lacks.
#pragma once

#include <QFont>

class QWidget;

namespace quorvel {

enum class FontFace { MsSansSerif, Trebuchet };

// Registers the fonts that Qt does not find by itself; call once after QApplication exists.
void InstallGameFonts();

// A font of the given point size as the window was laid out at 96 dots per inch, so that
// every text measures the same whatever the screen's DPI.
QFont GameFont(FontFace face, double points, bool bold, bool italic = false);

// GameFont for text the game writes itself, all of it in the letters every one of the game's
// faces has: no fallback fonts are looked for, which costs a fontconfig search for each face.
// Not for text a player types or a file gives.
QFont OwnTextFont(FontFace face, double points, bool bold, bool italic = false);

// The family GameFont uses on screens of the given device pixel ratio. "MS Sans Serif" holds
// regular bitmaps of 13 to 20 px only: it cannot be drawn larger or at another ratio, where its
// scalable relative Tahoma stands in, and it has no bold, where DejaVu Sans Bold stands in for
// small text and Tahoma, thickened by the font engine, for large text.
QString GameFontFamily(FontFace face, int pixels, bool bold, double pixelRatio);

// The scale the game window's contents are shown at (1 plain, more when zoomed or full screen).
// Their texts are laid out at their own size and drawn through the scale, like text on a screen
// of that ratio: GameFont picks the families for it, and RefitGameFonts changes the fonts of
// widgets that exist already.
void SetWindowTextScale(double scale);
// Every font set on `root` or a widget under it that GameFont would now choose differently (the
// bitmap face and its scalable stand-in): changed, and labels sized to their new text.
void RefitGameFonts(QWidget* root);

} // namespace quorvel
