// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MenuBar.h"

#include "game/Game.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace quorvel {

namespace {

// Menu captions share the context of the game's own captions (Play, Reset, Exit).
QString Translated(const char* caption) {
    // Looks the caption up in the "Game" translation context at run time; with no translation
    // loaded, Qt gives back the source text unchanged.
    return QCoreApplication::translate("Game", caption);
}

// QT_TRANSLATE_NOOP only marks a caption for extraction and leaves the pointer as it is, so
// Translated() does the real lookup when the menu is built. Fields left out take MenuEntry's
// defaults, so mnuExit gets no shortcut, no input and no view-state item.
constexpr MenuEntry kGameMenu[] = {
    {"mnuPlay", QT_TRANSLATE_NOOP("Game", "&Play"), Qt::CTRL | Qt::Key_P, InputKind::Play,
     &ViewState::MenuPlay},
    {"mnuReset", QT_TRANSLATE_NOOP("Game", "&Reset"), Qt::CTRL | Qt::Key_R, InputKind::Reset,
     &ViewState::MenuReset},
    {"mnuSepOne", nullptr},
    {"mnuExit", QT_TRANSLATE_NOOP("Game", "E&xit")},
};

// The game decides the check marks; an entry only reports the click.
constexpr MenuEntry kOptionsMenu[] = {
    {"mnuCheatMode",
     QT_TRANSLATE_NOOP("Game", "&Invulnerable Mode"),
     {},
     InputKind::InvulnerableMode,
     &ViewState::MenuCheatMode,
     true},
    {"mnuDemoMode",
     QT_TRANSLATE_NOOP("Game", "Demo &Mode"),
     {},
     InputKind::DemoMode,
     &ViewState::MenuDemoMode,
     true},
    {"mnuSepFour", nullptr},
    {"mnuCustomBackground",
     QT_TRANSLATE_NOOP("Game", "C&ustomize Background..."),
     {},
     InputKind::CustomizeBackground},
    {"mnuSounds",
     QT_TRANSLATE_NOOP("Game", "Play &Sounds"),
     {},
     InputKind::PlaySounds,
     &ViewState::MenuSounds,
     true},
    {"mnuSepThree", nullptr},
    {"mnuKeyMapping", QT_TRANSLATE_NOOP("Game", "&Key Mapping..."), {}, InputKind::KeyMapping},
    {"mnuSettings", QT_TRANSLATE_NOOP("Game", "&Settings..."), {}, InputKind::Settings},
};

// None of these entries names a ViewState item, so Sync never touches them and they keep the
// enabled, visible state they were built with.
constexpr MenuEntry kHighScoresMenu[] = {
    {"mnuClearHighScores",
     QT_TRANSLATE_NOOP("Game", "&Clear High Scores"),
     {},
     InputKind::ClearHighScores},
    {"mnuViewHighScores",
     QT_TRANSLATE_NOOP("Game", "&View High Scores..."),
     {},
     InputKind::ViewHighScores},
    {"mnuSepFive", nullptr},
    {"mnuHigScoreWebSite",
     QT_TRANSLATE_NOOP("Game", "Visit the &High Score Web Site..."),
     {},
     InputKind::HighScoreWebSite},
};

constexpr MenuEntry kHelpMenu[] = {
    {"mnuRules", QT_TRANSLATE_NOOP("Game", "R&ules..."), {}, InputKind::Rules},
    {"mnuSepTwo", nullptr},
    {"mnuAbout", QT_TRANSLATE_NOOP("Game", "&About..."), {}, InputKind::About},
};

} // namespace

// The order of this array is the order of the menus in the bar. Each span points into a static
// table, so the `&entry` pointers kept by the constructor stay valid for the whole run.
const std::array<MenuDefinition, 4> kMenus{{
    {"mnuGame", QT_TRANSLATE_NOOP("Game", "&Game"), kGameMenu},
    {"mnuOption", QT_TRANSLATE_NOOP("Game", "&Options"), kOptionsMenu},
    {"mnuHighScores", QT_TRANSLATE_NOOP("Game", "&High Scores"), kHighScoresMenu},
    {"mnuHelp", QT_TRANSLATE_NOOP("Game", "&Help"), kHelpMenu},
}};

MenuBar::MenuBar(QMenuBar* bar, std::function<void(const MenuEntry&)> run) {
    for (const MenuDefinition& definition : kMenus) {
        QMenu* menu = bar->addMenu(Translated(definition.Caption));
        menu->setObjectName(QString::fromLatin1(definition.ObjectName));
        for (const MenuEntry& entry : definition.Entries) {
            // addSeparator also returns a QAction, so separators get an object name too, but they
            // are neither connected nor stored, and Sync skips them.
            QAction* action =
                entry.Caption ? menu->addAction(Translated(entry.Caption)) : menu->addSeparator();
            action->setObjectName(QString::fromLatin1(entry.ObjectName));
            if (!entry.Caption)
                continue;
            // An entry with no shortcut has an empty QKeyCombination, which gives an empty key
            // sequence.
            action->setShortcut(QKeySequence(entry.Shortcut));
            action->setCheckable(entry.Checkable);
            // The action is the connection's context, so the lambda is dropped when the action is
            // destroyed; `run` is copied into each lambda, and the entry is captured by reference
            // to its static table.
            QObject::connect(action, &QAction::triggered, action, [run, &entry] { run(entry); });
            actions_.push_back({&entry, action});
            // play_ is the one action whose caption Sync replaces.
            if (entry.Item == &ViewState::MenuPlay)
                play_ = action;
        }
    }
}

void MenuBar::Sync(const ViewState& view) {
    // Most syncs follow a tick that changed no entry: only what changed reaches Qt.
    for (Built& built : actions_) {
        // Entries with no view-state item keep the state the constructor gave them.
        if (!built.Entry->Item)
            continue;
        // The member pointer picks the field, so for the sounds entry &ViewState::MenuSounds reads
        // view.MenuSounds.
        const MenuItem& item = view.*(built.Entry->Item);
        // A click toggles a checkable action by itself, so its mark is compared with the action.
        const bool checkedShown =
            built.Entry->Checkable ? built.Action->isChecked() : built.Shown.Checked;
        // Example: the user clicks Play Sounds, Qt checks the action, but item.Checked is still
        // false; checkedShown is true, the comparison fails, and setChecked(false) brings back the
        // game's mark. The first sync always passes through, because Synced starts false.
        if (built.Synced && item.Visible == built.Shown.Visible &&
            item.Enabled == built.Shown.Enabled && item.Checked == checkedShown)
            continue;
        built.Synced = true;
        built.Shown = item;
        built.Action->setVisible(item.Visible);
        built.Action->setEnabled(item.Enabled);
        if (built.Entry->Checkable)
            built.Action->setChecked(item.Checked);
    }
    // playShown_ stays empty until the first sync, so that sync always sets the caption.
    if (play_ && playShown_ != view.PlayCaption) {
        playShown_ = view.PlayCaption;
        // PlayCaption is translated here in the "Game" context, so it must hold the untranslated
        // source caption.
        play_->setText(Translated(view.PlayCaption.c_str()));
    }
}

} // namespace quorvel
