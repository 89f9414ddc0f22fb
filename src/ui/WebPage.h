// SPDX-License-Identifier: GPL-3.0-or-later
// Opens a web page in the desktop's browser, telling the player when it cannot.
#pragma once

#include <QString>

class QWidget;

namespace quorvel {

void ShowWebPage(QWidget* owner, const QString& address);

} // namespace quorvel
