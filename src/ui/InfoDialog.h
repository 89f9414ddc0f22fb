// The information dialogs that explain a part of the game once and can be silenced with
// "Do not show this dialog in the future". One class, six texts and layouts.
#pragma once

#include "game/Ports.h"

#include <QDialog>

class QCheckBox;

namespace quorvel {

// Centres a dialog over its parent window, as every dialog of the game opens.
void CentreOverParent(QWidget* dialog);

// The fonts every dialog uses: message labels 9.75 pt bold, buttons and boxes 8.25 pt.
QFont DialogLabelFont();
QFont DialogButtonFont();

class InfoDialog final : public QDialog {
    Q_OBJECT
  public:
    InfoDialog(InfoKind kind, QWidget* parent, int brickPoints = 30, int bonusPoints = 50,
               int laserPoints = 15);
    // Shows the dialog modally and tells how it was closed.
    InfoAnswer Run();

  private:
    QCheckBox* doNotShowAgain_ = nullptr;
    bool accepted_ = false;
};

} // namespace quorvel
