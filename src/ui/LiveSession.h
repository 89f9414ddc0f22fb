// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own game: input reaches the rules through one InputEntry, the game's clock
// follows the wall clock, and every game is recorded as it is played, to a ".part" file line by
// line and, when it ends, to a finished replay on the shelf.
#pragma once

#include "game/Input.h"
#include "game/ReplayRecorder.h"
#include "ui/ReplayFiles.h"
#include "ui/Session.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorvel {

class Clock;
class SeededRandom;
class VirtualTimers;

class LiveSession final : public Session {
  public:
    // sync renders the game after timer ticks; `player` is the dialogs the player answers.
    LiveSession(VirtualTimers& timers, SeededRandom& random, const Clock& clock, Dialogs& player,
                std::function<void()> sync, QObject* owner,
                QString replayFolder = ReplayShelf::DefaultFolder());
    ~LiveSession() override;

    Dialogs& GameDialogs() override { return recording_; }
    void Attach(Game& game, Store& store) override;
    void Start() override;
    void CatchUp() override;
    bool Input(const InputEvent& event) override;
    bool OwnKey(int, bool) override { return false; }
    void AfterSync() override;
    QString Title(const QString& gameTitle) const override { return gameTitle; }
    bool TakesCommands() const override { return true; }
    void EndNow() override;
    QtTimerDriver* Driver() override { return driver_; }
    ReplayShelf* Kept() override { return &shelf_; }

  private:
    // Writes the replay of the game that just ended, or of the one the program leaves, and
    // ties it to the high score entry it made.
    void FinishRecording();
    // The table's records, to tell the entry a game made.
    std::vector<std::string> TableRecords() const;

    VirtualTimers& timers_;
    SeededRandom& random_;
    const Clock& clock_;
    ReplayRecorder recorder_;
    RecordingDialogs recording_;
    ReplayShelf shelf_;
    QtTimerDriver* driver_ = nullptr; // owned by the window, as a child QObject
    Game* game_ = nullptr;
    std::unique_ptr<InputEntry> entry_;
    std::vector<std::string> tableAtStart_; // the high score table when the recorded game began
};

} // namespace quorvel
