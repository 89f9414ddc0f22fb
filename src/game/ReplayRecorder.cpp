// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ReplayRecorder.h"

#include "game/Game.h"
#include "game/PlayOptions.h"
#include "game/SeededRandom.h"

namespace quorvel {

ReplayStart CaptureStart(const Game& game, const VirtualTimers& timers, const SeededRandom& random,
                         const Store& store) {
    const GameState& s = game.State;
    ReplayStart start;
    start.Version = std::string(kVersion);
    start.Seed = random.Seed();
    start.Draws = random.Draws();
    // Past kMaxReplayedDraws draws the generator's whole state is stored as text, so the replay
    // can restore it at once instead of running that many draws again from the seed; below that,
    // the seed and the draw count are enough.
    if (start.Draws > kMaxReplayedDraws)
        start.Engine = random.EngineState();
    start.Now = timers.Now();
    start.Timers = timers.Snapshot();
    start.PaddleLeft = game.View.Paddle.Left;
    start.MouseX = s.MouseX;
    start.MouseY = s.MouseY;
    // These aggregates are filled by position, so the order here must follow the order their
    // fields are declared in.
    start.Latches = ReplayLatches{s.PaddleKeyHeld, s.AimKeyPressed,   s.LastAimWasUp,
                                  s.RandomAimNext, s.MouseButtonDown, s.BonusFrame};
    start.Invulnerable = game.View.MenuCheatMode.Checked;
    start.DefaultSettings = s.DefaultSettingsInUse;
    start.Carried =
        ReplayCarried{s.InvulnerableMode, s.PaddleReversed, s.NarrowPaddle,        s.PaddleWrapOn,
                      s.FastMode,         s.SuperBallOn,    game.View.Paddle.Width};
    // Every play option goes in as text, an integer in decimal and a flag through FlagText;
    // ReplayPlayer::Begin writes these into its store and parses them back onto the state.
    for (const PlayOption& option : kPlayOptionTable)
        start.Options.emplace_back(option.Key, option.Integer ? std::to_string(s.*option.Integer)
                                                              : FlagText(s.*option.Flag));
    // Flags with a field in the state take the live value; the others come from the store, or the
    // row's default when it has none. A stored value ParseFlag cannot read is recorded as "True".
    for (const Setting& row : kSettings) {
        if (!IsReplayedFlag(row))
            continue;
        const std::string value = row.Flag ? FlagText(s.*row.Flag)
                                           : ReadSetting(store, row.Section, row.Key, row.Default);
        start.Flags.emplace_back(row.Key, ParseFlag(value).value_or(true) ? "True" : "False");
    }
    return start;
}

// A mark holds only the moment, score, level and lives; the recorder and the checker compare just
// these three values.
ReplayMark CaptureMark(const Game& game, std::int64_t now) {
    return ReplayMark{now, game.State.Score, game.State.CurrentLevel, game.State.LivesRemaining};
}

ReplayEnd CaptureEnd(const Game& game, std::int64_t now) {
    const GameState& s = game.State;
    return ReplayEnd{CaptureMark(game, now), s.LasersRemaining, s.BricksRemaining, s.BallsInPlay,
                     game.View.Paddle.Left};
}

// ---- The recorder ----

void ReplayRecorder::Line(std::string line) {
    // The newline is added before both the text and the sink get the line, so the sink only ever
    // sees whole lines.
    line.push_back('\n');
    text_ += line;
    if (sink_)
        sink_(line);
}

// Clearing the text and the last mark lets one recorder be used again for the next game; Recorded
// is set only when a clock was given.
void ReplayRecorder::Begin(ReplayStart start) {
    if (clock_)
        start.Recorded = clock_->Now();
    text_.clear();
    recording_ = true;
    last_ = ReplayMark{};
    last_.Score = -1; // the first game tick is always marked
    for (std::string& line : FormatStart(start))
        Line(std::move(line));
}

// Events and dialogs that arrive before Begin or after Finish are dropped.
void ReplayRecorder::Record(const InputEvent& event) {
    if (recording_)
        Line(FormatEvent(event));
}

void ReplayRecorder::Record(const DialogRecord& dialog) {
    if (recording_)
        Line(FormatDialog(dialog));
}

// Only changes are marked: a tick that leaves score, level and lives as they were at the last mark
// writes nothing, and ReplayChecker then keeps comparing later ticks with the last mark it
// reached.
void ReplayRecorder::AfterGameTick(const Game& game, std::int64_t now) {
    if (!recording_)
        return;
    const ReplayMark mark = CaptureMark(game, now);
    if (mark.Score == last_.Score && mark.Level == last_.Level && mark.Lives == last_.Lives)
        return;
    last_ = mark;
    Line(FormatMark(mark));
}

// The text is moved out, so it is left in a valid but unspecified state; the next Begin clears it
// before use.
std::string ReplayRecorder::Finish(const ReplayEnd& end) {
    Line(FormatEnd(end));
    recording_ = false;
    return std::move(text_);
}

// ---- Dialogs ----

template <typename Show, typename Answer>
auto RecordingDialogs::Keep(DialogKind kind, Show&& show, Answer&& answer) {
    DialogRecord record;
    record.Kind = kind;
    // Opened is read before the dialog shows, so it is the moment the rules asked, even though
    // timers may fire while it is open.
    record.Opened = timers_.Now();
    // Timers that are not paused fire while the dialog is open; its close is a moment of its
    // own, which a replay reaches by running the clock there.
    // The moment it closes is whole: every timer due by then has fired, as when a replay runs
    // the clock there. (A wait inside a tick that fired meanwhile can leave the clock past the
    // last moment the player's clock asked for.)
    if constexpr (std::is_void_v<decltype(show())>) {
        show();
        timers_.AdvanceTo(timers_.Now());
        record.Closed = timers_.Now();
        recorder_.Record(record);
    } else {
        auto result = show();
        timers_.AdvanceTo(timers_.Now());
        record.Closed = timers_.Now();
        // The stored answer is made from the result, and the result itself goes back to the caller
        // unchanged.
        record.Value = answer(result);
        recorder_.Record(record);
        return result;
    }
}

namespace {
// Ignores the result and stores an empty answer; for these kinds the replay only takes the record
// to run the clock to its close.
constexpr auto kNoAnswer = [](auto&&...) { return DialogRecord::Answer{}; };
// Stores the result with its own type, which ReplayDialogs::Answer reads back with get_if; a
// record of another type gives the neutral answer there.
constexpr auto kAsIs = [](const auto& result) { return DialogRecord::Answer{result}; };
} // namespace

MessageAnswer RecordingDialogs::ShowMessage(MessageIcon icon, const std::string& text,
                                            MessageButtons buttons) {
    return Keep(
        DialogKind::Message, [&] { return inner_.ShowMessage(icon, text, buttons); }, kAsIs);
}

InfoAnswer RecordingDialogs::ShowInfo(InfoKind kind) {
    return Keep(
        DialogKind::Info, [&] { return inner_.ShowInfo(kind); },
        [kind](InfoAnswer a) {
            // The info kind is stored with the answer as a pair; ReplayDialogs::ShowInfo returns
            // only the answer.
            return DialogRecord::Answer{std::pair{kind, a}};
        });
}

void RecordingDialogs::ShowGameOver() {
    Keep(
        DialogKind::GameOver, [&] { inner_.ShowGameOver(); }, kNoAnswer);
}

ContinueAnswer RecordingDialogs::AskContinue() {
    return Keep(
        DialogKind::Continue, [&] { return inner_.AskContinue(); }, kAsIs);
}

std::optional<std::string> RecordingDialogs::AskPlayerName(const std::string& current) {
    // Only whether a name was given: the name belongs to the high score table, not the game.
    return Keep(
        DialogKind::PlayerName, [&] { return inner_.AskPlayerName(current); },
        [](const std::optional<std::string>& name) {
            // On replay, true makes AskPlayerName return the name the game currently holds, false
            // returns nothing.
            return DialogRecord::Answer{name.has_value()};
        });
}

void RecordingDialogs::ShowHighScores() {
    Keep(
        DialogKind::HighScores, [&] { inner_.ShowHighScores(); }, kNoAnswer);
}

std::optional<GameSettingsAnswer>
RecordingDialogs::AskGameSettings(const GameSettingsValues& current, bool canApply) {
    return Keep(
        DialogKind::Settings, [&] { return inner_.AskGameSettings(current, canApply); }, kAsIs);
}

std::optional<KeyMappingValues> RecordingDialogs::AskKeyMapping(const KeyMappingValues& current) {
    return Keep(
        DialogKind::KeyMapping, [&] { return inner_.AskKeyMapping(current); }, kAsIs);
}

void RecordingDialogs::ShowAbout(const std::string& info, const std::string& stats) {
    Keep(
        DialogKind::About, [&] { inner_.ShowAbout(info, stats); }, kNoAnswer);
}

void RecordingDialogs::ShowRules(const std::string& text) {
    Keep(
        DialogKind::Rules, [&] { inner_.ShowRules(text); }, kNoAnswer);
}

std::string RecordingDialogs::ChooseBackgroundFile(const std::string& folder) {
    // The picture changes what the field shows, never the game, so a replay keeps its own.
    return Keep(
        DialogKind::Background, [&] { return inner_.ChooseBackgroundFile(folder); }, kNoAnswer);
}

void RecordingDialogs::ShowWebPage(const std::string& address) {
    Keep(
        DialogKind::WebPage, [&] { inner_.ShowWebPage(address); }, kNoAnswer);
}

} // namespace quorvel
