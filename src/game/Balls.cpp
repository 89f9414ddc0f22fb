// Ball motion, the field's edges, a lost ball and the ball acceleration.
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
    SetPlayCaption(kCaptionNextLife);
    PlaySound("Slide.wav");
    View.BonusName.Top = kGuideLineY + 5.0;
    View.BonusName.Caption = "Click 'Next Life' or press 'Enter' to continue.";
    View.BonusName.CentreX = kFieldWidth / 2.0;
    View.BonusName.Visible = true;
    if (s.DemoModeOn) {
        if (s.CurrentLevel == 70)
            s.CurrentLevel = 1;
        ContinueDemo();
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
