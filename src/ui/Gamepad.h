// SPDX-License-Identifier: GPL-3.0-or-later
// Game controllers in the window: what a controller does becomes the input the keys and the
// Play button give, so it reaches the rules through the session's one input path and is
// recorded and replayed like keys. The D-pad or the left stick moves the paddle (as the Left
// and Right keys), A fires (as the laser key), X, Y and B aim left, up and right, the right
// shoulder aims at random, Start presses the Play button; Back stays unmapped, so a stray press
// never abandons a game. Unplugging a controller during play pauses the game. The key codes are
// those of the player's key mapping at the moment of the press.
//
// SDL lives in the gamepad module (PadBackEnd.h), opened once the window has painted; the
// controllers are polled from the event loop, every game tick while one is plugged in and
// seldom otherwise.
#pragma once

#include "game/Input.h"
#include "ui/PadBackEnd.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

namespace quorvel {

struct GameState;

// The files the gamepad module may be, in the order they are tried (RuntimeModule.h).
QStringList PadModuleFiles();

class Gamepad final : public QObject {
    Q_OBJECT
  public:
    // Polls while a controller is plugged in (the game tick), and while none is (to notice one
    // being plugged in), in ms.
    static constexpr int kPollWithPad = 25;
    static constexpr int kPollWithoutPad = 500;
    // The left stick's dead zone: it counts as pushed beyond kStickOn and as back in the middle
    // below kStickOff, so a stick held near the edge of the zone does not chatter.
    static constexpr int kStickOn = 16000;
    static constexpr int kStickOff = 10000;

    // `input` gets KeyDown, KeyUp and Play events; the state gives the key mapping and phase.
    Gamepad(const GameState& state, std::function<void(const InputEvent&)> input,
            QObject* parent = nullptr);
    ~Gamepad() override;

    // Opens the module and starts polling; later calls do nothing.
    void Start(const QStringList& moduleFiles = PadModuleFiles());
    // Starts once `widget` has painted for the first time.
    void StartAfterFirstPaint(QWidget* widget);
    bool Started() const { return started_; }
    // Takes what the controllers did since the last poll; the timer calls it.
    void Poll();
    // One controller event.
    void Take(const PadEvent& event);
    int PollInterval() const { return timer_.interval(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // -1 left, 0 still, 1 right: the D-pad first, then the stick.
    int Direction() const;
    // Tells the rules of a change of direction.
    void Steer();
    void Key(InputKind kind, std::int16_t code);

    const GameState& state_;
    std::function<void(const InputEvent&)> input_;
    std::unique_ptr<PadBackEnd> backEnd_;
    QTimer timer_;
    bool started_ = false;
    bool dpadLeft_ = false;
    bool dpadRight_ = false;
    int stick_ = 0; // -1, 0, 1 after the dead zone
    int held_ = 0;  // the direction the rules were last told of
};

} // namespace quorvel
