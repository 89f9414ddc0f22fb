// SPDX-License-Identifier: GPL-3.0-or-later
// Qt says on standard error when it finds no program to open an address ("Unable to detect a
// launcher for 'mailto:...'", "Unable to detect a web browser to launch '...'", or that the
// platform cannot open addresses at all). The game tells
// the player that itself, in a message box; while one of these lives, Qt's words are dropped,
// so a player who started the game from a terminal hears it once. Every other message goes on
// to the handler that was there before.
#pragma once

#include <QtGlobal>

namespace quorvel {

class QuietLauncherWarnings {
  public:
    QuietLauncherWarnings();
    ~QuietLauncherWarnings();
    QuietLauncherWarnings(const QuietLauncherWarnings&) = delete;
    QuietLauncherWarnings& operator=(const QuietLauncherWarnings&) = delete;

  private:
    static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message);

    // The handler to pass other messages to: a plain function, so it is kept where the filter,
    // also a plain function, can reach it. Everything runs on the window's thread.
    static QtMessageHandler previous_;
};

} // namespace quorvel
