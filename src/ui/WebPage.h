// SPDX-License-Identifier: GPL-3.0-or-later
// Opens a web page in the desktop's browser, telling the player when it cannot.
#pragma once

#include <QString>

class QWidget;

namespace quorvel {

void ShowWebPage(QWidget* owner, const QString& address);

// The high score web page, whose address is a build setting: a build without one says so
// instead of opening anything.
void ShowHighScorePage(QWidget* owner, const QString& address);

// What the high score page command says in a build without an address.
extern const char* const kNoHighScorePageMessage;

} // namespace quorvel
