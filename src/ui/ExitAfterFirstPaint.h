// SPDX-License-Identifier: GPL-3.0-or-later
// A start-up stopwatch for the probe in bench/: with QUORVEL_EXIT_AFTER_FIRST_PAINT set in the
// environment, the program ends as soon as its first window has been painted, so the CPU time
// of the whole process is what starting up cost. Header only, so that the bare Qt window the
// game is compared with stops at the very same point.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>

#include <cstdio>
#include <unistd.h>

namespace quorvel {

inline constexpr char kExitAfterFirstPaintVariable[] = "QUORVEL_EXIT_AFTER_FIRST_PAINT";

// Does nothing unless the variable is set.
inline void ExitAfterFirstPaintIfAsked(QCoreApplication& app) {
    if (!qEnvironmentVariableIsSet(kExitAfterFirstPaintVariable))
        return;
    class FirstPaintWatcher final : public QObject {
      public:
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && !seen_) {
                seen_ = true;
                // Queued: the rest of this paint pass (the window's other widgets and the
                // flush to the screen) runs first. Leaving without tearing down keeps the
                // clean-up out of the figure.
                QMetaObject::invokeMethod(
                    this,
                    [] {
                        std::fflush(nullptr);
                        _exit(0);
                    },
                    Qt::QueuedConnection);
            }
            return QObject::eventFilter(watched, event);
        }

      private:
        bool seen_ = false;
    };
    app.installEventFilter(new FirstPaintWatcher(&app));
}

} // namespace quorvel
