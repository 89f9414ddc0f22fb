// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <cmath>

namespace quorvel {

namespace {

// The family itself when it is installed, else its first installed substitute. Qt would come to
// the same font, but only after a fontconfig search for fallbacks of the missing family. Asking
// for one family at a time leaves the other families' styles unread.
QString InstalledFamily(const QString& family) {
    if (QFontDatabase::hasFamily(family))
        return family;
    for (const QString& standIn : QFont::substitutes(family)) {
        if (QFontDatabase::hasFamily(standIn))
            return standIn;
    }
    return family; // Qt's own fallbacks decide
}

} // namespace

void InstallGameFonts() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Wine's tahomabd.ttf is left out: its strokes are as thin as the regular's, so "bold" text
    // in it would not look bold.
    for (const char* file : {"ms_sans_serif.ttf", "tahoma.ttf"})
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/") +
                                          QString::fromLatin1(file));
    QFont::insertSubstitutions(QStringLiteral("Trebuchet MS"),
                               {QStringLiteral("PT Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
}

QString GameFontFamily(FontFace face, int pixels, bool bold, double pixelRatio) {
    if (face == FontFace::Trebuchet)
        return QStringLiteral("Trebuchet MS"); // PT Sans, which has a real bold
    // Large bold text keeps Tahoma's narrow letters and tight lines, so the opening text fits
    // the field; the font engine thickens its strokes. Small bold text needs a face drawn bold.
    if (bold)
        return pixels <= 20 ? QStringLiteral("DejaVu Sans") : QStringLiteral("Tahoma");
    const bool bitmapFits = pixels <= 20 && pixelRatio == 1.0;
    return bitmapFits ? QStringLiteral("MS Sans Serif") : QStringLiteral("Tahoma");
}

QFont GameFont(FontFace face, double points, bool bold, bool italic) {
    const int pixels = static_cast<int>(std::lround(points * 96.0 / 72.0));
    // The highest ratio of any screen: the window may be shown on that one.
    const QString family =
        GameFontFamily(face, pixels, bold, qApp ? qApp->devicePixelRatio() : 1.0);
    QFont font(qApp ? InstalledFamily(family) : family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont OwnTextFont(FontFace face, double points, bool bold, bool italic) {
    QFont font = GameFont(face, points, bold, italic);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace quorvel
