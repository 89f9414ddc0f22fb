// SPDX-License-Identifier: GPL-3.0-or-later
// The small interfaces through which the core talks to the outside world. The window,
// the simulator and the tests each plug in their own implementations.
#pragma once

#include "game/Sprites.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The named timers of the main window.
enum class TimerId : std::uint8_t {
    GameTimer,
    PaddleTimer,
    BonusChipTimer,
    BonusNameTimer,
    SpeedTimer,
    SuperBallTimer,
    DarknessTimer,
    CheatTimer,
    DemoModeTimer,
    Count
};

class Timers {
  public:
    virtual ~Timers() = default;
    // Starting a running timer keeps its running period; stop and start to restart it.
    virtual void Start(TimerId id) = 0;
    virtual void Stop(TimerId id) = 0;
    virtual void SetInterval(TimerId id, int ms) = 0;
    virtual int Interval(TimerId id) const = 0;
    virtual bool IsRunning(TimerId id) const = 0;
    // A blocking pause: the window keeps painting, but no timer fires and no input is handled.
    virtual void Wait(int ms) = 0;
};

// The playing field's off-screen image. Every operation clips at the field's edges.
class Canvas {
  public:
    virtual ~Canvas() = default;
    // Copies the rectangle from the background twin onto the field.
    virtual void Erase(int x, int y, int w, int h) = 0;
    // ANDs / ORs the top-left w x h of a sprite picture onto the field at (x, y).
    virtual void And(SpriteId sprite, int x, int y, int w, int h) = 0;
    virtual void Or(SpriteId sprite, int x, int y, int w, int h) = 0;
    // A sprite drawn through its mask: And with the mask, then Or with the picture, at the same
    // place. A canvas may do both in one pass; the pixels must be those of the two calls.
    virtual void Draw(SpriteId mask, SpriteId picture, int x, int y, int w, int h) {
        And(mask, x, y, w, h);
        Or(picture, x, y, w, h);
    }
    // Discards all drawing, leaving the background picture.
    virtual void Clear() = 0;
    // Shows what was drawn since the last present, in one step.
    virtual void Present() = 0;
};

class Sound {
  public:
    virtual ~Sound() = default;
    // Starts the WAV file and returns at once; a new effect replaces the one playing. A view,
    // so that the ticks can name the file without building a string on the heap.
    virtual void PlaySoundEffect(std::string_view path) = 0;
};

// Why the store could not keep what it was given, in words for the player.
struct StoreFailure {
    std::string Location; // the file (or whatever the store writes to)
    std::string Reason;   // the system's own explanation, such as "Permission denied"
};

class Store {
  public:
    virtual ~Store() = default;
    // The stored text, including what a batch that is still open has written.
    virtual std::optional<std::string> Read(const std::string& section,
                                            const std::string& key) const = 0;
    // Stores the value at once, or inside a batch with the batch. False when it could not be
    // stored.
    virtual bool Write(const std::string& section, const std::string& key,
                       const std::string& value) = 0;
    // The writes between BeginBatch and the matching CommitBatch are stored in one step: all of
    // them, or none when storing fails. Batches nest; the outermost commit stores. A store
    // that has no such step stores every write at once.
    virtual void BeginBatch() {}
    // False when the batch could not be stored.
    virtual bool CommitBatch() { return true; }
    // What went wrong the last time a write or a batch failed; empty when the store cannot say.
    virtual std::optional<StoreFailure> LastFailure() const { return std::nullopt; }
};

// Groups the writes made while it lives into one batch of `store`. Commit tells whether they
// were stored; a batch that is not committed explicitly is committed when it ends.
class StoreBatch {
  public:
    explicit StoreBatch(Store& store) : store_(store) { store_.BeginBatch(); }
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;
    ~StoreBatch() {
        if (open_)
            store_.CommitBatch();
    }
    bool Commit() {
        open_ = false;
        return store_.CommitBatch();
    }

  private:
    Store& store_;
    bool open_ = true;
};

class Random {
  public:
    virtual ~Random() = default;
    // A uniform draw in [0, 1).
    virtual double Next() = 0;
};

struct DateTime {
    std::int16_t Year = 0;
    std::int16_t Month = 0;
    std::int16_t Day = 0;
    std::int16_t Hour = 0;
    std::int16_t Minute = 0;
    std::int16_t Second = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

enum class MessageIcon : std::uint8_t { Information, Exclamation, Critical, Question };
enum class MessageButtons : std::uint8_t { Ok, YesNo };
enum class MessageAnswer : std::uint8_t { Ok, Yes, No };

enum class InfoKind : std::uint8_t {
    FirstPlay,
    Options,
    KeyMapping,
    Background,
    NonDefaultSettings,
    Scoring
};
enum class InfoAnswer : std::uint8_t {
    Closed, // the close box: nothing is stored
    Ok,     // show it again next time
    OkDoNotShowAgain
};

enum class ContinueAnswer : std::uint8_t { Yes, No, Closed };

// The seven game settings and ball acceleration, as the settings dialog edits them.
struct GameSettingsValues {
    std::int16_t InitialLevel = 0;
    std::int16_t BallSpeed = 0;
    std::int16_t BonusSpeed = 0;
    std::int16_t InitialBalls = 0;
    std::int16_t InitialLasers = 0;
    std::int16_t BonusOdds = 0;
    std::int16_t PaddleHitsBeforeDrop = 0;
    bool AccelerateBall = false;
    friend bool operator==(const GameSettingsValues&, const GameSettingsValues&) = default;
};
struct GameSettingsAnswer {
    GameSettingsValues Values;
    bool ShowAllInfo = false; // "&Show all informational dialogs" was ticked
};

// The keys, the paddle speed and the three control choices, as the key mapping dialog edits
// them. Key codes are virtual-key numbers.
struct KeyMappingValues {
    std::int16_t AimKeyUp = 0;
    std::int16_t AimKeyLeft = 0;
    std::int16_t AimKeyRight = 0;
    std::int16_t FireLaserKey = 0;
    std::int16_t AimKeyRandom = 0;
    std::int16_t PaddleSpeed = 0;
    std::int16_t LeftPaddleKey = 0;
    std::int16_t RightPaddleKey = 0;
    bool AimWithPaddle = false;
    bool MouseControl = false;
    bool ShowMouseGuide = false;
    friend bool operator==(const KeyMappingValues&, const KeyMappingValues&) = default;
};

struct PictureLoad {
    enum class Outcome : std::uint8_t { Loaded, NotFound, Unreadable } Result = Outcome::Loaded;
    // Why an existing file could not be read, without the file's name, which the caller gives.
    std::string Error;
};

// The modal conversations of the game. Each call returns when the player has answered.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A message box titled with the product name.
    virtual MessageAnswer ShowMessage(MessageIcon icon, const std::string& text,
                                      MessageButtons buttons) = 0;
    // One of the information dialogs that the player can silence.
    virtual InfoAnswer ShowInfo(InfoKind kind) = 0;
    // "Game Over", closed with OK.
    virtual void ShowGameOver() = 0;
    // After level 70: go on with generated levels?
    virtual ContinueAnswer AskContinue() = 0;
    // The name dialog, offering `current`: the name to store (never holding a comma), or
    // nothing when the player closed the dialog.
    virtual std::optional<std::string> AskPlayerName(const std::string& current) = 0;
    // The high score list of the game's table, with entry NewHighScoreRank blinking when it
    // is not 0. Its Clear button calls Game::ClearHighScores.
    virtual void ShowHighScores() = 0;
    // The settings dialog: the values chosen with OK, or nothing for Cancel and the close box.
    // With canApply false its OK button is disabled.
    virtual std::optional<GameSettingsAnswer> AskGameSettings(const GameSettingsValues& current,
                                                              bool canApply) = 0;
    // The key mapping dialog: the values chosen with OK, or nothing.
    virtual std::optional<KeyMappingValues> AskKeyMapping(const KeyMappingValues& current) = 0;
    // The About and Rules windows, with the texts the game built.
    virtual void ShowAbout(const std::string& info, const std::string& stats) = 0;
    virtual void ShowRules(const std::string& text) = 0;
    // The open-file dialog for a background picture, starting in `folder`: the chosen file's
    // full path, empty when cancelled.
    virtual std::string ChooseBackgroundFile(const std::string& folder) = 0;
    // Opens a page in the desktop's web browser; a failure is reported to the player there.
    virtual void ShowWebPage(const std::string& address) = 0;
};

// Loads pictures for the playing field.
class Pictures {
  public:
    virtual ~Pictures() = default;
    // Loads the background picture into the field and its twin. On failure both keep what
    // they held and the reason is returned.
    virtual PictureLoad LoadBackground(const std::string& path) = 0;
};

} // namespace quorvel
