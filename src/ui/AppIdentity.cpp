#include "ui/AppIdentity.h"

#include <QDir>
#include <QGuiApplication>

namespace quorvel {

QString AppId() {
    return QStringLiteral(QUORVEL_APP_ID);
}

QIcon AppIcon() {
    // Drawn from the SVG by the build, one PNG for each size of the icon theme, so that no SVG
    // is parsed at start-up and no SVG renderer is needed.
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icons"));
    for (const QString& size : sizes.entryList(QDir::Dirs))
        icon.addFile(sizes.filePath(size) + QStringLiteral("/%1.png").arg(AppId()));
    return icon;
}

void SetUpDesktopIdentity() {
    QGuiApplication::setDesktopFileName(AppId());
    QGuiApplication::setWindowIcon(AppIcon());
}

} // namespace quorvel
