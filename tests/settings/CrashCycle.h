// SPDX-License-Identifier: GPL-3.0-or-later
// One session of the game as the crash test plays it, on the real rules and whatever store it
// is given: start-up, a little play, Settings OK with values of its own, a new best score
// (which moves every high score record), and exit. Nothing in it depends on the clock, so the
// same file and cycle number always lead to the same writes.
#pragma once

#include "game/Ports.h"

#include <functional>

namespace quorvel::crash {

// Told the name of each stage as it begins: "startup", "play", "settings", "highscore",
// "exit", and "done" at the end.
using StageHook = std::function<void(const char* stage)>;

void RunCycle(Store& store, int cycle, const StageHook& stage);

} // namespace quorvel::crash
