// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindow.h"

#include "game/Numbers.h"
#include "presentation/PictureLoader.h"
#include "presentation/SpritePictures.h"
#include "settings/IniStore.h"
#include "ui/BrickArt.h"
#include "ui/DialogStyle.h"
#include "ui/FieldWidget.h"
#include "ui/Fonts.h"
#include "ui/Gamepad.h"
#include "ui/Language.h"
#include "ui/LiveSession.h"
#include "ui/MenuBar.h"
#include "ui/ReplayFiles.h"
#include "ui/ReplaySession.h"
#include "ui/ScaledView.h"
#include "ui/StatusPanel.h"
#include "ui/VirtualKeys.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quorvel {

namespace {

QString Caption(const std::string& text) {
    return QString::fromStdString(text);
}

// The Play and Reset captions are English in the view state, as the rules compare them.
QString TranslatedCaption(const std::string& text) {
    return QCoreApplication::translate("Game", text.c_str());
}

} // namespace

MainWindow::MainWindow(Store& store, const QString& appPath, std::uint64_t seed, QWidget* parent)
    : MainWindow(store, FindDataFolder(appPath, QString()), seed, parent) {}

MainWindow::MainWindow(Store& store, const DataFolder& data, std::uint64_t seed, QWidget* parent,
                       const Replay* playback, const QString& playbackName)
    : QMainWindow(parent), canvas_(kFieldInnerWidth, kFieldInnerHeight, SurfaceCanvas::Unpainted{}),
      random_(seed), pictures_(canvas_), store_(store), options_(ReadWindowOptions(store)),
      missingData_(MissingDataMessage(data)), data_(data) {
    const QString appPath = data.Path;
    // The player hears of missing files once, in one message; the game then goes on quietly
    // with its built-in pictures and without those sounds.
    for (const QString& name : data.Missing) {
        pictures_.SetReportedMissing((data.Path + name).toStdString());
        sound_.SetReportedMissing((data.Path + name).toStdString());
    }
    setObjectName(QStringLiteral("frmGameField"));
    InstallGameFonts();
    // The background picture comes with the start-up; name sprites are rendered when first
    // drawn.
    InstallShapeSprites(canvas_);
    dialogs_.SetParent(this);
    TranslateGameTexts();
    const auto sync = [this] { SyncView(); };
    if (playback)
        session_ = std::make_unique<ReplaySession>(*playback, playbackName, timers_, random_, sync,
                                                   [this] { close(); });
    else
        session_ = std::make_unique<LiveSession>(timers_, random_, clock_, dialogs_, sync, this);
    game_ = std::make_unique<Game>(GamePorts{timers_, drawing_, sound_, session_->GameDialogs(),
                                             store, random_, clock_, pictures_},
                                   appPath.toStdString());
    session_->Attach(*game_, store);
    if (ReplayShelf* shelf = session_->Kept())
        dialogs_.SetKeptGames(
            {[this, shelf](int entry) { return shelf->KeptGameOf(game_->State, entry); },
             [this](const QString& path) { Watch(path); }});
    dialogs_.SetGame(*game_, store);
    dialogs_.SetBeforeDialog([this] { SyncView(); });

    BuildWidgets();
    BuildMenus();
    LoadBrickPictures();
    canvas_.SetPresentCallback([this](const DirtyRects& dirty) { field_->Present(dirty); });
    RunStartUp();
    // From now on the dialogs belong to the contents: shown scaled, Qt embeds them with the
    // contents. The start-up messages above came before the window had its scale.
    dialogs_.SetParent(surface_);
    zoom_ = std::min(options_.Zoom, LargestZoom());
    if (zoom_ != 100)
        ShowAtScale();
    SyncWindowEntries();
    if (session_->TakesCommands()) {
        gamepad_ = new Gamepad(
            game_->State, [this](const InputEvent& event) { OnPadInput(event); }, this);
        gamepad_->setObjectName(QStringLiteral("gamepad"));
        // SDL and its libraries load after the first paint, never before it.
        gamepad_->StartAfterFirstPaint(field_);
    }
}

MainWindow::~MainWindow() = default;

template <typename F> void MainWindow::Command(F&& f) {
    // Timers due before the command run first, so it acts at its own moment of game time.
    session_->CatchUp();
    f();
    SyncView();
}

bool MainWindow::Input(const InputEvent& event) {
    return session_->Input(event);
}

void MainWindow::InputCommand(InputKind kind) {
    Command([&] { Input(InputEvent{.Kind = kind}); });
}

void MainWindow::EndBySignal() {
    session_->EndNow();
    // Qt closes every window on its way out: this one is to close without the quit question.
    endedBySignal_ = true;
}

void MainWindow::Watch(const QString& path) {
    QString error;
    const std::optional<Replay> replay = LoadReplayFile(path, error);
    if (!replay) {
        dialogs_.ShowMessage(MessageIcon::Exclamation, error.toStdString(), MessageButtons::Ok);
        return;
    }
    // As quorvel --replay shows it: its own throw-away settings, nothing written to the player's.
    QTemporaryDir scratch;
    IniStore throwAway(scratch.filePath(QStringLiteral("replay.conf")));
    WriteZoom(throwAway, zoom_); // shown as big as the game
    MainWindow viewer(throwAway, data_, replay->Start.Seed, nullptr, &*replay,
                      QFileInfo(path).fileName());
    viewer.setWindowModality(Qt::ApplicationModal);
    QEventLoop untilClosed;
    connect(&viewer, &MainWindow::Closed, &untilClosed, &QEventLoop::quit);
    viewer.show();
    untilClosed.exec();
}

void MainWindow::BuildWidgets() {
    // The menu bar joins the client area in the surface while the window is scaled.
    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("gameSurface"));
    auto* layout = new QVBoxLayout(surface_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* client = new QWidget(surface_);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(kClientWidth, kClientHeight);
    PaintGameBackground(client);
    layout->addWidget(client);
    setCentralWidget(surface_);
    // A click beside the controls comes to the surface, also when it is shown scaled.
    surface_->installEventFilter(this);

    field_ = new FieldWidget(canvas_, client);
    field_->move(2, 0);
    connect(field_, &FieldWidget::MouseMoved, this, [this](double x, double y) {
        Input(InputEvent{.Kind = InputKind::MouseMove, .X = x, .Y = y});
    });
    connect(field_, &FieldWidget::MouseMovedOverLabel, this,
            [this](double x) { Input(InputEvent{.Kind = InputKind::MouseMoveOverLabel, .X = x}); });
    connect(field_, &FieldWidget::MousePressed, this, [this](int button) {
        Input(InputEvent{.Kind = InputKind::MouseDown, .Code = static_cast<std::int16_t>(button)});
    });
    connect(field_, &FieldWidget::KeyPressed, this, &MainWindow::OnKeyPressed);
    connect(field_, &FieldWidget::KeyReleased, this, [this](int key) {
        if (!session_->OwnKey(key, false))
            InputCommand(InputKind::KeyUp);
    });

    status_ = new StatusPanel(client);

    score_ = new QLabel(client);
    score_->setObjectName(QStringLiteral("lblScore"));
    score_->setFont(OwnTextFont(FontFace::MsSansSerif, 9.75, true));
    score_->setAttribute(Qt::WA_TranslucentBackground);
    QPalette scorePalette = score_->palette();
    scorePalette.setColor(QPalette::WindowText, QColor(0, 0, 0xFF));
    score_->setPalette(scorePalette);

    const QFont buttonFont = OwnTextFont(FontFace::Trebuchet, 8.25, false);
    play_ = new QPushButton(client);
    play_->setObjectName(QStringLiteral("cmdPlay"));
    play_->setGeometry(32, 0, 129, 33);
    play_->setFont(buttonFont);
    play_->setDefault(true);
    reset_ = new QPushButton(client);
    reset_->setObjectName(QStringLiteral("cmdReset"));
    reset_->setGeometry(744, 0, 129, 33);
    reset_->setFont(buttonFont);
    connect(reset_, &QPushButton::clicked, this, &MainWindow::OnResetButton);
    connect(play_, &QPushButton::clicked, this, [this] { InputCommand(InputKind::Play); });
    // Enter presses the Play button, as the field's messages invite, wherever the focus is.
    // The shortcuts belong to the client area, so that they wait while a dialog is open over
    // the scaled contents as they do behind a dialog window.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), client);
        connect(enter, &QShortcut::activated, this, [this] {
            if (play_->isEnabled())
                play_->click();
        });
    }
    // The zoom keys; the keypad's plus and minus do the same.
    const std::pair<QKeySequence, int> zoomKeys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Plus), 1},
                                                     {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
                                                     {QKeySequence(Qt::CTRL | Qt::Key_Minus), -1},
                                                     {QKeySequence(Qt::CTRL | Qt::Key_0), 0}};
    for (const auto& [keys, direction] : zoomKeys) {
        auto* zoom = new QShortcut(keys, client);
        connect(zoom, &QShortcut::activated, this, [this, direction] { StepZoom(direction); });
    }
    leaveFullScreen_ = new QShortcut(QKeySequence(Qt::Key_Escape), client);
    leaveFullScreen_->setEnabled(false);
    connect(leaveFullScreen_, &QShortcut::activated, this, [this] { SetFullScreen(false); });
}

void MainWindow::BuildMenus() {
    bar_ = menuBar();
    menus_ = std::make_unique<MenuBar>(bar_, [this](const MenuEntry& entry) {
        if (entry.Input)
            InputCommand(*entry.Input);
        else
            RunWindowCommand(entry.Own);
    });
}

void MainWindow::RunWindowCommand(WindowCommand command) {
    switch (command) {
    case WindowCommand::Exit:
        close(); // with the quit question and the saving of a normal exit
        break;
    case WindowCommand::FullScreen:
        SetFullScreen(!fullScreen_);
        break;
    case WindowCommand::PauseWhenInactive:
        SetPauseWhenInactive(!options_.PauseWhenInactive);
        break;
    case WindowCommand::None:
        break;
    }
}

void MainWindow::LoadBrickPictures() {
    const QString folder = QString::fromStdString(game_->State.AppPath);
    // A file that cannot be loaded gives way to the built-in drawing of its brick.
    for (const BrickPicture kind : {BrickPicture::Pink, BrickPicture::Red, BrickPicture::Maroon})
        field_->SetBrickPicture(kind, LoadBrickPicture(folder, static_cast<int>(kind)));
}

void MainWindow::CentreOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size();
    move(area.left() + (area.width() - outer.width()) / 2,
         area.top() + (area.height() - outer.height()) / 2);
}

void MainWindow::RunStartUp() {
    // The window has its final size before it is centred and before the first message shows.
    plainSize_ = sizeHint();
    setFixedSize(plainSize_);
    CentreOnScreen();
    if (!missingData_.isEmpty())
        dialogs_.ShowMessage(MessageIcon::Critical, missingData_.toStdString(), MessageButtons::Ok);
    Command([this] {
        session_->Start();
        pictures_.EnsurePicture();
    });

    const QRectF panel = status_->LayOut(kClientHeight);
    const int buttonTop =
        static_cast<int>(std::lround(panel.top() + panel.height() / 2.0 - play_->height() / 2.0));
    play_->move(play_->x(), buttonTop);
    reset_->move(reset_->x(), buttonTop);
    scoreTop_ = panel.top() - score_->sizeHint().height() - 100.0 / 15.0;
    SyncView();
    field_->setFocus();
}

bool MainWindow::Scaled() const {
    return view_ && view_->Proxy();
}

double MainWindow::Scale() const {
    return Scaled() ? view_->Scale() : 1.0;
}

int MainWindow::LargestZoom() const {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return 100;
    const QSize frame = frameGeometry().size() - geometry().size();
    // The contents: the menu bar and the client area, as the plain window shows them.
    return LargestFittingZoom(plainSize_, frame, screen->availableGeometry().size());
}

void MainWindow::StepZoom(int direction) {
    // Full screen has its own scale; the window's zoom waits for its return.
    if (fullScreen_)
        return;
    const int zoom = direction > 0   ? ZoomStepUp(zoom_, LargestZoom())
                     : direction < 0 ? ZoomStepDown(zoom_)
                                     : 100;
    if (zoom == zoom_)
        return;
    PauseIfPlaying();
    zoom_ = zoom;
    WriteZoom(store_, zoom_);
    ShowAtScale();
}

void MainWindow::SetFullScreen(bool on) {
    if (on == fullScreen_) {
        SyncWindowEntries();
        return;
    }
    PauseIfPlaying();
    if (on)
        windowedCentre_ = geometry().center();
    fullScreen_ = on;
    ShowAtScale();
    SyncWindowEntries();
}

void MainWindow::SetPauseWhenInactive(bool on) {
    options_.PauseWhenInactive = on;
    WritePauseWhenInactive(store_, on);
    SyncWindowEntries();
}

void MainWindow::SyncWindowEntries() {
    if (QAction* full = menus_->Action(WindowCommand::FullScreen))
        full->setChecked(fullScreen_);
    if (QAction* pause = menus_->Action(WindowCommand::PauseWhenInactive))
        pause->setChecked(options_.PauseWhenInactive);
    leaveFullScreen_->setEnabled(fullScreen_);
}

void MainWindow::PauseIfPlaying() {
    // A demo's Play button is off: paused, it could only be reset, so it plays on.
    if (game_->State.GamePhase == Phase::Playing && !game_->State.DemoModeOn &&
        session_->TakesCommands() && !InConversation())
        InputCommand(InputKind::Play);
}

bool MainWindow::InConversation() const {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) {
        return w->isVisible() && qobject_cast<const QDialog*>(w);
    });
}

void MainWindow::ShowAtScale() {
    const bool scaled = fullScreen_ || zoom_ != 100;
    const bool wasScaled = Scaled();
    const QPoint centre = fullScreen_ || !isFullScreen() ? geometry().center() : windowedCentre_;
    switching_ = true;
    auto* layout = static_cast<QVBoxLayout*>(surface_->layout());
    if (scaled && !wasScaled) {
        if (!view_) {
            view_ = new ScaledView(this);
            connect(view_, &ScaledView::ScaleChanged, this, [this](double scale) {
                SetWindowTextScale(scale);
                RefitGameFonts(surface_);
            });
        }
        takeCentralWidget();           // the surface, kept
        layout->insertWidget(0, bar_); // the window forgets its menu bar, without deleting it
        bar_->show();
        surface_->setFixedSize(layout->sizeHint());
        view_->Embed(surface_);
        setCentralWidget(view_);
        view_->show();
    } else if (!scaled && wasScaled) {
        takeCentralWidget(); // the view, kept
        view_->setParent(this);
        view_->hide();
        view_->Release();
        setMenuBar(bar_);
        surface_->setFixedSize(layout->sizeHint());
        setCentralWidget(surface_);
        surface_->show();
        SetWindowTextScale(1.0);
        RefitGameFonts(surface_);
    }

    if (fullScreen_) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        view_->SetScale(0);
        if (isVisible()) {
            showFullScreen();
            // Without a window manager nobody gives a full-screen window the screen's size.
            if (const QScreen* screen = this->screen())
                setGeometry(screen->geometry());
        }
    } else {
        if (isFullScreen())
            showNormal();
        QSize size = plainSize_;
        if (scaled) {
            view_->SetScale(zoom_ / 100.0);
            size = view_->SizeAt(zoom_ / 100.0);
        }
        setFixedSize(size);
        // The window grows or shrinks about its centre, and stays on its screen.
        QRect frame(QPoint(0, 0), frameGeometry().size() - geometry().size() + size);
        frame.moveCenter(centre);
        if (const QScreen* screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            frame.moveLeft(std::clamp(frame.left(), area.left(),
                                      std::max(area.left(), area.right() + 1 - frame.width())));
            frame.moveTop(std::clamp(frame.top(), area.top(),
                                     std::max(area.top(), area.bottom() + 1 - frame.height())));
        }
        move(frame.topLeft());
    }
    switching_ = false;
    FocusField();
}

void MainWindow::FocusField() {
    if (Scaled()) {
        // A dialog open over the scaled contents keeps the keys, as a dialog window would.
        if (InConversation())
            return;
        view_->setFocus();
    }
    field_->setFocus();
}

void MainWindow::SyncView() {
    const ViewState& view = game_->View;
    // Texts are converted and set only when they changed: most syncs follow a tick that
    // changed none of them.
    if (titleShown_ != view.WindowTitle) {
        titleShown_ = view.WindowTitle;
        titleCaption_ = Caption(titleShown_);
    }
    if (QString title = session_->Title(titleCaption_); title != windowTitleShown_) {
        windowTitleShown_ = title;
        setWindowTitle(title);
    }
    if (playShown_ != view.PlayCaption) {
        playShown_ = view.PlayCaption;
        play_->setText(TranslatedCaption(view.PlayCaption));
    }
    play_->setEnabled(view.PlayEnabled);
    if (resetShown_ != view.ResetCaption) {
        resetShown_ = view.ResetCaption;
        reset_->setText(TranslatedCaption(view.ResetCaption));
    }
    reset_->setEnabled(view.ResetEnabled);
    menus_->Sync(view);
    if (view.Busy != busyShown_ || !testAttribute(Qt::WA_SetCursor)) {
        busyShown_ = view.Busy;
        setCursor(view.Busy ? Qt::WaitCursor : Qt::ArrowCursor);
    }

    status_->Sync(view);
    if (scoreShown_ != view.ScoreText) {
        scoreShown_ = view.ScoreText;
        score_->setText(Caption(view.ScoreText));
        score_->adjustSize();
    }
    // The score line stays centred on the window whatever its width.
    const QPoint scoreAt(static_cast<int>(std::lround(kClientWidth / 2.0 - score_->width() / 2.0)),
                         static_cast<int>(std::lround(scoreTop_)));
    if (score_->pos() != scoreAt)
        score_->move(scoreAt);

    field_->Sync(game_->State, view);
    if (view.FullRedraws != fullRedrawsSeen_) {
        fullRedrawsSeen_ = view.FullRedraws;
        if (Scaled())
            surface_->repaint();
        else
            repaint();
    }
    if (view.FocusRequests != focusRequestsSeen_) {
        focusRequestsSeen_ = view.FocusRequests;
        FocusField();
    }
    if (!session_->TakesCommands()) {
        play_->setEnabled(false);
        reset_->setEnabled(false);
        menus_->DisableCommands();
    }
    session_->AfterSync();
}

void MainWindow::OnResetButton() {
    if (game_->View.ResetCaption == kCaptionExit) {
        close();
        return;
    }
    InputCommand(InputKind::Reset);
}

void MainWindow::OnKeyPressed(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (play_->isEnabled())
            play_->click();
        return;
    }
    if (session_->OwnKey(key, true))
        return;
    const std::int16_t code = VirtualKeyFromQt(key, modifiers);
    if (code == 0)
        return;
    const bool modifierHeld =
        (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
    Command([&] {
        Input(InputEvent{.Kind = InputKind::KeyDown, .Code = code, .Modifier = modifierHeld});
    });
}

void MainWindow::OnPadInput(const InputEvent& event) {
    // A dialog has the player's attention, as it has the keyboard.
    if (QApplication::activeModalWidget())
        return;
    if (event.Kind == InputKind::Play) {
        if (play_->isEnabled())
            play_->click();
        return;
    }
    Command([&] { Input(event); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    bool quit = endedBySignal_;
    if (!quit)
        Command([&] { quit = Input(InputEvent{.Kind = InputKind::Exit}); });
    if (quit) {
        event->accept();
        emit Closed();
    } else {
        event->ignore();
    }
}

void MainWindow::changeEvent(QEvent* event) {
    // Minimising (the window cannot be resized otherwise) while playing pauses the game.
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        game_->State.GamePhase == Phase::Playing)
        InputCommand(InputKind::Play);
    // Full screen left by the desktop rather than by the game: back to the window's zoom.
    if (event->type() == QEvent::WindowStateChange && !switching_ && fullScreen_ &&
        !isFullScreen() && !isMinimized())
        SetFullScreen(false);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Command([this] { game_->OnFirstActivation(); });
        FocusField();
    }
    // The player turned to another application: the game waits for them, as the Play command
    // would leave it. One of the game's own windows, a dialog it opened, is no such turn.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() &&
        options_.PauseWhenInactive) {
        const QWidget* active = QApplication::activeWindow();
        while (active && active != this)
            active = active->parentWidget();
        if (!active)
            PauseIfPlaying();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    // A click outside the controls gives the keyboard back to the field.
    FocusField();
    QMainWindow::mousePressEvent(event);
}

void MainWindow::focusInEvent(QFocusEvent* event) {
    FocusField();
    QMainWindow::focusInEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Shown scaled, the surface is a window of its own, whose clicks go no further.
    if (watched == surface_ && event->type() == QEvent::MouseButtonPress)
        FocusField();
    return QMainWindow::eventFilter(watched, event);
}

} // namespace quorvel
