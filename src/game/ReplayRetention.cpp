// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ReplayRetention.h"

#include "game/HighScores.h"

#include <algorithm>

namespace quorvel {

namespace {

// A replay without a readable score never holds an entry. Entries 0 to kHighScoreMax inclusive are
// scanned, matching on score, level and calendar day only, so the time of day is ignored.
bool HoldsAnEntry(const StoredReplay& replay, const GameState& table) {
    if (!replay.Score)
        return false;
    for (int i = 0; i <= kHighScoreMax; ++i) {
        const HighScoreEntry entry = HighScoreEntryAt(table, i);
        if (entry.Score == *replay.Score && entry.Level == replay.Level &&
            entry.Date.Year == replay.Ended.Year && entry.Date.Month == replay.Ended.Month &&
            entry.Date.Day == replay.Ended.Day)
            return true;
    }
    return false;
}

} // namespace

// The list is taken by value so sorting leaves the caller's copy alone. After sorting by name in
// descending order the first keepRecent are kept outright; of 25 replays with keepRecent 20, only
// the five oldest can be deleted, and fewer than keepRecent gives an empty list.
std::vector<std::string> ReplaysToDelete(std::vector<StoredReplay> replays, const GameState& table,
                                         std::size_t keepRecent) {
    // Newest first.
    std::sort(replays.begin(), replays.end(),
              [](const StoredReplay& a, const StoredReplay& b) { return a.Name > b.Name; });
    std::vector<std::string> doomed;
    for (std::size_t i = keepRecent; i < replays.size(); ++i)
        if (!HoldsAnEntry(replays[i], table))
            doomed.push_back(replays[i].Name);
    return doomed;
}

} // namespace quorvel
