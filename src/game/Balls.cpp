// SPDX-License-Identifier: GPL-3.0-or-later
// Ball motion, the field's edges, a lost ball, and the ball speeds set by chips and the
// acceleration.
#include "game/Game.h"
#include "game/Numbers.h"

namespace quorvel {

void Game::MoveBall(int i) {
    GameState& s = State;
    s.BallX[i] = Clamp16(static_cast<long>(s.BallX[i]) +
                         (s.BallGoingLeft[i] ? -s.BallSpeedX[i] : s.BallSpeedX[i]));
    s.BallY[i] = Clamp16(static_cast<long>(s.BallY[i]) +
                         (s.BallGoingUp[i] ? -s.BallSpeedY[i] : s.BallSpeedY[i]));
}

bool Game::CheckForVerticalSideCollision(int i) {
    GameState& s = State;
    if (s.BallX[i] + s.BallSize[i] >= kFieldWidth) {
        s.BallGoingLeft[i] = true;
        PlaySound("HitEdge.wav");
        return true;
    }
    if (s.BallX[i] <= 0) {
        s.BallGoingLeft[i] = false;
        PlaySound("HitEdge.wav");
        return true;
    }
    return false;
}

// Never reports a contact, on purpose: after a bounce off the top edge (or off the bottom
// under invulnerability) the tick still tests the bricks and the paddle for the same ball.
bool Game::CheckForHorizontalSideCollision(int i) {
    GameState& s = State;
    if (s.BallY[i] >= kFieldHeight) {
        if (s.InvulnerableMode) {
            s.BallGoingUp[i] = true;
            PlaySound("HitEdge.wav");
        } else {
            LoseBall(i);
        }
    } else if (s.BallY[i] <= 0) {
        s.BallGoingUp[i] = false;
        PlaySound("HitEdge.wav");
    }
    return false;
}

void Game::LoseBall(int i) {
    GameState& s = State;
    s.BallInPlay[i] = false;
    --s.BallsInPlay;
    if (s.BallsInPlay != -1)
        return;
    EnableTimers(false);
    View.BonusName.Visible = false;
    canvas_.Clear();
    if (s.LivesRemaining == 0) {
        EndGame();
        return;
    }
    timers_.Stop(TimerId::GameTimer);
    timers_.Stop(TimerId::BonusChipTimer);
    timers_.Stop(TimerId::SpeedTimer);
    timers_.Stop(TimerId::CheatTimer);
    SetPhase(Phase::BallLost);
    PlaySound("Slide.wav");
    PlaceBonusLabel();
    View.BonusName.Caption.assign(texts_.NextLifePrompt);
    View.BonusName.CentreX = kFieldWidth / 2.0;
    View.BonusName.Visible = true;
    if (s.DemoModeOn)
        ContinueDemo();
}

void Game::SetBallSpeeds(std::int16_t speed) {
    GameState& s = State;
    // Up to the count of balls still in play, not to the highest slot.
    for (int j = 0; j <= s.BallsInPlay && j <= kMaxBallIndex; ++j) {
        if (s.BallInPlay[j]) {
            s.BallSpeedX[j] = speed;
            s.BallSpeedY[j] = speed;
        }
    }
}

void Game::SpeedTimerTick() {
    GameState& s = State;
    if (!s.AccelerateBall)
        return;
    // Only slots up to the count of balls still in play, as the rule has always done.
    for (int i = 0; i <= s.BallsInPlay && i <= kMaxBallIndex; ++i) {
        if (!s.BallInPlay[i])
            continue;
        s.BallSpeedX[i] = Clamp16(s.BallSpeedX[i] + 1);
        s.BallSpeedY[i] = Clamp16(s.BallSpeedY[i] + 1);
    }
}

} // namespace quorvel
