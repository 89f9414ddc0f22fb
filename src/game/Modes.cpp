// SPDX-License-Identifier: GPL-3.0-or-later
// The two special modes of the Options menu: demo mode, with its turn in the game tick and
// its automatic continuation, and invulnerable mode, with the end of a chip's invulnerability.
#include "game/Game.h"
#include "game/Numbers.h"
#include "game/PlayOptions.h"

namespace quorvel {

void Game::ToggleDemoMode() {
    if (!View.MenuDemoMode.Checked) {
        SetLabel(Status::GameMode, texts_.GameModeDemo, LabelLook::Alert);
        View.MenuDemoMode.Checked = true;
        View.MenuCheatMode.Enabled = false;
        State.DemoModeOn = true;
        timers_.Start(TimerId::DemoModeTimer);
        View.PlayEnabled = false;
        View.MenuPlay.Enabled = false;
        PlayTheGame();
    } else {
        ResetGame();
        View.MenuCheatMode.Enabled = true;
    }
    State.InvulnerableMode = View.MenuCheatMode.Checked;
    ++View.FocusRequests;
}

void Game::ToggleInvulnerableMode() {
    if (View.MenuCheatMode.Checked) {
        View.MenuCheatMode.Checked = false;
        // Demo mode starts only from the opening screen; during a game the reset enables it.
        View.MenuDemoMode.Enabled = !State.GameInProgress;
        State.InvulnerableMode = false;
        EvaluateDefaultSettings(State, View.MenuDemoMode.Checked);
        ShowGameModeLabel();
    } else {
        State.InvulnerableMode = true;
        View.MenuCheatMode.Checked = true;
        SetLabel(Status::GameMode, texts_.GameModeInvulnerable, LabelLook::Alert);
        View.MenuDemoMode.Enabled = false;
    }
    ++View.FocusRequests;
}

void Game::DemoMode() {
    GameState& s = State;
    if (!s.DemoModeOn)
        return;
    PaddleView& paddle = View.Paddle;
    paddle.Left = s.BallX[0] - paddle.Width / 2.0;
    if (s.LasersRemaining <= 0)
        return;
    const double centre = paddle.Left + paddle.Width / 2.0;
    for (int j = 0; j < kBrickCells; ++j) {
        const BrickCell& cell = s.Brick[j];
        if (!cell.Visible || !(cell.Left < centre && centre < cell.Left + kBrickWidth))
            continue;
        TextBuffer number;
        number << static_cast<std::int64_t>(j);
        // A plain substring search, so "1" counts as found in ", 12".
        if (s.DemoFiredBricks.find(number.View()) != std::string::npos)
            continue;
        s.DemoFiredBricks.append(", ").append(number.View());
        if (s.LasersRemaining > 0) {
            if (s.NextLaserSlot > s.LaserSlots)
                return; // every shot slot of this level or life is used
            FireLaser();
        }
    }
}

void Game::ContinueDemo() {
    // Demo games never play level 70: the next level or life after it is level 1.
    if (State.CurrentLevel == 70)
        State.CurrentLevel = 1;
    State.LasersRemaining = 200;
    ShowLasersLabel(LabelLook::Normal);
    ++View.FullRedraws;
    timers_.Wait(2000);
    PlayTheGame();
}

void Game::CheatTimerTick() {
    GameState& s = State;
    timers_.Stop(TimerId::BonusNameTimer);
    if (!View.MenuCheatMode.Checked)
        s.InvulnerableMode = false;
    std::string& caption = View.BonusName.Caption;
    const bool levelPromptShowing = caption.find(texts_.NextLevelPrompt) != std::string::npos;
    if (levelPromptShowing)
        caption.append("\n\n").append(texts_.EndInvulnerability);
    else
        caption.assign(texts_.EndInvulnerability);
    ShowInvulnerabilityLabel(false);
    View.BonusName.CentreX = kFieldWidth / 2.0;
    View.BonusName.Visible = true;
    if (!levelPromptShowing)
        timers_.Start(TimerId::BonusNameTimer);
    timers_.Stop(TimerId::CheatTimer);
}

} // namespace quorvel
