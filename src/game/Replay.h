// SPDX-License-Identifier: GPL-3.0-or-later
// Replays: a game is its starting point (seed, settings, the clock), then every input event and
// every answer that changed play, each stamped with the game's virtual time. The rules are
// deterministic given these, so feeding them back reproduces the game exactly.
//
// The file is plain text, one record a line; docs/replay-format.md describes it.
#pragma once

#include "game/Ports.h"
#include "game/VirtualTimers.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quorvel {

class Game;
class SeededRandom;

inline constexpr std::string_view kReplayMagic = "quorvel-replay";
inline constexpr int kReplayFormat = 1;

// Everything the player can do that reaches the rules.
enum class InputKind : std::uint8_t {
    KeyDown,            // Code: virtual key; Modifier: Shift, Ctrl or Alt held
    KeyUp,              //
    MouseMove,          // X, Y: field coordinates
    MouseMoveOverLabel, // X
    MouseDown,          // Code: button
    Play,               // the Play button (also Pause, Resume, Next Level, Next Life)
    Reset,              // the Reset button
    DemoMode,           // the Demo Mode menu command
    InvulnerableMode,   // the Invulnerable Mode menu command
};

struct InputEvent {
    std::int64_t Time = 0; // virtual ms
    InputKind Kind = InputKind::KeyUp;
    std::int16_t Code = 0;
    bool Modifier = false;
    double X = 0;
    double Y = 0;
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// An answer to a question that changes play.
struct RecordedAnswer {
    std::int64_t Time = 0;
    std::variant<ContinueAnswer, std::optional<GameSettingsAnswer>, std::optional<KeyMappingValues>>
        Value;
};

// Where a recorded game starts: what a fresh start-up does not already give.
struct ReplayStart {
    std::string Version;
    std::uint64_t Seed = 0;
    std::uint64_t Draws = 0;
    std::int64_t Now = 0;
    VirtualTimers::Slots Timers{};
    double PaddleLeft = 0;
    std::int16_t MouseX = 0;
    std::int16_t MouseY = 0;
    bool Invulnerable = false;
    bool DefaultSettings = true;
    // The play options, key and stored text, in the option table's order.
    std::vector<std::pair<std::string, std::string>> Options;
};

// The score, level and lives at a moment: written whenever one of them changes after a game
// tick, and at the end.
struct ReplayMark {
    std::int64_t Time = 0;
    std::int32_t Score = 0;
    std::int16_t Level = 0;
    std::int16_t Lives = 0;
    friend bool operator==(const ReplayMark&, const ReplayMark&) = default;
};

struct Replay {
    ReplayStart Start;
    std::vector<std::variant<InputEvent, RecordedAnswer>> Steps;
    std::vector<ReplayMark> Marks;
    std::optional<ReplayMark> End;
};

// Reads a replay file's text. On failure returns nothing and sets `error` to one line naming
// the line number and what is wrong with it. `unfinished` accepts the part of a game that was
// cut short (no end record; a last line without its newline is left out).
std::optional<Replay> ParseReplay(std::string_view text, std::string& error,
                                  bool unfinished = false);

// The snapshot of a game about to start.
ReplayStart CaptureStart(const Game& game, const VirtualTimers& timers, const SeededRandom& random);
ReplayMark CaptureMark(const Game& game, std::int64_t now);

// Collects a game's records as text. Each finished line also goes to the sink, so that a
// window can keep the part played so far on disk.
class ReplayRecorder {
  public:
    using Sink = std::function<void(std::string_view line)>;

    void SetSink(Sink sink) { sink_ = std::move(sink); }
    void Begin(const ReplayStart& start);
    bool Recording() const { return recording_; }
    void Record(const InputEvent& event);
    void Record(const RecordedAnswer& answer);
    // After every game tick: marks the score, level and lives when one of them changed.
    void AfterGameTick(const Game& game, std::int64_t now);
    // Closes the recording; returns the whole file.
    std::string Finish(const ReplayMark& end);

  private:
    void Line(std::string line);

    Sink sink_;
    std::string text_;
    bool recording_ = false;
    ReplayMark last_;
};

// Compares a replayed game with the marks of its recording after every game tick.
class ReplayChecker {
  public:
    explicit ReplayChecker(const Replay& replay) : replay_(replay) {}
    // Call after every game tick; false from the first tick where the game differs.
    bool AfterGameTick(const Game& game, std::int64_t now);
    // Call at the end: the end record must match too.
    bool AtEnd(const Game& game, std::int64_t now);
    // What differed first, and when.
    const std::string& Difference() const { return difference_; }

  private:
    bool Differs(const ReplayMark& expected, const ReplayMark& actual);

    const Replay& replay_;
    std::size_t next_ = 0;
    std::optional<ReplayMark> expected_;
    std::string difference_;
};

// The questions that change play are answered by the player and written down.
class RecordingDialogs final : public Dialogs {
  public:
    RecordingDialogs(Dialogs& inner, ReplayRecorder& recorder, std::function<std::int64_t()> now)
        : inner_(inner), recorder_(recorder), now_(std::move(now)) {}

    MessageAnswer ShowMessage(MessageIcon icon, const std::string& text,
                              MessageButtons buttons) override {
        return inner_.ShowMessage(icon, text, buttons);
    }
    InfoAnswer ShowInfo(InfoKind kind) override { return inner_.ShowInfo(kind); }
    void ShowGameOver() override { inner_.ShowGameOver(); }
    ContinueAnswer AskContinue() override;
    std::optional<std::string> AskPlayerName(const std::string& current) override {
        return inner_.AskPlayerName(current);
    }
    void ShowHighScores() override { inner_.ShowHighScores(); }
    std::optional<GameSettingsAnswer> AskGameSettings(const GameSettingsValues& current,
                                                      bool canApply) override;
    std::optional<KeyMappingValues> AskKeyMapping(const KeyMappingValues& current) override;
    void ShowAbout(const std::string& info, const std::string& stats) override {
        inner_.ShowAbout(info, stats);
    }
    void ShowRules(const std::string& text) override { inner_.ShowRules(text); }
    std::string ChooseBackgroundFile(const std::string& folder) override {
        return inner_.ChooseBackgroundFile(folder);
    }
    void ShowWebPage(const std::string& address) override { inner_.ShowWebPage(address); }

  private:
    template <typename T> T Keep(T answer);

    Dialogs& inner_;
    ReplayRecorder& recorder_;
    std::function<std::int64_t()> now_;
};

// During a replay nobody is asked anything: the recorded answers are given in their order,
// every other question gets the answer that changes nothing.
class ReplayDialogs final : public Dialogs {
  public:
    void Load(const Replay& replay);
    std::int64_t GameOvers() const { return gameOvers_; }

    MessageAnswer ShowMessage(MessageIcon, const std::string&, MessageButtons buttons) override {
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
    InfoAnswer ShowInfo(InfoKind) override { return InfoAnswer::Closed; }
    void ShowGameOver() override { ++gameOvers_; }
    ContinueAnswer AskContinue() override;
    std::optional<std::string> AskPlayerName(const std::string&) override { return std::nullopt; }
    void ShowHighScores() override {}
    std::optional<GameSettingsAnswer> AskGameSettings(const GameSettingsValues&, bool) override;
    std::optional<KeyMappingValues> AskKeyMapping(const KeyMappingValues&) override;
    void ShowAbout(const std::string&, const std::string&) override {}
    void ShowRules(const std::string&) override {}
    std::string ChooseBackgroundFile(const std::string&) override { return {}; }
    void ShowWebPage(const std::string&) override {}

  private:
    template <typename T> std::optional<T> Next();

    std::vector<RecordedAnswer> answers_;
    std::size_t next_ = 0;
    std::int64_t gameOvers_ = 0;
};

// True when the event, given to the game as it stands, starts a new game.
bool StartsNewGame(const Game& game, InputKind kind);

// The one way input reaches the rules. The window, the simulator and the replay player all pass
// their input through it, and a recorder attached to it writes down what passed, so a recorded
// game cannot take a path the live game did not.
class InputEntry {
  public:
    InputEntry(Game& game, VirtualTimers& timers, SeededRandom& random)
        : game_(game), timers_(timers), random_(random) {}

    // A recording begins at the input that starts a new game.
    void SetRecorder(ReplayRecorder* recorder) { recorder_ = recorder; }
    // Gives the event to the rules at the clock's present moment, which stamps it.
    void Apply(InputEvent event);
    // A recording runs and the game it follows is over.
    bool RecordedGameEnded() const;

  private:
    Game& game_;
    VirtualTimers& timers_;
    SeededRandom& random_;
    ReplayRecorder* recorder_ = nullptr;
    // The recorded game has been seen under way: the command that starts it passes through
    // moments (its first dialog, its wait) when it is not yet.
    bool recordedGameUnderWay_ = false;
};

// Plays a replay into a freshly made game: Begin sets the game where the recording started,
// RunTo feeds every step up to a moment of virtual time.
class ReplayPlayer {
  public:
    ReplayPlayer(const Replay& replay, Game& game, VirtualTimers& timers, SeededRandom& random,
                 Store& store)
        : replay_(replay), game_(game), timers_(timers), random_(random), store_(store),
          entry_(game, timers, random) {}

    // Writes the recorded settings into the (empty, private) store, starts the game up and
    // restores the recorded starting point.
    void Begin();
    // Runs the clock and the recorded steps up to `time`.
    void RunTo(std::int64_t time);
    // Called around each recorded event given to the rules.
    using EventHook = std::function<void(const InputEvent&)>;
    void SetEventHooks(EventHook before, EventHook after) {
        beforeEvent_ = std::move(before);
        afterEvent_ = std::move(after);
    }
    // The moment the recording ends: its end record, or its last step.
    std::int64_t EndTime() const;
    bool Done() const { return next_ >= replay_.Steps.size() && timers_.Now() >= EndTime(); }

  private:
    const Replay& replay_;
    Game& game_;
    VirtualTimers& timers_;
    SeededRandom& random_;
    Store& store_;
    InputEntry entry_;
    std::size_t next_ = 0;
    EventHook beforeEvent_;
    EventHook afterEvent_;
};

} // namespace quorvel
