// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/UiFixture.h"
#include "ui/AboutDialog.h"
#include "ui/QuietLauncherWarnings.h"
#include "ui/RulesDialog.h"
#include "ui/WebPage.h"

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace quorvel {
namespace {

using test::Find;
using test::WhenModal;

// ---- frmAbout ----

TEST(AboutDialog, ShowsBothTextsInTheirPlacesAndClosesOnCoolDude) {
    // Each test builds its own objects, and each first calls test::App() so that an application
    // object exists before any widget is created.
    test::App();
    const QString info = QStringLiteral("\nQuorvel version 1.0.0 credit.\n\n");
    const QString stats = QStringLiteral("This session has lasted 1 minutes.Thanks for playing!");
    AboutDialog dialog(info, stats, nullptr);

    EXPECT_EQ(dialog.objectName(), QStringLiteral("frmAbout"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Quorvel"));
    EXPECT_EQ(dialog.size(), QSize(361, 277));
    auto* infoLabel = Find<QLabel>(&dialog, "lblInfo");
    auto* statsLabel = Find<QLabel>(&dialog, "lblStats");
    auto* coolDude = Find<QPushButton>(&dialog, "cmdCoolDude");
    ASSERT_TRUE(infoLabel && statsLabel && coolDude);
    EXPECT_EQ(infoLabel->text(), info);
    EXPECT_EQ(statsLabel->text(), stats);
    // Centred, the info box 3 px further left.
    EXPECT_EQ(infoLabel->geometry(), QRect(361 / 2 - 354 / 2 - 3, 4, 354, 178));
    EXPECT_EQ(statsLabel->geometry(), QRect(15, 192, 330, 36));
    EXPECT_EQ(coolDude->geometry(), QRect(142, 240, 77, 29));
    EXPECT_EQ(coolDude->text(), QStringLiteral("&Cool Dude"));
    // Being the default button is what lets the Return key below close the dialog without clicking
    // it.
    EXPECT_TRUE(coolDude->isDefault());

    bool wasShown = false;
    // The callback is registered before Run() because Run() only returns once the dialog has
    // closed. The callback records whether the modal widget it received is this very dialog, then
    // closes it from inside.
    WhenModal<AboutDialog>([&](AboutDialog* modal) {
        wasShown = modal == &dialog;
        QTest::keyClick(modal, Qt::Key_Return); // the default button
    });
    dialog.Run();
    EXPECT_TRUE(wasShown);
    EXPECT_FALSE(dialog.isVisible());
    // Return pressed the default button, which accepts rather than rejects, so the result is
    // Accepted and not Rejected.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// ---- frmRules ----

// Where the text box and the button belong for a window of outer size `outer`.
void ExpectRulesLayout(const RulesDialog& dialog, QSize outer) {
    // Find takes a non-const parent, so the const dialog is cast; the two widgets are only read
    // here.
    const auto* rules = Find<QPlainTextEdit>(const_cast<RulesDialog*>(&dialog), "txtRules");
    const auto* coolDude = Find<QPushButton>(const_cast<RulesDialog*>(&dialog), "cmdCoolDude");
    // For an outer size of 700 x 520 this expects a 680 x 420 text box at x 350 - 340 - 3 = 7, and
    // an 89 x 33 button at x 350 - 44 = 306 and y 8 + 420 + 13 = 441.
    const int width = outer.width() - 20;
    const int height = outer.height() - 100;
    EXPECT_EQ(rules->geometry(), QRect(outer.width() / 2 - width / 2 - 3, 8, width, height));
    EXPECT_EQ(coolDude->geometry(), QRect(outer.width() / 2 - 89 / 2, 8 + height + 13, 89, 33));
}

TEST(RulesDialog, ReadOnlyTextInAResizableWindowLaidOutAtEverySize) {
    test::App();
    const QString text = QStringLiteral("\n*** WELCOME TO QUORVEL RULES ***\n\nPlay well.");
    RulesDialog dialog(text, nullptr);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("frmRules"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Quorvel Rules and Game Tips"));
    auto* rules = Find<QPlainTextEdit>(&dialog, "txtRules");
    auto* coolDude = Find<QPushButton>(&dialog, "cmdCoolDude");
    ASSERT_TRUE(rules && coolDude);
    EXPECT_EQ(rules->toPlainText(), text);
    EXPECT_TRUE(rules->isReadOnly());
    // The vertical scroll bar stays visible even when the text fits.
    EXPECT_EQ(rules->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // With neither default nor autoDefault set, Return in the text box cannot trigger the button;
    // the Enter test below relies on this.
    EXPECT_FALSE(coolDude->isDefault());
    EXPECT_FALSE(coolDude->autoDefault());
    // The window can be resized, but it has no minimise or maximise buttons.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint);

    dialog.show();
    // Showing and laying out happen through events, so they are processed before any size or
    // geometry is read.
    QApplication::processEvents();
    EXPECT_EQ(dialog.size(), QSize(423, 298));
    // The layout is checked against the frame's outer size, not against the client size compared
    // on the line above.
    ExpectRulesLayout(dialog, dialog.frameGeometry().size());

    // Typing does not change the text.
    rules->setFocus();
    // The keys reach the read-only box as real key events, so the check below shows that typing
    // cannot change the rules text.
    QTest::keyClicks(rules, QStringLiteral("xyz"));
    EXPECT_EQ(rules->toPlainText(), text);

    dialog.resize(700, 520);
    QApplication::processEvents();
    EXPECT_EQ(dialog.size(), QSize(700, 520));
    ExpectRulesLayout(dialog, dialog.frameGeometry().size());

    // Shrunk below its minimum, the window stops there and the text box keeps a positive size.
    dialog.resize(5, 5);
    QApplication::processEvents();
    // A resize below the minimum is clamped to minimumSize(), and the layout formula must still
    // hold at that size.
    EXPECT_EQ(dialog.size(), dialog.minimumSize());
    ExpectRulesLayout(dialog, dialog.frameGeometry().size());
    EXPECT_GT(rules->width(), 0);
    EXPECT_GT(rules->height(), 0);
    // At the minimum size the button must still end inside the window rather than below it.
    EXPECT_LE(coolDude->geometry().bottom(), dialog.height());
    dialog.close();
}

TEST(RulesDialog, EnterLeavesItOpenAndCoolDudeClosesIt) {
    test::App();
    RulesDialog dialog(QStringLiteral("rules"), nullptr);
    bool stayedOpen = false;
    WhenModal<RulesDialog>([&](RulesDialog* modal) {
        // Return goes to the text box; since the button is not a default button, the dialog must
        // stay visible.
        QTest::keyClick(Find<QPlainTextEdit>(modal, "txtRules"), Qt::Key_Return);
        stayedOpen = modal->isVisible();
        // Only the button closes the dialog, which lets Run() return.
        Find<QPushButton>(modal, "cmdCoolDude")->click();
    });
    dialog.Run();
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(dialog.isVisible());
}

// ---- ShowWebPage ----

// Closes every message box that opens while it lives, remembering the last one.
class MessageWatch {
  public:
    // The 10 ms timer only fires while an event loop runs, for example the loop of a modal message
    // box. Each tick looks at the active modal widget, records it if it is a QMessageBox and
    // closes it, so calls that show a box do not block the test.
    MessageWatch() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Seen = test::SeenMessage::Of(*box);
                box->close();
            }
        });
        timer_.start();
    }
    // Stays empty until a message box is seen; a later box overwrites an earlier one, so only the
    // last is kept.
    std::optional<test::SeenMessage> Seen;

  private:
    QTimer timer_;
};

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
  public:
    // A null value unsets the variable, while an empty but non-null value sets it to the empty
    // string. The previous state is captured before it is changed.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // had_ is needed because qgetenv gives an empty array both for an unset variable and for one
    // set to empty; the destructor restores whichever state it found.
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    // Copying is deleted so that only one object restores the variable.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Members are initialised in declaration order. The application comes first, and folder precedes
// path because path reads folder.path(), so reordering them would break the fixture.
class WebPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // Each test starts with no https handler, so a test that registers none exercises the path
        // where no browser is found.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
    void TearDown() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    // Before any widget: CTest runs each test in a process of its own.
    QApplication& app = test::App();
    // Only the programs of an empty folder can be found, and no browser is named.
    QTemporaryDir folder;
    // PATH holds only the empty temporary folder, so no launcher program can be found unless a
    // test places one there.
    ScopedEnv path{"PATH", QFile::encodeName(folder.path())};
    ScopedEnv defaultBrowser{"DEFAULT_BROWSER", QByteArray()};
    ScopedEnv browser{"BROWSER", QByteArray()};
    // Parent of the message boxes; several tests check that each box was shown with this widget as
    // its parent.
    QWidget owner;
    test::UrlCatcher
        catcher; // stands in for the browser; outlives its registration, which TearDown removes
    // The query holds an '&' and '=' so that the tests show the address reaches the handler
    // unchanged as a QUrl.
    const QString address = QStringLiteral("https://scores.example/list?level=7&sort=score");
};

TEST_F(WebPageTest, HandsTheAddressToTheRegisteredHandlerSilently) {
    // The catcher's Receive slot gets each URL that QDesktopServices is asked to open over https.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Receive");
    MessageWatch watch;
    ShowWebPage(&owner, address);
    // Pending events are processed before the test reads what the catcher received.
    QApplication::processEvents();
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.front(), QUrl(address));
    // A successful hand-over shows no message box at all.
    EXPECT_FALSE(watch.Seen);
}

TEST_F(WebPageTest, TheHighScorePageOfABuildWithoutOneIsExplainedNotOpened) {
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Receive");
    {
        MessageWatch watch;
        // An empty address stands for a build with no high score page: an information box explains
        // it, and nothing is opened.
        ShowHighScorePage(&owner, QString());
        ASSERT_TRUE(watch.Seen);
        EXPECT_EQ(watch.Seen->Title, QStringLiteral("Quorvel"));
        EXPECT_EQ(watch.Seen->Text, QString::fromLatin1(kNoHighScorePageMessage));
        EXPECT_TRUE(watch.Seen->Text.contains(QStringLiteral("QUORVEL_HIGH_SCORE_PAGE_ADDRESS")));
        EXPECT_EQ(watch.Seen->Icon, QMessageBox::Information);
        EXPECT_EQ(watch.Seen->Parent, &owner);
    }
    // The registered handler got nothing from the empty address.
    EXPECT_TRUE(catcher.urls.isEmpty());
    // A configured build opens its page.
    MessageWatch watch;
    ShowHighScorePage(&owner, address);
    QApplication::processEvents();
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.front(), QUrl(address));
    EXPECT_FALSE(watch.Seen);
}

// Qt's own words for a missing launcher, as the desktop platforms say them, are dropped while
// the game says it; anything else Qt says goes on.
TEST(QuietLauncherWarnings, DropsOnlyQtsWordsForAMissingLauncher) {
    test::App();
    test::LogCapture log;
    {
        // The filter is active only while this object lives; the block's end removes it.
        const QuietLauncherWarnings quiet;
        qWarning("Unable to detect a launcher for '%s'", "mailto:scores@example.org");
        qWarning("Unable to detect a web browser to launch '%s'", "https://example.org/");
        qWarning("This plugin does not support QPlatformServices::openUrl() for '%s'.",
                 "https://example.org/");
        // A warning that is not one of the launcher texts still passes through while the filter is
        // active.
        qWarning("Something else went wrong");
    }
    // Sent after the filter is gone, the same kind of warning is logged again, so the filter does
    // not drop it.
    qWarning("Unable to detect a launcher for '%s'", "mailto:after@example.org");
    EXPECT_EQ(log.Lines, QStringList({QStringLiteral("Something else went wrong"),
                                      QStringLiteral("Unable to detect a launcher for "
                                                     "'mailto:after@example.org'")}));
}

TEST_F(WebPageTest, WithNothingToOpenPagesSaysNoBrowserWasFound) {
    MessageWatch watch;
    test::LogCapture log;
    // With no handler, an empty PATH and no browser variables, nothing can open the page.
    ShowWebPage(&owner, address);
    // Said once, in the game's words: Qt's own on standard error would say it again.
    EXPECT_EQ(test::QtLauncherWarnings(log.Lines), QStringList());
    // The game's own warning box is what stands in for the dropped Qt warnings.
    ASSERT_TRUE(watch.Seen);
    EXPECT_EQ(watch.Seen->Title, QStringLiteral("Quorvel"));
    EXPECT_EQ(watch.Seen->Text, QStringLiteral("Unable to find default web Browser"));
    EXPECT_EQ(watch.Seen->Icon, QMessageBox::Warning);
    EXPECT_EQ(watch.Seen->Parent, &owner);
}

TEST_F(WebPageTest, WhenTheOpenerFailsTheWarningNamesTheAddress) {
    // The desktop's opener is there (never run: the handler comes first), but the handler
    // cannot take the page.
    QFile opener(folder.filePath(QStringLiteral("xdg-open")));
    // An empty file named xdg-open is created in the folder that PATH points to.
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.close();
    // The owner can read and run it, so the opener counts as present.
    opener.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    // A slot that does not exist is registered, so handing the page to the handler fails.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "NoSuchSlot");

    MessageWatch watch;
    ShowWebPage(&owner, address);
    ASSERT_TRUE(watch.Seen);
    EXPECT_EQ(watch.Seen->Title, QStringLiteral("Quorvel"));
    EXPECT_EQ(watch.Seen->Text,
              QStringLiteral("Unable to open web page '") + address + QStringLiteral("'."));
    EXPECT_EQ(watch.Seen->Icon, QMessageBox::Warning);
    EXPECT_EQ(watch.Seen->Parent, &owner);
    // The failed handler took nothing; the warning names the full address, quotes included.
    EXPECT_TRUE(catcher.urls.isEmpty());
}

} // namespace
} // namespace quorvel
