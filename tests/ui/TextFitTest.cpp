// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every window and dialog fits its box at its font: nothing clipped, nothing
// elided. The test runs again at the screen scales of the HiDpi tests (tests/ui/CMakeLists.txt).
#include "tests/ui/TextFit.h"
#include "game/Game.h"
#include "game/HelpTexts.h"
#include "game/HighScores.h"
#include "game/PlayOptions.h"
#include "tests/ui/UiFixture.h"
#include "ui/AboutDialog.h"
#include "ui/GameDialogs.h"
#include "ui/HighScoresDialog.h"
#include "ui/InfoDialog.h"
#include "ui/KeyMappingDialog.h"
#include "ui/RulesDialog.h"
#include "ui/SettingsDialog.h"
#include "ui/SubmitScoreDialog.h"
#include "ui/UserNameDialog.h"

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

TEST(TextFit, EveryTextOfEveryWindowFitsItsBox) {
    WindowFixture f;
    MainWindow& w = f.Open();
    Game& game = w.GameCore();
    // The widest texts the table can hold: the largest score, and the longest level.
    game.State.HighScoreScore[0] = 2147483647;
    game.State.HighScoreLevel[0] = -32768;
    game.State.HighScoreName[0] = "Unnamed Player";
    const std::vector<HighScoreRow> rows = HighScoreListRows(game.State, {});

    std::vector<std::pair<QString, std::function<std::unique_ptr<QWidget>()>>> windows{
        {"game over", [&] { return std::make_unique<GameOverDialog>(&w); }},
        {"continue", [&] { return std::make_unique<ContinueDialog>(&w); }},
        {"player name",
         [&] { return std::make_unique<UserNameDialog>(QStringLiteral("Unnamed Player"), &w); }},
        {"high scores", [&] { return std::make_unique<HighScoresDialog>(game, &w); }},
        {"submission", [&] { return std::make_unique<SubmitScoreDialog>(rows, f.Store, &w); }},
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

    const auto expectAllFit = [](const QStringList& misfits, const QString& name) {
        EXPECT_TRUE(misfits.isEmpty()) << name.toStdString() << ":\n"
                                       << misfits.join(QLatin1Char('\n')).toStdString();
    };
    expectAllFit(TextsThatDoNotFit(&w), QStringLiteral("main window"));
    for (const auto& [name, make] : windows) {
        const std::unique_ptr<QWidget> window = make();
        expectAllFit(MisfitsShown(*window), name);
    }
}

} // namespace
} // namespace quorvel
