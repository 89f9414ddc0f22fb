// SPDX-License-Identifier: GPL-3.0-or-later
// The paddle: collisions and aiming, its drive by keyboard and mouse, and reversed controls.
#include "game/Game.h"
#include "game/Numbers.h"

#include <algorithm>
#include <cstdlib>

namespace quorvel {

// The tests run in a fixed order and the first match wins: falling onto the top band, rising into
// it, the left end, the right end, then the two upper corners. The band tests use the ball's
// bottom edge and rounded horizontal centre; the end tests use its vertical centre.
void Game::CheckForPaddleCollision(int i) {
    GameState& s = State;
    const double pl = View.Paddle.Left;
    const double pt = View.Paddle.Top;
    const double pw = View.Paddle.Width;
    const double ph = View.Paddle.Height;
    const double size = s.BallSize[i];
    const double ballX = s.BallX[i];
    const double ballY = s.BallY[i];
    const double bb = ballY + size;
    const double br = ballX + size;
    const double cx = RoundHalfEven(size / 2.0 + ballX);
    const double cy = size / 2.0 + ballY;
    const bool up = s.BallGoingUp[i];
    const bool left = s.BallGoingLeft[i];
    // For a paddle with Left 100 and Width 80, a ball of size 10 at X 175 has centre 180 and is on
    // the band. At X 176 its centre is 181 and it misses.
    const bool onSurfaceBand = pt <= bb && bb <= pt + ph && pl <= cx && cx <= pl + pw;
    const bool atEndHeight = pt <= cy && cy <= pt + ph;

    // AimBall runs before the direction is set to up, because it may change the horizontal
    // direction and the speeds. The drop test reads PaddleHits before CountPaddleCollision runs.
    if (!up && onSurfaceBand) {
        PlaySound("HitPaddle.wav");
        AimBall(i);
        s.BallGoingUp[i] = true;
        if (s.PaddleHits > s.PaddleHitsBeforeDrop && LowestRowCanDrop())
            DropBricks();
        CountPaddleCollision();
        // The ball is moved one pixel clear of the paddle so that the next tick does not detect
        // the hit again. With a paddle top of 400 and size 10, BallY becomes 389.
        s.BallY[i] = Round16(pt - s.BallSize[i] - 1.0);
    } else if (up && onSurfaceBand) {
        PlaySound("HitPaddle.wav");
        s.BallGoingUp[i] = false;
        CountPaddleCollision();
        s.BallY[i] = Round16(ph + pt + 1.0);
    } else if (!left && br >= pl && ballX <= pl + 5 && atEndHeight) {
        PlaySound("HitPaddle.wav");
        s.BallGoingLeft[i] = true;
        CountPaddleCollision();
        s.BallX[i] = Round16(pl - s.BallSize[i] - 1.0);
    } else if (left && br >= pl + pw - 5 && ballX <= pl + pw && atEndHeight) {
        PlaySound("HitPaddle.wav");
        s.BallGoingLeft[i] = false;
        CountPaddleCollision();
        s.BallX[i] = Round16(pw + pl + 1.0);
    } else if (pt - size < ballY && ballY < pt - size / 2.0) {
        // The upper corners send the ball up and away from the paddle; they are not counted.
        if (pl - size < ballX && ballX < pl - size / 2.0) {
            // The corner cases change the direction only. The ball's position and the hit count
            // stay as they are.
            s.BallGoingUp[i] = true;
            s.BallGoingLeft[i] = true;
            PlaySound("HitPaddle.wav");
        } else if (pl + pw - size / 2.0 < ballX && ballX < pl + pw) {
            s.BallGoingUp[i] = true;
            s.BallGoingLeft[i] = false;
            PlaySound("HitPaddle.wav");
        }
    }
}

// With aiming by paddle, each call switches between a placement-based aim and a random one through
// RandomAimNext. Otherwise the aim key last stored in AimKeyPressed decides.
void Game::AimBall(int i) {
    GameState& s = State;
    const long speedX = s.BallSpeedX[i];
    const long speedY = s.BallSpeedY[i];
    const long sum = speedX + speedY;

    if (s.AimWithPaddle) {
        if (!s.RandomAimNext) {
            s.RandomAimNext = true;
            const double pl = View.Paddle.Left;
            const double pw = View.Paddle.Width;
            const double cx = RoundHalfEven(s.BallSize[i] / 2.0 + s.BallX[i]);
            // Here d is the offset of the centre times 100 and h is half the width times 10, so a
            // centre at the paddle's end gives an X speed of 10. For a width of 80, an offset of
            // 20 gives d 2000, h 400 and x 5.
            const double d = RoundHalfEven((cx - pl - pw / 2.0) * 100.0);
            const double h = RoundHalfEven(pw * 0.5 * 10.0);
            // A centre exactly in the middle sends the ball right with an X speed of 0.
            s.BallGoingLeft[i] = d < 0;
            const double x = h != 0 ? RoundHalfEven(std::abs(d) / h) : 0.0;
            // The Y speed takes half the change in X speed. With speeds 6 and 6 and x = 2, it
            // becomes (6 - 2) * 0.5 + 6 = 8.
            s.BallSpeedY[i] = Round16((static_cast<double>(speedX) - x) * 0.5 + speedY);
            s.BallSpeedX[i] = Round16(x);
            if (s.BallSpeedY[i] < 4)
                s.BallSpeedY[i] = 4;
        } else {
            s.RandomAimNext = false;
            // For a draw r in [0, 1), this is true when r is below 0.5.
            s.BallGoingLeft[i] = Int(2.0 * random_.Next() + 1.0) == 1.0;
            // For a speed total of 12, the X speed falls between 4 and 12, and Y is whatever
            // remains. A remainder below 4 is raised to 4, so the total can grow.
            s.BallSpeedX[i] = Clamp16(static_cast<long>(Int((sum - 3.0) * random_.Next() + 4.0)));
            s.BallSpeedY[i] = Clamp16(sum - s.BallSpeedX[i]);
            if (s.BallSpeedY[i] < 4)
                s.BallSpeedY[i] = 4;
        }
        return;
    }

    // After an upward aim, the next hit is aimed at random, so two upward aims never follow each
    // other.
    if (s.LastAimWasUp) {
        s.AimKeyPressed = s.AimKeyRandom;
        s.LastAimWasUp = false;
    }
    const long m = std::max(speedX, speedY);
    const std::int16_t k = s.AimKeyPressed;
    // A paddle key, or a key that matches no aim key, leaves both speeds unchanged.
    if (k != s.RightPaddleKey && k != s.LeftPaddleKey) {
        // For a total of 13 the half is 6, so a diagonal aim can lose one unit of speed.
        const std::int16_t half = Clamp16(static_cast<long>(Int(sum / 2.0)));
        if (k == s.AimKeyUp) {
            s.BallSpeedX[i] = 0;
            s.BallSpeedY[i] = Clamp16(m);
            s.LastAimWasUp = true;
        } else if (k == s.AimKeyLeft || k == s.AimKeyRight) {
            s.BallGoingLeft[i] = k == s.AimKeyLeft;
            s.BallSpeedX[i] = half;
            s.BallSpeedY[i] = half;
        } else if (k == s.AimKeyRandom) {
            s.BallGoingLeft[i] = Int(2.0 * random_.Next() + 1.0) == 1.0;
            s.BallSpeedX[i] = static_cast<std::int16_t>(Int(8.0 * random_.Next() + 5.0));
            s.BallSpeedY[i] = static_cast<std::int16_t>(Int(8.0 * random_.Next() + 5.0));
        }
    }
    // The key is cleared, so each aim key press applies to one hit only.
    s.AimKeyPressed = 0;
    ++View.FocusRequests;
}

// Without wrapping, the left move stops only once Left is 0 or less, so it can overshoot. Left 5
// with step 9 stops at -4. With wrapping, the paddle keeps going until it is fully off one side
// and then jumps to the far side.
void Game::PaddleTimerTick() {
    GameState& s = State;
    if (s.GamePhase == Phase::Paused || s.MouseControl)
        return;
    const std::int16_t k = s.PaddleKeyHeld;
    const double step = s.PaddleSpeed;
    const double pw = View.Paddle.Width;
    double& pl = View.Paddle.Left;
    if (k == s.LeftPaddleKey && pl > 0)
        pl -= step;
    else if (k == s.LeftPaddleKey && -pw < pl && s.PaddleWrapOn)
        pl -= step;
    else if (k == s.LeftPaddleKey && pl <= -pw && s.PaddleWrapOn)
        pl = kFieldWidth;
    else if (k == s.RightPaddleKey && pl < kFieldWidth - pw)
        pl += step;
    else if (k == s.RightPaddleKey && pl + pw > kFieldWidth && s.PaddleWrapOn)
        pl = -pw;
}

void Game::DrivePaddleWithMouse() {
    GameState& s = State;
    const double step = s.PaddleSpeed;
    const double mx = s.MouseX;
    // Only a pointer below the guide line drives the paddle, and the pointer shape shows whether
    // it does.
    const bool in = s.MouseY > kGuideLineY;
    const double pw = View.Paddle.Width;
    double& pl = View.Paddle.Left;
    const double c = pl + pw / 2.0;
    View.FieldPointer = in ? Pointer::ArrowBoth : Pointer::Arrow;
    if (!in)
        return;
    if (s.PaddleReversed) {
        // Reversed: the paddle moves away from the pointer, and never wraps.
        if (c > mx + step && pl < kFieldWidth - pw)
            pl += 2 * step;
        else if (c < mx - step && pl > 0)
            pl -= 2 * step;
        return;
    }
    // A paddle whose centre is within one step of the pointer stays still, and otherwise moves two
    // steps. With wrapping and the pointer at X 100 or less, it keeps running left off the field
    // and reappears at kFieldWidth.
    if (c > mx + step && pl > 0)
        pl -= 2 * step;
    else if (pl >= -pw && mx <= 100 && s.PaddleWrapOn)
        pl -= 2 * step;
    else if (pl < -pw && mx <= 100 && s.PaddleWrapOn)
        pl = kFieldWidth;
    else if (c < mx - step && pl < kFieldWidth - pw)
        pl += 2 * step;
    else if (c < mx - step && pl + pw > kFieldWidth && s.PaddleWrapOn)
        pl = -pw;
}

// Swapping the two keys reverses the keyboard, and the flag reverses the mouse. On the way back,
// the scoring label stays when DoublePoints still holds for another reason.
void Game::ReversePaddles() {
    std::swap(State.LeftPaddleKey, State.RightPaddleKey);
    State.PaddleReversed = !State.PaddleReversed;
    ShowReverseLabel();
    if (State.PaddleReversed)
        ShowScoringLabel(true);
    else if (!DoublePoints())
        ShowScoringLabel(false);
}

} // namespace quorvel
