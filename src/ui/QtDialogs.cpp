// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtDialogs.h"

#include "game/Game.h"
#include "ui/AboutDialog.h"
#include "ui/DialogStyle.h"
#include "ui/GameDialogs.h"
#include "ui/HighScoresDialog.h"
#include "ui/InfoDialog.h"
#include "ui/KeyMappingDialog.h"
#include "ui/RulesDialog.h"
#include "ui/SettingsDialog.h"
#include "ui/SubmitScoreDialog.h"
#include "ui/UserNameDialog.h"
#include "ui/WebPage.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace quorvel {

// Maps the core's icon and button choice onto a QMessageBox that runs modally over parent_, titled
// with ProductTitle().
MessageAnswer QtDialogs::ShowMessage(MessageIcon icon, const std::string& text,
                                     MessageButtons buttons) {
    QMessageBox box(parent_);
    box.setWindowTitle(ProductTitle());
    box.setText(QString::fromStdString(text));
    switch (icon) {
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    // Yes is the default button; any result other than Yes, including closing the box, is answered
    // as No.
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    // Every other button choice shows only OK and answers Ok, whatever the user does.
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

InfoAnswer QtDialogs::ShowInfo(InfoKind kind) {
    // Reads game_->State, so SetGame must have been called first.
    InfoDialog dialog(kind, game_->State, parent_);
    return dialog.Run();
}

void QtDialogs::ShowGameOver() {
    GameOverDialog dialog(parent_);
    CentreOverParent(&dialog);
    dialog.exec();
}

ContinueAnswer QtDialogs::AskContinue() {
    ContinueDialog dialog(parent_);
    return dialog.Ask();
}

// Gives nullopt when the name dialog returns nothing; otherwise the QString is converted to UTF-8.
std::optional<std::string> QtDialogs::AskPlayerName(const std::string& current) {
    UserNameDialog dialog(QString::fromStdString(current), parent_);
    if (std::optional<QString> name = dialog.Ask())
        return name->toStdString();
    return std::nullopt;
}

void QtDialogs::ShowHighScores() {
    // The dialog gets a pointer into kept_, or null when no kept games were set.
    HighScoresDialog dialog(*game_, parent_, kept_ ? &*kept_ : nullptr);
    // The submission reads the list as it is shown, and the list stays open behind it.
    QObject::connect(&dialog, &HighScoresDialog::SubmitRequested, &dialog, [this, &dialog] {
        // Rows are ranked from 1 while Of counts from 0, so rank 1 reads Of(0). The lambda gives
        // an empty path when there are no kept games or the game is not in the Kept state.
        const auto kept = [this](int rank) -> QString {
            if (!kept_)
                return {};
            const ReplayShelf::KeptGame game = kept_->Of(rank - 1);
            return game.Is == ReplayShelf::KeptGame::State::Kept ? game.Path : QString();
        };
        // Needs store_ from SetGame; the submission dialog runs modally inside the slot while the
        // list stays open.
        SubmitScoreDialog submit(dialog.Rows(), *store_, parent_, BuiltSubmissionAddress(),
                                 kept); // centred on the game
        submit.Run();
    });
    CentreOverParent(&dialog);
    dialog.exec();
}

std::optional<GameSettingsAnswer> QtDialogs::AskGameSettings(const GameSettingsValues& current,
                                                             bool canApply) {
    // Runs before the dialog exists, so the window is brought in line with the game first; when no
    // hook is set, nothing runs.
    if (beforeDialog_)
        beforeDialog_();
    SettingsDialog dialog(current, canApply, parent_);
    return dialog.Ask();
}

std::optional<KeyMappingValues> QtDialogs::AskKeyMapping(const KeyMappingValues& current) {
    if (beforeDialog_)
        beforeDialog_();
    KeyMappingDialog dialog(current, parent_);
    return dialog.Ask();
}

void QtDialogs::ShowAbout(const std::string& info, const std::string& stats) {
    AboutDialog dialog(QString::fromStdString(info), QString::fromStdString(stats), parent_);
    dialog.Run();
}

void QtDialogs::ShowRules(const std::string& text) {
    RulesDialog dialog(QString::fromStdString(text), parent_);
    dialog.Run();
}

std::string QtDialogs::ChooseBackgroundFile(const std::string& folder) {
    // The first type is the one selected; cancelling gives an empty name.
    const QString filters =
        QCoreApplication::translate("QtDialogs", "Bitmap Files (*.bmp);;GIF Files (*.gif);;JPEG "
                                                 "Files (*.jpg);;Windows MetaFiles (*.wmf)");
    // `folder` is the directory the file dialog opens in.
    return QFileDialog::getOpenFileName(
               parent_, QCoreApplication::translate("QtDialogs", "Select Background image"),
               QString::fromStdString(folder), filters)
        .toStdString();
}

void QtDialogs::ShowWebPage(const std::string& address) {
    ShowHighScorePage(parent_, QString::fromStdString(address));
}

} // namespace quorvel
