// SPDX-License-Identifier: GPL-3.0-or-later
// The floors the game's start-up is measured against, built with the same compiler, flags and Qt:
//  - quorvel-bare-window: a Qt Widgets main window of the game's size with a menu bar and
//    nothing else;
//  - quorvel-text-window (QUORVEL_OPENING_TEXTS): the same window showing the texts of the
//    game's opening screen in the game's faces and sizes, as plain labels and buttons. What it
//    costs above the bare window is what those texts cost any Qt program.
//  - quorvel-picture-window (QUORVEL_OPENING_PICTURE too): the text window over the opening
//    screen's picture, the default background file read by the game's own picture loader and
//    shown unscaled in the field's place: what the whole opening screen costs any Qt program.
//  - quorvel-bare-sdl (QUORVEL_BARE_SDL): the bare window that, once shown, also opens SDL's
//    game controllers and an audio device as the game's modules open theirs, polls the one as
//    the game does without a controller and feeds the other silence. SDL's audio thread wakes
//    once a buffer whether or not anything sounds.
//  - quorvel-opening-sdl (all three): the picture window with SDL opened as in quorvel-bare-sdl,
//    the least memory any Qt program pays to show the game's opening screen with sound and
//    controllers ready. With QUORVEL_OPENING_TWIN set it also keeps a second copy of the
//    field's picture, as a game keeps the clean background that moving things are erased from.
// With QUORVEL_BARE_ANIMATE set, the bare window also moves a ball-sized square across a
// 640 x 480 field 40 times a second: the least any Qt program pays to show a moving ball at the
// game's tick rate, the floor of the game's CPU in demo mode (with sounds on, of the second).
#include "ui/ExitAfterFirstPaint.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#ifdef QUORVEL_BARE_SDL
#include "ui/Gamepad.h"
#include "ui/SdlPad.h"
#include "ui/SdlSound.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The game's own request and device, fed silence. False when there is no device; the window
// then goes on without one.
bool OpenSilentDevice() {
    if (!quorvel::StartSdlAudio())
        return false;
    static std::uint8_t silence = 0;
    SDL_AudioSpec have{};
    const auto fill = [](void* value, std::uint8_t* out, int length) {
        std::memset(out, *static_cast<std::uint8_t*>(value), static_cast<std::size_t>(length));
    };
    // The game opens its device in its effects' format; those it comes with are the default.
    const SDL_AudioDeviceID device =
        quorvel::OpenSoundDevice(fill, &silence, quorvel::kBundledEffectsFormat, have);
    if (device == 0)
        return false;
    silence = have.silence;
    SDL_PauseAudioDevice(device, 0);
    return true;
}

// The game's own controllers, polled as the game polls them while none is plugged in.
void OpenControllers(QObject* owner) {
    std::shared_ptr<quorvel::SdlPad> pad = quorvel::SdlPad::Start();
    if (!pad)
        return;
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, [pad] {
        std::vector<quorvel::PadEvent> events;
        pad->Poll(events);
    });
    poll->start(quorvel::Gamepad::kPollWithoutPad);
}

} // namespace
#endif

#ifdef QUORVEL_OPENING_TEXTS
#include "game/OpeningText.h"
#include "game/Product.h"
#include "ui/Fonts.h"

#include <QLabel>
#include <QPushButton>

#ifdef QUORVEL_OPENING_PICTURE
#include "presentation/PictureLoader.h"

#include <QPixmap>
#endif

namespace {

QLabel* AddLabel(QWidget* parent, const QString& text, const QFont& font, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setTextFormat(Qt::PlainText);
    label->adjustSize();
    label->move(left, top);
    return label;
}

// The opening screen's texts where the game shows them, roughly: their size, not their place,
// is what costs.
#ifdef QUORVEL_OPENING_PICTURE
// The background beside the program, as in the build folder; nothing when it is missing.
void AddOpeningPicture(QWidget* client) {
    const quorvel::PictureResult picture = quorvel::LoadPicture(
        QCoreApplication::applicationDirPath() + QStringLiteral("/BackgroundTurquoise.bmp"),
        quorvel::PictureFormat::Opaque);
    if (!picture.ok()) {
        qWarning("quorvel-picture-window: %s", qPrintable(picture.error));
        return;
    }
    const QRect fieldArea(0, 0, 891, 485);
    auto* field = new QLabel(client);
    field->setPixmap(QPixmap::fromImage(picture.image.copy(fieldArea)));
    field->setGeometry(fieldArea.translated(12, 12));
    if (qEnvironmentVariableIsSet("QUORVEL_OPENING_TWIN")) {
        static QImage twin; // for the window's life, every pixel written
        twin = picture.image.copy(fieldArea);
    }
}
#endif

void AddOpeningTexts(QWidget* client) {
    using quorvel::FontFace;
    using quorvel::OwnTextFont;
    quorvel::InstallGameFonts();
    AddLabel(client, QStringLiteral("Marnoc Presents"),
             OwnTextFont(FontFace::MsSansSerif, 24, true, true), 330, 80);
    AddLabel(client,
             QString::fromUtf8(quorvel::kProductName.data(),
                               static_cast<qsizetype>(quorvel::kProductName.size())),
             OwnTextFont(FontFace::Trebuchet, 48, true), 340, 120);
    AddLabel(client, QString::fromStdString(quorvel::StartText()),
             OwnTextFont(FontFace::MsSansSerif, 24, true), 120, 273);
    const char* status[] = {"Level: 1",
                            "Wrap: Off",
                            "Reverse: Off",
                            "Lasers Remaining: 10",
                            "Invulnerability: Off",
                            "Game mode: Default",
                            "Scoring: Normal",
                            "Lives Remaining: 5",
                            "Collisions Remaining: 10"};
    for (int i = 0; i < 9; ++i)
        AddLabel(client, QString::fromLatin1(status[i]),
                 OwnTextFont(FontFace::MsSansSerif, 8.25, false), 210 + 175 * (i / 3),
                 535 + 20 * (i % 3));
    AddLabel(client, QStringLiteral("Score: 0"), OwnTextFont(FontFace::MsSansSerif, 9.75, true),
             420, 505);
    const QFont buttonFont = OwnTextFont(FontFace::Trebuchet, 8.25, false);
    for (const auto& [text, left] : {std::pair{"&Play", 32}, std::pair{"E&xit", 744}}) {
        auto* button = new QPushButton(QString::fromLatin1(text), client);
        button->setFont(buttonFont);
        button->setGeometry(left, 545, 129, 33);
    }
}

} // namespace
#endif

namespace {

class Animation : public QWidget {
  public:
    explicit Animation(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        tick_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick_, &QTimer::timeout, this, [this] {
            const QRect before = Ball();
            step_ = (step_ + 1) % 600;
            update(before | Ball());
        });
        tick_.start(25);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(0, 0x80, 0x80));
        painter.fillRect(Ball(), Qt::white);
    }

  private:
    QRect Ball() const {
        const int x = step_ < 300 ? step_ * 2 : (600 - step_) * 2;
        return QRect(12 + x, 200 + x / 4, 16, 16);
    }
    QTimer tick_;
    int step_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quorvel::ExitAfterFirstPaintIfAsked(app);
    QMainWindow window;
#if defined(QUORVEL_BARE_SDL) && defined(QUORVEL_OPENING_PICTURE)
    window.setWindowTitle(qEnvironmentVariableIsSet("QUORVEL_OPENING_TWIN")
                              ? QStringLiteral("Opening screen with SDL and its twin")
                              : QStringLiteral("Opening screen with SDL"));
#elif defined(QUORVEL_BARE_SDL)
    window.setWindowTitle(QStringLiteral("Bare window with SDL"));
#else
    window.setWindowTitle(QStringLiteral("Bare window"));
#endif
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&Quit"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Options"))->addAction(QStringLiteral("&Sounds"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
#ifdef QUORVEL_OPENING_TEXTS
    auto* client = new QWidget(&window);
#ifdef QUORVEL_OPENING_PICTURE
    AddOpeningPicture(client);
#endif
    AddOpeningTexts(client);
    window.setCentralWidget(client);
#else
    if (qEnvironmentVariableIsSet("QUORVEL_BARE_ANIMATE")) {
        auto* client = new QWidget(&window);
        (new Animation(client))->setGeometry(12, 12, 640, 480);
        window.setCentralWidget(client);
    }
#endif
    window.setFixedSize(905, 656);
    window.show();
#ifdef QUORVEL_BARE_SDL
    // After the first paint, as the game opens its modules.
    QTimer::singleShot(0, &app, [&app] {
        OpenControllers(&app);
        if (!OpenSilentDevice())
            qWarning("quorvel-bare-sdl: no audio device (%s)", SDL_GetError());
    });
#endif
    return app.exec();
}
