// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HighScores.h"
#include "game/PlayOptions.h"
#include "sim/MemoryStore.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {
namespace {

// The 32-bit limits mark where a stored record's score is clamped: an oversized score reads back
// as kMax32 and an oversized negative as kMin32, while ParseScoreText in the submission tests
// refuses text beyond them instead.
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();

// Only the year, month and day are set, each narrowed to 16 bits without a check; the tests pass
// small values and one month of 13 on purpose.
DateTime Day(int year, int month, int day) {
    DateTime d;
    d.Year = static_cast<std::int16_t>(year);
    d.Month = static_cast<std::int16_t>(month);
    d.Day = static_cast<std::int16_t>(day);
    return d;
}

// Aggregate order is name, level, date, score; the level is narrowed to 16 bits, so 117 or 12 pass
// through unchanged.
HighScoreEntry Entry(std::string name, int level, DateTime date, std::int32_t score) {
    return {std::move(name), static_cast<std::int16_t>(level), date, score};
}

// Keeps the order of the writes, which the plain memory store does not show.
struct OrderedStore final : Store {
    // The real data lives here, so reads made after the writes, such as the reload in the save
    // test, see every value written.
    MemoryStore Values;
    // Keys holds one "section/key" text per Write call, in call order, which lets a test check
    // that the fifty records come before the current user.
    std::vector<std::string> Keys;
    std::optional<std::string> Read(const std::string& section,
                                    const std::string& key) const override {
        return Values.Read(section, key);
    }
    bool Write(const std::string& section, const std::string& key,
               const std::string& value) override {
        // The key is logged before the write is attempted, so a write the inner store refuses is
        // still listed.
        Keys.push_back(section + "/" + key);
        return Values.Write(section, key, value);
    }
};

// A table whose scores fall by ten from 1000 (rank 1) to 510 (rank 50).
GameState FallingTable() {
    // Index i holds name "P" + (i + 1), level i + 1 and score 1000 - 10i, so index 0 is P1 with
    // 1000 and index 49 is P50 with 510.
    GameState s;
    for (int i = 0; i < kHighScoreEntries; ++i)
        SetHighScoreEntry(
            s, i, Entry("P" + std::to_string(i + 1), i + 1, Day(2020, 1, 1), 1000 - 10 * i));
    // These three fields feed EnterHighScore: the new entry is named Anne, gets level 9, and
    // default settings mean its name gets no mark.
    s.CurrentUser = "Anne";
    s.DefaultSettingsInUse = true;
    s.CurrentLevel = 9;
    return s;
}

// ---- The stored record ----

TEST(HighScoreRecord, ReadsStoredFormsWithOrWithoutBlanks) {
    // The default entry equals the parse of "Marnoc, 1, 4/3/2009, 100", the same text the reset
    // writes into every slot.
    const HighScoreEntry marnoc = DefaultHighScoreEntry();
    // Dates are read month first, so "12/25/2010" is December 25. The score rounds halves to the
    // even neighbour: "12.5" gives 12 and "13.5" gives 14.
    const std::vector<std::pair<std::string, HighScoreEntry>> cases{
        {"Marnoc, 1, 4/3/2009, 100", marnoc},
        {"Marnoc,1,4/3/2009,100", marnoc},
        {"Anne*, 12, 12/25/2010, 45230", Entry("Anne*", 12, Day(2010, 12, 25), 45230)},
        // The name is taken untrimmed; level and date may carry blanks on both sides.
        {" Bob ,  7 , 01/02/2000 ,  2500", Entry(" Bob ", 7, Day(2000, 1, 2), 2500)},
        {",1,2/29/2024,5", Entry("", 1, Day(2024, 2, 29), 5)},
        // The score is read up to the first character that cannot continue a number.
        {"Z,1,4/3/2009,100abc", Entry("Z", 1, Day(2009, 4, 3), 100)},
        {"Z,1,4/3/2009,1,000", Entry("Z", 1, Day(2009, 4, 3), 1)},
        {"Z,1,4/3/2009,12.5", Entry("Z", 1, Day(2009, 4, 3), 12)},
        {"Z,1,4/3/2009,13.5", Entry("Z", 1, Day(2009, 4, 3), 14)},
        {"Z,1,4/3/2009,-40", Entry("Z", 1, Day(2009, 4, 3), -40)},
        {"Z,1,4/3/2009,99999999999999999999", Entry("Z", 1, Day(2009, 4, 3), kMax32)},
        {"Z,1,4/3/2009,-99999999999", Entry("Z", 1, Day(2009, 4, 3), kMin32)},
    };
    // Streaming the record into the failure message shows which case broke.
    for (const auto& [record, expected] : cases)
        EXPECT_EQ(ParseHighScoreRecord(record), expected) << '"' << record << '"';
}

TEST(HighScoreRecord, UnreadableRecordsAreRefused) {
    // Each text here must give nullopt: fewer than three commas, a level that is not a 16-bit
    // number (40000 is over 32767) or is blank, an impossible date (February 30, February 29 in
    // 2023 while 2024 passes above, month 13), a two-digit or spelled-out year, or a score with no
    // digits.
    for (const char* record : {
             "Marnoc 1 4/3/2009 100",  // no comma
             "Marnoc, 1 4/3/2009 100", // one comma
             "Marnoc, 1, 4/3/2009 100",
             "Marnoc, one, 4/3/2009, 100",
             "Marnoc, 40000, 4/3/2009, 100", // beyond 16 bits
             "Marnoc, , 4/3/2009, 100",
             "Marnoc, 1, 2/30/2009, 100",
             "Marnoc, 1, 2/29/2023, 100",
             "Marnoc, 1, 13/3/2009, 100",
             "Marnoc, 1, 4/3/09, 100",
             "Marnoc, 1, April 3 2009, 100",
             "Marnoc, 1, 4/3/2009,",
             "Marnoc, 1, 4/3/2009,   ",
             "Marnoc, 1, 4/3/2009, abc",
             "Marnoc, 1, 4/3/2009, -",
         })
        EXPECT_EQ(ParseHighScoreRecord(record), std::nullopt) << '"' << record << '"';
}

TEST(HighScoreRecord, WrittenWithoutBlanksAndReadBackAlike) {
    // The key carries the bare index with no padding, from 0 to 49.
    EXPECT_EQ(HighScoreKey(0), "High Score 0");
    EXPECT_EQ(HighScoreKey(49), "High Score 49");
    // Formatting drops the blanks after the commas, so the spaced default text reads back to the
    // same entry but is written back in its compact form.
    EXPECT_EQ(FormatHighScoreRecord(*ParseHighScoreRecord("Marnoc, 1, 4/3/2009, 100")),
              "Marnoc,1,4/3/2009,100");

    // Leading and trailing blanks, the mark and a non-ASCII letter all survive the format and
    // parse round trip unchanged.
    const HighScoreEntry starred = Entry(" Zoë* ", 117, Day(2024, 12, 31), 123456789);
    const std::string record = FormatHighScoreRecord(starred);
    EXPECT_EQ(record, " Zoë* ,117,12/31/2024,123456789");
    EXPECT_EQ(ParseHighScoreRecord(record), starred);

    // A comma in a name would end it early on reading, so it is not written.
    EXPECT_EQ(FormatHighScoreRecord(Entry("Smith, J", 2, Day(2021, 6, 5), 7)),
              "Smith J,2,6/5/2021,7");
}

// ---- The table in the store ----

TEST(HighScoreTable, LoadsMissingAsDefaultAndReportsEveryDamagedRecordOnce) {
    // Slots 0 and 1 are readable, slot 5 has no score and slot 40 has a non-numeric level; the
    // other forty-six keys are absent.
    MemoryStore store;
    store.Write("High Scores", "High Score 0", "Anne*, 12, 12/25/2010, 45230");
    store.Write("High Scores", "High Score 1", "Bob,3,1/2/2011,900");
    store.Write("High Scores", "High Score 5", "Carl, 3, 1/2/2011");
    store.Write("High Scores", "High Score 40", "Dee, x, 1/2/2011, 5");
    GameState s;
    // The returned list names only records that exist but cannot be read, in index order; absent
    // keys such as 2 and 49 are silently filled with the default.
    const std::vector<int> damaged = LoadHighScoreTable(store, s);

    EXPECT_EQ(damaged, (std::vector<int>{5, 40}));
    EXPECT_EQ(HighScoreEntryAt(s, 0), Entry("Anne*", 12, Day(2010, 12, 25), 45230));
    EXPECT_EQ(HighScoreEntryAt(s, 1), Entry("Bob", 3, Day(2011, 1, 2), 900));
    for (int i : {2, 5, 40, 49})
        EXPECT_EQ(HighScoreEntryAt(s, i), DefaultHighScoreEntry()) << i;

    // The text is chosen by count: two or more indexes use "These ... their place", exactly one
    // uses "This ... its place", and an empty list gives an empty string.
    EXPECT_EQ(DamagedHighScoresDescription(damaged),
              "These high score records could not be read, so the default entry "
              "takes their place: High Score 5, High Score 40.");
    EXPECT_EQ(DamagedHighScoresDescription({7}),
              "This high score record could not be read, so the default entry "
              "takes its place: High Score 7.");
    EXPECT_EQ(DamagedHighScoresDescription({}), "");
}

TEST(HighScoreTable, EmptyStoreGivesFiftyDefaultEntries) {
    MemoryStore store;
    GameState s;
    EXPECT_TRUE(LoadHighScoreTable(store, s).empty());
    for (int i = 0; i < kHighScoreEntries; ++i)
        EXPECT_EQ(HighScoreEntryAt(s, i), DefaultHighScoreEntry()) << i;
    // Defaults filled in for absent keys are not written back, so the store stays empty after the
    // load.
    EXPECT_TRUE(store.All().empty()) << "loading writes nothing";
}

TEST(HighScoreTable, SavesFiftyRecordsInOrderThenTheCurrentUser) {
    // Slot 3 is overwritten directly, so the saved table no longer falls evenly; the reload still
    // has to match it entry for entry.
    GameState s = FallingTable();
    SetHighScoreEntry(s, 3, Entry("Eve*", 4, Day(2023, 3, 7), 970));
    OrderedStore store;
    ASSERT_TRUE(SaveHighScoreTable(s, store));

    // That is 51 writes: the fifty records in index order, then the current user, all in the "High
    // Scores" section.
    ASSERT_EQ(store.Keys.size(), 51u);
    for (int i = 0; i < kHighScoreEntries; ++i)
        EXPECT_EQ(store.Keys[static_cast<std::size_t>(i)],
                  "High Scores/High Score " + std::to_string(i));
    EXPECT_EQ(store.Keys.back(), "High Scores/Current User");
    EXPECT_EQ(store.Values.Read("High Scores", "High Score 3"), "Eve*,4,3/7/2023,970");
    EXPECT_EQ(store.Values.Read("High Scores", "Current User"), "Anne");

    GameState reread;
    // Reading the saved store back reports no damaged record and gives the same fifty entries, so
    // the compact format parses as written.
    EXPECT_TRUE(LoadHighScoreTable(store, reread).empty());
    for (int i = 0; i < kHighScoreEntries; ++i)
        EXPECT_EQ(HighScoreEntryAt(reread, i), HighScoreEntryAt(s, i)) << i;

    MemoryStore refusing;
    // With writes failing, the save reports false.
    refusing.SetFailWrites(true);
    EXPECT_FALSE(SaveHighScoreTable(s, refusing));
}

TEST(HighScoreTable, ResetWritesTheDefaultRecordEverywhereAndReadsItBack) {
    MemoryStore store;
    GameState s = FallingTable();
    ASSERT_TRUE(ResetHighScoreTable(store, s));
    // Fifty values and no "Current User" key: the reset writes only the records.
    ASSERT_EQ(store.All().size(), 50u);
    for (const auto& [key, value] : store.All())
        EXPECT_EQ(value, "Marnoc, 1, 4/3/2009, 100") << key.second;
    for (int i = 0; i < kHighScoreEntries; ++i)
        EXPECT_EQ(HighScoreEntryAt(s, i), DefaultHighScoreEntry()) << i;

    // A store that refuses the writes would bring back older records on reading; the table
    // is cleared all the same and the caller learns of the failure.
    MemoryStore refusing;
    refusing.Write("High Scores", "High Score 0", "Old, 2, 1/1/2001, 99999");
    refusing.SetFailWrites(true);
    GameState t = FallingTable();
    EXPECT_FALSE(ResetHighScoreTable(refusing, t));
    // Slot 0 equals the default and not the "Old" record still in the store, so the table is
    // cleared in memory rather than reloaded.
    EXPECT_EQ(HighScoreEntryAt(t, 0), DefaultHighScoreEntry());
    EXPECT_EQ(HighScoreEntryAt(t, 49), DefaultHighScoreEntry());
}

// ---- A new score ----

TEST(HighScoreInsertion, ScoreFindsItsPlaceStrictlyBelowEqualScores) {
    const GameState s = FallingTable(); // 1000, 990, ..., 510
    // FindHighScoreIndex returns the first index whose score is strictly lower. Traced on the
    // falling table: 1000 ties index 0 and lands at 1, 900 ties index 10 and lands at 11, 511
    // beats only 510 and lands at 49, and 510 or less finds no place.
    const std::vector<std::pair<std::int32_t, std::optional<int>>> cases{
        {2000, 0}, {1001, 0}, {1000, 1}, {995, 1},     {900, 11},
        {511, 49}, {510, {}}, {509, {}}, {kMin32, {}}, {kMax32, 0}};
    for (const auto& [score, index] : cases)
        EXPECT_EQ(FindHighScoreIndex(s, score), index) << score;

    GameState defaults;
    for (int i = 0; i < kHighScoreEntries; ++i)
        SetHighScoreEntry(defaults, i, DefaultHighScoreEntry());
    // Every default entry holds 100, so a tie of 100 finds no place and 101 goes first.
    EXPECT_EQ(FindHighScoreIndex(defaults, 100), std::nullopt);
    EXPECT_EQ(FindHighScoreIndex(defaults, 101), 0);
}

TEST(HighScoreInsertion, RankOneMovesEveryEntryDownAndDropsTheLast) {
    GameState s = FallingTable();
    const GameState before = s;
    s.Score = 5000;
    // MakeRoomForHighScore looks up the index for s.Score and shifts the entries from there down
    // by one, dropping the last; EnterHighScore then fills the freed slot.
    const auto index = MakeRoomForHighScore(s);
    ASSERT_EQ(index, 0);
    // The expected entry carries only the date, so the time of day passed in does not show in it;
    // the rank stored is the index plus one.
    EnterHighScore(s, *index, DateTime{2024, 7, 14, 18, 30, 5});

    EXPECT_EQ(HighScoreEntryAt(s, 0), Entry("Anne", 9, Day(2024, 7, 14), 5000));
    EXPECT_EQ(s.NewHighScoreRank, 1);
    for (int i = 1; i < kHighScoreEntries; ++i)
        EXPECT_EQ(HighScoreEntryAt(s, i), HighScoreEntryAt(before, i - 1)) << i;
    for (int i = 0; i < kHighScoreEntries; ++i)
        EXPECT_NE(s.HighScoreName[static_cast<std::size_t>(i)], "P50") << "former rank 50 is gone";
}

TEST(HighScoreInsertion, EqualScoreGoesAfterAndNoEntryLeavesTheTableAlone) {
    GameState s = FallingTable();
    s.Score = 900; // equal to rank 11
    // 900 ties index 10 (P11), so the new entry takes index 11, P11 stays above it and P12 moves
    // down to 12.
    ASSERT_EQ(MakeRoomForHighScore(s), 11);
    EnterHighScore(s, 11, Day(2024, 1, 2));
    EXPECT_EQ(s.HighScoreName[10], "P11");
    EXPECT_EQ(s.HighScoreName[11], "Anne");
    EXPECT_EQ(s.HighScoreName[12], "P12");
    EXPECT_EQ(s.NewHighScoreRank, 12);

    GameState t = FallingTable();
    // 510 ties the last entry and so finds no place; the table and the preset rank of 0 must come
    // through untouched.
    t.Score = 510;
    t.NewHighScoreRank = 0;
    const GameState unchanged = t;
    EXPECT_EQ(MakeRoomForHighScore(t), std::nullopt);
    for (int i = 0; i < kHighScoreEntries; ++i)
        EXPECT_EQ(HighScoreEntryAt(t, i), HighScoreEntryAt(unchanged, i));
    EXPECT_EQ(t.NewHighScoreRank, 0);
}

TEST(HighScoreInsertion, CustomSettingsMarkTheNameAndTheMarkSurvivesTheStore) {
    GameState s = FallingTable();
    s.DefaultSettingsInUse = false;
    // With default settings off the entered name gets a trailing "*", and the comma is removed as
    // it is entered, so the stored name is "Smith J*".
    s.CurrentUser = "Smith, J"; // a stored name the dialog never checked
    s.Score = 995;
    ASSERT_EQ(MakeRoomForHighScore(s), 1);
    EnterHighScore(s, 1, Day(2024, 2, 3));
    EXPECT_EQ(s.HighScoreName[1], "Smith J*");

    MemoryStore store;
    ASSERT_TRUE(SaveHighScoreTable(s, store));
    // The saved record shows the name, level 9 from the table's current level, the month-first
    // date and the score in compact form.
    EXPECT_EQ(store.Read("High Scores", "High Score 1"), "Smith J*,9,2/3/2024,995");
    GameState reread;
    EXPECT_TRUE(LoadHighScoreTable(store, reread).empty());
    EXPECT_EQ(reread.HighScoreName[1], "Smith J*");
}

TEST(HighScoreInsertion, NameDialogRefusesCommasAndNamesTheEmptyPlayer) {
    // The dialog keeps blanks and marks as typed, turns an empty name into "Unnamed Player" and
    // refuses any name containing a comma.
    EXPECT_EQ(AcceptPlayerName("Anne"), "Anne");
    EXPECT_EQ(AcceptPlayerName(" Anne * "), " Anne * ");
    EXPECT_EQ(AcceptPlayerName(""), "Unnamed Player");
    EXPECT_EQ(AcceptPlayerName("Smith, J"), std::nullopt);
    EXPECT_EQ(AcceptPlayerName(","), std::nullopt);
}

// ---- The high score list ----

TEST(HighScoreList, CellTexts) {
    // Ranks are right-aligned to two characters.
    const std::vector<std::pair<int, std::string>> ranks{
        {1, " 1"}, {9, " 9"}, {10, "10"}, {50, "50"}};
    for (const auto& [rank, text] : ranks)
        EXPECT_EQ(HighScoreRankText(rank), text);

    // Dates show the full month name, a two-digit day and a four-digit year padded with zeros;
    // month 13 leaves the month name empty.
    const std::vector<std::pair<DateTime, std::string>> dates{
        {Day(2009, 4, 3), "April 03, 2009"},
        {Day(2010, 12, 25), "December 25, 2010"},
        {Day(2024, 1, 1), "January 01, 2024"},
        {Day(999, 9, 9), "September 09, 0999"},
        {Day(2024, 13, 1), " 01, 2024"}};
    for (const auto& [date, text] : dates)
        EXPECT_EQ(HighScoreDateText(date), text);

    // Levels are right-aligned to three characters and never cut: 1000 stays four wide and -3
    // becomes " -3".
    const std::vector<std::pair<std::int16_t, std::string>> levels{
        {5, "  5"}, {42, " 42"}, {117, "117"}, {1000, "1000"}, {-3, " -3"}};
    for (const auto& [level, text] : levels)
        EXPECT_EQ(HighScoreLevelText(level), text);

    // Scores get a comma between each group of three digits, and a minus sign stays in front.
    const std::vector<std::pair<std::int32_t, std::string>> scores{{0, "0"},
                                                                   {950, "950"},
                                                                   {1000, "1,000"},
                                                                   {1234567, "1,234,567"},
                                                                   {kMax32, "2,147,483,647"},
                                                                   {-4500, "-4,500"}};
    for (const auto& [score, text] : scores)
        EXPECT_EQ(HighScoreScoreText(score), text);

    const GameState s = FallingTable();
    // Index 2 is rank 3, whose table values are P3, level 3 and score 1000 - 20 = 980.
    EXPECT_EQ(HighScoreRowAt(s, 2), (HighScoreRow{" 3", "P3", "January 01, 2020", "  3", "980"}));
}

// A list of five entries whose names, dates and levels all sort differently from rank order.
struct HighScoreListSorting : ::testing::Test {
    // Ranks 1 to 3 are bob (level 117, February, 9000), Anne (5, December, 8000) and Carl* (42,
    // April, 7000); ranks 4 to 50 are all "zz", level 1, in 2000, with scores falling from 7 to
    // -39.
    GameState State;
    HighScoreListSort Sort;
    std::vector<HighScoreRow> Rows;
    void SetUp() override {
        for (int i = 0; i < kHighScoreEntries; ++i)
            SetHighScoreEntry(State, i, Entry("zz", 1, Day(2000, 1, 1), 10 - i));
        SetHighScoreEntry(State, 0, Entry("bob", 117, Day(2010, 2, 1), 9000));
        SetHighScoreEntry(State, 1, Entry("Anne", 5, Day(2010, 12, 1), 8000));
        SetHighScoreEntry(State, 2, Entry("Carl*", 42, Day(2010, 4, 1), 7000));
        // Rows start in rank order from the default sort.
        Rows = HighScoreListRows(State, Sort);
    }
    // Gives the ranks of the first count rows as they are now ordered.
    std::vector<int> Ranks(std::size_t count) const {
        std::vector<int> ranks;
        for (std::size_t k = 0; k < count; ++k)
            ranks.push_back(RankOfRow(Rows[k]));
        return ranks;
    }
};

TEST_F(HighScoreListSorting, TextColumnsSortIgnoringCaseAndFlipOnEachClick) {
    EXPECT_EQ(Ranks(3), (std::vector<int>{1, 2, 3}));
    // Each click flips the direction whatever header is clicked: here the name goes ascending then
    // descending, the date ascending, the level descending and the rank ascending. Case is
    // ignored, so bob falls between Anne and Carl*.
    ClickHighScoreHeader("Player Name", State, Sort, Rows);
    EXPECT_EQ(Ranks(3), (std::vector<int>{2, 1, 3})) << "Anne, bob, Carl*";
    ClickHighScoreHeader("Player Name", State, Sort, Rows);
    EXPECT_EQ(Rows.back()[PlayerNameColumn], "Anne");
    EXPECT_EQ(Sort.Direction, SortDirection::Descending);

    ClickHighScoreHeader("Date", State, Sort, Rows); // ascending: by month name
    // Dates sort by their text, so the month name decides: April, December, February.
    EXPECT_EQ(Rows[0][DateColumn], "April 01, 2010");
    EXPECT_EQ(Rows[1][DateColumn], "December 01, 2010");
    EXPECT_EQ(Rows[2][DateColumn], "February 01, 2010");

    ClickHighScoreHeader("Level", State, Sort, Rows); // descending: numeric order
    EXPECT_EQ(Ranks(3), (std::vector<int>{1, 3, 2})) << "117, 42, 5";

    ClickHighScoreHeader("Rank", State, Sort, Rows);
    EXPECT_EQ(Sort.Column, RankColumn);
    EXPECT_EQ(RankOfRow(Rows.front()), 1);
    EXPECT_EQ(RankOfRow(Rows.back()), 50);

    // An unknown header keeps the current column but still flips the direction, so rank 50 comes
    // first.
    ClickHighScoreHeader("Something else", State, Sort, Rows);
    EXPECT_EQ(Sort.Column, RankColumn);
    EXPECT_EQ(RankOfRow(Rows.front()), 50) << "direction flipped, same column";
}

TEST_F(HighScoreListSorting, ScoreRebuildsInRankOrderOrItsReverseByTheDirectionLeft) {
    ClickHighScoreHeader("Player Name", State, Sort, Rows); // leaves ascending
    // A score click turns sorting off and rebuilds the rows in rank order, reversed when the
    // flipped direction is descending; the name click just before left it ascending, so this one
    // gives descending.
    ClickHighScoreHeader("Score", State, Sort, Rows);
    EXPECT_FALSE(Sort.On);
    EXPECT_EQ(Sort.Direction, SortDirection::Descending);
    EXPECT_EQ(RankOfRow(Rows.front()), 50);
    EXPECT_EQ(RankOfRow(Rows.back()), 1);

    ClickHighScoreHeader("Score", State, Sort, Rows);
    EXPECT_EQ(Sort.Direction, SortDirection::Ascending);
    EXPECT_EQ(Ranks(3), (std::vector<int>{1, 2, 3}));
    // FindRowByRank gives the row position holding a rank: 23 sits at position 22 in rank order,
    // and 51 is not in the list.
    EXPECT_EQ(FindRowByRank(Rows, 23), 22u);
    EXPECT_EQ(FindRowByRank(Rows, 51), std::nullopt);

    // A rebuild after a clear keeps the list's sorting.
    ClickHighScoreHeader("Player Name", State, Sort, Rows);
    // The flip after the score click's ascending makes this name sort descending, so Anne at rank
    // 2 ends the rebuilt list.
    EXPECT_EQ(RankOfRow(HighScoreListRows(State, Sort).back()), 2) << "names descending";
}

// ---- The submission dialog ----

TEST(HighScoreSubmission, ScoreTextKeepsItsLeadingNumber) {
    // Commas are dropped anywhere and leading blanks skipped, then the leading number is read and
    // rounded half to even; text with no number gives 0. Traced: "2.5" gives 2, "3.5" gives 4 and
    // "2.51" gives 3. "2147483647.5" rounds to 2147483648, which is past the limit and so refused.
    const std::vector<std::pair<std::string, std::optional<std::int32_t>>> cases{
        {"12a", 12},
        {"1,234", 1234},
        {",,5,", 5},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"  42", 42},
        {"1 000", 1},
        {"1.2.3", 1},
        {"1e5", 1},
        {"2.5", 2},
        {"3.5", 4},
        {"2.51", 3},
        {".5", 0},
        {"-7", -7},
        {"+8", 8},
        {"2,147,483,647", kMax32},
        {"-2147483648", kMin32},
        {"-2147483648.5", kMin32}, // the tie goes to the even neighbour, inside the range
        {"2147483647.5", {}},
        {"2147483648", {}},
        {"99999999999999999999999999999999", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ParseScoreText(text), value) << '"' << text << '"';

    // The box keeps the parsed number without commas; for text past the 32-bit range the second
    // argument comes back instead.
    EXPECT_EQ(ScoreBoxText("12a", "1"), "12");
    EXPECT_EQ(ScoreBoxText("1,2", "1"), "12");
    EXPECT_EQ(ScoreBoxText("21474836470", "2147483647"), "2147483647");
}

TEST(HighScoreSubmission, OffersTheFirstRowWithoutTheMarkInTheOrderShown) {
    auto row = [](std::string name, std::string level, std::string score) {
        return HighScoreRow{" 1", std::move(name), "April 03, 2009", std::move(level),
                            std::move(score)};
    };
    // The rows are searched in the order given, and the first name without "*" is offered. With
    // none, the offer is empty, with score text "0" and a best score of 0.
    const SubmissionOffer none =
        FirstEligibleOffer({row("A*", "  1", "900"), row("B*", "  2", "5")});
    EXPECT_FALSE(none.Found);
    EXPECT_EQ(none.Name, "");
    EXPECT_EQ(none.ScoreText, "0");
    EXPECT_EQ(none.BestValidScore, 0);

    const SubmissionOffer last = FirstEligibleOffer(
        {row("A*", "  1", "900"), row("B*", "  2", "800"), row("Cy", " 42", "45,230")});
    EXPECT_TRUE(last.Found);
    // The score text is kept as shown, "45,230", while the best score holds its parsed value.
    EXPECT_EQ(last.RowPos, 2u);
    EXPECT_EQ(last.Name, "Cy");
    EXPECT_EQ(last.Level, 42);
    EXPECT_EQ(last.BestValidScore, 45230);
    EXPECT_EQ(last.ScoreText, "45,230");

    EXPECT_EQ(FirstEligibleOffer({row("D", "117", "1")}).Level, std::nullopt);

    // Sorted by name, the first eligible row is not the best score.
    GameState s;
    // Fifty "Zed" rows score 1000 down to 951; slot 30 becomes "Abe" with 970, so sorting by name
    // puts Abe first and the offer takes his 970 over the top score of 1000.
    for (int i = 0; i < kHighScoreEntries; ++i)
        SetHighScoreEntry(s, i, Entry("Zed", 1, Day(2009, 4, 3), 1000 - i));
    SetHighScoreEntry(s, 30, Entry("Abe", 3, Day(2009, 4, 3), 970));
    HighScoreListSort sort;
    std::vector<HighScoreRow> rows = HighScoreListRows(s, sort);
    ClickHighScoreHeader("Player Name", s, sort, rows);
    EXPECT_EQ(FirstEligibleOffer(rows).BestValidScore, 970);
}

TEST(HighScoreSubmission, SampleListingAndMessages) {
    // Traced on these forms: the score gets its thousands commas, a region of "None" is left out,
    // and an empty fourth or sixth field drops its "of" or comma, while an empty level still
    // leaves "level  by".
    const std::vector<std::pair<SubmissionForm, std::string>> cases{
        {{"N", "2000", "7", "T", "Ohio", "C"}, "2,000 level 7 by N of T, Ohio, C"},
        {{"N", "2000", "7", "", "None", ""}, "2,000 level 7 by N"},
        {{"N", "0", "", "T", "None", "C"}, "0 level  by N of T, C"},
        {{"N", "15", "70", "", "Utah", ""}, "15 level 70 by N, Utah"},
    };
    for (const auto& [form, sample] : cases)
        EXPECT_EQ(SampleListing(form), sample);

    // The score is formatted with commas inside the quotes.
    EXPECT_EQ(ScoreTooHighMessage(45230),
              "Sorry, but the score you have entered is greater than the highest valid score "
              "attained so far in this game. According to the High Score Table, the highest "
              "score attained using the default settings is '45,230'. Please enter a valid "
              "score.");
    EXPECT_EQ(SubmissionSubject(), "High Score Listing for Quorvel");
    EXPECT_EQ(SubmissionCaption(), "High score submission for Quorvel");
    // A blank line, written as two CRLF pairs, separates the listing from the message.
    EXPECT_EQ(SubmissionBody("1 level 1 by N", "hi"), "1 level 1 by N\r\n\r\nhi");
    EXPECT_EQ(SubmissionFailedMessage("scores@example.org"),
              "Sorry, but there was an error attempting to access your e-mail messaging system. "
              "Quorvel cannot access all email systems. Please send your score through regular "
              "email to scores@example.org. Be sure to include your name, score, and any other "
              "information you want to share.");
}

} // namespace
} // namespace quorvel
