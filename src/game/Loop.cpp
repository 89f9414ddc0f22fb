// SPDX-License-Identifier: GPL-3.0-or-later
// The timer dispatch and the game tick.
#include "game/Game.h"
#include "game/Levels.h"
#include "game/Numbers.h"
#include "game/SlotScan.h"

namespace quorvel {

void Game::EnableTimers(bool enable) {
    for (TimerId id : {TimerId::GameTimer, TimerId::BonusChipTimer, TimerId::BonusNameTimer,
                       TimerId::SpeedTimer}) {
        if (enable)
            timers_.Start(id);
        else
            timers_.Stop(id);
    }
}

void Game::OnTimer(TimerId id) {
    switch (id) {
    case TimerId::GameTimer:
        GameTimerTick();
        break;
    case TimerId::PaddleTimer:
        PaddleTimerTick();
        break;
    case TimerId::BonusChipTimer:
        BonusChipTimerTick();
        break;
    case TimerId::BonusNameTimer:
        // Not stopped by its own tick: while enabled it hides whatever the label shows.
        View.BonusName.Visible = false;
        break;
    case TimerId::SpeedTimer:
        SpeedTimerTick();
        break;
    case TimerId::SuperBallTimer:
        SuperBallTimerTick();
        break;
    case TimerId::DarknessTimer:
        DarknessTimerTick();
        break;
    case TimerId::CheatTimer:
        CheatTimerTick();
        break;
    case TimerId::DemoModeTimer:
        State.DemoFiredBricks.clear();
        break;
    case TimerId::Count:
        break;
    }
}

void Game::GameTimerTick() {
    GameState& s = State;
    if (s.GamePhase != Phase::Paused && s.MouseControl)
        DrivePaddleWithMouse();

    // The bound is read once; a ball set re-created during the tick has fewer slots, and
    // the steps for slots that no longer exist are skipped.
    const int ballCount = s.BallCount;
    for (int i = 0; i <= ballCount; ++i) {
        if (i > s.BallCount)
            break;
        canvas_.Erase(s.BallX[i], s.BallY[i], s.BallSize[i], s.BallSize[i]);
        if (s.BallInPlay[i]) {
            MoveBall(i);
            bool c = CheckForVerticalSideCollision(i);
            if (!c)
                c = CheckForHorizontalSideCollision(i);
            if (!c)
                c = TestBallAgainstBricks(i);
            if (!c && i <= s.BallCount)
                CheckForPaddleCollision(i);
        }
        if (i > s.BallCount)
            break;
        canvas_.And(SpriteId::BallMask, s.BallX[i], s.BallY[i], s.BallSize[i], s.BallSize[i]);
        if (s.SuperBallOn)
            canvas_.Or(SpriteId::RedBall, s.BallX[i], s.BallY[i], s.BallSize[i], s.BallSize[i]);
    }

    if (s.PaddleKeyHeld == s.FireLaserKey || (s.MouseButtonDown == 1 && s.MouseControl)) {
        if (timers_.IsRunning(TimerId::GameTimer) && s.LasersRemaining > 0)
            FireLaser();
        else
            PlaySound("EmptyLaser.wav");
        s.PaddleKeyHeld = 0;
        s.MouseButtonDown = 0;
    }

    // Worked out at the first shot in flight, and again at the next one after a hit.
    ColumnReach reach{};
    bool reachKnown = false;
    for (int i = NextSetFlag(s.LaserActive, 0, s.LaserSlots);
         i <= s.LaserSlots && i <= kLaserSlotMax;
         i = NextSetFlag(s.LaserActive, i + 1, s.LaserSlots)) {
        canvas_.Erase(s.LaserX[i], s.LaserY[i], kLaserDrawSize, kLaserDrawSize);
        s.LaserY[i] = Clamp16(s.LaserY[i] - 6);
        canvas_.And(SpriteId::LaserMask, s.LaserX[i], s.LaserY[i], kLaserDrawSize, kLaserDrawSize);
        canvas_.Or(SpriteId::Laser, s.LaserX[i], s.LaserY[i], kLaserDrawSize, kLaserDrawSize);
        if (!reachKnown) {
            reach = ShotReachByColumn();
            reachKnown = true;
        }
        if (TestLaserAgainstBricks(i, reach))
            reachKnown = false;
    }

    DemoMode();
    canvas_.Present();
}

} // namespace quorvel
