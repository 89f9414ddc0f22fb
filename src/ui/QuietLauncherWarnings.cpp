// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QuietLauncherWarnings.h"

#include <QString>

namespace quorvel {

// Set by the constructor and cleared by the destructor; Filter reads it to decide where other
// messages go.
QtMessageHandler QuietLauncherWarnings::previous_ = nullptr;

QuietLauncherWarnings::QuietLauncherWarnings() {
    // Puts Filter in front of whatever handler is installed now and keeps that one, so the
    // destructor can put it back.
    previous_ = qInstallMessageHandler(&QuietLauncherWarnings::Filter);
}

QuietLauncherWarnings::~QuietLauncherWarnings() {
    qInstallMessageHandler(previous_);
    previous_ = nullptr;
}

// Only warnings are matched, by prefix for the two launcher messages and anywhere in the text for
// the platform one; any other type or wording falls through.
void QuietLauncherWarnings::Filter(QtMsgType type, const QMessageLogContext& context,
                                   const QString& message) {
    // The desktop platforms' words, and those of a platform without desktop services.
    if (type == QtWarningMsg &&
        (message.startsWith(QLatin1String("Unable to detect a launcher for")) ||
         message.startsWith(QLatin1String("Unable to detect a web browser")) ||
         message.contains(QLatin1String("does not support QPlatformServices::openUrl()"))))
        return;
    if (previous_)
        previous_(type, context, message);
}

} // namespace quorvel
