// SPDX-License-Identifier: GPL-3.0-or-later
// Quorvel: wiring only. The window owns the game; the settings live in the user's store.
#include "settings/IniStore.h"
#include "ui/AppIdentity.h"
#include "ui/DataFolder.h"
#include "ui/DialogStyle.h"
#include "ui/ExitAfterFirstPaint.h"
#include "ui/FieldPainter.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"
#include "ui/RepeatFilter.h"
#include "ui/ReplayFiles.h"
#include "ui/SignalExit.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcGame, "quorvel.game", QtInfoMsg)

} // namespace

int main(int argc, char** argv) {
    // Without a display Qt would abort with advice to reinstall; say what is really missing.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "quorvel: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                             "start it from a desktop session.\n");
        return 1;
    }
    quorvel::InstallRepeatFilter();
    // Plain image uploads, not shared-memory ones, which cost the field's few small rectangles
    // a tick more (see FieldPainter.h): asked for before the application connects.
    quorvel::AskForPlainUploads();
    QApplication app(argc, argv);
    quorvel::ExitAfterFirstPaintIfAsked(app);
    QApplication::setApplicationName(quorvel::ProductTitle());
    QApplication::setOrganizationName(quorvel::ProductTitle());
    quorvel::SetUpDesktopIdentity();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A brick-breaking arcade game."));
    parser.addHelpOption();
    const QCommandLineOption seedOption(
        QStringLiteral("seed"),
        QStringLiteral("Seed of the game's random source, to replay a game in quorvel-sim."),
        QStringLiteral("N"));
    parser.addOption(seedOption);
    const QCommandLineOption replayOption(
        QStringLiteral("replay"),
        QStringLiteral("Play back a recorded game: Space pauses, Right (held) runs at 4x, Escape "
                       "ends."),
        QStringLiteral("FILE"));
    parser.addOption(replayOption);
    const QCommandLineOption langOption(
        QStringLiteral("lang"),
        QStringLiteral("Play in this language (de, fr, es...) instead of the desktop's; English "
                       "when the game has no translation for it."),
        QStringLiteral("LANGUAGE"));
    parser.addOption(langOption);
    parser.process(app);
    // Before any window: every text is made in the player's language.
    quorvel::InstallTranslations(quorvel::FindDataFolder().Path, parser.value(langOption));

    if (parser.isSet(replayOption)) {
        // The replay's own settings go into a store of its own: nothing reaches the player's.
        const QString path = parser.value(replayOption);
        QString error;
        const std::optional<quorvel::Replay> replay = quorvel::LoadReplayFile(path, error);
        if (!replay) {
            std::fprintf(stderr, "quorvel: %s\n", qPrintable(error));
            QMessageBox::critical(nullptr, quorvel::ProductTitle(), error);
            return 2;
        }
        QTemporaryDir scratch;
        quorvel::IniStore throwAway(scratch.filePath(QStringLiteral("replay.conf")));
        quorvel::MainWindow window(throwAway, quorvel::FindDataFolder(), replay->Start.Seed,
                                   nullptr, &*replay, QFileInfo(path).fileName());
        // Ended by a signal, the replay still removes its scratch folder on the way out.
        const quorvel::SignalExit signalExit([] {});
        window.show();
        return app.exec();
    }

    auto seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    if (parser.isSet(seedOption)) {
        bool ok = false;
        seed = parser.value(seedOption).toULongLong(&ok);
        if (!ok) {
            std::fprintf(stderr, "quorvel: --seed needs a whole number from 0 to %llu\n",
                         static_cast<unsigned long long>(UINT64_MAX));
            return 2;
        }
    }
    // QT_LOGGING_RULES="quorvel.game.debug=true" shows it.
    qCDebug(lcGame, "random seed %llu", static_cast<unsigned long long>(seed));

    quorvel::IniStore store;
    // Beside the program (a build folder) or the installed data folder.
    quorvel::MainWindow window(store, quorvel::FindDataFolder(), seed);
    const quorvel::SignalExit signalExit([&window] { window.EndBySignal(); });
    window.show();
    return app.exec();
}
