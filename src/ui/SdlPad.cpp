// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SdlPad.h"

#include <QtGlobal>

#include <SDL.h>

#include <algorithm>

namespace quorvel {

std::unique_ptr<SdlPad> SdlPad::Start() {
    // No window of SDL's own is ever focused, and the program handles its own signals.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL reads both hints as the subsystems start, so they are set first. On failure no SdlPad is
    // made, so no destructor quits subsystems that never started.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        qWarning("quorvel: game controllers cannot be used (%s)", SDL_GetError());
        return nullptr;
    }
    // This uses new rather than make_unique because the constructor is private.
    return std::unique_ptr<SdlPad>(new SdlPad);
}

SdlPad::~SdlPad() {
    // Every controller is closed before the subsystems it was opened under are quit.
    for (void* controller : open_)
        SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

void SdlPad::Poll(std::vector<PadEvent>& events) {
    SDL_Event event;
    // Each call drains SDL's whole queue and appends to `events` without clearing it. Events of
    // kinds not handled here are still taken off the queue.
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // Sent for the controllers found at start too; `which` is a device index here.
            SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
            if (!controller)
                break;
            // A second Added for a controller already open yields the same pointer, so this check
            // keeps `open_` at one entry per controller and Connected accurate.
            if (std::find(open_.begin(), open_.end(), controller) != open_.end()) {
                SDL_GameControllerClose(controller); // opened already: only the count grew
                break;
            }
            open_.push_back(controller);
            // Pad is the instance id, not the device index, so it matches `which` in later button,
            // axis and removed events.
            events.push_back(
                {.What = PadEvent::Kind::Added,
                 .Pad = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))});
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // Here `which` is already an instance id, so the controller is looked up, not opened.
            // One that never made it into `open_` produces no Removed event.
            SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.cdevice.which);
            const auto it = std::find(open_.begin(), open_.end(), controller);
            if (!controller || it == open_.end())
                break;
            open_.erase(it);
            SDL_GameControllerClose(controller);
            events.push_back({.What = PadEvent::Kind::Removed, .Pad = event.cdevice.which});
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Control is SDL's button or axis number. Value is the axis position, in SDL's range
            // of -32768 to 32767.
            events.push_back({.What = event.type == SDL_CONTROLLERBUTTONDOWN
                                          ? PadEvent::Kind::ButtonDown
                                          : PadEvent::Kind::ButtonUp,
                              .Pad = event.cbutton.which,
                              .Control = event.cbutton.button});
            break;
        case SDL_CONTROLLERAXISMOTION:
            events.push_back({.What = PadEvent::Kind::Axis,
                              .Pad = event.caxis.which,
                              .Control = event.caxis.axis,
                              .Value = event.caxis.value});
            break;
        default:
            break; // the joysticks' own events, and the audio devices' when sound plays
        }
    }
}

} // namespace quorvel
