// SPDX-License-Identifier: GPL-3.0-or-later
// frmHighScores: the fifty entries of the high score table in a sortable list, the new entry
// blinking, with Clear and Submit.
#pragma once

#include "game/HighScores.h"
#include "ui/ReplayFiles.h"

#include <QColor>
#include <QDialog>
#include <QPixmap>

#include <array>
#include <functional>
#include <vector>

class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace quorvel {

class Game;

// The games kept for the table's entries, and the way to watch one: given by the live window.
struct KeptGames {
    std::function<ReplayShelf::KeptGame(int entry)> Of; // entry 0 to 49
    std::function<void(const QString& path)> Watch;
};

class HighScoresDialog final : public QDialog {
    Q_OBJECT
  public:
    // Shows game.State's table; entry NewHighScoreRank blinks when it is not 0. Clear calls
    // game.ClearHighScores(). With `kept`, a row whose game is kept can be watched: double-click
    // it, or select it and press Ctrl+W, or choose Watch Game from its context menu.
    HighScoresDialog(Game& game, QWidget* parent, const KeptGames* kept = nullptr);
    // The kept game's file of a row's item, empty when there is none.
    static QString KeptPath(const QTreeWidgetItem* item);

    // The rows in the order the list shows them now.
    std::vector<HighScoreRow> Rows() const;

  signals:
    // The Submit button was pressed; the list stays open behind the submission dialog.
    void SubmitRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Ranks 1 to 50 from the table, in the list's sort order when sorting is on.
    void PopulateHighScoreList();
    // Replaces every row.
    void ShowRows(const std::vector<HighScoreRow>& rows);
    // Puts the existing rows in the order of `rows`.
    void ReorderRows(const std::vector<HighScoreRow>& rows);
    QTreeWidgetItem* ItemOfRank(int rank) const;
    QTreeWidgetItem* SelectRank(int rank);
    void OnRowSelected();
    void OnHeaderClicked(int section);
    void OnBlink();
    void OnClear();
    // Marks a row with its kept game and says why there is none in its tooltip.
    void ShowKeptGame(QTreeWidgetItem* item);
    void Watch(const QTreeWidgetItem* item);
    void OnContextMenu(const QPoint& at);

    Game& game_;
    const KeptGames* kept_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QTimer* blink_ = nullptr; // HighScoreBlinkTimer
    // A new list: rank order shown, sorting off, and Descending, so that the first click on a
    // text column sorts it from A to Z and a first click on Score keeps the best score on top.
    HighScoreListSort sort_;
    // The window's own state, named like the game's state fields.
    int SelectedRank = 1;       // the rank the player last selected
    int BlinkRank = 0;          // the new entry's rank
    bool NewEntryShown = false; // scrolled into view since the window opened
    bool rebuilding_ = false;   // rows being replaced or moved: not the player's selection
    QColor normalText_;
    std::array<QPixmap, 3> bricks_; // pink, red, maroon, small; null when not loaded
};

} // namespace quorvel
