// The game's typefaces. The window was designed around "MS Sans Serif" and "Trebuchet MS";
// Debian's fonts-wine provides the first (and Tahoma), and PT Sans stands in for the second.
#pragma once

#include <QFont>

namespace quorvel {

enum class FontFace { MsSansSerif, Trebuchet };

// Registers the fonts that Qt does not find by itself; call once after QApplication exists.
void InstallGameFonts();

// A font of the given point size as the window was laid out at 96 dots per inch, so that
// every text measures the same whatever the screen's DPI.
QFont GameFont(FontFace face, double points, bool bold, bool italic = false);

} // namespace quorvel
