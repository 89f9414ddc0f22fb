// SPDX-License-Identifier: GPL-3.0-or-later
// The information dialogs that explain a part of the game once and can be silenced with
// "Do not show this dialog in the future". One class, six texts and layouts.
#pragma once

#include "game/GameState.h"
#include "game/Ports.h"

#include <QDialog>

class QCheckBox;

namespace quorvel {

class InfoDialog final : public QDialog {
    Q_OBJECT
  public:
    // The scoring dialog quotes the point values of the game state.
    InfoDialog(InfoKind kind, const GameState& state, QWidget* parent);
    // Shows the dialog modally and tells how it was closed.
    InfoAnswer Run();

  private:
    QCheckBox* doNotShowAgain_ = nullptr;
    bool accepted_ = false;
};

} // namespace quorvel
