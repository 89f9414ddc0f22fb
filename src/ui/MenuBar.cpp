// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MenuBar.h"

#include "game/Game.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace quorvel {

namespace {

constexpr MenuEntry kGameMenu[] = {
    {"mnuPlay", "&Play", Qt::CTRL | Qt::Key_P, InputKind::Play, &ViewState::MenuPlay},
    {"mnuReset", "&Reset", Qt::CTRL | Qt::Key_R, InputKind::Reset, &ViewState::MenuReset},
    {"mnuSepOne", nullptr},
    {"mnuExit", "E&xit"},
};

// The game decides the check marks; an entry only reports the click.
constexpr MenuEntry kOptionsMenu[] = {
    {"mnuCheatMode",
     "&Invulnerable Mode",
     {},
     InputKind::InvulnerableMode,
     &ViewState::MenuCheatMode,
     true},
    {"mnuDemoMode", "Demo &Mode", {}, InputKind::DemoMode, &ViewState::MenuDemoMode, true},
    {"mnuSepFour", nullptr},
    {"mnuCustomBackground", "C&ustomize Background...", {}, InputKind::CustomizeBackground},
    {"mnuSounds", "Play &Sounds", {}, InputKind::PlaySounds, &ViewState::MenuSounds, true},
    {"mnuSepThree", nullptr},
    {"mnuKeyMapping", "&Key Mapping...", {}, InputKind::KeyMapping},
    {"mnuSettings", "&Settings...", {}, InputKind::Settings},
};

constexpr MenuEntry kHighScoresMenu[] = {
    {"mnuClearHighScores", "&Clear High Scores", {}, InputKind::ClearHighScores},
    {"mnuViewHighScores", "&View High Scores...", {}, InputKind::ViewHighScores},
    {"mnuSepFive", nullptr},
    {"mnuHigScoreWebSite", "Visit the &High Score Web Site...", {}, InputKind::HighScoreWebSite},
};

constexpr MenuEntry kHelpMenu[] = {
    {"mnuRules", "R&ules...", {}, InputKind::Rules},
    {"mnuSepTwo", nullptr},
    {"mnuAbout", "&About...", {}, InputKind::About},
};

} // namespace

const std::array<MenuDefinition, 4> kMenus{{
    {"mnuGame", "&Game", kGameMenu},
    {"mnuOption", "&Options", kOptionsMenu},
    {"mnuHighScores", "&High Scores", kHighScoresMenu},
    {"mnuHelp", "&Help", kHelpMenu},
}};

MenuBar::MenuBar(QMenuBar* bar, std::function<void(const MenuEntry&)> run) {
    for (const MenuDefinition& definition : kMenus) {
        QMenu* menu = bar->addMenu(QString::fromLatin1(definition.Caption));
        menu->setObjectName(QString::fromLatin1(definition.ObjectName));
        for (const MenuEntry& entry : definition.Entries) {
            QAction* action = entry.Caption ? menu->addAction(QString::fromLatin1(entry.Caption))
                                            : menu->addSeparator();
            action->setObjectName(QString::fromLatin1(entry.ObjectName));
            if (!entry.Caption)
                continue;
            action->setShortcut(QKeySequence(entry.Shortcut));
            action->setCheckable(entry.Checkable);
            QObject::connect(action, &QAction::triggered, action, [run, &entry] { run(entry); });
            actions_.push_back({&entry, action});
            if (entry.Item == &ViewState::MenuPlay)
                play_ = action;
        }
    }
}

void MenuBar::Sync(const ViewState& view) {
    // Most syncs follow a tick that changed no entry: only what changed reaches Qt.
    for (Built& built : actions_) {
        if (!built.Entry->Item)
            continue;
        const MenuItem& item = view.*(built.Entry->Item);
        // A click toggles a checkable action by itself, so its mark is compared with the action.
        const bool checkedShown =
            built.Entry->Checkable ? built.Action->isChecked() : built.Shown.Checked;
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
    if (play_ && playShown_ != view.PlayCaption) {
        playShown_ = view.PlayCaption;
        play_->setText(QString::fromStdString(view.PlayCaption));
    }
}

} // namespace quorvel
