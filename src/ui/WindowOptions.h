// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own settings, which change no rule: the zoom of the window and whether the game
// pauses when the player turns to another application. They live in a section of their own,
// "Window", and are written at once when the player changes them. Also the zoom steps and the
// scale that fits a screen.
#pragma once

#include "game/Ports.h"

#include <QSize>

#include <array>
#include <string_view>

namespace quorvel {

inline constexpr std::string_view kZoomKey = "Zoom";
inline constexpr std::string_view kPauseWhenInactiveKey = "Pause When Inactive";

// The window's scales in percent, smallest first.
inline constexpr std::array<int, 4> kZoomSteps{100, 150, 200, 300};

struct WindowOptions {
    int Zoom = 100; // one of kZoomSteps
    bool PauseWhenInactive = true;
};

// What the store holds; a missing or unreadable value is its default.
WindowOptions ReadWindowOptions(const Store& store);
void WriteZoom(Store& store, int zoom);
void WritePauseWhenInactive(Store& store, bool pause);

// The largest step at which a window whose content is `content` at 100 % fits into `area`
// with `frame` (the window's border and title bar) around it; 100 at least.
int LargestFittingZoom(QSize content, QSize frame, QSize area);
// The next step up or down from `zoom`, no further than `largest`; `zoom` itself when there is
// none.
int ZoomStepUp(int zoom, int largest);
int ZoomStepDown(int zoom);

// The largest scale at which `content` fits into `area`, both ways.
double FitScale(QSize content, QSize area);

} // namespace quorvel
