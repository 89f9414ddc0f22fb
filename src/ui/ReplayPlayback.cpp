// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReplayPlayback.h"

#include <algorithm>

namespace quorvel {

namespace {

// Virtual time never jumps further than this in one step, whatever held the window up.
constexpr std::int64_t kMaxStepMs = 100;

} // namespace

ReplayPlayback::ReplayPlayback(ReplayPlayer& player, VirtualTimers& timers,
                               std::function<void()> afterStep, std::function<void()> atEnd,
                               QObject* parent)
    : QObject(parent), player_(player), timers_(timers), afterStep_(std::move(afterStep)),
      atEnd_(std::move(atEnd)) {
    tick_.setTimerType(Qt::PreciseTimer);
    tick_.setInterval(5);
    connect(&tick_, &QTimer::timeout, this, &ReplayPlayback::Step);
}

void ReplayPlayback::Start() {
    wall_.start();
    lastWall_ = 0;
    target_ = timers_.Now();
    tick_.start();
}

void ReplayPlayback::TogglePause() {
    paused_ = !paused_;
    lastWall_ = wall_.elapsed();
}

void ReplayPlayback::SetFast(bool fast) {
    speed_ = fast ? kFastSpeed : 1;
}

void ReplayPlayback::Step() {
    const std::int64_t wall = wall_.elapsed();
    const std::int64_t passed = std::min<std::int64_t>((wall - lastWall_) * speed_, kMaxStepMs);
    lastWall_ = wall;
    if (paused_ || ended_ || timers_.Waiting())
        return;
    // A wait inside a command moves the clock ahead at once; the replay then lets the wall
    // clock catch up, so the pause lasts as long as it did.
    target_ += passed;
    if (target_ > timers_.Now())
        player_.RunTo(target_);
    if (afterStep_)
        afterStep_();
    if (player_.Done()) {
        ended_ = true;
        tick_.stop();
        if (atEnd_)
            atEnd_();
    }
}

} // namespace quorvel
