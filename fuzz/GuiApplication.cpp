/*
 * Makes the process's single QGuiApplication on the offscreen platform on the first call; later
 * calls reuse it.
 */
#include "GuiApplication.h"

#include <QByteArray>
#include <QGuiApplication>

namespace quorvel {

void StartGuiApplication() {
    static int argc = 1;
    static char name[] = "quorvel-fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

} // namespace quorvel
