// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/OpeningText.h"

#include "game/KeyNames.h"
#include "game/Product.h"

namespace quorvel {

namespace {

constexpr const char* kBreak = "\n";

std::string FireKeyName(std::int16_t code) {
    return code == 32 ? std::string("Space Bar") : KeyCharacter(code);
}

std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += kBreak;
    }
    return text;
}

std::string DidYouKnow(std::string_view first, std::string_view second) {
    return std::string(kBreak) + "Did you know?" + kBreak + kBreak + std::string(first) + kBreak +
           std::string(second) + kBreak;
}

} // namespace

std::string AimingKeysText(const GameState& s) {
    const std::string br = kBreak;
    return "Aiming Keys:" + br + "'" + KeyCharacter(s.AimKeyLeft) +
           "' - reflects ball to the left" + br + "'" + KeyCharacter(s.AimKeyUp) +
           "' - reflects ball up" + br + "'" + KeyCharacter(s.AimKeyRight) +
           "' - reflects ball to the right" + br + "'" + KeyCharacter(s.AimKeyRandom) +
           "'- ball is sent in a random direction and speed" + br + "'" +
           FireKeyName(s.FireLaserKey) + "'- fires lasers";
}

std::string StartText() {
    return Lines({"* Destroy Bricks using Balls and Laser Fire!",
                  "* Catch falling bonus chips to earn extra", "   points and skills",
                  "* Avoid bonus chips containing negative effects",
                  "* Submit your best scores to the high score", "   web site!"});
}

std::optional<std::string> HintText(int h, const GameState& s) {
    const std::string br = kBreak;
    switch (h) {
    case 1:
        return "To use " + AimingKeysText(s);
    case 2:
        return StartText();
    case 3:
        return DidYouKnow("* You can use either the mouse or the",
                          "    keyboard to control the paddle");
    case 4:
        return DidYouKnow("* You can customize many of the game",
                          "    features using the Settings dialog");
    case 5:
        return br + "Did you know?" + br + br + "* You can submit high scores to the high" + br +
               "    score web site";
    case 6:
        return br + "Fun filled facts:" + br + br + "* There are " + "17" +
               " different bonus chips" + br;
    case 7:
        return br + "Fun filled facts:" + br + br + "* There are " + "70" +
               " pre-designed rounds in the game." + br + "   Can you complete them all?";
    case 8:
        return br + "Did you know?" + br + br + "* Upon completion of the pre-designed" + br +
               "    levels, you can continue to play indefinitely" + br +
               "    using computer generated levels!";
    case 9:
        return br + "There are three types of bricks:" + br + br +
               "* Pink Bricks - Are destroyed with 1 hit" + br +
               "* Red Bricks - Are destroyed with 2 hits" + br +
               "* Maroon Bricks - Are destroyed with 3 hits" + br;
    case 10:
        return br + "Did you know?" + br + br + "  You can fire lasers with your mouse?" + br +
               "  When playing with the mouse, a left click" + br + "  will launch a laser." + br;
    case 11:
        return br + std::string(kProductName) + " Scoring: You will earn" + br + br + "* " +
               std::to_string(s.LaserPoints) + " points for each laser collision" + br + "* " +
               std::to_string(s.BrickPoints) + " points for each brick collision" + br + "* " +
               std::to_string(s.BonusPoints) + " points for catching a bonus chip" + br;
    case 12:
        return br + "All points are doubled when:" + br + br + "* You catch a 'Fast' bonus chip" +
               br + "* You catch a 'Narrow' bonus chip" + br +
               "* You catch a 'Reverse' bonus chip" + br;
    case 13:
        return DidYouKnow("* You can remap the keys used for aiming",
                          "    and launching the lasers");
    case 14:
        return DidYouKnow("* You can sort the High Score list by",
                          "    clicking on the column header");
    case 15:
        return DidYouKnow("* You can aim the ball using the paddle?",
                          "    Read the rules for details");
    default:
        return std::nullopt;
    }
}

int NextHint(int h) {
    // Computed wide: a stored 32767 must not overflow on its way back to 1.
    const long next = static_cast<long>(h) + 1;
    return next > kHintCount ? 1 : static_cast<int>(next);
}

} // namespace quorvel
