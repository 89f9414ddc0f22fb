#include "ui/QtDialogs.h"

#include "game/Game.h"
#include "ui/DialogStyle.h"
#include "ui/GameDialogs.h"
#include "ui/HighScoresDialog.h"
#include "ui/InfoDialog.h"
#include "ui/SubmitScoreDialog.h"
#include "ui/UserNameDialog.h"

#include <QMessageBox>

namespace quorvel {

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
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

InfoAnswer QtDialogs::ShowInfo(InfoKind kind) {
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

std::optional<std::string> QtDialogs::AskPlayerName(const std::string& current) {
    UserNameDialog dialog(QString::fromStdString(current), parent_);
    if (std::optional<QString> name = dialog.Ask())
        return name->toStdString();
    return std::nullopt;
}

void QtDialogs::ShowHighScores() {
    HighScoresDialog dialog(*game_, parent_);
    // The submission reads the list as it is shown, and the list stays open behind it.
    QObject::connect(&dialog, &HighScoresDialog::SubmitRequested, &dialog, [this, &dialog] {
        SubmitScoreDialog submit(dialog.Rows(), *store_, parent_); // centred on the game
        submit.Run();
    });
    CentreOverParent(&dialog);
    dialog.exec();
}

} // namespace quorvel
