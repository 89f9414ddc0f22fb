// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the first activation of the window, and shutdown.
#include "game/Game.h"

#include "game/HighScores.h"
#include "game/Levels.h"
#include "game/Numbers.h"
#include "game/OpeningText.h"
#include "game/PlayOptions.h"
#include "game/Text.h"

namespace quorvel {

// The error's number goes on the first line and the description under it, both through Fill so
// that a translation may reorder them; the dialog offers only Ok.
void Game::ReportStartupError(StartupError number, const std::string& description) {
    dialogs_.ShowMessage(MessageIcon::Critical,
                         Fill(Tr("Messages", "Error %1\n%2"),
                              {std::to_string(static_cast<int>(number)), description}),
                         MessageButtons::Ok);
}

// Always writes `field`. It takes the stored number when the number parses and lies in the key's
// playable range. Otherwise it takes the key's default, parsed, or 0 when even that fails. Each
// rejection raises one numbered error naming the key, the stored text and the default used.
void Game::ReadInteger(std::string_view section, std::string_view key, std::int16_t& field) {
    const std::string_view fallback = SettingDefault(key);
    const std::string text = ReadSetting(store_, section, key, fallback);
    const auto value = ParseInteger(text);
    const PlayOption* option = FindPlayOption(key);
    // Tested before the plain parse, because a number outside the playable range still parses; a
    // key with no play option takes any number that parses.
    if (value && option && !option->Playable.Holds(*value)) {
        field = ParseInteger(fallback).value_or(0);
        ReportStartupError(
            StartupError::Unplayable,
            Fill(Tr("Messages", "The setting \"%1\" holds \"%2\", with which the "
                                "game cannot be played (it takes %3 to %4). %5 "
                                "uses %6 instead."),
                 {key, text, std::to_string(option->Playable.Lowest),
                  std::to_string(option->Playable.Highest), kProductName, fallback}));
        return;
    }
    if (value) {
        field = *value;
        return;
    }
    // Reached only when the stored text is not a number at all, such as "abc".
    field = ParseInteger(fallback).value_or(0);
    ReportStartupError(StartupError::NotANumber,
                       Fill(Tr("Messages", "The setting \"%1\" holds \"%2\", which is not a "
                                           "whole number from -32768 to 32767. %3 uses %4 "
                                           "instead."),
                            {key, text, kProductName, fallback}));
}

// ReadInteger's pattern without a range: an unparsable text falls back to the default, or to false
// when the default itself does not parse.
void Game::ReadFlag(std::string_view section, std::string_view key, bool& field) {
    const std::string_view fallback = SettingDefault(key);
    const std::string text = ReadSetting(store_, section, key, fallback);
    if (auto value = ParseFlag(text)) {
        field = *value;
        return;
    }
    field = ParseFlag(fallback).value_or(false);
    ReportStartupError(StartupError::NotAFlag,
                       Fill(Tr("Messages", "The setting \"%1\" holds \"%2\", which is neither "
                                           "True nor False. %3 uses %4 instead."),
                            {key, text, kProductName, fallback}));
}

// A missing file gets an unnumbered message and an unreadable one a numbered error carrying the
// loader's reason as a sentence; start-up goes on either way.
void Game::LoadBackgroundPicture() {
    const PictureLoad load = pictures_.LoadBackground(State.BackgroundImage);
    const std::string product(kProductName);
    switch (load.Result) {
    case PictureLoad::Outcome::Loaded:
        break;
    case PictureLoad::Outcome::NotFound:
        dialogs_.ShowMessage(
            MessageIcon::Critical,
            Fill(Tr("Messages", "Error: %1 cannot find the specified background image for the "
                                "game.\nPlease use the 'Custom Background' menu command to "
                                "select a new image."),
                 {product}),
            MessageButtons::Ok);
        break;
    case PictureLoad::Outcome::Unreadable:
        ReportStartupError(StartupError::BackgroundUnreadable,
                           Fill(Tr("Messages", "%1 cannot read the background image \"%2\": "
                                               "%3\nPlease use the 'Custom Background' menu "
                                               "command to select a new image."),
                                {product, State.BackgroundImage, AsSentence(load.Error)}));
        break;
    }
}

// Each derived value is copied only after the setting it comes from is read: lives after Initial
// Balls, lasers after Initial Lasers, the level after Initial Level.
void Game::StartUp() {
    GameState& s = State;
    s.StopAfterPrelevels = false;
    View.WindowTitle = std::string(kProductName);
    SetPhase(Phase::Idle);

    s.InvulnerableMode = View.MenuCheatMode.Checked;
    s.PaddleWrapOn = false;
    ShowWrapLabel();
    ShowInvulnerabilityLabel(false);
    ShowScoringLabel(false);
    s.DemoModeOn = View.MenuDemoMode.Checked;

    ReadFlag(kSounds, "Play Sounds", s.PlaySounds);
    View.MenuSounds.Checked = s.PlaySounds;
    ReadFlag(kPlayOptions, "Aim with paddle", s.AimWithPaddle);

    // The default picture in the application folder is also the fallback when the store holds no
    // Background Image.
    s.DefaultBackgroundImage = s.AppPath + "BackgroundTurquoise.bmp";
    s.BackgroundImage =
        ReadSetting(store_, kGameOptions, "Background Image", s.DefaultBackgroundImage);
    LoadBackgroundPicture();

    s.SessionStart = clock_.Now();
    s.GameInProgress = false;
    s.HighScoreMax = kHighScoreMax;
    LoadHighScores();

    s.CurrentUser = ReadSetting(store_, kHighScores, "Current User", kDefaultUser);

    ReadInteger(kPlayOptions, "Paddle Collisions Before Drop", s.PaddleHitsBeforeDrop);
    ResetPaddleHits();
    ReadInteger(kPlayOptions, "Initial Balls", s.InitialBalls);
    s.LivesRemaining = s.InitialBalls;
    ShowLivesLabel(LabelLook::Normal);
    ReadFlag(kPlayOptions, "Accelerate Ball", s.AccelerateBall);
    ReadInteger(kPlayOptions, "Initial Lasers", s.InitialLasers);
    s.LasersRemaining = s.InitialLasers;
    ShowLasersLabel(LabelLook::Normal);
    // Each key is looked up in the play options, whose Integer member pointer names the GameState
    // field it fills, so one loop reads all nine.
    for (std::string_view key :
         {"Fire Laser Key", "Aim Key Left", "Aim Key Right", "Aim Key Random", "Aim Key Up",
          "Bonus Odds", "Ball Speed", "Bonus Speed", "Initial Level"})
        ReadInteger(kPlayOptions, key, s.*FindPlayOption(key)->Integer);
    s.CurrentLevel = s.InitialLevel;
    ShowLevelLabel();

    View.Presents.Text = Fill(Tr("Opening", "%1 Presents"), {"Marnoc"});
    View.GameTitle.Text = std::string(kProductName);
    View.AimingTools.Text = StartText();
    View.AimingTools.Visible = false;
    // Start-up centres the opening labels on the window's width, a reset on the field's, so
    // the hint moves 5 px to the left after the first reset.
    for (TextLabel* label : {&View.Presents, &View.GameTitle, &View.AimingTools})
        label->CentreX = kWindowWidth / 2.0;
    ShowOpeningText();

    ReadFlag(kPlayOptions, "Control Paddle with Mouse", s.MouseControl);
    ReadFlag(kPlayOptions, "Show Mouse Guide", s.ShowMouseGuide);

    s.BonusPoints = 50;
    s.BrickPoints = 30;
    s.LaserPoints = 15;
    View.ResetCaption.assign(kCaptionExit);

    // Widths in px: wide is twice normal, narrow two thirds of it; the paddle starts centred, its
    // left at (field width − 120) / 2.
    s.NormalPaddleWidth = 120;
    s.WidePaddleWidth = 240;
    s.NarrowPaddleWidth = 80;
    View.Paddle.Width = s.NormalPaddleWidth;
    View.Paddle.Left = (kFieldWidth - s.NormalPaddleWidth) / 2.0;
    s.PaddleReversed = false;
    ReadInteger(kPlayOptions, "Left Paddle Key", s.LeftPaddleKey);
    ReadInteger(kPlayOptions, "Right Paddle Key", s.RightPaddleKey);
    ReadInteger(kPlayOptions, "Paddle Speed", s.PaddleSpeed);

    s.NarrowPaddle = false;
    s.BallCount = 0;
    View.Paddle.Top = kFieldHeight - kPaddleLineAboveBottom;

    // Runs once every setting above has been read, since it judges them all; the dialog shows only
    // when some differ from the defaults.
    EvaluateDefaultSettings(s, View.MenuDemoMode.Checked);
    if (!s.DefaultSettingsInUse)
        ShowInfoDialog(InfoKind::NonDefaultSettings);
    ShowGameModeLabel();
    SetInformationLabels();
}

// Guarded by activatedOnce_, so only the first activation turns every visible brick maroon; later
// ones leave the bricks as they are.
void Game::OnFirstActivation() {
    if (activatedOnce_)
        return;
    activatedOnce_ = true;
    for (BrickCell& cell : State.Brick)
        if (cell.Visible)
            cell.Picture = BrickPicture::Maroon;
}

// Returns false only when confirmation is asked for, a game is in progress and the player answers
// anything but Yes; otherwise it writes the settings and returns true even when writing failed.
bool Game::Shutdown(bool askFirst) {
    if (askFirst && State.GameInProgress &&
        dialogs_.ShowMessage(
            MessageIcon::Question,
            Tr("Messages", " You have a game in progress, do you really want to quit now?"),
            MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;
    // Unreversed first, so the state written below is the unreversed one.
    if (State.PaddleReversed)
        ReversePaddles();
    // One batch, so that the store replaces its file once, whole, rather than once per key.
    StoreBatch batch(store_);
    // `&=` on a bool does not short-circuit, so every write is attempted even after one fails.
    bool stored = WriteSetting(store_, kSounds, "Play Sounds", FlagText(State.PlaySounds));
    stored &= SavePlayOptions(State, store_);
    stored &= WriteSetting(store_, kGameOptions, "Background Image", State.BackgroundImage);
    stored &= SaveHighScoreTable(State, store_); // the fifty records, then "Current User"
    // Commit is called before `&& stored` is tested, so the batch is committed even when an
    // earlier write failed.
    stored = batch.Commit() && stored;
    // The window closes all the same; the player at least learns what was lost and why.
    if (!stored)
        dialogs_.ShowMessage(MessageIcon::Critical, UnsavedSettingsMessage(store_.LastFailure()),
                             MessageButtons::Ok);
    return true;
}

} // namespace quorvel
