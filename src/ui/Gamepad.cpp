// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Gamepad.h"

#include "game/GameState.h"
#include "ui/RuntimeModule.h"

#include <QEvent>
#include <QWidget>

#include <vector>

namespace quorvel {

QStringList PadModuleFiles() {
    return ModuleFiles(QString::fromLatin1(kPadModuleName));
}

Gamepad::Gamepad(const GameState& state, std::function<void(const InputEvent&)> input,
                 QObject* parent)
    : QObject(parent), state_(state), input_(std::move(input)) {
    timer_.setTimerType(Qt::CoarseTimer);
    timer_.setInterval(kPollWithoutPad);
    connect(&timer_, &QTimer::timeout, this, &Gamepad::Poll);
}

Gamepad::~Gamepad() = default;

void Gamepad::Start(const QStringList& moduleFiles) {
    if (started_)
        return;
    started_ = true;
    const auto create = reinterpret_cast<CreatePadBackEndFunction>(
        OpenModule(moduleFiles, kCreatePadBackEnd, "gamepad module", "gamepads cannot be used"));
    if (create)
        backEnd_.reset(create());
    if (!backEnd_)
        return;
    Poll(); // the controllers plugged in already
    timer_.start();
}

void Gamepad::StartAfterFirstPaint(QWidget* widget) {
    widget->installEventFilter(this);
}

bool Gamepad::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Queued: the rest of the paint pass reaches the screen first.
        QTimer::singleShot(0, this, [this] { Start(); });
    }
    return false;
}

void Gamepad::Poll() {
    if (!backEnd_)
        return;
    // Taken first, handled after: an event may open a dialog whose event loop polls again.
    std::vector<PadEvent> events;
    backEnd_->Poll(events);
    for (const PadEvent& event : events)
        Take(event);
    const int interval = backEnd_->Connected() > 0 ? kPollWithPad : kPollWithoutPad;
    if (timer_.interval() != interval)
        timer_.setInterval(interval);
}

int Gamepad::Direction() const {
    if (dpadLeft_ != dpadRight_)
        return dpadLeft_ ? -1 : 1;
    return stick_;
}

void Gamepad::Key(InputKind kind, std::int16_t code) {
    input_(InputEvent{.Kind = kind, .Code = code});
}

void Gamepad::Steer() {
    const int direction = Direction();
    if (direction == held_)
        return;
    held_ = direction;
    if (direction == 0) {
        Key(InputKind::KeyUp, 0);
        return;
    }
    // The keys the player knows as Left and Right: while the Reverse bonus swaps the game's
    // two keys, the pad's left is reversed with them, as the Left key is.
    const bool left = direction < 0;
    const std::int16_t code =
        left != state_.PaddleReversed ? state_.LeftPaddleKey : state_.RightPaddleKey;
    Key(InputKind::KeyDown, code);
}

void Gamepad::Take(const PadEvent& event) {
    switch (event.What) {
    case PadEvent::Kind::Added:
        break;
    case PadEvent::Kind::Removed: {
        const bool moving = held_ != 0;
        dpadLeft_ = dpadRight_ = false;
        stick_ = 0;
        held_ = 0;
        if (moving)
            Key(InputKind::KeyUp, 0);
        // As consoles do: a game does not run on without its controller.
        if (state_.GamePhase == Phase::Playing)
            input_(InputEvent{.Kind = InputKind::Play});
        break;
    }
    case PadEvent::Kind::Axis:
        if (event.Control == static_cast<std::uint8_t>(PadAxis::LeftX)) {
            const int x = event.Value;
            if (stick_ == 0 || (stick_ < 0 ? x > -kStickOff : x < kStickOff))
                stick_ = x <= -kStickOn ? -1 : x >= kStickOn ? 1 : 0;
            Steer();
        }
        break;
    case PadEvent::Kind::ButtonDown:
    case PadEvent::Kind::ButtonUp: {
        const bool down = event.What == PadEvent::Kind::ButtonDown;
        switch (static_cast<PadButton>(event.Control)) {
        case PadButton::DpadLeft:
            dpadLeft_ = down;
            Steer();
            return;
        case PadButton::DpadRight:
            dpadRight_ = down;
            Steer();
            return;
        case PadButton::Start:
            if (down)
                input_(InputEvent{.Kind = InputKind::Play});
            return;
        default:
            break;
        }
        std::int16_t code = 0;
        switch (static_cast<PadButton>(event.Control)) {
        case PadButton::A:
            code = state_.FireLaserKey;
            break;
        case PadButton::X:
            code = state_.AimKeyLeft;
            break;
        case PadButton::Y:
            code = state_.AimKeyUp;
            break;
        case PadButton::B:
            code = state_.AimKeyRight;
            break;
        case PadButton::RightShoulder:
            code = state_.AimKeyRandom;
            break;
        default:
            return; // Back among them: a stray press never abandons a game
        }
        Key(down ? InputKind::KeyDown : InputKind::KeyUp, down ? code : 0); // as a key's release
        // A key's release stops the paddle; a stick still held keeps it going.
        if (!down && held_ != 0) {
            held_ = 0;
            Steer();
        }
        break;
    }
    }
}

} // namespace quorvel
