// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvel {

// std::nearbyint rounds the halves to the even neighbour under the default mode, so 2.5 gives 2
// and 3.5 gives 4, where std::round would give 3 and 4.
double RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is to-nearest-even by default.
    return std::nearbyint(value);
}

// Rounding happens before the range test. So 32767.5 rounds to the even 32768 and then saturates
// to 32767, and -40000.2 gives -32768.
std::int16_t Round16(double value) {
    const double r = RoundHalfEven(value);
    if (!(r >= std::numeric_limits<std::int16_t>::min())) // also catches NaN
        return std::numeric_limits<std::int16_t>::min();
    if (r > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(r);
}

// A value of 40000 becomes 32767, not the -25536 that a plain cast would wrap to.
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

// Int is a floor, not a truncation toward zero, so Int(-0.5) is -1.
double Int(double x) {
    return std::floor(x);
}

// Int(n * r + 1) is 1 exactly when n * r is below 1. For n = 4 that means r below 0.25. With n = 0
// the test always wins.
bool OneInN(double n, double r) {
    return Int(n * r + 1.0) == 1.0;
}

// Only the part that still fits is copied, so a number can be cut off in the middle of its digits.
TextBuffer& TextBuffer::operator<<(std::string_view text) {
    const std::size_t n = std::min(text.size(), kCapacity - size_);
    std::copy_n(text.data(), n, data_.data() + size_);
    size_ += n;
    return *this;
}

namespace {

// Writes the digits of a magnitude backwards into the end of `digits`; returns the start.
char* WriteDigits(std::uint64_t magnitude, char* end, bool grouped) {
    // The do-while writes one digit even for zero, giving "0". With grouping, a comma goes in
    // before every fourth digit from the right, so 1234567 comes out as 1,234,567.
    int count = 0;
    do {
        if (grouped && count > 0 && count % 3 == 0)
            *--end = ',';
        *--end = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++count;
    } while (magnitude != 0);
    return end;
}

void AppendNumber(TextBuffer& out, std::int64_t value, bool grouped) {
    // Work in unsigned so that the most negative value has a magnitude too.
    const bool negative = value < 0;
    // For the most negative value, ~x + 1 gives the magnitude 9223372036854775808, which does not
    // fit in a signed type.
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(value) + 1u : static_cast<std::uint64_t>(value);
    // The widest result is 19 digits, 6 commas and a sign, 26 characters in all, so 32 leaves
    // room.
    std::array<char, 32> digits{};
    char* end = digits.data() + digits.size();
    char* start = WriteDigits(magnitude, end, grouped);
    if (negative)
        *--start = '-';
    out << std::string_view(start, static_cast<std::size_t>(end - start));
}

} // namespace

TextBuffer& TextBuffer::operator<<(std::int64_t value) {
    AppendNumber(*this, value, false);
    return *this;
}

TextBuffer& TextBuffer::AppendGrouped(std::int64_t value) {
    AppendNumber(*this, value, true);
    return *this;
}

// The buffer is a fresh one, and 26 characters is far under its capacity, so the text here is
// never cut.
std::string FormatGrouped(std::int64_t value) {
    TextBuffer text;
    text.AppendGrouped(value);
    return std::string(text.View());
}

// Only the first "%1" is replaced; any later one is copied as it stands. With no "%1", the pattern
// is appended and the value dropped. For example, "Score: %1 pts" with 12345, grouped, gives
// "Score: 12,345 pts".
void AppendFilled(TextBuffer& text, std::string_view pattern, std::int64_t value, bool grouped) {
    const std::size_t at = pattern.find("%1");
    if (at == std::string_view::npos) {
        text << pattern;
        return;
    }
    text << pattern.substr(0, at);
    if (grouped)
        text.AppendGrouped(value);
    else
        text << value;
    // Adding 2 skips the two characters of the "%1" marker.
    text << pattern.substr(at + 2);
}

} // namespace quorvel
