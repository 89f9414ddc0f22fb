// SPDX-License-Identifier: GPL-3.0-or-later
// The game over dialog and the question asked after the seventieth level.
#pragma once

#include "game/Ports.h"

#include <QDialog>
#include <QImage>

namespace quorvel {

// "Game Over" on a light orange panel framed by red bricks, 303 x 104, drawn in code.
QImage GameOverPicture();

class GameOverDialog final : public QDialog {
    Q_OBJECT
  public:
    explicit GameOverDialog(QWidget* parent);
};

class ContinueDialog final : public QDialog {
    Q_OBJECT
  public:
    explicit ContinueDialog(QWidget* parent);
    // Shows the dialog modally and tells which button closed it.
    ContinueAnswer Ask();

  private:
    ContinueAnswer answer_ = ContinueAnswer::Closed;
};

} // namespace quorvel
