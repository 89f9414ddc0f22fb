// SPDX-License-Identifier: GPL-3.0-or-later
// Which recorded games to keep: the most recent ones, and every game that holds an entry in the
// high score table for as long as it does.
#pragma once

#include "game/GameState.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

inline constexpr std::size_t kRecentReplaysKept = 20;

struct StoredReplay {
    std::string Name;                  // file names sort in the order the games ended
    DateTime Ended{};                  // when the game ended
    std::optional<std::int32_t> Score; // from the end record; nothing for an unreadable file
    std::int16_t Level = 0;
};

// The names of the replays to delete. A game holds an entry when an entry of the table has its
// score and level and was made on the day the game ended.
std::vector<std::string> ReplaysToDelete(std::vector<StoredReplay> replays, const GameState& table,
                                         std::size_t keepRecent = kRecentReplaysKept);

} // namespace quorvel
