// Quorvel: wiring only. The window owns the game; the settings live in the user's store.
#include "settings/IniStore.h"
#include "ui/MainWindow.h"

#include <QApplication>

#include <chrono>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));

    quorvel::IniStore store;
    const auto seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    quorvel::MainWindow window(store, QApplication::applicationDirPath() + QStringLiteral("/"),
                               seed);
    window.show();
    return app.exec();
}
