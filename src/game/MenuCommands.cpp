// Menu commands whose rules belong to the game rather than to a dialog.
#include "game/Game.h"

namespace quorvel {

void Game::TogglePlaySounds() {
    // The setting is stored at exit, with the others; a running game goes on.
    View.MenuSounds.Checked = !View.MenuSounds.Checked;
    State.PlaySounds = View.MenuSounds.Checked;
    ++View.FocusRequests;
}

} // namespace quorvel
