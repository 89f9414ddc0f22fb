// SPDX-License-Identifier: GPL-3.0-or-later
// The game's named timers on a virtual millisecond clock. Tests and the simulator advance
// the clock directly; the window drives it from one precise Qt timer. Game time is owned
// here, so the same timers behave identically everywhere.
#pragma once

#include "game/Ports.h"

#include <array>
#include <cstdint>
#include <functional>

namespace quorvel {

class VirtualTimers final : public Timers {
  public:
    struct Slot {
        bool running = false;
        int interval = 1000;  // ms
        std::int64_t due = 0; // ms
        friend bool operator==(const Slot&, const Slot&) = default;
    };
    using Slots = std::array<Slot, static_cast<std::size_t>(TimerId::Count)>;
    using Handler = std::function<void(TimerId)>;
    using WaitHook = std::function<void(int ms)>;

    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    // Called during Wait so that the window can keep painting; the clock advances afterwards.
    void SetWaitHook(WaitHook hook) { waitHook_ = std::move(hook); }

    void Start(TimerId id) override;
    void Stop(TimerId id) override;
    void SetInterval(TimerId id, int ms) override;
    int Interval(TimerId id) const override;
    bool IsRunning(TimerId id) const override;
    void Wait(int ms) override;

    std::int64_t Now() const { return now_; } // in ms
    bool Waiting() const { return waiting_; }
    // The time the next timer is due, or -1 when none runs.
    std::int64_t NextDue() const;
    // The time one timer is next due, or -1 when it does not run.
    std::int64_t Due(TimerId id) const;
    // Fires, in time order, every tick due up to `time`, then sets the clock to `time`.
    // Returns how many ticks fired.
    int AdvanceTo(std::int64_t time);
    int AdvanceBy(std::int64_t ms) { return AdvanceTo(now_ + ms); }

    // The whole state of the clock, to start a replay where a game started.
    const Slots& Snapshot() const { return slots_; }
    void Restore(std::int64_t now, const Slots& saved) {
        now_ = now;
        slots_ = saved;
    }

  private:
    static std::size_t Index(TimerId id) { return static_cast<std::size_t>(id); }

    Slots slots_{};
    std::int64_t now_ = 0;
    bool waiting_ = false;
    Handler handler_;
    WaitHook waitHook_;
};

} // namespace quorvel
