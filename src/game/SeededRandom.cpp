// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SeededRandom.h"

namespace quorvel {

double SeededRandom::Next() {
    constexpr double kUnit = 1.0 / 9007199254740992.0; // 2^-53
    ++draws_;
    return static_cast<double>(engine_() >> 11) * kUnit;
}

void SeededRandom::Restore(std::uint64_t seed, std::uint64_t draws) {
    engine_.seed(seed);
    engine_.discard(draws);
    seed_ = seed;
    draws_ = draws;
}

} // namespace quorvel
