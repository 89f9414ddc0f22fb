// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every window and dialog fits its box at its font: nothing clipped, nothing
// elided, in English and in each translation, which leaves no English text behind. The test runs
// again at the screen scales of the HiDpi tests (tests/ui/CMakeLists.txt).
#include "tests/ui/TextFit.h"
#include "game/Game.h"
#include "game/HelpTexts.h"
#include "game/HighScores.h"
#include "game/OpeningText.h"
#include "game/PlayOptions.h"
#include "game/PlayTexts.h"
#include "presentation/NameSprites.h"
#include "tests/ui/UiFixture.h"
#include "ui/AboutDialog.h"
#include "ui/Fonts.h"
#include "ui/GameDialogs.h"
#include "ui/HighScoresDialog.h"
#include "ui/InfoDialog.h"
#include "ui/KeyMappingDialog.h"
#include "ui/Language.h"
#include "ui/RulesDialog.h"
#include "ui/SettingsDialog.h"
#include "ui/SubmitScoreDialog.h"
#include "ui/UserNameDialog.h"

#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace quorvel {
namespace {

using test::TextsThatDoNotFit;
using test::WindowFixture;

// Shows the window as the player sees it and names each text that does not fit.
QStringList MisfitsShown(QWidget& window) {
    window.show();
    QApplication::processEvents();
    QStringList misfits = TextsThatDoNotFit(&window);
    window.hide();
    return misfits;
}

using Windows = std::vector<std::pair<QString, std::function<std::unique_ptr<QWidget>()>>>;

// Every dialog of the game, over the main window `w`, with the widest texts the table can
// hold: the largest score and the longest level.
Windows EveryDialog(WindowFixture& f, MainWindow& w) {
    Game& game = w.GameCore();
    game.State.HighScoreScore[0] = 2147483647;
    game.State.HighScoreLevel[0] = -32768;
    game.State.HighScoreName[0] = "Unnamed Player";
    const std::vector<HighScoreRow> rows = HighScoreListRows(game.State, {});

    Windows windows{
        {"game over", [&] { return std::make_unique<GameOverDialog>(&w); }},
        {"continue", [&] { return std::make_unique<ContinueDialog>(&w); }},
        {"player name",
         [&] { return std::make_unique<UserNameDialog>(QStringLiteral("Unnamed Player"), &w); }},
        {"high scores", [&] { return std::make_unique<HighScoresDialog>(game, &w); }},
        {"submission",
         [&f, &w, rows] { return std::make_unique<SubmitScoreDialog>(rows, f.Store, &w); }},
        {"settings",
         [&] { return std::make_unique<SettingsDialog>(DefaultGameSettings(), true, &w); }},
        {"key mapping",
         [&] { return std::make_unique<KeyMappingDialog>(DefaultKeyMapping(), &w); }},
        {"about",
         [&] {
             return std::make_unique<AboutDialog>(QString::fromStdString(AboutInfoText(kVersion)),
                                                  QString::fromStdString(AboutStatsText(12345)),
                                                  &w);
         }},
        {"rules",
         [&] {
             return std::make_unique<RulesDialog>(QString::fromStdString(RulesText(game.State)),
                                                  &w);
         }},
    };
    for (const InfoKind kind :
         {InfoKind::FirstPlay, InfoKind::Options, InfoKind::KeyMapping, InfoKind::Background,
          InfoKind::NonDefaultSettings, InfoKind::Scoring})
        windows.emplace_back(
            QStringLiteral("information %1").arg(static_cast<int>(kind)),
            [&, kind] { return std::make_unique<InfoDialog>(kind, game.State, &w); });
    return windows;
}

void ExpectAllFit(const QStringList& misfits, const QString& name) {
    EXPECT_TRUE(misfits.isEmpty()) << name.toStdString() << ":\n"
                                   << misfits.join(QLatin1Char('\n')).toStdString();
}

TEST(TextFit, EveryTextOfEveryWindowFitsItsBox) {
    WindowFixture f;
    MainWindow& w = f.Open();
    ExpectAllFit(TextsThatDoNotFit(&w), QStringLiteral("main window"));
    for (const auto& [name, make] : EveryDialog(f, w)) {
        const std::unique_ptr<QWidget> window = make();
        ExpectAllFit(MisfitsShown(*window), name);
    }
}

// The texts a player reads in a window, by the widget that shows them.
QMap<QString, QString> ShownTexts(QWidget& window) {
    QMap<QString, QString> texts;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            text = button->text();
        else if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
            text = frame->title();
        else if (widget == &window)
            text = window.windowTitle();
        if (!text.trimmed().isEmpty() && widget->objectName() != QLatin1String("lblBlack"))
            texts.insert(widget->objectName() + QLatin1Char('#') +
                             QString::number(widgets.indexOf(widget)),
                         text);
    }
    return texts;
}

// The letter a text underlines for Alt, lower case; none without an "&" before a letter.
QChar Mnemonic(const QString& text) {
    for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < text.size();
         i = text.indexOf(QLatin1Char('&'), i + 2))
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
    return {};
}

// How many texts of each group share their Alt letter with an earlier one: the window's
// buttons, check boxes and frames with its menu bar's titles, and the entries of each menu.
int MnemonicClashes(QWidget& window, QStringList& clashes) {
    int count = 0;
    const auto check = [&](const QStringList& texts) {
        QMap<QChar, QString> taken;
        for (const QString& text : texts) {
            const QChar letter = Mnemonic(text);
            if (letter.isNull())
                continue;
            if (taken.contains(letter)) {
                ++count;
                clashes << taken[letter] + QStringLiteral(" / ") + text;
            }
            taken.insert(letter, text);
        }
    };
    QStringList own;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window))
            own << button->text();
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>())
        own << frame->title();
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
        for (const QAction* action : bar->actions())
            own << action->text();
    check(own);
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        QStringList entries;
        for (const QAction* action : menu->actions())
            entries << action->text();
        check(entries);
    }
    return count;
}

// Texts that are the same in every language: names, numbers and words the languages share.
bool SameInEveryLanguage(const QString& text) {
    static const QRegularExpression numbersAndNames(
        QStringLiteral("^[\\s\\d.,:*+-]*(Quorvel|Marnoc|Unnamed Player|OK|&OK|Level|Pause|&Pause|"
                       "Name:|Level:|Info|Demo|Laser|&No)?[\\s\\d.,:*+-]*$"));
    return numbersAndNames.match(text).hasMatch();
}

class Translated : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        test::App();
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/");
        ASSERT_EQ(InstallTranslations(folder, QString::fromLatin1(GetParam())),
                  QString::fromLatin1(GetParam()));
    }
    void TearDown() override {
        // Back to English for the other tests of the program.
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

// In each language every text fits its box, and none is left in English but names and numbers:
// each widget's text is compared with the one it shows in English.
TEST_P(Translated, EveryTextFitsAndNoneIsLeftInEnglish) {
    std::vector<QMap<QString, QString>> english;
    std::vector<int> englishClashes;
    {
        // Without the translators: what the player sees in English.
        const QList<QTranslator*> held = QCoreApplication::instance()->findChildren<QTranslator*>();
        for (QTranslator* t : held)
            QCoreApplication::removeTranslator(t);
        WindowFixture f;
        MainWindow& w = f.Open();
        QStringList ignored;
        english.push_back(ShownTexts(w));
        englishClashes.push_back(MnemonicClashes(w, ignored));
        for (const auto& [name, make] : EveryDialog(f, w)) {
            const std::unique_ptr<QWidget> window = make();
            english.push_back(ShownTexts(*window));
            englishClashes.push_back(MnemonicClashes(*window, ignored));
        }
        for (QTranslator* t : held)
            QCoreApplication::installTranslator(t);
    }
    WindowFixture f;
    MainWindow& w = f.Open();
    ExpectAllFit(TextsThatDoNotFit(&w), QStringLiteral("main window"));
    std::vector<QMap<QString, QString>> shown{ShownTexts(w)};
    std::vector<QString> names{QStringLiteral("main window")};
    // Each Alt letter leads to one control: no more shared letters than the English has.
    const auto expectMnemonicsApart = [&](QWidget& window, std::size_t i) {
        QStringList clashes;
        EXPECT_LE(MnemonicClashes(window, clashes), englishClashes[i])
            << names[i].toStdString() << ": " << clashes.join(QStringLiteral(", ")).toStdString();
    };
    expectMnemonicsApart(w, 0);
    for (const auto& [name, make] : EveryDialog(f, w)) {
        const std::unique_ptr<QWidget> window = make();
        ExpectAllFit(MisfitsShown(*window), name);
        shown.push_back(ShownTexts(*window));
        names.push_back(name);
        expectMnemonicsApart(*window, names.size() - 1);
    }
    ASSERT_EQ(shown.size(), english.size());
    QStringList leftInEnglish;
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (auto it = shown[i].cbegin(); it != shown[i].cend(); ++it)
            if (english[i].value(it.key()) == it.value() && !SameInEveryLanguage(it.value()))
                leftInEnglish << names[i] + QStringLiteral(": ") + it.value().left(60);
    // The status labels size themselves to their texts: every text a label can show, bold and
    // with the widest number, ends before the next column's bullet (the panel's edge for the
    // last column).
    const PlayTexts texts = TranslatedPlayTexts();
    const QFontMetrics statusFont(OwnTextFont(FontFace::MsSansSerif, 8.25, true));
    const auto* panel = w.findChild<QWidget*>(QStringLiteral("shpStatusPanel"));
    ASSERT_NE(panel, nullptr);
    const std::vector<std::pair<const char*, std::vector<std::string>>> columns{
        {"lblLevel", {texts.Level, texts.WrapOn, texts.WrapOff, texts.ReverseOn, texts.ReverseOff}},
        {"lblLasersRemaining",
         {texts.LasersRemaining, texts.InvulnerabilityOn, texts.InvulnerabilityOff,
          texts.GameModeDefault, texts.GameModeCustom, texts.GameModeDemo,
          texts.GameModeInvulnerable}},
        {"lblScoringmode",
         {texts.ScoringDoubled, texts.ScoringNormal, texts.LivesRemaining,
          texts.CollisionsRemaining}},
    };
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const auto* label = w.findChild<QLabel*>(QString::fromLatin1(columns[c].first));
        ASSERT_NE(label, nullptr);
        const int end =
            c + 1 < columns.size()
                ? w.findChild<QLabel*>(QString::fromLatin1(columns[c + 1].first))->x() - 14
                : panel->geometry().right();
        for (const std::string& pattern : columns[c].second) {
            const QString text = QString::fromStdString(pattern).replace(QStringLiteral("%1"),
                                                                         QStringLiteral("32767"));
            EXPECT_LE(label->x() + statusFont.horizontalAdvance(text), end) << text.toStdString();
        }
    }

    // The hints and the messages over the field, line by line, within the field's width.
    const QFontMetrics fieldFont(OwnTextFont(FontFace::MsSansSerif, 24, true));
    std::vector<std::string> fieldTexts{texts.Slow,
                                        texts.MultiBalls,
                                        texts.PaddleReversed,
                                        texts.AdditionalLife,
                                        texts.Invulnerability,
                                        texts.WidePaddle,
                                        texts.TenLasers,
                                        texts.Fast,
                                        texts.NarrowPaddle,
                                        texts.WrapPaddle,
                                        texts.DropBricks,
                                        texts.RaiseBricks,
                                        texts.SuperBall,
                                        texts.TwoPaddleHits,
                                        texts.FivePaddleHits,
                                        texts.EndDoublePoints,
                                        texts.EndSuperBall,
                                        texts.EndInvulnerability,
                                        texts.LevelComplete,
                                        texts.NextLevelPrompt,
                                        texts.NextLifePrompt};
    for (int h = 1; h <= kHintCount; ++h)
        fieldTexts.push_back(HintText(h, w.GameCore().State).value_or(""));
    for (const std::string& text : fieldTexts)
        for (const QString& line : QString::fromStdString(text).split(QLatin1Char('\n')))
            EXPECT_LE(fieldFont.horizontalAdvance(line), kFieldWidth) << line.toStdString();

    // The names over the falling chips, drawn in boxes of fixed size.
    const QFontMetrics chipFont(NameSpriteFont());
    for (const NameSpriteInfo& chip : kNameSprites) {
        const QString name = NameSpriteText(chip);
        EXPECT_LE(chipFont.horizontalAdvance(name), chip.Width) << name.toStdString();
        EXPECT_LE(chipFont.height(), chip.Height) << name.toStdString();
        if (name == QString::fromUtf8(chip.Text.data(), static_cast<qsizetype>(chip.Text.size())) &&
            !SameInEveryLanguage(name))
            leftInEnglish << QStringLiteral("chip: ") + name;
    }
    EXPECT_TRUE(leftInEnglish.isEmpty()) << leftInEnglish.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, Translated, ::testing::Values("de", "fr", "es"));

} // namespace
} // namespace quorvel
