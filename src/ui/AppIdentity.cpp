// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AppIdentity.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <cstring>
#include <utility>

namespace quorvel {

QString AppId() {
    return QStringLiteral(QUORVEL_APP_ID);
}

QIcon AppIcon() {
    // Drawn from the SVG by the build, one picture for each size of the icon theme, as bare
    // premultiplied pixels kept uncompressed: nothing is parsed or decoded at start-up.
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icon"));
    for (const QString& name : sizes.entryList(QDir::Files)) {
        const QResource pixels(sizes.filePath(name));
        const int size = QFileInfo(name).baseName().toInt();
        if (size < 1 || pixels.compressionAlgorithm() != QResource::NoCompression ||
            pixels.size() != qint64{4} * size * size)
            continue;
        // Copied rather than wrapped: the resource's bytes need not be aligned for words.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        std::memcpy(image.bits(), pixels.data(), static_cast<std::size_t>(pixels.size()));
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

void SetUpDesktopIdentity() {
    QGuiApplication::setDesktopFileName(AppId());
    QGuiApplication::setWindowIcon(AppIcon());
}

} // namespace quorvel
