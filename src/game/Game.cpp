#include "game/Game.h"

#include "game/Levels.h"
#include "game/Numbers.h"
#include "game/OpeningText.h"
#include "game/PlayOptions.h"

namespace quorvel {

namespace {

constexpr std::string_view kDefaultUser = "Unnamed Player";
constexpr double kPaddleLineAboveBottom =
    30.0; // px between the paddle's top and the field's bottom

// The 28 cells of the maroon frame on the opening screen.
constexpr std::array<int, 28> kOpeningFrame{12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 34, 45, 56, 67,
                                            31, 42, 53, 64, 75, 78, 79, 80, 81, 82, 83, 84, 85, 86};

std::string WithTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/')
        path.push_back('/');
    return path;
}

} // namespace

std::string_view SettingDefault(std::string_view key) {
    if (const PlayOption* option = FindPlayOption(key))
        return option->Default;
    if (key == "Play Sounds")
        return "True";
    if (key == "Current User")
        return kDefaultUser;
    if (key == "Current Hint")
        return "1";
    return {};
}

Game::Game(GamePorts ports, std::string appPath)
    : timers_(ports.timers), canvas_(ports.canvas), sound_(ports.sound), dialogs_(ports.dialogs),
      store_(ports.store), random_(ports.random), clock_(ports.clock), pictures_(ports.pictures) {
    State.AppPath = WithTrailingSlash(std::move(appPath));
    View.MenuPlay.Caption = "&Play";
    View.MenuReset.Caption = "&Reset";
    View.MenuDemoMode.Caption = "Demo &Mode";
    View.MenuCheatMode.Caption = "&Invulnerable Mode";
    View.MenuCheatMode.Visible = false;
    View.MenuSounds.Caption = "Play &Sounds";
    View.WindowTitle = std::string(kProductName);
    View.ScoreText = "Score: 0";
    // Storage for every text the ticks rewrite, so that rewriting never allocates.
    View.WindowTitle.reserve(64);
    View.ScoreText.reserve(64);
    View.BonusName.Caption.reserve(256);
    for (StatusLabel& label : View.Labels)
        label.Text.reserve(64);
    State.LevelLayout.reserve(256);
    const std::pair<TimerId, int> periods[] = {
        {TimerId::GameTimer, kFirstGameTickMs}, {TimerId::PaddleTimer, 10},
        {TimerId::BonusChipTimer, 15},          {TimerId::BonusNameTimer, 2000},
        {TimerId::SpeedTimer, 15000},           {TimerId::SuperBallTimer, 30000},
        {TimerId::DarknessTimer, 1000},         {TimerId::CheatTimer, 15000},
        {TimerId::DemoModeTimer, 5000}};
    for (const auto& [id, ms] : periods)
        timers_.SetInterval(id, ms);
    State.DemoFiredBricks.reserve(1024);
    PlaceBrickGrid(State);
}

void Game::SetLabel(Status label, std::string_view text, LabelLook look) {
    StatusLabel& l = View.Label(label);
    l.Text.assign(text); // the label's storage was reserved, so this does not allocate
    l.Look = look;
}

void Game::SetLabel(Status label, std::string_view prefix, std::int64_t number, LabelLook look) {
    TextBuffer text;
    text << prefix << number;
    SetLabel(label, text.View(), look);
}

void Game::RewriteScoreLabel() {
    // The label keeps its text most of the time; skip the work then.
    if (State.Score == scoreShown_)
        return;
    scoreShown_ = State.Score;
    TextBuffer text;
    text << "Score: ";
    text.AppendGrouped(State.Score);
    View.ScoreText.assign(text.View());
}

void Game::ShowLasersLabel() {
    SetLabel(Status::LasersRemaining, "Lasers Remaining: ", State.LasersRemaining,
             State.LasersRemaining == 0 ? LabelLook::Alert : LabelLook::Normal);
}

void Game::ShowLivesLabel() {
    SetLabel(Status::BallNumber, "Lives Remaining: ", State.LivesRemaining,
             State.LivesRemaining == 0 ? LabelLook::Alert : LabelLook::Normal);
}

void Game::ShowGameModeLabel() {
    if (State.DefaultSettingsInUse)
        SetLabel(Status::GameMode, "Game mode: Default");
    else
        SetLabel(Status::GameMode, "Game mode: Custom", LabelLook::Alert);
}

void Game::ReportStartupError(StartupError number, const std::string& description) {
    dialogs_.ShowMessage(MessageIcon::Critical,
                         "Error " + std::to_string(static_cast<int>(number)) + "\n" + description,
                         MessageButtons::Ok);
}

void Game::ReadInteger(std::string_view section, std::string_view key, std::int16_t& field) {
    const std::string_view fallback = SettingDefault(key);
    const std::string text = ReadSetting(store_, section, key, fallback);
    if (auto value = ParseInteger(text)) {
        field = *value;
        return;
    }
    field = ParseInteger(fallback).value_or(0);
    ReportStartupError(StartupError::NotANumber,
                       "The setting \"" + std::string(key) + "\" holds \"" + text +
                           "\", which is not a whole number from -32768 to 32767. Quorvel uses " +
                           std::string(fallback) + " instead.");
}

void Game::ReadFlag(std::string_view section, std::string_view key, bool& field) {
    const std::string_view fallback = SettingDefault(key);
    const std::string text = ReadSetting(store_, section, key, fallback);
    if (auto value = ParseFlag(text)) {
        field = *value;
        return;
    }
    field = ParseFlag(fallback).value_or(false);
    ReportStartupError(StartupError::NotAFlag,
                       "The setting \"" + std::string(key) + "\" holds \"" + text +
                           "\", which is neither True nor False. Quorvel uses " +
                           std::string(fallback) + " instead.");
}

void Game::LoadBackgroundPicture() {
    const PictureLoad load = pictures_.LoadBackground(State.BackgroundImage);
    switch (load.Result) {
    case PictureLoad::Outcome::Loaded:
        break;
    case PictureLoad::Outcome::NotFound:
        dialogs_.ShowMessage(
            MessageIcon::Critical,
            "Error: Quorvel cannot find the specified background image for the game.\n"
            "Please use the 'Custom Background' menu command to select a new image.",
            MessageButtons::Ok);
        break;
    case PictureLoad::Outcome::Unreadable:
        ReportStartupError(StartupError::BackgroundUnreadable,
                           "Quorvel cannot read the background image \"" + State.BackgroundImage +
                               "\": " + load.Error +
                               "\nPlease use the 'Custom Background' menu command to select a "
                               "new image.");
        break;
    }
}

void Game::ShowInfoDialog(InfoKind kind, std::string_view flagKey) {
    bool show = true;
    if (auto flag = ParseFlag(ReadSetting(store_, kGameOptions, flagKey, "True")))
        show = *flag;
    if (!show)
        return;
    switch (dialogs_.ShowInfo(kind)) {
    case InfoAnswer::Ok:
        WriteSetting(store_, kGameOptions, flagKey, "True");
        break;
    case InfoAnswer::OkDoNotShowAgain:
        WriteSetting(store_, kGameOptions, flagKey, "False");
        break;
    case InfoAnswer::Closed:
        break;
    }
}

void Game::StartUp() {
    GameState& s = State;
    s.StopAfterPrelevels = false;
    View.WindowTitle = std::string(kProductName);
    View.PlayCaption = View.MenuPlay.Caption = "&Play";

    s.InvulnerableMode = View.MenuCheatMode.Checked;
    s.PaddleWrapOn = false;
    SetLabel(Status::PaddleWrap, "Wrap: Off");
    SetLabel(Status::FieldMode, "Invulnerability: Off");
    SetLabel(Status::ScoringMode, "Scoring: Normal");
    s.DemoModeOn = View.MenuDemoMode.Checked;

    ReadFlag(kSounds, "Play Sounds", s.PlaySounds);
    View.MenuSounds.Checked = s.PlaySounds;
    ReadFlag(kPlayOptions, "Aim with paddle", s.AimWithPaddle);

    s.DefaultBackgroundImage = s.AppPath + "BackgroundTurquoise.bmp";
    s.BackgroundImage =
        ReadSetting(store_, kGameOptions, "Background Image", s.DefaultBackgroundImage);
    LoadBackgroundPicture();

    s.SessionStart = clock_.Now();
    s.GameInProgress = false;
    s.HighScoreMax = kHighScoreMax;

    s.CurrentUser = ReadSetting(store_, kHighScores, "Current User", kDefaultUser);

    ReadInteger(kPlayOptions, "Paddle Collisions Before Drop", s.PaddleHitsBeforeDrop);
    SetLabel(Status::PaddleHits, "Collisions Remaining: ", s.PaddleHitsBeforeDrop);
    ReadInteger(kPlayOptions, "Initial Balls", s.InitialBalls);
    s.LivesRemaining = s.InitialBalls;
    SetLabel(Status::BallNumber, "Lives Remaining: ", s.LivesRemaining);
    ReadFlag(kPlayOptions, "Accelerate Ball", s.AccelerateBall);
    ReadInteger(kPlayOptions, "Initial Lasers", s.InitialLasers);
    s.LasersRemaining = s.InitialLasers;
    SetLabel(Status::LasersRemaining, "Lasers Remaining: ", s.LasersRemaining);
    for (std::string_view key :
         {"Fire Laser Key", "Aim Key Left", "Aim Key Right", "Aim Key Random", "Aim Key Up",
          "Bonus Odds", "Ball Speed", "Bonus Speed", "Initial Level"})
        ReadInteger(kPlayOptions, key, s.*FindPlayOption(key)->Integer);
    SetLabel(Status::Level, "Level: ", s.InitialLevel);
    s.CurrentLevel = s.InitialLevel;

    View.Presents.Text = "Marnoc Presents";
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
    View.ResetCaption = "E&xit";
    View.PlayCaption = View.MenuPlay.Caption = "&Play";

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

    EvaluateDefaultSettings(s, View.MenuDemoMode.Checked);
    if (!s.DefaultSettingsInUse)
        ShowInfoDialog(InfoKind::NonDefaultSettings, "Show Non Default Info");
    ShowGameModeLabel();
    SetInformationLabels();
}

void Game::OnFirstActivation() {
    if (activatedOnce_)
        return;
    activatedOnce_ = true;
    for (BrickCell& cell : State.Brick)
        if (cell.Visible)
            cell.Picture = BrickPicture::Maroon;
}

void Game::ShowOpeningText() {
    View.Presents.Visible = true;
    View.GameTitle.Visible = true;
    View.AimingTools.Visible = true;
    for (int cell : kOpeningFrame)
        State.Brick[cell].Visible = true;
    for (BrickCell& cell : State.Brick)
        if (cell.Visible)
            cell.Picture = BrickPicture::Maroon;
    View.Paddle.Visible = false;
}

void Game::ShowOpeningTextWithHint() {
    int h = 1;
    if (auto stored = ParseInteger(ReadSetting(store_, kGameOptions, "Current Hint", "1")))
        h = *stored;
    if (auto text = HintText(h, State))
        View.AimingTools.Text = *text;
    WriteSetting(store_, kGameOptions, "Current Hint", std::to_string(NextHint(h)));
    View.AimingTools.CentreX = kFieldWidth / 2.0;
    ShowOpeningText();
    View.AimingTools.Visible = true;
}

void Game::SetInformationLabels() {
    SetLabel(Status::PaddleReverse, "Reverse: Off");
    SetLabel(Status::PaddleWrap, "Wrap: Off");
}

bool Game::Shutdown() {
    if (State.GameInProgress &&
        dialogs_.ShowMessage(MessageIcon::Question,
                             " You have a game in progress, do you really want to quit now?",
                             MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;
    if (State.PaddleReversed)
        ReversePaddles();
    WriteSetting(store_, kSounds, "Play Sounds", FlagText(State.PlaySounds));
    SavePlayOptions(State, store_);
    WriteSetting(store_, kGameOptions, "Background Image", State.BackgroundImage);
    WriteSetting(store_, kHighScores, "Current User", State.CurrentUser);
    return true;
}

} // namespace quorvel
