// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-scale-probe: the time one full repaint of the playing field takes in the real game
// window, at 100 %, at each zoom step the screen has room for, and full screen. Each repaint is
// painted, handed to the window system and waited for (QGuiApplication::sync), so the figure
// includes the upload of the scaled pixels. Run it on the display to measure; tools/
// measure-scale.sh starts it on Xvfb screens of 1920 x 1080 and 3840 x 2160.
#include "sim/MemoryStore.h"
#include "ui/DataFolder.h"
#include "ui/FieldPainter.h"
#include "ui/FieldWidget.h"
#include "ui/MainWindow.h"
#include "ui/ScaledView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsProxyWidget>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using quorvel::MainWindow;

void Settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// The median time in milliseconds of `runs` full repaints of the field as the window shows it.
double FullFieldRepaint(MainWindow& window, int runs) {
    quorvel::FieldWidget* field = window.Field();
    QWidget* target = field;
    QRect area = field->rect();
    // Scaled, the field is painted by the view, through the scale.
    if (auto* view = window.findChild<quorvel::ScaledView*>(); view && view->Proxy()) {
        const QRectF inContents(QPointF(field->mapTo(window.Contents(), QPoint(0, 0))),
                                QSizeF(field->size()));
        target = view->viewport();
        area = view->mapFromScene(view->Proxy()->mapRectToScene(inContents)).boundingRect();
    }
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        target->repaint(area);
        QGuiApplication::sync();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void Report(MainWindow& window, const char* name, int runs) {
    Settle(700);
    const QSize size = window.size();
    std::printf("%-12s scale %.3f  window %4dx%-4d  full-field repaint %7.2f ms (median of %d)\n",
                name, window.Scale(), size.width(), size.height(), FullFieldRepaint(window, runs),
                runs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    quorvel::AskForPlainUploads(); // as the game does
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    quorvel::MemoryStore store;
    store.Write("Game Options", "Show Play Info", "False");
    store.Write("Sounds", "Play Sounds", "False");
    MainWindow window(store, quorvel::FindDataFolder(), 1);
    window.show();
    Report(window, "100 %", runs);
    for (int zoom = window.Zoom();;) {
        window.StepZoom(1);
        if (window.Zoom() == zoom)
            break;
        zoom = window.Zoom();
        const std::string name = std::to_string(zoom) + " %";
        Report(window, name.c_str(), runs);
    }
    window.StepZoom(0);
    window.SetFullScreen(true);
    Report(window, "full screen", runs);
    window.SetFullScreen(false);
    return 0;
}
