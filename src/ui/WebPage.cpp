// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WebPage.h"

#include "ui/DialogStyle.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

namespace quorvel {

void ShowWebPage(QWidget* owner, const QString& address) {
    // The desktop service finds and starts the browser itself, so no file is written for the
    // lookup and nothing is left behind.
    if (QDesktopServices::openUrl(QUrl(address)))
        return;
    // A registered handler or a started browser would have succeeded above; without the
    // desktop's opener there was nothing to start the page with.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) {
        QMessageBox::warning(owner, ProductTitle(),
                             QStringLiteral("Unable to find default web Browser"));
        return;
    }
    QMessageBox::warning(owner, ProductTitle(),
                         QStringLiteral("Unable to open web page '") + address +
                             QStringLiteral("'."));
}

} // namespace quorvel
