// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the rules show while a game runs (status labels, chip messages, prompts), in the
// player's language. They are translated once, when the game is made, so that the ticks only
// copy them. A number goes where a pattern holds "%1".
#pragma once

#include <string>
#include <vector>

namespace quorvel {

struct PlayTexts {
    std::string Score;               // "Score: %1"
    std::string Level;               // "Level: %1"
    std::string LasersRemaining;     // "Lasers Remaining: %1"
    std::string LivesRemaining;      // "Lives Remaining: %1"
    std::string CollisionsRemaining; // "Collisions Remaining: %1"
    std::string WrapOn, WrapOff;
    std::string ReverseOn, ReverseOff;
    std::string InvulnerabilityOn, InvulnerabilityOff;
    std::string ScoringDoubled, ScoringNormal;
    std::string GameModeDefault, GameModeCustom, GameModeDemo, GameModeInvulnerable;

    std::string Slow, MultiBalls, PaddleReversed, AdditionalLife, Invulnerability, WidePaddle,
        TenLasers, Fast, NarrowPaddle, WrapPaddle, DropBricks, RaiseBricks, SuperBall,
        TwoPaddleHits, FivePaddleHits;
    std::string EndDoublePoints, EndSuperBall, EndInvulnerability;

    std::string LevelComplete; // "Level %1 Complete!"
    std::string NextLevelPrompt, NextLifePrompt;
    std::vector<std::string> LevelNames; // of the designed levels: "Level One"...
};

// The texts in the language of the installed translator (English without one).
PlayTexts TranslatedPlayTexts();

} // namespace quorvel
