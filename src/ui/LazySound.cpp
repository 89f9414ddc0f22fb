// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LazySound.h"

#include "ui/DataFolder.h"
#include "ui/RuntimeModule.h"

#include <cstdio>
#include <ctime>
#include <utility>

namespace quorvel {

QStringList SoundModuleFiles() {
    return ModuleFiles(QString::fromLatin1(kSoundModuleName));
}

LazySound::LazySound(QStringList moduleFiles)
    : moduleFiles_(std::move(moduleFiles)),
      trace_(qEnvironmentVariableIsSet("QUORVEL_SOUND_TRACE")) {}

LazySound::~LazySound() = default;

// Passed to the back end when it is open, and also kept, so that a back end opened later is told
// as well.
void LazySound::SetReportedMissing(std::string path) {
    if (backEnd_)
        backEnd_->SetReportedMissing(path);
    reportedMissing_.push_back(std::move(path));
}

// With tracing on, the wall-clock time is printed as seconds and microseconds before the module is
// opened, so the first effect's time does not include loading.
void LazySound::PlaySoundEffect(std::string_view path) {
    if (trace_) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::fprintf(stderr, "quorvel: effect asked for at %lld.%06ld: %.*s\n",
                     static_cast<long long>(now.tv_sec), now.tv_nsec / 1000,
                     static_cast<int>(path.size()), path.data());
    }
    if (!opened_)
        Open();
    if (backEnd_)
        backEnd_->PlaySoundEffect(path);
}

void LazySound::Open() {
    // Set first so that a module that fails to open is tried once, not on every effect.
    opened_ = true;
    const auto create = reinterpret_cast<CreateSoundBackEndFunction>(OpenModule(
        moduleFiles_, kCreateSoundBackEnd, "sound module", "the game plays on without sound"));
    if (!create)
        return;
    // The back end is handed every data file whose name ends in .wav.
    QStringList effects;
    for (const QString& name : DataFileNames())
        if (name.endsWith(QLatin1String(".wav")))
            effects << name;
    backEnd_.reset(create(effects));
    for (const std::string& missing : reportedMissing_)
        backEnd_->SetReportedMissing(missing);
}

} // namespace quorvel
