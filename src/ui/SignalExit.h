// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP end the program as a normal exit does: the handler only writes a
// byte to a pipe, and the event loop, reading it, runs the given function and quits.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace quorvel {

class SignalExit final : public QObject {
    Q_OBJECT
  public:
    // `end` runs on the main thread before the application quits.
    explicit SignalExit(std::function<void()> end, QObject* parent = nullptr);
    ~SignalExit() override;

  private:
    void OnSignal();

    std::function<void()> end_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace quorvel
