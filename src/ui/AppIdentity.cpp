#include "ui/AppIdentity.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace quorvel {

QString AppId() {
    return QStringLiteral(QUORVEL_APP_ID);
}

QIcon AppIcon() {
    // Drawn here rather than through Qt's SVG icon plug-in, which a system may lack.
    QSvgRenderer svg(QStringLiteral(":/icons/%1.svg").arg(AppId()));
    QIcon icon;
    if (!svg.isValid())
        return icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void SetUpDesktopIdentity() {
    QGuiApplication::setDesktopFileName(AppId());
    QGuiApplication::setWindowIcon(AppIcon());
}

} // namespace quorvel
