// SPDX-License-Identifier: GPL-3.0-or-later
// The headless simulator's throughput in demo mode: game ticks per second of CPU time, every
// other timer and all drawing included.
#include "sim/Simulator.h"

#include <benchmark/benchmark.h>

namespace quorvel::bench {

namespace {

constexpr std::int64_t kTicksPerRun = 20000;

// goal: the game ticks per CPU second the simulator should reach on a release build.
void RunDemo(benchmark::State& state, std::vector<std::pair<std::string, std::string>> settings,
             double goal) {
    std::int64_t gameTicks = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        sim::SimOptions options;
        options.Seed = seed++;
        options.Ticks = kTicksPerRun;
        options.Demo = true;
        options.Settings = settings;
        sim::Simulator simulator(options);
        state.ResumeTiming();
        simulator.Run();
        gameTicks += simulator.Counts().GameTicks;
    }
    state.counters["game_ticks/cpu_s"] =
        benchmark::Counter(static_cast<double>(gameTicks), benchmark::Counter::kIsRate);
    state.counters["ns/game_tick"] =
        benchmark::Counter(static_cast<double>(gameTicks) * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["goal"] = goal;
}

void BM_SimulatorDemo(benchmark::State& state) {
    RunDemo(state, {}, 100000);
}
void BM_SimulatorDemo_BonusOdds1(benchmark::State& state) {
    RunDemo(state, {{"Bonus Odds", "1"}}, 50000);
}

} // namespace

BENCHMARK(BM_SimulatorDemo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimulatorDemo_BonusOdds1)->Unit(benchmark::kMillisecond);

} // namespace quorvel::bench
