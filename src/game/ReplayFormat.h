// SPDX-License-Identifier: GPL-3.0-or-later
// The replay file: a game is its whole starting state (the random source, the clock and every
// timer's phase, the input latches, the settings), then every input event and every dialog the
// rules opened, each stamped with the game's virtual time. The rules are deterministic given
// these, so feeding them back reproduces the game exactly.
//
// The file is plain text, one record a line; docs/replay-format.md describes it. This header
// holds what a replay is and how its text is read and written.
#pragma once

#include "game/Input.h"
#include "game/Ports.h"
#include "game/VirtualTimers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quorvel {

inline constexpr std::string_view kReplayMagic = "quorvel-replay";
inline constexpr int kReplayFormat = 2;

// Game time in a file never goes beyond this (about 31 years of play), so no sum of a time and
// a timer's period can overflow.
inline constexpr std::int64_t kMaxReplayTime = 1'000'000'000'000;
// The longest period a timer may have in a file (the game's longest is 15 s).
inline constexpr int kMaxTimerPeriod = 3'600'000;
// Up to this many draws the random source is restored by drawing again from its seed; beyond
// it, the file carries the generator's whole state, which restores at once.
inline constexpr std::uint64_t kMaxReplayedDraws = 1'000'000;

// Every dialog the rules can open; each is written down with its answer when it closes.
enum class DialogKind : std::uint8_t {
    Message,
    Info,
    GameOver,
    Continue,
    PlayerName,
    HighScores,
    Settings,
    KeyMapping,
    About,
    Rules,
    Background,
    WebPage,
};
inline constexpr int kDialogKinds = static_cast<int>(DialogKind::WebPage) + 1;

struct Setting;
// The stored switches a replay carries: those that decide which dialogs the rules open, and
// whether sounds play.
bool IsReplayedFlag(const Setting& row);

struct DialogRecord {
    std::int64_t Opened = 0; // virtual ms
    std::int64_t Closed = 0; // virtual ms: the record's time stamp
    DialogKind Kind = DialogKind::Message;
    // Message: MessageAnswer; Info: the kind and the answer; Continue: ContinueAnswer;
    // PlayerName: whether a name was given; Settings and KeyMapping: the values, or nothing
    // for Cancel; the others answer nothing.
    using Answer =
        std::variant<std::monostate, MessageAnswer, std::pair<InfoKind, InfoAnswer>, ContinueAnswer,
                     bool, std::optional<GameSettingsAnswer>, std::optional<KeyMappingValues>>;
    Answer Value;
};

// The input latches and the aim state: what the player's earlier input left for the ticks.
struct ReplayLatches {
    std::int16_t PaddleKeyHeld = 0;
    std::int16_t AimKeyPressed = 0;
    bool LastAimWasUp = false;
    bool RandomAimNext = false;
    std::int16_t MouseButtonDown = 0;
    std::int16_t BonusFrame = 0; // the chip colour cycle, which runs on from game to game
    friend bool operator==(const ReplayLatches&, const ReplayLatches&) = default;
};

struct ReplayCarried {
    bool InvulnerableNow = false;
    bool PaddleReversed = false;
    bool NarrowPaddle = false;
    bool PaddleWrapOn = false;
    bool FastMode = false;
    bool SuperBallOn = false;
    std::int16_t PaddleWidth = 0;
    friend bool operator==(const ReplayCarried&, const ReplayCarried&) = default;
};

// Where a recorded game starts: everything a fresh start-up does not already give.
struct ReplayStart {
    std::string Version;
    std::optional<DateTime> Recorded; // the day and time the game began, where a clock was known
    std::uint64_t Seed = 0;
    std::uint64_t Draws = 0;
    std::string Engine; // the generator's whole state, when the draws are too many to repeat
    std::int64_t Now = 0;
    VirtualTimers::Slots Timers{};
    double PaddleLeft = 0;
    std::int16_t MouseX = 0;
    std::int16_t MouseY = 0;
    ReplayLatches Latches;
    bool Invulnerable = false; // the menu's check mark
    bool DefaultSettings = true;
    // What a game can leave behind for the next, which the paddle's ticks read before the new
    // game is set up: the chips' effects still on (invulnerability, reversed keys, a narrow
    // paddle, wrapping, fast balls, the super ball) and the paddle's width.
    ReplayCarried Carried;
    // The play options, key and stored text, in the option table's order.
    std::vector<std::pair<std::string, std::string>> Options;
    // The stored switches that decide which dialogs open, and whether sounds play.
    std::vector<std::pair<std::string, std::string>> Flags;
};

// Where the game stands: written whenever the score, level or lives changed after a game tick,
// and at the end, where the lasers, bricks, balls and paddle are compared too.
struct ReplayMark {
    std::int64_t Time = 0;
    std::int32_t Score = 0;
    std::int16_t Level = 0;
    std::int16_t Lives = 0;
    friend bool operator==(const ReplayMark&, const ReplayMark&) = default;
};
struct ReplayEnd {
    ReplayMark Mark;
    std::int16_t Lasers = 0;
    std::int16_t Bricks = 0;
    std::int16_t Balls = 0; // balls in play minus one, as the game counts them
    double PaddleLeft = 0;
    friend bool operator==(const ReplayEnd&, const ReplayEnd&) = default;
};

struct Replay {
    ReplayStart Start;
    // Input events, in time order. Dialog records are kept apart: the player gives each back
    // when the rules open its dialog.
    std::vector<InputEvent> Events;
    std::vector<DialogRecord> Dialogs;
    std::vector<ReplayMark> Marks;
    std::optional<ReplayEnd> End;
    // A game cut short (the program was killed): the moment the recording stops, in place of
    // an end record.
    std::optional<std::int64_t> CutAt;
};

// Reads a replay file's text. On failure returns nothing and sets `error` to one line naming
// the line number and what is wrong with it. `unfinished` accepts the part of a game that was
// cut short (no end record; a last line without its newline is left out).
std::optional<Replay> ParseReplay(std::string_view text, std::string& error,
                                  bool unfinished = false);

// The same, for a file: a ".part" file is read as the unfinished game it is (every tool reads
// it so). An empty file, or one that is not a replay, gets the same message everywhere.
std::optional<Replay> ParseReplayFile(std::string_view fileName, std::string_view text,
                                      std::string& error);

// A ".part" file left by a game that was cut short, closed as a replay of what was played:
// its complete lines and a cut record at the last moment they name. Nothing when the text is
// not the start of a replay, with `error` saying why.
std::optional<std::string> CloseCutReplay(std::string_view partText, std::string& error);

// The lines of a file, without their newlines.
std::vector<std::string> FormatStart(const ReplayStart& start);
std::string FormatEvent(const InputEvent& event);
std::string FormatDialog(const DialogRecord& dialog);
std::string FormatMark(const ReplayMark& mark);
std::string FormatEnd(const ReplayEnd& end);
std::string FormatCut(std::int64_t time);

} // namespace quorvel
