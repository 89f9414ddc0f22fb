// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LazySound.h"

#include "ui/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <utility>

namespace quorvel {

QStringList SoundModuleFiles(const QString& programFolder, const QString& installedFromProgram) {
    const QDir program(programFolder);
    const QString name = QString::fromLatin1(kSoundModuleName);
    QStringList files{QDir::cleanPath(program.filePath(name))};
    if (!installedFromProgram.isEmpty())
        files << QDir::cleanPath(program.filePath(installedFromProgram + QLatin1Char('/') + name));
    return files;
}

QStringList SoundModuleFiles() {
    return SoundModuleFiles(QCoreApplication::applicationDirPath(),
                            QStringLiteral(QUORVEL_SOUND_MODULE_FROM_PROGRAM));
}

LazySound::LazySound(QStringList moduleFiles) : moduleFiles_(std::move(moduleFiles)) {}

LazySound::~LazySound() = default;

void LazySound::SetReportedMissing(std::string path) {
    if (backEnd_)
        backEnd_->SetReportedMissing(path);
    reportedMissing_.push_back(std::move(path));
}

void LazySound::PlaySoundEffect(std::string_view path) {
    if (!opened_)
        Open();
    if (backEnd_)
        backEnd_->PlaySoundEffect(path);
}

void LazySound::Open() {
    opened_ = true;
    QString file;
    for (const QString& candidate : moduleFiles_)
        if (QFileInfo(candidate).isFile()) {
            file = candidate;
            break;
        }
    if (file.isEmpty()) {
        qWarning("quorvel: the sound module was not found (looked for %s); the game plays on "
                 "without sound",
                 qPrintable(moduleFiles_.join(QStringLiteral(", "))));
        return;
    }
    // Never unloaded: Qt Multimedia keeps threads and plug-ins of its own until the end.
    QLibrary library(file);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        qWarning("quorvel: the sound module %s could not be opened (%s); the game plays on "
                 "without sound",
                 qPrintable(file), qPrintable(library.errorString()));
        return;
    }
    const auto create =
        reinterpret_cast<CreateSoundBackEndFunction>(library.resolve(kCreateSoundBackEnd));
    if (!create) {
        qWarning("quorvel: %s is not this version's sound module; the game plays on without "
                 "sound",
                 qPrintable(file));
        return;
    }
    QStringList effects;
    for (const QString& name : DataFileNames())
        if (name.endsWith(QLatin1String(".wav")))
            effects << name;
    backEnd_.reset(create(effects));
    for (const std::string& missing : reportedMissing_)
        backEnd_->SetReportedMissing(missing);
}

} // namespace quorvel
