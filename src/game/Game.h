// Game: owns the game state and what the window shows of it, and runs every rule.
// It reaches the outside world only through the ports it is given. The procedures keep
// the names the rules are known by; they live in topic files:
//   Game.cpp       start-up, shutdown, opening screen, status labels
//   Balls.cpp      ball motion, field edges, a lost ball, acceleration
//   Bricks.cpp     brick collisions, brick hits, the paddle-hit counter, drop and raise
//   Paddle.cpp     paddle collision and aiming, keyboard and mouse control
//   Lasers.cpp     laser shots
//   Loop.cpp       the game tick and the timer dispatch
//   Lifecycle.cpp  Play, level and life set-up, reset, game over
#pragma once

#include "game/GameState.h"
#include "game/Ports.h"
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
};

enum class GameType : std::int16_t { NewGame = 1, NextLevel = 2, NextLife = 3 };

// The phase of a game, as the Play button's caption records it.
enum class Phase : std::uint8_t { Idle, Playing, Paused, LevelComplete, BallLost, GameOver };

inline constexpr std::string_view kCaptionPlay = "&Play";
inline constexpr std::string_view kCaptionPause = "&Pause";
inline constexpr std::string_view kCaptionResume = "Res&ume";
inline constexpr std::string_view kCaptionNextLevel = "Next Le&vel";
inline constexpr std::string_view kCaptionNextLife = "&Next Life";
inline constexpr std::string_view kCaptionExit = "E&xit";
inline constexpr std::string_view kCaptionReset = "&Reset";

inline constexpr double kGuideLineY = 384.0; // the mouse area's top, px
inline constexpr int kGameTickMs = 25;       // the game timer's period while playing
inline constexpr int kFirstGameTickMs = 15;  // its period before the first game starts

class Game {
  public:
    // appPath is the program's folder; a trailing "/" is added when missing.
    Game(GamePorts ports, std::string appPath);

    GameState State;
    ViewState View;
    // Set while a game is over and its dialogs run, until the reset.
    bool GameOverShowing = false;

    // Start-up and shutdown.
    void StartUp();
    void OnFirstActivation();
    bool Shutdown(); // false: the player keeps the game and the window stays

    // The opening screen and the status labels.
    void ShowOpeningText();
    void ShowOpeningTextWithHint();
    void SetInformationLabels();
    void SetLabel(Status label, std::string_view text, LabelLook look = LabelLook::Normal);
    // "prefix" followed by the number, e.g. "Lasers Remaining: 10".
    void SetLabel(Status label, std::string_view prefix, std::int64_t number,
                  LabelLook look = LabelLook::Normal);
    void RewriteScoreLabel();
    void ShowGameModeLabel();
    void ShowLasersLabel();
    void ShowLivesLabel();

    // Commands and input.
    void PlayTheGame();
    void ResetGame();
    void KeyDown(std::int16_t key, bool modifierHeld);
    void KeyUp();
    void MouseMove(double x, double y);
    void MouseMoveOverLabel(double x);
    void MouseDown(std::int16_t button);
    void OnTimer(TimerId id);
    Phase CurrentPhase() const;

    // Level and life set-up; false when the continue question ended the game.
    bool InitializeGame(GameType gameType, bool multiple);
    void EnableTimers(bool enable);

    // The game tick and its steps.
    void GameTimerTick();
    void MoveBall(int ball);
    bool CheckForVerticalSideCollision(int ball);
    bool CheckForHorizontalSideCollision(int ball);
    bool CheckForBrickCollision(int brick, int ball);
    void HitaBrick(int brick, bool laserShot);
    void CheckForPaddleCollision(int ball);
    void FireLaser();
    bool CheckForLaserCollision(int brick, int laser);
    void TestLaserAgainstBricks(int laser);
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
    void ShowInfoDialog(InfoKind kind, std::string_view flagKey);

    void PlaySound(std::string_view file);
    void SetPlayCaption(std::string_view caption);
    bool PlayCaptionIs(std::string_view caption) const { return View.PlayCaption == caption; }
    bool DoublePoints() const;
    void AddPoints(std::int64_t points);
    void AimBall(int ball);
    void CountPaddleCollision();
    void LoseBall(int ball);
    void LevelComplete();
    void EndGame();
    void OfferHighScore();
    void ContinueDemo();
    void ApplyBonus(int kind);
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
};

// The default text of a stored setting, for every key read at start-up.
std::string_view SettingDefault(std::string_view key);

} // namespace quorvel
