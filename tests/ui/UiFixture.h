// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on Qt's offscreen platform, with a settings store in memory and the data
// files from the build folder.
#pragma once

#include "sim/MemoryStore.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

namespace quorvel::test {

// One QApplication for the whole test program, on the offscreen platform.
inline QApplication& App() {
    static int argc = 1;
    static char name[] = "quorvel-ui-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // Kept when it names the offscreen platform with a screen of its own.
        if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen:"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Closes the next modal dialog or message box when it appears, remembering its text.
inline void CloseNextModal(QString* seenText = nullptr) {
    QTimer::singleShot(50, [seenText] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            CloseNextModal(seenText);
            return;
        }
        if (seenText) {
            const QVariant text = modal->property("text");
            *seenText = text.isValid() ? text.toString() : modal->objectName();
        }
        modal->close();
    });
}

// Runs `action` once a modal widget of type T is the active one: a dialog under test inside
// its exec(), or a message box over it.
template <typename T> void WhenModal(std::function<void(T*)> action) {
    QTimer::singleShot(10, [action] {
        if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
            action(modal);
            return;
        }
        WhenModal<T>(action);
    });
}

// Stands in for the desktop's program for a URL scheme: register it with
// QDesktopServices::setUrlHandler(scheme, &catcher, "Receive").
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> urls;
  public slots:
    void Receive(const QUrl& url) { urls.append(url); }
};

// The messages Qt's logging hands on (qWarning and the like) while it lives, instead of
// standard error: what a player who started the game from a terminal would read there.
class LogCapture {
  public:
    LogCapture() : previous_(qInstallMessageHandler(&Keep)) { lines_ = &Lines; }
    ~LogCapture() {
        qInstallMessageHandler(previous_);
        lines_ = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    QStringList Lines;

  private:
    static void Keep(QtMsgType, const QMessageLogContext&, const QString& message) {
        if (lines_)
            lines_->append(message);
    }
    static inline QStringList* lines_ = nullptr;
    QtMessageHandler previous_;
};

// What Qt itself says when no program could open an address: "Unable to detect a launcher
// for ..." or "Unable to detect a web browser ..." on a desktop, "This plugin does not support
// QPlatformServices::openUrl() ..." on the offscreen platform of the tests.
inline QStringList QtLauncherWarnings(const QStringList& lines) {
    QStringList found;
    for (const QString& line : lines)
        if (line.contains(QLatin1String("Unable to detect")) ||
            line.contains(QLatin1String("openUrl")))
            found << line;
    return found;
}

template <typename T> T* Find(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}

struct WindowFixture {
    MemoryStore Store;
    std::unique_ptr<MainWindow> Window;

    WindowFixture() {
        App();
        // The first-play dialog would wait for a click.
        Store.Write("Game Options", "Show Play Info", "False");
    }
    MainWindow& Open() {
        Window = std::make_unique<MainWindow>(Store, QStringLiteral(QUORVEL_DATA_FOLDER "/"), 1);
        Window->show();
        QApplication::processEvents();
        return *Window;
    }
};

} // namespace quorvel::test
