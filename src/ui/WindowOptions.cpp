// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowOptions.h"

#include "game/PlayOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace quorvel {

// Starts from the struct's defaults and replaces a field only when its stored text reads cleanly.
// A zoom must be a whole decimal number with nothing after it and must be one of kZoomSteps, so
// "150" is taken while "150%" or "125" leave 100.
WindowOptions ReadWindowOptions(const Store& store) {
    WindowOptions options;
    const std::string zoom = ReadSetting(store, kWindowSection, kZoomKey, SettingDefault(kZoomKey));
    int value = 0;
    const auto [end, error] = std::from_chars(zoom.data(), zoom.data() + zoom.size(), value);
    if (error == std::errc() && end == zoom.data() + zoom.size() &&
        std::find(kZoomSteps.begin(), kZoomSteps.end(), value) != kZoomSteps.end())
        options.Zoom = value;
    // A flag that cannot be read leaves the default, true.
    if (const std::optional<bool> pause = ParseFlag(ReadSetting(
            store, kWindowSection, kPauseWhenInactiveKey, SettingDefault(kPauseWhenInactiveKey))))
        options.PauseWhenInactive = *pause;
    return options;
}

void WriteZoom(Store& store, int zoom) {
    WriteSetting(store, kWindowSection, kZoomKey, std::to_string(zoom));
}

void WritePauseWhenInactive(Store& store, bool pause) {
    WriteSetting(store, kWindowSection, kPauseWhenInactiveKey, FlagText(pause));
}

// Every step is tried and the last one that fits is kept, so the result is the largest fitting
// step; when none fits, the result is 100. Example: content 640 x 480, frame 16 x 39, area 1280 x
// 1000: 150 gives 976 x 759 and fits, while 200 gives 1296 wide and does not, so the result is
// 150.
int LargestFittingZoom(QSize content, QSize frame, QSize area) {
    int largest = kZoomSteps.front();
    for (const int zoom : kZoomSteps) {
        // Rounded up, as the window is sized.
        const QSize outer(
            static_cast<int>(std::ceil(content.width() * zoom / 100.0)) + frame.width(),
            static_cast<int>(std::ceil(content.height() * zoom / 100.0)) + frame.height());
        if (outer.width() <= area.width() && outer.height() <= area.height())
            largest = zoom;
    }
    return largest;
}

// upper_bound finds the first step strictly above zoom, so a zoom between steps, such as 120, goes
// up to 150; a step above largest leaves zoom where it is.
int ZoomStepUp(int zoom, int largest) {
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom);
    return next != kZoomSteps.end() && *next <= largest ? *next : zoom;
}

// lower_bound finds the first step not below zoom, and the one before it is the next smaller: 200
// gives 150, 120 gives 100, and 100 stays 100.
int ZoomStepDown(int zoom) {
    const auto next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom);
    return next != kZoomSteps.begin() ? *(next - 1) : zoom;
}

// A size with a zero or negative side gives 1.0, which also keeps the divisions below from
// dividing by zero. Otherwise the tighter ratio wins: 800 x 600 into 1600 x 900 gives min(2, 1.5)
// = 1.5.
double FitScale(QSize content, QSize area) {
    if (content.isEmpty() || area.isEmpty())
        return 1.0;
    return std::min(static_cast<double>(area.width()) / content.width(),
                    static_cast<double>(area.height()) / content.height());
}

} // namespace quorvel
