// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DataFolder.h"

#include "ui/DialogStyle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quorvel {

namespace {

// The trailing slash lets `folder + name` form a path. It also gives the duplicate check in
// FindDataFolder one form to compare.
QString WithSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

const QStringList& DataFileNames() {
    // Built once on first call, so the returned reference stays valid. The count of these names is
    // also what tells "none found" apart from "some missing".
    static const QStringList names{
        QStringLiteral("BackgroundTurquoise.bmp"),
        QStringLiteral("brick1.emf"),
        QStringLiteral("brick2.emf"),
        QStringLiteral("brick3.emf"),
        QStringLiteral("Applause.wav"),
        QStringLiteral("CollectBonus.wav"),
        QStringLiteral("EmptyLaser.wav"),
        QStringLiteral("HitEdge.wav"),
        QStringLiteral("HitPaddle.wav"),
        QStringLiteral("HitaBrick1.wav"),
        QStringLiteral("HitaBrick32.wav"),
        QStringLiteral("Laser.wav"),
        QStringLiteral("LevelComplete.wav"),
        QStringLiteral("Slide.wav"),
    };
    return names;
}

DataFolder FindDataFolder(const QString& programFolder, const QString& installedFromProgram) {
    DataFolder data;
    // The program folder always goes in first, so LookedIn is never empty.
    data.LookedIn.append(WithSlash(QDir::cleanPath(programFolder)));
    // An empty relative path means only the program folder is searched.
    if (!installedFromProgram.isEmpty()) {
        const QString installed =
            WithSlash(QDir::cleanPath(programFolder + QLatin1Char('/') + installedFromProgram));
        // A relative path that cleans to the program folder itself, such as ".", is not searched
        // twice.
        if (!data.LookedIn.contains(installed))
            data.LookedIn.append(installed);
    }
    // isFile makes a folder bearing a data file's name count as missing.
    const auto missingIn = [](const QString& folder) {
        QStringList missing;
        for (const QString& name : DataFileNames())
            if (!QFileInfo(folder + name).isFile())
                missing.append(name);
        return missing;
    };
    for (const QString& folder : data.LookedIn) {
        QStringList missing = missingIn(folder);
        // The first folder holding at least one file wins, even if a later one holds them all.
        // With 13 of 14 missing in the program folder, that folder is used.
        if (missing.size() < DataFileNames().size()) {
            data.Path = folder;
            data.Missing = std::move(missing);
            return data;
        }
    }
    // No folder held anything, so the program folder is used with every file missing.
    data.Path = data.LookedIn.front();
    data.Missing = DataFileNames();
    return data;
}

DataFolder FindDataFolder() {
    return FindDataFolder(QCoreApplication::applicationDirPath(),
                          QStringLiteral(QUORVEL_DATA_FROM_PROGRAM));
}

QString MissingDataMessage(const DataFolder& data) {
    // The empty string is how callers learn nothing is missing.
    if (data.Missing.isEmpty())
        return {};
    // With all 14 missing, the message speaks of the data files as a whole rather than listing
    // every name.
    const bool none = data.Missing.size() == DataFileNames().size();
    // Shown as every failing start-up step is: an error number of the game's own, then why.
    QString text =
        none ? QCoreApplication::translate("DataFolder",
                                           "%1 cannot find its data files (sounds and pictures).\n")
                   .arg(ProductTitle())
             : QCoreApplication::translate("DataFolder", "%1 cannot find these data files:\n%2\n")
                   .arg(ProductTitle(), data.Missing.join(QStringLiteral(", ")));
    // The "in this order" wording is used only when a second folder was searched.
    text += data.LookedIn.size() == 1
                ? QCoreApplication::translate("DataFolder", "\nLooked in:\n")
                : QCoreApplication::translate("DataFolder", "\nLooked in, in this order:\n");
    for (const QString& folder : data.LookedIn)
        text += folder + QLatin1Char('\n');
    text += QCoreApplication::translate("DataFolder",
                                        "\nThe game goes on with its built-in pictures in place "
                                        "of the missing ones and without the missing sounds.");
    // The rules' own form of a start-up error: "Error 1100", a line break, then why.
    return QCoreApplication::translate("Messages", "Error %1\n%2")
        .arg(QStringLiteral("1100"), text);
}

} // namespace quorvel
