// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SeededRandom.h"

#include <sstream>

namespace quorvel {

double SeededRandom::Next() {
    constexpr double kUnit = 1.0 / 9007199254740992.0; // 2^-53
    ++draws_;
    // Shifting by 11 keeps the top 53 bits; times 2^-53 the largest result is (2^53 - 1) / 2^53,
    // below 1.
    return static_cast<double>(engine_() >> 11) * kUnit;
}

void SeededRandom::Restore(std::uint64_t seed, std::uint64_t draws) {
    engine_.seed(seed);
    // Each draw takes exactly one engine word, so discarding `draws` words lands where Next left
    // off; the cost grows with the count.
    engine_.discard(draws);
    seed_ = seed;
    draws_ = draws;
}

std::string SeededRandom::EngineState() const {
    std::ostringstream text;
    text << engine_;
    return text.str();
}

bool SeededRandom::RestoreEngine(std::uint64_t seed, std::uint64_t draws,
                                 const std::string& state) {
    // The text is read into a local engine so that a failed parse leaves this source untouched;
    // anything but whitespace after the state also fails.
    std::istringstream text(state);
    std::mt19937_64 engine;
    text >> engine;
    if (text.fail() || !(text >> std::ws).eof())
        return false;
    engine_ = engine;
    seed_ = seed;
    draws_ = draws;
    return true;
}

} // namespace quorvel
