// SPDX-License-Identifier: GPL-3.0-or-later
// frmKeyMapping: the seven keys, the keyboard paddle speed, and the aiming and mouse choices.
#pragma once

#include "game/Ports.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;

namespace quorvel {

class KeyMappingDialog final : public QDialog {
    Q_OBJECT
  public:
    KeyMappingDialog(const KeyMappingValues& current, QWidget* parent);
    // Shows the dialog modally: the values chosen with OK, or nothing.
    std::optional<KeyMappingValues> Ask();

  private:
    static constexpr std::size_t kKeyListCount = 7;

    void ShowValues(const KeyMappingValues& values);
    // The keys and speed the controls hold; a key list without a selection keeps the key of
    // `kept`.
    KeyMappingValues ShownValues(const KeyMappingValues& kept) const;
    // The paddle keys only matter while the mouse does not drive the paddle, and the guide line
    // only while it does.
    void OnMouseControlChanged();

    KeyMappingValues current_;
    std::array<QComboBox*, kKeyListCount> keyLists_{};
    QComboBox* paddleSpeed_ = nullptr;
    std::array<QLabel*, 2> paddleKeyLabels_{};
    std::array<QComboBox*, 2> paddleKeyLists_{};
    QCheckBox* aimWithPaddle_ = nullptr;
    QCheckBox* mouseControl_ = nullptr;
    QCheckBox* showMouseGuide_ = nullptr;
    std::optional<KeyMappingValues> answer_;
};

} // namespace quorvel
