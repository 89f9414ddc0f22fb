// SPDX-License-Identifier: GPL-3.0-or-later
// The high score records as the settings file holds them: the input is split at line breaks
// into up to fifty records, loaded as the table, shown as the list, saved and loaded again.
#include "Check.h"
#include "game/GameState.h"
#include "game/HighScores.h"
#include "game/Ports.h"
#include "sim/MemoryStore.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quorvel::GameState;
using quorvel::HighScoreEntry;

using Records = quorvel::MemoryStore;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Records store;
    for (int i = 0; i < quorvel::kHighScoreEntries && !text.empty(); ++i) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view record = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        store.Write("High Scores", quorvel::HighScoreKey(i), std::string(record));
        // A record that reads is written back as one that reads the same.
        if (const std::optional<HighScoreEntry> entry = quorvel::ParseHighScoreRecord(record)) {
            quorvel::fuzz::Check(
                quorvel::ParseHighScoreRecord(quorvel::FormatHighScoreRecord(*entry)) == entry);
        }
    }

    auto state = std::make_unique<GameState>();
    quorvel::LoadHighScoreTable(store, *state);
    quorvel::FirstEligibleOffer(quorvel::HighScoreListRows(*state, quorvel::HighScoreListSort{}));

    // The table survives being saved and loaded: nothing unreadable, nothing changed.
    Records saved;
    quorvel::fuzz::Check(quorvel::SaveHighScoreTable(*state, saved));
    auto again = std::make_unique<GameState>();
    quorvel::fuzz::Check(quorvel::LoadHighScoreTable(saved, *again).empty());
    for (int i = 0; i < quorvel::kHighScoreEntries; ++i) {
        quorvel::fuzz::Check(quorvel::HighScoreEntryAt(*again, i) ==
                             quorvel::HighScoreEntryAt(*state, i));
    }
    return 0;
}
