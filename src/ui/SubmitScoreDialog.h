// SPDX-License-Identifier: GPL-3.0-or-later
// frmComposeHighScore: offers the best score made with default settings for the high score web
// page, lets the player complete name and home details while a sample shows how the listing
// will read, and hands the message to the player's own mail program.
#pragma once

#include "game/HighScores.h"
#include "game/Ports.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace quorvel {

// The address that receives submitted scores, as the build sets it; empty when it sets none.
QString BuiltSubmissionAddress();

// What Submit says in a build without an address.
extern const char* const kNoSubmissionAddressMessage;

class SubmitScoreDialog final : public QDialog {
    Q_OBJECT
  public:
    // rows: the high score list's rows in the order it shows them.
    // store: the settings store; the home details are read from it at opening and written after
    // a successful hand-off.
    // address: where scores are sent, the build's own unless given; empty when the build has
    // none, and Submit then says so. keptGame: the file of the game that made the entry of a
    // rank (1 to 50), empty when none is kept; the submitted entry's game travels with the
    // message.
    SubmitScoreDialog(const std::vector<HighScoreRow>& rows, Store& store, QWidget* parent,
                      QString address = BuiltSubmissionAddress(),
                      std::function<QString(int rank)> keptGame = {});
    void Run(); // centres over the parent and shows modally

  protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void Open(const std::vector<HighScoreRow>& rows);
    void OnScoreChanged(const QString& typed);
    void UpdateSampleListing();
    void WarnScoreTooHigh();
    void Send();

    // The kept game of the entry whose score and level are being submitted, if any.
    QString SubmittedGame() const;

    Store& store_;
    QString address_;
    std::vector<HighScoreRow> rows_;
    std::function<QString(int rank)> keptGame_;
    std::int32_t bestValidScore_ = 0;
    bool isLoading_ = false;
    bool rewritingScore_ = false;
    bool warningPending_ = false; // the too-high warning is queued or on screen
    QString acceptedScore_;       // what the score box showed last; kept for unreadable input
    QString sample_;

    QLineEdit* name_ = nullptr;
    QLineEdit* score_ = nullptr;
    QComboBox* level_ = nullptr;
    QLineEdit* homeTown_ = nullptr;
    QComboBox* state_ = nullptr;
    QLineEdit* country_ = nullptr;
    QTextEdit* sampleBox_ = nullptr;
    QPlainTextEdit* comments_ = nullptr;
    QPushButton* submit_ = nullptr;
};

} // namespace quorvel
