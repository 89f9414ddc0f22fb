#include "ui/QtPorts.h"

#include "presentation/PictureLoader.h"
#include "ui/GameDialogs.h"
#include "ui/InfoDialog.h"

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>

namespace quorvel {

QtTimerDriver::QtTimerDriver(VirtualTimers& timers, QObject* parent)
    : QObject(parent), timers_(timers) {
    wall_.start();
    offset_ = WallNow() - timers_.Now();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &QtTimerDriver::OnWake);
    timers_.SetWaitHook([this](int ms) { WaitWithoutTicks(ms); });
}

std::int64_t QtTimerDriver::WallNow() const {
    return wall_.elapsed();
}

void QtTimerDriver::Reschedule() {
    // While the game runs, everything due between two game ticks is done together at the
    // next game tick: the chip ticks only draw into the field image, which the game tick
    // presents, so nothing shows later than it would anyway, and the window wakes 40 times a
    // second instead of about 200.
    const std::int64_t gameTick = timers_.Due(TimerId::GameTimer);
    const std::int64_t due = gameTick >= 0 ? gameTick : timers_.NextDue();
    if (due < 0) {
        // Nothing runs: no wake-ups at all, so an idle window costs no CPU.
        wake_.stop();
        return;
    }
    // Restarting a Qt timer costs the event loop work; keep one that already aims right.
    if (wake_.isActive() && due == scheduledDue_)
        return;
    scheduledDue_ = due;
    const std::int64_t virtualNow = WallNow() - offset_;
    wake_.start(static_cast<int>(std::clamp<std::int64_t>(due - virtualNow, 0, 60000)));
}

void QtTimerDriver::OnWake() {
    if (timers_.Waiting())
        return;
    std::int64_t target = WallNow() - offset_;
    if (target - timers_.Now() > kMaxCatchUpMs) {
        offset_ += target - timers_.Now() - kMaxCatchUpMs;
        target = timers_.Now() + kMaxCatchUpMs;
    }
    timers_.AdvanceTo(target);
    if (afterTicks_)
        afterTicks_();
    Reschedule();
}

void QtTimerDriver::WaitWithoutTicks(int ms) {
    if (afterTicks_)
        afterTicks_();
    // Paint events go on; input waits in the queue until the pause is over, as it would
    // while the program sleeps.
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The virtual clock advances by exactly ms once the wait returns.
    offset_ = WallNow() - (timers_.Now() + ms);
    scheduledDue_ = -1; // the wake timer's aim no longer holds against the new offset
}

DateTime SystemClock::Now() const {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return DateTime{static_cast<std::int16_t>(d.year()),   static_cast<std::int16_t>(d.month()),
                    static_cast<std::int16_t>(d.day()),    static_cast<std::int16_t>(t.hour()),
                    static_cast<std::int16_t>(t.minute()), static_cast<std::int16_t>(t.second())};
}

QtSound::QtSound() : voice_(std::make_unique<QSoundEffect>()) {}
QtSound::~QtSound() = default;

void QtSound::PlaySoundEffect(std::string_view path) {
    const QString file = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    if (!QFileInfo(file).isFile()) {
        // Not reported and never in the way: the desktop's own alert stands in for it.
        QApplication::beep();
        return;
    }
    voice_->stop();
    const QUrl url = QUrl::fromLocalFile(file);
    if (voice_->source() != url)
        voice_->setSource(url);
    voice_->play();
}

PictureLoad FieldPictures::LoadBackground(const std::string& path) {
    const QString file = QString::fromStdString(path);
    if (!QFileInfo(file).isFile())
        return {PictureLoad::Outcome::NotFound, {}};
    PictureResult loaded = LoadPicture(file);
    if (!loaded.ok())
        return {PictureLoad::Outcome::Unreadable, loaded.error.toStdString()};
    const QImage image = loaded.image.convertToFormat(QImage::Format_RGB32);
    Surface picture(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        std::copy(row, row + image.width(), picture.Data() + y * picture.Width());
    }
    canvas_.SetBackgroundPicture(picture);
    return {};
}

MessageAnswer QtDialogs::ShowMessage(MessageIcon icon, const std::string& text,
                                     MessageButtons buttons) {
    QMessageBox box(parent_);
    box.setWindowTitle(QStringLiteral("Quorvel"));
    box.setText(QString::fromStdString(text));
    switch (icon) {
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

InfoAnswer QtDialogs::ShowInfo(InfoKind kind) {
    InfoDialog dialog(kind, parent_);
    return dialog.Run();
}

void QtDialogs::ShowGameOver() {
    GameOverDialog dialog(parent_);
    CentreOverParent(&dialog);
    dialog.exec();
}

ContinueAnswer QtDialogs::AskContinue() {
    ContinueDialog dialog(parent_);
    return dialog.Ask();
}

} // namespace quorvel
