// SPDX-License-Identifier: GPL-3.0-or-later
// frmGameField: the main window. It owns the game and its ports, lays out the field, the
// status panel, the score line and the buttons, forwards input to the game's latches and
// commands, and renders the game's view state after every call into the game.
#pragma once

#include "game/Game.h"
#include "game/ReplayFormat.h"
#include "game/SeededRandom.h"
#include "game/VirtualTimers.h"
#include "presentation/NameSprites.h"
#include "presentation/SurfaceCanvas.h"
#include "ui/DataFolder.h"
#include "ui/FieldPictures.h"
#include "ui/LazySound.h"
#include "ui/QtDialogs.h"
#include "ui/QtTimerDriver.h"
#include "ui/Session.h"
#include "ui/SystemClock.h"
#include "ui/WindowOptions.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class QShortcut;

namespace quorvel {

class FieldWidget;
class Gamepad;
class MenuBar;
class ScaledView;
class StatusPanel;
enum class WindowCommand;

class MainWindow final : public QMainWindow {
    Q_OBJECT
  public:
    // The client area under the menu bar of the 905 x 656 px window.
    static constexpr int kClientWidth = 899;
    static constexpr int kClientHeight = 606;

    // appPath: the folder of the data files. The store outlives the window.
    MainWindow(Store& store, const QString& appPath, std::uint64_t seed, QWidget* parent = nullptr);
    // data: the data folder as found, whose missing files are reported once at start-up.
    // playback: a recorded game to play back instead of letting the player play; it outlives
    // the window, and the store then is a throw-away one.
    MainWindow(Store& store, const DataFolder& data, std::uint64_t seed, QWidget* parent = nullptr,
               const Replay* playback = nullptr, const QString& playbackName = {});
    ~MainWindow() override;

    Game& GameCore() { return *game_; }
    FieldWidget* Field() const { return field_; }
    const SurfaceCanvas& Canvas() const { return canvas_; }
    // Live play's wall-clock driver (a replay has none).
    QtTimerDriver& Driver() { return *session_->Driver(); }
    // Brings every widget in line with the game's view state.
    void SyncView();
    // The program ends on a signal: what a normal exit keeps is kept, nothing is asked.
    void EndBySignal();
    // Plays a kept game back in a replay window over this one, until that window is closed.
    void Watch(const QString& path);

    // The client area, and the menu bar above it while the window is scaled: every widget of
    // the game lies under it, whatever the scale.
    QWidget* Contents() const { return surface_; }
    QMenuBar* Menus() const { return bar_; }
    // The window's zoom in percent, as stored; full screen shows the largest scale that fits.
    int Zoom() const { return zoom_; }
    bool FullScreenShown() const { return fullScreen_; }
    // The scale the window's contents are shown at.
    double Scale() const;
    // Whether the contents are shown through the scaled view (any scale but the plain window).
    bool Scaled() const;
    // The window's own commands: a zoom step (+1 up, -1 down, 0 back to 100 %) and full
    // screen. Both pause a game in play, as resizing the window does.
    void StepZoom(int direction);
    void SetFullScreen(bool on);
    void SetPauseWhenInactive(bool on);

  signals:
    // The window was closed (and the program is to end, unless it is a replay shown over
    // another window).
    void Closed();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void BuildWidgets();
    void RunStartUp();
    void LoadBrickPictures();
    void CentreOnScreen();
    void OnResetButton();
    void OnKeyPressed(int key, Qt::KeyboardModifiers modifiers);
    // What a game controller does, given as keys and the Play button give it.
    void OnPadInput(const InputEvent& event);
    // Runs a game command and renders its outcome.
    template <typename F> void Command(F&& f);
    // Passes input to the rules at the present moment of the game's clock.
    bool Input(const InputEvent& event);
    // A button or menu command that is input, such as Play.
    void InputCommand(InputKind kind);
    // The menu entries that are the window's own.
    void RunWindowCommand(WindowCommand command);
    // Gives a game in play the Play command, which pauses it; a demo plays on.
    void PauseIfPlaying();
    // Whether a dialog of the game is open: the game is in a conversation with the player.
    bool InConversation() const;
    // Shows the contents at the zoom, or full screen: plain at 100 %, through the scaled view
    // otherwise.
    void ShowAtScale();
    // The largest zoom step at which the window fits its screen.
    int LargestZoom() const;
    void FocusField();
    void SyncWindowEntries();

    VirtualTimers timers_;
    SurfaceCanvas canvas_;
    NameSpriteCanvas drawing_{canvas_}; // what the game draws on
    LazySound sound_;
    QtDialogs dialogs_;
    SeededRandom random_;
    SystemClock clock_;
    FieldPictures pictures_;
    // A live game, recorded as it is played, or a recorded one played back.
    std::unique_ptr<Session> session_;
    std::unique_ptr<Game> game_;

    Store& store_;
    WindowOptions options_;
    int zoom_ = 100;
    bool fullScreen_ = false;
    bool switching_ = false; // while the window changes its scale itself
    QPoint windowedCentre_;  // where the window was before full screen
    QSize plainSize_;        // the window at 100 %
    QWidget* surface_ = nullptr;
    QMenuBar* bar_ = nullptr;
    ScaledView* view_ = nullptr;
    QShortcut* leaveFullScreen_ = nullptr;

    FieldWidget* field_ = nullptr;
    StatusPanel* status_ = nullptr;
    QLabel* score_ = nullptr;
    QPushButton* play_ = nullptr;
    QPushButton* reset_ = nullptr;
    std::unique_ptr<MenuBar> menus_;
    Gamepad* gamepad_ = nullptr; // live play only: a replay ignores the controllers
    // The captions as last shown, so that a sync converts and sets only what changed.
    std::string titleShown_;
    QString titleCaption_; // titleShown_ as Qt text
    QString windowTitleShown_;
    std::string playShown_;
    std::string resetShown_;
    std::string scoreShown_;
    bool busyShown_ = false;
    bool endedBySignal_ = false; // the game is over and stored: closing asks nothing
    std::uint32_t fullRedrawsSeen_ = 0;
    std::uint32_t focusRequestsSeen_ = 0;
    double scoreTop_ = 0.0; // px in the client area
    QString missingData_;   // the start-up message about missing data files, if any
    DataFolder data_;       // where the pictures and sounds were found
};

} // namespace quorvel
