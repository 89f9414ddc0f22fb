// SPDX-License-Identifier: GPL-3.0-or-later
// The headless simulator: the real core on virtual time, drawing into a real canvas, with a
// seeded random source and dialogs that answer themselves. It runs a game (or demo games) for
// a span of virtual time and sums up what happened.
#pragma once

#include "game/Game.h"
#include "game/Input.h"
#include "game/ReplayPlayer.h"
#include "game/ReplayRecorder.h"
#include "game/SeededRandom.h"
#include "game/VirtualTimers.h"
#include "presentation/SurfaceCanvas.h"
#include "sim/Invariants.h"
#include "sim/MemoryStore.h"
#include "sim/Observer.h"
#include "sim/Options.h"
#include "sim/SimPorts.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorvel::sim {

// The core wired to headless ports. The canvas holds every sprite, so drawing really happens.
class SimWorld {
  public:
    // replaying: the questions are answered from a recording instead of by AutoDialogs.
    explicit SimWorld(std::uint64_t seed, bool replaying = false);
    SimWorld(const SimWorld&) = delete;
    SimWorld& operator=(const SimWorld&) = delete;

    VirtualTimers Timers;
    SurfaceCanvas Canvas;
    SilentSound Sounds;
    AutoDialogs Answers;
    ReplayRecorder Recorder;
    RecordingDialogs Recording{Answers, Recorder, Timers};
    ReplayDialogs Replayed;
    MemoryStore Store;
    SeededRandom Draws;
    FixedClock Time;
    LoadedPictures Pictures;
    Game TheGame;
    InputEntry Entry{TheGame, Timers, Draws, Store};
};

std::string_view PhaseName(Phase phase);

class Simulator {
  public:
    // With a replay, the run is the recorded game, and the replay's seed and length count.
    explicit Simulator(SimOptions options, std::optional<Replay> replay = std::nullopt);

    // Runs the whole span of virtual time. False when a check failed (see Violation).
    bool Run();
    // With --record, the replay of the run once it has run.
    const std::string& Recorded() const { return recorded_; }
    // With --verify, where the replay first differed from its recording (empty: nowhere).
    const std::string& Difference() const { return difference_; }
    const std::string& Violation() const { return violation_; }
    const SimCounters& Counts() const { return observer_.Counts; }
    std::int64_t GamesOver() const {
        return replay_ ? world_.Replayed.GameOvers() : world_.Answers.GameOvers();
    }
    const Game& TheGame() const { return world_.TheGame; }
    // One line of JSON.
    std::string Summary() const;
    // With --summary: what a high score keeper needs of a replay, as one line of JSON.
    std::string KeeperSummary() const;

  private:
    void WriteSettings();
    void StartGame();
    void PressPlay();
    void RunReplay();
    void OnTimer(TimerId id);
    void OnWait();

    SimOptions options_;
    std::optional<Replay> replay_;
    SimWorld world_;
    std::optional<ReplayChecker> replayChecker_;
    std::string recorded_;
    std::string difference_;
    Observer observer_;
    InvariantChecker checker_;
    std::string violation_;
};

} // namespace quorvel::sim
