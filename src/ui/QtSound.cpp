#include "ui/QtSound.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>

namespace quorvel {

QtSound::QtSound() : voice_(std::make_unique<QSoundEffect>()) {}
QtSound::~QtSound() = default;

void QtSound::PlaySoundEffect(std::string_view path) {
    const QString file = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    if (!QFileInfo(file).isFile()) {
        // Not reported and never in the way: the desktop's own alert stands in for it.
        if (std::find(reportedMissing_.begin(), reportedMissing_.end(), path) ==
            reportedMissing_.end())
            QApplication::beep();
        return;
    }
    voice_->stop();
    const QUrl url = QUrl::fromLocalFile(file);
    if (voice_->source() != url)
        voice_->setSource(url);
    voice_->play();
}

} // namespace quorvel
