// SPDX-License-Identifier: GPL-3.0-or-later
// What the gamepad module (quorvel-gamepad.so, built from SdlPad) offers the program: the
// controllers' events, polled. The module holds everything that needs SDL, so the window
// paints before SDL is loaded.
#pragma once

#include <cstdint>
#include <vector>

namespace quorvel {

// A controller's buttons and axes, numbered as SDL's game controller API numbers them.
enum class PadButton : std::uint8_t {
    A = 0,
    B = 1,
    X = 2,
    Y = 3,
    Back = 4,
    Guide = 5,
    Start = 6,
    LeftStick = 7,
    RightStick = 8,
    LeftShoulder = 9,
    RightShoulder = 10,
    DpadUp = 11,
    DpadDown = 12,
    DpadLeft = 13,
    DpadRight = 14,
};
enum class PadAxis : std::uint8_t { LeftX = 0, LeftY = 1 };

struct PadEvent {
    enum class Kind : std::uint8_t { Added, Removed, ButtonDown, ButtonUp, Axis };
    Kind What = Kind::Added;
    std::int32_t Pad = 0;     // the controller, for as long as it is plugged in
    std::uint8_t Control = 0; // PadButton or PadAxis
    std::int16_t Value = 0;   // Axis: -32768 (left, up) to 32767
};

class PadBackEnd {
  public:
    virtual ~PadBackEnd() = default;
    // Appends what happened since the last call; never blocks.
    virtual void Poll(std::vector<PadEvent>& events) = 0;
    // Controllers plugged in and opened.
    virtual int Connected() const = 0;
};

// The module's one exported function: a new back end, which the caller owns; null when SDL's
// game controllers cannot be started (said on stderr). The name carries the interface's
// version, so a module built for another one is refused.
using CreatePadBackEndFunction = PadBackEnd* (*)();
inline constexpr char kCreatePadBackEnd[] = "quorvel_create_pad_back_end_1";

// The module's file name, beside the program or in its installed folder.
inline constexpr char kPadModuleName[] = "quorvel-gamepad.so";

} // namespace quorvel
