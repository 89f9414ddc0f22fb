// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/VirtualTimers.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvel {
namespace {

struct TimersFixture : ::testing::Test {
    VirtualTimers timers;
    std::vector<std::pair<std::int64_t, TimerId>> fired;
    TimersFixture() {
        timers.SetHandler([this](TimerId id) { fired.emplace_back(timers.Now(), id); });
    }
};

// GameTimer (every 25) is due at 25 and 50, BonusChipTimer (every 15) at 15, 30 and 45. The
// handler must see them merged in time order. The firing at exactly 50 shows that AdvanceTo
// includes its target time.
TEST_F(TimersFixture, TimersFireAtTheirPeriodsInTimeOrder) {
    timers.SetInterval(TimerId::GameTimer, 25);
    timers.SetInterval(TimerId::BonusChipTimer, 15);
    timers.Start(TimerId::GameTimer);
    timers.Start(TimerId::BonusChipTimer);
    timers.AdvanceTo(50);
    const std::vector<std::pair<std::int64_t, TimerId>> expected{{15, TimerId::BonusChipTimer},
                                                                 {25, TimerId::GameTimer},
                                                                 {30, TimerId::BonusChipTimer},
                                                                 {45, TimerId::BonusChipTimer},
                                                                 {50, TimerId::GameTimer}};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(timers.Now(), 50);
}

// The second Start at 60 leaves the phase alone, so the firing comes at 100 rather than 160.
// Calling SetInterval at 150 moves the next firing from 200 to 250.
TEST_F(TimersFixture, StartKeepsARunningPeriodAndANewIntervalRestartsIt) {
    timers.SetInterval(TimerId::SpeedTimer, 100);
    timers.Start(TimerId::SpeedTimer);
    timers.AdvanceTo(60);
    timers.Start(TimerId::SpeedTimer); // already running: no restart
    timers.AdvanceTo(100);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].first, 100);
    timers.AdvanceTo(150);
    timers.SetInterval(TimerId::SpeedTimer, 100); // restarts the period at 150
    timers.AdvanceTo(240);
    EXPECT_EQ(fired.size(), 1u);
    timers.AdvanceTo(250);
    EXPECT_EQ(fired.size(), 2u);
}

// Both timers are due at 10, 20 and 30. The three GameTimer-only entries require GameTimer to be
// dispatched first at each time. They also require the Stop call inside its handler to cancel
// SpeedTimer's firing due at that same instant.
TEST_F(TimersFixture, AHandlerCanStopAnotherTimerDueAtTheSameTime) {
    timers.SetInterval(TimerId::GameTimer, 10);
    timers.SetInterval(TimerId::SpeedTimer, 10);
    timers.Start(TimerId::GameTimer);
    timers.Start(TimerId::SpeedTimer);
    timers.SetHandler([this](TimerId id) {
        fired.emplace_back(timers.Now(), id);
        timers.Stop(TimerId::SpeedTimer);
    });
    timers.AdvanceTo(30);
    for (const auto& f : fired)
        EXPECT_EQ(f.second, TimerId::GameTimer);
    EXPECT_EQ(fired.size(), 3u);
}

// PaddleTimer falls due at every 10 up to 1000 while Wait holds the clock, yet none of those
// firings happens during the wait. Afterwards the backlog collapses into one firing at 1000, and
// the normal period resumes at 1010.
TEST_F(TimersFixture, WaitBlocksTimersAndAMissedTimerFiresOnceAfterwards) {
    timers.SetInterval(TimerId::PaddleTimer, 10);
    timers.Start(TimerId::PaddleTimer);
    int hookCalls = 0;
    timers.SetWaitHook([&](int ms) {
        ++hookCalls;
        EXPECT_EQ(ms, 1000);
        timers.AdvanceTo(timers.Now() + 500); // a window repaint driving the clock does nothing
    });
    timers.Wait(1000);
    EXPECT_EQ(hookCalls, 1);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(timers.Now(), 1000);
    timers.AdvanceTo(1000);
    EXPECT_EQ(fired.size(), 1u);
    timers.AdvanceTo(1010);
    EXPECT_EQ(fired.size(), 2u);
}

} // namespace
} // namespace quorvel
