// SPDX-License-Identifier: GPL-3.0-or-later
// GameState: the one record of every game variable, read and written by every rule.
// Widths follow the game's conventions: counters are 16-bit, the score is 32-bit.
// All positions are pixels of the playing field, origin at its inner top-left corner.
#pragma once

#include "game/Ports.h"

#include <array>
#include <cstdint>
#include <string>

namespace quorvel {

inline constexpr int kBrickCells = 110; // 10 rows of 11 cells
inline constexpr int kBrickColumns = 11;
inline constexpr int kBrickWidth = 73;    // px
inline constexpr int kBrickHeight = 25;   // px
inline constexpr int kMaxBallIndex = 6;   // seven balls after a multi-ball start
inline constexpr int kLaserSlotMax = 200; // upper index of the laser slots
inline constexpr int kBonusSlotMax = 300; // upper index of the chip slots
inline constexpr int kHighScoreMax = 49;  // upper index of the high score table

// The outer size of the playing field that edge tests compare against, in px.
inline constexpr double kFieldWidth = 895.0;
inline constexpr double kFieldHeight = 489.0 + 1.0 / 3.0;
// The main window's outer width, px.
inline constexpr double kWindowWidth = 905.0;
// The top of the mouse area: the paddle follows the pointer only below this line, px.
inline constexpr double kGuideLineY = 384.0;
// The paddle's top lies this far above the field's bottom edge, px.
inline constexpr double kPaddleLineAboveBottom = 30.0;
// Bricks stop dropping once the top of their lowest row, to the nearest pixel, reaches this.
inline constexpr double kDropLimit = 330.0;
// The drawable inner area of the field, and the size of the field's off-screen image.
inline constexpr int kFieldInnerWidth = 891;
inline constexpr int kFieldInnerHeight = 485;

enum class BrickPicture : std::uint8_t { None, Pink, Red, Maroon };

// The phase of a game. The Play button's caption always matches it (see Game::SetPhase).
enum class Phase : std::uint8_t { Idle, Playing, Paused, LevelComplete, BallLost, GameOver };

// ChipKind, the seventeen kinds of bonus chip, lives in game/Sprites.h with their name sprites.

// One display cell of the brick grid. Left edges never move; tops move by half a brick.
struct BrickCell {
    bool Visible = false;
    std::int16_t Left = 0;
    double Top = 0.0;
    BrickPicture Picture = BrickPicture::None;
    std::uint32_t FillColour = 0xFFFFFF; // 0xRRGGBB
};

struct GameState {
    // Constants fixed at start-up.
    std::int16_t BrickPoints = 0;
    std::int16_t LaserPoints = 0;
    std::int16_t BonusPoints = 0;
    std::int16_t NormalPaddleWidth = 0;
    std::int16_t NarrowPaddleWidth = 0;
    std::int16_t WidePaddleWidth = 0;
    std::int16_t HighScoreMax = 0;
    std::string AppPath; // the program's folder, ending with "/"
    std::string DefaultBackgroundImage;
    DateTime SessionStart;

    // Settings mirror: working copies of the stored settings.
    std::int16_t InitialLevel = 0;
    std::int16_t BallSpeed = 0;  // px per game tick on each axis
    std::int16_t BonusSpeed = 0; // px per chip tick
    std::int16_t InitialBalls = 0;
    std::int16_t InitialLasers = 0;
    std::int16_t BonusOdds = 0; // one in N; 0 = never
    std::int16_t PaddleHitsBeforeDrop = 0;
    bool AccelerateBall = false;
    bool AimWithPaddle = false;
    bool MouseControl = false;
    bool ShowMouseGuide = false;
    std::int16_t PaddleSpeed = 0;   // keyboard step, px
    std::int16_t LeftPaddleKey = 0; // Windows virtual-key codes
    std::int16_t RightPaddleKey = 0;
    std::int16_t FireLaserKey = 0;
    std::int16_t AimKeyLeft = 0;
    std::int16_t AimKeyUp = 0;
    std::int16_t AimKeyRight = 0;
    std::int16_t AimKeyRandom = 0;
    bool PlaySounds = false;
    std::string BackgroundImage;
    std::string CurrentUser;
    std::string CurrentHometown;
    std::string CurrentState;
    std::string CurrentCountry;
    bool DefaultSettingsInUse = false;

    // Game flow.
    Phase GamePhase = Phase::Idle;
    bool GameInProgress = false;
    bool StopAfterPrelevels = false;
    std::int16_t CurrentLevel = 0;
    std::int32_t Score = 0;
    std::int16_t LivesRemaining = 0; // balls left besides the one in play
    std::int16_t LasersRemaining = 0;
    std::int16_t BricksRemaining = 0;
    std::int16_t PaddleHits = 0;
    std::string LevelLayout;
    bool DemoModeOn = false;
    bool InvulnerableMode = false;
    std::string DemoFiredBricks; // brick numbers already fired at, separated by ", "

    // Temporary effects of bonus chips.
    bool PaddleReversed = false;
    bool PaddleWrapOn = false;
    bool SuperBallOn = false;
    bool FastMode = false;
    bool NarrowPaddle = false;

    // Input latches, consumed by the ticks.
    std::int16_t PaddleKeyHeld = 0;
    std::int16_t AimKeyPressed = 0;
    bool LastAimWasUp = false;
    bool RandomAimNext = false;
    std::int16_t MouseButtonDown = 0; // 1 left, 2 right, 4 middle
    std::int16_t MouseX = 0;
    std::int16_t MouseY = 0;

    // Ball set, slots 0 to BallCount.
    std::int16_t BallCount = 0;   // upper index: 0 for one ball, 6 after a multi-ball start
    std::int16_t BallsInPlay = 0; // balls still in play minus one
    std::array<std::int16_t, kMaxBallIndex + 1> BallX{};
    std::array<std::int16_t, kMaxBallIndex + 1> BallY{};
    std::array<std::int16_t, kMaxBallIndex + 1> BallSize{};
    std::array<std::int16_t, kMaxBallIndex + 1> BallSpeedX{}; // magnitudes, px per game tick
    std::array<std::int16_t, kMaxBallIndex + 1> BallSpeedY{};
    std::array<bool, kMaxBallIndex + 1> BallGoingLeft{};
    std::array<bool, kMaxBallIndex + 1> BallGoingUp{};
    std::array<bool, kMaxBallIndex + 1> BallInPlay{};

    // Laser set, slots 0 to LaserSlots.
    std::int16_t LaserSlots = 0;
    std::int16_t NextLaserSlot = 0;
    std::array<std::int16_t, kLaserSlotMax + 1> LaserX{};
    std::array<std::int16_t, kLaserSlotMax + 1> LaserY{};
    std::array<bool, kLaserSlotMax + 1> LaserActive{};

    // Bonus chip set, slots 0 to BonusSlots.
    std::int16_t BonusSlots = 0;
    std::int16_t NextBonusSlot = 0;
    std::array<std::int16_t, kBonusSlotMax + 1> BonusX{};
    std::array<std::int16_t, kBonusSlotMax + 1> BonusY{};
    std::array<bool, kBonusSlotMax + 1> BonusFalling{};
    std::array<ChipKind, kBonusSlotMax + 1> BonusKind{};
    std::int16_t BonusFrame = 0;       // colour frame counter, 1 to 5 once used; never reset
    std::int16_t CurrentChipFrame = 1; // frame of the latest chip drawn; 1 after every set-up

    // Brick field.
    std::int16_t BrickCount = 0;
    std::array<std::int16_t, kBrickCells + 1> BrickHitsLeft{}; // indices 0 to BrickCount
    std::array<BrickCell, kBrickCells> Brick{};

    // High score table, entries 0 to HighScoreMax.
    std::array<std::string, kHighScoreMax + 1> HighScoreName;
    std::array<std::int16_t, kHighScoreMax + 1> HighScoreLevel{};
    std::array<DateTime, kHighScoreMax + 1> HighScoreDate{};
    std::array<std::int32_t, kHighScoreMax + 1> HighScoreScore{};
    std::int16_t NewHighScoreRank = 0;
};

} // namespace quorvel
