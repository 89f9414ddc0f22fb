// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ReplayFormat.h"

#include "game/Game.h"
#include "game/PlayOptions.h"
#include "game/SeededRandom.h"

#include <charconv>
#include <type_traits>

namespace quorvel {

// A setting row is written to and read from the replay's flag records when it shows, or when it is
// the sound switch; ValidFlag turns away any other flag key found in a file.
bool IsReplayedFlag(const Setting& row) {
    return row.Shows || row.Key == "Play Sounds";
}

namespace {

// Each word's index is the enum value it stands for. AppendEnum writes words[value] and Choice
// casts the matched index back, so each table's order must follow its enum's order.
constexpr std::string_view kDialogWords[kDialogKinds] = {
    "message",  "info",        "game-over", "continue", "player-name", "high-scores",
    "settings", "key-mapping", "about",     "rules",    "background",  "web-page"};
constexpr std::string_view kMessageWords[] = {"ok", "yes", "no"};
constexpr std::string_view kInfoWords[] = {"closed", "ok", "silenced"};
constexpr std::string_view kContinueWords[] = {"yes", "no", "closed"};
// This counts on Scoring being the last InfoKind. The reader accepts an info kind number only from
// 0 to kInfoKinds - 1.
constexpr int kInfoKinds = static_cast<int>(InfoKind::Scoring) + 1;

// Adds a space and the value's text from to_chars. Integers are written in plain decimal. Doubles
// get the shortest text that reads back to the same value, which keeps replayed coordinates exact.
// For example, Append(line, -12) on "mark" gives "mark -12".
template <typename T> void Append(std::string& line, T value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    line.push_back(' ');
    line.append(buffer, result.ptr);
}

void AppendWord(std::string& line, std::string_view word) {
    line.push_back(' ');
    line.append(word);
}

// Every play record but the end record starts with its time: Stamped(1500, "mark") gives "1500
// mark".
std::string Stamped(std::int64_t time, std::string_view word) {
    std::string line = std::to_string(time);
    AppendWord(line, word);
    return line;
}

// Writes the table word at the enum's index, so the value must lie inside the table.
template <typename Enum, std::size_t N>
void AppendEnum(std::string& line, const std::string_view (&words)[N], Enum value) {
    AppendWord(line, words[static_cast<std::size_t>(value)]);
}

// A cancelled dialog is the lone word "none". Otherwise it writes seven numbers, then two flags as
// 0 or 1, in exactly the order ParseSettings reads them back.
void AppendSettings(std::string& line, const std::optional<GameSettingsAnswer>& settings) {
    if (!settings) {
        AppendWord(line, "none");
        return;
    }
    const GameSettingsValues& v = settings->Values;
    for (const std::int16_t n : {v.InitialLevel, v.BallSpeed, v.BonusSpeed, v.InitialBalls,
                                 v.InitialLasers, v.BonusOdds, v.PaddleHitsBeforeDrop})
        Append(line, n);
    Append(line, v.AccelerateBall ? 1 : 0);
    Append(line, settings->ShowAllInfo ? 1 : 0);
}

// Key mappings use the same layout: "none", or eight numbers and then three 0/1 flags, in
// ParseKeys' order.
void AppendKeys(std::string& line, const std::optional<KeyMappingValues>& keys) {
    if (!keys) {
        AppendWord(line, "none");
        return;
    }
    const KeyMappingValues& k = *keys;
    for (const std::int16_t n : {k.AimKeyUp, k.AimKeyLeft, k.AimKeyRight, k.FireLaserKey,
                                 k.AimKeyRandom, k.PaddleSpeed, k.LeftPaddleKey, k.RightPaddleKey})
        Append(line, n);
    for (const bool b : {k.AimWithPaddle, k.MouseControl, k.ShowMouseGuide})
        Append(line, b ? 1 : 0);
}

// ---- Reading ----

// The words of one line, split at single spaces.
class Words {
  public:
    // Words hold only a view into the line, so the line's text must outlive the reader.
    explicit Words(std::string_view line) : rest_(line) {}
    // An empty word, as from two spaces in a row or a leading space, makes Next return false, so
    // badly spaced records fail. For "7 mark", the first call gives "7" and leaves "mark".
    bool Next(std::string_view& word) {
        if (rest_.empty())
            return false;
        const std::size_t space = rest_.find(' ');
        word = rest_.substr(0, space);
        rest_ = space == std::string_view::npos ? std::string_view{} : rest_.substr(space + 1);
        return !word.empty();
    }
    // The whole word must be used up, so "12x" fails. An out-of-range value sets the error code
    // and fails too. For floating types the value must also equal itself (no NaN) and lie strictly
    // between -1e9 and 1e9.
    template <typename T> bool Number(T& value) {
        std::string_view word;
        if (!Next(word))
            return false;
        const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
        if constexpr (std::is_floating_point_v<T>) {
            if (result.ec == std::errc() && !(value == value && value < 1e9 && value > -1e9))
                return false; // no NaN or absurd coordinates
        }
        return result.ec == std::errc() && result.ptr == word.data() + word.size();
    }
    // A time or another count that game time arithmetic adds to.
    bool Time(std::int64_t& value) {
        // Negative values fail, as do values above kMaxReplayTime, so every accepted stamp or due
        // time lies from 0 to that limit.
        return Number(value) && value >= 0 && value <= kMaxReplayTime;
    }
    // Only the words "0" and "1" pass: "2", "-1" and "true" all fail.
    bool Flag(bool& value) {
        int n = 0;
        if (!Number(n) || (n != 0 && n != 1))
            return false;
        value = n == 1;
        return true;
    }
    // The word must match a table entry exactly, and the entry's index becomes the enum value.
    template <typename Enum, std::size_t N>
    bool Choice(const std::string_view (&words)[N], Enum& value) {
        std::string_view word;
        if (!Next(word))
            return false;
        for (std::size_t i = 0; i < N; ++i)
            if (word == words[i]) {
                value = static_cast<Enum>(i);
                return true;
            }
        return false;
    }
    // Hands back everything not yet read, spaces included, and empties this reader, so AtEnd is
    // true afterwards.
    std::string_view Rest() {
        const std::string_view rest = rest_;
        rest_ = {};
        return rest;
    }
    bool AtEnd() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};

// Reads the arguments that belong to the kind already set on the event, in FormatEvent's order.
// Kinds not listed carry no arguments, and the caller checks that nothing follows.
bool ParseEvent(Words& w, InputEvent& e) {
    switch (e.Kind) {
    case InputKind::KeyDown:
        return w.Number(e.Code) && w.Flag(e.Modifier);
    case InputKind::MouseMove:
        return w.Number(e.X) && w.Number(e.Y);
    case InputKind::MouseMoveOverLabel:
        return w.Number(e.X);
    case InputKind::MouseDown:
        return w.Number(e.Code);
    default:
        return true;
    }
}

// "none" alone: the dialog was cancelled.
bool Cancelled(Words all) {
    // The reader comes in by value, so looking for "none" does not use up the caller's words.
    std::string_view first;
    return all.Next(first) && first == "none" && all.AtEnd();
}

// An answer with no words at all is damage. Otherwise the whole remainder moves into its own
// reader, which leaves the caller's reader at its end.
bool ParseSettings(Words& w, std::optional<GameSettingsAnswer>& answer) {
    if (w.AtEnd())
        return false;
    Words all(w.Rest());
    if (Cancelled(all)) {
        answer.reset();
        return true;
    }
    GameSettingsAnswer s;
    GameSettingsValues& v = s.Values;
    // The fields are read in AppendSettings' order. The final AtEnd rejects any extra word, so a
    // record with a tenth value fails.
    if (!(all.Number(v.InitialLevel) && all.Number(v.BallSpeed) && all.Number(v.BonusSpeed) &&
          all.Number(v.InitialBalls) && all.Number(v.InitialLasers) && all.Number(v.BonusOdds) &&
          all.Number(v.PaddleHitsBeforeDrop) && all.Flag(v.AccelerateBall) &&
          all.Flag(s.ShowAllInfo) && all.AtEnd()))
        return false;
    // The answer is assigned only once every field has parsed.
    answer = s;
    return true;
}

// Works like ParseSettings: either "none", or eight numbers and three flags, with nothing after
// them.
bool ParseKeys(Words& w, std::optional<KeyMappingValues>& answer) {
    if (w.AtEnd())
        return false;
    Words all(w.Rest());
    if (Cancelled(all)) {
        answer.reset();
        return true;
    }
    KeyMappingValues k;
    if (!(all.Number(k.AimKeyUp) && all.Number(k.AimKeyLeft) && all.Number(k.AimKeyRight) &&
          all.Number(k.FireLaserKey) && all.Number(k.AimKeyRandom) && all.Number(k.PaddleSpeed) &&
          all.Number(k.LeftPaddleKey) && all.Number(k.RightPaddleKey) &&
          all.Flag(k.AimWithPaddle) && all.Flag(k.MouseControl) && all.Flag(k.ShowMouseGuide) &&
          all.AtEnd()))
        return false;
    answer = k;
    return true;
}

// The answer words after "T dialog KIND OPENED".
bool ParseDialogAnswer(Words& w, DialogRecord& d) {
    // The kind decides which alternative d.Value holds. Message gives MessageAnswer, Info a pair
    // of InfoKind and InfoAnswer, Continue ContinueAnswer, PlayerName a bool saying whether a name
    // was given, and Settings or KeyMapping an optional answer.
    switch (d.Kind) {
    case DialogKind::Message: {
        MessageAnswer a{};
        // The alternative is set first, so Choice can write the parsed answer straight into it.
        d.Value = a;
        return w.Choice(kMessageWords, std::get<MessageAnswer>(d.Value)) && w.AtEnd();
    }
    case DialogKind::Info: {
        int kind = 0;
        InfoAnswer a{};
        // The info kind number is range-checked before it is cast to InfoKind.
        if (!(w.Number(kind) && kind >= 0 && kind < kInfoKinds && w.Choice(kInfoWords, a) &&
              w.AtEnd()))
            return false;
        d.Value = std::pair{static_cast<InfoKind>(kind), a};
        return true;
    }
    case DialogKind::Continue: {
        ContinueAnswer a{};
        if (!(w.Choice(kContinueWords, a) && w.AtEnd()))
            return false;
        d.Value = a;
        return true;
    }
    case DialogKind::PlayerName: {
        bool given = false;
        if (!(w.Flag(given) && w.AtEnd()))
            return false;
        d.Value = given;
        return true;
    }
    case DialogKind::Settings: {
        std::optional<GameSettingsAnswer> a;
        const bool ok = ParseSettings(w, a);
        d.Value = a;
        return ok;
    }
    case DialogKind::KeyMapping: {
        std::optional<KeyMappingValues> a;
        const bool ok = ParseKeys(w, a);
        d.Value = a;
        return ok;
    }
    // The other dialog kinds carry no answer words, so anything after the opening time makes the
    // record damaged.
    default:
        return w.AtEnd();
    }
}

// The key must name a setting that IsReplayedFlag accepts, and the value must parse as a flag.
bool ValidFlag(std::string_view key, std::string_view value) {
    const Setting* row = FindSetting(key);
    return row && IsReplayedFlag(*row) && ParseFlag(value).has_value();
}

// The option must be known, and its value must parse as an integer or as a flag, as the option's
// Integer field says.
bool ValidOption(std::string_view key, std::string_view value) {
    const PlayOption* option = FindPlayOption(key);
    if (!option)
        return false;
    return option->Integer ? ParseInteger(value).has_value() : ParseFlag(value).has_value();
}

// The text of a replay, line by line.
class Lines {
  public:
    explicit Lines(std::string_view text) : text_(text) {}
    // False at the end of the text. A last line without its newline was cut off while being
    // written and counts as missing.
    bool Next(std::string_view& line) {
        // The newline is searched for first. For "a\nb" the reader yields "a" and then stops, so
        // the unterminated "b" is never returned.
        const std::size_t end = text_.find('\n', pos_);
        if (pos_ >= text_.size() || end == std::string_view::npos)
            return false;
        // number_ counts only complete lines handed out, so it is the number of the line just
        // read.
        ++number_;
        line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        return true;
    }
    int Number() const { return number_; }
    // The complete lines read so far.
    std::string_view Read() const { return text_.substr(0, pos_); }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int number_ = 0;
};

// The record reads "timer INDEX RUNNING INTERVAL DUE". The index must name an existing slot, the
// interval must lie from 1 to kMaxTimerPeriod, and due must be a valid time. Slots that no record
// names keep their values, and a repeated index overwrites the earlier one.
bool ReadTimer(Words& w, VirtualTimers::Slots& slots) {
    std::size_t index = 0;
    VirtualTimers::Slot slot;
    if (!(w.Number(index) && index < slots.size() && w.Flag(slot.running) &&
          w.Number(slot.interval) && slot.interval >= 1 && slot.interval <= kMaxTimerPeriod &&
          w.Time(slot.due) && w.AtEnd()))
        return false;
    slots[index] = slot;
    return true;
}

// Splits the rest of the line at its first '=', so "a=b=c" gives key "a" and value "b=c". An empty
// key fails, while an empty value is left for the caller's validator, which checks the pair just
// appended with back().
bool ReadKeyValue(Words& w, std::vector<std::pair<std::string, std::string>>& into) {
    const std::string_view rest = w.Rest();
    const std::size_t eq = rest.find('=');
    if (eq == std::string_view::npos || eq == 0)
        return false;
    into.emplace_back(rest.substr(0, eq), rest.substr(eq + 1));
    return true;
}

// What reading has found so far, and how to say what is wrong.
struct Reader {
    Lines lines;
    std::string& error;
    // Reports the last complete line read, which is the one that failed. Returning false lets
    // callers write `return r.Fail(...)`.
    bool Fail(std::string_view what) {
        error = "line " + std::to_string(lines.Number()) + ": " + std::string(what);
        return false;
    }
    // Names the line after the last complete one, where the missing record would have been.
    bool Truncated() {
        error = "line " + std::to_string(lines.Number() + 1) +
                ": the file ends before its end record (it was cut off)";
        return false;
    }
};

// The first line must be the magic word and a format number. With no complete first line, empty
// text, text that does not start with the magic word, and a cut-off file each get their own
// message.
bool ReadFormatLine(Reader& r, std::string_view text) {
    std::string_view line;
    if (!r.lines.Next(line)) {
        if (text.empty()) {
            r.error = "an empty file is not a replay";
            return false;
        }
        if (!text.starts_with(kReplayMagic)) {
            r.error = "line 1: not a replay file";
            return false;
        }
        return r.Truncated();
    }
    Words w(line);
    std::string_view magic;
    int format = 0;
    if (!w.Next(magic) || magic != kReplayMagic)
        return r.Fail("not a replay file");
    if (!w.Number(format) || !w.AtEnd())
        return r.Fail("damaged format line");
    // Format 1 is refused with an explanation of its own before the general check for unknown
    // formats.
    if (format == 1)
        return r.Fail("recorded by an earlier version in replay format 1, which left out part of "
                      "the game's starting state, so it cannot be replayed exactly; this "
                      "version reads format " +
                      std::to_string(kReplayFormat));
    if (format != kReplayFormat)
        return r.Fail("replay format " + std::to_string(format) +
                      " is not known to this version, which reads format " +
                      std::to_string(kReplayFormat));
    return true;
}

// One line of the starting point; false with the error set when it is damaged.
bool ReadStartLine(Reader& r, std::string_view keyword, Words& w, ReplayStart& start, int& seen) {
    // seen collects bits: 1 for version, 2 for seed, 4 for clock. These three are required, while
    // every other start record is optional.
    bool ok = false;
    if (keyword == "version") {
        std::string_view version;
        ok = w.Next(version) && w.AtEnd();
        // A version mismatch fails with its own message rather than "damaged version record".
        if (ok && version != kVersion)
            return r.Fail("recorded by version " + std::string(version) + "; this is version " +
                          std::string(kVersion));
        start.Version = std::string(version);
        seen |= ok ? 1 : 0;
    } else if (keyword == "seed") {
        ok = w.Number(start.Seed) && w.Number(start.Draws) && w.AtEnd();
        seen |= ok ? 2 : 0;
    } else if (keyword == "recorded") {
        DateTime t;
        ok = w.Number(t.Year) && w.Number(t.Month) && w.Number(t.Day) && w.Number(t.Hour) &&
             w.Number(t.Minute) && w.Number(t.Second) && w.AtEnd();
        start.Recorded = t;
    } else if (keyword == "engine") {
        // The engine record keeps the rest of the line as it stands, spaces included. It only has
        // to be non-empty here, and ReadStart checks it against the seed later.
        start.Engine = std::string(w.Rest());
        ok = !start.Engine.empty();
    } else if (keyword == "clock") {
        ok = w.Time(start.Now) && w.AtEnd();
        seen |= ok ? 4 : 0;
    } else if (keyword == "timer") {
        ok = ReadTimer(w, start.Timers);
    } else if (keyword == "paddle") {
        ok = w.Number(start.PaddleLeft) && w.Number(start.MouseX) && w.Number(start.MouseY) &&
             w.AtEnd();
    } else if (keyword == "latches") {
        ReplayLatches& l = start.Latches;
        ok = w.Number(l.PaddleKeyHeld) && w.Number(l.AimKeyPressed) && w.Flag(l.LastAimWasUp) &&
             w.Flag(l.RandomAimNext) && w.Number(l.MouseButtonDown) && w.Number(l.BonusFrame) &&
             w.AtEnd();
    } else if (keyword == "carried") {
        ReplayCarried& c = start.Carried;
        ok = w.Flag(c.InvulnerableNow) && w.Flag(c.PaddleReversed) && w.Flag(c.NarrowPaddle) &&
             w.Flag(c.PaddleWrapOn) && w.Flag(c.FastMode) && w.Flag(c.SuperBallOn) &&
             w.Number(c.PaddleWidth) && w.AtEnd();
    } else if (keyword == "modes") {
        ok = w.Flag(start.Invulnerable) && w.Flag(start.DefaultSettings) && w.AtEnd();
    } else if (keyword == "option") {
        // The pair is appended first and then validated through back(). On failure the whole parse
        // fails, so the stray entry does no harm.
        ok = ReadKeyValue(w, start.Options) &&
             ValidOption(start.Options.back().first, start.Options.back().second);
    } else if (keyword == "flag") {
        ok = ReadKeyValue(w, start.Flags) &&
             ValidFlag(start.Flags.back().first, start.Flags.back().second);
    } else {
        return r.Fail("unknown record \"" + std::string(keyword) + "\"");
    }
    // Fail always returns false, so a bad record returns false with the error set.
    return ok || r.Fail("damaged " + std::string(keyword) + " record");
}

// Reads lines until "start". Records may come in any order. A repeated seed or clock overwrites
// the earlier one, while option and flag records accumulate.
bool ReadStart(Reader& r, ReplayStart& start) {
    int seen = 0;
    std::string_view line;
    for (;;) {
        if (!r.lines.Next(line))
            return r.Truncated();
        Words w(line);
        std::string_view keyword;
        if (!w.Next(keyword))
            return r.Fail("an empty line");
        if (keyword == "start")
            break;
        if (!ReadStartLine(r, keyword, w, start, seen))
            return false;
    }
    // For example, a file with version and clock but no seed gives 1 | 4 = 5, which fails here.
    if (seen != 7)
        return r.Fail("the starting point lacks its version, seed or clock");
    // A throwaway generator tries to restore the recorded engine state from the seed and draw
    // count. Failure marks the engine record as damaged.
    if (SeededRandom probe(0);
        !start.Engine.empty() && !probe.RestoreEngine(start.Seed, start.Draws, start.Engine))
        return r.Fail("damaged engine record");
    // Without an engine record, the draw count from the seed may not exceed kMaxReplayedDraws.
    if (start.Engine.empty() && start.Draws > kMaxReplayedDraws)
        return r.Fail("the random source is " + std::to_string(start.Draws) +
                      " draws from its seed, more than " + std::to_string(kMaxReplayedDraws) +
                      ", and the file does not carry its state");
    return true;
}

// The end record carries its time after the word "end": time, score, level, lives, lasers, bricks,
// balls, paddle left. Its time may not be earlier than the last stamped record.
bool ReadEnd(Reader& r, Words& w, std::int64_t last, Replay& replay) {
    ReplayEnd end;
    ReplayMark& m = end.Mark;
    if (!(w.Time(m.Time) && w.Number(m.Score) && w.Number(m.Level) && w.Number(m.Lives) &&
          w.Number(end.Lasers) && w.Number(end.Bricks) && w.Number(end.Balls) &&
          w.Number(end.PaddleLeft) && w.AtEnd() && m.Time >= last))
        return r.Fail("damaged end record");
    replay.End = end;
    return true;
}

// A stamped record of play.
bool ReadRecord(Reader& r, std::int64_t time, Words& w, Replay& replay) {
    // After the stamp comes "mark", "dialog", or an input event word from kInputWords.
    std::string_view word;
    if (!w.Next(word))
        return r.Fail("a time with no record");
    if (word == "mark") {
        ReplayMark mark;
        mark.Time = time;
        if (!(w.Number(mark.Score) && w.Number(mark.Level) && w.Number(mark.Lives) && w.AtEnd()))
            return r.Fail("damaged mark record");
        replay.Marks.push_back(mark);
        return true;
    }
    if (word == "dialog") {
        DialogRecord dialog;
        // A dialog line is stamped with the moment the dialog closed. The opening time comes after
        // the kind and may not be later than the closing time, so 500 to 800 passes and 900 to 800
        // fails.
        dialog.Closed = time;
        if (!(w.Choice(kDialogWords, dialog.Kind) && w.Time(dialog.Opened) &&
              dialog.Opened <= time && ParseDialogAnswer(w, dialog)))
            return r.Fail("damaged dialog record");
        replay.Dialogs.push_back(dialog);
        return true;
    }
    InputEvent event;
    event.Time = time;
    // The event word gets a one-word reader of its own, so Choice can match it against
    // kInputWords.
    Words kind(word);
    if (!kind.Choice(kInputWords, event.Kind))
        return r.Fail("unknown event \"" + std::string(word) + "\"");
    if (!ParseEvent(w, event) || !w.AtEnd())
        return r.Fail("damaged " + std::string(word) + " event");
    replay.Events.push_back(event);
    return true;
}

// last starts at the clock, so no play record may be stamped before the game's starting moment.
bool ReadPlay(Reader& r, bool unfinished, Replay& replay) {
    std::int64_t last = replay.Start.Now;
    std::string_view line;
    for (;;) {
        // At the end of the complete lines, an unfinished read is accepted as it stands. Otherwise
        // the file is reported as cut off.
        if (!r.lines.Next(line))
            return unfinished || r.Truncated();
        Words w(line);
        std::string_view first;
        if (!w.Next(first))
            return r.Fail("an empty line");
        if (first == "end") {
            if (!ReadEnd(r, w, last, replay))
                return false;
            break;
        }
        // A cut record closes the play like an end record, at a time no earlier than the last
        // record.
        if (first == "cut") {
            std::int64_t at = 0;
            if (!(w.Time(at) && w.AtEnd() && at >= last))
                return r.Fail("damaged cut record");
            replay.CutAt = at;
            break;
        }
        std::int64_t time = 0;
        if (Words stamp(first); !stamp.Time(time))
            return r.Fail("a record that starts with neither a time nor \"end\"");
        // Equal times are allowed, so two records both stamped 100 pass. Only going backwards
        // fails.
        if (time < last)
            return r.Fail("a record earlier than the one before it");
        last = time;
        if (!ReadRecord(r, time, w, replay))
            return false;
    }
    // After end or cut, any further complete line is an error. An unterminated fragment is never
    // seen by Lines.
    if (r.lines.Next(line))
        return r.Fail("text after the end record");
    return true;
}

} // namespace

// The three stages run in order over one Reader, so line numbers carry through. The first stage
// that fails sets the error and stops the parse.
std::optional<Replay> ParseReplay(std::string_view text, std::string& error, bool unfinished) {
    Reader reader{Lines(text), error};
    Replay replay;
    if (!ReadFormatLine(reader, text) || !ReadStart(reader, replay.Start) ||
        !ReadPlay(reader, unfinished, replay))
        return std::nullopt;
    return replay;
}

std::optional<Replay> ParseReplayFile(std::string_view fileName, std::string_view text,
                                      std::string& error) {
    // A file name ending in ".part" is read as an unfinished recording.
    return ParseReplay(text, error, fileName.ends_with(".part"));
}

std::optional<std::string> CloseCutReplay(std::string_view partText, std::string& error) {
    // A replay that is finished or already cut only loses any partial last line. Otherwise a cut
    // record is added at the latest known moment. For example, with clock 0, last event 4200 and
    // last mark 4100, the cut is "cut 4200".
    const std::optional<Replay> replay = ParseReplay(partText, error, true);
    if (!replay)
        return std::nullopt;
    if (replay->End || replay->CutAt)
        return std::string(partText.substr(0, partText.rfind('\n') + 1));
    // The last stamped record is the last moment known to have been played.
    std::int64_t last = replay->Start.Now;
    if (!replay->Events.empty())
        last = std::max(last, replay->Events.back().Time);
    if (!replay->Dialogs.empty())
        last = std::max(last, replay->Dialogs.back().Closed);
    if (!replay->Marks.empty())
        last = std::max(last, replay->Marks.back().Time);
    // Parsing succeeded, so the text holds at least one newline. The substring keeps whole lines
    // and drops any cut-off tail.
    std::string text(partText.substr(0, partText.rfind('\n') + 1));
    text += FormatCut(last);
    text.push_back('\n');
    return text;
}

// ---- Writing ----

std::vector<std::string> FormatStart(const ReplayStart& start) {
    // The start lines are written in a fixed order, although the reader accepts them in any order
    // before "start".
    std::vector<std::string> lines;
    lines.push_back(std::string(kReplayMagic) + " " + std::to_string(kReplayFormat));
    lines.push_back("version " + start.Version);
    // The recorded and engine records are written only when present, which matches their being
    // optional when read.
    if (const std::optional<DateTime>& t = start.Recorded) {
        std::string recorded = "recorded";
        for (const std::int16_t n : {t->Year, t->Month, t->Day, t->Hour, t->Minute, t->Second})
            Append(recorded, n);
        lines.push_back(recorded);
    }
    std::string seed = "seed";
    Append(seed, start.Seed);
    Append(seed, start.Draws);
    lines.push_back(seed);
    if (!start.Engine.empty())
        lines.push_back("engine " + start.Engine);
    lines.push_back("clock " + std::to_string(start.Now));
    for (std::size_t i = 0; i < start.Timers.size(); ++i) {
        const VirtualTimers::Slot& t = start.Timers[i];
        std::string timer = "timer";
        // Every slot is written with its index, so ReadTimer rebuilds the whole table.
        Append(timer, i);
        Append(timer, t.running ? 1 : 0);
        Append(timer, t.interval);
        Append(timer, t.due);
        lines.push_back(timer);
    }
    std::string paddle = "paddle";
    Append(paddle, start.PaddleLeft);
    Append(paddle, start.MouseX);
    Append(paddle, start.MouseY);
    lines.push_back(paddle);
    const ReplayLatches& l = start.Latches;
    std::string latches = "latches";
    // The two flags are cast into the int16 list, so they come out as 0 or 1 and the reader's Flag
    // accepts them.
    for (const std::int16_t n :
         {l.PaddleKeyHeld, l.AimKeyPressed, static_cast<std::int16_t>(l.LastAimWasUp),
          static_cast<std::int16_t>(l.RandomAimNext), l.MouseButtonDown, l.BonusFrame})
        Append(latches, n);
    lines.push_back(latches);
    lines.push_back(std::string("modes ") + (start.Invulnerable ? "1" : "0") + " " +
                    (start.DefaultSettings ? "1" : "0"));
    const ReplayCarried& c = start.Carried;
    std::string carried = "carried";
    for (const bool b : {c.InvulnerableNow, c.PaddleReversed, c.NarrowPaddle, c.PaddleWrapOn,
                         c.FastMode, c.SuperBallOn})
        Append(carried, b ? 1 : 0);
    Append(carried, c.PaddleWidth);
    lines.push_back(carried);
    for (const auto& [key, value] : start.Options)
        lines.push_back("option " + key + "=" + value);
    for (const auto& [key, value] : start.Flags)
        lines.push_back("flag " + key + "=" + value);
    // "start" ends the starting point. ReadStart stops here and checks that version, seed and
    // clock were seen.
    lines.push_back("start");
    return lines;
}

// The arguments mirror ParseEvent kind by kind. Kinds with none write only the time and the event
// word.
std::string FormatEvent(const InputEvent& e) {
    std::string line = Stamped(e.Time, kInputWords[static_cast<std::size_t>(e.Kind)]);
    switch (e.Kind) {
    case InputKind::KeyDown:
        Append(line, e.Code);
        Append(line, e.Modifier ? 1 : 0);
        break;
    case InputKind::MouseMove:
        Append(line, e.X);
        Append(line, e.Y);
        break;
    case InputKind::MouseMoveOverLabel:
        Append(line, e.X);
        break;
    case InputKind::MouseDown:
        Append(line, e.Code);
        break;
    default:
        break;
    }
    return line;
}

// The line is stamped with the closing time, then the kind word and the opening time. The stamped
// time is what ReadPlay checks for order.
std::string FormatDialog(const DialogRecord& d) {
    std::string line = Stamped(d.Closed, "dialog");
    AppendEnum(line, kDialogWords, d.Kind);
    Append(line, d.Opened);
    // The answer words follow whichever alternative d.Value holds. If it holds none of these,
    // nothing more is written, which is what ParseDialogAnswer's default case expects.
    if (const auto* message = std::get_if<MessageAnswer>(&d.Value)) {
        AppendEnum(line, kMessageWords, *message);
    } else if (const auto* info = std::get_if<std::pair<InfoKind, InfoAnswer>>(&d.Value)) {
        Append(line, static_cast<int>(info->first));
        AppendEnum(line, kInfoWords, info->second);
    } else if (const auto* cont = std::get_if<ContinueAnswer>(&d.Value)) {
        AppendEnum(line, kContinueWords, *cont);
    } else if (const auto* given = std::get_if<bool>(&d.Value)) {
        Append(line, *given ? 1 : 0);
    } else if (const auto* settings = std::get_if<std::optional<GameSettingsAnswer>>(&d.Value)) {
        AppendSettings(line, *settings);
    } else if (const auto* keys = std::get_if<std::optional<KeyMappingValues>>(&d.Value)) {
        AppendKeys(line, *keys);
    }
    return line;
}

// Written as "TIME mark SCORE LEVEL LIVES", the layout ReadRecord reads back.
std::string FormatMark(const ReplayMark& mark) {
    std::string line = Stamped(mark.Time, "mark");
    Append(line, mark.Score);
    Append(line, mark.Level);
    Append(line, mark.Lives);
    return line;
}

// The end record has no leading stamp. Its time follows the word "end", which is why ReadPlay
// checks for "end" before reading a time.
std::string FormatEnd(const ReplayEnd& end) {
    std::string line = "end";
    const ReplayMark& m = end.Mark;
    Append(line, m.Time);
    Append(line, m.Score);
    Append(line, m.Level);
    Append(line, m.Lives);
    Append(line, end.Lasers);
    Append(line, end.Bricks);
    Append(line, end.Balls);
    Append(line, end.PaddleLeft);
    return line;
}

// This is the record CloseCutReplay adds and ReadPlay treats as the close of a cut-off game.
std::string FormatCut(std::int64_t time) {
    return "cut " + std::to_string(time);
}

} // namespace quorvel
