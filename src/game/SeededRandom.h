// The game's one random source: the same seed gives the same draws on every platform and
// standard library, so any game can be replayed from its seed in the simulator.
#pragma once

#include "game/Ports.h"

#include <cstdint>
#include <random>

namespace quorvel {

class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    // A uniform draw in [0, 1) from the top 53 bits of the next 64-bit word. Built by hand:
    // the standard fixes the Mersenne Twister's words but not uniform_real_distribution.
    double Next() override;

  private:
    std::mt19937_64 engine_;
};

} // namespace quorvel
