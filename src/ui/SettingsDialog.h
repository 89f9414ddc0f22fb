// SPDX-License-Identifier: GPL-3.0-or-later
// frmOptions: the seven game settings and ball acceleration, with Default, and the box that
// brings back every information dialog.
#pragma once

#include "game/Ports.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace quorvel {

class SettingsDialog final : public QDialog {
    Q_OBJECT
  public:
    // canApply false: opened during a game, to look only; OK is disabled.
    SettingsDialog(const GameSettingsValues& current, bool canApply, QWidget* parent);
    // Shows the dialog modally: the values chosen with OK, or nothing.
    std::optional<GameSettingsAnswer> Ask();

  private:
    static constexpr std::size_t kListCount = 7;

    // Selects each list's entry for `values`; a value a list does not offer selects nothing.
    void ShowValues(const GameSettingsValues& values);
    // What the controls hold: a list without a selection reads as 0.
    GameSettingsValues ShownValues() const;
    void OnOk();

    GameSettingsValues current_;
    bool canApply_;
    std::array<QComboBox*, kListCount> lists_{};
    QCheckBox* accelerate_ = nullptr;
    QCheckBox* unhideInfo_ = nullptr;
    QPushButton* ok_ = nullptr;
    std::optional<GameSettingsAnswer> answer_;
};

} // namespace quorvel
