// The Qt side of the core's ports: the timer driver, the clock and random source, the sound
// player, the background picture loader and the message boxes.
#pragma once

#include "game/Ports.h"
#include "game/VirtualTimers.h"
#include "presentation/SurfaceCanvas.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QSoundEffect;
class QWidget;

namespace quorvel {

// Runs the game's virtual clock in step with the wall clock. One precise Qt timer wakes up
// when the next game timer is due; a long stall (a modal dialog, a suspended laptop) is
// skipped rather than caught up, so the game never races to make up lost time.
class QtTimerDriver final : public QObject {
    Q_OBJECT
  public:
    static constexpr int kMaxCatchUpMs = 100;

    explicit QtTimerDriver(VirtualTimers& timers, QObject* parent = nullptr);
    // Call after anything that may have started or stopped a timer.
    void Reschedule();
    // Runs after every batch of timer ticks, and before a wait starts, so the window can show
    // what the ticks changed.
    void SetAfterTicks(std::function<void()> fn) { afterTicks_ = std::move(fn); }

  private:
    void OnWake();
    void WaitWithoutTicks(int ms);
    std::int64_t WallNow() const;

    VirtualTimers& timers_;
    QTimer wake_;
    QElapsedTimer wall_;
    std::int64_t offset_ = 0;        // virtual time = wall time - offset
    std::int64_t scheduledDue_ = -1; // the virtual time the wake timer aims at
    std::function<void()> afterTicks_;
};

class SystemClock final : public Clock {
  public:
    DateTime Now() const override;
};

// One voice: a new effect stops the one playing. Never blocks and never waits for playback;
// a missing file or audio device stays silent.
class QtSound final : public Sound {
  public:
    QtSound();
    ~QtSound() override;
    void PlaySoundEffect(std::string_view path) override;

  private:
    std::unique_ptr<QSoundEffect> voice_;
};

// Loads background pictures into the field's surfaces.
class FieldPictures final : public Pictures {
  public:
    explicit FieldPictures(SurfaceCanvas& canvas) : canvas_(canvas) {}
    PictureLoad LoadBackground(const std::string& path) override;

  private:
    SurfaceCanvas& canvas_;
};

// Message boxes and information dialogs, modal over the main window.
class QtDialogs final : public Dialogs {
  public:
    void SetParent(QWidget* parent) { parent_ = parent; }
    MessageAnswer ShowMessage(MessageIcon icon, const std::string& text,
                              MessageButtons buttons) override;
    InfoAnswer ShowInfo(InfoKind kind) override;
    void ShowGameOver() override;
    ContinueAnswer AskContinue() override;

  private:
    QWidget* parent_ = nullptr;
};

} // namespace quorvel
