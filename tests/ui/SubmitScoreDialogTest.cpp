// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SubmitScoreDialog.h"
#include "game/GameState.h"
#include "game/HighScores.h"
#include "game/PlayOptions.h"
#include "tests/ui/UiFixture.h"
#include "ui/InfoDialog.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace quorvel {
namespace {

using test::CloseNextMessage;
using test::Find;
using test::SeenMessage;

// A configured build's address; the build's own may be empty.
const QString kAddress = QStringLiteral("scores@example.org");

// Reads like the settings file, and remembers the order of the writes.
class RecordingStore final : public Store {
  public:
    using Entry = std::tuple<std::string, std::string, std::string>;
    // Reads go straight to the in-memory store, so values seeded by SetHome, which also writes to
    // memory directly, reach the dialog without showing up in writes.
    std::optional<std::string> Read(const std::string& section,
                                    const std::string& key) const override {
        return memory.Read(section, key);
    }
    bool Write(const std::string& section, const std::string& key,
               const std::string& value) override {
        // Each write is logged before it is applied, so writes keeps the order the dialog saved
        // its settings in; a write that memory rejects is still logged.
        writes.emplace_back(section, key, value);
        return memory.Write(section, key, value);
    }
    // memory holds the current values and writes holds every dialog write in order; tests compare
    // writes whole, or check it stays empty when nothing should be saved.
    MemoryStore memory;
    std::vector<Entry> writes;
};

// Builds a row with a fixed date, keeping the list's padding and grouping as given, e.g. rank "
// 2", level "  7" and score "2,000", which the dialog has to trim and ungroup when it fills its
// boxes.
HighScoreRow Row(const char* rank, const char* name, const char* level, const char* score) {
    return {rank, name, "April 03, 2009", level, score};
}

// Each test opens one dialog over a recording store, with PATH pointing at an empty temporary
// folder so that only programs a test writes there can be found.
class SubmitScoreDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::App();
        // Clears any mailto handler so that one registered by an earlier test cannot receive this
        // test's message.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        // Programs come from a folder of the test's own: no xdg-email unless a test puts one.
        path = qgetenv("PATH");
        // The real PATH is saved first so TearDown can put it back.
        qputenv("PATH", programs.path().toUtf8());
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        // Restores PATH so later tests see the real programs again.
        qputenv("PATH", path);
    }

    // Seeds the home details in memory only, so writes stays empty and tests can tell whether the
    // dialog itself saved anything.
    void SetHome(const char* town, const char* state, const char* country) {
        store.memory.Write("High Scores", "Current Hometown", town);
        store.memory.Write("High Scores", "Current State", state);
        store.memory.Write("High Scores", "Current Country", country);
    }

    // Replaces and destroys any dialog from an earlier Open, then shows it and processes events so
    // that work done on opening, such as a message box, has run before the test looks; kept maps a
    // rank to a game file path, and an empty result means no file.
    SubmitScoreDialog& Open(const std::vector<HighScoreRow>& rows,
                            const QString& address = kAddress,
                            std::function<QString(int)> kept = {}) {
        dialog =
            std::make_unique<SubmitScoreDialog>(rows, store, nullptr, address, std::move(kept));
        dialog->show();
        dialog->activateWindow();
        QApplication::processEvents();
        return *dialog;
    }

    // A missing widget records a non-fatal failure naming it, and null is returned.
    template <typename T> T* Get(const char* name) {
        T* widget = Find<T>(dialog.get(), name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString Sample() { return Get<QTextEdit>("txtSample")->toPlainText(); }

    // The folder put on PATH; it is removed with the fixture, taking any program a test wrote
    // there with it.
    QTemporaryDir programs;
    QByteArray path;
    RecordingStore store;
    test::UrlCatcher mail; // the player's mail program; outlives TearDown, which unregisters it
    // Declared last, so it is destroyed first, before the store and mail handler it was given.
    std::unique_ptr<SubmitScoreDialog> dialog;
};

// The starred first row is skipped, so row 2 fills the boxes: " 7" becomes 7 and "2,000" becomes
// 2000, while the sample groups the score again.
TEST_F(SubmitScoreDialogTest, OffersTheFirstRowWithoutAStarAndShowsTheSample) {
    SetHome("Springfield", "Ohio", "USA");
    Open({Row(" 1", "Cheat*", " 12", "90,000"), Row(" 2", "Ann", "  7", "2,000"),
          Row(" 3", "Bob", " 40", "1,500")});

    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("High score submission for Quorvel"));
    EXPECT_EQ(Get<QLineEdit>("txtName")->text(), QStringLiteral("Ann"));
    EXPECT_EQ(Get<QLineEdit>("txtScore")->text(), QStringLiteral("2000"));
    EXPECT_EQ(Get<QComboBox>("cboLevel")->currentText(), QStringLiteral("7"));
    EXPECT_EQ(Get<QComboBox>("cboState")->count(), 52);
    EXPECT_EQ(Sample(), QStringLiteral("2,000 level 7 by Ann of Springfield, Ohio, USA"));

    // Without a home town, state or country the listing ends with the name.
    Get<QLineEdit>("txtHomeTown")->clear();
    Get<QLineEdit>("txtCountry")->clear();
    // Index 0 of the state list is "None", which drops the state from the sample just as the empty
    // town and country drop out.
    Get<QComboBox>("cboState")->setCurrentIndex(0);
    EXPECT_EQ(Get<QComboBox>("cboState")->currentText(), QStringLiteral("None"));
    EXPECT_EQ(Sample(), QStringLiteral("2,000 level 7 by Ann"));
    // Editing the boxes saves nothing; home details are written only by a successful submit.
    EXPECT_TRUE(store.writes.empty());
}

TEST_F(SubmitScoreDialogTest, HandsTheMessageToTheMailProgramThenKeepsTheHomeDetails) {
    SetHome("Springfield", "Ohio", "USA");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail, "Receive");
    // The name and the comments carry &, =, ?, #, + and spaces, each of which would split or
    // garble the mailto query if left bare.
    Open({Row(" 1", "Ann & Co", "  7", "2,000")});
    auto* comments = Get<QPlainTextEdit>("txtOther");
    QTest::keyClicks(comments, QStringLiteral("a=b?c#d+e f"));
    // Return in the comments must reach the body as a CRLF pair.
    QTest::keyClick(comments, Qt::Key_Return);
    QTest::keyClicks(comments, QStringLiteral("line two"));

    SeenMessage seen;
    // The next message box is closed and recorded in seen, so the modal box shown after the click
    // does not block the test.
    CloseNextMessage(&seen);
    Get<QPushButton>("cmdSubmit")->click();

    ASSERT_EQ(mail.urls.size(), 1);
    const QUrl& url = mail.urls.front();
    const QByteArray encoded = url.toEncoded();
    // Only the one separator between subject and body is left as a bare "&".
    EXPECT_EQ(encoded.count('&'), 1) << encoded.constData();
    // A bare + could be read as a space by a mail program, so both must appear percent-encoded.
    EXPECT_FALSE(encoded.contains('+')) << encoded.constData();
    EXPECT_FALSE(encoded.contains(' ')) << encoded.constData();
    // The listing and the comments are separated by a blank line, two CRLF pairs.
    EXPECT_TRUE(encoded.contains("%0D%0A%0D%0A")) << encoded.constData();
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(QUrl::FullyDecoded), kAddress);
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("High Score Listing for Quorvel"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("2,000 level 7 by Ann & Co of Springfield, Ohio, USA\r\n\r\n"
                             "a=b?c#d+e f\r\nline two"));

    EXPECT_EQ(seen.Icon, QMessageBox::Information);
    EXPECT_EQ(seen.Title, QStringLiteral("Quorvel"));
    EXPECT_EQ(seen.Text,
              QStringLiteral("The message has been successfully placed in your out box."));
    using W = RecordingStore::Entry;
    // Home details are saved only after the hand-off succeeds, in town, state, country order.
    EXPECT_EQ(store.writes, (std::vector<W>{{"High Scores", "Current Hometown", "Springfield"},
                                            {"High Scores", "Current State", "Ohio"},
                                            {"High Scores", "Current Country", "USA"}}));
    EXPECT_FALSE(dialog->isVisible());
}

// With xdg-email, the entry's game travels with the message, every part one argument of its
// own; without it, the mailto: hand-off goes out without the file, and the message says so.
TEST_F(SubmitScoreDialogTest, TheSubmittedEntrysGameIsAttachedThroughXdgEmail) {
    const QString args = programs.filePath("args");
    QFile standIn(programs.filePath("xdg-email"));
    ASSERT_TRUE(standIn.open(QIODevice::WriteOnly));
    standIn.write(
        ("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n--\\n' \"$a\"; done > '" + args + "'\n")
            .toUtf8());
    standIn.close();
    // The owner execute bit lets the shell script be run when it is found on PATH.
    standIn.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Only rank 2 has a kept game; row 1 is starred, so row 2 is submitted and its file is
    // attached.
    const auto kept = [](int rank) {
        return rank == 2 ? QStringLiteral("/data/game-2.replay") : QString();
    };
    Open({Row(" 1", "Cheat*", " 12", "90,000"), Row(" 2", "Ann", "  7", "2,000")}, kAddress, kept);
    // Shell syntax in the comments must reach the program as literal text inside the body
    // argument, not run by a shell.
    Get<QPlainTextEdit>("txtOther")->setPlainText(QStringLiteral("it's $(true) `x` ; done"));
    SeenMessage seen;
    CloseNextMessage(&seen);
    Get<QPushButton>("cmdSubmit")->click();
    EXPECT_EQ(seen.Text,
              QStringLiteral("The message has been successfully placed in your out box."));
    // The stand-in runs detached: wait for what it wrote.
    QElapsedTimer waited;
    waited.start();
    // Polls for up to 5 seconds in 20 ms steps; if args never appears, opening it below fails the
    // test.
    while (!QFileInfo::exists(args) && waited.elapsed() < 5000)
        QTest::qWait(20);
    QFile written(args);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QStringList got = QString::fromUtf8(written.readAll()).split(QStringLiteral("\n--\n"));
    ASSERT_GE(got.size(), 7);
    EXPECT_EQ(got[0], "--attach");
    EXPECT_EQ(got[1], "/data/game-2.replay");
    EXPECT_EQ(got[2], "--subject");
    EXPECT_EQ(got[3], QString::fromStdString(SubmissionSubject()));
    EXPECT_EQ(got[4], "--body");
    EXPECT_TRUE(got[5].contains("it's $(true) `x` ; done")) << got[5].toStdString();

    // No xdg-email: the file is named in the success message instead.
    QFile::remove(programs.filePath("xdg-email"));
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail, "Receive");
    Open({Row(" 1", "Ann", "  7", "2,000")}, kAddress,
         [](int) { return QStringLiteral("/data/g.replay"); });
    CloseNextMessage(&seen);
    Get<QPushButton>("cmdSubmit")->click();
    // mail caught nothing in the first half, so exactly one URL is the fallback's message.
    EXPECT_EQ(mail.urls.size(), 1);
    EXPECT_TRUE(seen.Text.startsWith("The message has been successfully placed in your out box."));
    EXPECT_TRUE(seen.Text.contains("/data/g.replay")) << seen.Text.toStdString();
}

TEST_F(SubmitScoreDialogTest, AFailedHandOffKeepsTheDialogOpenAndWritesNothing) {
    // Offscreen there is no desktop to start a mail program, and no handler is set.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    SetHome("Toronto", "Ontario", "Canada"); // a state the list does not offer
    Open({Row(" 1", "Ann", "  7", "2,000")});
    // A saved state missing from the list shows as "None".
    EXPECT_EQ(Get<QComboBox>("cboState")->currentText(), QStringLiteral("None"));
    const QString sampleBefore = Sample();

    SeenMessage seen;
    CloseNextMessage(&seen);
    // Log lines written during the click are captured, so a second launcher warning from Qt would
    // show up here.
    test::LogCapture log;
    Get<QPushButton>("cmdSubmit")->click();
    // Said once, in the game's words: Qt's own on standard error would say it again.
    EXPECT_EQ(test::QtLauncherWarnings(log.Lines), QStringList());

    EXPECT_EQ(seen.Icon, QMessageBox::Critical);
    EXPECT_EQ(seen.Title, QStringLiteral("Quorvel"));
    // The failure text is built from the address the dialog was given.
    EXPECT_EQ(seen.Text.toStdString(), SubmissionFailedMessage(kAddress.toStdString()));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Get<QLineEdit>("txtHomeTown")->text(), QStringLiteral("Toronto"));
    EXPECT_EQ(Sample(), sampleBefore);
    // A failed hand-off keeps the dialog open, leaves the boxes and sample as they were, and saves
    // nothing.
    EXPECT_TRUE(store.writes.empty());
}

TEST_F(SubmitScoreDialogTest, ABuildWithoutAnAddressSaysSoAndSendsNothing) {
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail, "Receive");
    SetHome("Springfield", "Ohio", "USA");
    // An empty address stands for a build configured without one.
    Open({Row(" 1", "Ann", "  7", "2,000")}, QString());
    SeenMessage seen;
    CloseNextMessage(&seen);
    Get<QPushButton>("cmdSubmit")->click();
    EXPECT_EQ(seen.Icon, QMessageBox::Information);
    EXPECT_EQ(seen.Title, QStringLiteral("Quorvel"));
    EXPECT_EQ(seen.Text, QString::fromLatin1(kNoSubmissionAddressMessage));
    EXPECT_TRUE(seen.Text.contains(QStringLiteral("QUORVEL_SUBMISSION_ADDRESS")));
    // Nothing reaches the mail handler, and the dialog stays open with nothing saved.
    EXPECT_TRUE(mail.urls.isEmpty());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(store.writes.empty());
}

TEST_F(SubmitScoreDialogTest, WithoutAnEligibleRowSubmitIsDisabled) {
    SeenMessage seen;
    // The message is armed before Open because the no-valid-scores box appears while the dialog
    // opens.
    CloseNextMessage(&seen);
    Open({Row(" 1", "Cheat*", " 12", "90,000"), Row(" 2", "Other*", "  7", "2,000")});

    EXPECT_EQ(seen.Icon, QMessageBox::Information);
    EXPECT_EQ(seen.Title, QStringLiteral("Quorvel"));
    EXPECT_EQ(seen.Text.toStdString(), kNoValidScoresMessage);
    EXPECT_EQ(Get<QLineEdit>("txtName")->text(), QString());
    EXPECT_EQ(Get<QLineEdit>("txtScore")->text(), QStringLiteral("0"));
    EXPECT_EQ(Get<QComboBox>("cboLevel")->currentIndex(), -1);
    EXPECT_FALSE(Get<QPushButton>("cmdSubmit")->isEnabled());
    // Home details fall back to their defaults.
    EXPECT_EQ(Sample(), QStringLiteral("0 level  by  of Your hometown, Your country"));
}

TEST_F(SubmitScoreDialogTest, TheScoreBoxKeepsPlainDigits) {
    struct Case {
        const char* Typed;
        const char* Shown;
    };
    // Cases run in order against the same box, each typed over the whole selection, so a case only
    // keeps the previous text when its input is rejected.
    const Case cases[] = {
        {"12a", "12"},
        {"1,", "1"}, // the comma goes at once
        {"1,234", "1234"},
        {" 7", "7"},
        {"x", "0"},
        // One digit too many leaves the 32-bit range: the box keeps what it had.
        {"99999999999", "999999999"},
    };
    // The eligible score of 2,000,000,000 is above every case, so no case triggers the too-high
    // warning.
    Open({Row(" 1", "Ann", "  7", "2,000,000,000")});
    auto* score = Get<QLineEdit>("txtScore");
    for (const Case& c : cases) {
        score->selectAll();
        QTest::keyClicks(score, QString::fromLatin1(c.Typed));
        EXPECT_EQ(score->text(), QString::fromLatin1(c.Shown)) << c.Typed;
        // The sample's first word is the shown score regrouped, e.g. "1234" becomes "1,234".
        EXPECT_EQ(Sample().section(QLatin1Char(' '), 0, 0),
                  QString::fromStdString(HighScoreScoreText(std::stoi(c.Shown))))
            << c.Typed;
    }
}

TEST_F(SubmitScoreDialogTest, AScoreAboveTheEligibleOneIsPutBack) {
    Open({Row(" 1", "Ann", "  7", "1,234,567")});
    auto* score = Get<QLineEdit>("txtScore");
    score->selectAll();
    SeenMessage seen;
    CloseNextMessage(&seen);
    // Typing goes one key at a time: "123456" is below 1,234,567, and only the final "8" goes over
    // it.
    QTest::keyClicks(score, QStringLiteral("1234568"));
    // Lets the warning raised by the last key run and be closed.
    QApplication::processEvents();

    EXPECT_EQ(seen.Icon, QMessageBox::Warning);
    EXPECT_EQ(seen.Title, QStringLiteral("Quorvel"));
    EXPECT_TRUE(seen.Text.contains(QStringLiteral("is '1,234,567'. Please enter a valid score.")))
        << seen.Text.toStdString();
    EXPECT_EQ(score->text(), QStringLiteral("1234567"));
    // The eligible score is put back and selected, so the next typing replaces it.
    EXPECT_EQ(score->selectedText(), QStringLiteral("1234567"));
    EXPECT_EQ(Sample(), QStringLiteral("1,234,567 level 7 by Ann of Your hometown, Your country"));
}

TEST(InfoDialog, ScoringInfoIsStrewnWithSevenLaserShots) {
    test::App();
    const GameState state;
    InfoDialog dialog(InfoKind::Scoring, state, nullptr);
    // Each laser image sits at its own fixed place, is 15 by 17 pixels, has a red centre pixel and
    // a transparent corner.
    const QPoint places[] = {{344, 32},  {360, 40}, {320, 288}, {344, 272},
                             {336, 304}, {16, 272}, {32, 296}};
    int number = 0;
    for (const QPoint& at : places) {
        const QString name = QStringLiteral("imgLaser%1").arg(++number);
        auto* image = dialog.findChild<QLabel*>(name);
        ASSERT_NE(image, nullptr) << name.toStdString();
        EXPECT_EQ(image->geometry(), QRect(at, QSize(15, 17))) << name.toStdString();
        const QImage picture = image->pixmap().toImage();
        ASSERT_EQ(picture.size(), QSize(15, 17));
        EXPECT_EQ(picture.pixelColor(7, 8), QColor(Qt::red)) << name.toStdString();
        EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0) << name.toStdString();
    }
    // No laser labels exist beyond the seven checked above.
    EXPECT_EQ(dialog.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^imgLaser"))).size(),
              7);
}

TEST(InfoDialog, OnlyTheScoringDialogHasLaserShots) {
    test::App();
    const GameState state;
    InfoDialog dialog(InfoKind::Options, state, nullptr);
    // Another kind of info dialog built from the same state gets none of the laser images.
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("imgLaser1")), nullptr);
}

} // namespace
} // namespace quorvel
