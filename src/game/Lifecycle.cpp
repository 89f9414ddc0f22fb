// SPDX-License-Identifier: GPL-3.0-or-later
// The phases of a game: the Play command, level and life set-up, the reset, game over.
#include "game/DesignedLevels.h"
#include "game/Game.h"
#include "game/Levels.h"
#include "game/Numbers.h"
#include "game/PlayOptions.h"
#include "game/Product.h"

namespace quorvel {

// Phase::GameOver has no caption of its own and returns an empty view; SetPhase never assigns it.
std::string_view PlayCaptionFor(Phase phase) {
    switch (phase) {
    case Phase::Idle:
        return QV_TRANSLATE_NOOP("Game", "&Play");
    case Phase::Playing:
        return QV_TRANSLATE_NOOP("Game", "&Pause");
    case Phase::Paused:
        return QV_TRANSLATE_NOOP("Game", "Res&ume");
    case Phase::LevelComplete:
        return QV_TRANSLATE_NOOP("Game", "Next Le&vel");
    case Phase::BallLost:
        return QV_TRANSLATE_NOOP("Game", "&Next Life");
    case Phase::GameOver:
        break;
    }
    return {};
}

void Game::SetPhase(Phase phase) {
    State.GamePhase = phase;
    // Game over passes through its dialogs under the caption it found.
    if (phase != Phase::GameOver)
        View.PlayCaption.assign(PlayCaptionFor(phase));
}

// One command for every phase: Playing pauses, Paused resumes, Idle starts a new game,
// LevelComplete builds the next level, BallLost sets up the next life, and GameOver does nothing
// past the common steps.
void Game::PlayTheGame() {
    GameState& s = State;
    // The phase decides what this command does; the steps before the dispatch leave it be.
    const Phase phase = s.GamePhase;
    if (phase == Phase::Idle) {
        ShowInfoDialog(InfoKind::FirstPlay);
        timers_.Wait(200);
        // Clears a press recorded before the game, which the first tick would otherwise take as a
        // laser shot under mouse control.
        s.MouseButtonDown = 0;
    }
    // Held keys are cleared so that a key from before the command neither aims nor fires a laser
    // on the next tick.
    s.AimKeyPressed = 0;
    s.PaddleKeyHeld = 0;
    if (!View.MenuDemoMode.Checked)
        View.MenuDemoMode.Enabled = false;
    s.GameInProgress = true;
    ++View.FocusRequests;
    View.ResetCaption.assign(kCaptionReset);
    if (s.PaddleReversed)
        ReversePaddles();
    // The guide line shows only when mouse control and the guide are both on.
    View.GuideLineVisible = s.MouseControl && s.ShowMouseGuide;
    s.DemoFiredBricks.clear();
    View.BonusName.Caption.clear();
    View.Paddle.Visible = true;

    switch (phase) {
    case Phase::Playing:
        // Pausing also ends the super ball: its timer stops and its flag clears, so Resume brings
        // play back without it.
        SetPhase(Phase::Paused);
        EnableTimers(false);
        timers_.Stop(TimerId::SuperBallTimer);
        s.SuperBallOn = false;
        View.FieldPointer = Pointer::Arrow;
        break;
    case Phase::Paused:
        SetPhase(Phase::Playing);
        EnableTimers(true);
        break;
    case Phase::Idle:
        InitializeGame(GameType::NewGame, false);
        SetPhase(Phase::Playing);
        timers_.SetInterval(TimerId::GameTimer, kGameTickMs);
        View.Presents.Visible = View.GameTitle.Visible = View.AimingTools.Visible = false;
        s.SuperBallOn = false;
        timers_.Stop(TimerId::SuperBallTimer);
        ResetPaddleHits();
        ++View.FullRedraws;
        canvas_.Present();
        // The paddle timer starts before the one-second wait; the game, chip, name and speed
        // timers start only after it.
        timers_.Start(TimerId::PaddleTimer);
        timers_.Wait(1000);
        EnableTimers(true);
        break;
    case Phase::LevelComplete:
        // False means the player declined at level 71 and EndGame has already reset to Idle, so
        // the phase must not be set to Playing.
        if (!InitializeGame(GameType::NextLevel, false))
            return;
        SetPhase(Phase::Playing);
        timers_.SetInterval(TimerId::GameTimer, kGameTickMs);
        EnableTimers(true);
        timers_.Stop(TimerId::SuperBallTimer);
        s.SuperBallOn = false;
        ResetPaddleHits();
        break;
    case Phase::BallLost:
        InitializeGame(GameType::NextLife, false);
        SetPhase(Phase::Playing);
        timers_.Stop(TimerId::SuperBallTimer);
        s.SuperBallOn = false;
        timers_.SetInterval(TimerId::GameTimer, kGameTickMs);
        EnableTimers(true);
        // The life is taken after the set-up: with 1 left, the label shows 0 in the Alert look.
        s.LivesRemaining = Clamp16(s.LivesRemaining - 1);
        ShowLivesLabel(AlertWhenNoneLeft(s.LivesRemaining));
        ResetPaddleHits();
        break;
    case Phase::GameOver:
        break;
    }
}

bool Game::InitializeGame(GameType gameType, bool multiple) {
    GameState& s = State;
    s.CurrentChipFrame = 1;
    // With multiple set, the field, counters and slots are left alone and only the balls are set
    // up again.
    if (!multiple) {
        canvas_.Clear();
        if (gameType == GameType::NewGame) {
            s.Score = 0;
            s.CurrentLevel = s.InitialLevel;
            ShowLevelLabel();
            // InitialBalls counts the ball about to be played, so 3 balls show 2 remaining.
            s.LivesRemaining = Clamp16(s.InitialBalls - 1);
            ShowLivesLabel(AlertWhenNoneLeft(s.LivesRemaining));
            s.LasersRemaining = s.InitialLasers;
            ShowLasersLabel(LabelLook::Normal);
        }
        ShowScoringLabel(false);
        if (gameType != GameType::NewGame)
            View.BonusName.Visible = false;
        s.PaddleWrapOn = false;
        ShowWrapLabel();
        // Rewinds the laser slots, so FireLaser can use slots 0 to kLaserSlotMax again.
        s.NextLaserSlot = 0;
        s.LaserSlots = kLaserSlotMax;
        s.LaserActive.fill(false);
        s.LaserX.fill(0);
        s.LaserY.fill(0);
        s.NextBonusSlot = 0;
        s.BonusSlots = kBonusSlotMax;
        s.BonusFalling.fill(false);
        s.BonusX.fill(0);
        s.BonusY.fill(0);
        s.BonusKind.fill(ChipKind::None);
        View.Paddle.Width = s.NormalPaddleWidth;
        s.NarrowPaddle = false;
        // BallCount is the highest ball index, so 0 means one ball.
        s.BallCount = 0;
    }
    SetUpBalls(multiple);
    // A new life keeps the current level and its bricks; only new games and next levels go on to
    // build one.
    if (gameType == GameType::NextLife)
        return true;

    // Level 71 is the first after the 70 designed ones. A No ends the game and returns false; any
    // other answer goes on to generated levels.
    if (s.CurrentLevel == 71) {
        const ContinueAnswer answer = dialogs_.AskContinue();
        s.StopAfterPrelevels = answer == ContinueAnswer::No;
        if (s.StopAfterPrelevels) {
            EndGame();
            return false;
        }
    }
    BuildLevel();
    return true;
}

void Game::SetUpBalls(bool multiple) {
    GameState& s = State;
    // Taken before the arrays are zeroed below; under multiple, replaced by the first ball still
    // in play, if there is one.
    std::int16_t startX = s.BallX[0];
    std::int16_t startY = s.BallY[0];
    if (multiple) {
        s.BallCount = kMaxBallIndex;
        for (int i = 0; i <= kMaxBallIndex; ++i) {
            if (s.BallInPlay[i]) {
                startX = s.BallX[i];
                startY = s.BallY[i];
                break;
            }
        }
    }
    PlaceBonusLabel();

    s.BallX.fill(0);
    s.BallY.fill(0);
    s.BallSize.fill(0);
    s.BallSpeedX.fill(0);
    s.BallSpeedY.fill(0);
    s.BallGoingLeft.fill(false);
    s.BallGoingUp.fill(false);
    s.BallInPlay.fill(false);
    for (int j = 0; j <= s.BallCount; ++j) {
        s.BallSize[j] = kBallSpriteSize;
        if (multiple) {
            s.BallX[j] = startX;
            s.BallY[j] = startY;
        } else {
            s.BallY[j] = Round16(View.Paddle.Top - s.BallSize[0] - 1.0);
            s.BallX[j] = Round16(View.Paddle.Left + View.Paddle.Width / 2.0);
        }
        // One ball uses BallSpeed. Up to four balls add their index, so BallSpeed 5 gives 5, 6, 7
        // and 8. More balls each get a random speed from 12*Next()+1+j on each axis.
        if (s.BallCount == 0) {
            s.BallSpeedX[j] = s.BallSpeedY[j] = s.BallSpeed;
        } else if (s.BallCount <= 3) {
            s.BallSpeedX[j] = s.BallSpeedY[j] = Clamp16(s.BallSpeed + j);
        } else {
            s.BallSpeedX[j] = Round16(12.0 * random_.Next() + 1.0 + j);
            s.BallSpeedY[j] = Round16(12.0 * random_.Next() + 1.0 + j);
        }
        s.BallGoingLeft[j] = Int(2.0 * random_.Next() + 1.0) == 1.0;
        s.BallGoingUp[j] = true;
        s.BallInPlay[j] = true;
    }
    // BallsInPlay takes the highest index, not the number of balls.
    s.BallsInPlay = s.BallCount;
    s.FastMode = false;
}

// Hit counts are zeroed and the grid hidden before the layout is chosen, and ParseLevel runs last
// because it consumes LevelLayout.
void Game::BuildLevel() {
    GameState& s = State;
    s.BrickCount = kBrickCells;
    s.BrickHitsLeft.fill(0);
    AlignBricks(s);
    if (const std::string_view layout = DesignedLayout(s.CurrentLevel); !layout.empty())
        s.LevelLayout.assign(layout);
    else
        GenerateRandomLevel(random_, s.LevelLayout);
    TextBuffer title;
    // Designed levels take their translated names from texts_; any other level is titled by its
    // number.
    if (s.CurrentLevel >= 1 && s.CurrentLevel <= kDesignedLevels)
        title << kProductName << ": "
              << texts_.LevelNames[static_cast<std::size_t>(s.CurrentLevel - 1)];
    else
        AppendLevelTitle(title, s.CurrentLevel);
    View.WindowTitle.assign(title.View());
    ShowLevelLabel();
    ParseLevel(s);
}

void Game::LevelComplete() {
    GameState& s = State;
    canvas_.Clear();
    View.BonusName.Visible = false;
    timers_.Stop(TimerId::SuperBallTimer);
    s.SuperBallOn = false;
    EnableTimers(false);
    PlaySound("LevelComplete.wav");

    BonusNameLabel& label = View.BonusName;
    // Raised by 150 px from wherever the label stands, and brought in front of the field.
    label.Top -= 150.0;
    label.InFront = true;
    TextBuffer caption;
    AppendFilled(caption, texts_.LevelComplete, s.CurrentLevel);
    caption << "\n\n" << texts_.NextLevelPrompt;
    label.Caption.assign(caption.View());
    label.CentreX = kFieldWidth / 2.0;
    label.Visible = true;

    SetPhase(Phase::LevelComplete);
    // Advanced after the caption shows the finished level, so the next Play builds the following
    // one.
    s.CurrentLevel = Clamp16(s.CurrentLevel + 1);
    if (s.DemoModeOn)
        ContinueDemo();
}

// The game-over dialog and the high-score offer run before ResetGame returns everything to Idle
// and the opening screen.
void Game::EndGame() {
    PlaySound("LevelComplete.wav");
    SetPhase(Phase::GameOver);
    dialogs_.ShowGameOver();
    OfferHighScore();
    State.GameInProgress = false;
    ResetGame();
}

void Game::ResetGame() {
    GameState& s = State;
    View.MenuDemoMode.Checked = false;
    s.DemoModeOn = false;
    timers_.Stop(TimerId::DemoModeTimer);
    s.StopAfterPrelevels = false;
    timers_.Stop(TimerId::CheatTimer);
    s.InvulnerableMode = View.MenuCheatMode.Checked;
    ShowInvulnerabilityLabel(false);
    // The demo check was cleared above, so this always evaluates with demo mode off.
    EvaluateDefaultSettings(s, View.MenuDemoMode.Checked);
    ShowGameModeLabel();
    View.PlayEnabled = View.ResetEnabled = true;
    View.MenuPlay.Enabled = View.MenuReset.Enabled = true;
    SetPhase(Phase::Idle);
    View.ResetCaption.assign(kCaptionExit);
    View.MenuDemoMode.Enabled = true;
    // Demo mode is over whichever way the game ended, so its exclusion ends too.
    View.MenuCheatMode.Enabled = true;
    EnableTimers(false);
    timers_.Stop(TimerId::PaddleTimer);
    timers_.Stop(TimerId::BonusNameTimer);
    s.AimKeyPressed = 0;
    s.PaddleKeyHeld = 0;
    View.BonusName.Visible = false;
    ShowScoringLabel(false);
    ResetPaddleHits();
    s.LasersRemaining = s.InitialLasers;
    // Lives show the full InitialBalls here; a new game shows one fewer once it starts.
    s.LivesRemaining = s.InitialBalls;
    // Both in the normal look, whatever the counts: red only comes from counting down.
    ShowLivesLabel(LabelLook::Normal);
    ShowLasersLabel(LabelLook::Normal);
    s.GameInProgress = false;
    ++View.FocusRequests;
    View.GuideLineVisible = false;
    // Hides the grid and restores the row tops before the opening frame is drawn, so only the
    // frame cells end up visible.
    HideBricks(s);
    canvas_.Clear();
    AlignBricks(s);
    ShowOpeningTextWithHint();
    if (s.PaddleReversed)
        ReversePaddles();
    s.PaddleWrapOn = false;
    ShowWrapLabel();
    View.FieldPointer = Pointer::Arrow;
}

} // namespace quorvel
