// SPDX-License-Identifier: GPL-3.0-or-later
// Input: everything the player does that reaches the rules, as values stamped with game time,
// and the one entry through which all of it passes. The window, the simulator, the replay
// player and the tests all give their input to an InputEntry, and a recorder attached to it
// writes down what passed, so a recorded game cannot take a path the live game did not.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorvel {

class Game;
class ReplayRecorder;
class SeededRandom;
class Store;
class VirtualTimers;

enum class InputKind : std::uint8_t {
    KeyDown,            // Code: virtual key; Modifier: Shift, Ctrl or Alt held
    KeyUp,              //
    MouseMove,          // X, Y: field coordinates
    MouseMoveOverLabel, // X
    MouseDown,          // Code: button
    Play,               // the Play button (also Pause, Resume, Next Level, Next Life)
    Reset,              // the Reset button
    DemoMode,           // Options > Demo Mode
    InvulnerableMode,   // Options > Invulnerable Mode
    // The other menu commands: most open a dialog, and those that pause the game restart its
    // timers when they close, so where they fall in the game's time is part of the game.
    Exit,                // Game > Exit, or the window's close box (asks first during a game)
    CustomizeBackground, // Options > Customize Background
    PlaySounds,          // Options > Play Sounds
    KeyMapping,          // Options > Key Mapping
    Settings,            // Options > Settings
    ClearHighScores,     // High Scores > Clear High Scores
    ViewHighScores,      // High Scores > View High Scores
    HighScoreWebSite,    // High Scores > Visit the High Score Web Site
    Rules,               // Help > Rules
    About,               // Help > About
};
inline constexpr int kInputKinds = static_cast<int>(InputKind::About) + 1;

// The word a replay file writes for each kind, in InputKind's order.
inline constexpr std::string_view kInputWords[kInputKinds] = {"key-down",
                                                              "key-up",
                                                              "mouse-move",
                                                              "mouse-over-label",
                                                              "mouse-down",
                                                              "play",
                                                              "reset",
                                                              "demo-mode",
                                                              "invulnerable-mode",
                                                              "exit",
                                                              "background",
                                                              "sounds",
                                                              "key-mapping",
                                                              "settings",
                                                              "clear-high-scores",
                                                              "view-high-scores",
                                                              "web-site",
                                                              "rules",
                                                              "about"};

struct InputEvent {
    std::int64_t Time = 0; // virtual ms
    InputKind Kind = InputKind::KeyUp;
    std::int16_t Code = 0;
    bool Modifier = false;
    double X = 0;
    double Y = 0;
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// True when the event, given to the game as it stands, starts a new game.
bool StartsNewGame(const Game& game, InputKind kind);

class InputEntry {
  public:
    InputEntry(Game& game, VirtualTimers& timers, SeededRandom& random, Store& store)
        : game_(game), timers_(timers), random_(random), store_(store) {}

    // A recording begins at the input that starts a new game.
    void SetRecorder(ReplayRecorder* recorder) { recorder_ = recorder; }
    // Gives the event to the rules at the clock's present moment, which stamps it. False only
    // for an Exit that the player called off.
    bool Apply(InputEvent event);
    // A recording runs and the game it follows is over.
    bool RecordedGameEnded() const;

  private:
    bool Dispatch(const InputEvent& event);

    Game& game_;
    VirtualTimers& timers_;
    SeededRandom& random_;
    Store& store_;
    ReplayRecorder* recorder_ = nullptr;
    // The recorded game has been seen under way: the command that starts it passes through
    // moments (its first dialog, its wait) when it is not yet.
    bool recordedGameUnderWay_ = false;
};

} // namespace quorvel
