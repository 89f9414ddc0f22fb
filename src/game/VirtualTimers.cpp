// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/VirtualTimers.h"

#include <algorithm>

namespace quorvel {

void VirtualTimers::Start(TimerId id) {
    Slot& s = slots_[Index(id)];
    if (s.running)
        return;
    s.running = true;
    s.due = now_ + s.interval;
}

void VirtualTimers::Stop(TimerId id) {
    slots_[Index(id)].running = false;
}

void VirtualTimers::SetInterval(TimerId id, int ms) {
    Slot& s = slots_[Index(id)];
    s.interval = std::max(ms, 1);
    // A new period restarts a running timer, as desktop timers do.
    if (s.running)
        s.due = now_ + s.interval;
}

int VirtualTimers::Interval(TimerId id) const {
    return slots_[Index(id)].interval;
}

bool VirtualTimers::IsRunning(TimerId id) const {
    return slots_[Index(id)].running;
}

void VirtualTimers::Wait(int ms) {
    if (ms <= 0)
        return;
    waiting_ = true;
    if (waitHook_)
        waitHook_(ms);
    waiting_ = false;
    now_ += ms;
    // A blocked thread sees a missed timer once, not once per missed period.
    for (Slot& s : slots_)
        if (s.running && s.due < now_)
            s.due = now_;
}

std::int64_t VirtualTimers::NextDue() const {
    std::int64_t next = -1;
    for (const Slot& s : slots_)
        if (s.running && (next < 0 || s.due < next))
            next = s.due;
    return next;
}

std::int64_t VirtualTimers::Due(TimerId id) const {
    const Slot& s = slots_[Index(id)];
    return s.running ? s.due : -1;
}

int VirtualTimers::AdvanceTo(std::int64_t time) {
    int fired = 0;
    while (!waiting_) {
        // The earliest due timer fires first; ties go in the order of the timer list.
        std::size_t best = slots_.size();
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            const Slot& s = slots_[i];
            if (s.running && s.due <= time && (best == slots_.size() || s.due < slots_[best].due))
                best = i;
        }
        if (best == slots_.size())
            break;
        Slot& s = slots_[best];
        now_ = std::max(now_, s.due);
        s.due = now_ + s.interval;
        ++fired;
        if (handler_)
            handler_(static_cast<TimerId>(best));
    }
    if (!waiting_)
        now_ = std::max(now_, time);
    return fired;
}

} // namespace quorvel
