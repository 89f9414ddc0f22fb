// Laser shots: firing from the paddle and hitting bricks.
#include "game/Game.h"
#include "game/Levels.h"
#include "game/Numbers.h"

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
    ShowLasersLabel();
}

bool Game::CheckForLaserCollision(int j, int i) {
    GameState& s = State;
    if (s.LaserY[i] <= -kLaserDrawSize) {
        s.LaserActive[i] = false;
        return false;
    }
    const BrickCell& cell = s.Brick[j];
    const double centre = s.LaserX[i] + kLaserDrawSize / 2.0;
    if (s.LaserY[i] <= cell.Top + kBrickHeight / 2.0 && cell.Left < centre &&
        centre < cell.Left + kBrickWidth) {
        s.LaserActive[i] = false;
        HitaBrick(j, true);
        canvas_.Erase(s.LaserX[i], s.LaserY[i], kLaserDrawSize, kLaserDrawSize);
        return true;
    }
    return false;
}

void Game::TestLaserAgainstBricks(int i) {
    GameState& s = State;
    // Every visible brick in index order, until the first hit. A shot past the top leaves its
    // slot at the first visible brick; otherwise only the bricks of the column under the shot's
    // centre line can be hit, since columns never move, so only those are asked.
    if (s.LaserY[i] <= -kLaserDrawSize) {
        for (int b = 0; b < kBrickCells; ++b) {
            if (s.Brick[b].Visible) {
                CheckForLaserCollision(b, i);
                return;
            }
        }
        return;
    }
    const int column = BrickColumnAt(s.LaserX[i] + kLaserDrawSize / 2.0);
    if (column < 0)
        return;
    for (int b = column; b < kBrickCells; b += kBrickColumns)
        if (s.Brick[b].Visible && CheckForLaserCollision(b, i))
            return;
}

} // namespace quorvel
