// SPDX-License-Identifier: GPL-3.0-or-later
// Game controllers: what a controller's buttons and stick give the rules (the same input the
// keys and the Play button give), and the real window driven by SDL's virtual joystick, whose
// game is recorded and replays exactly. tests/e2e/gamepad.sh runs the window's cases again on
// an X server.
#include "UiFixture.h"

#include "game/GameState.h"
#include "tests/game/ReplayCheck.h"
#include "ui/Gamepad.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <SDL.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

using test::Find;
using test::RecordingWindow;

// A pad's events straight into the mapping, with the default keys.
struct PadFixture {
    // The state the pad reads its key codes and game phase from; each fixture gets its own.
    GameState State;
    std::vector<InputEvent> Given;
    // Declared after State and Given, so both already exist when the pad is built; every input
    // event the pad gives is appended to Given.
    Gamepad Pad{State, [this](const InputEvent& e) { Given.push_back(e); }};
    PadFixture() {
        // The default keys: the tests below expect exactly these codes back in Down events, with
        // 37 as left and 39 as right.
        State.LeftPaddleKey = 37;
        State.RightPaddleKey = 39;
        State.FireLaserKey = 32;
        State.AimKeyLeft = 65;
        State.AimKeyUp = 83;
        State.AimKeyRight = 68;
        State.AimKeyRandom = 87;
    }
    // Given is cleared first, so the result holds only what these events gave, never what an
    // earlier call left.
    std::vector<InputEvent> Take(std::initializer_list<PadEvent> events) {
        Given.clear();
        for (const PadEvent& e : events)
            Pad.Take(e);
        return Given;
    }
};

// An axis event on the left stick's X axis; the value spans the full int16 range, -32768 to 32767.
PadEvent Stick(std::int16_t x) {
    return {.What = PadEvent::Kind::Axis,
            .Control = static_cast<std::uint8_t>(PadAxis::LeftX),
            .Value = x};
}
PadEvent Button(PadButton b, bool down) {
    return {.What = down ? PadEvent::Kind::ButtonDown : PadEvent::Kind::ButtonUp,
            .Control = static_cast<std::uint8_t>(b)};
}
// Only the kind is set: an unplugging names no control.
PadEvent Unplugged() {
    return {.What = PadEvent::Kind::Removed};
}
InputEvent Down(std::int16_t code) {
    return {.Kind = InputKind::KeyDown, .Code = code};
}
const InputEvent kUp{.Kind = InputKind::KeyUp};
const InputEvent kPlay{.Kind = InputKind::Play};

// Traced from the cases: a stick held at 16000 or beyond (either way) presses a direction, 15999
// does not; once held it stays held down to 10001 and releases at 9999. So in "near the edge",
// 20000 gives Down(39), 11000, 15000 and 10500 give nothing, and 9999 gives kUp.
TEST(Gamepad, TheStickHasADeadZoneWithHysteresis) {
    struct Case {
        const char* Name;
        std::vector<std::int16_t> Moves;
        std::vector<InputEvent> Given;
    };
    const Case cases[] = {
        {"inside the zone", {4000, -9000, 15000, -15999}, {}},
        {"out and back", {-16000, -30000, -32768, -10001, 0}, {Down(37), kUp}},
        {"near the edge it does not chatter", {20000, 11000, 15000, 10500, 9999}, {Down(39), kUp}},
        {"straight across", {-20000, 20000, 0}, {Down(37), Down(39), kUp}},
        {"the extremes", {-32768, 32767}, {Down(37), Down(39)}},
    };
    // A fresh fixture for each case, so no direction held by one case carries into the next.
    for (const Case& c : cases) {
        PadFixture f;
        std::vector<InputEvent> given;
        // Take clears Given on every call, so the events of all moves are gathered here.
        for (const std::int16_t x : c.Moves)
            for (const InputEvent& e : f.Take({Stick(x)}))
                given.push_back(e);
        EXPECT_EQ(given, c.Given) << c.Name;
    }
}

// Changing FireLaserKey after the pad is built still changes what A gives: the pad reads the key
// from State at each press.
TEST(Gamepad, ButtonsGiveTheKeysOfTheKeyMappingAndStartThePlayButton) {
    PadFixture f;
    f.State.FireLaserKey = 76; // remapped to L
    EXPECT_EQ(f.Take({Button(PadButton::A, true), Button(PadButton::A, false)}),
              (std::vector<InputEvent>{Down(76), kUp}));
    // Presses alone give only key-downs; no release happens within this call.
    EXPECT_EQ(f.Take({Button(PadButton::X, true), Button(PadButton::Y, true),
                      Button(PadButton::B, true), Button(PadButton::RightShoulder, true)}),
              (std::vector<InputEvent>{Down(65), Down(83), Down(68), Down(87)}));
    // Start gives kPlay on the press only, so a press and release give one kPlay.
    EXPECT_EQ(f.Take({Button(PadButton::Start, true), Button(PadButton::Start, false)}),
              std::vector<InputEvent>{kPlay});
    // Back, Guide and the rest give nothing: a stray press never abandons a game.
    EXPECT_EQ(f.Take({Button(PadButton::Back, true), Button(PadButton::Back, false),
                      Button(PadButton::Guide, true), Button(PadButton::LeftShoulder, true),
                      Button(PadButton::DpadUp, true)}),
              std::vector<InputEvent>{});
}

// With the stick held left, a Dpad press overrides it; on the Dpad's release the stick's direction
// is given again.
TEST(Gamepad, TheDpadGoesBeforeTheStickAndAReleasedButtonLeavesThePaddleMoving) {
    PadFixture f;
    EXPECT_EQ(f.Take({Stick(-30000), Button(PadButton::DpadRight, true)}),
              (std::vector<InputEvent>{Down(37), Down(39)}));
    EXPECT_EQ(f.Take({Button(PadButton::DpadRight, false)}), std::vector<InputEvent>{Down(37)});
    // A key's release stops the paddle; the stick still held starts it again.
    EXPECT_EQ(f.Take({Button(PadButton::A, true), Button(PadButton::A, false)}),
              (std::vector<InputEvent>{Down(32), kUp, Down(37)}));
    EXPECT_EQ(f.Take({Stick(0)}), std::vector<InputEvent>{kUp});
    // Nothing is held now, so A's release is not followed by a direction.
    EXPECT_EQ(f.Take({Button(PadButton::A, true), Button(PadButton::A, false)}),
              (std::vector<InputEvent>{Down(32), kUp}));
}

// The Dpad still gives the left arrow's code, 37, which the swapped keys make the game read as
// right.
TEST(Gamepad, ReversedKeysReverseThePadAsTheyReverseTheArrowKeys) {
    PadFixture f;
    // The Reverse bonus swaps the game's two keys: the Left key (37) now moves right.
    f.State.LeftPaddleKey = 39;
    f.State.RightPaddleKey = 37;
    f.State.PaddleReversed = true;
    EXPECT_EQ(f.Take({Button(PadButton::DpadLeft, true)}), std::vector<InputEvent>{Down(37)});
}

TEST(Gamepad, UnpluggingStopsThePaddleAndPausesOnlyAGameInPlay) {
    for (const Phase phase : {Phase::Playing, Phase::Idle, Phase::Paused}) {
        PadFixture f;
        f.State.GamePhase = phase;
        // The events are not checked: this only holds the stick right before the unplugging.
        f.Take({Stick(30000)});
        std::vector<InputEvent> expected{kUp};
        if (phase == Phase::Playing)
            expected.push_back(kPlay);
        // The held direction is released in every phase; kPlay, which toggles play, is added only
        // while playing.
        EXPECT_EQ(f.Take({Unplugged()}), expected) << static_cast<int>(phase);
        // Nothing is held any more.
        EXPECT_EQ(f.Take({Stick(0)}), std::vector<InputEvent>{});
    }
}

// SDL's virtual joystick, attached as a game controller with every button and axis.
class VirtualPad {
  public:
    VirtualPad() {
        // Keeps SDL from installing its own signal handlers in the test process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        // One bit for each button and axis from 0 up to the count, so every control is reported as
        // present.
        desc.button_mask = (1U << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1U << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.name = "Quorvel test pad";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index_, 0) << SDL_GetError();
        // Opened by the index the attach returned; Unplug closes it and detaches that index.
        joystick_ = SDL_JoystickOpen(index_);
        EXPECT_NE(joystick_, nullptr) << SDL_GetError();
    }
    // Unplugs first, which does nothing if a test already did, then balances the InitSubSystem
    // call.
    ~VirtualPad() {
        Unplug();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    void Press(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    void StickX(std::int16_t x) {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, x);
    }
    void Unplug() {
        // A null joystick means already unplugged, so calling Unplug twice is harmless.
        if (!joystick_)
            return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        SDL_JoystickDetachVirtual(index_);
    }

  private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

// Reads the first run of digits in the label; a label with no digits gives 0.
int Lasers(MainWindow* window) {
    const QString text = Find<QLabel>(window, "lblLasersRemaining")->text();
    return QRegularExpression(QStringLiteral("(\\d+)")).match(text).captured(1).toInt();
}

TEST(GamepadWindow, TheVirtualPadPlaysAGameThatReplaysExactly) {
    RecordingWindow f;
    // Keys rather than the mouse move the paddle, so only the pad's events drive it.
    f.W->GameCore().State.MouseControl = false;
    auto* pad = f.W->findChild<Gamepad*>(QStringLiteral("gamepad"));
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.W));
    QApplication::processEvents();
    pad->Start(); // after the first paint it has started already; then this does nothing
    ASSERT_TRUE(pad->Started());
    auto* play = Find<QPushButton>(f.W, "cmdPlay");
    // Polls the way the window's timer does, at a moment the test chooses.
    const auto poll = [&] {
        pad->Poll();
        QApplication::processEvents();
    };

    VirtualPad virtualPad;
    // The first poll finds the attached pad and switches to the faster interval.
    poll();
    EXPECT_EQ(pad->PollInterval(), Gamepad::kPollWithPad);

    virtualPad.Press(SDL_CONTROLLER_BUTTON_START, true);
    poll();
    virtualPad.Press(SDL_CONTROLLER_BUTTON_START, false);
    poll();
    EXPECT_EQ(play->text().toStdString(), "&Pause");
    // Pass advances the recorded game's clock.
    f.Pass(2500); // the ball waits on the paddle a moment

    // Stick left for 100 ms moves the paddle more than 50 pixels; returning it to 0 must leave the
    // paddle exactly still.
    const double start = f.W->GameCore().View.Paddle.Left;
    virtualPad.StickX(-30000);
    poll();
    f.Pass(100);
    const double moved = f.W->GameCore().View.Paddle.Left;
    EXPECT_LT(moved, start - 50);
    virtualPad.StickX(0);
    poll();
    f.Pass(100);
    EXPECT_EQ(f.W->GameCore().View.Paddle.Left, moved);
    virtualPad.Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    poll();
    f.Pass(50);
    virtualPad.Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    poll();
    EXPECT_GT(f.W->GameCore().View.Paddle.Left, moved + 20);

    const int lasers = Lasers(f.W);
    virtualPad.Press(SDL_CONTROLLER_BUTTON_A, true);
    poll();
    virtualPad.Press(SDL_CONTROLLER_BUTTON_A, false);
    poll();
    // The count drops only after the next tick, so time must pass before it is read.
    f.Pass(50); // the shot leaves at the next game tick
    EXPECT_EQ(Lasers(f.W), lasers - 1);

    // The pause comes on the press, before the release is polled.
    virtualPad.Press(SDL_CONTROLLER_BUTTON_START, true);
    poll();
    EXPECT_EQ(play->text().toStdString(), "Res&ume");
    virtualPad.Press(SDL_CONTROLLER_BUTTON_START, false);
    poll();
    f.Pass(300);
    // Start is left held here; the unplugging below must still pause the game in play.
    virtualPad.Press(SDL_CONTROLLER_BUTTON_START, true);
    poll();
    EXPECT_EQ(play->text().toStdString(), "&Pause");
    f.Pass(300);

    virtualPad.Unplug();
    poll();
    EXPECT_EQ(play->text().toStdString(), "Res&ume");
    // Without a pad, polling falls back to the slower interval.
    EXPECT_EQ(pad->PollInterval(), Gamepad::kPollWithoutPad);

    // Reset ends the game, and its recording is kept as a single file.
    Find<QPushButton>(f.W, "cmdReset")->click();
    QApplication::processEvents();
    const std::vector<QString> kept = f.Kept();
    ASSERT_EQ(kept.size(), 1u);
    QFile file(kept.front());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    // The recording holds the pad's key-downs, and replaying it reproduces the game with no
    // difference.
    EXPECT_NE(text.find("key-down"), std::string::npos);
    EXPECT_EQ(test::ReplayedDifference(text, nullptr), "") << text;
}

} // namespace
} // namespace quorvel
