#include "tests/settings/CrashCycle.h"

#include "game/Game.h"
#include "game/SeededRandom.h"
#include "game/VirtualTimers.h"

#include <string>

namespace quorvel::crash {

namespace {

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

struct CycleClock final : Clock {
    DateTime Today;
    DateTime Now() const override { return Today; }
};

struct LoadedPictures final : Pictures {
    PictureLoad LoadBackground(const std::string&) override { return {}; }
};

// A player who says yes to everything, confirms the settings with values that change from
// cycle to cycle, and gives a name of the cycle's own.
struct CycleDialogs final : Dialogs {
    int Cycle = 0;
    MessageAnswer ShowMessage(MessageIcon, const std::string&, MessageButtons buttons) override {
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
    InfoAnswer ShowInfo(InfoKind) override { return InfoAnswer::Ok; }
    void ShowGameOver() override {}
    ContinueAnswer AskContinue() override { return ContinueAnswer::No; }
    std::optional<std::string> AskPlayerName(const std::string&) override {
        return "Player " + std::to_string(Cycle);
    }
    void ShowHighScores() override {}
    std::optional<GameSettingsAnswer> AskGameSettings(const GameSettingsValues&, bool) override {
        const auto pick = [this](int step, int lowest, int highest) {
            return static_cast<std::int16_t>(lowest + (Cycle * step) % (highest - lowest + 1));
        };
        GameSettingsValues v;
        v.InitialLevel = pick(1, 1, 70);
        v.BallSpeed = pick(3, 1, 20);
        v.BonusSpeed = pick(7, 1, 20);
        v.InitialBalls = pick(3, 1, 20);
        v.InitialLasers = pick(11, 0, 50);
        v.BonusOdds = pick(5, 0, 20);
        v.PaddleHitsBeforeDrop = pick(9, 0, 20);
        v.AccelerateBall = Cycle % 2 == 0;
        return GameSettingsAnswer{v, Cycle % 3 == 0};
    }
    std::optional<KeyMappingValues> AskKeyMapping(const KeyMappingValues&) override {
        return std::nullopt;
    }
    void ShowAbout(const std::string&, const std::string&) override {}
    void ShowRules(const std::string&) override {}
    std::string ChooseBackgroundFile(const std::string&) override { return {}; }
    void ShowWebPage(const std::string&) override {}
};

} // namespace

void RunCycle(Store& store, int cycle, const StageHook& stage) {
    VirtualTimers timers;
    NoCanvas canvas;
    NoSound sound;
    CycleDialogs dialogs;
    dialogs.Cycle = cycle;
    SeededRandom random(static_cast<std::uint64_t>(cycle));
    CycleClock clock;
    clock.Today = {2026,
                   static_cast<std::int16_t>(1 + cycle % 12),
                   static_cast<std::int16_t>(1 + cycle % 28),
                   12,
                   0,
                   0};
    LoadedPictures pictures;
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
