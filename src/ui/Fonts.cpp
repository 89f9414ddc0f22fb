#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

namespace quorvel {

void InstallGameFonts() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (const char* file : {"ms_sans_serif.ttf", "tahoma.ttf", "tahomabd.ttf"})
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/") +
                                          QString::fromLatin1(file));
    QFont::insertSubstitutions(QStringLiteral("Trebuchet MS"),
                               {QStringLiteral("PT Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
}

QFont GameFont(FontFace face, double points, bool bold, bool italic) {
    const int pixels = static_cast<int>(std::lround(points * 96.0 / 72.0));
    // The MS Sans Serif we have holds bitmaps up to 20 px only; larger text uses Tahoma, its
    // scalable relative, instead of being drawn at a small bitmap size.
    QString family = QStringLiteral("Trebuchet MS");
    if (face == FontFace::MsSansSerif)
        family = pixels <= 20 ? QStringLiteral("MS Sans Serif") : QStringLiteral("Tahoma");
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace quorvel
