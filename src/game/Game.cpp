// SPDX-License-Identifier: GPL-3.0-or-later
// Construction, and the helpers every topic file uses to reach the sound and the
// information dialogs.
#include "game/Game.h"

#include "game/Levels.h"
#include "game/Numbers.h"
#include "game/PlayOptions.h"

#include <algorithm>

namespace quorvel {

namespace {

// An empty path also gets the slash, so "" becomes "/" and "games/q" becomes "games/q/".
std::string WithTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/')
        path.push_back('/');
    return path;
}

} // namespace

// The ports are kept as references, so each must outlive the Game.
Game::Game(GamePorts ports, std::string appPath)
    : timers_(ports.timers), canvas_(ports.canvas), sound_(ports.sound), dialogs_(ports.dialogs),
      store_(ports.store), random_(ports.random), clock_(ports.clock), pictures_(ports.pictures) {
    State.AppPath = WithTrailingSlash(std::move(appPath));
    View.MenuCheatMode.Visible = false;
    View.WindowTitle = std::string(kProductName);
    TextBuffer score;
    // The score line starts at 0, matching scoreShown_, so RewriteScoreLabel does nothing until
    // points are added.
    AppendFilled(score, texts_.Score, 0);
    View.ScoreText = std::string(score.View());
    // Storage for every text the ticks rewrite, so that rewriting never allocates.
    View.WindowTitle.reserve(64);
    View.ScoreText.reserve(64);
    View.BonusName.Caption.reserve(256);
    for (StatusLabel& label : View.Labels)
        label.Text.reserve(64);
    State.LevelLayout.reserve(256);
    // Periods in milliseconds; the game timer starts at kFirstGameTickMs, the pre-game period.
    const std::pair<TimerId, int> periods[] = {
        {TimerId::GameTimer, kFirstGameTickMs}, {TimerId::PaddleTimer, 10},
        {TimerId::BonusChipTimer, 15},          {TimerId::BonusNameTimer, 2000},
        {TimerId::SpeedTimer, 15000},           {TimerId::SuperBallTimer, 30000},
        {TimerId::DarknessTimer, 1000},         {TimerId::CheatTimer, 15000},
        {TimerId::DemoModeTimer, 5000}};
    for (const auto& [id, ms] : periods)
        timers_.SetInterval(id, ms);
    State.DemoFiredBricks.reserve(1024);
    PlaceBrickGrid(State);
}

void Game::PlaySound(std::string_view file) {
    if (!State.PlaySounds)
        return;
    // Built in a fixed buffer: the ticks play sounds and must not allocate for it.
    std::array<char, 1024> path{};
    // The folder part is capped at 960 characters, leaving 64 for the file name; a longer AppPath
    // is cut, not rejected.
    const std::size_t folder = std::min(State.AppPath.size(), path.size() - 64);
    State.AppPath.copy(path.data(), folder);
    // At most 63 characters of the name; the view gets its length, so no terminating zero is
    // needed.
    const std::size_t name =
        file.copy(path.data() + folder, std::min(file.size(), std::size_t{63}));
    sound_.PlaySoundEffect(std::string_view(path.data(), folder + name));
}

void Game::ShowInfoDialog(InfoKind kind) {
    const std::string_view flagKey = ShowFlagKey(kind);
    bool show = true;
    // A missing setting reads as "True", and a value that is not a flag leaves the dialog shown.
    if (auto flag = ParseFlag(ReadSetting(store_, kGameOptions, flagKey, "True")))
        show = *flag;
    if (!show)
        return;
    switch (dialogs_.ShowInfo(kind)) {
    case InfoAnswer::Ok:
        WriteSetting(store_, kGameOptions, flagKey, "True");
        break;
    case InfoAnswer::OkDoNotShowAgain:
        WriteSetting(store_, kGameOptions, flagKey, "False");
        break;
    // Closing the dialog leaves the stored flag as it was.
    case InfoAnswer::Closed:
        break;
    }
}

} // namespace quorvel
