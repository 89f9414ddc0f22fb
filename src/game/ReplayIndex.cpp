// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ReplayIndex.h"

#include "game/HighScores.h"

#include <algorithm>

namespace quorvel {

namespace {

constexpr std::string_view kIndexMagic = "quorvel-replay-index 1";

// One high-score entry as the record text the index stores; matching between the index and the
// table compares these strings.
std::string RecordAt(const GameState& table, int entry) {
    return FormatHighScoreRecord(HighScoreEntryAt(table, entry));
}

// How many entries above `entry` have the same record.
int SameRecordsAbove(const GameState& table, int entry, const std::string& record) {
    // Counts equal records ranked higher, so the third of three identical entries skips two
    // matching index lines and takes the third.
    int above = 0;
    for (int i = 0; i < entry; ++i)
        above += RecordAt(table, i) == record ? 1 : 0;
    return above;
}

// A replay fits an entry when it has a score equal to the entry's, the same level, and ended on
// the same calendar day; the time of day is not compared.
bool EndedOn(const StoredReplay& replay, const HighScoreEntry& entry) {
    return replay.Score && *replay.Score == entry.Score && replay.Level == entry.Level &&
           replay.Ended.Year == entry.Date.Year && replay.Ended.Month == entry.Date.Month &&
           replay.Ended.Day == entry.Date.Day;
}

} // namespace

std::optional<ReplayIndex> ParseReplayIndex(std::string_view text) {
    // Rejects text lacking the magic line, with nothing or another character after it, or without
    // a final newline; that last check means every find below locates a newline.
    if (!text.starts_with(kIndexMagic) || text.size() == kIndexMagic.size() ||
        text[kIndexMagic.size()] != '\n' || !text.ends_with('\n'))
        return std::nullopt;
    ReplayIndex index;
    std::size_t pos = kIndexMagic.size() + 1;
    while (pos < text.size()) {
        const std::size_t end = text.find('\n', pos);
        const std::string_view line = text.substr(pos, end - pos);
        const std::size_t tab = line.find('\t');
        const std::string_view file = line.substr(0, tab);
        // Each line is a non-empty file name, a tab, then a record that must parse; names with a
        // slash or a leading dot are refused.
        if (tab == std::string_view::npos || file.empty() ||
            file.find('/') != std::string_view::npos || file.starts_with('.') ||
            !ParseHighScoreRecord(line.substr(tab + 1)))
            return std::nullopt;
        index.push_back({std::string(file), std::string(line.substr(tab + 1))});
        pos = end + 1;
    }
    return index;
}

std::string FormatReplayIndex(const ReplayIndex& index) {
    // The same layout ParseReplayIndex reads back: the magic line, then one file, tab and record
    // line per entry.
    std::string text(kIndexMagic);
    text.push_back('\n');
    for (const ReplayIndexEntry& e : index)
        text.append(e.File).append("\t").append(e.Record).append("\n");
    return text;
}

std::optional<std::string> IndexedFileOf(const ReplayIndex& index, const GameState& table,
                                         int entry) {
    const std::string record = RecordAt(table, entry);
    // With two equal records, entry 1 gets skip 1, passes the first matching line and returns the
    // second's file.
    int skip = SameRecordsAbove(table, entry, record);
    for (const ReplayIndexEntry& e : index)
        if (e.Record == record && skip-- == 0)
            return e.File;
    return std::nullopt;
}

ReplayIndex StandingLinks(const ReplayIndex& index, const GameState& table) {
    ReplayIndex standing;
    // Walks every rank from 0 through kHighScoreMax, keeping each linked file once, paired with
    // the entry's current record.
    for (int i = 0; i <= kHighScoreMax; ++i)
        if (const std::optional<std::string> file = IndexedFileOf(index, table, i)) {
            const auto same = [&](const ReplayIndexEntry& e) { return e.File == *file; };
            if (std::none_of(standing.begin(), standing.end(), same))
                standing.push_back({*file, RecordAt(table, i)});
        }
    // In the order the games were indexed, so that identical records keep their pairing.
    std::stable_sort(standing.begin(), standing.end(), [&](const auto& a, const auto& b) {
        const auto at = [&](const ReplayIndexEntry& x) {
            // Rank is the entry's position in the given index, found by a linear search on each
            // comparison.
            return std::find(index.begin(), index.end(), x) - index.begin();
        };
        return at(a) < at(b);
    });
    return standing;
}

ReplayIndex RebuildReplayIndex(const std::vector<StoredReplay>& replays, const GameState& table) {
    // Replays not yet linked; erasing a match ensures one replay links to at most one entry.
    std::vector<const StoredReplay*> unused;
    for (const StoredReplay& r : replays)
        unused.push_back(&r);
    // Oldest first, as the entries were made.
    std::sort(unused.begin(), unused.end(),
              [](const StoredReplay* a, const StoredReplay* b) { return a->Name < b->Name; });
    ReplayIndex index;
    for (int i = 0; i <= kHighScoreMax; ++i) {
        // Ranks are visited from the top; an entry with no fitting replay is left out of the
        // index.
        const HighScoreEntry entry = HighScoreEntryAt(table, i);
        const auto match = std::find_if(unused.begin(), unused.end(),
                                        [&](const StoredReplay* r) { return EndedOn(*r, entry); });
        if (match == unused.end())
            continue;
        index.push_back({(*match)->Name, FormatHighScoreRecord(entry)});
        unused.erase(match);
    }
    return index;
}

} // namespace quorvel
