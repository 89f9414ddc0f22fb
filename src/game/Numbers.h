// The number conventions every rule uses: 16-bit counters, round half to even,
// Int(x) as floor, odds of one in N, and the grouped score format.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

// Rounds to the nearest whole number, a half going to the even neighbour.
double RoundHalfEven(double value);

// Rounds half to even and narrows to 16 bits, saturating instead of wrapping
// so that an out-of-range value never becomes undefined behaviour.
std::int16_t Round16(double value);

// Narrows a wide integer to 16 bits, saturating at the range limits.
std::int16_t Clamp16(std::int64_t value);

// Narrows a wide integer to 32 bits, saturating at the range limits.
std::int32_t Clamp32(std::int64_t value);

// The largest whole number not above x.
double Int(double x);

// True for a draw r in [0, 1) that wins odds of one in n: Int(n * r + 1) = 1.
bool OneInN(double n, double r);

// "###,###,###,##0": digits grouped by threes with commas, a minus sign kept.
std::string FormatGrouped(std::int64_t value);

} // namespace quorvel
