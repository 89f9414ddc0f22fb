// SPDX-License-Identifier: GPL-3.0-or-later
#include "TickRig.h"

#include "game/PlayOptions.h"

namespace quorvel::bench {

namespace {

// Written as the Initial Level setting before StartUp.
constexpr int kFullLevel = 68; // 106 bricks: the fullest designed field
constexpr int kTypicalShots = 5;
constexpr int kTypicalChips = 5;
// Between the field's lowest brick row (bottom at 321 px) and the paddle (top at 459 px):
// shots and balls there test every brick without touching one, and chips there are not caught.
constexpr std::int16_t kBallTop = 400;
constexpr std::int16_t kShotTop = 420;
// Chips start at 330 + 12 × (i mod 8) px, so from 330 to 414, all inside the band described above.
constexpr std::int16_t kChipTop = 330;

} // namespace

// The setting is written before StartUp and the new game, the moving things are placed after them,
// and only then is the state copied, so saved_ holds the placed positions that Restore returns to.
TickRig::TickRig(Canvas& canvas, Load load)
    : game_(GamePorts{timers_, canvas, sound_, dialogs_, store_, random_, clock_, pictures_},
            "quorvel-bench") {
    WriteSetting(store_, kPlayOptions, "Initial Level", std::to_string(kFullLevel));
    game_.StartUp();
    game_.InitializeGame(GameType::NewGame, false);
    Place(load);
    saved_ = game_.State;
}

void TickRig::Place(Load load) {
    GameState& s = game_.State;
    if (load == Load::Full)
        game_.InitializeGame(GameType::NextLife, true);
    // Balls rise through the open band; their speeds (at most 19 px) keep them off the walls.
    for (int i = 0; i <= s.BallCount; ++i) {
        s.BallX[i] = static_cast<std::int16_t>(60 + 110 * i);
        s.BallY[i] = kBallTop;
        s.BallGoingUp[i] = true;
    }
    // At full load every slot up to the maximum index is filled; x = 20 + (137 × i mod 850) keeps
    // each shot between 20 and 869, and the next-slot index points past the placed ones.
    const int shots = load == Load::Full ? kLaserSlotMax + 1 : kTypicalShots;
    for (int i = 0; i < shots; ++i) {
        s.LaserActive[i] = true;
        s.LaserX[i] = static_cast<std::int16_t>(20 + (i * 137) % 850);
        s.LaserY[i] = kShotTop;
    }
    s.NextLaserSlot = static_cast<std::int16_t>(shots);
    const int chips = load == Load::Full ? kBonusSlotMax + 1 : kTypicalChips;
    for (int i = 0; i < chips; ++i) {
        s.BonusFalling[i] = true;
        // Kinds cycle from 1 to kChipKinds, never 0; x stays between 10 and 869.
        s.BonusKind[i] = static_cast<ChipKind>(1 + i % kChipKinds);
        s.BonusX[i] = static_cast<std::int16_t>(10 + (i * 97) % 860);
        s.BonusY[i] = static_cast<std::int16_t>(kChipTop + 12 * (i % 8));
    }
    s.NextBonusSlot = static_cast<std::int16_t>(chips);
}

// Copies back only ball positions and directions and the shot and chip heights; anything else a
// tick changes stays changed.
void TickRig::Restore() {
    GameState& s = game_.State;
    s.BallX = saved_.BallX;
    s.BallY = saved_.BallY;
    s.BallGoingLeft = saved_.BallGoingLeft;
    s.BallGoingUp = saved_.BallGoingUp;
    s.LaserY = saved_.LaserY;
    s.BonusY = saved_.BonusY;
}

void RecordingCanvas::Erase(int x, int y, int w, int h) {
    // Sprite fields an operation does not use are filled with BallMask; Replay reads them only for
    // And, Or and Draw.
    Ops.push_back({CanvasOp::Kind::Erase, SpriteId::BallMask, SpriteId::BallMask, x, y, w, h});
}
void RecordingCanvas::And(SpriteId s, int x, int y, int w, int h) {
    Ops.push_back({CanvasOp::Kind::And, s, s, x, y, w, h});
}
void RecordingCanvas::Or(SpriteId s, int x, int y, int w, int h) {
    Ops.push_back({CanvasOp::Kind::Or, s, s, x, y, w, h});
}
void RecordingCanvas::Draw(SpriteId mask, SpriteId picture, int x, int y, int w, int h) {
    Ops.push_back({CanvasOp::Kind::Draw, mask, picture, x, y, w, h});
}
void RecordingCanvas::Clear() {
    Ops.push_back({CanvasOp::Kind::Clear, SpriteId::BallMask, SpriteId::BallMask, 0, 0, 0, 0});
}
void RecordingCanvas::Present() {
    Ops.push_back({CanvasOp::Kind::Present, SpriteId::BallMask, SpriteId::BallMask, 0, 0, 0, 0});
}

// Ops is cleared after the rig is built, dropping the drawing done during set-up, so only the one
// tick's operations come back; RecordChipTick does the same for a chip tick.
std::vector<CanvasOp> RecordGameTick(Load load) {
    RecordingCanvas canvas;
    TickRig rig(canvas, load);
    canvas.Ops.clear();
    rig.TheGame().GameTimerTick();
    return canvas.Ops;
}

std::vector<CanvasOp> RecordChipTick(Load load) {
    RecordingCanvas canvas;
    TickRig rig(canvas, load);
    canvas.Ops.clear();
    rig.TheGame().BonusChipTimerTick();
    return canvas.Ops;
}

} // namespace quorvel::bench
