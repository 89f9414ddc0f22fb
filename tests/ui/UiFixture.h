// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on Qt's offscreen platform, with a settings store in memory and the data
// files from the build folder.
#pragma once

#include "sim/MemoryStore.h"
#include "ui/FieldWidget.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace quorvel::test {

// One QApplication for the whole test program, on the offscreen platform, or on the one
// QUORVEL_TEST_PLATFORM names (xcb, for the checks that drive the window on a real X server).
inline QApplication& App() {
    static int argc = 1;
    static char name[] = "quorvel-ui-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        const QByteArray platform = qgetenv("QUORVEL_TEST_PLATFORM");
        qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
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

// What a message box said, once one was shown.
struct SeenMessage {
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QWidget* Parent = nullptr;
    bool Shown = false;

    static SeenMessage Of(const QMessageBox& box) {
        return {box.windowTitle(), box.text(), box.icon(), box.parentWidget(), true};
    }
};

// Presses `button` in the next message box, remembering what it said.
inline void AnswerNextMessage(QMessageBox::StandardButton button, SeenMessage* seen) {
    WhenModal<QMessageBox>([button, seen](QMessageBox* box) {
        *seen = SeenMessage::Of(*box);
        box->button(button)->click();
    });
}

// Closes the next message box, remembering what it said.
inline void CloseNextMessage(SeenMessage* seen) {
    WhenModal<QMessageBox>([seen](QMessageBox* box) {
        *seen = SeenMessage::Of(*box);
        box->close();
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

// A live window whose wall clock the test moves, keeping its replays in a folder of its own.
struct RecordingWindow : WindowFixture {
    QTemporaryDir Data;
    std::int64_t Wall = 0;
    MainWindow* W = nullptr;

    RecordingWindow() {
        qputenv("XDG_DATA_HOME", Data.path().toUtf8());
        Store.Write("Game Options", "Show Scoring Info", "False");
        W = &Open();
        W->Driver().SetWallClock([this] { return Wall; });
    }
    // Moves the wall clock on and lets the driver run what came due.
    void Pass(std::int64_t ms) {
        Wall += ms;
        W->Driver().CatchUp();
        QApplication::processEvents();
    }
    void Key(int key, bool down) {
        if (down)
            QTest::keyPress(W->Field(), static_cast<Qt::Key>(key));
        else
            QTest::keyRelease(W->Field(), static_cast<Qt::Key>(key));
    }
    // Gives a menu command; every dialog it opens stays open while the clock runs on `open`
    // ms, then is closed.
    void Dialog(const char* action, std::int64_t open) {
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [this, open] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                for (std::int64_t t = 0; t < open; t += 40)
                    Pass(40);
                modal->close();
            }
        });
        closer.start(5);
        Find<QAction>(W, action)->trigger();
        closer.stop();
        QApplication::processEvents();
    }
    std::vector<QString> Kept() {
        const QDir dir(Data.path() + "/Quorvel/replays");
        std::vector<QString> files;
        for (const QString& name : dir.entryList({"game-*.replay"}, QDir::Files, QDir::Name))
            files.push_back(dir.filePath(name));
        return files;
    }
};

} // namespace quorvel::test
