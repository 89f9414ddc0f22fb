// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Observer.h"

#include "game/SlotScan.h"

namespace quorvel::sim {

namespace {

constexpr double kChipGoneBelowPaddle = 60.0; // px below the paddle's top where chips vanish

} // namespace

void Observer::Rebase(const Game& game) {
    const GameState& s = game.State;
    bonusSlot_ = s.NextBonusSlot;
    laserSlot_ = s.NextLaserSlot;
    inPlay_ = s.BallInPlay;
    phase_ = game.State.GamePhase;
    resetFollows_ = false;
}

std::int64_t Observer::Growth(std::int16_t now, std::int16_t before, std::int64_t& lostTrack) {
    if (now >= before)
        return now - before;
    ++lostTrack;
    return now;
}

void Observer::Look(const Game& game) {
    const GameState& s = game.State;
    if (resetFollows_) {
        // Everything in the new slot sets came after the re-creation.
        Counts.ChipsReleased += s.NextBonusSlot;
        Counts.LaserShots += s.NextLaserSlot;
        resetFollows_ = false;
    } else {
        Counts.ChipsReleased += Growth(s.NextBonusSlot, bonusSlot_, Counts.LostTrack);
        Counts.LaserShots += Growth(s.NextLaserSlot, laserSlot_, Counts.LostTrack);
        // A ball leaves play only by falling out; a set-up puts balls back, never takes them.
        for (std::size_t i = 0; i < inPlay_.size(); ++i)
            if (inPlay_[i] && !s.BallInPlay[i])
                ++Counts.BallsLost;
    }
    bonusSlot_ = s.NextBonusSlot;
    laserSlot_ = s.NextLaserSlot;
    inPlay_ = s.BallInPlay;

    const Phase phase = game.State.GamePhase;
    if (phase != phase_) {
        if (phase == Phase::LevelComplete)
            ++Counts.LevelsCompleted;
        else if (phase == Phase::BallLost)
            ++Counts.LivesLost;
    }
    phase_ = phase;
}

void Observer::AfterChipTick(const Game& game) {
    const GameState& s = game.State;
    const double paddleTop = game.View.Paddle.Top;
    // A chip stops falling either caught above the paddle's top or gone far below it.
    for (int i = NextSetFlag(falling_, 0, kBonusSlotMax); i <= kBonusSlotMax;
         i = NextSetFlag(falling_, i + 1, kBonusSlotMax))
        if (!s.BonusFalling[i] && s.BonusY[i] <= paddleTop + kChipGoneBelowPaddle)
            ++Counts.ChipsCaught;
}

} // namespace quorvel::sim
