// Laser shots: firing from the paddle and hitting bricks.
#include "game/Game.h"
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

} // namespace quorvel
