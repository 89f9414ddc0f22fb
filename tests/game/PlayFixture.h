// SPDX-License-Identifier: GPL-3.0-or-later
// Games at the two moments most rules are tested from: just after start-up, on the opening
// screen, and with a new game started and ready to play.
#pragma once

#include "game/Levels.h"
#include "tests/game/Fakes.h"

namespace quorvel::test {

struct StartedFixture : GameFixture {
    // Without start-up, a test can store settings first and start up itself.
    explicit StartedFixture(bool startUp = true) {
        if (startUp)
            G.StartUp();
    }
    GameState& S() { return G.State; }
    ViewState& V() { return G.View; }
    PaddleView& Paddle() { return G.View.Paddle; }

    // Ball `slot` in play at (x, y) with speeds and direction.
    void PlaceBall(int x, int y, int vx, int vy, bool left, bool up, int slot = 0) {
        S().BallX[slot] = static_cast<std::int16_t>(x);
        S().BallY[slot] = static_cast<std::int16_t>(y);
        S().BallSpeedX[slot] = static_cast<std::int16_t>(vx);
        S().BallSpeedY[slot] = static_cast<std::int16_t>(vy);
        S().BallGoingLeft[slot] = left;
        S().BallGoingUp[slot] = up;
        S().BallInPlay[slot] = true;
        S().BallSize[slot] = kBallSpriteSize;
    }
    // Runs until the next game tick has fired.
    void GameTick() { Timers.AdvanceTo(Timers.Now() + kGameTickMs); }
};

struct PlayFixture : StartedFixture {
    PlayFixture() {
        G.PlayTheGame(); // "&Play": a new game at level 1
        TakeSounds();
        Canvas.Ops.clear();
    }
};

} // namespace quorvel::test
