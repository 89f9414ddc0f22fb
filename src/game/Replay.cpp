// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Replay.h"

#include "game/Game.h"
#include "game/PlayOptions.h"
#include "game/SeededRandom.h"

#include <charconv>
#include <limits>
#include <type_traits>

namespace quorvel {

namespace {

// The words of the event lines, in InputKind's order.
constexpr std::string_view kEventWords[] = {
    "key-down", "key-up", "mouse-move", "mouse-over-label", "mouse-down",
    "play",     "reset",  "demo-mode",  "invulnerable-mode"};
// In ContinueAnswer's order (Yes, No, Closed): FormatAnswer indexes this by the enum's value and
// ParseAnswer casts the found index back, so the two orders must stay the same.
constexpr std::string_view kContinueWords[] = {"yes", "no", "closed"};

// Adds one space and then the number's plain decimal form, independent of locale; the space is the
// separator Words splits on. Example: line "150 key-down" with value 37 becomes "150 key-down 37".
// Thirty-two characters hold any 64-bit integer with its sign.
template <typename T> void Append(std::string& line, T value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    line.push_back(' ');
    line.append(buffer, result.ptr);
}

// Every timed record starts "<time> <word>", for example Stamped(2500, "mark") gives "2500 mark".
std::string Stamped(std::int64_t time, std::string_view word) {
    std::string line = std::to_string(time);
    line.push_back(' ');
    line.append(word);
    return line;
}

// Only key-down, mouse-move, mouse-move-over-label and mouse-down carry numbers; the other kinds
// are just time and word. Example: KeyDown with code 37 and a modifier at 1200 gives "1200
// key-down 37 1". ParseEvent reads the same fields in the same order.
std::string FormatEvent(const InputEvent& e) {
    std::string line = Stamped(e.Time, kEventWords[static_cast<std::size_t>(e.Kind)]);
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

// Produces "answer continue <word>", "answer settings none" or "answer keys none" for a dialog
// closed without OK, or the values: seven numbers and two 0/1 flags for settings, eight numbers
// and three flags for keys. ParseAnswer expects exactly these counts and order.
std::string FormatAnswer(const RecordedAnswer& a) {
    std::string line = Stamped(a.Time, "answer");
    if (const auto* cont = std::get_if<ContinueAnswer>(&a.Value)) {
        line.append(" continue ").append(kContinueWords[static_cast<std::size_t>(*cont)]);
    } else if (const auto* settings = std::get_if<std::optional<GameSettingsAnswer>>(&a.Value)) {
        line.append(" settings");
        if (!*settings) {
            line.append(" none");
        } else {
            const GameSettingsValues& v = (*settings)->Values;
            for (const std::int16_t n : {v.InitialLevel, v.BallSpeed, v.BonusSpeed, v.InitialBalls,
                                         v.InitialLasers, v.BonusOdds, v.PaddleHitsBeforeDrop})
                Append(line, n);
            Append(line, v.AccelerateBall ? 1 : 0);
            Append(line, (*settings)->ShowAllInfo ? 1 : 0);
        }
    } else if (const auto* keys = std::get_if<std::optional<KeyMappingValues>>(&a.Value)) {
        line.append(" keys");
        if (!*keys) {
            line.append(" none");
        } else {
            const KeyMappingValues& k = **keys;
            for (const std::int16_t n :
                 {k.AimKeyUp, k.AimKeyLeft, k.AimKeyRight, k.FireLaserKey, k.AimKeyRandom,
                  k.PaddleSpeed, k.LeftPaddleKey, k.RightPaddleKey})
                Append(line, n);
            for (const bool b : {k.AimWithPaddle, k.MouseControl, k.ShowMouseGuide})
                Append(line, b ? 1 : 0);
        }
    }
    return line;
}

// ---- Reading ----

// The words of one line, split at single spaces.
class Words {
  public:
    // Words are separated by exactly one space: a leading or doubled space yields an empty word,
    // which Next reports as failure, so such a record is rejected as damaged.
    explicit Words(std::string_view line) : rest_(line) {}
    bool Next(std::string_view& word) {
        if (rest_.empty())
            return false;
        const std::size_t space = rest_.find(' ');
        word = rest_.substr(0, space);
        rest_ = space == std::string_view::npos ? std::string_view{} : rest_.substr(space + 1);
        return !word.empty();
    }
    // The whole word must be consumed, so "12x" fails; from_chars also rejects a leading '+',
    // values out of T's range, and a minus sign for unsigned T. For floating types, NaN (the only
    // value unequal to itself), infinities and magnitudes of 1e9 or more are refused.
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
    // Only the words "0" and "1" are accepted; "2", "true" or an empty word make the record
    // damaged.
    bool Flag(bool& value) {
        int n = 0;
        if (!Number(n) || (n != 0 && n != 1))
            return false;
        value = n == 1;
        return true;
    }
    // Hands over everything after the words read so far, spaces included, and empties the reader;
    // it always succeeds so it can sit inside a chain of && tests.
    bool Rest(std::string_view& rest) {
        rest = rest_;
        rest_ = {};
        return true;
    }
    // Each record ends its && chain with this, so any extra word after the expected fields makes
    // the record damaged.
    bool AtEnd() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};

// Mirror of FormatEvent; kinds without fields succeed without reading anything, and the caller's
// AtEnd check rejects stray words after them.
bool ParseEvent(InputKind kind, Words& w, InputEvent& e) {
    e.Kind = kind;
    switch (kind) {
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

// The rest after the answer's kind is compared whole, so "continue yes" passes but "continue yes
// 1" does not. For settings and keys, the exact word "none" means the dialog was left without OK
// and gives an empty optional; "none 1" is not "none" and fails as numbers.
bool ParseAnswer(Words& w, RecordedAnswer& a) {
    std::string_view what;
    std::string_view rest;
    if (!w.Next(what) || !w.Rest(rest))
        return false;
    if (what == "continue") {
        for (std::size_t i = 0; i < std::size(kContinueWords); ++i)
            if (rest == kContinueWords[i]) {
                a.Value = static_cast<ContinueAnswer>(i);
                return true;
            }
        return false;
    }
    const bool none = rest == "none";
    Words all(none ? std::string_view{} : rest);
    if (what == "settings") {
        std::optional<GameSettingsAnswer> answer;
        if (!none) {
            GameSettingsAnswer s;
            GameSettingsValues& v = s.Values;
            if (!(all.Number(v.InitialLevel) && all.Number(v.BallSpeed) &&
                  all.Number(v.BonusSpeed) && all.Number(v.InitialBalls) &&
                  all.Number(v.InitialLasers) && all.Number(v.BonusOdds) &&
                  all.Number(v.PaddleHitsBeforeDrop) && all.Flag(v.AccelerateBall) &&
                  all.Flag(s.ShowAllInfo) && all.AtEnd()))
                return false;
            answer = s;
        }
        a.Value = answer;
        return true;
    }
    if (what == "keys") {
        std::optional<KeyMappingValues> answer;
        if (!none) {
            KeyMappingValues k;
            if (!(all.Number(k.AimKeyUp) && all.Number(k.AimKeyLeft) && all.Number(k.AimKeyRight) &&
                  all.Number(k.FireLaserKey) && all.Number(k.AimKeyRandom) &&
                  all.Number(k.PaddleSpeed) && all.Number(k.LeftPaddleKey) &&
                  all.Number(k.RightPaddleKey) && all.Flag(k.AimWithPaddle) &&
                  all.Flag(k.MouseControl) && all.Flag(k.ShowMouseGuide) && all.AtEnd()))
                return false;
            answer = k;
        }
        a.Value = answer;
        return true;
    }
    return false;
}

// The key must name one of the "Play Options" rows; rows with an integer field (numbers and key
// codes) need a 16-bit decimal, all others a flag. Example: "40000" is refused for an integer row
// because it exceeds the 16-bit range.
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
        const std::size_t end = text_.find('\n', pos_);
        if (pos_ >= text_.size() || end == std::string_view::npos)
            return false;
        ++number_;
        line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        return true;
    }
    // The 1-based number of the last line handed out, 0 before the first; ParseReplay's messages
    // use it.
    int Number() const { return number_; }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int number_ = 0;
};

// Reads "<index> <running> <interval> <due>". The index is unsigned and must address an existing
// slot, the interval must be at least 1; the slot is written only after the whole record checks
// out, and a repeated index overwrites the earlier one.
bool ReadTimer(Words& w, VirtualTimers::Slots& slots) {
    std::size_t index = 0;
    VirtualTimers::Slot slot;
    if (!(w.Number(index) && index < slots.size() && w.Flag(slot.running) &&
          w.Number(slot.interval) && slot.interval >= 1 && w.Number(slot.due) && w.AtEnd()))
        return false;
    slots[index] = slot;
    return true;
}

} // namespace

// Three parts in order: the magic and format line, start records up to "start", then timed steps
// up to "end". With `unfinished` true a text that stops before its end record is returned with End
// left empty. fail cites the last line read, truncated the line after it.
std::optional<Replay> ParseReplay(std::string_view text, std::string& error, bool unfinished) {
    Lines lines(text);
    std::string_view line;
    const auto fail = [&](std::string_view what) {
        error = "line " + std::to_string(lines.Number()) + ": " + std::string(what);
        return std::nullopt;
    };
    const auto truncated = [&] {
        error = "line " + std::to_string(lines.Number() + 1) +
                ": the file ends before its end record (it was cut off)";
        return std::nullopt;
    };

    // The first line says what the file is and which format it uses.
    if (!lines.Next(line)) {
        if (text.empty())
            return fail("an empty file is not a replay");
        if (!text.starts_with(kReplayMagic)) {
            error = "line 1: not a replay file";
            return std::nullopt;
        }
        return truncated();
    }
    {
        Words w(line);
        std::string_view magic;
        int format = 0;
        if (!w.Next(magic) || magic != kReplayMagic)
            return fail("not a replay file");
        if (!w.Number(format) || !w.AtEnd())
            return fail("damaged format line");
        // The format must match exactly, so both older and newer formats are refused.
        if (format != kReplayFormat)
            return fail("replay format " + std::to_string(format) +
                        " is not known to this version, which reads format " +
                        std::to_string(kReplayFormat));
    }

    // Start records may come in any order and timer and option records may repeat; version, seed
    // and clock are required, while paddle and modes keep the ReplayStart defaults when absent.
    Replay replay;
    ReplayStart& start = replay.Start;
    bool sawVersion = false, sawSeed = false, sawClock = false;
    for (;;) {
        if (!lines.Next(line))
            return truncated();
        Words w(line);
        std::string_view keyword;
        if (!w.Next(keyword))
            return fail("an empty line");
        if (keyword == "start")
            break;
        bool ok = false;
        if (keyword == "version") {
            std::string_view version;
            ok = w.Next(version) && w.AtEnd();
            // The version must equal this build's kVersion exactly; any other recorded version is
            // refused outright.
            if (ok && version != kVersion)
                return fail("recorded by version " + std::string(version) + "; this is version " +
                            std::string(kVersion));
            start.Version = std::string(version);
            sawVersion = ok;
        } else if (keyword == "seed") {
            ok = w.Number(start.Seed) && w.Number(start.Draws) && w.AtEnd();
            sawSeed = ok;
        } else if (keyword == "clock") {
            // The virtual clock's start time may not be negative.
            ok = w.Number(start.Now) && start.Now >= 0 && w.AtEnd();
            sawClock = ok;
        } else if (keyword == "timer") {
            ok = ReadTimer(w, start.Timers);
        } else if (keyword == "paddle") {
            ok = w.Number(start.PaddleLeft) && w.Number(start.MouseX) && w.Number(start.MouseY) &&
                 w.AtEnd();
        } else if (keyword == "modes") {
            ok = w.Flag(start.Invulnerable) && w.Flag(start.DefaultSettings) && w.AtEnd();
        } else if (keyword == "option") {
            // Split at the first '=', so the key cannot hold one while the value can; both halves
            // are checked by ValidOption before being kept.
            std::string_view rest;
            w.Rest(rest);
            const std::size_t eq = rest.find('=');
            ok = eq != std::string_view::npos &&
                 ValidOption(rest.substr(0, eq), rest.substr(eq + 1));
            if (ok)
                start.Options.emplace_back(rest.substr(0, eq), rest.substr(eq + 1));
        } else {
            return fail("unknown record \"" + std::string(keyword) + "\"");
        }
        if (!ok)
            return fail("damaged " + std::string(keyword) + " record");
    }
    if (!sawVersion || !sawSeed || !sawClock)
        return fail("the starting point lacks its version, seed or clock");

    // Steps may share a time but never go back; the first step may not come before the recorded
    // clock.
    std::int64_t last = start.Now;
    for (;;) {
        if (!lines.Next(line)) {
            if (unfinished)
                return replay;
            return truncated();
        }
        Words w(line);
        std::string_view first;
        if (!w.Next(first))
            return fail("an empty line");
        if (first == "end") {
            ReplayMark end;
            if (!(w.Number(end.Time) && w.Number(end.Score) && w.Number(end.Level) &&
                  w.Number(end.Lives) && w.AtEnd() && end.Time >= last))
                return fail("damaged end record");
            replay.End = end;
            break;
        }
        std::int64_t time = 0;
        {
            Words stamp(first);
            if (!stamp.Number(time))
                return fail("a record that starts with neither a time nor \"end\"");
        }
        if (time < last)
            return fail("a record earlier than the one before it");
        last = time;
        std::string_view word;
        if (!w.Next(word))
            return fail("a time with no record");
        if (word == "mark") {
            ReplayMark mark;
            mark.Time = time;
            if (!(w.Number(mark.Score) && w.Number(mark.Level) && w.Number(mark.Lives) &&
                  w.AtEnd()))
                return fail("damaged mark record");
            replay.Marks.push_back(mark);
            continue;
        }
        if (word == "answer") {
            RecordedAnswer answer;
            answer.Time = time;
            if (!ParseAnswer(w, answer))
                return fail("damaged answer record");
            replay.Steps.emplace_back(answer);
            continue;
        }
        // The index found in kEventWords becomes the InputKind, relying on the table following the
        // enum's order.
        std::size_t kind = 0;
        while (kind < std::size(kEventWords) && kEventWords[kind] != word)
            ++kind;
        if (kind == std::size(kEventWords))
            return fail("unknown event \"" + std::string(word) + "\"");
        InputEvent event;
        event.Time = time;
        if (!ParseEvent(static_cast<InputKind>(kind), w, event) || !w.AtEnd())
            return fail("damaged " + std::string(word) + " event");
        replay.Steps.emplace_back(event);
    }
    // Any further complete line after the end record makes the replay invalid.
    if (lines.Next(line))
        return fail("text after the end record");
    return replay;
}

// Takes everything playback must restore: the random seed and its draw count, the virtual clock
// and timer slots, paddle and mouse positions, the invulnerable menu check, the default-settings
// flag and each play option as text in table order (integers in decimal, flags through FlagText).
ReplayStart CaptureStart(const Game& game, const VirtualTimers& timers,
                         const SeededRandom& random) {
    const GameState& s = game.State;
    ReplayStart start;
    start.Version = std::string(kVersion);
    start.Seed = random.Seed();
    start.Draws = random.Draws();
    start.Now = timers.Now();
    start.Timers = timers.Snapshot();
    start.PaddleLeft = game.View.Paddle.Left;
    start.MouseX = s.MouseX;
    start.MouseY = s.MouseY;
    start.Invulnerable = game.View.MenuCheatMode.Checked;
    start.DefaultSettings = s.DefaultSettingsInUse;
    for (const PlayOption& option : kPlayOptionTable)
        start.Options.emplace_back(option.Key, option.Integer ? std::to_string(s.*option.Integer)
                                                              : FlagText(s.*option.Flag));
    return start;
}

// The three values a recording compares at each mark: score, level and lives.
ReplayMark CaptureMark(const Game& game, std::int64_t now) {
    return ReplayMark{now, game.State.Score, game.State.CurrentLevel, game.State.LivesRemaining};
}

// ---- Checking ----

bool ReplayChecker::Differs(const ReplayMark& expected, const ReplayMark& actual) {
    // Equal marks leave difference_ untouched; only the first difference is kept because callers
    // stop on it.
    if (expected.Score == actual.Score && expected.Level == actual.Level &&
        expected.Lives == actual.Lives)
        return false;
    const auto describe = [](const ReplayMark& m) {
        return "score " + std::to_string(m.Score) + ", level " + std::to_string(m.Level) +
               ", lives " + std::to_string(m.Lives);
    };
    // The tick number is the time divided by kGameTickMs with integer division; the raw
    // milliseconds follow in brackets.
    difference_ = "at game tick " + std::to_string(actual.Time / kGameTickMs) + " (" +
                  std::to_string(actual.Time) + " ms): recorded " + describe(expected) +
                  ", replayed " + describe(actual);
    return true;
}

// Once a difference is found every later call fails. The recorder writes a mark only when score,
// level or lives change, so a mark stays expected_ until the next one and every tick between must
// still match it; before the first mark nothing is compared.
bool ReplayChecker::AfterGameTick(const Game& game, std::int64_t now) {
    if (!difference_.empty())
        return false;
    const std::vector<ReplayMark>& marks = replay_.Marks;
    // Marks are written after game ticks only: one left behind means the replay had no game
    // tick at its moment.
    if (next_ < marks.size() && marks[next_].Time < now) {
        difference_ = "at game tick " + std::to_string(marks[next_].Time / kGameTickMs) + " (" +
                      std::to_string(marks[next_].Time) +
                      " ms): the recording has a game tick there and the replay does not";
        return false;
    }
    // A mark at exactly this tick becomes the new expectation and the cursor moves past it.
    if (next_ < marks.size() && marks[next_].Time == now)
        expected_ = marks[next_++];
    return !expected_ || !Differs(*expected_, CaptureMark(game, now));
}

// A replay read with `unfinished` has no end record, and that alone counts as a difference here.
bool ReplayChecker::AtEnd(const Game& game, std::int64_t now) {
    if (!difference_.empty())
        return false;
    if (!replay_.End) {
        difference_ = "the recording has no end record";
        return false;
    }
    return !Differs(*replay_.End, CaptureMark(game, now));
}

// ---- Recording ----

void ReplayRecorder::Line(std::string line) {
    // Each line reaches text_ and the sink complete with its newline, so a file fed by the sink
    // has a cut-off last line only when writing stopped midway, which is how Lines treats it.
    line.push_back('\n');
    text_ += line;
    if (sink_)
        sink_(line);
}

// Writes the header and start records in the form ParseReplay reads, one timer record for every
// slot index, and closes the start section with "start". Clearing text_ first also covers the
// moved-from state Finish leaves.
void ReplayRecorder::Begin(const ReplayStart& start) {
    text_.clear();
    recording_ = true;
    last_ = ReplayMark{};
    last_.Score = -1; // the first game tick is always marked
    Line(std::string(kReplayMagic) + " " + std::to_string(kReplayFormat));
    Line("version " + start.Version);
    std::string seed = "seed";
    Append(seed, start.Seed);
    Append(seed, start.Draws);
    Line(seed);
    Line("clock " + std::to_string(start.Now));
    for (std::size_t i = 0; i < start.Timers.size(); ++i) {
        const VirtualTimers::Slot& t = start.Timers[i];
        std::string timer = "timer";
        Append(timer, i);
        Append(timer, t.running ? 1 : 0);
        Append(timer, t.interval);
        Append(timer, t.due);
        Line(timer);
    }
    std::string paddle = "paddle";
    Append(paddle, start.PaddleLeft);
    Append(paddle, start.MouseX);
    Append(paddle, start.MouseY);
    Line(paddle);
    std::string modes = "modes";
    Append(modes, start.Invulnerable ? 1 : 0);
    Append(modes, start.DefaultSettings ? 1 : 0);
    Line(modes);
    for (const auto& [key, value] : start.Options)
        Line("option " + key + "=" + value);
    Line("start");
}

// Events and answers outside a recording are dropped.
void ReplayRecorder::Record(const InputEvent& event) {
    if (recording_)
        Line(FormatEvent(event));
}

void ReplayRecorder::Record(const RecordedAnswer& answer) {
    if (recording_)
        Line(FormatAnswer(answer));
}

// A mark is written only when score, level or lives differ from the last mark. Example: ticks at
// 100, 200 and 300 with scores 0, 0 and 50 give marks at 100 (the first, forced by Score -1) and
// 300.
void ReplayRecorder::AfterGameTick(const Game& game, std::int64_t now) {
    if (!recording_)
        return;
    const ReplayMark mark = CaptureMark(game, now);
    if (mark.Score == last_.Score && mark.Level == last_.Level && mark.Lives == last_.Lives)
        return;
    last_ = mark;
    std::string line = Stamped(now, "mark");
    Append(line, mark.Score);
    Append(line, mark.Level);
    Append(line, mark.Lives);
    Line(line);
}

// The end line has its time after "end" rather than before, matching ParseReplay's end test.
// Recording stops here, so later Record calls are ignored until Begin.
std::string ReplayRecorder::Finish(const ReplayMark& end) {
    std::string line = "end";
    Append(line, end.Time);
    Append(line, end.Score);
    Append(line, end.Level);
    Append(line, end.Lives);
    Line(line);
    recording_ = false;
    return std::move(text_);
}

// The answer is stamped with now_() at the moment the inner dialog returned and passed on
// unchanged; recording is skipped inside Record when no recording runs.
template <typename T> T RecordingDialogs::Keep(T answer) {
    recorder_.Record(RecordedAnswer{now_(), answer});
    return answer;
}

ContinueAnswer RecordingDialogs::AskContinue() {
    return Keep(inner_.AskContinue());
}

std::optional<GameSettingsAnswer>
RecordingDialogs::AskGameSettings(const GameSettingsValues& current, bool canApply) {
    return Keep(inner_.AskGameSettings(current, canApply));
}

std::optional<KeyMappingValues> RecordingDialogs::AskKeyMapping(const KeyMappingValues& current) {
    return Keep(inner_.AskKeyMapping(current));
}

// ---- Playing back ----

void ReplayDialogs::Load(const Replay& replay) {
    // Only answers are kept, in file order; events are replayed by ReplayPlayer::RunTo instead.
    answers_.clear();
    next_ = 0;
    for (const auto& step : replay.Steps)
        if (const auto* answer = std::get_if<RecordedAnswer>(&step))
            answers_.push_back(*answer);
}

// The next recorded answer, when it answers this question; a recording that asked something
// else here (it cannot, for the same rules) gets the answer that changes nothing.
template <typename T> std::optional<T> ReplayDialogs::Next() {
    if (next_ >= answers_.size())
        return std::nullopt;
    const auto* value = std::get_if<T>(&answers_[next_].Value);
    // A mismatched answer is not consumed, so it stays for the question it does answer.
    if (!value)
        return std::nullopt;
    ++next_;
    return *value;
}

ContinueAnswer ReplayDialogs::AskContinue() {
    // Without a matching answer, continuing is declined.
    return Next<ContinueAnswer>().value_or(ContinueAnswer::No);
}

std::optional<GameSettingsAnswer> ReplayDialogs::AskGameSettings(const GameSettingsValues&, bool) {
    // Without a matching answer the dialog counts as cancelled, leaving the settings as they are.
    return Next<std::optional<GameSettingsAnswer>>().value_or(std::nullopt);
}

std::optional<KeyMappingValues> ReplayDialogs::AskKeyMapping(const KeyMappingValues&) {
    return Next<std::optional<KeyMappingValues>>().value_or(std::nullopt);
}

// A new game starts from an idle game with none in progress, on Play or on a DemoMode input that
// turns demo mode on; turning demo mode off starts nothing.
bool StartsNewGame(const Game& game, InputKind kind) {
    const bool idle = game.State.GamePhase == Phase::Idle && !game.State.GameInProgress;
    return idle && (kind == InputKind::Play ||
                    (kind == InputKind::DemoMode && !game.View.MenuDemoMode.Checked));
}

void InputEntry::Apply(InputEvent event) {
    // Every event gets the virtual clock's time here, whatever time it carried.
    event.Time = timers_.Now();
    if (recorder_) {
        // The start is captured before the event is applied, so it holds the state the event acts
        // on; the event itself then becomes the first step.
        if (!recorder_->Recording() && StartsNewGame(game_, event.Kind)) {
            recorder_->Begin(CaptureStart(game_, timers_, random_));
            recordedGameUnderWay_ = false;
        }
        recorder_->Record(event);
    }
    switch (event.Kind) {
    case InputKind::KeyDown:
        game_.KeyDown(event.Code, event.Modifier);
        break;
    case InputKind::KeyUp:
        game_.KeyUp();
        break;
    case InputKind::MouseMove:
        game_.MouseMove(event.X, event.Y);
        break;
    case InputKind::MouseMoveOverLabel:
        game_.MouseMoveOverLabel(event.X);
        break;
    case InputKind::MouseDown:
        game_.MouseDown(event.Code);
        break;
    case InputKind::Play:
        game_.PlayTheGame();
        break;
    case InputKind::Reset:
        game_.ResetGame();
        break;
    case InputKind::DemoMode:
        game_.ToggleDemoMode();
        break;
    case InputKind::InvulnerableMode:
        game_.ToggleInvulnerableMode();
        break;
    }
    // Marks that a game actually got under way after recording began, so a Play input that leaves
    // no game in progress does not yet count.
    if (recorder_ && recorder_->Recording() && game_.State.GameInProgress)
        recordedGameUnderWay_ = true;
}

// True once a recorded game has been in progress and no longer is, while the recording is still
// open.
bool InputEntry::RecordedGameEnded() const {
    return recorder_ && recorder_->Recording() && recordedGameUnderWay_ &&
           !game_.State.GameInProgress;
}

// Options go into the store before StartUp so that start-up reads the recorded values, and the
// "Show Play Info" flag is set to False first. Random and timers are restored last, so draws and
// timer changes made by start-up and the mode toggle are replaced by the recorded ones.
void ReplayPlayer::Begin() {
    const ReplayStart& start = replay_.Start;
    for (const auto& [key, value] : start.Options)
        WriteSetting(store_, kPlayOptions, key, value);
    WriteSetting(store_, kGameOptions, "Show Play Info", "False");
    game_.StartUp();
    // Toggled only when the menu state differs, since the toggle flips it.
    if (start.Invulnerable != game_.View.MenuCheatMode.Checked)
        game_.ToggleInvulnerableMode();
    game_.State.DefaultSettingsInUse = start.DefaultSettings;
    game_.View.Paddle.Left = start.PaddleLeft;
    game_.State.MouseX = start.MouseX;
    game_.State.MouseY = start.MouseY;
    random_.Restore(start.Seed, start.Draws);
    timers_.Restore(start.Now, start.Timers);
}

// The recording's end time; without an end record, the last step's time, or the start clock when
// there are no steps.
std::int64_t ReplayPlayer::EndTime() const {
    if (replay_.End)
        return replay_.End->Time;
    if (replay_.Steps.empty())
        return replay_.Start.Now;
    return std::visit([](const auto& step) { return step.Time; }, replay_.Steps.back());
}

// Applies every step up to `time`, moving the virtual clock to each step's time before it; answer
// steps only advance the clock here, as ReplayDialogs hands them out when the game asks. The hooks
// are optional.
void ReplayPlayer::RunTo(std::int64_t time) {
    while (next_ < replay_.Steps.size()) {
        const auto& step = replay_.Steps[next_];
        const std::int64_t at = std::visit([](const auto& s) { return s.Time; }, step);
        if (at > time)
            break;
        timers_.AdvanceTo(at);
        ++next_;
        if (const auto* event = std::get_if<InputEvent>(&step)) {
            if (beforeEvent_)
                beforeEvent_(*event);
            entry_.Apply(*event);
            if (afterEvent_)
                afterEvent_(*event);
        }
    }
    // The clock stops at the recording's end: RunTo(10000) on a replay ending at 8000 advances
    // only to 8000.
    timers_.AdvanceTo(std::min(time, EndTime()));
}

} // namespace quorvel
