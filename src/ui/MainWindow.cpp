#include "ui/MainWindow.h"

#include "game/Numbers.h"
#include "presentation/NameSprites.h"
#include "presentation/PictureLoader.h"
#include "ui/DialogStyle.h"
#include "ui/FieldWidget.h"
#include "ui/Fonts.h"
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
    : QMainWindow(parent), canvas_(kFieldInnerWidth, kFieldInnerHeight), random_(seed),
      pictures_(canvas_) {
    setObjectName(QStringLiteral("frmGameField"));
    InstallGameFonts();
    canvas_.SetBackgroundPicture(BuiltInBackground());
    InstallAllSprites(canvas_);
    dialogs_.SetParent(this);
    game_ = std::make_unique<Game>(
        GamePorts{timers_, canvas_, sound_, dialogs_, store, random_, clock_, pictures_},
        appPath.toStdString());
    dialogs_.SetGame(*game_, store);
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
    f();
    SyncView();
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
            [this](double x, double y) { game_->MouseMove(x, y); });
    connect(field_, &FieldWidget::MouseMovedOverLabel, this,
            [this](double x) { game_->MouseMoveOverLabel(x); });
    connect(field_, &FieldWidget::MousePressed, this,
            [this](int button) { game_->MouseDown(static_cast<std::int16_t>(button)); });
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
    QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
    game->setObjectName(QStringLiteral("mnuGame"));
    menuPlay_ = game->addAction(QStringLiteral("&Play"));
    menuPlay_->setObjectName(QStringLiteral("mnuPlay"));
    menuPlay_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    menuReset_ = game->addAction(QStringLiteral("&Reset"));
    menuReset_->setObjectName(QStringLiteral("mnuReset"));
    menuReset_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    game->addSeparator()->setObjectName(QStringLiteral("mnuSepOne"));
    menuExit_ = game->addAction(QStringLiteral("E&xit"));
    menuExit_->setObjectName(QStringLiteral("mnuExit"));
    connect(menuExit_, &QAction::triggered, this, &QWidget::close);
    connect(menuPlay_, &QAction::triggered, this,
            [this] { Command([this] { game_->PlayTheGame(); }); });
    connect(menuReset_, &QAction::triggered, this,
            [this] { Command([this] { game_->ResetGame(); }); });

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOption"));
    menuCheatMode_ = options->addAction(QStringLiteral("&Invulnerable Mode"));
    menuCheatMode_->setObjectName(QStringLiteral("mnuCheatMode"));
    menuCheatMode_->setCheckable(true);
    menuDemoMode_ = options->addAction(QStringLiteral("Demo &Mode"));
    menuDemoMode_->setObjectName(QStringLiteral("mnuDemoMode"));
    menuDemoMode_->setCheckable(true);
    options->addSeparator()->setObjectName(QStringLiteral("mnuSepFour"));
    menuSounds_ = options->addAction(QStringLiteral("Play &Sounds"));
    menuSounds_->setObjectName(QStringLiteral("mnuSounds"));
    menuSounds_->setCheckable(true);
    // The game decides the check marks; the menu only reports the click.
    connect(menuCheatMode_, &QAction::triggered, this,
            [this] { Command([this] { game_->ToggleInvulnerableMode(); }); });
    connect(menuDemoMode_, &QAction::triggered, this,
            [this] { Command([this] { game_->ToggleDemoMode(); }); });
    connect(menuSounds_, &QAction::triggered, this,
            [this] { Command([this] { game_->TogglePlaySounds(); }); });

    QMenu* highScores = menuBar()->addMenu(QStringLiteral("&High Scores"));
    highScores->setObjectName(QStringLiteral("mnuHighScores"));
    QAction* clear = highScores->addAction(QStringLiteral("&Clear High Scores"));
    clear->setObjectName(QStringLiteral("mnuClearHighScores"));
    connect(clear, &QAction::triggered, this,
            [this] { Command([this] { game_->ClearHighScores(); }); });
    QAction* view = highScores->addAction(QStringLiteral("&View High Scores..."));
    view->setObjectName(QStringLiteral("mnuViewHighScores"));
    connect(view, &QAction::triggered, this,
            [this] { Command([this] { game_->ViewHighScores(); }); });
}

void MainWindow::LoadBrickPictures() {
    const QString folder = QString::fromStdString(game_->State.AppPath);
    const std::pair<BrickPicture, const char*> files[] = {{BrickPicture::Pink, "brick1.emf"},
                                                          {BrickPicture::Red, "brick2.emf"},
                                                          {BrickPicture::Maroon, "brick3.emf"}};
    // A picture that cannot be loaded leaves its bricks in their plain fill colour.
    for (const auto& [kind, file] : files)
        field_->SetBrickPicture(kind, LoadPicture(folder + QString::fromLatin1(file)).image);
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
    menuPlay_->setText(Caption(view.PlayCaption));
    menuPlay_->setEnabled(view.MenuPlay.Enabled);
    menuReset_->setEnabled(view.MenuReset.Enabled);
    for (const auto& [action, item] :
         {std::pair{menuCheatMode_, &view.MenuCheatMode},
          std::pair{menuDemoMode_, &view.MenuDemoMode}, std::pair{menuSounds_, &view.MenuSounds}}) {
        action->setVisible(item->Visible);
        action->setEnabled(item->Enabled);
        action->setChecked(item->Checked);
    }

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
