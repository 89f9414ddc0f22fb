// SPDX-License-Identifier: GPL-3.0-or-later
// Bonus chips: release from hit bricks, the fall tick, the catch and its sixteen effects,
// the timers that end the timed modes, and the bonus name label.
#include "game/Game.h"
#include "game/Numbers.h"
#include "game/SlotScan.h"

namespace quorvel {

namespace {

// The kind whose name is drawn above a falling chip: a Multi chip reads "Wide Paddle" while more
// than one ball is in play.
ChipKind NameShown(ChipKind kind, bool multiBallRunning) {
    // With multiBallRunning false the kind comes back unchanged, which is how HideBonusLabel keeps
    // a Multi chip as Multi.
    return kind == ChipKind::Multi && multiBallRunning ? ChipKind::Wide : kind;
}

// Centres a name sprite over the chip: the chip's centre is chipX plus half the sprite size, and
// the left edge lies half the name's width before it, so a name 60 wide starts 30 pixels left of
// that centre.
std::int16_t NameLeft(std::int16_t chipX, int width) {
    return Round16(kChipSpriteSize / 2.0 + chipX - width / 2.0);
}

// Frames count from 1: frame 1 gives SpriteId::Bonus1, and frame 3 gives the id two past it.
SpriteId ChipFrame(int frame) {
    return static_cast<SpriteId>(static_cast<int>(SpriteId::Bonus1) + frame - 1);
}

// One of the first `kinds` kinds, from a draw r in [0, 1): Int(kinds r) + 1.
ChipKind DrawKind(double r, int kinds) {
    // For example r = 0.5 with 16 kinds gives Int(8) + 1 = 9.
    return static_cast<ChipKind>(static_cast<std::int16_t>(Int(r * kinds) + 1));
}

} // namespace

void Game::ReleaseBonusChip(int brick) {
    GameState& s = State;
    // The draw is taken before the odds are checked, so each brick hit uses one value of the
    // random source even when BonusOdds is 0, and zero odds never reach OneInN.
    const double r = random_.Next();
    if (s.BonusOdds == 0 || !OneInN(s.BonusOdds, r))
        return;
    // Slots are handed out in order; in this file NextBonusSlot only grows, so a caught or fallen
    // chip does not give its slot back.
    const int slot = s.NextBonusSlot;
    // A level offers 301 releases; past the last slot the hit simply releases nothing.
    if (slot > s.BonusSlots || slot > kBonusSlotMax)
        return;
    const BrickCell& cell = s.Brick[brick];
    // The chip is centred across the brick, with its top at the brick's vertical middle.
    s.BonusX[slot] = Round16(kBrickWidth / 2.0 + cell.Left - kChipSpriteSize / 2.0);
    s.BonusY[slot] = Round16(kBrickHeight / 2.0 + cell.Top);
    // Drawn from all kinds, Mystery included; a Mystery chip gets its real kind only when caught.
    s.BonusKind[slot] = DrawKind(random_.Next(), kChipKinds);
    s.BonusFalling[slot] = true;
    // A new chip uses the current animation frame, so it matches the chips already falling.
    canvas_.Draw(SpriteId::BonusMask, ChipFrame(s.CurrentChipFrame), s.BonusX[slot], s.BonusY[slot],
                 kChipSpriteSize, kChipSpriteSize);
    ++s.NextBonusSlot;
}

void Game::HideBonusLabel(int slot) {
    GameState& s = State;
    // A Multi chip always erases the larger "Multiple Balls" box, which covers "Wide Paddle" too.
    const NameSpriteInfo& info = NameSpriteOf(NameShown(s.BonusKind[slot], false));
    // The box lies 15 pixels above the chip's top, as BonusChipTimerTick draws it, so this must
    // run before BonusY changes.
    canvas_.Erase(NameLeft(s.BonusX[slot], info.Width), s.BonusY[slot] - 15, info.Width,
                  info.Height);
}

// Per falling chip: erase chip and name at the old place, move down by BonusSpeed, redraw both;
// catches are tested once all chips have moved.
void Game::BonusChipTimerTick() {
    GameState& s = State;
    for (int i = NextSetFlag(s.BonusFalling, 0, s.BonusSlots);
         i <= s.BonusSlots && i <= kBonusSlotMax;
         i = NextSetFlag(s.BonusFalling, i + 1, s.BonusSlots)) {
        // Advances once per falling chip, not once per tick, cycling through 1 to 5: with three
        // chips falling it moves three frames a tick.
        if (++s.BonusFrame >= 6)
            s.BonusFrame = 1;
        canvas_.Erase(s.BonusX[i], s.BonusY[i], kChipSpriteSize, kChipSpriteSize);
        HideBonusLabel(i);
        s.BonusY[i] = Clamp16(s.BonusY[i] + s.BonusSpeed);
        s.CurrentChipFrame = s.BonusFrame;
        canvas_.Draw(SpriteId::BonusMask, ChipFrame(s.CurrentChipFrame), s.BonusX[i], s.BonusY[i],
                     kChipSpriteSize, kChipSpriteSize);
        // BallsInPlay counts from 0 (LoseBall stops at -1), so 1 or more means at least two balls.
        const ChipKind name = NameShown(s.BonusKind[i], s.BallsInPlay >= 1);
        const NameSpriteInfo& info = NameSpriteOf(name);
        const int x = NameLeft(s.BonusX[i], info.Width);
        const int y = s.BonusY[i] - 15;
        canvas_.Draw(NameMask(name), NamePicture(name), x, y, info.Width, info.Height);
    }
    CheckForBonusCollision();
}

void Game::PlaceBonusLabel() {
    View.BonusName.Top = kGuideLineY + 5.0;
}

void Game::ShowBonusMessage(std::string_view text) {
    timers_.Stop(TimerId::BonusNameTimer);
    View.BonusName.Caption.assign(text);
    View.BonusName.CentreX = kFieldWidth / 2.0;
    View.BonusName.Visible = true;
    timers_.Start(TimerId::BonusNameTimer);
}

void Game::CheckForBonusCollision() {
    GameState& s = State;
    const double pl = View.Paddle.Left;
    const double pt = View.Paddle.Top;
    for (int i = NextSetFlag(s.BonusFalling, 0, s.BonusSlots);
         i <= s.BonusSlots && i <= kBonusSlotMax;
         i = NextSetFlag(s.BonusFalling, i + 1, s.BonusSlots)) {
        // A chip more than 60 pixels below the paddle's top just stops falling, without a catch.
        if (s.BonusY[i] > pt + 60) {
            s.BonusFalling[i] = false;
            continue;
        }
        const double cx = s.BonusX[i] + kChipSpriteSize / 2.0;
        const double pw = View.Paddle.Width;
        // A catch needs the chip's centre strictly inside the paddle's span and the chip across
        // the paddle's top: its top above, its bottom at or below it.
        if (!(cx > pl && cx < pl + pw && s.BonusY[i] < pt && s.BonusY[i] + kChipSpriteSize >= pt))
            continue;

        PlaySound("CollectBonus.wav");
        canvas_.Erase(s.BonusX[i], s.BonusY[i], kChipSpriteSize, kChipSpriteSize);
        HideBonusLabel(i);
        s.BonusFalling[i] = false;
        timers_.Stop(TimerId::BonusNameTimer);
        // Any catch ends a reversal first; a Reverse chip then starts a new one through
        // ApplyBonus.
        if (s.PaddleReversed)
            ReversePaddles();
        if (s.BonusKind[i] == ChipKind::Mystery)
            s.BonusKind[i] = DrawKind(random_.Next(), kChipKinds - 1);
        const ChipKind kind = s.BonusKind[i];
        ApplyBonus(kind);
        // Darkness shows no name; the others restart the name timer so the caption stays a full
        // period.
        if (kind != ChipKind::Darkness) {
            View.BonusName.CentreX = kFieldWidth / 2.0;
            View.BonusName.Visible = true;
            timers_.Stop(TimerId::BonusNameTimer);
            timers_.Start(TimerId::BonusNameTimer);
        }
        AddPoints(s.BonusPoints);
        RewriteScoreLabel();
    }
}

void Game::EndDoublePoints() {
    ShowScoringLabel(false);
    ShowBonusMessage(texts_.EndDoublePoints);
}

void Game::ApplyBonus(ChipKind kind) {
    GameState& s = State;
    std::string& caption = View.BonusName.Caption;
    if (kind == ChipKind::Multi && s.BallsInPlay >= 1)
        kind = ChipKind::Wide; // during a multi-ball, Multi widens the paddle instead
    switch (kind) {
    case ChipKind::Slow:
        caption.assign(texts_.Slow);
        SetBallSpeeds(4);
        // The end message shows only when fast mode was on and neither the reversal nor the narrow
        // paddle still doubles the points.
        if (s.FastMode && !s.PaddleReversed && !s.NarrowPaddle)
            EndDoublePoints();
        s.FastMode = false;
        break;
    case ChipKind::Multi:
        caption.assign(texts_.MultiBalls);
        // The extra balls come from the next-life set-up with multiple set.
        InitializeGame(GameType::NextLife, true);
        break;
    case ChipKind::Reverse:
        caption.assign(texts_.PaddleReversed);
        // A reversal and paddle wrap are not kept together: reversing turns wrap off.
        s.PaddleWrapOn = false;
        ShowWrapLabel();
        ReversePaddles();
        break;
    case ChipKind::Life:
        caption.assign(texts_.AdditionalLife);
        s.LivesRemaining = Clamp16(s.LivesRemaining + 1);
        ShowLivesLabel(LabelLook::Normal);
        break;
    case ChipKind::Invulnerable:
        caption.assign(texts_.Invulnerability);
        s.InvulnerableMode = true;
        timers_.Start(TimerId::CheatTimer); // a running period is not lengthened
        ShowInvulnerabilityLabel(true);
        break;
    case ChipKind::Wide:
        caption.assign(texts_.WidePaddle);
        if (s.NarrowPaddle && !s.PaddleReversed && !s.FastMode)
            EndDoublePoints();
        s.NarrowPaddle = false;
        View.Paddle.Width = s.WidePaddleWidth;
        break;
    case ChipKind::Lasers:
        caption.assign(texts_.TenLasers);
        s.LasersRemaining = Clamp16(s.LasersRemaining + 10);
        ShowLasersLabel(LabelLook::Normal);
        break;
    case ChipKind::Fast:
        caption.assign(texts_.Fast);
        ShowScoringLabel(true);
        SetBallSpeeds(11);
        s.FastMode = true;
        break;
    case ChipKind::Darkness:
        View.DarknessVisible = true;
        timers_.Start(TimerId::DarknessTimer);
        break;
    case ChipKind::Narrow:
        caption.assign(texts_.NarrowPaddle);
        ShowScoringLabel(true);
        s.NarrowPaddle = true;
        View.Paddle.Width = s.NarrowPaddleWidth;
        break;
    case ChipKind::Wrap:
        caption.assign(texts_.WrapPaddle);
        s.PaddleWrapOn = true;
        ShowWrapLabel();
        break;
    case ChipKind::Drop:
        caption.assign(texts_.DropBricks);
        if (LowestRowCanDrop()) {
            DropBricks();
            // Two half-height drops move the field one full brick height; only the first is
            // checked against kDropLimit.
            DropBricks();
        }
        break;
    case ChipKind::Raise:
        caption.assign(texts_.RaiseBricks);
        // Moves the field up half a brick height, once.
        if (TopRowCanRise())
            RaiseBricks();
        break;
    case ChipKind::Super:
        caption.assign(texts_.SuperBall);
        s.SuperBallOn = true;
        timers_.Start(TimerId::SuperBallTimer);
        break;
    case ChipKind::TwoPaddleHits:
        caption.assign(texts_.TwoPaddleHits);
        // PaddleHits at PaddleHitsBeforeDrop + 1 marks a spent count (see UpdatePaddleHits). With
        // 10 allowed, a spent count becomes 8, leaving 2; a count of 5 becomes 3, leaving 7.
        if (s.PaddleHits == s.PaddleHitsBeforeDrop + 1)
            s.PaddleHits = Clamp16(s.PaddleHitsBeforeDrop - 2);
        else
            s.PaddleHits = Clamp16(s.PaddleHits - 2);
        UpdatePaddleHits();
        break;
    case ChipKind::FivePaddleHits:
        caption.assign(texts_.FivePaddleHits);
        // UpdatePaddleHits sets a count that passes the limit to PaddleHitsBeforeDrop + 1 and
        // shows 0 left.
        s.PaddleHits = Clamp16(s.PaddleHits + 5);
        UpdatePaddleHits();
        break;
    case ChipKind::None:
    case ChipKind::Mystery: // resolved before its effect
        break;
    }
}

void Game::SuperBallTimerTick() {
    State.SuperBallOn = false;
    // Stopped so the period fires once; a later Super chip starts it again.
    timers_.Stop(TimerId::SuperBallTimer);
    ShowBonusMessage(texts_.EndSuperBall);
}

void Game::DarknessTimerTick() {
    View.DarknessVisible = false;
    timers_.Stop(TimerId::DarknessTimer);
}

} // namespace quorvel
