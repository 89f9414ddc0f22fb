// SPDX-License-Identifier: GPL-3.0-or-later
// Menu commands whose rules belong to the game rather than to a dialog, and the pausing rule
// of the dialogs they open.
#include "game/Game.h"

#include "game/HelpTexts.h"
#include "game/OpeningText.h"
#include "game/PlayOptions.h"
#include "game/Text.h"

namespace quorvel {

template <typename ShowDialog> bool Game::WithGamePaused(ShowDialog&& show) {
    if (State.GameInProgress)
        EnableTimers(false);
    show();
    // A game paused by the player, or waiting for its next level or life, stays as it was.
    if (!(State.GameInProgress && State.GamePhase == Phase::Playing))
        return false;
    EnableTimers(true);
    return true;
}

void Game::TogglePlaySounds() {
    // The setting is stored at exit, with the others; a running game goes on.
    View.MenuSounds.Checked = !View.MenuSounds.Checked;
    State.PlaySounds = View.MenuSounds.Checked;
    ++View.FocusRequests;
}

void Game::ViewHighScores() {
    // Shown before the pause, so a running game goes on under it.
    ShowInfoDialog(InfoKind::Scoring);
    WithGamePaused([this] {
        State.NewHighScoreRank = 0;
        dialogs_.ShowHighScores();
    });
}

void Game::OpenSettings() {
    GameState& s = State;
    ShowInfoDialog(InfoKind::Options); // before the pause: play goes on
    View.Busy = true;
    WithGamePaused([this, &s] {
        const bool canApply = !s.GameInProgress;
        if (!canApply)
            dialogs_.ShowMessage(MessageIcon::Information,
                                 Tr("Messages", "You are currently playing a game. You may not "
                                                "modify the game settings at this time, however "
                                                "you may view them."),
                                 MessageButtons::Ok);
        if (const auto answer = dialogs_.AskGameSettings(GameSettingsOf(s), canApply);
            answer && canApply)
            ApplyGameSettings(*answer);
    });
    View.Paddle.Top = kFieldHeight - kPaddleLineAboveBottom;
    EvaluateDefaultSettings(s, View.MenuDemoMode.Checked);
    if (!s.DefaultSettingsInUse)
        ShowInfoDialog(InfoKind::NonDefaultSettings);
    ShowGameModeLabel();
    View.Busy = false;
}

void Game::ApplyGameSettings(const GameSettingsAnswer& answer) {
    GameState& s = State;
    CopyGameSettings(answer.Values, s);
    s.LivesRemaining = s.InitialBalls; // what a reset would show; the next game starts afresh
    // New counts in the looks the labels already have: the dialog only rewrites their texts.
    ShowLivesLabel(View.Label(Status::BallNumber).Look);
    s.LasersRemaining = s.InitialLasers;
    ShowLasersLabel(View.Label(Status::LasersRemaining).Look);
    ShowLevelLabel(); // the current level, which only the next game changes
    ResetPaddleHits();
    StoreBatch batch(store_); // one replacement of the file for all the keys
    SavePlayOptions(s, store_);
    if (answer.ShowAllInfo)
        for (const Setting& setting : kSettings)
            if (setting.Shows)
                WriteSetting(store_, setting.Section, setting.Key, "True");
}

void Game::OpenKeyMapping() {
    GameState& s = State;
    ShowInfoDialog(InfoKind::KeyMapping); // before the pause
    View.Busy = true;
    const bool runningAgain = WithGamePaused([this, &s] {
        if (const auto keys = dialogs_.AskKeyMapping(KeyMappingOf(s)))
            ApplyKeyMapping(*keys);
    });
    // The rule's other branch: where no running game took up its timers again, the aiming help
    // shows the keys as they now are.
    if (!runningAgain)
        View.AimingTools.Text = AimingKeysText(s); // the label keeps its place
    View.Busy = false;
}

void Game::ApplyKeyMapping(const KeyMappingValues& keys) {
    GameState& s = State;
    CopyKeyMapping(keys, s);
    s.ShowMouseGuide = keys.ShowMouseGuide && keys.MouseControl;
    View.GuideLineVisible = s.ShowMouseGuide; // at once, in any phase
}

void Game::CustomizeBackground() {
    GameState& s = State;
    // A running game is never paused here.
    ShowInfoDialog(InfoKind::Background);
    const std::string previous = s.BackgroundImage;
    const std::string chosen = dialogs_.ChooseBackgroundFile(s.AppPath);
    if (chosen.empty())
        return; // cancelled: the picture and the path stay
    const PictureLoad load = pictures_.LoadBackground(chosen);
    if (load.Result == PictureLoad::Outcome::Loaded) {
        s.BackgroundImage = chosen;
        // The field now holds the new picture alone; shown now, not at the next tick, which
        // on the opening screen or in a paused game may be long in coming. What moves is
        // drawn again at its next tick.
        canvas_.Present();
        return;
    }
    // The field keeps its picture, so the stored path stays the one that goes with it.
    s.BackgroundImage = previous;
    const std::string reason = load.Result == PictureLoad::Outcome::NotFound
                                   ? Tr("Messages", "the file does not exist")
                                   : load.Error;
    dialogs_.ShowMessage(MessageIcon::Exclamation,
                         Fill(Tr("Messages", "The picture \"%1\" cannot be used as the "
                                             "background: %2 The background stays as it was."),
                              {chosen, AsSentence(reason)}),
                         MessageButtons::Ok);
}

void Game::ShowAbout() {
    WithGamePaused([this] {
        dialogs_.ShowAbout(AboutInfoText(kVersion),
                           AboutStatsText(RunningMinutes(State.SessionStart, clock_.Now())));
    });
}

void Game::ShowRules() {
    WithGamePaused([this] { dialogs_.ShowRules(RulesText(State)); });
}

void Game::VisitHighScoreWebSite() {
    dialogs_.ShowWebPage(std::string(kHighScorePageAddress)); // a game goes on meanwhile
}

} // namespace quorvel
