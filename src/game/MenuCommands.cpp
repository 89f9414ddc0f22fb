// SPDX-License-Identifier: GPL-3.0-or-later
// Menu commands whose rules belong to the game rather than to a dialog, and the pausing rule
// of the dialogs they open.
#include "game/Game.h"

#include "game/HelpTexts.h"
#include "game/OpeningText.h"
#include "game/PlayOptions.h"
#include "game/Text.h"

namespace quorvel {

template <typename ShowDialog> void Game::WithGamePaused(ShowDialog&& show) {
    if (State.GameInProgress)
        EnableTimers(false);
    show();
    // A game paused by the player, or waiting for its next level or life, stays as it was.
    if (State.GameInProgress && State.GamePhase == Phase::Playing)
        EnableTimers(true);
}

void Game::TogglePlaySounds() {
    // The setting is stored at exit, with the others; a running game goes on.
    View.MenuSounds.Checked = !View.MenuSounds.Checked;
    State.PlaySounds = View.MenuSounds.Checked;
    ++View.FocusRequests;
}

void Game::ViewHighScores() {
    // Shown before the pause, so a running game goes on under it.
    ShowInfoDialog(InfoKind::Scoring, "Show Scoring Info");
    WithGamePaused([this] {
        State.NewHighScoreRank = 0;
        dialogs_.ShowHighScores();
    });
}

void Game::OpenSettings() {
    GameState& s = State;
    ShowInfoDialog(InfoKind::Options, "Show Option Info"); // before the pause: play goes on
    View.Busy = true;
    WithGamePaused([this, &s] {
        const bool canApply = !s.GameInProgress;
        if (!canApply)
            dialogs_.ShowMessage(MessageIcon::Information,
                                 Tr("Messages", "You are currently playing a game. You may not "
                                                "modify the game settings at this time, however "
                                                "you may view them."),
                                 MessageButtons::Ok);
        const GameSettingsValues current{s.InitialLevel,         s.BallSpeed,     s.BonusSpeed,
                                         s.InitialBalls,         s.InitialLasers, s.BonusOdds,
                                         s.PaddleHitsBeforeDrop, s.AccelerateBall};
        if (const auto answer = dialogs_.AskGameSettings(current, canApply); answer && canApply)
            ApplyGameSettings(*answer);
    });
    View.Paddle.Top = kFieldHeight - kPaddleLineAboveBottom;
    EvaluateDefaultSettings(s, View.MenuDemoMode.Checked);
    if (!s.DefaultSettingsInUse)
        ShowInfoDialog(InfoKind::NonDefaultSettings, "Show Non Default Info");
    ShowGameModeLabel();
    View.Busy = false;
}

void Game::ApplyGameSettings(const GameSettingsAnswer& answer) {
    GameState& s = State;
    const GameSettingsValues& v = answer.Values;
    s.InitialBalls = v.InitialBalls;
    s.LivesRemaining = s.InitialBalls; // what a reset would show; the next game starts afresh
    // New counts in the looks the labels already have: the dialog only rewrites their texts.
    ShowLivesLabel(View.Label(Status::BallNumber).Look);
    s.InitialLasers = v.InitialLasers;
    s.LasersRemaining = s.InitialLasers;
    ShowLasersLabel(View.Label(Status::LasersRemaining).Look);
    s.BonusOdds = v.BonusOdds;
    s.BallSpeed = v.BallSpeed;
    s.BonusSpeed = v.BonusSpeed;
    s.InitialLevel = v.InitialLevel;
    ShowLevelLabel(); // the current level, which only the next game changes
    s.PaddleHitsBeforeDrop = v.PaddleHitsBeforeDrop;
    ResetPaddleHits();
    s.AccelerateBall = v.AccelerateBall;
    StoreBatch batch(store_); // one replacement of the file for all the keys
    SavePlayOptions(s, store_);
    if (answer.ShowAllInfo)
        for (std::string_view flag :
             {"Show Option Info", "Show Key Mapping Info", "Show Background Info", "Show Play Info",
              "Show Non Default Info", "Show Scoring Info"})
            WriteSetting(store_, kGameOptions, flag, "True");
}

void Game::OpenKeyMapping() {
    GameState& s = State;
    ShowInfoDialog(InfoKind::KeyMapping, "Show Key Mapping Info"); // before the pause
    View.Busy = true;
    if (s.GameInProgress)
        EnableTimers(false);
    const KeyMappingValues current{s.AimKeyUp,      s.AimKeyLeft,     s.AimKeyRight,
                                   s.FireLaserKey,  s.AimKeyRandom,   s.PaddleSpeed,
                                   s.LeftPaddleKey, s.RightPaddleKey, s.AimWithPaddle,
                                   s.MouseControl,  s.ShowMouseGuide};
    if (const auto keys = dialogs_.AskKeyMapping(current))
        ApplyKeyMapping(*keys);
    if (s.GameInProgress && s.GamePhase == Phase::Playing)
        EnableTimers(true);
    else
        View.AimingTools.Text = AimingKeysText(s); // the label keeps its place
    View.Busy = false;
}

void Game::ApplyKeyMapping(const KeyMappingValues& keys) {
    GameState& s = State;
    s.MouseControl = keys.MouseControl;
    s.AimWithPaddle = keys.AimWithPaddle;
    s.ShowMouseGuide = keys.ShowMouseGuide && keys.MouseControl;
    View.GuideLineVisible = s.ShowMouseGuide; // at once, in any phase
    s.PaddleSpeed = keys.PaddleSpeed;
    s.LeftPaddleKey = keys.LeftPaddleKey;
    s.RightPaddleKey = keys.RightPaddleKey;
    s.FireLaserKey = keys.FireLaserKey;
    s.AimKeyLeft = keys.AimKeyLeft;
    s.AimKeyRight = keys.AimKeyRight;
    s.AimKeyUp = keys.AimKeyUp;
    s.AimKeyRandom = keys.AimKeyRandom;
}

void Game::CustomizeBackground() {
    GameState& s = State;
    // A running game is never paused here.
    ShowInfoDialog(InfoKind::Background, "Show Background Info");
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
