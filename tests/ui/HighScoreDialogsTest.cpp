// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HighScores.h"
#include "tests/ui/UiFixture.h"
#include "ui/HighScoresDialog.h"
#include "ui/UserNameDialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace quorvel {
namespace {

using test::AnswerNextMessage;
using test::Find;
using test::SeenMessage;
using test::WhenModal;
using test::WindowFixture;

// The length is passed explicitly because a string_view need not end in a null character; the text
// is read as UTF-8.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// ---- frmUserName ----

TEST(UserNameDialog, OffersTheCurrentNameAndEnterKeepsTheTypedOne) {
    test::App();
    // Each case pairs what is typed with the name Ask() must return. An empty entry becomes
    // "Unnamed Player", and spaces and symbols are kept exactly as typed.
    struct Case {
        QString Typed;
        QString Stored;
    };
    const Case cases[] = {
        {QStringLiteral("Ann"), QStringLiteral("Ann")},
        {QString(), QStringLiteral("Unnamed Player")},
        {QStringLiteral("  Bob * "), QStringLiteral("  Bob * ")},
    };
    for (const Case& c : cases) {
        // A fresh dialog is built for each case, each offering the same current name.
        UserNameDialog dialog(QStringLiteral("Marnoc"), nullptr);
        QString offered;
        QString selected;
        WhenModal<UserNameDialog>([&](UserNameDialog* modal) {
            auto* box = Find<QLineEdit>(modal, "txtUserName");
            offered = box->text();
            // The offered name is expected to be fully selected, so typing replaces it.
            selected = box->selectedText();
            box->setText(c.Typed);
            // Enter presses the default button.
            QTest::keyClick(box, Qt::Key_Return);
        });
        // Ask() runs the dialog modally and returns a name only when the dialog was accepted.
        const std::optional<QString> name = dialog.Ask();
        EXPECT_EQ(offered, "Marnoc");
        EXPECT_EQ(selected, "Marnoc");
        // On failure the typed text is printed to tell which case broke.
        ASSERT_TRUE(name.has_value()) << c.Typed.toStdString();
        EXPECT_EQ(*name, c.Stored);
    }
}

TEST(UserNameDialog, ShowsTheDesignedWindow) {
    test::App();
    UserNameDialog dialog(QStringLiteral("Marnoc"), nullptr);
    EXPECT_EQ(dialog.objectName(), "frmUserName");
    EXPECT_EQ(dialog.windowTitle(), "Enter Your Player Name!");
    auto* message = Find<QLabel>(&dialog, "lblYouHaveaHighScore");
    EXPECT_EQ(message->text(), "You have achieved a high score!\n\nEnter your name below to be "
                               "inducted into the high score hall of fame!");
    EXPECT_EQ(message->geometry(), QRect(8, 8, 248, 89));
    EXPECT_EQ(Find<QLineEdit>(&dialog, "txtUserName")->geometry(), QRect(10, 104, 336, 23));
    auto* ok = Find<QPushButton>(&dialog, "cmdOK");
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_TRUE(ok->isDefault());
    // The OK button must lie fully inside the dialog.
    EXPECT_TRUE(dialog.rect().contains(ok->geometry()));
}

TEST(UserNameDialog, RefusesACommaAndStaysOpen) {
    test::App();
    UserNameDialog dialog(QStringLiteral("Marnoc"), nullptr);
    // AnswerNextMessage fills this with the title, text and icon of the box it answers.
    SeenMessage warning;
    bool stayedOpen = false;
    QString selectedAfter;
    bool focusedAfter = false;
    WhenModal<UserNameDialog>([&](UserNameDialog* modal) {
        auto* box = Find<QLineEdit>(modal, "txtUserName");
        box->setText(QStringLiteral("Smith, John"));
        // The cursor is moved off the start, so the later check shows that the refusal selects the
        // whole text again.
        box->setCursorPosition(3);
        // The comma warning is answered with Ok before the click that raises it, because the click
        // blocks until the box closes.
        AnswerNextMessage(QMessageBox::Ok, &warning);
        Find<QPushButton>(modal, "cmdOK")->click();
        // After the refused name the dialog is still visible, with focus back in the box and all
        // of its text selected.
        stayedOpen = modal->isVisible();
        selectedAfter = box->selectedText();
        focusedAfter = modal->focusWidget() == box;
        box->setText(QStringLiteral("John Smith"));
        // The second attempt has no comma, so it is accepted and ends Ask() with that name.
        Find<QPushButton>(modal, "cmdOK")->click();
    });
    const std::optional<QString> name = dialog.Ask();
    EXPECT_TRUE(warning.Shown);
    EXPECT_EQ(warning.Title, "Quorvel");
    EXPECT_EQ(warning.Text, FromView(kNameWithCommaWarning));
    EXPECT_EQ(warning.Icon, QMessageBox::Warning);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(selectedAfter, "Smith, John");
    EXPECT_TRUE(focusedAfter);
    EXPECT_EQ(name, QStringLiteral("John Smith"));
}

TEST(UserNameDialog, CloseBoxGivesNoName) {
    test::App();
    UserNameDialog dialog(QStringLiteral("Marnoc"), nullptr);
    // The dialog is closed without OK, so the typed text is dropped.
    WhenModal<UserNameDialog>([](UserNameDialog* modal) {
        Find<QLineEdit>(modal, "txtUserName")->setText(QStringLiteral("Typed but not kept"));
        modal->close();
    });
    EXPECT_FALSE(dialog.Ask().has_value());
}

// ---- frmHighScores ----

// A main window whose table holds a few entries that sort differently by each column; every
// other entry is the default one (Marnoc, level 1, April 03, 2009, 100).
struct HighScoresFixture : WindowFixture {
    // The game behind the main window that Open() creates; the constructor writes the table into
    // its State.
    Game* Core = nullptr;
    // Rebuilt by each OpenList call; replacing the pointer destroys the previous dialog.
    std::unique_ptr<HighScoresDialog> Dialog;
    QTreeWidget* List = nullptr;

    HighScoresFixture() {
        Core = &Open().GameCore();
        struct Special {
            const char* Name;
            std::int16_t Level;
            DateTime Date;
        };
        // These four go to ranks 1 to 4, and every other rank keeps the default entry.
        const Special specials[] = {
            {"zoe", 117, {2010, 12, 25}},
            {"Adam", 5, {2008, 2, 1}},
            {"bob*", 42, {2012, 4, 15}},
            {"Carl", 1, {2009, 4, 3}},
        };
        for (int i = 0; i < kHighScoreEntries; ++i) {
            HighScoreEntry entry = DefaultHighScoreEntry();
            if (i < 4) {
                entry.Name = specials[i].Name;
                entry.Level = specials[i].Level;
                entry.Date = specials[i].Date;
            }
            // Scores fall by 1000 per rank: rank 1 gets 5,000,000, rank 10 (i = 9) gets 4,991,000
            // and rank 50 gets 4,951,000, so score order and rank order agree.
            entry.Score = 5'000'000 - i * 1000;
            SetHighScoreEntry(Core->State, i, entry);
        }
    }

    void OpenList(int newRank) {
        // Must be set before the dialog is constructed; the tests use 0 for no new entry and a
        // rank such as 23 for a new entry that blinks.
        Core->State.NewHighScoreRank = static_cast<std::int16_t>(newRank);
        Dialog = std::make_unique<HighScoresDialog>(*Core, Window.get());
        Dialog->show();
        // Events are processed so the shown dialog is laid out before any row or geometry is read.
        QApplication::processEvents();
        List = Find<QTreeWidget>(Dialog.get(), "HighScoreList");
    }
    QTimer* BlinkTimer() const { return Find<QTimer>(Dialog.get(), "HighScoreBlinkTimer"); }
    // Emits the timer's timeout directly, so one blink step happens without waiting for the
    // interval.
    void Tick() const { QMetaObject::invokeMethod(BlinkTimer(), "timeout"); }

    // Finds the column whose header text matches, then clicks the middle of its section in the
    // header's viewport. An unknown header adds a failure instead of clicking.
    void ClickHeader(const char* text) const {
        QHeaderView* header = List->header();
        for (int c = 0; c < List->columnCount(); ++c)
            if (List->headerItem()->text(c) == QLatin1String(text)) {
                const QPoint at(header->sectionViewportPosition(c) + header->sectionSize(c) / 2,
                                header->height() / 2);
                QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                return;
            }
        ADD_FAILURE() << "no header " << text;
    }
    // Ranks are found by their text in column 0, trimmed because ranks below 10 are padded (" 1").
    // Returns null when no row has that rank.
    QTreeWidgetItem* ItemOfRank(int rank) const {
        for (int pos = 0; pos < List->topLevelItemCount(); ++pos)
            if (List->topLevelItem(pos)->text(0).trimmed().toInt() == rank)
                return List->topLevelItem(pos);
        return nullptr;
    }
    void ClickRow(int rank) const {
        QTreeWidgetItem* item = ItemOfRank(rank);
        // The row is scrolled into view first, so its visual rectangle lies in the viewport and
        // the click reaches it.
        List->scrollToItem(item);
        QTest::mouseClick(List->viewport(), Qt::LeftButton, Qt::NoModifier,
                          List->visualItemRect(item).center());
    }
    bool InView(int rank) const {
        QTreeWidgetItem* item = ItemOfRank(rank);
        // True only when the whole row lies inside the viewport; a missing rank counts as not in
        // view.
        return item && List->viewport()->rect().contains(List->visualItemRect(item));
    }
    int CurrentRank() const {
        // Gives 0 when nothing is current.
        return List->currentItem() ? List->currentItem()->text(0).trimmed().toInt() : 0;
    }
    std::vector<int> ShownRanks() const {
        std::vector<int> ranks;
        // Ranks are listed in the order of the dialog's rows, which follows the current sort.
        for (const HighScoreRow& row : Dialog->Rows())
            ranks.push_back(RankOfRow(row));
        return ranks;
    }
    std::vector<std::string> Column(HighScoreColumn column) const {
        std::vector<std::string> texts;
        for (const HighScoreRow& row : Dialog->Rows())
            texts.push_back(row[column]);
        return texts;
    }
    std::vector<QColor> RowColours(int rank) const {
        std::vector<QColor> colours;
        QTreeWidgetItem* item = ItemOfRank(rank);
        for (int c = 0; c < HighScoreColumnCount; ++c)
            colours.push_back(item->foreground(c).color());
        return colours;
    }
};

std::vector<int> RankRange(int first, int last) {
    std::vector<int> ranks;
    // Counts up when first <= last and down otherwise, both ends included: RankRange(50, 1) gives
    // 50, 49, ..., 1, and RankRange(3, 3) gives just 3.
    for (int r = first; first <= last ? r <= last : r >= last; r += first <= last ? 1 : -1)
        ranks.push_back(r);
    return ranks;
}

TEST(HighScoresDialog, OpensFromTheMenuInRankOrderWithNothingBlinking) {
    HighScoresFixture f;
    f.OpenList(0);
    HighScoresDialog& d = *f.Dialog;
    EXPECT_EQ(d.objectName(), "frmHighScores");
    EXPECT_EQ(d.windowTitle(), "Quorvel High Scores");
    EXPECT_FALSE(f.BlinkTimer()->isActive());

    // Opened from the menu (rank 0), the list shows all 50 ranks in order, and the blink timer is
    // not running.
    EXPECT_EQ(f.ShownRanks(), RankRange(1, 50));
    const std::vector<HighScoreRow> rows = d.Rows();
    // Ranks and levels are padded to a fixed width, and scores are written with thousands
    // separators.
    EXPECT_EQ(rows[0], (HighScoreRow{" 1", "zoe", "December 25, 2010", "117", "5,000,000"}));
    // Rank 10 holds the default entry, with the score derived in the fixture.
    EXPECT_EQ(rows[9], (HighScoreRow{"10", "Marnoc", "April 03, 2009", "  1", "4,991,000"}));
    EXPECT_EQ(f.List->geometry(), QRect(8, 8, 505, 241));
    // Designed widths of the columns; the last one is only a lower bound.
    const int widths[] = {53, 140, 147, 53, 87};
    const Qt::Alignment aligned[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter,
                                     Qt::AlignRight};
    for (int c = 0; c < HighScoreColumnCount; ++c) {
        EXPECT_EQ(f.List->headerItem()->text(c), FromView(kHighScoreHeaders[c]));
        // The last column takes what the others leave of the list's width.
        if (c + 1 < HighScoreColumnCount)
            EXPECT_EQ(f.List->columnWidth(c), widths[c]) << c;
        else
            EXPECT_GE(f.List->columnWidth(c), widths[c]);
        // Only the horizontal part of the alignment is compared.
        EXPECT_EQ(f.List->topLevelItem(0)->textAlignment(c) & Qt::AlignHorizontal_Mask, aligned[c])
            << c;
    }
    EXPECT_EQ(Find<QLabel>(&d, "lblNonDefaultScoring")->text(),
              "* Score was attained without using default settings");

    struct Button {
        const char* Name;
        const char* Caption;
        const char* Tip;
    };
    for (const Button& b :
         {Button{"cmdOK", "&OK", "Close this dialog"},
          Button{"cmdClear", "&Clear", "Clear all high scores"},
          Button{"cmdSubmit", "&Submit", "Submit a score to the High Score website"}}) {
        auto* button = Find<QPushButton>(&d, b.Name);
        ASSERT_NE(button, nullptr) << b.Name;
        EXPECT_EQ(button->text(), b.Caption);
        EXPECT_EQ(button->toolTip(), b.Tip);
        // No button may be default or autoDefault, so Return never presses any of them.
        EXPECT_FALSE(button->isDefault() || button->autoDefault()) << b.Name;
        EXPECT_TRUE(d.rect().contains(button->geometry())) << b.Name;
    }

    // Submit only asks for the submission dialog; the list stays open behind it.
    QSignalSpy submit(&d, &HighScoresDialog::SubmitRequested);
    Find<QPushButton>(&d, "cmdSubmit")->click();
    // The signal fires once per click.
    EXPECT_EQ(submit.count(), 1);
    EXPECT_TRUE(d.isVisible());
    Find<QPushButton>(&d, "cmdOK")->click();
    EXPECT_FALSE(d.isVisible());
}

TEST(HighScoresDialog, NewEntryBlinksAndIsBroughtIntoViewOnlyAtTheFirstTick) {
    HighScoresFixture f;
    f.OpenList(23);
    QTimer* timer = f.BlinkTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_FALSE(timer->isSingleShot());
    // Row 23 starts below the visible part of the 241 px high list.
    EXPECT_FALSE(f.InView(23));

    const QColor white(0xFF, 0xFF, 0xFF);
    // The normal text colour comes from the list's palette, not from a fixed value.
    const QColor normal = f.List->palette().color(QPalette::Text);
    const std::vector<QColor> allWhite(5, white);
    const std::vector<QColor> allNormal(5, normal);

    // The first tick scrolls row 23 into view and paints all five of its cells white; the
    // neighbouring row stays as it was.
    f.Tick();
    EXPECT_TRUE(f.InView(23));
    EXPECT_EQ(f.RowColours(23), allWhite);
    EXPECT_NE(f.RowColours(22), allWhite);

    // Scrolling away and ticking again shows that only the first tick scrolls. Each tick flips the
    // row between white and normal, so this one restores normal.
    f.List->scrollToTop();
    f.Tick();
    EXPECT_EQ(f.List->verticalScrollBar()->value(), 0) << "later ticks leave the scrolling alone";
    EXPECT_EQ(f.RowColours(23), allNormal);

    // The blinking follows the entry wherever sorting moves it.
    f.ClickHeader("Player Name");
    // After the name sort, the third tick paints rank 23 white wherever it now sits, and the
    // fourth restores it.
    f.Tick();
    EXPECT_EQ(f.RowColours(23), allWhite);
    f.Tick();
    EXPECT_EQ(f.RowColours(23), allNormal);

    // Closing stops it.
    f.Dialog->accept();
    // Accepting the dialog stops the blink timer.
    EXPECT_FALSE(timer->isActive());
}

TEST(HighScoresDialog, NameClicksSortBothWaysThenScoreRebuildsByRank) {
    HighScoresFixture f;
    f.OpenList(0);
    // 50 entries less the four named ones leaves 46 default names.
    const std::vector<std::string> restAreMarnoc(46, "Marnoc");

    f.ClickHeader("Player Name");
    std::vector<std::string> names = f.Column(PlayerNameColumn);
    ASSERT_EQ(names.size(), 50u);
    // Letter case does not count: "bob*" sorts between "Adam" and "Carl".
    EXPECT_EQ((std::vector<std::string>(names.begin(), names.begin() + 3)),
              (std::vector<std::string>{"Adam", "bob*", "Carl"}));
    // Ascending, the names run Adam, bob*, Carl, then 46 entries named Marnoc, then zoe.
    EXPECT_EQ(std::vector<std::string>(names.begin() + 3, names.end() - 1), restAreMarnoc);
    EXPECT_EQ(names.back(), "zoe");

    // A second click on the same header reverses the order.
    f.ClickHeader("Player Name");
    names = f.Column(PlayerNameColumn);
    EXPECT_EQ(names.front(), "zoe");
    EXPECT_EQ((std::vector<std::string>(names.end() - 3, names.end())),
              (std::vector<std::string>{"Carl", "bob*", "Adam"}));

    // Two name clicks left the direction where it started, so Score puts the best first...
    f.ClickHeader("Score");
    EXPECT_EQ(f.ShownRanks(), RankRange(1, 50));
    EXPECT_EQ(f.Column(ScoreColumn).front(), "5,000,000");
    // ...and the next Score click the other way round.
    f.ClickHeader("Score");
    EXPECT_EQ(f.ShownRanks(), RankRange(50, 1));
    f.ClickHeader("Score");
    EXPECT_EQ(f.ShownRanks(), RankRange(1, 50));
}

TEST(HighScoresDialog, DatesAndLevelsSortAsText) {
    struct Case {
        const char* Header;
        HighScoreColumn Column;
        std::vector<std::string> LastFour; // after the first click, A to Z
        std::vector<int> LastFourRanks;
    };
    const Case cases[] = {
        // By month name: April before December before February, whatever the year.
        {"Date",
         DateColumn,
         {"April 03, 2009", "April 15, 2012", "December 25, 2010", "February 01, 2008"},
         {50, 3, 1, 2}},
        // Padded to three characters, levels 5, 42 and 117 sort as numbers.
        {"Level", LevelColumn, {"  1", "  5", " 42", "117"}, {50, 2, 3, 1}},
        {"Rank", RankColumn, {"47", "48", "49", "50"}, {47, 48, 49, 50}},
    };
    for (const Case& c : cases) {
        // Each case builds a fresh fixture, so no earlier sort direction carries over.
        HighScoresFixture f;
        f.OpenList(0);
        f.ClickHeader(c.Header);
        const std::vector<std::string> texts = f.Column(c.Column);
        const std::vector<int> ranks = f.ShownRanks();
        // On a tie the rows stay in rank order; that is why the default entry with rank 50 ends
        // the "April 03, 2009" group and the "  1" level group. The space padding sorts before
        // digits, so "  5" comes before " 42" and " 42" before "117".
        EXPECT_EQ(std::vector<std::string>(texts.end() - 4, texts.end()), c.LastFour) << c.Header;
        EXPECT_EQ(std::vector<int>(ranks.end() - 4, ranks.end()), c.LastFourRanks) << c.Header;
        f.ClickHeader(c.Header);
        // The second click reverses the column, so the former last text comes first.
        EXPECT_EQ(f.Column(c.Column).front(), c.LastFour.back()) << c.Header;
    }
}

TEST(HighScoresDialog, HeaderClickKeepsTheSelectedRankInView) {
    HighScoresFixture f;
    f.OpenList(0);
    // Nothing clicked yet: rank 1 ("zoe") is selected, and the name sort puts it last.
    f.ClickHeader("Player Name");
    EXPECT_EQ(f.CurrentRank(), 1);
    EXPECT_TRUE(f.InView(1));

    // Rank 30 is selected by a real click, and the list is scrolled away, before the header click
    // that must bring it back.
    f.ClickRow(30);
    f.List->scrollToTop();
    f.ClickHeader("Player Name");
    EXPECT_EQ(f.CurrentRank(), 30);
    EXPECT_TRUE(f.InView(30));

    // Score rebuilds the rows and still comes back to the selected rank.
    f.ClickHeader("Score");
    // The name header has been clicked twice, so the first Score click gives rank order and the
    // second reverses it, putting rank 50 first.
    f.ClickHeader("Score");
    EXPECT_EQ(f.ShownRanks().front(), 50);
    EXPECT_EQ(f.CurrentRank(), 30);
    EXPECT_TRUE(f.InView(30));
}

TEST(HighScoresDialog, ClearStopsTheBlinkingAndRebuildsTheRowsWhateverTheAnswer) {
    // Both answers are checked, each with its own fixture.
    for (const bool yes : {false, true}) {
        HighScoresFixture f;
        f.OpenList(23);
        // One tick turns rank 23 white, and the name sort moves it, before Clear is clicked.
        f.Tick();
        f.ClickHeader("Player Name");
        ASSERT_EQ(f.RowColours(23), std::vector<QColor>(5, QColor(Qt::white)));
        // A copy of the state, used to show that "No" leaves the stored names and scores
        // untouched.
        const GameState before = f.Core->State;

        SeenMessage question;
        // The answer is arranged before the click, because the click blocks until the question box
        // closes.
        AnswerNextMessage(yes ? QMessageBox::Yes : QMessageBox::No, &question);
        Find<QPushButton>(f.Dialog.get(), "cmdClear")->click();

        EXPECT_EQ(question.Text, FromView(kClearHighScoresQuestion));
        // Whatever the answer, Clear stops the blinking and leaves the dialog open.
        EXPECT_FALSE(f.BlinkTimer()->isActive());
        EXPECT_TRUE(f.Dialog->isVisible());
        const std::vector<HighScoreRow> rows = f.Dialog->Rows();
        ASSERT_EQ(rows.size(), 50u);
        if (yes) {
            for (const HighScoreRow& row : rows)
                EXPECT_EQ(
                    row, (HighScoreRow{row[RankColumn], "Marnoc", "April 03, 2009", "  1", "100"}));
            continue;
        }
        EXPECT_EQ(f.Core->State.HighScoreName, before.HighScoreName);
        EXPECT_EQ(f.Core->State.HighScoreScore, before.HighScoreScore);
        // Rebuilt in the order the list is sorting by, without the blinking colour.
        EXPECT_EQ(rows.front()[PlayerNameColumn], "Adam");
        EXPECT_NE(f.RowColours(23), std::vector<QColor>(5, QColor(Qt::white)));
    }
}

// True when some pixel of the corner beside the OK button differs from the background.
bool LeftCornerDecorated(HighScoresDialog& dialog) {
    // The dialog is rendered to an image, and the area x 0 to 109, y 262 to 328 is scanned. Any
    // pixel that differs from the given background colour counts as decoration.
    const QImage image = dialog.grab().toImage();
    for (int y = 262; y < 329; ++y)
        for (int x = 0; x < 110; ++x)
            if (image.pixelColor(x, y).rgb() != QColor(0xFF, 0xC0, 0x80).rgb())
                return true;
    return false;
}

TEST(HighScoresDialog, BrickPicturesDecorateTheCornersWithOrWithoutTheirFiles) {
    HighScoresFixture f;
    f.OpenList(0);
    EXPECT_TRUE(LeftCornerDecorated(*f.Dialog));

    // Without the data files the built-in drawings of the bricks stand in.
    f.Core->State.AppPath = "/nonexistent-folder/";
    f.OpenList(0);
    EXPECT_TRUE(LeftCornerDecorated(*f.Dialog));
}

} // namespace
} // namespace quorvel
