// SPDX-License-Identifier: GPL-3.0-or-later
// Laser shots: firing from the paddle and hitting bricks.
#include "game/Game.h"
#include "game/Levels.h"
#include "game/Numbers.h"

#include <algorithm>
#include <limits>

namespace quorvel {

void Game::FireLaser() {
    GameState& s = State;
    // Every slot of this level or life is used: nothing happens until the next set-up.
    if (s.NextLaserSlot > s.LaserSlots || s.NextLaserSlot > kLaserSlotMax)
        return;
    const int i = s.NextLaserSlot;
    s.LaserX[i] = Round16(View.Paddle.Width / 2.0 + View.Paddle.Left - kLaserDrawSize / 2.0);
    s.LaserY[i] = Round16(View.Paddle.Top - kLaserDrawSize);
    s.LaserActive[i] = true;
    PlaySound("Laser.wav");
    canvas_.Or(SpriteId::Laser, s.LaserX[i], s.LaserY[i], kLaserDrawSize, kLaserDrawSize);
    ++s.NextLaserSlot;
    s.LasersRemaining = Clamp16(s.LasersRemaining - 1);
    ShowLasersLabel(AlertWhenNoneLeft(s.LasersRemaining));
}

namespace {

// A shot whose top is at y and whose centre line is at x reaches the cell: it has come up to the
// cell's middle and flies between its side edges.
bool ShotReaches(const BrickCell& cell, double x, std::int16_t y) {
    return y <= cell.Top + kBrickHeight / 2.0 && cell.Left < x && x < cell.Left + kBrickWidth;
}

double ShotCentre(std::int16_t laserX) {
    return laserX + kLaserDrawSize / 2.0;
}

} // namespace

bool Game::CheckForLaserCollision(int j, int i) {
    GameState& s = State;
    if (s.LaserY[i] <= -kLaserDrawSize) {
        s.LaserActive[i] = false;
        return false;
    }
    if (ShotReaches(s.Brick[j], ShotCentre(s.LaserX[i]), s.LaserY[i])) {
        s.LaserActive[i] = false;
        HitaBrick(j, true);
        canvas_.Erase(s.LaserX[i], s.LaserY[i], kLaserDrawSize, kLaserDrawSize);
        return true;
    }
    return false;
}

Game::ColumnReach Game::ShotReachByColumn() const {
    ColumnReach reach;
    reach.fill(-std::numeric_limits<double>::infinity());
    for (int b = 0; b < kBrickCells; ++b) {
        const BrickCell& cell = State.Brick[b];
        double& r = reach[static_cast<std::size_t>(b % kBrickColumns)];
        if (cell.Visible)
            r = std::max(r, cell.Top + kBrickHeight / 2.0);
    }
    return reach;
}

bool Game::TestLaserAgainstBricks(int i, const ColumnReach& reach) {
    GameState& s = State;
    // Every visible brick in index order, until the first hit. A shot past the top leaves its
    // slot at the first visible brick; otherwise only the bricks of the column under the shot's
    // centre line can be hit, since columns never move, so only those are asked.
    if (s.LaserY[i] <= -kLaserDrawSize) {
        for (int b = 0; b < kBrickCells; ++b) {
            if (s.Brick[b].Visible)
                return CheckForLaserCollision(b, i);
        }
        return false;
    }
    const double centre = ShotCentre(s.LaserX[i]);
    const int column = BrickColumnAt(centre);
    // Most shots fly below every cell of their column.
    if (column < 0 || s.LaserY[i] > reach[static_cast<std::size_t>(column)])
        return false;
    // A cell the shot does not reach is a miss without side effects: asked here first.
    for (int b = column; b < kBrickCells; b += kBrickColumns)
        if (s.Brick[b].Visible && ShotReaches(s.Brick[b], centre, s.LaserY[i]) &&
            CheckForLaserCollision(b, i))
            return true;
    return false;
}

} // namespace quorvel
