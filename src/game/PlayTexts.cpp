// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PlayTexts.h"

#include "game/DesignedLevels.h"
#include "game/Game.h"
#include "game/Translate.h"

namespace quorvel {

// Each text is passed to Tr with a context word that groups it ("Status", "Bonus", "Game" or
// "Levels") and its English wording, so the result is in whatever language Tr gives at the moment
// of this call; a PlayTexts taken earlier is not updated afterwards.
PlayTexts TranslatedPlayTexts() {
    PlayTexts t;
    // Patterns keep "%1" where a number goes later, so a translation has to keep that marker for
    // the number to appear.
    t.Score = Tr("Status", "Score: %1");
    t.Level = Tr("Status", "Level: %1");
    t.LasersRemaining = Tr("Status", "Lasers Remaining: %1");
    t.LivesRemaining = Tr("Status", "Lives Remaining: %1");
    t.CollisionsRemaining = Tr("Status", "Collisions Remaining: %1");
    t.WrapOn = Tr("Status", "Wrap: On");
    t.WrapOff = Tr("Status", "Wrap: Off");
    t.ReverseOn = Tr("Status", "Reverse: On");
    t.ReverseOff = Tr("Status", "Reverse: Off");
    // "Invulnerabilty" is the game's own spelling of the "On" text; players know it so.
    t.InvulnerabilityOn = Tr("Status", "Invulnerabilty: On");
    t.InvulnerabilityOff = Tr("Status", "Invulnerability: Off");
    t.ScoringDoubled = Tr("Status", "Scoring: Doubled");
    t.ScoringNormal = Tr("Status", "Scoring: Normal");
    t.GameModeDefault = Tr("Status", "Game mode: Default");
    t.GameModeCustom = Tr("Status", "Game mode: Custom");
    t.GameModeDemo = Tr("Status", "Game mode: Demo");
    t.GameModeInvulnerable = Tr("Status", "Game mode: Invulnerable");

    // Chip messages; a "\n" splits a message over two lines, and the note about doubled points
    // rides along with the three bonuses whose text says scoring doubles.
    t.Slow = Tr("Bonus", "Slow");
    t.MultiBalls = Tr("Bonus", "Multi Balls");
    t.PaddleReversed = Tr("Bonus", "Paddle Reversed\n(all points are now worth double)");
    t.AdditionalLife = Tr("Bonus", "Additional Life Received");
    t.Invulnerability = Tr("Bonus", "Fifteen seconds of Invulnerability");
    t.WidePaddle = Tr("Bonus", "Wide Paddle");
    t.TenLasers = Tr("Bonus", "Ten Laser Shots Received");
    t.Fast = Tr("Bonus", "Fast\n(all points are now worth double)");
    t.NarrowPaddle = Tr("Bonus", "Narrow Paddle\n(all points are now worth double)");
    t.WrapPaddle = Tr("Bonus", "Wrap Paddle");
    t.DropBricks = Tr("Bonus", "Drop Bricks");
    t.RaiseBricks = Tr("Bonus", "Raise Bricks");
    t.SuperBall = Tr("Bonus", "Super Ball Mode");
    t.TwoPaddleHits = Tr("Bonus", "Two Paddle Hits Gained");
    t.FivePaddleHits = Tr("Bonus", "Five Paddle Hits Lost");
    t.EndDoublePoints = Tr("Bonus", "End Double Points Mode");
    t.EndSuperBall = Tr("Bonus", "End Super Ball Mode");
    t.EndInvulnerability = Tr("Bonus", "End Invulnerability Mode");

    t.LevelComplete = Tr("Game", "Level %1 Complete!");
    t.NextLevelPrompt = Tr("Game", kNextLevelPrompt.data());
    t.NextLifePrompt = Tr("Game", kNextLifePrompt.data());
    // One name per designed level, in the table's order, so LevelNames[i] names the level at index
    // i of kDesignedLevelTable.
    for (const DesignedLevel& level : kDesignedLevelTable)
        t.LevelNames.push_back(Tr("Levels", level.Name.data()));
    return t;
}

} // namespace quorvel
