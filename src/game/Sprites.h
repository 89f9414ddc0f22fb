// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite pictures the field is drawn with, and the name sprite of each bonus kind.
// The core names sprites; the presentation layer owns their pixels.
#pragma once

#include "game/Translate.h"

#include <array>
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
    // Name sprites: picture, then its mask, in the order of NameSprite below.
    FirstName,
};

// The name sprites drawn above falling chips: blue text on black, in a box of fixed size.
enum class NameSprite : std::uint8_t {
    Slow,
    Multi,
    Reverse,
    Life,
    Secs15,
    Wide,
    LaserShots10,
    Fast,
    Darkness,
    Narrow,
    Wrap,
    Drop,
    Raise,
    Super,
    PaddleHits2,
    PaddleHits5,
    Mystery,
    Count
};

struct NameSpriteInfo {
    std::string_view Text; // English; shown in the player's language, within the same box
    std::int16_t Width;    // box in px, the rectangle drawn and erased
    std::int16_t Height;
};

inline constexpr std::array<NameSpriteInfo, static_cast<std::size_t>(NameSprite::Count)>
    kNameSprites{{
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

constexpr SpriteId NamePicture(NameSprite n) {
    return static_cast<SpriteId>(static_cast<int>(SpriteId::FirstName) + 2 * static_cast<int>(n));
}
constexpr SpriteId NameMask(NameSprite n) {
    return static_cast<SpriteId>(static_cast<int>(SpriteId::FirstName) + 2 * static_cast<int>(n) +
                                 1);
}
inline constexpr int kSpriteCount =
    static_cast<int>(SpriteId::FirstName) + 2 * static_cast<int>(NameSprite::Count);

// Sprite sizes in px.
inline constexpr int kBallSpriteSize = 24;
inline constexpr int kLaserSpriteSize = 16;
inline constexpr int kLaserDrawSize = 20; // lasers are erased and drawn as 20 x 20
inline constexpr int kChipSpriteSize = 16;

} // namespace quorvel
