// SPDX-License-Identifier: GPL-3.0-or-later
// The paddle-hit counter, and the moves of the whole brick field with the rules that allow
// them.
#include "game/Game.h"

#include "game/Numbers.h"

namespace quorvel {

void Game::CountPaddleCollision() {
    if (State.PaddleHits <= State.PaddleHitsBeforeDrop)
        State.PaddleHits = Clamp16(State.PaddleHits + 1);
    UpdatePaddleHits();
}

void Game::UpdatePaddleHits() {
    GameState& s = State;
    const long left = static_cast<long>(s.PaddleHitsBeforeDrop) - s.PaddleHits;
    if (left > 0) {
        SetLabel(Status::PaddleHits, texts_.CollisionsRemaining, left);
    } else {
        SetLabel(Status::PaddleHits, texts_.CollisionsRemaining, 0, LabelLook::Alert);
        s.PaddleHits = Clamp16(s.PaddleHitsBeforeDrop + 1);
    }
}

void Game::ResetPaddleHits() {
    State.PaddleHits = 0;
    // Black even when the setting allows no collisions at all: the count has not run out yet.
    SetLabel(Status::PaddleHits, texts_.CollisionsRemaining, State.PaddleHitsBeforeDrop);
}

bool Game::LowestRowCanDrop() const {
    // Cells are numbered row by row from the top, so the last visible one is in the lowest row.
    for (int j = kBrickCells - 1; j >= 0; --j)
        if (State.Brick[j].Visible)
            return RoundHalfEven(State.Brick[j].Top) < kDropLimit;
    return true; // nothing to move
}

bool Game::TopRowCanRise() const {
    for (int j = 0; j < kBrickCells; ++j)
        if (State.Brick[j].Visible)
            return RoundHalfEven(State.Brick[j].Top) > kBrickHeight;
    return false;
}

void Game::DropBricks() {
    for (BrickCell& cell : State.Brick)
        if (cell.Visible)
            cell.Top += kBrickHeight / 2.0;
}

void Game::RaiseBricks() {
    for (BrickCell& cell : State.Brick)
        if (cell.Visible)
            cell.Top -= kBrickHeight / 2.0;
}

} // namespace quorvel
