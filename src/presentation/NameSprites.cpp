// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/NameSprites.h"

#include "presentation/SpritePictures.h"
#include "presentation/SurfaceCanvas.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <cstring>

namespace quorvel {

QFont NameSpriteFont() {
    // The classic small bold dialog face where it exists, else DejaVu Sans: its hinting keeps
    // unsmoothed 11 px letters legible, and every name fits its box in it.
    QFont font;
    font.setFamilies(QStringList{"MS Sans Serif", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
    // 8.25 pt at 96 dpi; a pixel size keeps the boxes filled alike on any screen.
    font.setPixelSize(11);
    font.setBold(true);
    // Hard-edged glyphs: every pixel is either the text colour or black, so the mask derived
    // from the picture matches it exactly.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QString NameSpriteText(const NameSpriteInfo& info) {
    return QCoreApplication::translate("ChipNames", info.Text.data());
}

namespace {

Surface FromImage(const QImage& image) {
    Surface surface(image.width(), image.height(), kBlack);
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(surface.Data() + static_cast<std::ptrdiff_t>(y) * surface.Width(),
                    image.constScanLine(y),
                    static_cast<std::size_t>(image.width()) * sizeof(std::uint32_t));
    }
    return surface;
}

} // namespace

NameSpritePictures RenderNameSprite(const NameSpriteInfo& info) {
    QImage image(info.Width, info.Height, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(NameSpriteFont());
        painter.setPen(QColor::fromRgb(kNameColour));
        painter.drawText(QRect(0, 0, info.Width, info.Height), Qt::AlignCenter,
                         NameSpriteText(info));
    }
    NameSpritePictures pictures{FromImage(image), Surface(info.Width, info.Height, kWhite)};
    // Any stray shade is snapped to the text colour, so the picture holds exactly two colours.
    Surface& picture = pictures.Picture;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.Pixel(x, y) != kBlack) {
                picture.SetPixel(x, y, kNameColour);
                pictures.Mask.SetPixel(x, y, kBlack);
            }
        }
    }
    return pictures;
}

void InstallNameSprite(SurfaceCanvas& canvas, ChipKind name) {
    NameSpritePictures pictures = RenderNameSprite(NameSpriteOf(name));
    canvas.SetSprite(NamePicture(name), std::move(pictures.Picture));
    canvas.SetSprite(NameMask(name), std::move(pictures.Mask));
}

void InstallNameSprites(SurfaceCanvas& canvas) {
    for (int k = 1; k <= kChipKinds; ++k)
        InstallNameSprite(canvas, static_cast<ChipKind>(k));
}

void InstallAllSprites(SurfaceCanvas& canvas) {
    InstallShapeSprites(canvas);
    InstallNameSprites(canvas);
}

void NameSpriteCanvas::Need(SpriteId sprite) {
    const int index = static_cast<int>(sprite) - static_cast<int>(SpriteId::FirstName);
    if (index < 0 || index >= 2 * kChipKinds)
        return;
    const auto name = static_cast<std::size_t>(index / 2);
    if (rendered_[name])
        return;
    rendered_[name] = true;
    InstallNameSprite(canvas_, static_cast<ChipKind>(name + 1));
}

void NameSpriteCanvas::Erase(int x, int y, int w, int h) {
    canvas_.Erase(x, y, w, h);
}

void NameSpriteCanvas::And(SpriteId sprite, int x, int y, int w, int h) {
    Need(sprite);
    canvas_.And(sprite, x, y, w, h);
}

void NameSpriteCanvas::Or(SpriteId sprite, int x, int y, int w, int h) {
    Need(sprite);
    canvas_.Or(sprite, x, y, w, h);
}

// Passed on whole, so that the field canvas draws a name label in its one-pass way.
void NameSpriteCanvas::Draw(SpriteId mask, SpriteId picture, int x, int y, int w, int h) {
    Need(mask);
    Need(picture);
    canvas_.Draw(mask, picture, x, y, w, h);
}

void NameSpriteCanvas::Clear() {
    canvas_.Clear();
}

void NameSpriteCanvas::Present() {
    canvas_.Present();
}

} // namespace quorvel
