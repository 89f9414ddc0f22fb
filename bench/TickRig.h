// SPDX-License-Identifier: GPL-3.0-or-later
// A game set up in a fixed, repeatable mid-level state for timing single ticks: a full brick
// field (level 68) with balls, laser shots and falling chips placed where no tick can hit
// anything, so every tick does the same work. Restore() puts the moving things back.
#pragma once

#include "game/Game.h"
#include "game/SeededRandom.h"
#include "game/VirtualTimers.h"
#include "sim/MemoryStore.h"
#include "sim/SimPorts.h"

#include <cstdint>
#include <vector>

namespace quorvel::bench {

enum class Load : std::uint8_t {
    Typical, // one ball, five laser shots, five falling chips
    Full     // seven balls, all 201 laser slots, all 301 chip slots
};

class TickRig {
  public:
    TickRig(Canvas& canvas, Load load);

    Game& TheGame() { return game_; }
    const GameState& Saved() const { return saved_; }
    // Back to the state right after set-up; cheap enough to run inside a timed loop.
    void Restore();

  private:
    void Place(Load load);

    VirtualTimers timers_;
    sim::SilentSound sound_;
    sim::AutoDialogs dialogs_;
    MemoryStore store_;
    SeededRandom random_{1};
    sim::FixedClock clock_;
    sim::LoadedPictures pictures_;
    Game game_;
    GameState saved_;
};

// One canvas operation, as a tick issued it.
struct CanvasOp {
    enum class Kind : std::uint8_t { Erase, And, Or, Draw, Clear, Present } What;
    SpriteId Sprite;  // a Draw's mask
    SpriteId Picture; // a Draw's picture
    int X, Y, W, H;
};

// Keeps the operations instead of drawing them.
class RecordingCanvas final : public Canvas {
  public:
    std::vector<CanvasOp> Ops;
    void Erase(int x, int y, int w, int h) override;
    void And(SpriteId s, int x, int y, int w, int h) override;
    void Or(SpriteId s, int x, int y, int w, int h) override;
    void Draw(SpriteId mask, SpriteId picture, int x, int y, int w, int h) override;
    void Clear() override;
    void Present() override;
};

// The canvas operations of one game tick or one chip tick at the given load.
std::vector<CanvasOp> RecordGameTick(Load load);
std::vector<CanvasOp> RecordChipTick(Load load);

} // namespace quorvel::bench
