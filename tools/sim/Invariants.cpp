// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Invariants.h"

#include <algorithm>
#include <string_view>

namespace quorvel::sim {

namespace {

// Demo mode refills to this many, so the upper bound on lasers starts from whichever is larger,
// this or the game's own start.
constexpr std::int64_t kDemoLasers = 200; // what demo mode refills the lasers to
constexpr std::int64_t kLasersPerChip = 10;

// Builds the message from its parts; for example Describe("negative score", -5) gives "negative
// score (-5)".
std::string Describe(std::string_view what, std::int64_t value) {
    return std::string(what) + " (" + std::to_string(value) + ")";
}

// Returns the first counter outside its range, or an empty text. The upper bounds grow with the
// chips caught, because the bound assumes each chip can add at most one life and kLasersPerChip
// lasers.
std::string CheckCounters(const GameState& s, const SimCounters& counts) {
    if (s.Score < 0)
        return Describe("negative score", s.Score);
    // Widened to 64 bits before adding. For example, 3 initial balls and 4 chips caught allow up
    // to 7 lives.
    const std::int64_t maxLives = std::int64_t{s.InitialBalls} + counts.ChipsCaught;
    if (s.LivesRemaining < 0 || s.LivesRemaining > maxLives)
        return Describe("LivesRemaining outside 0 to InitialBalls + chips caught",
                        s.LivesRemaining);
    // A game may start with fewer than none; it fires nothing until chips bring it above 0.
    const std::int64_t minLasers = std::min<std::int64_t>(s.InitialLasers, 0);
    // For example, 50 initial lasers and 3 chips caught give max(50, 200) + 30 = 230.
    const std::int64_t maxLasers =
        std::max<std::int64_t>(s.InitialLasers, kDemoLasers) + kLasersPerChip * counts.ChipsCaught;
    if (s.LasersRemaining < minLasers || s.LasersRemaining > maxLasers)
        return Describe("LasersRemaining outside its start and its refills", s.LasersRemaining);
    // One past the last slot is allowed, because the next slot index can point past the last slot
    // index.
    if (s.NextLaserSlot < 0 || s.NextLaserSlot > kLaserSlotMax + 1)
        return Describe("NextLaserSlot outside 0 to 201", s.NextLaserSlot);
    if (s.NextBonusSlot < 0 || s.NextBonusSlot > kBonusSlotMax + 1)
        return Describe("NextBonusSlot outside 0 to 301", s.NextBonusSlot);
    return {};
}

std::string CheckBalls(const GameState& s) {
    if (s.BallCount != 0 && s.BallCount != kMaxBallIndex)
        return Describe("BallCount neither 0 nor 6", s.BallCount);
    if (s.BallsInPlay < -1 || s.BallsInPlay > s.BallCount)
        return Describe("BallsInPlay outside -1 to BallCount", s.BallsInPlay);
    int inPlay = 0;
    // Inclusive bound: slots 0 to BallCount can hold balls.
    for (int i = 0; i <= s.BallCount; ++i) {
        if (!s.BallInPlay[i])
            continue;
        ++inPlay;
        if (s.BallSpeedX[i] < 0 || s.BallSpeedY[i] < 0)
            return "ball " + std::to_string(i) + " has a negative speed";
    }
    // Slots past BallCount must all be out of play, or the count at 166 would miss them.
    for (int i = s.BallCount + 1; i <= kMaxBallIndex; ++i)
        if (s.BallInPlay[i])
            return "ball slot " + std::to_string(i) + " in play beyond BallCount";
    if (inPlay != s.BallsInPlay + 1)
        return "BallsInPlay is " + std::to_string(s.BallsInPlay) + " but " +
               std::to_string(inPlay) + " balls are in play";
    return {};
}

std::string CheckField(const GameState& s) {
    int visible = 0;
    for (int j = 0; j < kBrickCells; ++j) {
        const BrickCell& cell = s.Brick[j];
        if (!cell.Visible)
            continue;
        ++visible;
        // Written as a negated conjunction so that a NaN Top also fails, since every comparison
        // with NaN is false.
        if (!(cell.Top >= 0.0 && cell.Top + kBrickHeight <= kFieldHeight))
            return "brick " + std::to_string(j) + " lies outside the field (top " +
                   std::to_string(cell.Top) + ")";
        // The opening screen's frame is drawn with bricks that take no hits.
        if (s.GameInProgress && (s.BrickHitsLeft[j] < 1 || s.BrickHitsLeft[j] > 3))
            return "visible brick " + std::to_string(j) + " with " +
                   std::to_string(s.BrickHitsLeft[j]) + " hits left";
    }
    // Compared only during a game, because the opening screen's frame bricks are visible too.
    if (s.GameInProgress && visible != s.BricksRemaining)
        return "BricksRemaining is " + std::to_string(s.BricksRemaining) + " but " +
               std::to_string(visible) + " bricks are visible";
    // Only falling chips need a valid kind, from 1 to kChipKinds; the kinds in idle slots are not
    // checked.
    for (int i = 0; i <= kBonusSlotMax; ++i)
        if (const int kind = static_cast<int>(s.BonusKind[i]);
            s.BonusFalling[i] && (kind < 1 || kind > kChipKinds))
            return "falling chip " + std::to_string(i) + " of kind " + std::to_string(kind);
    return {};
}

// The simulator's own tallies against the effects the game asked to play.
std::string CheckTallies(const GameState& s, const SimCounters& counts, const SilentSound& sound) {
    if (counts.LostTrack != 0)
        return "a slot set was re-created without the wait that announces it";
    // The effect counts are compared only when PlaySounds is set.
    if (!s.PlaySounds)
        return {};
    // Each shot counted from the growth of the laser slot index must match one Laser.wav that was
    // played.
    if (counts.LaserShots != sound.Played(Effect::Laser))
        return "counted " + std::to_string(counts.LaserShots) + " laser shots, heard " +
               std::to_string(sound.Played(Effect::Laser));
    if (counts.ChipsCaught != sound.Played(Effect::CollectBonus))
        return "counted " + std::to_string(counts.ChipsCaught) + " chips caught, heard " +
               std::to_string(sound.Played(Effect::CollectBonus));
    return {};
}

} // namespace

// The score check comes first and always updates lastScore_, so the next call compares against
// this call's score even when a later check fails.
std::string InvariantChecker::Check(const Game& game, const SimCounters& counts,
                                    const SilentSound& sound) {
    const GameState& s = game.State;
    // NewGame resets lastScore_ to 0, so a fresh game that starts from zero does not trip this
    // check.
    if (s.Score < lastScore_)
        return "score fell from " + std::to_string(lastScore_) + " to " + std::to_string(s.Score);
    lastScore_ = s.Score;
    // All four checks run while the list is built, before the loop looks at any of them; the loop
    // then returns the first non-empty result, in this order.
    for (std::string problem :
         {CheckCounters(s, counts), CheckBalls(s), CheckField(s), CheckTallies(s, counts, sound)})
        if (!problem.empty())
            return problem;
    return {};
}

} // namespace quorvel::sim
