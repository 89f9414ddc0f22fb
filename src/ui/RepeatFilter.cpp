// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RepeatFilter.h"

#include <QMessageLogContext>
#include <QMutex>
#include <QSet>
#include <QString>

namespace quorvel {

namespace {

// Qt calls the handler from any thread, so the record of what was said is guarded.
struct Said {
    QMutex Lock;
    QSet<QString> Warnings;
    QtMessageHandler Next = nullptr;
};

Said& Record() {
    static Said said; // lives as long as the handler that uses it: the whole program
    return said;
}

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    Said& said = Record();
    if (type == QtWarningMsg) {
        QMutexLocker lock(&said.Lock);
        if (said.Warnings.contains(message))
            return;
        said.Warnings.insert(message);
    }
    if (said.Next)
        said.Next(type, context, message);
}

} // namespace

void InstallRepeatFilter() {
    Record().Next = qInstallMessageHandler(Filter);
}

} // namespace quorvel
