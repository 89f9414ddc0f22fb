// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtSound.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>

namespace quorvel {

QtSound::QtSound(QStringList effectNames) : effectNames_(std::move(effectNames)) {}
QtSound::~QtSound() = default;

QSoundEffect* QtSound::Find(std::string_view path) const {
    const auto it = std::find_if(effects_.begin(), effects_.end(),
                                 [path](const Effect& e) { return e.Path == path; });
    return it == effects_.end() ? nullptr : it->Player.get();
}

QSoundEffect* QtSound::Load(const QString& file) {
    auto player = std::make_unique<QSoundEffect>();
    QSoundEffect* p = player.get();
    // The loading runs on Qt's loader thread; an effect asked for meanwhile starts here.
    QObject::connect(p, &QSoundEffect::statusChanged, p, [this, p] {
        if (p == voice_ && p->status() == QSoundEffect::Ready)
            p->play();
    });
    p->setSource(QUrl::fromLocalFile(file));
    effects_.push_back({file.toStdString(), std::move(player)});
    return p;
}

void QtSound::Preload(const QString& folder) {
    if (std::find(preloadedFolders_.begin(), preloadedFolders_.end(), folder) !=
        preloadedFolders_.end())
        return;
    preloadedFolders_.push_back(folder);
    for (const QString& name : effectNames_) {
        const QString file = folder + name;
        if (!Find(file.toStdString()) && QFileInfo(file).isFile())
            Load(file);
    }
}

void QtSound::PlaySoundEffect(std::string_view path) {
    // Only an effect not seen before costs a look at the disk.
    QSoundEffect* player = Find(path);
    if (!player) {
        const QString file = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
        const QFileInfo info(file);
        // The effect asked for goes first in the loader's queue.
        if (info.isFile())
            player = Load(file);
        Preload(info.path() + QLatin1Char('/'));
    }
    if (!player) {
        // Not reported and never in the way: the desktop's own alert stands in for it.
        if (std::find(reportedMissing_.begin(), reportedMissing_.end(), path) ==
            reportedMissing_.end())
            QApplication::beep();
        return;
    }
    if (voice_ && voice_ != player)
        voice_->stop();
    voice_ = player;
    // From the start again when it is the one playing; once loaded when it is still loading.
    player->stop();
    if (player->status() == QSoundEffect::Ready)
        player->play();
}

} // namespace quorvel
