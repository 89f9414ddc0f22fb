// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar as one table: every entry with its object name, caption,
// shortcut, the command it gives the game, and the view-state item that decides whether it is
// enabled, checked and visible. Building the menus and syncing them both walk the table.
#pragma once

#include "game/Input.h"
#include "game/ViewState.h"

#include <QKeySequence>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QAction;
class QMenuBar;

namespace quorvel {

class Game;

// The entries that are the window's own: they change how the game is shown, or close the
// window, and reach no rule.
enum class WindowCommand { None, Exit, FullScreen, PauseWhenInactive };

struct MenuEntry {
    const char* ObjectName;
    const char* Caption; // nullptr: a separator
    QKeyCombination Shortcut = {};
    // Every command is input, recorded with the rest of the game; without one, the entry is
    // the window's own (`Own`).
    std::optional<InputKind> Input = std::nullopt;
    MenuItem ViewState::*Item = nullptr;
    bool Checkable = false;
    WindowCommand Own = WindowCommand::None;
};

struct MenuDefinition {
    const char* ObjectName;
    const char* Caption;
    std::span<const MenuEntry> Entries;
};

extern const std::array<MenuDefinition, 4> kMenus;

class MenuBar {
  public:
    // Builds the menus into `bar`. A click runs `run` with the entry, which gives the command
    // to the game (or does the window's own).
    MenuBar(QMenuBar* bar, std::function<void(const MenuEntry&)> run);
    // Enabled, checked and visible from the view state; mnuPlay's caption from PlayCaption.
    void Sync(const ViewState& view);
    // Disables every entry but the ones that only change how the game is shown (a replay
    // takes no commands); the replay window calls it after every sync.
    void DisableCommands();
    // The entry of one of the window's own commands.
    QAction* Action(WindowCommand command) const;

  private:
    struct Built {
        const MenuEntry* Entry;
        QAction* Action;
        MenuItem Shown{};    // what the action shows since the last sync that changed it
        bool Synced = false; // the first sync sets every action
    };
    std::vector<Built> actions_;
    QAction* play_ = nullptr;
    std::optional<std::string> playShown_; // none until the first sync
};

} // namespace quorvel
