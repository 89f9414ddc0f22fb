// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded game played back in the window at the speed it was played: nothing of the
// player's reaches the rules, the recorded answers stand in for the dialogs, and the game is
// compared with the recording's marks as it goes, so a playback that drifts says so.
#pragma once

#include "game/ReplayPlayer.h"
#include "ui/ReplayPlayback.h"
#include "ui/Session.h"

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class SeededRandom;

class ReplaySession final : public Session {
  public:
    // sync renders the game; close closes the window (Escape).
    ReplaySession(const Replay& replay, QString name, VirtualTimers& timers, SeededRandom& random,
                  std::function<void()> sync, std::function<void()> close);
    ~ReplaySession() override;

    Dialogs& GameDialogs() override { return dialogs_; }
    void Attach(Game& game, Store& store) override;
    void Start() override;
    void CatchUp() override {}
    bool Input(const InputEvent&) override { return true; } // the player only watches
    bool OwnKey(int key, bool down) override;
    void AfterSync() override {}
    QString Title(const QString& gameTitle) const override;
    bool TakesCommands() const override { return false; }
    void EndNow() override {}

    // Where the playback first differed from the recording; empty while it matches.
    const std::string& Difference() const { return checker_.Difference(); }

  private:
    void AtEnd();

    const Replay& replay_;
    QString name_;
    VirtualTimers& timers_;
    SeededRandom& random_;
    std::function<void()> sync_;
    std::function<void()> close_;
    ReplayDialogs dialogs_;
    ReplayChecker checker_;
    Game* game_ = nullptr;
    std::unique_ptr<ReplayPlayer> player_;
    std::unique_ptr<ReplayPlayback> playback_;
};

} // namespace quorvel
