// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SeededRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace quorvel {
namespace {

// Pinned draws: a change here changes every recorded seed and every simulator result.
TEST(SeededRandom, FirstDrawsOfTwoSeedsAreFixed) {
    struct Case {
        std::uint64_t Seed;
        std::array<double, 4> Draws;
    };
    const Case cases[] = {
        {1, {0.13387664401253263, 0.13640703636619722, 0.45121490384453811, 0.02102422841672702}},
        {20261216,
         {0.92259608178265495, 0.28800045041532685, 0.53145992627504202, 0.71782320444005343}},
    };
    for (const Case& c : cases) {
        SeededRandom random(c.Seed);
        for (double expected : c.Draws)
            EXPECT_EQ(random.Next(), expected) << "seed " << c.Seed;
    }
}

} // namespace
} // namespace quorvel
