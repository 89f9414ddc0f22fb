// SPDX-License-Identifier: GPL-3.0-or-later
// Recording a game: its starting state is captured when the input that starts it arrives, then
// every input event, every dialog the rules open (when it opened, when it closed, what the
// player answered) and the score, level and lives after each game tick that changed them.
#pragma once

#include "game/ReplayFormat.h"

#include <functional>
#include <string>
#include <string_view>

namespace quorvel {

class Game;
class SeededRandom;

// The whole state a game about to start depends on besides what a fresh start-up gives.
ReplayStart CaptureStart(const Game& game, const VirtualTimers& timers, const SeededRandom& random,
                         const Store& store);
ReplayMark CaptureMark(const Game& game, std::int64_t now);
ReplayEnd CaptureEnd(const Game& game, std::int64_t now);

// Collects a game's records as text. Each finished line also goes to the sink, so that a
// window can keep the part played so far on disk.
class ReplayRecorder {
  public:
    using Sink = std::function<void(std::string_view line)>;

    void SetSink(Sink sink) { sink_ = std::move(sink); }
    // With a clock, each recording says when its game began.
    void SetClock(const Clock* clock) { clock_ = clock; }
    void Begin(ReplayStart start);
    bool Recording() const { return recording_; }
    void Record(const InputEvent& event);
    void Record(const DialogRecord& dialog);
    // After every game tick: marks the score, level and lives when one of them changed.
    void AfterGameTick(const Game& game, std::int64_t now);
    // Closes the recording; returns the whole file.
    std::string Finish(const ReplayEnd& end);

  private:
    void Line(std::string line);

    Sink sink_;
    const Clock* clock_ = nullptr;
    std::string text_;
    bool recording_ = false;
    ReplayMark last_;
};

// Passes every dialog on to the player and writes it down, with its answer, when it closes.
class RecordingDialogs final : public Dialogs {
  public:
    RecordingDialogs(Dialogs& inner, ReplayRecorder& recorder, VirtualTimers& timers)
        : inner_(inner), recorder_(recorder), timers_(timers) {}

    MessageAnswer ShowMessage(MessageIcon icon, const std::string& text,
                              MessageButtons buttons) override;
    InfoAnswer ShowInfo(InfoKind kind) override;
    void ShowGameOver() override;
    ContinueAnswer AskContinue() override;
    std::optional<std::string> AskPlayerName(const std::string& current) override;
    void ShowHighScores() override;
    std::optional<GameSettingsAnswer> AskGameSettings(const GameSettingsValues& current,
                                                      bool canApply) override;
    std::optional<KeyMappingValues> AskKeyMapping(const KeyMappingValues& current) override;
    void ShowAbout(const std::string& info, const std::string& stats) override;
    void ShowRules(const std::string& text) override;
    std::string ChooseBackgroundFile(const std::string& folder) override;
    void ShowWebPage(const std::string& address) override;

  private:
    // Runs the dialog and records it with the answer that `answer` makes of its result.
    template <typename Show, typename Answer>
    auto Keep(DialogKind kind, Show&& show, Answer&& answer);

    Dialogs& inner_;
    ReplayRecorder& recorder_;
    VirtualTimers& timers_;
};

} // namespace quorvel
