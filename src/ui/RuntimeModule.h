// SPDX-License-Identifier: GPL-3.0-or-later
// The modules the program opens at run time (quorvel-sound.so, quorvel-gamepad.so): they hold
// what needs SDL, so the window paints before SDL and the libraries it pulls in are loaded.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

// The files module `name` may be, in the order they are tried: beside the program (as in the
// build folder), then in `programFolder`/`installedFromProgram`.
QStringList ModuleFiles(const QString& name, const QString& programFolder,
                        const QString& installedFromProgram);

// The same for the running program, with the built-in way to its installed module folder.
QStringList ModuleFiles(const QString& name);

// Opens the first of `files` that exists and returns its function `symbol`; the module stays
// loaded to the end. Null when there is none or it cannot be opened, which is said once on
// stderr, naming the module as `what` and ending with `consequence`.
void* OpenModule(const QStringList& files, const char* symbol, const char* what,
                 const char* consequence);

} // namespace quorvel
