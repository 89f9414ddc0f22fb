// SPDX-License-Identifier: GPL-3.0-or-later
// The status panel under the field: nine labels in three columns, each with a round bullet
// whose colour follows the label's look.
#pragma once

#include "game/ViewState.h"

#include <QFrame>

#include <array>

class QLabel;

namespace quorvel {

class Bullet final : public QWidget {
    Q_OBJECT
  public:
    explicit Bullet(QWidget* parent);
    void SetColour(QColor colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor colour_{0, 0, 255};
};

class StatusPanel final : public QObject {
    Q_OBJECT
  public:
    // Creates the panel, labels and bullets as children of `window`.
    explicit StatusPanel(QWidget* window);
    // Places everything from the labels' heights; returns the panel's top and height in px.
    QRectF LayOut(double innerHeightPx);
    void Sync(const ViewState& view);

    QLabel* Label(Status s) const { return labels_[static_cast<std::size_t>(s)]; }

  private:
    QFrame* panel_ = nullptr;
    std::array<QLabel*, static_cast<std::size_t>(Status::Count)> labels_{};
    std::array<Bullet*, static_cast<std::size_t>(Status::Count)> bullets_{};
    std::array<StatusLabel, static_cast<std::size_t>(Status::Count)> shown_{};
    bool synced_ = false; // the first sync writes every label
    // Whether each label has the bold face; they start in the regular one.
    std::array<bool, static_cast<std::size_t>(Status::Count)> bold_{};
};

// Text colour and bullet colour of a look.
QColor LookColour(LabelLook look);

} // namespace quorvel
