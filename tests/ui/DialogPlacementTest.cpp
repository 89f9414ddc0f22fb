// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog and message box of the menu commands opens centred over the game's window,
// where the player is looking, whatever opens it: the window itself, or a dialog over it.
#include "tests/ui/UiFixture.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace quorvel {
namespace {

using test::Find;
using test::WindowFixture;

// Notes where each dialog or message box shows, then closes it; a dialog named in `Clicks` has
// the given button pressed first, the first time it shows.
class PlacementWatch : public QObject {
  public:
    struct Seen {
        QString Name;
        QPoint Centre;
    };
    std::vector<Seen> Shown;
    std::map<QString, const char*> Clicks;

    PlacementWatch() { qApp->installEventFilter(this); }
    ~PlacementWatch() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || !dialog || !dialog->isWindow())
            return false;
        const QString name = dialog->objectName().isEmpty()
                                 ? QString::fromLatin1(dialog->metaObject()->className())
                                 : dialog->objectName();
        Shown.push_back({name, {}});
        const std::size_t index = Shown.size() - 1;
        const auto click = Clicks.find(name);
        const char* button = click == Clicks.end() ? nullptr : click->second;
        if (click != Clicks.end())
            Clicks.erase(click);
        QTimer::singleShot(0, dialog, [this, dialog, button, index] {
            // Where it stands once shown: a message box lays itself out as it shows.
            Shown[index].Centre = dialog->frameGeometry().center();
            // A click that opens a dialog returns when that one has closed.
            if (auto* pressed = button ? Find<QPushButton>(dialog, button) : nullptr)
                pressed->click();
            dialog->close();
        });
        return false;
    }
};

TEST(DialogPlacement, EveryDialogAndMessageBoxOpensCentredOverTheGame) {
    WindowFixture f;
    // Every score made with changed settings: the submission says there is none to send.
    for (int i = 0; i < 50; ++i)
        f.Store.Write("High Scores", "High Score " + std::to_string(i),
                      "Someone*, 3, 4/3/2009, " + std::to_string(1000 - i));
    MainWindow& w = f.Open();
    const QPoint centre = w.frameGeometry().center();

    struct Command {
        const char* Action;
        std::vector<QString> Expected; // the windows it opens, in order
    };
    const Command commands[] = {
        {"mnuAbout", {"frmAbout"}},
        {"mnuRules", {"frmRules"}},
        {"mnuSettings", {"frmOptionsInfo", "frmOptions"}},
        {"mnuKeyMapping", {"frmKeyMappingInfo", "frmKeyMapping"}},
        {"mnuViewHighScores",
         {"frmScoringInfo", "frmHighScores", "QMessageBox", "frmComposeHighScore"}},
        {"mnuClearHighScores", {"QMessageBox"}},
        {"mnuCustomBackground", {"frmBackGroundInfo", "QFileDialog"}},
    };
    for (const Command& command : commands) {
        PlacementWatch watch;
        watch.Clicks[QStringLiteral("frmHighScores")] = "cmdSubmit";
        Find<QAction>(&w, command.Action)->trigger();
        QApplication::processEvents();
        std::vector<QString> names;
        for (const PlacementWatch::Seen& seen : watch.Shown) {
            names.push_back(seen.Name);
            // A pixel either way on each axis: halves of odd sizes round.
            EXPECT_LE((seen.Centre - centre).manhattanLength(), 4)
                << command.Action << ": " << seen.Name.toStdString() << " centred at "
                << seen.Centre.x() << "," << seen.Centre.y() << ", the game at " << centre.x()
                << "," << centre.y();
        }
        EXPECT_EQ(names, command.Expected) << command.Action;
    }
}

} // namespace
} // namespace quorvel
