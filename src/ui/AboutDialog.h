// SPDX-License-Identifier: GPL-3.0-or-later
// frmAbout: the game's name, version and maker, and how long this session has lasted.
#pragma once

#include <QDialog>
#include <QString>

namespace quorvel {

class AboutDialog final : public QDialog {
    Q_OBJECT
  public:
    AboutDialog(const QString& info, const QString& stats, QWidget* parent);
    void Run(); // centred over the parent, modal
};

} // namespace quorvel
