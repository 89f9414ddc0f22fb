// SPDX-License-Identifier: GPL-3.0-or-later
// The index beside the kept replays: which file holds the game that made which high score
// entry. An entry is named by its stored record ("name,level,m/d/yyyy,score"), so the link
// holds whatever order the list is sorted in; the k-th of several identical entries in rank
// order goes with the k-th file indexed for that record. The file is plain text:
//   quorvel-replay-index 1
//   FILE<TAB>RECORD          one line a game, in the order the entries were made
#pragma once

#include "game/GameState.h"
#include "game/ReplayRetention.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

struct ReplayIndexEntry {
    std::string File;   // the replay's file name, without its folder
    std::string Record; // the entry's stored record
    friend bool operator==(const ReplayIndexEntry&, const ReplayIndexEntry&) = default;
};
using ReplayIndex = std::vector<ReplayIndexEntry>;

// Nothing when the text is not a whole index (a damaged one is rebuilt).
std::optional<ReplayIndex> ParseReplayIndex(std::string_view text);
std::string FormatReplayIndex(const ReplayIndex& index);

// The file of table entry `index` (0 to 49), or nothing when no game is indexed for it.
std::optional<std::string> IndexedFileOf(const ReplayIndex& index, const GameState& table,
                                         int entry);

// Only the links of entries the table still holds, each file once.
ReplayIndex StandingLinks(const ReplayIndex& index, const GameState& table);

// The index made again from the files themselves: a file goes with an entry of its end record's
// score and level made on the day the game ended, as far as the entries go round.
ReplayIndex RebuildReplayIndex(const std::vector<StoredReplay>& replays, const GameState& table);

} // namespace quorvel
