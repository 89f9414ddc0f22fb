// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>

#include <cmath>

namespace quorvel {

namespace {

double windowTextScale = 1.0;

// Device pixels to a pixel of the window's layout: the highest ratio of any screen (the window
// may be shown on that one) times the scale of the window's contents.
double TextRatio() {
    return (qApp ? qApp->devicePixelRatio() : 1.0) * windowTextScale;
}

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
    const QString family = GameFontFamily(face, pixels, bold, TextRatio());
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

void SetWindowTextScale(double scale) {
    windowTextScale = scale;
}

void RefitGameFonts(QWidget* root) {
    const QString bitmap = InstalledFamily(QStringLiteral("MS Sans Serif"));
    const QString scalable = InstalledFamily(QStringLiteral("Tahoma"));
    if (bitmap == scalable)
        return;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        QFont font = widget->font();
        const int pixels = font.pixelSize();
        // Only the bitmap face and the stand-in that took its place: GameFont gives Tahoma to
        // small regular text on no other occasion.
        const bool mine = font.family() == bitmap ||
                          (font.family() == scalable && !font.bold() && pixels > 0 && pixels <= 20);
        if (!mine)
            continue;
        const QString family = InstalledFamily(
            GameFontFamily(FontFace::MsSansSerif, pixels, font.bold(), TextRatio()));
        if (family == font.family())
            continue;
        font.setFamily(family);
        widget->setFont(font);
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->adjustSize();
    }
}

} // namespace quorvel
