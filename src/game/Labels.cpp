// SPDX-License-Identifier: GPL-3.0-or-later
// The opening screen and the status labels. Every label that several rules write has one
// function here that holds its text and its look.
#include "game/Game.h"

#include "game/Numbers.h"
#include "game/OpeningText.h"
#include "game/PlayOptions.h"

namespace quorvel {

namespace {

// The 28 cells of the maroon frame on the opening screen.
constexpr std::array<int, 28> kOpeningFrame{12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 34, 45, 56, 67,
                                            31, 42, 53, 64, 75, 78, 79, 80, 81, 82, 83, 84, 85, 86};

} // namespace

// Makes the 28 frame cells visible, then paints every visible cell Maroon. ResetGame hides the
// whole grid before it calls this, so on that path only the frame shows. The paddle is hidden
// under the text.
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
    // Stays 1 when the stored value is missing or does not parse as a whole number.
    int h = 1;
    if (auto stored = ParseInteger(ReadSetting(store_, kGameOptions, "Current Hint", "1")))
        h = *stored;
    // With no text for this hint number, the label keeps whatever text it had.
    if (auto text = HintText(h, State))
        View.AimingTools.Text = *text;
    // The following hint is stored at once, so each opening screen moves the rotation on by one,
    // even when this hint had no text.
    WriteSetting(store_, kGameOptions, "Current Hint", std::to_string(NextHint(h)));
    View.AimingTools.CentreX = kFieldWidth / 2.0;
    ShowOpeningText();
    View.AimingTools.Visible = true;
}

void Game::SetInformationLabels() {
    ShowReverseLabel();
    ShowWrapLabel();
}

// Each write sets the text and the look together, so a call that leaves out the look also replaces
// an earlier Alert or Bonus look.
void Game::SetLabel(Status label, std::string_view text, LabelLook look) {
    StatusLabel& l = View.Label(label);
    l.Text.assign(text); // the label's storage was reserved, so this does not allocate
    l.Look = look;
}

// Fills the number into the pattern in a local buffer, then passes the result on to be copied into
// the label.
void Game::SetLabel(Status label, std::string_view pattern, std::int64_t number, LabelLook look) {
    TextBuffer text;
    AppendFilled(text, pattern, number);
    SetLabel(label, text.View(), look);
}

void Game::ShowLevelLabel() {
    SetLabel(Status::Level, texts_.Level, State.CurrentLevel);
}

void Game::ShowWrapLabel() {
    if (State.PaddleWrapOn)
        SetLabel(Status::PaddleWrap, texts_.WrapOn, LabelLook::Alert);
    else
        SetLabel(Status::PaddleWrap, texts_.WrapOff);
}

void Game::ShowReverseLabel() {
    if (State.PaddleReversed)
        SetLabel(Status::PaddleReverse, texts_.ReverseOn, LabelLook::Alert);
    else
        SetLabel(Status::PaddleReverse, texts_.ReverseOff);
}

// Alert only at exactly zero: a count of 1 or more, or a negative one, shows Normal.
LabelLook Game::AlertWhenNoneLeft(std::int16_t count) {
    return count == 0 ? LabelLook::Alert : LabelLook::Normal;
}

void Game::ShowLasersLabel(LabelLook look) {
    SetLabel(Status::LasersRemaining, texts_.LasersRemaining, State.LasersRemaining, look);
}

void Game::ShowLivesLabel(LabelLook look) {
    SetLabel(Status::BallNumber, texts_.LivesRemaining, State.LivesRemaining, look);
}

void Game::ShowInvulnerabilityLabel(bool on) {
    if (on)
        SetLabel(Status::FieldMode, texts_.InvulnerabilityOn, LabelLook::Bonus);
    else
        SetLabel(Status::FieldMode, texts_.InvulnerabilityOff);
}

void Game::ShowScoringLabel(bool doubled) {
    if (doubled)
        SetLabel(Status::ScoringMode, texts_.ScoringDoubled, LabelLook::Bonus);
    else
        SetLabel(Status::ScoringMode, texts_.ScoringNormal);
}

// Settings other than the defaults are flagged with the Alert look.
void Game::ShowGameModeLabel() {
    if (State.DefaultSettingsInUse)
        SetLabel(Status::GameMode, texts_.GameModeDefault);
    else
        SetLabel(Status::GameMode, texts_.GameModeCustom, LabelLook::Alert);
}

} // namespace quorvel
