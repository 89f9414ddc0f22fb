// The headless simulator: the real core on virtual time, drawing into a real canvas, with a
// seeded random source and dialogs that answer themselves. It runs a game (or demo games) for
// a span of virtual time and sums up what happened.
#pragma once

#include "game/Game.h"
#include "game/SeededRandom.h"
#include "game/VirtualTimers.h"
#include "presentation/SurfaceCanvas.h"
#include "sim/Invariants.h"
#include "sim/MemoryStore.h"
#include "sim/Observer.h"
#include "sim/Options.h"
#include "sim/SimPorts.h"

#include <cstdint>
#include <string>

namespace quorvel::sim {

// The core wired to headless ports. The canvas holds every sprite, so drawing really happens.
class SimWorld {
  public:
    explicit SimWorld(std::uint64_t seed);
    SimWorld(const SimWorld&) = delete;
    SimWorld& operator=(const SimWorld&) = delete;

    VirtualTimers Timers;
    SurfaceCanvas Canvas;
    SilentSound Sounds;
    AutoDialogs Answers;
    MemoryStore Store;
    SeededRandom Draws;
    FixedClock Time;
    LoadedPictures Pictures;
    Game TheGame;
};

std::string_view PhaseName(Phase phase);

class Simulator {
  public:
    explicit Simulator(SimOptions options);

    // Runs the whole span of virtual time. False when a check failed (see Violation).
    bool Run();
    const std::string& Violation() const { return violation_; }
    const SimCounters& Counts() const { return observer_.Counts; }
    std::int64_t GamesOver() const { return world_.Answers.GameOvers(); }
    const Game& TheGame() const { return world_.TheGame; }
    // One line of JSON.
    std::string Summary() const;

  private:
    void WriteSettings();
    void StartGame();
    void OnTimer(TimerId id);
    void OnWait();

    SimOptions options_;
    SimWorld world_;
    Observer observer_;
    InvariantChecker checker_;
    std::string violation_;
};

} // namespace quorvel::sim
