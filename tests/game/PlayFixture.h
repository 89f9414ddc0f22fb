// A game started and ready to play, for the rules that act during play.
#pragma once

#include "game/Levels.h"
#include "tests/game/Fakes.h"

namespace quorvel::test {

struct PlayFixture : GameFixture {
    PlayFixture() {
        G.StartUp();
        G.PlayTheGame(); // "&Play": a new game at level 1
        TakeSounds();
        Canvas.Ops.clear();
    }
    GameState& S() { return G.State; }
    PaddleView& Paddle() { return G.View.Paddle; }

    // Ball 0 at (x, y) with speeds and direction.
    void PlaceBall(int x, int y, int vx, int vy, bool left, bool up, int slot = 0) {
        S().BallX[slot] = static_cast<std::int16_t>(x);
        S().BallY[slot] = static_cast<std::int16_t>(y);
        S().BallSpeedX[slot] = static_cast<std::int16_t>(vx);
        S().BallSpeedY[slot] = static_cast<std::int16_t>(vy);
        S().BallGoingLeft[slot] = left;
        S().BallGoingUp[slot] = up;
        S().BallInPlay[slot] = true;
        S().BallSize[slot] = 24;
    }
};

} // namespace quorvel::test
