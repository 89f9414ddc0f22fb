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
    {"mnuExit", "E&xit", {}, std::nullopt, nullptr, false, WindowCommand::Exit},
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
    {"mnuSepSix", nullptr},
    {"mnuFullScreen", "&Full Screen", Qt::Key_F11, std::nullopt, nullptr, true,
     WindowCommand::FullScreen},
    {"mnuPauseWhenInactive",
     "Pause When &Inactive",
     {},
     std::nullopt,
     nullptr,
     true,
     WindowCommand::PauseWhenInactive},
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

void MenuBar::DisableCommands() {
    for (const Built& built : actions_)
        if (built.Entry->Own != WindowCommand::FullScreen)
            built.Action->setEnabled(false);
}

QAction* MenuBar::Action(WindowCommand command) const {
    for (const Built& built : actions_)
        if (built.Entry->Own == command)
            return built.Action;
    return nullptr;
}

void MenuBar::Sync(const ViewState& view) {
    for (const Built& built : actions_) {
        if (!built.Entry->Item)
            continue;
        const MenuItem& item = view.*(built.Entry->Item);
        built.Action->setVisible(item.Visible);
        built.Action->setEnabled(item.Enabled);
        if (built.Entry->Checkable)
            built.Action->setChecked(item.Checked);
    }
    const QString play = QString::fromStdString(view.PlayCaption);
    if (play_ && play_->text() != play)
        play_->setText(play);
}

} // namespace quorvel
