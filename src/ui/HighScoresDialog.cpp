// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HighScoresDialog.h"

#include "game/Game.h"
#include "ui/BrickArt.h"
#include "ui/DialogStyle.h"
#include "ui/Fonts.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace quorvel {

namespace {

constexpr int kBlinkPeriod = 500; // ms
constexpr QColor kListBackground{0xFF, 0xE0, 0xC0};
constexpr QColor kBlinkColour{0xFF, 0xFF, 0xFF};

struct ColumnLayout {
    int Width; // px
    Qt::Alignment Alignment;
};
constexpr std::array<ColumnLayout, HighScoreColumnCount> kColumns{{
    {53, Qt::AlignLeft | Qt::AlignVCenter},
    {140, Qt::AlignLeft | Qt::AlignVCenter},
    {147, Qt::AlignLeft | Qt::AlignVCenter},
    {53, Qt::AlignHCenter | Qt::AlignVCenter},
    {87, Qt::AlignRight | Qt::AlignVCenter},
}};

// The brick decorations: which picture (0 pink, 1 red, 2 maroon) goes where, in client pixels.
// Two small piles, mirrored, in the corners beside the buttons.
constexpr QSize kDecorationBrick{40, 14};
struct BrickSpot {
    std::size_t Picture;
    QPoint Position;
};
constexpr std::array<BrickSpot, 6> kBrickSpots{{
    {2, {16, 307}},
    {1, {58, 307}},
    {0, {37, 291}},
    {1, {424, 307}},
    {2, {466, 307}},
    {0, {445, 291}},
}};

HighScoreRow RowOf(const QTreeWidgetItem* item) {
    HighScoreRow row;
    for (int c = 0; c < HighScoreColumnCount; ++c)
        row[static_cast<std::size_t>(c)] = item->text(c).toStdString();
    return row;
}

} // namespace

// The window was designed 522 x 340 overall, which leaves no room under a title bar for the
// buttons (they end at y 321). The client area keeps the designed width, on which the buttons
// and the note are centred, and ends 8 px below the buttons.
HighScoresDialog::HighScoresDialog(Game& game, QWidget* parent, const KeptGames* kept)
    : QDialog(parent), game_(game), kept_(kept) {
    SetUpGameDialog(this, "frmHighScores", QString::fromStdString(HighScoresCaption()),
                    QSize(522, 329));

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("HighScoreList"));
    list_->setGeometry(8, 8, 505, 241);
    list_->setFont(DialogLabelFont());
    list_->setColumnCount(HighScoreColumnCount);
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setAllColumnsShowFocus(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The order comes from the game's sorting rules, never from the view.
    list_->setSortingEnabled(false);
    QTreeWidgetItem* headers = list_->headerItem();
    for (int c = 0; c < HighScoreColumnCount; ++c) {
        const ColumnLayout& column = kColumns[static_cast<std::size_t>(c)];
        headers->setText(
            c, QCoreApplication::translate("HighScores",
                                           kHighScoreHeaders[static_cast<std::size_t>(c)].data()));
        headers->setTextAlignment(c, column.Alignment);
        list_->setColumnWidth(c, column.Width);
    }
    // The Score column takes the few pixels the columns leave of the list's width: the largest
    // score, "2,147,483,647", needs one more than its own 87.
    list_->header()->setStretchLastSection(true);
    list_->header()->setSectionsMovable(false);
    list_->header()->setSectionsClickable(true);
    list_->header()->setSortIndicatorShown(false);
    QPalette palette = list_->palette();
    palette.setColor(QPalette::Base, kListBackground);
    list_->setPalette(palette);
    normalText_ = palette.color(QPalette::Text);
    connect(list_->header(), &QHeaderView::sectionClicked, this,
            &HighScoresDialog::OnHeaderClicked);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &HighScoresDialog::OnRowSelected);
    if (kept_) {
        connect(list_, &QTreeWidget::itemDoubleClicked, this,
                [this](QTreeWidgetItem* item) { Watch(item); });
        list_->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list_, &QTreeWidget::customContextMenuRequested, this,
                &HighScoresDialog::OnContextMenu);
        auto* watch = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
        connect(watch, &QShortcut::activated, this, [this] { Watch(list_->currentItem()); });
    }

    auto* note =
        new QLabel(QCoreApplication::translate(
                       "HighScoresDialog", "* Score was attained without using default settings"),
                   this);
    note->setObjectName(QStringLiteral("lblNonDefaultScoring"));
    // Centred under the list as designed (113 to 410), and wider on both sides: the bold face
    // standing in for MS Sans Serif is wider than the one the box was drawn for, and the text
    // lost its "* " and its end.
    note->setGeometry(93, 260, 337, 25);
    note->setFont(GameFont(FontFace::MsSansSerif, 8.25, true));
    note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    const auto addButton = [this](const char* name, const QString& caption, const QString& tip,
                                  int left) {
        QPushButton* button = AddDialogButton(this, name, caption, QRect(left, 288, 81, 33));
        button->setToolTip(tip);
        // Enter must not close the list or clear the table by surprise.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    };
    QPushButton* ok =
        addButton("cmdOK", QCoreApplication::translate("HighScoresDialog", "&OK"),
                  QCoreApplication::translate("HighScoresDialog", "Close this dialog"), 131);
    QPushButton* clear =
        addButton("cmdClear", QCoreApplication::translate("HighScoresDialog", "&Clear"),
                  QCoreApplication::translate("HighScoresDialog", "Clear all high scores"), 221);
    QPushButton* submit = addButton(
        "cmdSubmit", QCoreApplication::translate("HighScoresDialog", "&Submit"),
        QCoreApplication::translate("HighScoresDialog", "Submit a score to the High Score website"),
        310);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(clear, &QPushButton::clicked, this, &HighScoresDialog::OnClear);
    connect(submit, &QPushButton::clicked, this, &HighScoresDialog::SubmitRequested);

    blink_ = new QTimer(this);
    blink_->setObjectName(QStringLiteral("HighScoreBlinkTimer"));
    blink_->setInterval(kBlinkPeriod);
    connect(blink_, &QTimer::timeout, this, &HighScoresDialog::OnBlink);
    connect(this, &QDialog::finished, blink_, &QTimer::stop);

    bricks_ = SmallBrickPictures(QString::fromStdString(game_.State.AppPath), kDecorationBrick);

    PopulateHighScoreList();
    const int newRank = game_.State.NewHighScoreRank;
    if (newRank < 1 || newRank > list_->topLevelItemCount()) {
        // Opened from the menu (or with a rank the table does not hold): nothing blinks.
        SelectedRank = 1;
    } else {
        SelectedRank = RankOfRow(RowOf(list_->topLevelItem(newRank - 1)));
        BlinkRank = SelectedRank;
        NewEntryShown = false;
        blink_->start();
    }
    // The keyboard starts from the selected rank rather than from the top row. Made current
    // without selecting it, so that the new entry's blinking stays visible, and without the
    // view's scrolling to it when shown: the first blink does that.
    if (QTreeWidgetItem* item = ItemOfRank(SelectedRank)) {
        list_->setAutoScroll(false);
        list_->setCurrentItem(item, RankColumn, QItemSelectionModel::NoUpdate);
        list_->setAutoScroll(true);
    }
}

std::vector<HighScoreRow> HighScoresDialog::Rows() const {
    std::vector<HighScoreRow> rows;
    rows.reserve(static_cast<std::size_t>(list_->topLevelItemCount()));
    for (int pos = 0; pos < list_->topLevelItemCount(); ++pos)
        rows.push_back(RowOf(list_->topLevelItem(pos)));
    return rows;
}

void HighScoresDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    for (const BrickSpot& spot : kBrickSpots)
        if (!bricks_[spot.Picture].isNull())
            painter.drawPixmap(spot.Position, bricks_[spot.Picture]);
}

void HighScoresDialog::PopulateHighScoreList() {
    // A list that is sorting keeps the new rows in its order, as it did the old ones.
    ShowRows(HighScoreListRows(game_.State, sort_));
}

void HighScoresDialog::ShowRows(const std::vector<HighScoreRow>& rows) {
    rebuilding_ = true;
    list_->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const HighScoreRow& row : rows) {
        auto* item = new QTreeWidgetItem;
        for (int c = 0; c < HighScoreColumnCount; ++c) {
            item->setText(c, QString::fromStdString(row[static_cast<std::size_t>(c)]));
            item->setTextAlignment(c, kColumns[static_cast<std::size_t>(c)].Alignment);
        }
        ShowKeptGame(item);
        items.append(item);
    }
    list_->addTopLevelItems(items);
    rebuilding_ = false;
}

void HighScoresDialog::ReorderRows(const std::vector<HighScoreRow>& rows) {
    // The items themselves move, so the blinking row keeps its colour.
    rebuilding_ = true;
    std::vector<QTreeWidgetItem*> items;
    while (list_->topLevelItemCount() > 0)
        items.push_back(list_->takeTopLevelItem(0));
    for (const HighScoreRow& row : rows) {
        const int rank = RankOfRow(row);
        const auto match = std::find_if(items.begin(), items.end(), [rank](QTreeWidgetItem* item) {
            return item && RankOfRow(RowOf(item)) == rank;
        });
        if (match == items.end())
            continue;
        list_->addTopLevelItem(*match);
        *match = nullptr;
    }
    for (QTreeWidgetItem* left : items)
        delete left;
    rebuilding_ = false;
}

QTreeWidgetItem* HighScoresDialog::ItemOfRank(int rank) const {
    for (int pos = 0; pos < list_->topLevelItemCount(); ++pos) {
        QTreeWidgetItem* item = list_->topLevelItem(pos);
        if (RankOfRow(RowOf(item)) == rank)
            return item;
    }
    return nullptr;
}

QTreeWidgetItem* HighScoresDialog::SelectRank(int rank) {
    QTreeWidgetItem* item = ItemOfRank(rank);
    if (item)
        list_->setCurrentItem(item);
    return item;
}

QString HighScoresDialog::KeptPath(const QTreeWidgetItem* item) {
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

void HighScoresDialog::ShowKeptGame(QTreeWidgetItem* item) {
    if (!kept_)
        return;
    const ReplayShelf::KeptGame game = kept_->Of(RankOfRow(RowOf(item)) - 1);
    QString tip;
    switch (game.Is) {
    case ReplayShelf::KeptGame::State::Kept:
        item->setData(0, Qt::UserRole, game.Path);
        tip = tr("Double-click to watch the game that made this score (Ctrl+W)");
        break;
    case ReplayShelf::KeptGame::State::NeverKept:
        tip = tr("No game to watch: this score was made before games were recorded");
        break;
    case ReplayShelf::KeptGame::State::Gone:
        tip = tr("No game to watch: the recording of this game is gone");
        break;
    }
    for (int c = 0; c < HighScoreColumnCount; ++c)
        item->setToolTip(c, tip);
}

void HighScoresDialog::Watch(const QTreeWidgetItem* item) {
    const QString path = KeptPath(item);
    if (kept_ && !path.isEmpty())
        kept_->Watch(path);
}

void HighScoresDialog::OnContextMenu(const QPoint& at) {
    QTreeWidgetItem* item = list_->itemAt(at);
    if (KeptPath(item).isEmpty())
        return; // a row without a kept game offers nothing
    QMenu menu(this);
    QAction* watch = menu.addAction(tr("Watch Game"));
    watch->setObjectName(QStringLiteral("mnuWatchGame"));
    watch->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    if (menu.exec(list_->viewport()->mapToGlobal(at)) == watch)
        Watch(item);
}

void HighScoresDialog::OnRowSelected() {
    if (rebuilding_)
        return;
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (!selected.isEmpty())
        SelectedRank = RankOfRow(RowOf(selected.front()));
}

void HighScoresDialog::OnHeaderClicked(int section) {
    // The rules know the headers by their English names, whatever the list shows.
    const std::string header =
        section >= 0 && section < HighScoreColumnCount
            ? std::string(kHighScoreHeaders[static_cast<std::size_t>(section)])
            : list_->headerItem()->text(section).toStdString();
    SelectRank(SelectedRank);
    std::vector<HighScoreRow> rows = Rows();
    ClickHighScoreHeader(header, game_.State, sort_, rows);
    // Score texts do not sort as text: that click rebuilds the list instead of reordering it.
    if (header == kHighScoreHeaders[ScoreColumn])
        ShowRows(rows);
    else
        ReorderRows(rows);
    if (QTreeWidgetItem* item = SelectRank(SelectedRank))
        list_->scrollToItem(item);
}

void HighScoresDialog::OnBlink() {
    QTreeWidgetItem* item = ItemOfRank(BlinkRank);
    if (!item)
        return;
    // Only the first tick brings the new entry into view; after that the player scrolls.
    if (!NewEntryShown) {
        NewEntryShown = true;
        list_->scrollToItem(item);
    }
    const QColor colour =
        item->foreground(RankColumn).color() == kBlinkColour ? normalText_ : kBlinkColour;
    for (int c = 0; c < HighScoreColumnCount; ++c)
        item->setForeground(c, colour);
    list_->viewport()->update();
}

void HighScoresDialog::OnClear() {
    blink_->stop();
    game_.ClearHighScores();
    // Rebuilt whatever the answer, which also ends the blinking colour.
    PopulateHighScoreList();
}

} // namespace quorvel
