#include "game/Numbers.h"

#include <cmath>
#include <limits>

namespace quorvel {

double RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is to-nearest-even by default.
    return std::nearbyint(value);
}

std::int16_t Round16(double value) {
    const double r = RoundHalfEven(value);
    if (!(r >= std::numeric_limits<std::int16_t>::min())) // also catches NaN
        return std::numeric_limits<std::int16_t>::min();
    if (r > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(r);
}

std::int16_t Clamp16(std::int64_t value) {
    if (value < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    if (value > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(value);
}

std::int32_t Clamp32(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

double Int(double x) {
    return std::floor(x);
}

bool OneInN(double n, double r) {
    return Int(n * r + 1.0) == 1.0;
}

std::string FormatGrouped(std::int64_t value) {
    const bool negative = value < 0;
    // Work in unsigned so that the most negative value has a magnitude too.
    std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(value) + 1u : static_cast<std::uint64_t>(value);
    std::string digits;
    int count = 0;
    do {
        if (count > 0 && count % 3 == 0)
            digits.insert(digits.begin(), ',');
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++count;
    } while (magnitude != 0);
    if (negative)
        digits.insert(digits.begin(), '-');
    return digits;
}

} // namespace quorvel
