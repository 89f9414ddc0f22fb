#include "game/SeededRandom.h"

namespace quorvel {

double SeededRandom::Next() {
    constexpr double kUnit = 1.0 / 9007199254740992.0; // 2^-53
    return static_cast<double>(engine_() >> 11) * kUnit;
}

} // namespace quorvel
