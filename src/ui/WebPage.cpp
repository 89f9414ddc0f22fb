// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WebPage.h"

#include "ui/DialogStyle.h"
#include "ui/QuietLauncherWarnings.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

namespace quorvel {

const char* const kNoHighScorePageMessage = QT_TRANSLATE_NOOP(
    "WebPage",
    "This copy of Quorvel was built without the address of a high score web site, so there is "
    "no page to open. Whoever builds the game sets the address with the CMake setting "
    "QUORVEL_HIGH_SCORE_PAGE_ADDRESS, for example: "
    "cmake -DQUORVEL_HIGH_SCORE_PAGE_ADDRESS=https://example.org/QuorvelHighScores.htm");

void ShowHighScorePage(QWidget* owner, const QString& address) {
    if (address.isEmpty()) {
        QMessageBox::information(owner, ProductTitle(),
                                 QCoreApplication::translate("WebPage", kNoHighScorePageMessage));
        return;
    }
    ShowWebPage(owner, address);
}

void ShowWebPage(QWidget* owner, const QString& address) {
    // The desktop service finds and starts the browser itself, so no file is written for the
    // lookup and nothing is left behind. When it finds none, the warning below says so.
    bool opened = false;
    {
        const QuietLauncherWarnings quiet;
        opened = QDesktopServices::openUrl(QUrl(address));
    }
    if (opened)
        return;
    // A registered handler or a started browser would have succeeded above; without the
    // desktop's opener there was nothing to start the page with.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) {
        QMessageBox::warning(
            owner, ProductTitle(),
            QCoreApplication::translate("WebPage", "Unable to find default web Browser"));
        return;
    }
    QMessageBox::warning(
        owner, ProductTitle(),
        QCoreApplication::translate("WebPage", "Unable to open web page '%1'.").arg(address));
}

} // namespace quorvel
