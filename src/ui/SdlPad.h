// SPDX-License-Identifier: GPL-3.0-or-later
// Game controllers through SDL's game controller API: only the game controller and events
// subsystems are started, so SDL never opens a window of its own, and controller events arrive
// although no SDL window has the focus. Any controller SDL knows, from its mapping database or
// SDL_GAMECONTROLLERCONFIG, is opened when it is plugged in. Built into the gamepad module.
#pragma once

#include "ui/PadBackEnd.h"

#include <memory>

namespace quorvel {

class SdlPad final : public PadBackEnd {
  public:
    // Null, said on stderr, when SDL's game controllers cannot be started.
    static std::unique_ptr<SdlPad> Start();
    ~SdlPad() override;
    SdlPad(const SdlPad&) = delete;
    SdlPad& operator=(const SdlPad&) = delete;

    void Poll(std::vector<PadEvent>& events) override;
    int Connected() const override { return static_cast<int>(open_.size()); }

  private:
    SdlPad() = default;

    std::vector<void*> open_; // SDL_GameController*, one per plugged controller
};

} // namespace quorvel
