// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows of the game, as plain data. The rules write it; the window renders
// it and tests assert on it. No widget is ever touched from the core.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quorvel {

// The three looks of a status label and its bullet.
enum class LabelLook : std::uint8_t {
    Normal, // black, not bold, blue bullet
    Alert,  // red, bold, red bullet
    Bonus,  // green, bold, green bullet
};

struct StatusLabel {
    std::string Text;
    LabelLook Look = LabelLook::Normal;
};

// The nine labels of the status panel, in column order.
enum class Status : std::uint8_t {
    Level,           // lblLevel, Bullet1 (always blue)
    PaddleWrap,      // lblPaddleWrap, Bullet2
    PaddleReverse,   // lblPaddleReverse, Bullet3
    LasersRemaining, // lblLasersRemaining, Bullet4
    FieldMode,       // lblFieldMode, Bullet5
    GameMode,        // lblGameMode, Bullet6
    ScoringMode,     // lblScoringmode, Bullet7
    BallNumber,      // lblBallNumber, Bullet8
    PaddleHits,      // lblPaddleHits, Bullet9
    Count
};

// The state of a menu entry; its caption is the window's (mnuPlay shows PlayCaption).
struct MenuItem {
    bool Enabled = true;
    bool Checked = false;
    bool Visible = true;
};

// A label on the field that is centred on a vertical line, whatever its text's width.
struct TextLabel {
    std::string Text;
    bool Visible = false;
    double CentreX = 0.0; // px in the field
};

// The large label over the field that names caught chips and prompts for the next step.
struct BonusNameLabel {
    std::string Caption;
    bool Visible = false;
    double Top = 0.0;     // px in the field
    double CentreX = 0.0; // the label is centred on this x
    bool InFront = false;
};

enum class Pointer : std::uint8_t { Arrow, ArrowBoth };

struct PaddleView {
    double Left = 0.0; // px; may lie beyond the field's sides
    double Top = 0.0;
    std::int16_t Width = 120;
    std::int16_t Height = 17;
    bool Visible = false;
};

struct ViewState {
    std::string WindowTitle;
    std::string ScoreText; // lblScore

    std::string PlayCaption;  // cmdPlay and mnuPlay
    std::string ResetCaption; // cmdReset
    bool PlayEnabled = true;
    bool ResetEnabled = true;
    MenuItem MenuPlay;
    MenuItem MenuReset;
    MenuItem MenuDemoMode;
    MenuItem MenuCheatMode; // "&Invulnerable Mode", hidden until revealed
    MenuItem MenuSounds;    // "Play &Sounds": checked while sounds are on

    std::array<StatusLabel, static_cast<std::size_t>(Status::Count)> Labels{};

    TextLabel Presents;    // lblPresents
    TextLabel GameTitle;   // lblGameTitle
    TextLabel AimingTools; // lblAimingTools: the start text or a hint

    BonusNameLabel BonusName;
    bool DarknessVisible = false; // picBlack in front of the field
    bool GuideLineVisible = false;
    Pointer FieldPointer = Pointer::Arrow;
    bool Busy = false; // the main window shows the hourglass
    PaddleView Paddle;

    // Bumped by the rules whenever the whole window should be repainted at once.
    std::uint32_t FullRedraws = 0;
    // Bumped whenever the rules give the keyboard focus to the playing field.
    std::uint32_t FocusRequests = 0;

    StatusLabel& Label(Status s) { return Labels[static_cast<std::size_t>(s)]; }
    const StatusLabel& Label(Status s) const { return Labels[static_cast<std::size_t>(s)]; }
};

} // namespace quorvel
