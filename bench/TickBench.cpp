// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one game tick and one chip tick, drawing included, at a typical and at the
// full load; and the floor set by the pixel work alone: the same rectangle operations
// replayed on the canvas (with its changed-area bookkeeping) and on the bare surfaces.
#include "BenchClock.h"
#include "TickRig.h"

#include "presentation/SpritePictures.h"
#include "presentation/SurfaceCanvas.h"
#include "sim/SimPorts.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace quorvel::bench {

namespace {

// Period between game ticks, in seconds; BudgetShare divides one tick's CPU time by it, so a 25 µs
// tick reports 100 × 0.000025 / 0.025 = 0.1 budget%.
constexpr double kGameTickBudget = 0.025; // s between game ticks
// Period between chip ticks; the same 25 µs tick against it reports about 0.17 budget%.
constexpr double kChipTickBudget = 0.015; // s between chip ticks

// Builds a field-sized canvas with the shape and name sprites and the built-in background, so
// ticks and replays draw the same sprites and erase from the same picture; each benchmark makes
// its own.
SurfaceCanvas MakeCanvas() {
    SurfaceCanvas canvas(kFieldInnerWidth, kFieldInnerHeight);
    InstallShapeSprites(canvas);
    sim::InstallSyntheticNameSprites(canvas);
    canvas.SetBackgroundPicture(BuiltInBackground());
    return canvas;
}

// Reports what share of the tick's period one tick takes, in percent of CPU time.
class BudgetShare {
  public:
    // The clock is read here, so whatever is built before the BudgetShare, such as the rig, is
    // left out of the share.
    BudgetShare(benchmark::State& state, double budget)
        : state_(state), budget_(budget), start_(ThreadCpuSeconds()) {}
    // Divides the CPU time since construction by the run's iterations, taking at least 1 so a run
    // with none does not divide by zero: 0.002 s over 100 iterations is 20 µs, which against 0.025
    // s writes 0.08. It runs as the function returns, so the checks after the loop are counted
    // too.
    ~BudgetShare() {
        const double perTick =
            (ThreadCpuSeconds() - start_) /
            static_cast<double>(std::max<benchmark::IterationCount>(state_.iterations(), 1));
        state_.counters["budget%"] = 100.0 * perTick / budget_;
    }
    // Not copyable: it holds a reference to the state and writes the counter from its destructor,
    // so a copy would write it twice.
    BudgetShare(const BudgetShare&) = delete;
    BudgetShare& operator=(const BudgetShare&) = delete;

  private:
    benchmark::State& state_;
    double budget_;
    double start_;
};

// A tick that hit a brick, caught a chip or lost a ball did other work than the one measured.
void ExpectNothingHit(benchmark::State& state, const GameState& before, const GameState& after) {
    // Restore puts back only positions and directions, so a hit in any iteration leaves the score,
    // brick count or flags changed to the end; comparing the final state with the saved one
    // therefore covers every tick, and SkipWithError marks the whole result as failed.
    if (after.Score != before.Score || after.BricksRemaining != before.BricksRemaining ||
        after.BonusFalling != before.BonusFalling || after.LaserActive != before.LaserActive ||
        after.BallInPlay != before.BallInPlay)
        state.SkipWithError("the tick hit something; the set-up no longer keeps ticks repeatable");
}

// Each iteration times a Restore and one game tick together; without the Restore the balls and
// shots would keep moving until they hit something.
void GameTick(benchmark::State& state, Load load) {
    SurfaceCanvas canvas = MakeCanvas();
    TickRig rig(canvas, load);
    const BudgetShare share(state, kGameTickBudget);
    for (auto _ : state) {
        rig.Restore();
        rig.TheGame().GameTimerTick();
    }
    ExpectNothingHit(state, rig.Saved(), rig.TheGame().State);
}

void ChipTick(benchmark::State& state, Load load) {
    SurfaceCanvas canvas = MakeCanvas();
    TickRig rig(canvas, load);
    const BudgetShare share(state, kChipTickBudget);
    for (auto _ : state) {
        rig.Restore();
        rig.TheGame().BonusChipTimerTick();
        // The game tick presents the field between chip ticks, which empties the change list.
        canvas.Present();
    }
    ExpectNothingHit(state, rig.Saved(), rig.TheGame().State);
}

// The operations as the tick issued them, on the canvas alone.
void Replay(SurfaceCanvas& canvas, const std::vector<CanvasOp>& ops) {
    // Issues each recorded operation with its recorded arguments, then presents once more so the
    // change list is empty when the next replay begins, whether or not the recording ended with a
    // Present.
    for (const CanvasOp& op : ops) {
        switch (op.What) {
        case CanvasOp::Kind::Erase:
            canvas.Erase(op.X, op.Y, op.W, op.H);
            break;
        case CanvasOp::Kind::And:
            canvas.And(op.Sprite, op.X, op.Y, op.W, op.H);
            break;
        case CanvasOp::Kind::Or:
            canvas.Or(op.Sprite, op.X, op.Y, op.W, op.H);
            break;
        case CanvasOp::Kind::Draw:
            canvas.Draw(op.Sprite, op.Picture, op.X, op.Y, op.W, op.H);
            break;
        case CanvasOp::Kind::Clear:
            canvas.Clear();
            break;
        case CanvasOp::Kind::Present:
            canvas.Present();
            break;
        }
    }
    canvas.Present();
}

// One canvas serves every iteration; the operations arrive already recorded, so recording is never
// timed, and the ops counter gives how many each replay issues.
void ReplayOnCanvas(benchmark::State& state, const std::vector<CanvasOp>& ops, double budget) {
    SurfaceCanvas canvas = MakeCanvas();
    const BudgetShare share(state, budget);
    for (auto _ : state) {
        Replay(canvas, ops);
    }
    state.counters["ops"] = static_cast<double>(ops.size());
}

// The same pixel work straight on the surfaces, without the canvas's bookkeeping: an Erase copies
// the rectangle from the background, And and Or apply the sprite from its top-left corner, a Draw
// applies mask and picture together with AndOr, and Clear and Present do nothing.
void ReplayOnSurfaces(benchmark::State& state, const std::vector<CanvasOp>& ops, double budget) {
    SurfaceCanvas canvas = MakeCanvas();
    Surface& field = canvas.Field();
    const Surface& background = canvas.Background();
    const BudgetShare share(state, budget);
    for (auto _ : state) {
        for (const CanvasOp& op : ops) {
            switch (op.What) {
            case CanvasOp::Kind::Erase:
                field.Copy(background, op.X, op.Y, op.X, op.Y, op.W, op.H);
                break;
            case CanvasOp::Kind::And:
                field.And(canvas.Sprite(op.Sprite), 0, 0, op.X, op.Y, op.W, op.H);
                break;
            case CanvasOp::Kind::Or:
                field.Or(canvas.Sprite(op.Sprite), 0, 0, op.X, op.Y, op.W, op.H);
                break;
            case CanvasOp::Kind::Draw:
                field.AndOr(canvas.Sprite(op.Sprite), canvas.Sprite(op.Picture), 0, 0, op.X, op.Y,
                            op.W, op.H);
                break;
            case CanvasOp::Kind::Clear:
            case CanvasOp::Kind::Present:
                break;
            }
        }
        // Marks the field's pixels as used so the writes are not optimised away.
        benchmark::DoNotOptimize(field.Data());
    }
}

// The full-load game tick over its canvas floor, both timed in the same run: batches of ticks
// and batches of replays alternate, so a busy machine slows both alike. Goal: x_floor <= 1.2.
void BM_GameTick_Full_OverCanvasFloor(benchmark::State& state) {
    // Counters are per tick over iterations × 8, so 100 iterations give 800 ticks; with 40 µs per
    // tick and 35 µs per replay x_floor is about 1.14, under the goal, and a floor time of zero
    // writes 0 rather than dividing.
    constexpr int kBatch = 8;
    constexpr double kGoal = 1.2;
    SurfaceCanvas tickCanvas = MakeCanvas();
    TickRig rig(tickCanvas, Load::Full);
    SurfaceCanvas floorCanvas = MakeCanvas();
    // Recorded once, before timing, from a separate rig at the same load.
    const std::vector<CanvasOp> ops = RecordGameTick(Load::Full);
    double tickSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        const double t0 = ThreadCpuSeconds();
        for (int i = 0; i < kBatch; ++i) {
            rig.Restore();
            rig.TheGame().GameTimerTick();
        }
        const double t1 = ThreadCpuSeconds();
        for (int i = 0; i < kBatch; ++i) {
            Replay(floorCanvas, ops);
        }
        const double t2 = ThreadCpuSeconds();
        tickSeconds += t1 - t0;
        floorSeconds += t2 - t1;
    }
    ExpectNothingHit(state, rig.Saved(), rig.TheGame().State);
    const double ticks = static_cast<double>(state.iterations()) * kBatch;
    state.counters["ns/tick"] = tickSeconds * 1e9 / ticks;
    state.counters["ns/floor"] = floorSeconds * 1e9 / ticks;
    state.counters["x_floor"] = floorSeconds > 0 ? tickSeconds / floorSeconds : 0;
    state.counters["goal"] = kGoal;
}

// Thin wrappers, one per load, so each case registers under its own name.
void BM_GameTick_Typical(benchmark::State& s) {
    GameTick(s, Load::Typical);
}
void BM_GameTick_Full(benchmark::State& s) {
    GameTick(s, Load::Full);
}
void BM_ChipTick_Typical(benchmark::State& s) {
    ChipTick(s, Load::Typical);
}
void BM_ChipTick_Full(benchmark::State& s) {
    ChipTick(s, Load::Full);
}

void BM_CanvasFloor_GameTick_Typical(benchmark::State& s) {
    ReplayOnCanvas(s, RecordGameTick(Load::Typical), kGameTickBudget);
}
void BM_CanvasFloor_GameTick_Full(benchmark::State& s) {
    ReplayOnCanvas(s, RecordGameTick(Load::Full), kGameTickBudget);
}
void BM_CanvasFloor_ChipTick_Typical(benchmark::State& s) {
    ReplayOnCanvas(s, RecordChipTick(Load::Typical), kChipTickBudget);
}
void BM_CanvasFloor_ChipTick_Full(benchmark::State& s) {
    ReplayOnCanvas(s, RecordChipTick(Load::Full), kChipTickBudget);
}
void BM_SurfaceFloor_GameTick_Full(benchmark::State& s) {
    ReplayOnSurfaces(s, RecordGameTick(Load::Full), kGameTickBudget);
}
void BM_SurfaceFloor_ChipTick_Full(benchmark::State& s) {
    ReplayOnSurfaces(s, RecordChipTick(Load::Full), kChipTickBudget);
}

} // namespace

// Reported in nanoseconds; the combined benchmark uses microseconds, as each of its iterations
// holds sixteen runs.
BENCHMARK(BM_GameTick_Typical)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_ChipTick_Typical)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_GameTick_Full)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_ChipTick_Full)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_CanvasFloor_GameTick_Typical)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_CanvasFloor_ChipTick_Typical)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_CanvasFloor_GameTick_Full)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_CanvasFloor_ChipTick_Full)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_SurfaceFloor_GameTick_Full)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_SurfaceFloor_ChipTick_Full)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_GameTick_Full_OverCanvasFloor)->Unit(benchmark::kMicrosecond);

} // namespace quorvel::bench
