// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ReplayPlayer.h"

#include "game/Game.h"
#include "game/PlayOptions.h"
#include "game/ReplayRecorder.h"
#include "game/SeededRandom.h"

#include <algorithm>

namespace quorvel {

// ---- Checking ----

bool ReplayChecker::Differs(const ReplayMark& expected, const ReplayMark& actual) {
    if (expected.Score == actual.Score && expected.Level == actual.Level &&
        expected.Lives == actual.Lives)
        return false;
    const auto describe = [](const ReplayMark& m) {
        return "score " + std::to_string(m.Score) + ", level " + std::to_string(m.Level) +
               ", lives " + std::to_string(m.Lives);
    };
    difference_ = "at game tick " + std::to_string(actual.Time / kGameTickMs) + " (" +
                  std::to_string(actual.Time) + " ms): recorded " + describe(expected) +
                  ", replayed " + describe(actual);
    return true;
}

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
    if (next_ < marks.size() && marks[next_].Time == now)
        expected_ = marks[next_++];
    return !expected_ || !Differs(*expected_, CaptureMark(game, now));
}

bool ReplayChecker::AtEnd(const Game& game, std::int64_t now) {
    if (!difference_.empty())
        return false;
    if (next_ < replay_.Marks.size()) {
        difference_ = "at game tick " + std::to_string(replay_.Marks[next_].Time / kGameTickMs) +
                      ": the recording has a game tick there and the replay does not";
        return false;
    }
    if (replay_.CutAt)
        return true; // a game cut short has no end to compare; its marks all matched
    if (!replay_.End) {
        difference_ = "the recording has no end record";
        return false;
    }
    if (Differs(replay_.End->Mark, CaptureMark(game, now)))
        return false;
    const ReplayEnd actual = CaptureEnd(game, now);
    if (actual == *replay_.End)
        return true;
    const auto describe = [](const ReplayEnd& e) {
        return std::to_string(e.Lasers) + " lasers, " + std::to_string(e.Bricks) + " bricks, " +
               std::to_string(e.Balls + 1) + " balls, paddle at " + std::to_string(e.PaddleLeft);
    };
    difference_ = "at the end (" + std::to_string(now) + " ms): recorded " +
                  describe(*replay_.End) + ", replayed " + describe(actual);
    return false;
}

// ---- Dialogs ----

void ReplayDialogs::Load(const Replay& replay, VirtualTimers& timers) {
    dialogs_ = replay.Dialogs;
    // The file lists dialogs as they closed; one opened inside another closed first.
    std::stable_sort(
        dialogs_.begin(), dialogs_.end(),
        [](const DialogRecord& a, const DialogRecord& b) { return a.Opened < b.Opened; });
    next_ = 0;
    timers_ = &timers;
}

const DialogRecord* ReplayDialogs::Take(DialogKind kind) {
    if (!timers_)
        return nullptr;
    const std::int64_t now = timers_->Now();
    // Dialogs opened earlier than now did not open in this replay (a picture the replay does
    // not load has no error to report); they are passed over.
    while (next_ < dialogs_.size() && dialogs_[next_].Opened < now)
        ++next_;
    for (std::size_t i = next_; i < dialogs_.size() && dialogs_[i].Opened == now; ++i) {
        if (dialogs_[i].Kind != kind)
            continue;
        next_ = i + 1;
        const DialogRecord& record = dialogs_[i];
        // At once: a window playing the replay then waits for the wall clock to catch up, so
        // the dialog's time passes as it did.
        timers_->AdvanceTo(record.Closed);
        return &record;
    }
    return nullptr;
}

template <typename T> std::optional<T> ReplayDialogs::Answer(DialogKind kind) {
    const DialogRecord* record = Take(kind);
    if (!record)
        return std::nullopt;
    if (const T* value = std::get_if<T>(&record->Value))
        return *value;
    return std::nullopt;
}

MessageAnswer ReplayDialogs::ShowMessage(MessageIcon, const std::string&, MessageButtons buttons) {
    const MessageAnswer neutral =
        buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    return Answer<MessageAnswer>(DialogKind::Message).value_or(neutral);
}

InfoAnswer ReplayDialogs::ShowInfo(InfoKind) {
    const auto answer = Answer<std::pair<InfoKind, InfoAnswer>>(DialogKind::Info);
    return answer ? answer->second : InfoAnswer::Closed;
}

void ReplayDialogs::ShowGameOver() {
    ++gameOvers_;
    Take(DialogKind::GameOver);
}

ContinueAnswer ReplayDialogs::AskContinue() {
    return Answer<ContinueAnswer>(DialogKind::Continue).value_or(ContinueAnswer::No);
}

std::optional<std::string> ReplayDialogs::AskPlayerName(const std::string& current) {
    if (Answer<bool>(DialogKind::PlayerName).value_or(false))
        return current;
    return std::nullopt;
}

std::optional<GameSettingsAnswer> ReplayDialogs::AskGameSettings(const GameSettingsValues&, bool) {
    return Answer<std::optional<GameSettingsAnswer>>(DialogKind::Settings).value_or(std::nullopt);
}

std::optional<KeyMappingValues> ReplayDialogs::AskKeyMapping(const KeyMappingValues&) {
    return Answer<std::optional<KeyMappingValues>>(DialogKind::KeyMapping).value_or(std::nullopt);
}

std::string ReplayDialogs::ChooseBackgroundFile(const std::string&) {
    Take(DialogKind::Background);
    return {}; // the replay keeps its own picture
}

// ---- Playing back ----

void ReplayPlayer::Begin() {
    const ReplayStart& start = replay_.Start;
    for (const auto& [key, value] : start.Options)
        WriteSetting(store_, kPlayOptions, key, value);
    for (const auto& [key, value] : start.Flags)
        if (const Setting* row = FindSetting(key))
            WriteSetting(store_, row->Section, key, value);
    game_.StartUp();
    // The settings as the game had them, even where start-up would have mended a stored value.
    GameState& s = game_.State;
    for (const auto& [key, value] : start.Options) {
        const PlayOption* option = FindPlayOption(key);
        if (option && option->Integer)
            s.*option->Integer = ParseInteger(value).value_or(s.*option->Integer);
        else if (option)
            s.*option->Flag = ParseFlag(value).value_or(s.*option->Flag);
    }
    // A window shows its bricks in their opening colour before the player can start a game.
    game_.OnFirstActivation();
    if (start.Invulnerable != game_.View.MenuCheatMode.Checked)
        game_.ToggleInvulnerableMode();
    s.DefaultSettingsInUse = start.DefaultSettings;
    const ReplayCarried& c = start.Carried;
    s.InvulnerableMode = c.InvulnerableNow;
    // The paddle keys were read as the game had them, swapped or not.
    s.PaddleReversed = c.PaddleReversed;
    s.NarrowPaddle = c.NarrowPaddle;
    s.PaddleWrapOn = c.PaddleWrapOn;
    s.FastMode = c.FastMode;
    s.SuperBallOn = c.SuperBallOn;
    if (c.PaddleWidth > 0)
        game_.View.Paddle.Width = c.PaddleWidth;
    game_.View.Paddle.Left = start.PaddleLeft;
    s.MouseX = start.MouseX;
    s.MouseY = start.MouseY;
    const ReplayLatches& l = start.Latches;
    s.PaddleKeyHeld = l.PaddleKeyHeld;
    s.AimKeyPressed = l.AimKeyPressed;
    s.LastAimWasUp = l.LastAimWasUp;
    s.RandomAimNext = l.RandomAimNext;
    s.MouseButtonDown = l.MouseButtonDown;
    s.BonusFrame = l.BonusFrame;
    if (start.Engine.empty() || !random_.RestoreEngine(start.Seed, start.Draws, start.Engine))
        random_.Restore(start.Seed, start.Draws);
    timers_.Restore(start.Now, start.Timers);
}

std::int64_t ReplayPlayer::EndTime() const {
    if (replay_.End)
        return replay_.End->Mark.Time;
    if (replay_.CutAt)
        return *replay_.CutAt;
    return replay_.Events.empty() ? replay_.Start.Now : replay_.Events.back().Time;
}

void ReplayPlayer::RunTo(std::int64_t time) {
    while (next_ < replay_.Events.size() && replay_.Events[next_].Time <= time) {
        const InputEvent& event = replay_.Events[next_++];
        timers_.AdvanceTo(event.Time);
        if (beforeEvent_)
            beforeEvent_(event);
        entry_.Apply(event);
        if (afterEvent_)
            afterEvent_(event);
    }
    timers_.AdvanceTo(std::min(time, EndTime()));
}

} // namespace quorvel
