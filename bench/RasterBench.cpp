// SPDX-License-Identifier: GPL-3.0-or-later
// The raster operations against the speed of memory: each blit is timed alternately with a
// memcpy of the same rows (same destination rows of the field, same source rows), in batches of
// the same size, so a busy machine slows both alike and the ratio stays meaningful.
#include "BenchClock.h"

#include "game/GameState.h"
#include "presentation/Surface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quorvel::bench {

namespace {

enum class Op { Copy, And, Or, AndOr };

// Somewhere inside the field, on no particular alignment, as sprites land.
constexpr int kAtX = 101;
constexpr int kAtY = 203;

void BM_Raster(benchmark::State& state, Op op, int w, int h) {
    Surface field(kFieldInnerWidth, kFieldInnerHeight, 0xFF808080);
    const Surface sprite(w, h, 0xFF3060C0);
    const int x = w >= field.Width() ? 0 : kAtX;
    const int y = h >= field.Height() ? 0 : kAtY;
    // About 64 k pixels a batch: long enough that reading the clock costs nothing that shows.
    const int batch = std::max(4, (1 << 16) / (w * h));

    double opSeconds = 0;
    double copySeconds = 0;
    for (auto _ : state) {
        const double t0 = ThreadCpuSeconds();
        for (int i = 0; i < batch; ++i) {
            switch (op) {
            case Op::Copy:
                field.Copy(sprite, 0, 0, x, y, w, h);
                break;
            case Op::And:
                field.And(sprite, 0, 0, x, y, w, h);
                break;
            case Op::Or:
                field.Or(sprite, 0, 0, x, y, w, h);
                break;
            case Op::AndOr:
                field.AndOr(sprite, sprite, 0, 0, x, y, w, h);
                break;
            }
            benchmark::ClobberMemory();
        }
        // The row length is hidden from the compiler, so that it calls the C library's memcpy
        // as the copy does instead of putting in a string instruction of its own.
        std::size_t rowBytes = static_cast<std::size_t>(w) * sizeof(std::uint32_t);
        benchmark::DoNotOptimize(rowBytes);
        const double t1 = ThreadCpuSeconds();
        for (int i = 0; i < batch; ++i) {
            std::uint32_t* d = field.Data() + static_cast<std::ptrdiff_t>(y) * field.Width() + x;
            const std::uint32_t* s = sprite.Data();
            for (int row = 0; row < h; ++row, d += field.Width(), s += w)
                std::memcpy(d, s, rowBytes);
            benchmark::ClobberMemory();
        }
        const double t2 = ThreadCpuSeconds();
        opSeconds += t1 - t0;
        copySeconds += t2 - t1;
    }
    const double blits = static_cast<double>(state.iterations()) * batch;
    state.counters["ns/blit"] = opSeconds * 1e9 / blits;
    state.counters["ns/memcpy"] = copySeconds * 1e9 / blits;
    state.counters["x_memcpy"] = copySeconds > 0 ? opSeconds / copySeconds : 0;
    state.counters["px/ns"] = opSeconds > 0 ? blits * w * h / (opSeconds * 1e9) : 0;
}

} // namespace

// A chip (16 x 16), a ball (24 x 24), a name label ("Multiple Balls", 97 x 18) and the whole
// field, as the game draws them.
BENCHMARK_CAPTURE(BM_Raster, And_Chip, Op::And, 16, 16);
BENCHMARK_CAPTURE(BM_Raster, Or_Chip, Op::Or, 16, 16);
BENCHMARK_CAPTURE(BM_Raster, Copy_Chip, Op::Copy, 16, 16);
BENCHMARK_CAPTURE(BM_Raster, AndOr_Chip, Op::AndOr, 16, 16);
BENCHMARK_CAPTURE(BM_Raster, And_Ball, Op::And, 24, 24);
BENCHMARK_CAPTURE(BM_Raster, Or_Ball, Op::Or, 24, 24);
BENCHMARK_CAPTURE(BM_Raster, And_Name, Op::And, 97, 18);
BENCHMARK_CAPTURE(BM_Raster, Or_Name, Op::Or, 97, 18);
BENCHMARK_CAPTURE(BM_Raster, Copy_Name, Op::Copy, 97, 18);
BENCHMARK_CAPTURE(BM_Raster, AndOr_Name, Op::AndOr, 97, 18);
BENCHMARK_CAPTURE(BM_Raster, And_Field, Op::And, kFieldInnerWidth, kFieldInnerHeight);
BENCHMARK_CAPTURE(BM_Raster, Or_Field, Op::Or, kFieldInnerWidth, kFieldInnerHeight);
BENCHMARK_CAPTURE(BM_Raster, Copy_Field, Op::Copy, kFieldInnerWidth, kFieldInnerHeight);

} // namespace quorvel::bench
