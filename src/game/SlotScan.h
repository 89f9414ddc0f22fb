// SPDX-License-Identifier: GPL-3.0-or-later
// Walking the live slots of a slot set (falling chips, flying shots) in index order without
// touching each unused slot: a level has 301 chip slots and 201 shot slots, and most ticks
// find only a few of them in use. Eight flags are tested per step. A loop keeps its plain
// bound and lets the helper step over the rest:
//   for (int i = NextSetFlag(f, 0, n); i <= n; i = NextSetFlag(f, i + 1, n))
// Flags and bound are read afresh at every step, as a loop over every slot reads them, so a
// rule that re-creates the slot set inside the loop is seen exactly as before.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace quorvel {

// The first index from `from` to `last` (both inclusive, `last` capped at the array's end)
// whose flag is set, or the capped `last` + 1 when there is none.
template <std::size_t N> int NextSetFlag(const std::array<bool, N>& flags, int from, int last) {
    static_assert(sizeof(bool) == 1);
    last = std::min(last, static_cast<int>(N) - 1);
    if (from < 0)
        from = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // A bool holds 0 or 1, so eight of them read as one word are zero only when all are.
        while (from + 8 <= last + 1) {
            std::uint64_t word;
            std::memcpy(&word, flags.data() + from, sizeof word);
            if (word != 0)
                return from + std::countr_zero(word) / 8;
            from += 8;
        }
    }
    for (; from <= last; ++from)
        if (flags[static_cast<std::size_t>(from)])
            return from;
    return std::max(from, last + 1);
}

} // namespace quorvel
