// SPDX-License-Identifier: GPL-3.0-or-later
// Paces a replay at the speed it was played: the game's clock follows the wall clock (four
// times as fast on request), and the recorded steps are given to the rules as their moments
// come. A long stall is skipped rather than raced through, as in live play.
#pragma once

#include "game/ReplayPlayer.h"
#include "game/VirtualTimers.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace quorvel {

class ReplayPlayback final : public QObject {
    Q_OBJECT
  public:
    static constexpr int kFastSpeed = 4;

    // afterStep runs after every advance, so the window can show it; atEnd once, at the end.
    ReplayPlayback(ReplayPlayer& player, VirtualTimers& timers, std::function<void()> afterStep,
                   std::function<void()> atEnd, QObject* parent = nullptr);

    void Start();
    void TogglePause();
    void SetFast(bool fast);
    bool Paused() const { return paused_; }
    bool Fast() const { return speed_ != 1; }
    bool Ended() const { return ended_; }

  private:
    void Step();

    ReplayPlayer& player_;
    VirtualTimers& timers_;
    std::function<void()> afterStep_;
    std::function<void()> atEnd_;
    QTimer tick_;
    QElapsedTimer wall_;
    std::int64_t lastWall_ = 0;
    std::int64_t target_ = 0; // the virtual time the replay has reached
    int speed_ = 1;
    bool paused_ = false;
    bool ended_ = false;
};

} // namespace quorvel
