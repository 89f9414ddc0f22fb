// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one random source: the same seed gives the same draws on every platform and
// standard library, so any game can be replayed from its seed in the simulator.
#pragma once

#include "game/Ports.h"

#include <cstdint>
#include <random>
#include <string>

namespace quorvel {

class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed), seed_(seed) {}
    // A uniform draw in [0, 1) from the top 53 bits of the next 64-bit word. Built by hand:
    // the standard fixes the Mersenne Twister's words but not uniform_real_distribution.
    double Next() override;

    std::uint64_t Seed() const { return seed_; }
    // How many draws were made since the seed was set: with the seed, the whole state.
    std::uint64_t Draws() const { return draws_; }
    // Puts the source where it stood after `draws` draws from `seed`.
    void Restore(std::uint64_t seed, std::uint64_t draws);
    // The generator's whole state as text, and the way back: restores at once, however many
    // draws were made. False (and nothing changed) when the text is not such a state.
    std::string EngineState() const;
    bool RestoreEngine(std::uint64_t seed, std::uint64_t draws, const std::string& state);

  private:
    std::mt19937_64 engine_;
    std::uint64_t seed_;
    std::uint64_t draws_ = 0;
};

} // namespace quorvel
