// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ReplayIndex.h"
#include "game/HighScores.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Fills every rank from 0 to kHighScoreMax with the default entry, then overwrites the first ranks
// with the given entries in order.
GameState TableOf(const std::vector<HighScoreEntry>& top) {
    GameState table;
    for (int i = 0; i <= kHighScoreMax; ++i)
        SetHighScoreEntry(table, i, DefaultHighScoreEntry());
    for (std::size_t i = 0; i < top.size(); ++i)
        SetHighScoreEntry(table, static_cast<int>(i), top[i]);
    return table;
}

const HighScoreEntry kAda{"Ada", 7, DateTime{2026, 3, 2}, 5000};
const HighScoreEntry kBob{"Bob", 3, DateTime{2026, 3, 4}, 900};

TEST(ReplayIndex, ReadsWhatItWritesAndRefusesWhatIsDamaged) {
    // The text is a header line ending in version 1, then one line per entry with the file, a tab
    // and the record, each line ending in a newline.
    const ReplayIndex index{{"game-1.replay", "Ada,7,3/2/2026,5000"},
                            {"game-2.replay", "Bob,3,3/4/2026,900"}};
    const std::string text = FormatReplayIndex(index);
    EXPECT_EQ(text, "quorvel-replay-index 1\ngame-1.replay\tAda,7,3/2/2026,5000\n"
                    "game-2.replay\tBob,3,3/4/2026,900\n");
    EXPECT_EQ(ParseReplayIndex(text), index);
    // A header with no entries gives an empty index, which is distinct from the failure value.
    EXPECT_EQ(ParseReplayIndex("quorvel-replay-index 1\n"), ReplayIndex{});
    // Refused forms include empty text, another version, a header without its newline, a space in
    // place of the tab, a non-numeric level, a file path that climbs out of its folder and a last
    // line without its newline.
    for (const std::string_view damaged :
         {"", "quorvel-replay-index 2\n", "quorvel-replay-index 1",
          "quorvel-replay-index 1\ngame-1.replay Ada,7,3/2/2026,5000\n",
          "quorvel-replay-index 1\ngame-1.replay\tAda,seven,3/2/2026,5000\n",
          "quorvel-replay-index 1\n../x.replay\tAda,7,3/2/2026,5000\n",
          "quorvel-replay-index 1\ngame-1.replay\tAda,7,3/2/2026,5000"})
        EXPECT_FALSE(ParseReplayIndex(damaged)) << damaged;
}

// Entries are found by their record wherever they stand; identical ones pair in order.
TEST(ReplayIndex, EachEntryFindsItsOwnGameWhateverItsRank) {
    // Rank 0 has no entry in the index, giving nullopt. The two identical entries at ranks 1 and 3
    // take the two identical index lines in order, and rank 4 holds the default entry, which has
    // no link.
    const HighScoreEntry same{"Cy", 2, DateTime{2026, 3, 5}, 300};
    const GameState table = TableOf({kAda, same, kBob, same});
    const ReplayIndex index{{"game-b.replay", "Bob,3,3/4/2026,900"},
                            {"game-c1.replay", "Cy,2,3/5/2026,300"},
                            {"game-c2.replay", "Cy,2,3/5/2026,300"}};
    EXPECT_EQ(IndexedFileOf(index, table, 0), std::nullopt); // made before the index
    EXPECT_EQ(IndexedFileOf(index, table, 1), "game-c1.replay");
    EXPECT_EQ(IndexedFileOf(index, table, 2), "game-b.replay");
    EXPECT_EQ(IndexedFileOf(index, table, 3), "game-c2.replay");
    EXPECT_EQ(IndexedFileOf(index, table, 4), std::nullopt);
    // After a clear, nothing in the table stands for those games any more.
    EXPECT_TRUE(StandingLinks(index, TableOf({})).empty());
    // Bob's entry pushed out of the table drops its link; the others keep theirs, in order.
    const ReplayIndex standing = StandingLinks(index, TableOf({kAda, same, same}));
    EXPECT_EQ(standing, (ReplayIndex{index[1], index[2]}));
}

TEST(ReplayIndex, IsRebuiltFromTheFilesEndsAndDays) {
    const GameState table = TableOf({kAda, kBob});
    const std::vector<StoredReplay> files{
        {"game-20260302-100000.replay", DateTime{2026, 3, 2}, 5000, 7},
        {"game-20260303-100000.replay", DateTime{2026, 3, 3}, 900, 3}, // another day
        {"game-20260304-090000.replay", DateTime{2026, 3, 4}, 900, 3},
        {"game-20260304-100000.replay", DateTime{2026, 3, 4}, std::nullopt, 0}, // unreadable
    };
    // A file is linked to a table entry only when its score, level and day all match. The file on
    // another day is skipped even though its score and level match, and the unreadable one with no
    // score is skipped too.
    EXPECT_EQ(RebuildReplayIndex(files, table),
              (ReplayIndex{{"game-20260302-100000.replay", "Ada,7,3/2/2026,5000"},
                           {"game-20260304-090000.replay", "Bob,3,3/4/2026,900"}}));
}

} // namespace
} // namespace quorvel
