// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a recorded game back into a fresh game: the player restores the starting state and
// feeds every input event through an InputEntry at its moment; the dialogs give back the
// recorded answers, each after running the clock to the moment the dialog closed; the checker
// compares the replayed game with the recorded marks as it goes.
#pragma once

#include "game/Input.h"
#include "game/ReplayFormat.h"

#include <functional>
#include <string>

namespace quorvel {

class Game;
class SeededRandom;

// Compares a replayed game with the marks of its recording after every game tick.
class ReplayChecker {
  public:
    explicit ReplayChecker(const Replay& replay) : replay_(replay) {}
    // Call after every game tick; false from the first tick where the game differs.
    bool AfterGameTick(const Game& game, std::int64_t now);
    // Call at the end: the end record must match too (a game that was cut short has none).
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

// During a replay nobody is asked anything: each dialog the rules open gets the answer recorded
// for it, once the clock has run to the moment it closed. A dialog the recording does not have
// at this moment gets the answer that changes nothing, at once.
class ReplayDialogs final : public Dialogs {
  public:
    void Load(const Replay& replay, VirtualTimers& timers);
    std::int64_t GameOvers() const { return gameOvers_; }

    MessageAnswer ShowMessage(MessageIcon, const std::string&, MessageButtons buttons) override;
    InfoAnswer ShowInfo(InfoKind kind) override;
    void ShowGameOver() override;
    ContinueAnswer AskContinue() override;
    std::optional<std::string> AskPlayerName(const std::string& current) override;
    void ShowHighScores() override { Take(DialogKind::HighScores); }
    std::optional<GameSettingsAnswer> AskGameSettings(const GameSettingsValues&, bool) override;
    std::optional<KeyMappingValues> AskKeyMapping(const KeyMappingValues&) override;
    void ShowAbout(const std::string&, const std::string&) override { Take(DialogKind::About); }
    void ShowRules(const std::string&) override { Take(DialogKind::Rules); }
    std::string ChooseBackgroundFile(const std::string&) override;
    void ShowWebPage(const std::string&) override { Take(DialogKind::WebPage); }

  private:
    // The record of a dialog of this kind opened now, with the clock run to its close.
    const DialogRecord* Take(DialogKind kind);
    template <typename T> std::optional<T> Answer(DialogKind kind);

    std::vector<DialogRecord> dialogs_; // in the order they opened
    std::size_t next_ = 0;
    VirtualTimers* timers_ = nullptr;
    std::int64_t gameOvers_ = 0;
};

// Plays a replay into a freshly made game: Begin sets the game where the recording started,
// RunTo feeds every input event up to a moment of virtual time.
class ReplayPlayer {
  public:
    ReplayPlayer(const Replay& replay, Game& game, VirtualTimers& timers, SeededRandom& random,
                 Store& store)
        : replay_(replay), game_(game), timers_(timers), random_(random), store_(store),
          entry_(game, timers, random, store) {}

    // Writes the recorded settings into the (empty, private) store, starts the game up and
    // restores the recorded starting state.
    void Begin();
    // Runs the clock and the recorded events up to `time`.
    void RunTo(std::int64_t time);
    // Called around each recorded event given to the rules.
    using EventHook = std::function<void(const InputEvent&)>;
    void SetEventHooks(EventHook before, EventHook after) {
        beforeEvent_ = std::move(before);
        afterEvent_ = std::move(after);
    }
    // The moment the recording ends: its end record, where it was cut, or its last event.
    std::int64_t EndTime() const;
    bool Done() const { return next_ >= replay_.Events.size() && timers_.Now() >= EndTime(); }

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
