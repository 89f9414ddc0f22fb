#include "ui/BrickArt.h"

#include "game/GameState.h"
#include "presentation/PictureLoader.h"

#include <QDir>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quorvel {

std::array<QPixmap, 3> SmallBrickPictures(const QString& folder, QSize size) {
    std::array<QPixmap, 3> bricks;
    const QDir dir(folder);
    for (std::size_t k = 0; k < bricks.size(); ++k) {
        const QImage picture =
            LoadPicture(dir.filePath(QStringLiteral("brick%1.emf").arg(k + 1))).image;
        if (!picture.isNull())
            bricks[k] = QPixmap::fromImage(
                picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return bricks;
}

QPixmap BrickPilePicture(const QString& folder, QSize area) {
    constexpr int kGap = 2;
    const int width = (area.width() - kGap) / 2;
    const int height =
        std::min(static_cast<int>(std::lround(width * double(kBrickHeight) / kBrickWidth)),
                 (area.height() - kGap) / 2);
    const std::array<QPixmap, 3> bricks = SmallBrickPictures(folder, QSize(width, height));

    QPixmap pile(area);
    pile.fill(Qt::transparent);
    QPainter painter(&pile);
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
    for (const auto& spot : spots)
        if (!bricks[spot.Picture].isNull())
            painter.drawPixmap(spot.Position, bricks[spot.Picture]);
    return pile;
}

} // namespace quorvel
