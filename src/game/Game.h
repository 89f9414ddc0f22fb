// Game: owns the game state and what the window shows of it, and runs every rule.
// It reaches the outside world only through the ports it is given.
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

class Game {
  public:
    // appPath is the program's folder; a trailing "/" is added when missing.
    Game(GamePorts ports, std::string appPath);

    GameState State;
    ViewState View;

    // Reads the settings into the game state and prepares the opening screen.
    void StartUp();
    // The first time the window becomes active.
    void OnFirstActivation();
    // Asks before abandoning a game, then writes the settings back. False: the window stays.
    bool Shutdown();

    void ShowOpeningText();
    // The opening screen with the next hint, as every reset shows it.
    void ShowOpeningTextWithHint();
    void SetInformationLabels();
    void ReversePaddles();

    void SetLabel(Status label, std::string text, LabelLook look = LabelLook::Normal);
    void RewriteScoreLabel();
    void ShowGameModeLabel();

  private:
    void ReportStartupError(StartupError number, const std::string& description);
    void ReadInteger(std::string_view section, std::string_view key, std::int16_t& field);
    void ReadFlag(std::string_view section, std::string_view key, bool& field);
    void LoadBackgroundPicture();
    void ShowInfoDialog(InfoKind kind, std::string_view flagKey);

    Timers& timers_;
    Canvas& canvas_;
    Sound& sound_;
    Dialogs& dialogs_;
    Store& store_;
    Random& random_;
    Clock& clock_;
    Pictures& pictures_;
    bool activatedOnce_ = false;
};

// The default text of a stored setting, for every key read at start-up.
std::string_view SettingDefault(std::string_view key);

} // namespace quorvel
