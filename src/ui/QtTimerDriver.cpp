// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtTimerDriver.h"

#include <QEventLoop>

#include <algorithm>
#include <utility>

namespace quorvel {

QtTimerDriver::QtTimerDriver(VirtualTimers& timers, QObject* parent)
    : QObject(parent), timers_(timers) {
    wall_.start();
    offset_ = WallNow() - timers_.Now();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &QtTimerDriver::OnWake);
    timers_.SetWaitHook([this](int ms) { WaitWithoutTicks(ms); });
}

void QtTimerDriver::SetWallClock(WallClock wallClock) {
    wallClock_ = std::move(wallClock);
    offset_ = WallNow() - timers_.Now();
    scheduledDue_ = -1;
}

std::int64_t QtTimerDriver::WallNow() const {
    return wallClock_ ? wallClock_() : wall_.elapsed();
}

void QtTimerDriver::Reschedule() {
    // While the game runs, everything due between two game ticks is done together at the
    // next game tick: the chip ticks only draw into the field image, which the game tick
    // presents, so nothing shows later than it would anyway, and the window wakes 40 times a
    // second instead of about 200.
    const std::int64_t gameTick = timers_.Due(TimerId::GameTimer);
    const std::int64_t due = gameTick >= 0 ? gameTick : timers_.NextDue();
    if (due < 0) {
        // Nothing runs: no wake-ups at all, so an idle window costs no CPU.
        wake_.stop();
        return;
    }
    // Restarting a Qt timer costs the event loop work; keep one that already aims right.
    if (wake_.isActive() && due == scheduledDue_)
        return;
    scheduledDue_ = due;
    const std::int64_t virtualNow = WallNow() - offset_;
    wake_.start(static_cast<int>(std::clamp<std::int64_t>(due - virtualNow, 0, 60000)));
}

int QtTimerDriver::AdvanceToWallTime() {
    std::int64_t target = WallNow() - offset_;
    if (target - timers_.Now() > kMaxCatchUpMs) {
        offset_ += target - timers_.Now() - kMaxCatchUpMs;
        target = timers_.Now() + kMaxCatchUpMs;
    }
    ++advancing_;
    const int fired = timers_.AdvanceTo(target);
    --advancing_;
    return fired;
}

void QtTimerDriver::OnWake() {
    if (timers_.Waiting())
        return;
    AdvanceToWallTime();
    if (afterTicks_)
        afterTicks_();
    Reschedule();
}

void QtTimerDriver::CatchUp() {
    // Input that arrives while a tick runs (a dialog the tick opened) belongs to that tick's
    // moment; so does input during a wait, which the wait holds back anyway.
    if (timers_.Waiting() || advancing_ > 0)
        return;
    const int fired = AdvanceToWallTime();
    if (fired > 0 && afterTicks_)
        afterTicks_();
}

void QtTimerDriver::WaitWithoutTicks(int ms) {
    if (afterTicks_)
        afterTicks_();
    // Paint events go on; input waits in the queue until the pause is over, as it would
    // while the program sleeps.
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The virtual clock advances by exactly ms once the wait returns.
    offset_ = WallNow() - (timers_.Now() + ms);
    scheduledDue_ = -1; // the wake timer's aim no longer holds against the new offset
}

} // namespace quorvel
