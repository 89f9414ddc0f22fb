// The two special modes of the Options menu: demo mode and invulnerable mode.
#include "game/Game.h"
#include "game/PlayOptions.h"

namespace quorvel {

void Game::ToggleDemoMode() {
    if (!View.MenuDemoMode.Checked) {
        SetLabel(Status::GameMode, "Game mode: Demo", LabelLook::Alert);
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
        SetLabel(Status::GameMode, "Game mode: Invulnerable", LabelLook::Alert);
        View.MenuDemoMode.Enabled = false;
    }
    ++View.FocusRequests;
}

} // namespace quorvel
