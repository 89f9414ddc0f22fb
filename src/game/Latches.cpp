// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard and mouse input. The handlers only set latches; the ticks consume them.
#include "game/Game.h"

#include "game/Numbers.h"

namespace quorvel {

namespace {

constexpr std::int16_t kKeyI = 73; // with a modifier, reveals the invulnerable mode command

} // namespace

void Game::KeyDown(std::int16_t key, bool modifierHeld) {
    GameState& s = State;
    timers_.Start(TimerId::PaddleTimer);
    s.PaddleKeyHeld = key;
    if (key == s.AimKeyRight || key == s.AimKeyLeft || key == s.AimKeyUp || key == s.AimKeyRandom)
        s.AimKeyPressed = key;
    ++View.FocusRequests;
    if (key == kKeyI && !s.GameInProgress && modifierHeld)
        View.MenuCheatMode.Visible = true;
}

void Game::KeyUp() {
    timers_.Stop(TimerId::PaddleTimer);
}

void Game::MouseMove(double x, double y) {
    State.MouseX = Round16(x);
    State.MouseY = Round16(y);
}

void Game::MouseMoveOverLabel(double x) {
    State.MouseX = Round16(x);
}

void Game::MouseDown(std::int16_t button) {
    State.MouseButtonDown = button;
}

} // namespace quorvel
