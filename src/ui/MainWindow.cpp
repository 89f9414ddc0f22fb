#include "ui/MainWindow.h"

#include "game/Numbers.h"
#include "presentation/NameSprites.h"
#include "presentation/PictureLoader.h"
#include "ui/BrickArt.h"
#include "ui/DialogStyle.h"
#include "ui/FieldWidget.h"
#include "ui/Fonts.h"
#include "ui/MenuBar.h"
#include "ui/StatusPanel.h"
#include "ui/VirtualKeys.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <cmath>

namespace quorvel {

namespace {

QString Caption(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

MainWindow::MainWindow(Store& store, const QString& appPath, std::uint64_t seed, QWidget* parent)
    : MainWindow(store, FindDataFolder(appPath, QString()), seed, parent) {}

MainWindow::MainWindow(Store& store, const DataFolder& data, std::uint64_t seed, QWidget* parent)
    : QMainWindow(parent), canvas_(kFieldInnerWidth, kFieldInnerHeight), random_(seed),
      pictures_(canvas_), missingData_(MissingDataMessage(data)) {
    const QString appPath = data.Path;
    // The player hears of missing files once, in one message; the game then goes on quietly
    // with its built-in pictures and without those sounds.
    for (const QString& name : data.Missing) {
        pictures_.SetReportedMissing((data.Path + name).toStdString());
        sound_.SetReportedMissing((data.Path + name).toStdString());
    }
    setObjectName(QStringLiteral("frmGameField"));
    InstallGameFonts();
    canvas_.SetBackgroundPicture(BuiltInBackground());
    InstallAllSprites(canvas_);
    dialogs_.SetParent(this);
    game_ = std::make_unique<Game>(
        GamePorts{timers_, canvas_, sound_, dialogs_, store, random_, clock_, pictures_},
        appPath.toStdString());
    dialogs_.SetGame(*game_, store);
    dialogs_.SetBeforeDialog([this] { SyncView(); });
    driver_ = new QtTimerDriver(timers_, this);
    timers_.SetHandler([this](TimerId id) { game_->OnTimer(id); });
    driver_->SetAfterTicks([this] { SyncView(); });

    BuildWidgets();
    BuildMenus();
    LoadBrickPictures();
    canvas_.SetPresentCallback([this](const DirtyRects& dirty) { field_->Present(dirty); });
    RunStartUp();
}

MainWindow::~MainWindow() = default;

template <typename F> void MainWindow::Command(F&& f) {
    // Timers due before the command run first, so it acts at its own moment of game time.
    driver_->CatchUp();
    f();
    SyncView();
}

template <typename F> void MainWindow::Input(F&& f) {
    driver_->CatchUp();
    f();
}

void MainWindow::BuildWidgets() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(kClientWidth, kClientHeight);
    PaintGameBackground(client);
    setCentralWidget(client);

    field_ = new FieldWidget(canvas_, client);
    field_->move(2, 0);
    connect(field_, &FieldWidget::MouseMoved, this,
            [this](double x, double y) { Input([&] { game_->MouseMove(x, y); }); });
    connect(field_, &FieldWidget::MouseMovedOverLabel, this,
            [this](double x) { Input([&] { game_->MouseMoveOverLabel(x); }); });
    connect(field_, &FieldWidget::MousePressed, this, [this](int button) {
        Input([&] { game_->MouseDown(static_cast<std::int16_t>(button)); });
    });
    connect(field_, &FieldWidget::KeyPressed, this, &MainWindow::OnKeyPressed);
    connect(field_, &FieldWidget::KeyReleased, this,
            [this] { Command([this] { game_->KeyUp(); }); });

    status_ = new StatusPanel(client);

    score_ = new QLabel(client);
    score_->setObjectName(QStringLiteral("lblScore"));
    score_->setFont(GameFont(FontFace::MsSansSerif, 9.75, true));
    score_->setAttribute(Qt::WA_TranslucentBackground);
    QPalette scorePalette = score_->palette();
    scorePalette.setColor(QPalette::WindowText, QColor(0, 0, 0xFF));
    score_->setPalette(scorePalette);

    const QFont buttonFont = GameFont(FontFace::Trebuchet, 8.25, false);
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
    connect(play_, &QPushButton::clicked, this,
            [this] { Command([this] { game_->PlayTheGame(); }); });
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
        if (entry.Command)
            Command([this, &entry] { entry.Command(*game_); });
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
    Command([this] { game_->StartUp(); });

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
    const QString title = Caption(view.WindowTitle);
    if (windowTitle() != title)
        setWindowTitle(title);

    play_->setText(Caption(view.PlayCaption));
    play_->setEnabled(view.PlayEnabled);
    reset_->setText(Caption(view.ResetCaption));
    reset_->setEnabled(view.ResetEnabled);
    menus_->Sync(view);
    setCursor(view.Busy ? Qt::WaitCursor : Qt::ArrowCursor);

    status_->Sync(view);
    const QString score = Caption(view.ScoreText);
    if (score_->text() != score) {
        score_->setText(score);
        score_->adjustSize();
    }
    // The score line stays centred on the window whatever its width.
    score_->move(static_cast<int>(std::lround(kClientWidth / 2.0 - score_->width() / 2.0)),
                 static_cast<int>(std::lround(scoreTop_)));

    field_->Sync(game_->State, view);
    if (view.FullRedraws != fullRedrawsSeen_) {
        fullRedrawsSeen_ = view.FullRedraws;
        repaint();
    }
    if (view.FocusRequests != focusRequestsSeen_) {
        focusRequestsSeen_ = view.FocusRequests;
        field_->setFocus();
    }
    driver_->Reschedule();
}

void MainWindow::OnResetButton() {
    if (game_->View.ResetCaption == kCaptionExit) {
        close();
        return;
    }
    Command([this] { game_->ResetGame(); });
}

void MainWindow::OnKeyPressed(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (play_->isEnabled())
            play_->click();
        return;
    }
    const std::int16_t code = VirtualKeyFromQt(key, modifiers);
    if (code == 0)
        return;
    const bool modifierHeld =
        (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
    Command([&] { game_->KeyDown(code, modifierHeld); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    bool quit = false;
    Command([&] { quit = game_->Shutdown(); });
    if (quit)
        event->accept();
    else
        event->ignore();
}

void MainWindow::changeEvent(QEvent* event) {
    // Minimising (the window cannot be resized) while playing pauses the game.
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        game_->State.GamePhase == Phase::Playing)
        Command([this] { game_->PlayTheGame(); });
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
