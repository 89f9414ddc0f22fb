// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's sounds and pictures lie: beside the program, as in the build folder, or in
// the installed data folder, found from the program's own folder so that a moved install works.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

struct DataFolder {
    QString Path;         // the folder the game uses, ending with "/"
    QStringList LookedIn; // every folder searched, in order
    QStringList Missing;  // data files not found in Path
};

// The files the game reads from its data folder: ten sound effects, the default background and
// the three brick pictures.
const QStringList& DataFileNames();

// Searches `programFolder` and then `programFolder`/`installedFromProgram`; the first that holds
// any data file is the game's. When none does, the program's folder stays the game's folder and
// every file is missing.
DataFolder FindDataFolder(const QString& programFolder, const QString& installedFromProgram);

// The folder of the running program, searched with the built-in way to the installed folder.
DataFolder FindDataFolder();

// One message for the player naming the missing files and the folders looked in; empty when
// nothing is missing.
QString MissingDataMessage(const DataFolder& data);

} // namespace quorvel
