// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SlotScan.h"
#include "game/SeededRandom.h"

#include <gtest/gtest.h>

#include <array>

namespace quorvel {
namespace {

// The slot-by-slot answer the word-at-a-time scan must give.
template <std::size_t N>
int PlainNextSetFlag(const std::array<bool, N>& flags, int from, int last) {
    const int capped = std::min(last, static_cast<int>(N) - 1);
    for (int i = std::max(from, 0); i <= capped; ++i)
        if (flags[static_cast<std::size_t>(i)])
            return i;
    return std::max(from, capped + 1);
}

// Sparse, dense and empty sets, with starts and bounds inside words, on word edges, below
// zero and past the array's end (as a slot bound read from the state may be).
TEST(SlotScan, NextSetFlagAgreesWithASlotBySlotScan) {
    SeededRandom random(7);
    for (const double density : {0.0, 0.01, 0.1, 0.5, 1.0}) {
        std::array<bool, 301> flags{};
        for (bool& f : flags)
            f = random.Next() < density;
        for (int from = -1; from <= 303; ++from)
            for (const int last : {-1, 0, 7, 8, 9, 150, 299, 300, 301, 32767})
                ASSERT_EQ(NextSetFlag(flags, from, last), PlainNextSetFlag(flags, from, last))
                    << "density " << density << " from " << from << " last " << last;
    }
}

// A set flag in the last byte of each word, and in the slots after the last whole word.
TEST(SlotScan, FindsFlagsAtWordEdgesAndInTheTail) {
    std::array<bool, 201> flags{};
    flags[7] = flags[8] = flags[199] = flags[200] = true;
    int seen[5] = {};
    int count = 0;
    for (int i = NextSetFlag(flags, 0, 200); i <= 200; i = NextSetFlag(flags, i + 1, 200))
        seen[count++] = i;
    ASSERT_EQ(count, 4);
    EXPECT_EQ(seen[0], 7);
    EXPECT_EQ(seen[1], 8);
    EXPECT_EQ(seen[2], 199);
    EXPECT_EQ(seen[3], 200);
}

} // namespace
} // namespace quorvel
