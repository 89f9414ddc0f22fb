// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/settings/CrashCycle.h"

#include "game/SeededRandom.h"
#include "tests/game/Fakes.h"

#include <string>

namespace quorvel::crash {

void RunCycle(Store& store, int cycle, const StageHook& stage) {
    VirtualTimers timers;
    test::RecordingCanvas canvas;
    test::RecordingSound sound;
    test::FakePictures pictures;
    SeededRandom random(static_cast<std::uint64_t>(cycle));
    test::FixedClock clock;
    clock.Time = {2026,
                  static_cast<std::int16_t>(1 + cycle % 12),
                  static_cast<std::int16_t>(1 + cycle % 28),
                  12,
                  0,
                  0};
    // A player who says yes to everything, confirms the settings with values that change from
    // cycle to cycle, and gives a name of the cycle's own.
    test::ScriptedDialogs dialogs;
    const auto pick = [cycle](int step, int lowest, int highest) {
        return static_cast<std::int16_t>(lowest + (cycle * step) % (highest - lowest + 1));
    };
    dialogs.SettingsReply =
        GameSettingsAnswer{{pick(1, 1, 70), pick(3, 1, 20), pick(7, 1, 20), pick(3, 1, 20),
                            pick(11, 0, 50), pick(5, 0, 20), pick(9, 0, 20), cycle % 2 == 0},
                           cycle % 3 == 0};
    dialogs.NameReply = "Player " + std::to_string(cycle);
    dialogs.ContinueReplies = {ContinueAnswer::No};
    Game game(GamePorts{timers, canvas, sound, dialogs, store, random, clock, pictures},
              "/opt/quorvel/");
    timers.SetHandler([&game](TimerId id) { game.OnTimer(id); });

    stage("startup");
    game.StartUp();

    stage("play");
    game.PlayTheGame();
    timers.AdvanceBy(500);
    game.ResetGame();

    stage("settings");
    game.OpenSettings();

    stage("highscore");
    // Above every entry, and above the previous cycle's: it takes rank 1 and moves the rest.
    game.State.Score = 1'000'000 + cycle;
    game.CheckForHighScore();

    stage("exit");
    game.Shutdown();
    stage("done");
}

} // namespace quorvel::crash
