// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the opening screen: the start text and the fifteen rotating hints.
#pragma once

#include "game/GameState.h"

#include <optional>
#include <string>

namespace quorvel {

inline constexpr int kHintCount = 15;

std::string StartText();

// "Aiming Keys:" and a line per aiming key and the fire key, with the current keys; the first
// hint and the help shown after the key mapping dialog.
std::string AimingKeysText(const GameState& state);

// The text of hint h (1 to 15) with the current keys and points; nothing for other numbers.
std::optional<std::string> HintText(int h, const GameState& state);

// The hint after h, wrapping from 15 to 1.
int NextHint(int h);

} // namespace quorvel
