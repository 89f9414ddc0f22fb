// Quorvel: wiring only. The window owns the game; the settings live in the user's store.
#include "settings/IniStore.h"
#include "ui/MainWindow.h"

#include <QApplication>

#include <chrono>

int main(int argc, char** argv) {
    // The field repaints a few small rectangles 40 times a second. Plain image uploads cost
    // the X connection less for that than shared-memory ones, which wait for the server to
    // confirm each one, so the game asks for them unless the user chose otherwise.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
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
