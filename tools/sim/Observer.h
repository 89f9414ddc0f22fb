// SPDX-License-Identifier: GPL-3.0-or-later
// Counts what happened in a game by looking at its state between timer firings. The core keeps
// no tallies of its own, so each count is read from a change the rules leave behind: a slot
// index that grew, a ball that left play, a chip that stopped falling above the paddle, a phase
// that was entered. The one change that hides others is the re-creation of the slot sets when
// a level or life is set up; the simulator announces it (ResetFollows) from the wait that
// always comes just before it.
#pragma once

#include "game/Game.h"

#include <array>
#include <cstdint>

namespace quorvel::sim {

struct SimCounters {
    std::int64_t LevelsCompleted = 0;
    std::int64_t ChipsReleased = 0;
    std::int64_t ChipsCaught = 0;
    std::int64_t BallsLost = 0; // every ball that left the field, multi-ball balls included
    std::int64_t LivesLost = 0; // losses that led to the next life, not to game over
    std::int64_t LaserShots = 0;
    std::int64_t GamesStarted = 0;
    std::int64_t GameTicks = 0; // GameTimer firings
    std::int64_t ChipTicks = 0; // BonusChipTimer firings
    std::int64_t LostTrack = 0; // slot indices that fell without an announced reset
};

class Observer {
  public:
    // Takes the game as it stands as the starting point, counting nothing.
    void Rebase(const Game& game);
    // Counts the changes since the last look.
    void Look(const Game& game);
    // The slot sets are about to be re-created before the next look.
    void ResetFollows() { resetFollows_ = true; }
    // Around a chip tick: the only step that can catch a chip.
    void BeforeChipTick(const GameState& s) { falling_ = s.BonusFalling; }
    void AfterChipTick(const Game& game);

    SimCounters Counts;

  private:
    static std::int64_t Growth(std::int16_t now, std::int16_t before, std::int64_t& lostTrack);

    std::int16_t bonusSlot_ = 0;
    std::int16_t laserSlot_ = 0;
    std::array<bool, kMaxBallIndex + 1> inPlay_{};
    std::array<bool, kBonusSlotMax + 1> falling_{};
    Phase phase_ = Phase::Idle;
    bool resetFollows_ = false;
};

} // namespace quorvel::sim
