// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/OpeningText.h"

#include "game/KeyNames.h"
#include "game/Product.h"
#include "game/Translate.h"

namespace quorvel {

namespace {

// Code 32 is shown as the translated "Space Bar" text. Every other code goes through KeyCharacter.
std::string FireKeyName(std::int16_t code) {
    return code == 32 ? Tr("Keys", "Space Bar") : KeyCharacter(code);
}

// A "Did you know?" hint of two lines.
std::string DidYouKnow(const char* lines) {
    // The outer frame is translated as a whole, with the hint placed at %1, so a translation can
    // change the frame and the hint apart from each other.
    return Fill(Tr("Hints", "\nDid you know?\n\n%1\n"), {Tr("Hints", lines)});
}

} // namespace

// The five placeholders are filled in order from the current key fields of the state. Only the
// fire key goes through FireKeyName, so the four aiming keys are always shown as characters.
std::string AimingKeysText(const GameState& s) {
    return Fill(Tr("Hints", "Aiming Keys:\n'%1' - reflects ball to the left\n'%2' - reflects ball "
                            "up\n'%3' - reflects ball to the right\n'%4'- ball is sent in a "
                            "random direction and speed\n'%5'- fires lasers"),
                {KeyCharacter(s.AimKeyLeft), KeyCharacter(s.AimKeyUp), KeyCharacter(s.AimKeyRight),
                 KeyCharacter(s.AimKeyRandom), FireKeyName(s.FireLaserKey)});
}

// The text does not depend on any state, so hint 2 and the start screen show the same words.
std::string StartText() {
    return Tr("Hints", "* Destroy Bricks using Balls and Laser Fire!\n* Catch falling bonus chips "
                       "to earn extra\n   points and skills\n* Avoid bonus chips containing "
                       "negative effects\n* Submit your best scores to the high score\n   web "
                       "site!\n");
}

// Only hints 1 and 11 read the state: hint 1 the key mapping, hint 11 the point values. Any h
// outside 1 to 15, including 0 and negatives, gives no text.
std::optional<std::string> HintText(int h, const GameState& s) {
    switch (h) {
    case 1:
        // The aiming-keys text is built first and then put inside a second translated pattern. A
        // change of key mapping therefore shows up the next time this hint is drawn.
        return Fill(Tr("Hints", "To use %1"), {AimingKeysText(s)});
    case 2:
        return StartText();
    case 3:
        return DidYouKnow(QV_TRANSLATE_NOOP(
            "Hints", "* You can use either the mouse or the\n    keyboard to control the paddle"));
    case 4:
        return DidYouKnow(QV_TRANSLATE_NOOP(
            "Hints",
            "* You can customize many of the game\n    features using the Settings dialog"));
    case 5:
        return Tr(
            "Hints",
            "\nDid you know?\n\n* You can submit high scores to the high\n    score web site");
    case 6:
        // The count is passed as a fixed string, so the translation never holds the number itself.
        return Fill(Tr("Hints", "\nFun filled facts:\n\n* There are %1 different bonus chips\n"),
                    {"17"});
    case 7:
        return Fill(Tr("Hints", "\nFun filled facts:\n\n* There are %1 pre-designed rounds in the "
                                "game.\n   Can you complete them all?"),
                    {"70"});
    case 8:
        return Tr("Hints",
                  "\nDid you know?\n\n* Upon completion of the pre-designed\n    levels, you "
                  "can continue to play indefinitely\n    using computer generated "
                  "levels!");
    case 9:
        return Tr("Hints",
                  "\nThere are three types of bricks:\n\n* Pink Bricks - Are destroyed with "
                  "1 hit\n* Red Bricks - Are destroyed with 2 hits\n* Maroon Bricks - Are "
                  "destroyed with 3 hits\n");
    case 10:
        return Tr("Hints", "\nDid you know?\n\n  You can fire lasers with your mouse?\n  When "
                           "playing with the mouse, a left click\n  will launch a laser.\n");
    case 11:
        // The point values pass through std::to_string, so they appear without grouping commas.
        return Fill(Tr("Hints", "\n%1 Scoring: You will earn\n\n* %2 points for each laser "
                                "collision\n* %3 points for each brick collision\n* %4 points "
                                "for catching a bonus chip\n"),
                    {kProductName, std::to_string(s.LaserPoints), std::to_string(s.BrickPoints),
                     std::to_string(s.BonusPoints)});
    case 12:
        return Tr("Hints", "\nAll points are doubled when:\n\n* You catch a 'Fast' bonus chip\n* "
                           "You catch a 'Narrow' bonus chip\n* You catch a 'Reverse' bonus "
                           "chip\n");
    case 13:
        return DidYouKnow(QV_TRANSLATE_NOOP(
            "Hints", "* You can remap the keys used for aiming\n    and launching the lasers"));
    case 14:
        return DidYouKnow(QV_TRANSLATE_NOOP(
            "Hints", "* You can sort the High Score list by\n    clicking on the column header"));
    case 15:
        return DidYouKnow(QV_TRANSLATE_NOOP(
            "Hints", "* You can aim the ball using the paddle?\n    Read the rules for details"));
    default:
        return std::nullopt;
    }
}

// For example, 14 gives 15, and 15 or 40 gives 1. A value below 1 is not wrapped, so 0 gives 1 and
// -5 gives -4.
int NextHint(int h) {
    // Computed wide: a stored 32767 must not overflow on its way back to 1.
    const long next = static_cast<long>(h) + 1;
    return next > kHintCount ? 1 : static_cast<int>(next);
}

} // namespace quorvel
