// SPDX-License-Identifier: GPL-3.0-or-later
// Brick collisions and brick hits.
#include "game/Game.h"
#include "game/Levels.h"
#include "game/Numbers.h"

namespace quorvel {

namespace {

double Nearest(double v) {
    return RoundHalfEven(v);
}

} // namespace

bool Game::CheckForBrickCollision(int j, int i) {
    GameState& s = State;
    const BrickCell& cell = s.Brick[j];
    if (!cell.Visible)
        return false;

    const double size = s.BallSize[i];
    const double ballX = s.BallX[i];
    const double ballY = s.BallY[i];
    const double cx = static_cast<double>(HalfRoundedEven(2 * s.BallX[i] + s.BallSize[i]));
    // No case reaches a ball whose centre is more than half a ball beside the brick (the side
    // faces reach that far, the corners less), so most cells are settled here.
    if (cx < cell.Left - size / 2.0 - 1.0 || cx > cell.Left + kBrickWidth + size / 2.0 + 1.0) {
        RewriteScoreLabel(); // as at the end: every test of a visible brick does it
        return false;
    }
    const double bb = ballY + size;
    const double br = ballX + size;
    const double cy = static_cast<double>(HalfRoundedEven(2 * s.BallY[i] + s.BallSize[i]));
    const double g = 2.0 * static_cast<double>(HalfRoundedEven(s.BallSize[i])) / 3.0;
    const double l = cell.Left; // whole already
    const double t = Nearest(cell.Top);
    const double r = kBrickWidth + cell.Left;
    const double b = Nearest(kBrickHeight + cell.Top);
    const double vy = s.BallSpeedY[i] < 0 ? -static_cast<double>(s.BallSpeedY[i]) : s.BallSpeedY[i];
    const double vx = s.BallSpeedX[i];
    const bool up = s.BallGoingUp[i];
    const bool left = s.BallGoingLeft[i];

    // The ball's new position comes from the cell as it stands after the hit; in demo mode the
    // hit may have started the next level, and a ball slot that no longer exists is left alone.
    const auto slotExists = [&] { return i <= s.BallCount; };

    bool hit = true;
    if (!up && t <= bb && bb < t + vy + 15 && l <= cx && cx <= r) {
        s.BallGoingUp[i] = true;
        HitaBrick(j, false);
        if (slotExists())
            s.BallY[i] = Round16(s.Brick[j].Top - s.BallSize[i] - 15);
    } else if (up && b - vy - 15 < ballY && ballY <= b && l <= cx && cx <= r) {
        s.BallGoingUp[i] = false;
        HitaBrick(j, false);
        if (slotExists())
            s.BallY[i] = Round16(kBrickHeight + s.Brick[j].Top + 1);
    } else if (!left && l <= br && br < l + vx + 15 && t <= cy && cy <= b) {
        s.BallGoingLeft[i] = true;
        HitaBrick(j, false);
        if (slotExists())
            s.BallX[i] = Round16(s.Brick[j].Left - s.BallSize[i] - 1.0);
    } else if (left && r - vx - 5 < ballX && ballX <= r && t <= cy && cy <= b) {
        s.BallGoingLeft[i] = false;
        HitaBrick(j, false);
        if (slotExists())
            s.BallX[i] = Round16(kBrickWidth + s.Brick[j].Left + 1.0);
    } else {
        // Corners: the centre lies diagonally outside one corner, within g on both axes. Each
        // component of the motion that points toward the brick turns away from it, so the ball
        // always leaves away from the corner.
        const bool rightOf = r < cx && cx < r + g;
        const bool leftOf = l - g < cx && cx < l;
        const bool below = b < cy && cy < b + g;
        const bool above = t - g < cy && cy < t;
        if ((rightOf || leftOf) && (below || above)) {
            s.BallGoingUp[i] = above;
            s.BallGoingLeft[i] = leftOf;
            HitaBrick(j, false);
        } else {
            hit = false;
        }
    }
    // Every test of a visible brick rewrites the score line, hit or not: HitaBrick never does,
    // so the points of a laser hit show at the next ball's brick test. RewriteScoreLabel
    // skips the work while the score is unchanged.
    RewriteScoreLabel();
    return hit;
}

bool Game::TestBallAgainstBricks(int i) {
    GameState& s = State;
    // Until a hit nothing the test reads changes, so the ball's reach across the rows is worked
    // out once: a visible cell whose columns lie beyond it is settled as CheckForBrickCollision
    // settles it first thing, rewriting the score line and reporting no contact. In half
    // pixels, so that the comparison stays in whole numbers.
    const std::int64_t size = s.BallSize[i];
    const std::int64_t twiceCx = 2 * HalfRoundedEven(2 * std::int64_t{s.BallX[i]} + size);
    for (int b = 0; b < kBrickCells && i <= s.BallCount; ++b) {
        const BrickCell& cell = s.Brick[b];
        if (!cell.Visible)
            continue;
        const std::int64_t twiceLeft = 2 * std::int64_t{cell.Left};
        if (twiceCx < twiceLeft - size - 2 || twiceCx > twiceLeft + 2 * kBrickWidth + size + 2) {
            RewriteScoreLabel();
            continue;
        }
        if (CheckForBrickCollision(b, i))
            return true;
    }
    return false;
}

void Game::HitaBrick(int j, bool laserShot) {
    GameState& s = State;
    std::int16_t& hits = s.BrickHitsLeft[j];
    if (s.SuperBallOn && !laserShot) {
        // A super ball destroys the brick at once and is paid for the hits it saves.
        if (hits == 3)
            AddPoints(2 * s.BrickPoints);
        else if (hits == 2)
            AddPoints(s.BrickPoints);
        hits = 0;
    } else {
        hits = Clamp16(hits - 1);
    }

    BrickCell& cell = s.Brick[j];
    if (hits == 2 || hits == 1) {
        cell.Picture = PictureForHits(hits);
        cell.FillColour = FillColourForHits(hits);
        PlaySound("HitaBrick32.wav");
    } else if (hits == 0) {
        cell.Visible = false;
        --s.BricksRemaining;
        PlaySound("HitaBrick1.wav");
    }

    AddPoints(laserShot ? s.LaserPoints : s.BrickPoints);

    if (s.BricksRemaining != 0) {
        ReleaseBonusChip(j);
        return;
    }
    LevelComplete();
}

} // namespace quorvel
