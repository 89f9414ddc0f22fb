// SPDX-License-Identifier: GPL-3.0-or-later
// frmUserName: asks a player who made the high score table for the name to enter.
#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;

namespace quorvel {

class UserNameDialog final : public QDialog {
    Q_OBJECT
  public:
    // Offers `current`, all of it selected.
    UserNameDialog(const QString& current, QWidget* parent);
    // Shows the dialog modally: the name to store ("Unnamed Player" for an empty text; a name
    // with a comma is refused inside), or nothing when the close box closed it.
    std::optional<QString> Ask();

  private:
    // Refuses a name with a comma and stays open; otherwise keeps the name and closes.
    void OnOk();

    QLineEdit* name_ = nullptr;
    std::optional<QString> accepted_;
};

} // namespace quorvel
