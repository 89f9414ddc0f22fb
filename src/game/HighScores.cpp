// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HighScores.h"

#include "game/Numbers.h"
#include "game/PlayOptions.h"
#include "game/Product.h"
#include "game/Text.h"

#include <algorithm>
#include <limits>

namespace quorvel {

namespace {

// Only levels in this range are copied into a submission offer. A level outside it leaves the
// offer's level at its default.
constexpr std::int32_t kLowestLevelChoice = 1;
constexpr std::int32_t kHighestLevelChoice = 70; // the designed levels the submission offers

// Indexed by month minus one when the list shows a date. The month names are not passed through
// Tr.
constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Tests ASCII digits only, independent of any locale.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Lowers only the ASCII capitals A to Z. Every other byte is returned unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Commas separate the fields of a stored record and also group the digits of score texts. Removing
// them turns "1,250" into "1250".
std::string WithoutCommas(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ',')
            out.push_back(c);
    return out;
}

// The leading decimal number of a text: blanks skipped, an optional sign, digits with at most
// one decimal point, stopping at the first character that cannot continue it. The value is
// rounded half to even exactly from its digits, with no floating point on the way, and held
// wide enough that any result beyond the 32-bit range is still recognised as such.
struct LeadingNumber {
    // True once at least one digit has been seen, before or after the decimal point. A lone sign
    // or a lone point leaves it false.
    bool Found = false; // at least one digit
    // The rounded value with its sign applied. It is 0 when no digit was found.
    std::int64_t Value = 0;
};

// Worked examples: "13.5" gives 14, "12.5" gives 12 (tie to even), "2.51" gives 3, and ".7" gives
// 1. In "  -2.5x" the blanks are skipped, the x stops the scan, and the value is -2.
LeadingNumber ReadLeadingNumber(std::string_view text) {
    // Capping the whole part keeps a long run of digits from overflowing 64 bits. The cap still
    // lies outside the 32-bit range, so InInt32 rejects it.
    constexpr std::int64_t kSaturation = std::int64_t{1} << 40; // far beyond 32 bits
    std::size_t i = 0;
    // Only spaces and tabs count as leading blanks.
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    // At most one sign is read. A sign with no digits after it leaves Found false and the value 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    LeadingNumber number;
    std::int64_t whole = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        number.Found = true;
        // Each new digit multiplies the total by ten, and std::min then holds the result at the
        // cap.
        whole = std::min(kSaturation, whole * 10 + (text[i] - '0'));
    }
    // Rounding to a whole number only needs the first decimal digit and whether any later digit is
    // non-zero. Nothing else after the point is kept.
    int firstDecimal = 0;
    bool nonZeroAfterFirst = false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        // Digits after the point also set Found, so ".5" counts as a number. The scan stops at the
        // first non-digit, which can be a second point.
        for (bool first = true; i < text.size() && IsDigit(text[i]); ++i, first = false) {
            number.Found = true;
            if (first)
                firstDecimal = text[i] - '0';
            else if (text[i] != '0')
                nonZeroAfterFirst = true;
        }
    }
    // An exact half means the first decimal is 5 and every digit after it is zero, as in "4.5" or
    // "4.500".
    const bool tie = firstDecimal == 5 && !nonZeroAfterFirst;
    // Rounding is applied to the magnitude before the sign. Negatives are therefore symmetric:
    // -2.5 gives -2 and -3.5 gives -4.
    if (firstDecimal > 5 || (firstDecimal == 5 && nonZeroAfterFirst) || (tie && whole % 2 != 0))
        ++whole;
    number.Value = negative ? -whole : whole;
    return number;
}

// True when the value fits in std::int32_t, both bounds included.
bool InInt32(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

// Digits only, at most `maxDigits` of them.
std::optional<int> ParseDigits(std::string_view text, std::size_t maxDigits) {
    // Capping the length keeps the value within 99 or 9999 for the callers here, so the int cannot
    // overflow.
    if (text.empty() || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Uses the Gregorian leap rule: 1900 gives 28 days for February and 2000 gives 29. `month` must be
// 1 to 12, or the table index goes out of range.
int DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// "month/day/year" as the record writes it: month and day with or without leading zeros, a
// four-digit year, and a day that exists.
std::optional<DateTime> ParseRecordDate(std::string_view text) {
    // Exactly two slashes are needed. A third slash lands in the year text and fails the digit
    // test there.
    const std::size_t slash1 = text.find('/');
    const std::size_t slash2 =
        slash1 == std::string_view::npos ? std::string_view::npos : text.find('/', slash1 + 1);
    if (slash2 == std::string_view::npos)
        return std::nullopt;
    const auto month = ParseDigits(text.substr(0, slash1), 2);
    const auto day = ParseDigits(text.substr(slash1 + 1, slash2 - slash1 - 1), 2);
    const std::string_view yearText = text.substr(slash2 + 1);
    const auto year = ParseDigits(yearText, 4);
    // The || chain stops at the first failure. The month is therefore checked to be 1 to 12 before
    // DaysInMonth indexes its table. A two-digit year such as "09" is rejected by the size test.
    if (!month || !day || !year || yearText.size() != 4 || *year < 1 || *month < 1 || *month > 12 ||
        *day < 1 || *day > DaysInMonth(*year, *month))
        return std::nullopt;
    // Only the date fields are set, and the time fields keep DateTime's defaults.
    DateTime date;
    date.Year = static_cast<std::int16_t>(*year);
    date.Month = static_cast<std::int16_t>(*month);
    date.Day = static_cast<std::int16_t>(*day);
    return date;
}

// Left-pads non-negative values to `width` digits: (7, 2) gives "07". A negative value, or one
// already wider than `width`, is returned as std::to_string writes it.
std::string ZeroPadded(int value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (value >= 0 && digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return digits;
}

// Bounds every index into the fixed-size table arrays.
bool IsInTable(int index) {
    return index >= 0 && index < kHighScoreEntries;
}

// Casts an index for array access. Callers cast only after a range check or from a bounded loop.
std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

// ---- The stored record ----

std::string HighScoreKey(int index) {
    // The store key of entry `index`, for example "High Score 0" for the top entry.
    return "High Score " + std::to_string(index);
}

// A record reads name,level,month/day/year,score. The name is everything before the first comma
// and is not trimmed, while the later fields are trimmed of surrounding blanks. Any missing comma
// or unreadable field rejects the whole record.
std::optional<HighScoreEntry> ParseHighScoreRecord(std::string_view record) {
    const std::size_t nameEnd = record.find(',');
    if (nameEnd == std::string_view::npos)
        return std::nullopt;
    HighScoreEntry entry;
    entry.Name = std::string(record.substr(0, nameEnd));

    std::string_view rest = Trim(record.substr(nameEnd + 1));
    const std::size_t levelEnd = rest.find(',');
    if (levelEnd == std::string_view::npos)
        return std::nullopt;
    const auto level = ParseInteger(rest.substr(0, levelEnd));
    if (!level)
        return std::nullopt;
    entry.Level = *level;

    rest = Trim(rest.substr(levelEnd + 1));
    const std::size_t dateEnd = rest.find(',');
    if (dateEnd == std::string_view::npos)
        return std::nullopt;
    const auto date = ParseRecordDate(Trim(rest.substr(0, dateEnd)));
    if (!date)
        return std::nullopt;
    entry.Date = *date;

    // The score may run on with more text, which is ignored; but it must start with a number.
    const LeadingNumber score = ReadLeadingNumber(rest.substr(dateEnd + 1));
    if (!score.Found)
        return std::nullopt;
    // The leading number is held in 64 bits, so it passes through Clamp32 before being stored in
    // the 32-bit field.
    entry.Score = Clamp32(score.Value);
    return entry;
}

// The entry that takes the place of an unreadable record, and that fills the table when a reset
// cannot be stored.
HighScoreEntry DefaultHighScoreEntry() {
    HighScoreEntry entry;
    entry.Name = "Marnoc";
    entry.Level = 1;
    entry.Date.Year = 2009;
    entry.Date.Month = 4;
    entry.Date.Day = 3;
    entry.Score = 100;
    return entry;
}

// Writes the form ParseHighScoreRecord reads back. Commas are removed from the name so that the
// first comma ends it. The year is padded to four digits because the parser accepts only four. The
// score is written ungrouped.
std::string FormatHighScoreRecord(const HighScoreEntry& entry) {
    return WithoutCommas(entry.Name) + ',' + std::to_string(entry.Level) + ',' +
           std::to_string(entry.Date.Month) + '/' + std::to_string(entry.Date.Day) + '/' +
           ZeroPadded(entry.Date.Year, 4) + ',' + std::to_string(entry.Score);
}

// An index outside the table gives a default-constructed entry instead of reading past the arrays.
HighScoreEntry HighScoreEntryAt(const GameState& state, int index) {
    if (!IsInTable(index))
        return {};
    const std::size_t i = At(index);
    return {state.HighScoreName[i], state.HighScoreLevel[i], state.HighScoreDate[i],
            state.HighScoreScore[i]};
}

// An index outside the table is ignored, and nothing is written.
void SetHighScoreEntry(GameState& state, int index, const HighScoreEntry& entry) {
    if (!IsInTable(index))
        return;
    const std::size_t i = At(index);
    state.HighScoreName[i] = entry.Name;
    state.HighScoreLevel[i] = entry.Level;
    state.HighScoreDate[i] = entry.Date;
    state.HighScoreScore[i] = entry.Score;
}

// ---- The table in the store ----

std::vector<int> LoadHighScoreTable(const Store& store, GameState& state) {
    // The arrays have a fixed size, so all of them are read whatever HighScoreMax says.
    std::vector<int> damaged;
    // A missing key reads as kDefaultHighScoreRecord. Each record that still fails to parse is
    // noted by index and replaced with the default entry, so every slot ends up filled.
    for (int n = 0; n < kHighScoreEntries; ++n) {
        const std::string record =
            ReadSetting(store, kHighScores, HighScoreKey(n), kDefaultHighScoreRecord);
        auto entry = ParseHighScoreRecord(record);
        if (!entry) {
            damaged.push_back(n);
            entry = DefaultHighScoreEntry();
        }
        SetHighScoreEntry(state, n, *entry);
    }
    return damaged;
}

// Lists the damaged keys separated by ", ", for example "High Score 3, High Score 7". The wording
// is singular for one key and plural for more, and the message ends with a period. No damaged keys
// gives an empty string.
std::string DamagedHighScoresDescription(const std::vector<int>& damaged) {
    if (damaged.empty())
        return {};
    std::string keys;
    for (std::size_t k = 0; k < damaged.size(); ++k) {
        if (k > 0)
            keys += ", ";
        keys += HighScoreKey(damaged[k]);
    }
    std::string text =
        Fill(damaged.size() == 1
                 ? Tr("HighScores", "This high score record could not be read, so the default "
                                    "entry takes its place: %1")
                 : Tr("HighScores", "These high score records could not be read, so the default "
                                    "entry takes their place: %1"),
             {keys});
    return text + '.';
}

// Every entry and then the current user are written inside one batch. The &= keeps a failure once
// it happens but still writes the remaining keys. The result is true only when every write and the
// commit succeed.
bool SaveHighScoreTable(const GameState& state, Store& store) {
    StoreBatch batch(store);
    bool allWritten = true;
    for (int n = 0; n < kHighScoreEntries; ++n)
        allWritten &= WriteSetting(store, kHighScores, HighScoreKey(n),
                                   FormatHighScoreRecord(HighScoreEntryAt(state, n)));
    allWritten &= WriteSetting(store, kHighScores, "Current User", state.CurrentUser);
    return batch.Commit() && allWritten;
}

// Writes the default record to every key.
bool ResetHighScoreTable(Store& store, GameState& state) {
    StoreBatch batch(store);
    bool allWritten = true;
    for (int n = 0; n < kHighScoreEntries; ++n)
        allWritten &= WriteSetting(store, kHighScores, HighScoreKey(n), kDefaultHighScoreRecord);
    allWritten = batch.Commit() && allWritten;
    // After a successful commit the table is read back from the store, so memory matches what was
    // stored. LoadHighScoreTable's list of damaged keys is not used here.
    if (allWritten) {
        LoadHighScoreTable(store, state);
        return true;
    }
    // If storing failed, the default entries are put into memory directly, so the table still
    // appears cleared even though the store may not be. The result then reports the failure.
    for (int n = 0; n < kHighScoreEntries; ++n)
        SetHighScoreEntry(state, n, DefaultHighScoreEntry());
    return false;
}

// ---- A new score ----

std::optional<int> FindHighScoreIndex(const GameState& state, std::int32_t score) {
    // Assumes the table runs from best to worst and returns the first entry strictly below the
    // score. With scores 500, 300 and 100, a new 300 goes to index 2, below the existing 300. No
    // lower entry gives no index.
    for (int i = 0; i < kHighScoreEntries; ++i)
        if (state.HighScoreScore[At(i)] < score)
            return i;
    return std::nullopt;
}

// Shifts each entry from the found index onward down by one, and the last entry drops off. The
// loop runs upward from the bottom so each entry is copied before it is overwritten. The slot at
// the index still holds its old entry until EnterHighScore fills it.
std::optional<int> MakeRoomForHighScore(GameState& state) {
    const auto index = FindHighScoreIndex(state, state.Score);
    if (!index)
        return std::nullopt;
    for (int k = kHighScoreMax; k > *index; --k)
        SetHighScoreEntry(state, k, HighScoreEntryAt(state, k - 1));
    return index;
}

void EnterHighScore(GameState& state, int index, const DateTime& today) {
    if (!IsInTable(index))
        return;
    HighScoreEntry entry;
    // A name from the store may hold a comma, which would break the record it is written to.
    entry.Name = WithoutCommas(state.CurrentUser);
    // A trailing '*' marks a score made with changed settings. FirstEligibleOffer skips such
    // names.
    if (!state.DefaultSettingsInUse)
        entry.Name += '*';
    entry.Date.Year = today.Year;
    entry.Date.Month = today.Month;
    entry.Date.Day = today.Day;
    // The level and score are taken from the game state at the moment the entry is made.
    entry.Level = state.CurrentLevel;
    entry.Score = state.Score;
    SetHighScoreEntry(state, index, entry);
    // The stored rank counts from 1, so index 0 is rank 1.
    state.NewHighScoreRank = static_cast<std::int16_t>(index + 1);
}

// ---- The name dialog ----

std::optional<std::string> AcceptPlayerName(std::string_view typed) {
    // A comma would split the stored record, so such a name is refused outright rather than
    // altered.
    if (typed.find(',') != std::string_view::npos)
        return std::nullopt;
    // An empty entry becomes the default user name.
    if (typed.empty())
        return std::string(kDefaultUser);
    return std::string(typed);
}

// ---- The high score list ----

std::string HighScoreRankText(int rank) {
    // Ranks 0 to 9 get a leading space, so " 7" lines up with "12". It also sorts before "12" as
    // text, because a space orders before '1'.
    std::string text(rank >= 0 && rank < 10 ? 1 : 0, ' ');
    text += std::to_string(rank);
    return text;
}

std::string HighScoreDateText(const DateTime& date) {
    // A month outside 1 to 12 gives no name, and the text then starts with a space.
    const std::string_view month =
        date.Month >= 1 && date.Month <= 12 ? kMonthNames[At(date.Month - 1)] : "";
    // The day is padded to two digits and the year to four, so day 5 shows as "05".
    return std::string(month) + ' ' + ZeroPadded(date.Day, 2) + ", " + ZeroPadded(date.Year, 4);
}

// Right-aligns the level in three characters: 7 becomes "  7". For levels of up to three digits,
// sorting as text then matches sorting by number.
std::string HighScoreLevelText(std::int16_t level) {
    std::string text = std::to_string(level);
    if (text.size() < 3)
        text.insert(0, 3 - text.size(), ' ');
    return text;
}

// The score is shown in the grouped form from FormatGrouped.
std::string HighScoreScoreText(std::int32_t score) {
    return FormatGrouped(score);
}

// Builds one row of display texts for entry `index`, with its rank counted from 1.
HighScoreRow HighScoreRowAt(const GameState& state, int index) {
    const HighScoreEntry entry = HighScoreEntryAt(state, index);
    return {HighScoreRankText(index + 1), entry.Name, HighScoreDateText(entry.Date),
            HighScoreLevelText(entry.Level), HighScoreScoreText(entry.Score)};
}

// Reads the rank back from the row's text. A text that ParseInteger cannot read gives 0.
int RankOfRow(const HighScoreRow& row) {
    return ParseInteger(row[RankColumn]).value_or(0);
}

// A linear search that returns the position of the first row with that rank.
std::optional<std::size_t> FindRowByRank(const std::vector<HighScoreRow>& rows, int rank) {
    for (std::size_t pos = 0; pos < rows.size(); ++pos)
        if (RankOfRow(rows[pos]) == rank)
            return pos;
    return std::nullopt;
}

namespace {

// Text order regardless of letter case (ASCII letters), the order the list sorts by.
bool HighScoreTextLess(std::string_view a, std::string_view b) {
    // Both letters are lowered to ASCII lowercase and then compared as unsigned bytes. Case is
    // ignored, and non-ASCII bytes sort after ASCII.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(Lower(x)) < static_cast<unsigned char>(Lower(y));
    });
}

// Orders rows by one column's text in the given direction; rows with equal texts keep their
// order.
void SortHighScoreRows(std::vector<HighScoreRow>& rows, int column, SortDirection direction) {
    // A column outside the row leaves the rows unchanged.
    if (column < 0 || column >= HighScoreColumnCount)
        return;
    const std::size_t c = At(column);
    // The sort is stable, and descending order swaps the arguments rather than negating the test.
    // Rows with equal texts therefore keep their current order in both directions.
    std::stable_sort(rows.begin(), rows.end(), [&](const HighScoreRow& a, const HighScoreRow& b) {
        return direction == SortDirection::Ascending ? HighScoreTextLess(a[c], b[c])
                                                     : HighScoreTextLess(b[c], a[c]);
    });
}

} // namespace

// Rows come out in table order, best first, and are sorted only when sorting is on.
std::vector<HighScoreRow> HighScoreListRows(const GameState& state, const HighScoreListSort& sort) {
    std::vector<HighScoreRow> rows;
    rows.reserve(kHighScoreEntries);
    for (int i = 0; i < kHighScoreEntries; ++i)
        rows.push_back(HighScoreRowAt(state, i));
    if (sort.On)
        SortHighScoreRows(rows, sort.Column, sort.Direction);
    return rows;
}

void ClickHighScoreHeader(std::string_view header, const GameState& state, HighScoreListSort& sort,
                          std::vector<HighScoreRow>& rows) {
    // Turns Ascending into Descending and Descending into Ascending.
    const auto flip = [](SortDirection d) {
        return d == SortDirection::Ascending ? SortDirection::Descending : SortDirection::Ascending;
    };
    // For the score header, the rows are rebuilt with sorting switched off. If the stored
    // direction is Ascending they are reversed, showing the worst first, and the direction becomes
    // Descending. The next click keeps the best first and sets the direction back to Ascending.
    if (header == kHighScoreHeaders[ScoreColumn]) {
        // Score texts do not sort as text, so the rows are rebuilt in rank order or its reverse.
        const bool bestFirst = sort.Direction == SortDirection::Descending;
        sort.On = false;
        rows = HighScoreListRows(state, sort);
        if (!bestFirst)
            std::reverse(rows.begin(), rows.end());
        sort.Direction = flip(sort.Direction);
        return;
    }
    // Only headers before the score column are matched. An unknown header keeps the previous
    // column but still flips the direction.
    for (int column = RankColumn; column < ScoreColumn; ++column)
        if (header == kHighScoreHeaders[At(column)])
            sort.Column = column;
    // The rows are re-sorted from their current order. Because the sort is stable, ties keep the
    // order an earlier sort gave them.
    sort.Direction = flip(sort.Direction);
    sort.On = true;
    SortHighScoreRows(rows, sort.Column, sort.Direction);
}

// ---- The submission dialog ----

std::string HighScoresCaption() {
    // The product name fills %1 in the translated caption.
    return Fill(Tr("HighScores", "%1 High Scores"), {kProductName});
}

// The product name fills %1 in the translated caption.
std::string SubmissionCaption() {
    return Fill(Tr("HighScores", "High score submission for %1"), {kProductName});
}

// This subject line is not passed through Tr.
std::string SubmissionSubject() {
    return "High Score Listing for " + std::string(kProductName);
}

// The sample listing, then a blank line written with CRLF line ends, then the player's comments.
std::string SubmissionBody(std::string_view sample, std::string_view comments) {
    return std::string(sample) + "\r\n\r\n" + std::string(comments);
}

// The best valid score is shown grouped, in the form the list uses.
std::string ScoreTooHighMessage(std::int32_t bestValidScore) {
    return Fill(Tr("HighScores",
                   "Sorry, but the score you have entered is greater than the highest valid score "
                   "attained so far in this game. According to the High Score Table, the highest "
                   "score attained using the default settings is '%1'. Please enter a valid "
                   "score."),
                {FormatGrouped(bestValidScore)});
}

// %1 takes the product name and %2 the address given by the caller.
std::string SubmissionFailedMessage(std::string_view submissionAddress) {
    return Fill(Tr("HighScores",
                   "Sorry, but there was an error attempting to access your e-mail messaging "
                   "system. %1 cannot access all email systems. Please send your score through "
                   "regular email to %2. Be sure to include your name, score, and any other "
                   "information you want to share."),
                {kProductName, submissionAddress});
}

// Commas are removed before reading, and decimals round half to even. "1,234.5" gives 1234 and
// "1,235.5" gives 1236. Text with no digits reads as 0. Only a value outside the 32-bit range
// gives no result.
std::optional<std::int32_t> ParseScoreText(std::string_view text) {
    const LeadingNumber number = ReadLeadingNumber(WithoutCommas(text));
    if (!InInt32(number.Value))
        return std::nullopt;
    return static_cast<std::int32_t>(number.Value);
}

// Rewrites a typed score as plain digits, so "2,500" becomes "2500". A value that does not fit in
// 32 bits keeps the previous text.
std::string ScoreBoxText(std::string_view typed, std::string_view previous) {
    const auto value = ParseScoreText(typed);
    return value ? std::to_string(*value) : std::string(previous);
}

// Takes the first row, in the order given, whose name lacks the trailing '*' of changed settings.
// Its level is offered only within 1 to 70. An unreadable score offers 0. If every row is marked,
// Found stays false.
SubmissionOffer FirstEligibleOffer(const std::vector<HighScoreRow>& rows) {
    SubmissionOffer offer;
    for (std::size_t pos = 0; pos < rows.size(); ++pos) {
        const std::string& name = rows[pos][PlayerNameColumn];
        if (!name.empty() && name.back() == '*')
            continue;
        offer.Found = true;
        offer.RowPos = pos;
        offer.Name = name;
        const auto level = ParseInteger(rows[pos][LevelColumn]);
        if (level && *level >= kLowestLevelChoice && *level <= kHighestLevelChoice)
            offer.Level = *level;
        offer.BestValidScore = ParseScoreText(rows[pos][ScoreColumn]).value_or(0);
        offer.ScoreText = FormatGrouped(offer.BestValidScore);
        break;
    }
    return offer;
}

// The score text is read with the commas removed and then regrouped. The result reads like "12,345
// level 7 by" the name, followed by the town, state and country when they are given.
std::string SampleListing(const SubmissionForm& form) {
    const std::int64_t score = ReadLeadingNumber(WithoutCommas(form.ScoreText)).Value;
    std::string text =
        FormatGrouped(Clamp32(score)) + " level " + form.LevelText + " by " + form.Name;
    if (!form.HomeTown.empty())
        text += " of " + form.HomeTown;
    // An empty state means no choice at all, which reads like "None".
    if (!form.State.empty() && form.State != kNoStateName)
        text += ", " + form.State;
    if (!form.Country.empty())
        text += ", " + form.Country;
    return text;
}

} // namespace quorvel
