#include "ui/QtDialogs.h"

#include "ui/DialogStyle.h"
#include "ui/GameDialogs.h"
#include "ui/InfoDialog.h"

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
    InfoDialog dialog(kind, *state_, parent_);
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

} // namespace quorvel
