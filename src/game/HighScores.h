// SPDX-License-Identifier: GPL-3.0-or-later
// HighScores: the rules of the fifty-entry high score table, without any window. The stored
// record and its reading, loading, saving and clearing the table, the insertion of a new score,
// and every text the name dialog, the high score list and the submission dialog show or
// compute: rank, date, level and score texts, the list's sort orders, the typed score, the
// first eligible entry and the sample listing.
#pragma once

#include "game/GameState.h"
#include "game/Ports.h"
#include "game/Translate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

inline constexpr int kHighScoreEntries = kHighScoreMax + 1; // 50

// Stands in for a missing or unreadable record, and is what a clear writes.
inline constexpr std::string_view kDefaultHighScoreRecord = "Marnoc, 1, 4/3/2009, 100";

// One entry of the table; the game state keeps the same four fields as parallel arrays.
struct HighScoreEntry {
    std::string Name; // a trailing "*" marks non-default settings
    std::int16_t Level = 0;
    DateTime Date{}; // year, month and day only
    std::int32_t Score = 0;
    friend bool operator==(const HighScoreEntry&, const HighScoreEntry&) = default;
};

// ---- The stored record ----

// "High Score " followed by the index (0 is rank 1).
std::string HighScoreKey(int index);

// Reads "name,level,month/day/year,score", blanks after the commas allowed. Empty when a comma
// is missing or the level, date or score cannot be read.
std::optional<HighScoreEntry> ParseHighScoreRecord(std::string_view record);

// The entry of kDefaultHighScoreRecord.
HighScoreEntry DefaultHighScoreEntry();

// "Marnoc,1,4/3/2009,100": no blanks around the commas. Commas in the name are dropped, since
// the first comma ends the name when the record is read back.
std::string FormatHighScoreRecord(const HighScoreEntry& entry);

// Entry `index` (0 to kHighScoreMax) of the table in the game state, and its replacement.
HighScoreEntry HighScoreEntryAt(const GameState& state, int index);
void SetHighScoreEntry(GameState& state, int index, const HighScoreEntry& entry);

// ---- The table in the store ----

// Reads all fifty entries; a missing key gives the default entry, and so does a record that
// cannot be read. Returns the indices of those unreadable records, in ascending order.
std::vector<int> LoadHighScoreTable(const Store& store, GameState& state);

// The description for the one start-up message about unreadable records, naming each of
// them; empty when there are none.
std::string DamagedHighScoresDescription(const std::vector<int>& damaged);

// Writes the fifty records in index order, then "Current User", as one batch. False when they
// could not be stored.
bool SaveHighScoreTable(const GameState& state, Store& store);

// What a Yes to clearing does: the default record into all fifty keys as one batch, then the
// table read back. When storing fails the table is set to the defaults directly, so that it
// neither keeps the scores the player chose to clear nor brings back older stored ones; returns
// false then.
bool ResetHighScoreTable(Store& store, GameState& state);

// ---- A new score ----

// The index (0 to 49) a score would take: the first entry with a strictly lower score, so a
// score equal to an entry goes after it. Empty when the score does not enter the table.
std::optional<int> FindHighScoreIndex(const GameState& state, std::int32_t score);

// First step of entering `Score`: finds its index and moves the entries from there on down one
// place, the last one dropping out. Empty, with the table unchanged, when the score does not
// enter. The caller then asks for the player's name and calls EnterHighScore.
std::optional<int> MakeRoomForHighScore(GameState& state);

// Second step: fills entry `index` from CurrentUser ("*" appended unless the default settings
// are in use), `today` (its time of day is dropped), CurrentLevel and Score, and sets
// NewHighScoreRank to index + 1. An index outside the table changes nothing.
void EnterHighScore(GameState& state, int index, const DateTime& today);

// ---- The name dialog ----

inline constexpr std::string_view kUserNameCaption =
    QV_TRANSLATE_NOOP("HighScores", "Enter Your Player Name!");
inline constexpr std::string_view kUserNameMessage = QV_TRANSLATE_NOOP(
    "HighScores",
    "You have achieved a high score!\n\nEnter your name below to be inducted into the high "
    "score hall of fame!");
inline constexpr std::string_view kNameWithCommaWarning = QV_TRANSLATE_NOOP(
    "HighScores",
    "Sorry but your player name may not contain commas (','). Please enter another name.");

// The name to store for what the player typed: empty (refused) when it holds a comma,
// kDefaultUser for an empty text, otherwise the text unchanged.
std::optional<std::string> AcceptPlayerName(std::string_view typed);

// ---- The high score list ----

// "Quorvel High Scores".
std::string HighScoresCaption();
inline constexpr std::string_view kClearHighScoresQuestion =
    QV_TRANSLATE_NOOP("HighScores", "This will clear all high scores, are you sure?");

enum HighScoreColumn : int {
    RankColumn,
    PlayerNameColumn,
    DateColumn,
    LevelColumn,
    ScoreColumn,
    HighScoreColumnCount
};
// The headers in English, which the clicks on them name; the list shows them translated.
inline constexpr std::array<std::string_view, HighScoreColumnCount> kHighScoreHeaders{
    QV_TRANSLATE_NOOP("HighScores", "Rank"), QV_TRANSLATE_NOOP("HighScores", "Player Name"),
    QV_TRANSLATE_NOOP("HighScores", "Date"), QV_TRANSLATE_NOOP("HighScores", "Level"),
    QV_TRANSLATE_NOOP("HighScores", "Score")};

// One list row: the cell texts, indexed by HighScoreColumn.
using HighScoreRow = std::array<std::string, HighScoreColumnCount>;

// " 1" to " 9", then "10" to "50".
std::string HighScoreRankText(int rank);
// "MMMM dd, YYYY" with English month names whatever the user's locale: "April 03, 2009".
// A month outside 1 to 12 leaves the month name empty.
std::string HighScoreDateText(const DateTime& date);
// Padded on the left with blanks to three characters: "  5", " 42", "117".
std::string HighScoreLevelText(std::int16_t level);
// "###,###,###,##0".
std::string HighScoreScoreText(std::int32_t score);

// The row of entry `index` (rank index + 1).
HighScoreRow HighScoreRowAt(const GameState& state, int index);

// The number in a row's rank text, blanks ignored; 0 when there is none.
int RankOfRow(const HighScoreRow& row);
// The position of the row with that rank, or empty.
std::optional<std::size_t> FindRowByRank(const std::vector<HighScoreRow>& rows, int rank);

enum class SortDirection : std::uint8_t { Ascending, Descending };

struct HighScoreListSort {
    int Column = RankColumn; // 0 to 3; the score column never sorts as text
    // Descending at opening, so that the first click on a text column sorts it from A to Z.
    SortDirection Direction = SortDirection::Descending;
    bool On = false;
};

// The rows the list holds after (re)building it: ranks 1 to 50, then sorted when sorting is on.
std::vector<HighScoreRow> HighScoreListRows(const GameState& state, const HighScoreListSort& sort);

// A click on a column header. "Rank", "Player Name", "Date" and "Level" sort by that column
// with the direction flipped; "Score" rebuilds the rows in rank order when the direction is
// descending (leaving it ascending) or in reverse rank order otherwise, with sorting off; any
// other header flips the direction and sorts by the current column.
void ClickHighScoreHeader(std::string_view header, const GameState& state, HighScoreListSort& sort,
                          std::vector<HighScoreRow>& rows);

// ---- The submission dialog ----

inline constexpr std::string_view kSubmissionRecipientName = "Marnoc";
inline constexpr std::string_view kNoStateName = "None";
inline constexpr std::string_view kNoValidScoresMessage = QV_TRANSLATE_NOOP(
    "HighScores",
    "There are no valid scores in the High Score Table. They all appear to have been attained "
    "after customizing the scoring. The 'Submit' command button will be disabled.");
inline constexpr std::string_view kSubmissionSentMessage =
    QV_TRANSLATE_NOOP("HighScores", "The message has been successfully placed in your out box.");

// "High score submission for Quorvel".
std::string SubmissionCaption();
// "High Score Listing for Quorvel".
std::string SubmissionSubject();
// The sample listing, two CR LF line breaks, then the comments as typed.
std::string SubmissionBody(std::string_view sample, std::string_view comments);
// The warning for a typed score above `bestValidScore`, which it shows grouped.
std::string ScoreTooHighMessage(std::int32_t bestValidScore);
// The error shown when the mail could not be handed over, naming where to send it instead.
std::string SubmissionFailedMessage(std::string_view submissionAddress);

// The value of a typed score: commas removed, leading blanks skipped, then the decimal number
// at the start up to the first character that cannot continue it (none gives 0), rounded half
// to even. Empty when the result lies outside the 32-bit range.
std::optional<std::int32_t> ParseScoreText(std::string_view text);

// What the score box shows after the player changed it to `typed`: the plain digits of its
// value, or `previous` when the value lies outside the 32-bit range.
std::string ScoreBoxText(std::string_view typed, std::string_view previous);

// The values the dialog opens with, taken from the first row (in the order shown) whose name
// does not end with "*".
struct SubmissionOffer {
    bool Found = false;
    std::string Name;                  // empty when none was found
    std::optional<int> Level;          // 1 to 70, the level list's choice; empty otherwise
    std::int32_t BestValidScore = 0;   // 0 when none was found
    std::string ScoreText = "0";       // BestValidScore grouped
    std::optional<std::size_t> RowPos; // the chosen row
};
SubmissionOffer FirstEligibleOffer(const std::vector<HighScoreRow>& rows);

// The texts of the submission dialog's boxes and choices.
struct SubmissionForm {
    std::string Name;
    std::string ScoreText;
    std::string LevelText; // empty when no level is chosen
    std::string HomeTown;
    std::string State; // kNoStateName for none
    std::string Country;
};

// "2,000 level 7 by N of T, Ohio, C": the home town, state and country parts only when given.
std::string SampleListing(const SubmissionForm& form);

} // namespace quorvel
