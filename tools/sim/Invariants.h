// SPDX-License-Identifier: GPL-3.0-or-later
// The checks the simulator makes after every timer firing when asked to (--check). They hold
// for any settings within the ranges the settings dialog offers.
#pragma once

#include "game/Game.h"
#include "sim/Observer.h"
#include "sim/SimPorts.h"

#include <cstdint>
#include <string>

namespace quorvel::sim {

class InvariantChecker {
  public:
    // A new game starts: its score may begin again from zero.
    void NewGame() { lastScore_ = 0; }
    // An empty text when everything holds, otherwise what broke first.
    std::string Check(const Game& game, const SimCounters& counts, const SilentSound& sound);

  private:
    std::int32_t lastScore_ = 0;
};

} // namespace quorvel::sim
