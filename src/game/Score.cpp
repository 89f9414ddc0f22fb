// SPDX-License-Identifier: GPL-3.0-or-later
// Points, the double-points rule, and the score line.
#include "game/Game.h"

#include "game/Numbers.h"

namespace quorvel {

bool Game::DoublePoints() const {
    return State.PaddleReversed || State.NarrowPaddle || State.FastMode;
}

void Game::AddPoints(std::int64_t points) {
    if (DoublePoints())
        points *= 2;
    State.Score = Clamp32(static_cast<std::int64_t>(State.Score) + points);
}

void Game::WriteScoreLabel() {
    scoreShown_ = State.Score;
    TextBuffer text;
    AppendFilled(text, texts_.Score, State.Score, true);
    View.ScoreText.assign(text.View());
}

} // namespace quorvel
