// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows: a live game that the player plays (LiveSession), or a recorded game
// played back (ReplaySession). The window builds the game, renders its view state and hands
// every input and every moment that matters to its session; it never asks which kind it has.
// A new input source (a gamepad) gives its events to Session::Input like the keyboard does.
#pragma once

#include "game/Input.h"
#include "game/Ports.h"

#include <QString>

namespace quorvel {

class Game;
class QtTimerDriver;
class ReplayShelf;

class Session {
  public:
    virtual ~Session() = default;

    // The dialogs the game is given: the player's own, written down, or the recorded answers.
    virtual Dialogs& GameDialogs() = 0;
    // Wires the session to the game, once the game exists.
    virtual void Attach(Game& game, Store& store) = 0;
    // Starts the game: a fresh start-up, or the recording's starting state.
    virtual void Start() = 0;
    // Runs the timers that came due before a command, so it acts at its own moment.
    virtual void CatchUp() = 0;
    // The player's input from the field, the buttons and the menus. False only for an Exit that
    // the player called off.
    virtual bool Input(const InputEvent& event) = 0;
    // A key on the field that the session itself answers (the playback keys); false when it
    // is the game's.
    virtual bool OwnKey(int key, bool down) = 0;
    // After every sync of the window with the game.
    virtual void AfterSync() = 0;
    // The window's title, given the game's own caption.
    virtual QString Title(const QString& gameTitle) const = 0;
    // Whether the buttons and menus give commands.
    virtual bool TakesCommands() const = 0;
    // The program ends on a signal: keep what a normal exit keeps, without asking.
    virtual void EndNow() = 0;
    // The wall-clock driver of live play; tests move its clock by hand.
    virtual QtTimerDriver* Driver() { return nullptr; }
    // Where the games this session played are kept, if anywhere.
    virtual ReplayShelf* Kept() { return nullptr; }
};

} // namespace quorvel
