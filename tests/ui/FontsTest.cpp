// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts, where its data files are found, and how both look on screens of any
// pixel ratio. The HiDpi tests run again with QT_SCALE_FACTOR 1.5 and 2 (tests/ui/CMakeLists.txt).
#include "ui/Fonts.h"
#include "game/Levels.h"
#include "tests/ui/UiFixture.h"
#include "ui/DataFolder.h"
#include "ui/FieldWidget.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace quorvel {
namespace {

using test::Find;
using test::WindowFixture;

// How much a label's text changes a plain background that contrasts with its colour, summed
// over the pixels of the label drawn at the given pixel ratio.
double Ink(QLabel* label, double ratio = 1.0) {
    const bool lightText = label->palette().color(QPalette::WindowText).lightness() > 128;
    const QColor background = lightText ? Qt::black : Qt::white;
    QImage image(label->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    label->render(&image);
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += std::abs(qGray(image.pixel(x, y)) - qGray(background.rgb()));
    return ink;
}

// The same text in the same font without bold, beside the label.
double RegularInk(QLabel* label) {
    QLabel regular(label->text(), label->parentWidget());
    QFont font = label->font();
    font.setBold(false);
    regular.setFont(font);
    regular.setPalette(label->palette());
    regular.setAttribute(Qt::WA_TranslucentBackground);
    regular.adjustSize();
    return Ink(&regular);
}

TEST(Fonts, EveryBoldTextOfTheWindowIsDrawnBold) {
    WindowFixture f;
    // Non-default settings give the alert look of "Game mode: Custom".
    f.Store.Write("Play Options", "Initial Balls", "3");
    f.Store.Write("Game Options", "Show Non Default Info", "False");
    MainWindow& w = f.Open();
    ASSERT_EQ(Find<QLabel>(&w, "lblGameMode")->text(), "Game mode: Custom");
    for (const char* name : {"lblGameMode", "lblScore", "lblAimingTools", "lblPresents"}) {
        QLabel* label = Find<QLabel>(&w, name);
        EXPECT_GT(Ink(label), 1.3 * RegularInk(label))
            << name << ": " << label->text().toStdString();
    }
    // The normal look stays regular: its text carries no more ink than the regular face gives.
    QLabel* level = Find<QLabel>(&w, "lblLevel");
    EXPECT_FALSE(level->font().bold());
    EXPECT_LT(Ink(level), 1.1 * RegularInk(level));
}

TEST(Fonts, TheBitmapFaceIsUsedOnlyWhereItCanBeDrawn) {
    const struct {
        FontFace Face;
        int Pixels;
        bool Bold;
        double Ratio;
        const char* Family;
    } cases[] = {
        {FontFace::MsSansSerif, 11, false, 1.0, "MS Sans Serif"},
        {FontFace::MsSansSerif, 11, false, 2.0, "Tahoma"},
        {FontFace::MsSansSerif, 11, false, 1.25, "Tahoma"},
        {FontFace::MsSansSerif, 32, false, 1.0, "Tahoma"},
        {FontFace::MsSansSerif, 11, true, 1.0, "DejaVu Sans"},
        {FontFace::MsSansSerif, 13, true, 2.0, "DejaVu Sans"},
        {FontFace::MsSansSerif, 32, true, 1.0, "Tahoma"},
        {FontFace::Trebuchet, 13, true, 1.0, "Trebuchet MS"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameFontFamily(c.Face, c.Pixels, c.Bold, c.Ratio), c.Family)
            << c.Pixels << " px at " << c.Ratio;
}

// A program folder and an installed data folder in a throw-away prefix.
struct Prefix {
    QTemporaryDir Root;
    QString Program() const { return Root.path() + "/games"; }
    QString Installed() const { return Root.path() + "/share/quorvel"; }
    Prefix() {
        QDir().mkpath(Program());
        QDir().mkpath(Installed());
    }
    static void Fill(const QString& folder, const QStringList& except = {}) {
        for (const QString& name : DataFileNames())
            if (!except.contains(name))
                QFile::copy(QStringLiteral(QUORVEL_DATA_FOLDER "/") + name, folder + "/" + name);
    }
};

TEST(DataFolder, BesideTheProgramFirstThenTheInstalledFolder) {
    const QString fromProgram = QStringLiteral("../share/quorvel");
    {
        Prefix p;
        Prefix::Fill(p.Program());
        Prefix::Fill(p.Installed());
        const DataFolder data = FindDataFolder(p.Program(), fromProgram);
        EXPECT_EQ(data.Path, p.Program() + "/");
        EXPECT_TRUE(data.Missing.isEmpty());
        EXPECT_TRUE(MissingDataMessage(data).isEmpty());
    }
    {
        Prefix p;
        Prefix::Fill(p.Installed());
        const DataFolder data = FindDataFolder(p.Program() + "/", fromProgram);
        EXPECT_EQ(data.Path, p.Installed() + "/");
        EXPECT_EQ(data.LookedIn, QStringList({p.Program() + "/", p.Installed() + "/"}));
        EXPECT_TRUE(data.Missing.isEmpty());
    }
    {
        // A moved prefix: the way from the program to its data is all that counts.
        Prefix p;
        Prefix::Fill(p.Installed(), {"brick2.emf", "Laser.wav"});
        const DataFolder data = FindDataFolder(p.Program(), fromProgram);
        EXPECT_EQ(data.Path, p.Installed() + "/");
        EXPECT_EQ(data.Missing, QStringList({"brick2.emf", "Laser.wav"}));
        const QString message = MissingDataMessage(data);
        EXPECT_TRUE(message.startsWith("Error "));
        EXPECT_TRUE(message.contains("brick2.emf, Laser.wav")) << message.toStdString();
        EXPECT_FALSE(message.contains("brick1.emf"));
        EXPECT_TRUE(message.contains(p.Installed() + "/"));
    }
    {
        Prefix p;
        const DataFolder data = FindDataFolder(p.Program(), fromProgram);
        EXPECT_EQ(data.Path, p.Program() + "/");
        EXPECT_EQ(data.Missing, DataFileNames());
        const QString message = MissingDataMessage(data);
        EXPECT_TRUE(message.contains("cannot find its data files")) << message.toStdString();
        EXPECT_TRUE(message.contains(p.Program() + "/"));
        EXPECT_TRUE(message.contains(p.Installed() + "/"));
    }
}

TEST(DataFolder, MissingFilesAreReportedInOneMessageAndTheBuiltInPicturesShow) {
    QTemporaryDir empty;
    WindowFixture f;
    QStringList messages;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&messages] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            messages.append(modal->property("text").toString());
            modal->close();
        }
    });
    closer.start(20);
    f.Window = std::make_unique<MainWindow>(
        f.Store, FindDataFolder(empty.path(), QStringLiteral("../nowhere")), 1);
    f.Window->show();
    QApplication::processEvents();
    closer.stop();

    ASSERT_EQ(messages.size(), 1) << messages.join("\n---\n").toStdString();
    EXPECT_TRUE(messages.front().contains("cannot find its data files"));
    EXPECT_TRUE(messages.front().contains(empty.path() + "/"));

    // The built-in background (light grey) and the built-in maroon brick of the opening frame,
    // not the plain fill colour #800000.
    const QImage field = f.Window->Field()->grab().toImage();
    const QPoint backgroundSpot(FieldWidget::kBorder + 5, FieldWidget::kBorder + 300);
    const double ratio = field.devicePixelRatio();
    EXPECT_EQ(QColor(field.pixel(backgroundSpot * ratio)).name(), "#c0c0c0");
    const QPoint maroonBrickBody(FieldWidget::kBorder + BrickCellLeft(12) + 36,
                                 FieldWidget::kBorder + static_cast<int>(BrickRowTop(1)) + 16);
    EXPECT_EQ(QColor(field.pixel(maroonBrickBody * ratio)).name(), "#801018");
}

TEST(HiDpi, TheFieldIsScaledWithoutNewColoursAndTheLayoutHolds) {
    WindowFixture f;
    MainWindow& w = f.Open();
    FieldWidget* field = w.Field();
    const QImage shown = field->grab().toImage();
    const double ratio = shown.devicePixelRatio();
    // The top of the field inside its border: the background and the opening frame's first
    // row, no text.
    const QRect area(FieldWidget::kBorder + 1, FieldWidget::kBorder + 1, 880, 68);
    std::set<QRgb> source;
    {
        QImage one(field->size(), QImage::Format_RGB32);
        one.setDevicePixelRatio(1.0);
        field->render(&one);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                source.insert(one.pixel(x, y));
    }
    int newColours = 0;
    int blocksBroken = 0;
    const int whole = static_cast<int>(ratio);
    for (int y = static_cast<int>(area.top() * ratio); y < static_cast<int>(area.bottom() * ratio);
         ++y)
        for (int x = static_cast<int>(area.left() * ratio);
             x < static_cast<int>(area.right() * ratio); ++x) {
            if (!source.count(shown.pixel(x, y)))
                ++newColours;
            // At a whole ratio every field pixel is a block of one colour.
            if (whole == ratio && shown.pixel(x, y) != shown.pixel(x - x % whole, y - y % whole))
                ++blocksBroken;
        }
    EXPECT_EQ(newColours, 0) << "at ratio " << ratio;
    EXPECT_EQ(blocksBroken, 0) << "at ratio " << ratio;

    // Texts are drawn at the screen's resolution: a face drawn at its own small size and
    // spread over the larger label would cover about as many pixels as at ratio 1.
    for (const char* name : {"lblLevel", "lblScore", "lblGameTitle"}) {
        QLabel* label = Find<QLabel>(&w, name);
        const double grown = Ink(label, ratio) / Ink(label);
        EXPECT_GT(grown, 0.7 * ratio * ratio) << name << " at ratio " << ratio;
    }

    // Texts keep to their places: every status label inside the panel, clear of the next
    // column's bullets.
    QWidget* panel = Find<QWidget>(&w, "shpStatusPanel");
    for (const char* name :
         {"lblLevel", "lblPaddleWrap", "lblPaddleReverse", "lblLasersRemaining", "lblFieldMode",
          "lblGameMode", "lblScoringmode", "lblBallNumber", "lblPaddleHits"}) {
        const QRect label = Find<QLabel>(&w, name)->geometry();
        EXPECT_TRUE(panel->geometry().contains(label)) << name;
    }
    for (const auto& [left, right] : {std::pair{"lblLevel", "Bullet4"},
                                      {"lblLasersRemaining", "Bullet7"},
                                      {"lblFieldMode", "Bullet8"},
                                      {"lblGameMode", "Bullet9"}})
        EXPECT_LT(Find<QLabel>(&w, left)->geometry().right(), Find<QWidget>(&w, right)->x())
            << left;
}

} // namespace
} // namespace quorvel
