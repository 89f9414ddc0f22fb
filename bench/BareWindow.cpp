// The floor the game's start-up is measured against: a Qt Widgets main window of the game's
// size with a menu bar and nothing else, built with the same compiler, flags and Qt.
#include "ui/ExitAfterFirstPaint.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quorvel::ExitAfterFirstPaintIfAsked(app);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&Quit"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Options"))->addAction(QStringLiteral("&Sounds"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    window.setFixedSize(905, 656);
    window.show();
    return app.exec();
}
