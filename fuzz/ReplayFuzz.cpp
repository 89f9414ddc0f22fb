// SPDX-License-Identifier: GPL-3.0-or-later
// Replay files: the reader, strict and lenient, and a short run of whatever it accepts through
// the real rules, so strange recorded input (far-off pointer positions, odd key codes, settings
// answers outside the dialog's lists) is tried on the game itself.
#include "Check.h"
#include "game/Game.h"
#include "game/ReplayPlayer.h"
#include "game/SeededRandom.h"
#include "game/VirtualTimers.h"
#include "sim/MemoryStore.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace quorvel;

struct NoCanvas final : Canvas {
    void Erase(int, int, int, int) override {}
    void And(SpriteId, int, int, int, int) override {}
    void Or(SpriteId, int, int, int, int) override {}
    void Clear() override {}
    void Present() override {}
};

struct NoSound final : Sound {
    void PlaySoundEffect(std::string_view) override {}
};

struct NoonClock final : Clock {
    DateTime Now() const override { return DateTime{2026, 12, 16, 12, 0, 0}; }
};

struct NoPictures final : Pictures {
    PictureLoad LoadBackground(const std::string&) override { return {}; }
};

// Game time one input may run: enough for a few hundred game ticks.
constexpr std::int64_t kRunMs = 8000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<Replay> strict = ParseReplay(text, error);
    // Refused always with a reason, accepted never with one.
    fuzz::Check(strict.has_value() == error.empty());
    std::string lenientError;
    const std::optional<Replay> replay = ParseReplay(text, lenientError, true);
    fuzz::Check(replay.has_value() == lenientError.empty());
    // Whatever reads strictly also reads as an unfinished game, with the same records.
    if (strict)
        fuzz::Check(replay && replay->Events.size() == strict->Events.size() &&
                    replay->Dialogs.size() == strict->Dialogs.size());
    if (!replay)
        return 0;

    VirtualTimers timers;
    NoCanvas canvas;
    NoSound sound;
    ReplayDialogs answers;
    MemoryStore store;
    SeededRandom random(0);
    NoonClock clock;
    NoPictures pictures;
    Game game(GamePorts{timers, canvas, sound, answers, store, random, clock, pictures}, "/fuzz/");
    timers.SetHandler([&game](TimerId id) { game.OnTimer(id); });
    answers.Load(*replay, timers);
    ReplayPlayer player(*replay, game, timers, random, store);
    player.Begin();
    player.RunTo(std::min(player.EndTime(), timers.Now() + kRunMs));
    return 0;
}
