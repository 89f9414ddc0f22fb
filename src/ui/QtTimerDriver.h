// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the game's virtual clock in step with the wall clock. One precise Qt timer wakes up
// when the next game timer is due; a long stall (a modal dialog, a suspended laptop) is
// skipped rather than caught up, so the game never races to make up lost time.
#pragma once

#include "game/VirtualTimers.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace quorvel {

class QtTimerDriver final : public QObject {
    Q_OBJECT
  public:
    static constexpr int kMaxCatchUpMs = 100;
    // Milliseconds on a monotonic clock; tests pass one they move by hand.
    using WallClock = std::function<std::int64_t()>;

    explicit QtTimerDriver(VirtualTimers& timers, QObject* parent = nullptr);
    // Replaces the wall clock; the virtual clock goes on from where it stands.
    void SetWallClock(WallClock wallClock);
    // Call after anything that may have started or stopped a timer.
    void Reschedule();
    // Runs every timer that came due up to the present moment. Input calls this before it
    // changes a latch, so each tick sees the latches as they were at its own time: a key
    // tapped while the clock lagged behind does not act on ticks that belonged to the past.
    void CatchUp();
    // Runs after every batch of timer ticks, and before a wait starts, so the window can show
    // what the ticks changed.
    void SetAfterTicks(std::function<void()> fn) { afterTicks_ = std::move(fn); }

  private:
    void OnWake();
    // Advances the virtual clock to the wall clock, skipping what lies beyond the catch-up
    // limit; returns how many ticks fired.
    int AdvanceToWallTime();
    void WaitWithoutTicks(int ms);
    std::int64_t WallNow() const;

    VirtualTimers& timers_;
    QTimer wake_;
    QElapsedTimer wall_;
    WallClock wallClock_;
    std::int64_t offset_ = 0;        // virtual time = wall time - offset
    std::int64_t scheduledDue_ = -1; // the virtual time the wake timer aims at
    int advancing_ = 0;              // inside AdvanceToWallTime, counting nested event loops
    std::function<void()> afterTicks_;
};

} // namespace quorvel
