// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RuntimeModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace quorvel {

// Candidates in the order they are tried. QDir::filePath keeps an absolute installedFromProgram as
// it is and joins a relative one to programFolder, and cleanPath folds away the "..". For example,
// "/usr/bin", "../lib/quorvel" and "quorvel-sound.so" give "/usr/bin/quorvel-sound.so", then
// "/usr/lib/quorvel/quorvel-sound.so". An empty installedFromProgram gives only the first.
QStringList ModuleFiles(const QString& name, const QString& programFolder,
                        const QString& installedFromProgram) {
    const QDir program(programFolder);
    QStringList files{QDir::cleanPath(program.filePath(name))};
    if (!installedFromProgram.isEmpty())
        files << QDir::cleanPath(program.filePath(installedFromProgram + QLatin1Char('/') + name));
    return files;
}

// The installed folder comes from the QUORVEL_MODULES_FROM_PROGRAM string, taken relative to the
// running executable's folder.
QStringList ModuleFiles(const QString& name) {
    return ModuleFiles(name, QCoreApplication::applicationDirPath(),
                       QStringLiteral(QUORVEL_MODULES_FROM_PROGRAM));
}

void* OpenModule(const QStringList& files, const char* symbol, const char* what,
                 const char* consequence) {
    // Only the first existing file is used. If it then fails to load or lacks the symbol, the
    // later candidates are not tried.
    QString file;
    for (const QString& candidate : files)
        if (QFileInfo(candidate).isFile()) {
            file = candidate;
            break;
        }
    if (file.isEmpty()) {
        qWarning("quorvel: the %s was not found (looked for %s); %s", what,
                 qPrintable(files.join(QStringLiteral(", "))), consequence);
        return nullptr;
    }
    // Never unloaded: SDL keeps threads and state of its own until the end.
    QLibrary library(file);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        qWarning("quorvel: the %s %s could not be opened (%s); %s", what, qPrintable(file),
                 qPrintable(library.errorString()), consequence);
        return nullptr;
    }
    const QFunctionPointer function = library.resolve(symbol);
    if (!function) {
        qWarning("quorvel: %s is not this version's %s; %s", qPrintable(file), what, consequence);
        return nullptr;
    }
    return reinterpret_cast<void*>(function);
}

} // namespace quorvel
