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

    explicit QtTimerDriver(VirtualTimers& timers, QObject* parent = nullptr);
    // Call after anything that may have started or stopped a timer.
    void Reschedule();
    // Runs after every batch of timer ticks, and before a wait starts, so the window can show
    // what the ticks changed.
    void SetAfterTicks(std::function<void()> fn) { afterTicks_ = std::move(fn); }

  private:
    void OnWake();
    void WaitWithoutTicks(int ms);
    std::int64_t WallNow() const;

    VirtualTimers& timers_;
    QTimer wake_;
    QElapsedTimer wall_;
    std::int64_t offset_ = 0;        // virtual time = wall time - offset
    std::int64_t scheduledDue_ = -1; // the virtual time the wake timer aims at
    std::function<void()> afterTicks_;
};

} // namespace quorvel
