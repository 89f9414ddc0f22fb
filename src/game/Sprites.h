// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite pictures the field is drawn with, the bonus chip kinds and the name sprite of each.
// The core names sprites; the presentation layer owns their pixels.
#pragma once

#include "game/Translate.h"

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
    std::string_view Text; // English; shown in the player's language, within the same box
    std::int16_t Width;    // box in px, the rectangle drawn and erased
    std::int16_t Height;
};

// The name sprite of each chip kind, in the kinds' order (Slow first).
inline constexpr std::array<NameSpriteInfo, kChipKinds> kNameSprites{{
    {QV_TRANSLATE_NOOP("ChipNames", "Slow"), 38, 16},
    {QV_TRANSLATE_NOOP("ChipNames", "Multiple Balls"), 97, 18},
    {QV_TRANSLATE_NOOP("ChipNames", "Reverse"), 63, 16},
    {QV_TRANSLATE_NOOP("ChipNames", "+1 Life"), 49, 21},
    {QV_TRANSLATE_NOOP("ChipNames", "15 Sec Invulnerability"), 152, 19},
    {QV_TRANSLATE_NOOP("ChipNames", "Wide Paddle"), 95, 16},
    {QV_TRANSLATE_NOOP("ChipNames", "+10 Laser Shots"), 114, 17},
    {QV_TRANSLATE_NOOP("ChipNames", "Fast"), 35, 16},
    {QV_TRANSLATE_NOOP("ChipNames", "Darkness"), 70, 16},
    {QV_TRANSLATE_NOOP("ChipNames", "Narrow Paddle"), 107, 16},
    {QV_TRANSLATE_NOOP("ChipNames", "Wrap Paddle"), 96, 19},
    {QV_TRANSLATE_NOOP("ChipNames", "Drop Bricks"), 85, 19},
    {QV_TRANSLATE_NOOP("ChipNames", "Raise Bricks"), 92, 16},
    {QV_TRANSLATE_NOOP("ChipNames", "Super Ball"), 76, 18},
    {QV_TRANSLATE_NOOP("ChipNames", "+2 Paddle Hits"), 105, 16},
    {QV_TRANSLATE_NOOP("ChipNames", "-5 Paddle Hits"), 103, 16},
    {QV_TRANSLATE_NOOP("ChipNames", "Mystery"), 59, 19},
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
