// SPDX-License-Identifier: GPL-3.0-or-later
// The number conventions every rule uses: 16-bit counters, round half to even,
// Int(x) as floor, odds of one in N, and the grouped score format.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// Rounds to the nearest whole number, a half going to the even neighbour.
double RoundHalfEven(double value);

// RoundHalfEven(n / 2.0) in whole numbers: the centre of a sprite of a whole size at a whole
// position, without the floating-point rounding call.
constexpr std::int64_t HalfRoundedEven(std::int64_t n) {
    const std::int64_t floorHalf = (n - (n & 1)) / 2;
    return (n & 1) == 0 ? floorHalf : floorHalf + (floorHalf & 1);
}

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

// A short text built without touching the heap, for the label texts the ticks rewrite.
// Text beyond its capacity is cut off.
class TextBuffer {
  public:
    static constexpr std::size_t kCapacity = 160;
    TextBuffer& operator<<(std::string_view text);
    TextBuffer& operator<<(std::int64_t value); // decimal, no blanks
    TextBuffer& AppendGrouped(std::int64_t value);
    std::string_view View() const { return {data_.data(), size_}; }
    void Clear() { size_ = 0; }

  private:
    std::array<char, kCapacity> data_{};
    std::size_t size_ = 0;
};

// `pattern` with the number in place of its first "%1" (grouped by threes when asked), so that
// a translation can put the number where its language wants it.
void AppendFilled(TextBuffer& text, std::string_view pattern, std::int64_t value,
                  bool grouped = false);

// "###,###,###,##0": digits grouped by threes with commas, a minus sign kept.
std::string FormatGrouped(std::int64_t value);

} // namespace quorvel
