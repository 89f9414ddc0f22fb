// SPDX-License-Identifier: GPL-3.0-or-later
// Game: owns the game state and what the window shows of it, and runs every rule.
// It reaches the outside world only through the ports it is given. The procedures keep
// the names the rules are known by; they live in topic files:
//   Game.cpp            construction, and the sound and information-dialog helpers
//   StartUp.cpp         start-up, first activation, shutdown
//   Labels.cpp          the opening screen and the status labels
//   Score.cpp           points, double points and the score line
//   Latches.cpp         the keyboard and mouse latches
//   Loop.cpp            the timer dispatch and the game tick
//   Balls.cpp           ball motion, field edges, a lost ball, ball speeds
//   Bricks.cpp          brick collisions and brick hits
//   BrickDrop.cpp       the paddle-hit counter, and dropping and raising the brick field
//   Paddle.cpp          paddle collision and aiming, keyboard and mouse drive, reversal
//   Lasers.cpp          firing laser shots and their brick hits
//   Bonus.cpp           bonus chips: release, fall, catch, effects, timed modes, name label
//   Lifecycle.cpp       the phases: Play, level and life set-up, level complete, game over, reset
//   Modes.cpp           demo mode and invulnerable mode
//   HighScoreTable.cpp  loading, entering, clearing and storing the high score table
//   MenuCommands.cpp    menu commands, and the pausing rule of the dialogs they open
#pragma once

#include "game/GameState.h"
#include "game/PlayTexts.h"
#include "game/Ports.h"
#include "game/Translate.h"
#include "game/ViewState.h"

#include <string>

namespace quorvel {

struct GamePorts {
    Timers& timers;
    Canvas& canvas;
    Sound& sound;
    Dialogs& dialogs;
    Store& store;
    Random& random;
    Clock& clock;
    Pictures& pictures;
};

// Start-up error numbers shown in "Error N" messages.
enum class StartupError : int {
    NotANumber = 1001, // a stored integer that is not a 16-bit decimal number
    NotAFlag = 1002,   // a stored flag that is neither True/False nor a number
    BackgroundUnreadable = 1003,
    DamagedHighScores = 1004, // stored high score records that cannot be read
    Unplayable = 1005,        // a stored setting the game cannot be played with
};

enum class GameType : std::int16_t { NewGame = 1, NextLevel = 2, NextLife = 3 };

// The Play button's caption in each phase; GameOver keeps whatever caption it found.
std::string_view PlayCaptionFor(Phase phase);
// The captions are English here, as the rules compare them; the window shows them translated.
inline constexpr std::string_view kCaptionExit = QV_TRANSLATE_NOOP("Game", "E&xit");
inline constexpr std::string_view kCaptionReset = QV_TRANSLATE_NOOP("Game", "&Reset");

inline constexpr std::string_view kNextLevelPrompt =
    QV_TRANSLATE_NOOP("Game", "Click 'Next Level' or press 'Enter' to continue.");
inline constexpr std::string_view kNextLifePrompt =
    QV_TRANSLATE_NOOP("Game", "Click 'Next Life' or press 'Enter' to continue.");

// The release and the high score page address, as the build sets them.
inline constexpr std::string_view kVersion = QUORVEL_VERSION;
inline constexpr std::string_view kHighScorePageAddress = QUORVEL_HIGH_SCORE_PAGE_ADDRESS;

inline constexpr int kGameTickMs = 25;      // the game timer's period while playing
inline constexpr int kFirstGameTickMs = 15; // its period before the first game starts

class Game {
  public:
    // appPath is the program's folder; a trailing "/" is added when missing.
    Game(GamePorts ports, std::string appPath);

    GameState State;
    ViewState View;

    // Start-up and shutdown.
    void StartUp();
    void OnFirstActivation();
    // Stores the settings and the high score table. During a game the player is asked first
    // (askFirst), and false means the player keeps the game and the window stays.
    bool Shutdown(bool askFirst = true);

    // The opening screen and the status labels. Each Show...Label writes its label's text
    // and look from the game state, so every caller gets the same rule. The lives and lasers
    // labels take their look from the caller: only the rules that count down turn them red.
    void ShowOpeningText();
    void ShowOpeningTextWithHint();
    void SetInformationLabels();
    void ShowLevelLabel();
    void ShowWrapLabel();
    void ShowReverseLabel();
    void ShowLasersLabel(LabelLook look);
    void ShowLivesLabel(LabelLook look);
    // The alert look once a count that runs down has reached 0, else the normal one.
    static LabelLook AlertWhenNoneLeft(std::int16_t count);
    void ShowInvulnerabilityLabel(bool on);
    void ShowScoringLabel(bool doubled);
    void ShowGameModeLabel();
    // Every test of a visible brick asks for this, so the common case (no change) is inline.
    void RewriteScoreLabel() {
        if (State.Score != scoreShown_)
            WriteScoreLabel();
    }
    void WriteScoreLabel();

    // Commands and input.
    void PlayTheGame();
    void ResetGame();
    void KeyDown(std::int16_t key, bool modifierHeld);
    void KeyUp();
    void MouseMove(double x, double y);
    void MouseMoveOverLabel(double x);
    void MouseDown(std::int16_t button);
    void TogglePlaySounds();
    void ViewHighScores();
    void OpenSettings();
    void OpenKeyMapping();
    void CustomizeBackground();
    void ShowAbout();
    void ShowRules();
    void VisitHighScoreWebSite();
    void OnTimer(TimerId id);

    // The high score table. CheckForHighScore enters the score of the game just ended when it
    // beats an entry, asking for the player's name, and stores the table at once.
    void LoadHighScores();
    bool CheckForHighScore();
    bool ClearHighScores(); // asks first; true when the table was cleared

    // Level and life set-up; false when the continue question ended the game.
    bool InitializeGame(GameType gameType, bool multiple);
    void EnableTimers(bool enable);

    // The game tick and its steps.
    void GameTimerTick();
    void MoveBall(int ball);
    bool CheckForVerticalSideCollision(int ball);
    bool CheckForHorizontalSideCollision(int ball);
    bool CheckForBrickCollision(int brick, int ball);
    // The brick cells in index order until the first hit, as the tick tests them.
    bool TestBallAgainstBricks(int ball);
    void HitaBrick(int brick, bool laserShot);
    void CheckForPaddleCollision(int ball);
    void FireLaser();
    bool CheckForLaserCollision(int brick, int laser);
    // For each brick column, the lowest top a shot may have and still reach one of its visible
    // cells; a shot lower down misses the whole column.
    using ColumnReach = std::array<double, kBrickColumns>;
    ColumnReach ShotReachByColumn() const;
    // True when the shot hit a cell, after which the reach must be worked out again.
    bool TestLaserAgainstBricks(int laser, const ColumnReach& reach);
    void SpeedTimerTick();
    void DemoMode();

    // Paddle control.
    void PaddleTimerTick();
    void DrivePaddleWithMouse();
    void ReversePaddles();

    // The paddle-hit counter and the brick field moves.
    void UpdatePaddleHits();
    void ResetPaddleHits();
    void DropBricks();
    void RaiseBricks();

    // Bonus chips and the timed modes.
    void ReleaseBonusChip(int brick);
    void BonusChipTimerTick();
    void HideBonusLabel(int slot);
    void CheckForBonusCollision();
    void PlaceBonusLabel();
    void ShowBonusMessage(std::string_view text);
    void SuperBallTimerTick();
    void DarknessTimerTick();
    void CheatTimerTick();
    // The demo and invulnerable mode menu commands.
    void ToggleDemoMode();
    void ToggleInvulnerableMode();

  private:
    void ReportStartupError(StartupError number, const std::string& description);
    void ReadInteger(std::string_view section, std::string_view key, std::int16_t& field);
    void ReadFlag(std::string_view section, std::string_view key, bool& field);
    void LoadBackgroundPicture();
    // Shows the informational dialog unless its show flag says not to, and stores the
    // player's answer in the flag.
    void ShowInfoDialog(InfoKind kind);
    void SetLabel(Status label, std::string_view text, LabelLook look = LabelLook::Normal);
    // The pattern with the number in place of its "%1", e.g. "Lasers Remaining: 10".
    void SetLabel(Status label, std::string_view pattern, std::int64_t number,
                  LabelLook look = LabelLook::Normal);

    void PlaySound(std::string_view file);
    void ApplyGameSettings(const GameSettingsAnswer& answer);
    void ApplyKeyMapping(const KeyMappingValues& keys);
    // Shows a modal dialog with a running game's timers stopped; they start again afterwards
    // only while the Play button reads "&Pause". True when they did.
    template <typename ShowDialog> bool WithGamePaused(ShowDialog&& show);
    // The one place the phase changes; the Play captions follow it.
    void SetPhase(Phase phase);
    bool DoublePoints() const;
    void AddPoints(std::int64_t points);
    void AimBall(int ball);
    void CountPaddleCollision();
    bool LowestRowCanDrop() const;
    bool TopRowCanRise() const;
    void LoseBall(int ball);
    void LevelComplete();
    void EndGame();
    void OfferHighScore();
    void ContinueDemo();
    void ApplyBonus(ChipKind kind);
    void EndDoublePoints();
    void SetBallSpeeds(std::int16_t speed);
    void BuildLevel();
    void SetUpBalls(bool multiple);

    Timers& timers_;
    Canvas& canvas_;
    Sound& sound_;
    Dialogs& dialogs_;
    Store& store_;
    Random& random_;
    Clock& clock_;
    Pictures& pictures_;
    bool activatedOnce_ = false;
    std::int64_t scoreShown_ = 0; // the score the score line shows
    const PlayTexts texts_ = TranslatedPlayTexts();
};

} // namespace quorvel
