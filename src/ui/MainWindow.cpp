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
#include "ui/StatusPanel.h"
#include "ui/VirtualKeys.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTemporaryDir>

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
      random_(seed), pictures_(canvas_), missingData_(MissingDataMessage(data)), data_(data) {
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
    MainWindow viewer(throwAway, data_, replay->Start.Seed, nullptr, &*replay,
                      QFileInfo(path).fileName());
    viewer.setWindowModality(Qt::ApplicationModal);
    QEventLoop untilClosed;
    connect(&viewer, &MainWindow::Closed, &untilClosed, &QEventLoop::quit);
    viewer.show();
    untilClosed.exec();
}

void MainWindow::BuildWidgets() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(kClientWidth, kClientHeight);
    PaintGameBackground(client);
    setCentralWidget(client);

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
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        connect(enter, &QShortcut::activated, this, [this] {
            if (play_->isEnabled())
                play_->click();
        });
    }
}

void MainWindow::BuildMenus() {
    menus_ = std::make_unique<MenuBar>(menuBar(), [this](const MenuEntry& entry) {
        if (entry.Input)
            InputCommand(*entry.Input);
        else
            close(); // Exit, with the quit question and the saving of a normal exit
    });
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
    setFixedSize(sizeHint());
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
        repaint();
    }
    if (view.FocusRequests != focusRequestsSeen_) {
        focusRequestsSeen_ = view.FocusRequests;
        field_->setFocus();
    }
    if (!session_->TakesCommands()) {
        play_->setEnabled(false);
        reset_->setEnabled(false);
        menuBar()->setEnabled(false);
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
    bool quit = false;
    Command([&] { quit = Input(InputEvent{.Kind = InputKind::Exit}); });
    if (quit) {
        event->accept();
        emit Closed();
    } else {
        event->ignore();
    }
}

void MainWindow::changeEvent(QEvent* event) {
    // Minimising (the window cannot be resized) while playing pauses the game.
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        game_->State.GamePhase == Phase::Playing)
        InputCommand(InputKind::Play);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Command([this] { game_->OnFirstActivation(); });
        field_->setFocus();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    // A click outside the controls gives the keyboard back to the field.
    field_->setFocus();
    QMainWindow::mousePressEvent(event);
}

void MainWindow::focusInEvent(QFocusEvent* event) {
    field_->setFocus();
    QMainWindow::focusInEvent(event);
}

} // namespace quorvel
