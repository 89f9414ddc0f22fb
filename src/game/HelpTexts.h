// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the About and Rules windows.
#pragma once

#include "game/GameState.h"
#include "game/Ports.h"

#include <string>
#include <string_view>

namespace quorvel {

// The About window's main text, naming the game and `version` ("1.0.0").
std::string AboutInfoText(std::string_view version);

// Clock-minute boundaries passed from `start` to `now` (10:00:59 to 10:01:00 is 1).
std::int64_t RunningMinutes(const DateTime& start, const DateTime& now);

// "This session has lasted N minutes.Thanks for playing!"
std::string AboutStatsText(std::int64_t minutes);

// The Rules window's text, with the point values of the game state.
std::string RulesText(const GameState& state);

} // namespace quorvel
