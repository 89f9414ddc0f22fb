// SPDX-License-Identifier: GPL-3.0-or-later
// What a fuzz target does when a property it checks does not hold: abort, which libFuzzer
// reports with the input, as it does a crash.
#pragma once

#include <cstdlib>

namespace quorvel::fuzz {

inline void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace quorvel::fuzz
