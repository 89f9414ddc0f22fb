// SPDX-License-Identifier: GPL-3.0-or-later
// frmRules: the rules and game tips in a resizable window.
#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

namespace quorvel {

class RulesDialog final : public QDialog {
    Q_OBJECT
  public:
    RulesDialog(const QString& text, QWidget* parent);
    void Run(); // centred over the parent, modal

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // Fits the text box and the button to the window's outer size.
    void LayOut();

    QPlainTextEdit* rules_ = nullptr;
    QPushButton* coolDude_ = nullptr;
};

} // namespace quorvel
