// Bonus chips: release from hit bricks, the fall tick, the catch and its sixteen effects,
// and the timers that end the timed modes.
#include "game/Game.h"
#include "game/Numbers.h"

namespace quorvel {

namespace {

constexpr double kDropLimit = 330.0; // px
constexpr int kMystery = 17;
constexpr std::string_view kLevelPrompt = "Click 'Next Level' or press 'Enter' to continue.";

// The name sprite drawn above a falling chip of a kind.
NameSprite NameOf(int kind, bool multiBallRunning) {
    switch (kind) {
    case 1:
        return NameSprite::Slow;
    case 2:
        return multiBallRunning ? NameSprite::Wide : NameSprite::Multi;
    case 3:
        return NameSprite::Reverse;
    case 4:
        return NameSprite::Life;
    case 5:
        return NameSprite::Secs15;
    case 6:
        return NameSprite::Wide;
    case 7:
        return NameSprite::LaserShots10;
    case 8:
        return NameSprite::Fast;
    case 9:
        return NameSprite::Darkness;
    case 10:
        return NameSprite::Narrow;
    case 11:
        return NameSprite::Wrap;
    case 12:
        return NameSprite::Drop;
    case 13:
        return NameSprite::Raise;
    case 14:
        return NameSprite::Super;
    case 15:
        return NameSprite::PaddleHits2;
    case 16:
        return NameSprite::PaddleHits5;
    default:
        return NameSprite::Mystery;
    }
}

const NameSpriteInfo& InfoOf(NameSprite n) {
    return kNameSprites[static_cast<std::size_t>(n)];
}

std::int16_t NameLeft(std::int16_t chipX, int width) {
    return Round16(kChipSpriteSize / 2.0 + chipX - width / 2.0);
}

SpriteId ChipFrame(int frame) {
    return static_cast<SpriteId>(static_cast<int>(SpriteId::Bonus1) + frame - 1);
}

} // namespace

void Game::ReleaseBonusChip(int brick) {
    GameState& s = State;
    const double r = random_.Next();
    if (s.BonusOdds == 0 || !OneInN(s.BonusOdds, r))
        return;
    const int slot = s.NextBonusSlot;
    // A level offers 301 releases; past the last slot the hit simply releases nothing.
    if (slot > s.BonusSlots || slot > kBonusSlotMax)
        return;
    const BrickCell& cell = s.Brick[brick];
    s.BonusX[slot] = Round16(kBrickWidth / 2.0 + cell.Left - kChipSpriteSize / 2.0);
    s.BonusY[slot] = Round16(kBrickHeight / 2.0 + cell.Top);
    s.BonusKind[slot] = static_cast<std::int16_t>(Int(random_.Next() * 17.0) + 1);
    s.BonusFalling[slot] = true;
    canvas_.And(SpriteId::BonusMask, s.BonusX[slot], s.BonusY[slot], kChipSpriteSize,
                kChipSpriteSize);
    canvas_.Or(ChipFrame(s.CurrentChipFrame), s.BonusX[slot], s.BonusY[slot], kChipSpriteSize,
               kChipSpriteSize);
    ++s.NextBonusSlot;
}

void Game::HideBonusLabel(int slot) {
    GameState& s = State;
    // Kind 2 always erases the larger "Multiple Balls" box, which covers "Wide Paddle" too.
    const NameSprite name =
        s.BonusKind[slot] == 2 ? NameSprite::Multi : NameOf(s.BonusKind[slot], false);
    const NameSpriteInfo& info = InfoOf(name);
    canvas_.Erase(NameLeft(s.BonusX[slot], info.Width), s.BonusY[slot] - 15, info.Width,
                  info.Height);
}

void Game::BonusChipTimerTick() {
    GameState& s = State;
    for (int i = 0; i <= s.BonusSlots && i <= kBonusSlotMax; ++i) {
        if (!s.BonusFalling[i])
            continue;
        if (++s.BonusFrame >= 6)
            s.BonusFrame = 1;
        canvas_.Erase(s.BonusX[i], s.BonusY[i], kChipSpriteSize, kChipSpriteSize);
        HideBonusLabel(i);
        s.BonusY[i] = Clamp16(s.BonusY[i] + s.BonusSpeed);
        s.CurrentChipFrame = s.BonusFrame;
        canvas_.And(SpriteId::BonusMask, s.BonusX[i], s.BonusY[i], kChipSpriteSize,
                    kChipSpriteSize);
        canvas_.Or(ChipFrame(s.CurrentChipFrame), s.BonusX[i], s.BonusY[i], kChipSpriteSize,
                   kChipSpriteSize);
        const NameSprite name = NameOf(s.BonusKind[i], s.BallsInPlay >= 1);
        const NameSpriteInfo& info = InfoOf(name);
        const int x = NameLeft(s.BonusX[i], info.Width);
        const int y = s.BonusY[i] - 15;
        canvas_.And(NameMask(name), x, y, info.Width, info.Height);
        canvas_.Or(NamePicture(name), x, y, info.Width, info.Height);
    }
    CheckForBonusCollision();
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
    for (int i = 0; i <= s.BonusSlots && i <= kBonusSlotMax; ++i) {
        if (!s.BonusFalling[i])
            continue;
        if (s.BonusY[i] > pt + 60) {
            s.BonusFalling[i] = false;
            continue;
        }
        const double cx = s.BonusX[i] + kChipSpriteSize / 2.0;
        const double pw = View.Paddle.Width;
        if (!(cx > pl && cx < pl + pw && s.BonusY[i] < pt && s.BonusY[i] + kChipSpriteSize >= pt))
            continue;

        PlaySound("CollectBonus.wav");
        canvas_.Erase(s.BonusX[i], s.BonusY[i], kChipSpriteSize, kChipSpriteSize);
        HideBonusLabel(i);
        s.BonusFalling[i] = false;
        timers_.Stop(TimerId::BonusNameTimer);
        if (s.PaddleReversed)
            ReversePaddles();
        if (s.BonusKind[i] == kMystery)
            s.BonusKind[i] = static_cast<std::int16_t>(Int(random_.Next() * 16.0) + 1);
        const int kind = s.BonusKind[i];
        ApplyBonus(kind);
        if (kind != 9) {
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
    SetLabel(Status::ScoringMode, "Scoring: Normal");
    ShowBonusMessage("End Double Points Mode");
}

void Game::SetBallSpeeds(std::int16_t speed) {
    GameState& s = State;
    // Up to the count of balls still in play, not to the highest slot.
    for (int j = 0; j <= s.BallsInPlay && j <= kMaxBallIndex; ++j) {
        if (s.BallInPlay[j]) {
            s.BallSpeedX[j] = speed;
            s.BallSpeedY[j] = speed;
        }
    }
}

void Game::ApplyBonus(int kind) {
    GameState& s = State;
    std::string& caption = View.BonusName.Caption;
    if (kind == 2 && s.BallsInPlay >= 1)
        kind = 6; // during a multi-ball, Multi widens the paddle instead
    switch (kind) {
    case 1:
        caption.assign("Slow");
        SetBallSpeeds(4);
        if (s.FastMode && !s.PaddleReversed && !s.NarrowPaddle)
            EndDoublePoints();
        s.FastMode = false;
        break;
    case 2:
        caption.assign("Multi Balls");
        InitializeGame(GameType::NextLife, true);
        break;
    case 3:
        caption.assign("Paddle Reversed\n(all points are now worth double)");
        s.PaddleWrapOn = false;
        SetLabel(Status::PaddleWrap, "Wrap: Off");
        ReversePaddles();
        break;
    case 4:
        caption.assign("Additional Life Received");
        s.LivesRemaining = Clamp16(s.LivesRemaining + 1);
        SetLabel(Status::BallNumber, "Lives Remaining: ", s.LivesRemaining);
        break;
    case 5:
        caption.assign("Fifteen seconds of Invulnerability");
        s.InvulnerableMode = true;
        timers_.Start(TimerId::CheatTimer); // a running period is not lengthened
        SetLabel(Status::FieldMode, "Invulnerabilty: On", LabelLook::Bonus);
        break;
    case 6:
        caption.assign("Wide Paddle");
        if (s.NarrowPaddle && !s.PaddleReversed && !s.FastMode)
            EndDoublePoints();
        s.NarrowPaddle = false;
        View.Paddle.Width = s.WidePaddleWidth;
        break;
    case 7:
        caption.assign("Ten Laser Shots Received");
        s.LasersRemaining = Clamp16(s.LasersRemaining + 10);
        SetLabel(Status::LasersRemaining, "Lasers Remaining: ", s.LasersRemaining);
        break;
    case 8:
        caption.assign("Fast\n(all points are now worth double)");
        SetLabel(Status::ScoringMode, "Scoring: Doubled", LabelLook::Bonus);
        SetBallSpeeds(11);
        s.FastMode = true;
        break;
    case 9:
        View.DarknessVisible = true;
        timers_.Start(TimerId::DarknessTimer);
        break;
    case 10:
        caption.assign("Narrow Paddle\n(all points are now worth double)");
        SetLabel(Status::ScoringMode, "Scoring: Doubled", LabelLook::Bonus);
        s.NarrowPaddle = true;
        View.Paddle.Width = s.NarrowPaddleWidth;
        break;
    case 11:
        caption.assign("Wrap Paddle");
        s.PaddleWrapOn = true;
        SetLabel(Status::PaddleWrap, "Wrap: On", LabelLook::Alert);
        break;
    case 12: {
        caption.assign("Drop Bricks");
        for (int j = kBrickCells - 1; j >= 0; --j) {
            if (!s.Brick[j].Visible)
                continue;
            if (RoundHalfEven(s.Brick[j].Top) < kDropLimit) {
                DropBricks();
                DropBricks();
            }
            break;
        }
        break;
    }
    case 13: {
        caption.assign("Raise Bricks");
        for (int j = 0; j < kBrickCells; ++j) {
            if (!s.Brick[j].Visible)
                continue;
            if (RoundHalfEven(s.Brick[j].Top) > kBrickHeight)
                RaiseBricks();
            break;
        }
        break;
    }
    case 14:
        caption.assign("Super Ball Mode");
        s.SuperBallOn = true;
        timers_.Start(TimerId::SuperBallTimer);
        break;
    case 15:
        caption.assign("Two Paddle Hits Gained");
        if (s.PaddleHits == s.PaddleHitsBeforeDrop + 1)
            s.PaddleHits = Clamp16(s.PaddleHitsBeforeDrop - 2);
        else
            s.PaddleHits = Clamp16(s.PaddleHits - 2);
        UpdatePaddleHits();
        break;
    case 16:
        caption.assign("Five Paddle Hits Lost");
        s.PaddleHits = Clamp16(s.PaddleHits + 5);
        UpdatePaddleHits();
        break;
    default:
        break;
    }
}

void Game::SuperBallTimerTick() {
    State.SuperBallOn = false;
    timers_.Stop(TimerId::SuperBallTimer);
    ShowBonusMessage("End Super Ball Mode");
}

void Game::DarknessTimerTick() {
    View.DarknessVisible = false;
    timers_.Stop(TimerId::DarknessTimer);
}

void Game::CheatTimerTick() {
    GameState& s = State;
    timers_.Stop(TimerId::BonusNameTimer);
    if (!View.MenuCheatMode.Checked)
        s.InvulnerableMode = false;
    std::string& caption = View.BonusName.Caption;
    const bool levelPromptShowing = caption.find(kLevelPrompt) != std::string::npos;
    if (levelPromptShowing)
        caption.append("\n\nEnd Invulnerability Mode");
    else
        caption.assign("End Invulnerability Mode");
    SetLabel(Status::FieldMode, "Invulnerability: Off");
    View.BonusName.CentreX = kFieldWidth / 2.0;
    View.BonusName.Visible = true;
    if (!levelPromptShowing)
        timers_.Start(TimerId::BonusNameTimer);
    timers_.Stop(TimerId::CheatTimer);
}

} // namespace quorvel
