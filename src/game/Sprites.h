// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite pictures the field is drawn with, the bonus chip kinds and the name sprite of each.
// The core names sprites; the presentation layer owns their pixels.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorvel {

enum class SpriteId : std::uint8_t {
    BallMask,  // black disc on white, 24 x 24
    RedBall,   // the super ball, red disc on black, 24 x 24
    BlackBall, // never drawn; its width is the ball size
    Laser,     // red arrow on black, 16 x 16
    LaserMask,
    Bonus1, // chip colour frames, 16 x 16: red, magenta, cyan, yellow, green, blue
    Bonus2,
    Bonus3,
    Bonus4,
    Bonus5,
    Bonus6,
    BonusMask,
    // Name sprites: picture, then its mask, for each chip kind in the order of ChipKind below.
    FirstName,
};

// The seventeen kinds of bonus chip, numbered as they are drawn: Int(17 r) + 1.
enum class ChipKind : std::int16_t {
    None = 0, // an unused chip slot
    Slow = 1,
    Multi,
    Reverse,
    Life,
    Invulnerable,
    Wide,
    Lasers,
    Fast,
    Darkness,
    Narrow,
    Wrap,
    Drop,
    Raise,
    Super,
    TwoPaddleHits,
    FivePaddleHits,
    Mystery, // becomes one of the sixteen others when caught
};
inline constexpr int kChipKinds = 17;

// The name drawn above a falling chip: blue text on black, in a box of fixed size.
struct NameSpriteInfo {
    std::string_view Text;
    std::int16_t Width; // box in px, the rectangle drawn and erased
    std::int16_t Height;
};

// The name sprite of each chip kind, in the kinds' order (Slow first).
inline constexpr std::array<NameSpriteInfo, kChipKinds> kNameSprites{{
    {"Slow", 38, 16},
    {"Multiple Balls", 97, 18},
    {"Reverse", 63, 16},
    {"+1 Life", 49, 21},
    {"15 Sec Invulnerability", 152, 19},
    {"Wide Paddle", 95, 16},
    {"+10 Laser Shots", 114, 17},
    {"Fast", 35, 16},
    {"Darkness", 70, 16},
    {"Narrow Paddle", 107, 16},
    {"Wrap Paddle", 96, 19},
    {"Drop Bricks", 85, 19},
    {"Raise Bricks", 92, 16},
    {"Super Ball", 76, 18},
    {"+2 Paddle Hits", 105, 16},
    {"-5 Paddle Hits", 103, 16},
    {"Mystery", 59, 19},
}};

// The place of a chip kind, Slow to Mystery, in kNameSprites; None has the Mystery name.
constexpr std::size_t NameIndex(ChipKind kind) {
    const int k = static_cast<int>(kind);
    return static_cast<std::size_t>(k >= 1 && k <= kChipKinds ? k - 1 : kChipKinds - 1);
}
constexpr const NameSpriteInfo& NameSpriteOf(ChipKind kind) {
    return kNameSprites[NameIndex(kind)];
}
constexpr SpriteId NamePicture(ChipKind kind) {
    return static_cast<SpriteId>(static_cast<std::size_t>(SpriteId::FirstName) +
                                 2 * NameIndex(kind));
}
constexpr SpriteId NameMask(ChipKind kind) {
    return static_cast<SpriteId>(static_cast<std::size_t>(SpriteId::FirstName) +
                                 2 * NameIndex(kind) + 1);
}
inline constexpr int kSpriteCount = static_cast<int>(SpriteId::FirstName) + 2 * kChipKinds;

// Sprite sizes in px.
inline constexpr int kBallSpriteSize = 24;
inline constexpr int kLaserSpriteSize = 16;
inline constexpr int kLaserDrawSize = 20; // lasers are erased and drawn as 20 x 20
inline constexpr int kChipSpriteSize = 16;

} // namespace quorvel
