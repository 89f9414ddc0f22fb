// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/UiFixture.h"
#include "ui/Fonts.h"
#include "ui/KeyMappingDialog.h"
#include "ui/SettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

namespace quorvel {
namespace {

using test::Find;
using test::WhenModal;

void Click(QWidget* dialog, const char* button) {
    Find<QPushButton>(dialog, button)->click();
}

void Choose(QWidget* dialog, const char* list, const QString& entry) {
    auto* box = Find<QComboBox>(dialog, list);
    const int index = box->findText(entry);
    // ASSERT returns from this helper only. The caller goes on with the list left where it was.
    ASSERT_GE(index, 0) << list << " does not offer " << entry.toStdString();
    box->setCurrentIndex(index);
}

// Where a control lies inside its frame or dialog, and what it says.
struct Placed {
    const char* Name;
    QRect Geometry;
    const char* Text;
};

// T must have a text() method; used for check boxes and push buttons.
template <typename T> void ExpectPlaced(QWidget* dialog, const Placed& control) {
    auto* widget = Find<T>(dialog, control.Name);
    ASSERT_NE(widget, nullptr) << control.Name;
    EXPECT_EQ(widget->geometry(), control.Geometry) << control.Name;
    EXPECT_EQ(widget->text(), QString::fromLatin1(control.Text)) << control.Name;
}

// A label right-aligned against its list: it ends at `right` (the first pixel past it) and
// sits on the list's line.
void ExpectLabelEndsAt(QWidget* dialog, const char* name, const char* text, int right, int top) {
    auto* label = Find<QLabel>(dialog, name);
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), QString::fromLatin1(text)) << name;
    // Label widths may vary with the font, so only the right edge is fixed: x + width must equal
    // right.
    EXPECT_EQ(label->geometry().x() + label->geometry().width(), right) << name;
    EXPECT_TRUE(label->alignment() & Qt::AlignRight) << name;
    EXPECT_EQ(label->geometry().y(), top) << name;
    // A negative x means the text is too long to fit left of its list.
    EXPECT_GE(label->geometry().x(), 0) << name << " does not fit in its frame";
}

QStringList Entries(QComboBox* list) {
    QStringList entries;
    for (int k = 0; k < list->count(); ++k)
        entries << list->itemText(k);
    return entries;
}

QStringList Numbers(int first, int last) {
    QStringList numbers;
    for (int n = first; n <= last; ++n)
        numbers << QString::number(n);
    return numbers;
}

// ---- frmOptions ----

constexpr GameSettingsValues kDefaultSettings{1, 6, 2, 5, 10, 4, 10, true};

// Top is shared by the label and its list. The list offers every whole number from First to Last,
// both included.
struct SettingsList {
    const char* Label;
    const char* LabelText;
    const char* List;
    int Top;
    int First;
    int Last;
};
const SettingsList kSettingsLists[] = {
    {"lblLevel", "Starting level: ", "cboLevel", 24, 1, 70},
    {"lblBallSpeed", "Starting ball speed: ", "cboBallSpeed", 56, 1, 20},
    {"lblBonusSpeed", "Bonus falling speed: ", "cboBonusSpeed", 88, 1, 20},
    {"lblLives", "Starting number of lives: ", "cboLives", 119, 1, 20},
    {"lblLasers", "Starting number of lasers: ", "cboLasers", 152, 0, 50},
    {"lblOdds", "Odds of receiving a bonus: 1 in", "cboOdds", 184, 0, 20},
    {"lblPaddleHits", "Paddle collisions before bricks drop: ", "cboPaddleHits", 216, 0, 20},
};

// The lists' texts, top to bottom, and the acceleration box.
struct ShownSettings {
    QStringList Lists;
    bool Accelerate;
};
ShownSettings ShownIn(QWidget* dialog) {
    // Read from the dialog's own widgets, so it shows what the player sees, not what was passed
    // in.
    ShownSettings shown{{}, Find<QCheckBox>(dialog, "chkBallAccelration")->isChecked()};
    for (const SettingsList& row : kSettingsLists)
        shown.Lists << Find<QComboBox>(dialog, row.List)->currentText();
    return shown;
}

TEST(SettingsDialog, ShowsTheDesignedWindow) {
    test::App();
    InstallGameFonts();
    SettingsDialog dialog(kDefaultSettings, true, nullptr);
    EXPECT_EQ(dialog.objectName(), "frmOptions");
    EXPECT_EQ(dialog.windowTitle(), "Quorvel Settings");
    // Fixed size with neither minimise nor maximise button.
    EXPECT_EQ(dialog.size(), QSize(378, 374));
    EXPECT_FALSE(dialog.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    auto* frame = Find<QGroupBox>(&dialog, "frmGameSettings");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->geometry(), QRect(8, 8, 361, 281));
    EXPECT_EQ(frame->title(), "Game Settings");
    for (const SettingsList& row : kSettingsLists) {
        auto* list = Find<QComboBox>(frame, row.List);
        ASSERT_NE(list, nullptr) << row.List;
        // The lists sit at x = 291 and their labels end at 282, leaving a 9 px gap.
        EXPECT_EQ(list->geometry().topLeft(), QPoint(291, row.Top)) << row.List;
        EXPECT_EQ(list->width(), 49) << row.List;
        EXPECT_FALSE(list->isEditable()) << row.List;
        EXPECT_EQ(Entries(list), Numbers(row.First, row.Last)) << row.List;
        ExpectLabelEndsAt(frame, row.Label, row.LabelText, 282, row.Top);
    }
    ExpectPlaced<QCheckBox>(
        frame,
        {"chkBallAccelration", {32, 248, 289, 17}, "&Ball speed increases during game play"});
    ExpectPlaced<QCheckBox>(
        &dialog, {"chkUnhideInfo", {84, 300, 209, 25}, "&Show all informational dialogs"});
    // Buttons 73 px wide, 88 px apart.
    for (const Placed& button : {Placed{"cmdOK", {64, 336, 73, 25}, "&OK"},
                                 Placed{"cmdDefault", {152, 336, 73, 25}, "&Default"},
                                 Placed{"cmdCancel", {240, 336, 73, 25}, "&Cancel"}})
        ExpectPlaced<QPushButton>(&dialog, button);
    EXPECT_TRUE(Find<QPushButton>(&dialog, "cmdOK")->isDefault());
    EXPECT_EQ(Find<QLabel>(frame, "picBricks")->geometry(), QRect(40, 72, 89, 41));
}

TEST(SettingsDialog, OpensOnTheCurrentValuesAndOkReturnsWhatTheListsShow) {
    test::App();
    struct Case {
        const char* Name;
        GameSettingsValues Current;
        QStringList Shown;
        GameSettingsValues Returned;
    };
    const Case cases[] = {
        {"in range",
         {70, 20, 1, 20, 50, 20, 20, false},
         {"70", "20", "1", "20", "50", "20", "20"},
         {70, 20, 1, 20, 50, 20, 20, false}},
        {"zeros offered",
         {3, 7, 5, 2, 0, 0, 0, true},
         {"3", "7", "5", "2", "0", "0", "0"},
         {3, 7, 5, 2, 0, 0, 0, true}},
        // Hand-edited values the lists do not offer select nothing and stay as they were:
        // read as 0, a ball speed would leave the ball on the paddle.
        {"outside the lists",
         {0, 21, -1, 0, 51, 21, 21, true},
         {"", "", "", "", "", "", ""},
         {0, 21, -1, 0, 51, 21, 21, true}},
        {"level 71",
         {71, 6, 2, 5, 10, 4, 10, true},
         {"", "6", "2", "5", "10", "4", "10"},
         {71, 6, 2, 5, 10, 4, 10, true}},
    };
    for (const Case& c : cases) {
        SettingsDialog dialog(c.Current, true, nullptr);
        ShownSettings shown;
        // The callback acts on the dialog while Ask is running and closes it with OK, which is
        // what lets Ask return.
        WhenModal<SettingsDialog>([&](SettingsDialog* modal) {
            shown = ShownIn(modal);
            Click(modal, "cmdOK");
        });
        const std::optional<GameSettingsAnswer> answer = dialog.Ask();
        EXPECT_EQ(shown.Lists, c.Shown) << c.Name;
        EXPECT_EQ(shown.Accelerate, c.Current.AccelerateBall) << c.Name;
        ASSERT_TRUE(answer.has_value()) << c.Name;
        EXPECT_EQ(answer->Values, c.Returned) << c.Name;
        // Show-all is never ticked here, so OK reports it off.
        EXPECT_FALSE(answer->ShowAllInfo) << c.Name;
    }
}

TEST(SettingsDialog, ChoicesAndDefaultReachOnlyOk) {
    test::App();
    const GameSettingsValues current{12, 15, 9, 3, 25, 7, 4, false};
    struct Case {
        const char* Name;
        std::function<void(QWidget*)> Change;
        // A null closer closes the window as the title bar's close box would.
        const char* Closer; // nullptr: the close box
        std::optional<GameSettingsValues> Returned;
        bool ShowAllInfo;
    };
    const auto chooseZeros = [](QWidget* d) {
        Choose(d, "cboLasers", QStringLiteral("0"));
        Choose(d, "cboOdds", QStringLiteral("0"));
        Choose(d, "cboPaddleHits", QStringLiteral("0"));
        Find<QCheckBox>(d, "chkBallAccelration")->setChecked(true);
    };
    // Default fills the settings only; the show-all box keeps its tick.
    const auto tickThenDefault = [](QWidget* d) {
        Find<QCheckBox>(d, "chkUnhideInfo")->setChecked(true);
        Click(d, "cmdDefault");
    };
    const Case cases[] = {
        {"zeros, OK", chooseZeros, "cmdOK", GameSettingsValues{12, 15, 9, 3, 0, 0, 0, true}, false},
        {"zeros, Cancel", chooseZeros, "cmdCancel", std::nullopt, false},
        {"Default, OK", tickThenDefault, "cmdOK", kDefaultSettings, true},
        {"Default, Cancel", tickThenDefault, "cmdCancel", std::nullopt, false},
        {"Default, close box", tickThenDefault, nullptr, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SettingsDialog dialog(current, true, nullptr);
        // Ticked by an earlier opening: every opening starts unticked.
        Find<QCheckBox>(&dialog, "chkUnhideInfo")->setChecked(true);
        bool tickedAtOpening = true;
        ShownSettings shownBeforeClosing;
        WhenModal<SettingsDialog>([&](SettingsDialog* modal) {
            tickedAtOpening = Find<QCheckBox>(modal, "chkUnhideInfo")->isChecked();
            c.Change(modal);
            shownBeforeClosing = ShownIn(modal);
            if (c.Closer)
                Click(modal, c.Closer);
            else
                modal->close();
        });
        const std::optional<GameSettingsAnswer> answer = dialog.Ask();
        EXPECT_FALSE(tickedAtOpening) << c.Name;
        ASSERT_EQ(answer.has_value(), c.Returned.has_value()) << c.Name;
        if (answer) {
            EXPECT_EQ(answer->Values, *c.Returned) << c.Name;
            EXPECT_EQ(answer->ShowAllInfo, c.ShowAllInfo) << c.Name;
        }
        // Whatever closes the dialog afterwards, Default must have filled the lists with the
        // default values.
        if (std::string_view(c.Name).starts_with("Default")) {
            EXPECT_EQ(shownBeforeClosing.Lists, (QStringList{"1", "6", "2", "5", "10", "4", "10"}))
                << c.Name;
        }
    }
}

TEST(SettingsDialog, DuringAGameOnlyViews) {
    test::App();
    // The second argument false opens the dialog for viewing only.
    SettingsDialog dialog(kDefaultSettings, false, nullptr);
    bool okEnabled = true;
    bool stillOpen = false;
    QStringList afterDefault;
    WhenModal<SettingsDialog>([&](SettingsDialog* modal) {
        okEnabled = Find<QPushButton>(modal, "cmdOK")->isEnabled();
        // Lives set to 9 before Default, to see Default overwrite it, and again after, to see
        // Return not accept it.
        Choose(modal, "cboLives", QStringLiteral("9"));
        Click(modal, "cmdDefault");
        afterDefault = ShownIn(modal).Lists;
        Choose(modal, "cboLives", QStringLiteral("9"));
        // Enter would press the default button, were it enabled.
        QTest::keyClick(modal, Qt::Key_Return);
        stillOpen = modal->isVisible();
        Click(modal, "cmdCancel");
    });
    // Cancel is the only way out, so no answer comes back.
    EXPECT_FALSE(dialog.Ask().has_value());
    EXPECT_FALSE(okEnabled);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(afterDefault, (QStringList{"1", "6", "2", "5", "10", "4", "10"}));
}

// ---- frmKeyMapping ----

constexpr KeyMappingValues kDefaultKeys{'S', 'A', 'D', 32, 'W', 9, 37, 39, false, true, true};

struct KeyList {
    const char* Label;
    const char* LabelText;
    const char* List;
    int Top;
    int Width;
};
// Top to bottom.
const KeyList kKeyLists[] = {
    {"lblAimUp", "Aim Up", "cboAimUp", 24, 97},
    {"lblAimLeft", "Aim Left", "cboAimLeft", 56, 97},
    {"lblAimRight", "Aim Right", "cboAimRight", 88, 97},
    {"lblFireLaser", "Fire Laser", "cboFireLaser", 120, 97},
    {"lblAimRandom", "Aim Random", "cboAimRandom", 152, 97},
    {"lblPaddleSpeed", "Paddle speed: ", "cboPaddleSpeed", 184, 97},
    {"lblLeftPaddle", "Move Paddle Left", "cboLeftPaddle", 216, 96},
    {"lblRightPaddle", "Move Paddle Right", "cboRightPaddle", 248, 97},
};

// What the key mapping dialog shows, its lists top to bottom.
struct ShownKeys {
    QStringList Lists;
    bool AimWithPaddle = false;
    bool MouseControl = false;
    bool ShowMouseGuide = false;
    bool PaddleKeysEnabled = false; // both lists and both labels
    bool PaddleKeysDisabled = false;
    bool GuideEnabled = false;
};
// Both flags are read because a mixed state, some enabled and some not, leaves both false.
ShownKeys KeysIn(QWidget* dialog) {
    ShownKeys shown;
    for (const KeyList& row : kKeyLists)
        shown.Lists << Find<QComboBox>(dialog, row.List)->currentText();
    shown.AimWithPaddle = Find<QCheckBox>(dialog, "chkAimWithPaddle")->isChecked();
    shown.MouseControl = Find<QCheckBox>(dialog, "chkMouseControl")->isChecked();
    shown.ShowMouseGuide = Find<QCheckBox>(dialog, "chkShowMouseGuide")->isChecked();
    const QWidget* paddleKeys[] = {
        Find<QComboBox>(dialog, "cboLeftPaddle"), Find<QComboBox>(dialog, "cboRightPaddle"),
        Find<QLabel>(dialog, "lblLeftPaddle"), Find<QLabel>(dialog, "lblRightPaddle")};
    shown.PaddleKeysEnabled = std::ranges::all_of(paddleKeys, &QWidget::isEnabled);
    shown.PaddleKeysDisabled = std::ranges::none_of(paddleKeys, &QWidget::isEnabled);
    shown.GuideEnabled = Find<QCheckBox>(dialog, "chkShowMouseGuide")->isEnabled();
    return shown;
}

// Codes 32, 37 and 39 show as Space Bar, Left Arrow and Right Arrow. The 9 is the paddle speed,
// shown as a number.
const QStringList kDefaultKeysShown{"S", "A", "D",          "Space Bar",
                                    "W", "9", "Left Arrow", "Right Arrow"};

TEST(KeyMappingDialog, ShowsTheDesignedWindow) {
    test::App();
    InstallGameFonts();
    KeyMappingDialog dialog(kDefaultKeys, nullptr);
    EXPECT_EQ(dialog.objectName(), "frmKeyMapping");
    EXPECT_EQ(dialog.windowTitle(), "Quorvel Key Mapping");
    EXPECT_EQ(dialog.size(), QSize(378, 479));

    auto* keys = Find<QGroupBox>(&dialog, "frameKeyMapping");
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->geometry(), QRect(8, 8, 361, 321));
    EXPECT_EQ(keys->title(), "Key Mapping");
    // 10 digits, NumPad 0–9, two arrows, the space bar and A–Z: 49 entries in this order.
    QStringList keyNames{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    for (int n = 0; n <= 9; ++n)
        keyNames << QStringLiteral("NumPad %1").arg(n);
    keyNames << "Left Arrow"
             << "Right Arrow"
             << "Space Bar";
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        keyNames << QString(QChar::fromLatin1(letter));
    for (const KeyList& row : kKeyLists) {
        auto* list = Find<QComboBox>(keys, row.List);
        ASSERT_NE(list, nullptr) << row.List;
        // Every list sits at x = 241 and is 21 high; Move Paddle Left's is 96 wide, the others 97.
        EXPECT_EQ(list->geometry(), QRect(241, row.Top, row.Width, 21)) << row.List;
        EXPECT_FALSE(list->isEditable()) << row.List;
        const bool speed = std::string_view(row.List) == "cboPaddleSpeed";
        EXPECT_EQ(Entries(list), speed ? Numbers(1, 20) : keyNames) << row.List;
        // Labels end 15 px before their lists and sit one pixel lower.
        ExpectLabelEndsAt(keys, row.Label, row.LabelText, 226, row.Top + 1);
    }
    ExpectPlaced<QCheckBox>(keys,
                            {"chkAimWithPaddle", {112, 280, 209, 25}, "Ai&m with the paddle"});
    EXPECT_EQ(Find<QLabel>(keys, "picBricks")->geometry(), QRect(32, 56, 81, 49));

    auto* mouse = Find<QGroupBox>(&dialog, "frmMouseControl");
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->geometry(), QRect(8, 336, 361, 81));
    EXPECT_EQ(mouse->title(), "Mouse Control");
    ExpectPlaced<QCheckBox>(
        mouse, {"chkMouseControl", {32, 22, 321, 25}, "&Allow mouse to control paddle movement"});
    ExpectPlaced<QCheckBox>(mouse,
                            {"chkShowMouseGuide", {32, 48, 321, 25}, "&Show mouse guide line "});
    for (const Placed& button : {Placed{"cmdOK", {73, 440, 73, 25}, "&OK"},
                                 Placed{"cmdDefault", {161, 440, 73, 25}, "&Default"},
                                 Placed{"cmdCancel", {249, 440, 73, 25}, "&Cancel"}})
        ExpectPlaced<QPushButton>(&dialog, button);
    EXPECT_TRUE(Find<QPushButton>(&dialog, "cmdOK")->isDefault());
}

TEST(KeyMappingDialog, DefaultsAreShownFilledAndReturnedOnlyWithOk) {
    test::App();
    // Every field differs from the defaults, so showing the defaults can only come from pressing
    // Default.
    const KeyMappingValues other{'1', 'B', 105, 'Z', 96, 20, 'Q', 'P', true, false, false};
    struct Case {
        const char* Name;
        KeyMappingValues Current;
        bool PressDefault;
        const char* Closer;
        std::optional<KeyMappingValues> Returned;
    };
    const Case cases[] = {
        {"opened on the defaults", kDefaultKeys, false, "cmdOK", kDefaultKeys},
        {"Default, OK", other, true, "cmdOK", kDefaultKeys},
        {"Default, Cancel", other, true, "cmdCancel", std::nullopt},
        {"Default, close box", other, true, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        KeyMappingDialog dialog(c.Current, nullptr);
        ShownKeys shown;
        WhenModal<KeyMappingDialog>([&](KeyMappingDialog* modal) {
            if (c.PressDefault)
                Click(modal, "cmdDefault");
            shown = KeysIn(modal);
            if (c.Closer)
                Click(modal, c.Closer);
            else
                modal->close();
        });
        const std::optional<KeyMappingValues> answer = dialog.Ask();
        EXPECT_EQ(shown.Lists, kDefaultKeysShown) << c.Name;
        EXPECT_FALSE(shown.AimWithPaddle) << c.Name;
        EXPECT_TRUE(shown.MouseControl && shown.ShowMouseGuide) << c.Name;
        // Mouse control is on in the defaults, so the paddle-key lists and labels are greyed.
        EXPECT_TRUE(shown.PaddleKeysDisabled) << c.Name;
        EXPECT_TRUE(shown.GuideEnabled) << c.Name;
        // Only OK returns the values; Cancel and the close box give nullopt even after Default.
        EXPECT_EQ(answer, c.Returned) << c.Name;
    }
}

TEST(KeyMappingDialog, AChosenKeyReturnsItsCodeAndIsShownAgain) {
    test::App();
    struct Case {
        const char* List;
        const char* Name;
        std::int16_t KeyMappingValues::*Key;
        std::int16_t Code;
    };
    // NumPad n has code 96 + n, digits and letters their ASCII codes, and the Left Arrow 37.
    const Case cases[] = {
        {"cboFireLaser", "NumPad 5", &KeyMappingValues::FireLaserKey, 101},
        {"cboAimUp", "0", &KeyMappingValues::AimKeyUp, 48},
        {"cboAimRandom", "NumPad 0", &KeyMappingValues::AimKeyRandom, 96},
        {"cboLeftPaddle", "Z", &KeyMappingValues::LeftPaddleKey, 90},
        // Nothing forbids two jobs on one key.
        {"cboRightPaddle", "Left Arrow", &KeyMappingValues::RightPaddleKey, 37},
        {"cboAimLeft", "Space Bar", &KeyMappingValues::AimKeyLeft, 32},
    };
    for (const Case& c : cases) {
        KeyMappingValues current = kDefaultKeys;
        current.MouseControl = false; // the paddle-key lists in use
        std::optional<KeyMappingValues> answer;
        {
            KeyMappingDialog dialog(current, nullptr);
            WhenModal<KeyMappingDialog>([&](KeyMappingDialog* modal) {
                Choose(modal, c.List, QString::fromLatin1(c.Name));
                Click(modal, "cmdOK");
            });
            answer = dialog.Ask();
        }
        ASSERT_TRUE(answer.has_value()) << c.Name;
        KeyMappingValues expected = current;
        expected.*c.Key = c.Code;
        // With the mouse off, the answer also clears the guide line, although it was on in
        // kDefaultKeys.
        expected.ShowMouseGuide = false;
        EXPECT_EQ(*answer, expected) << c.Name;

        KeyMappingDialog reopened(*answer, nullptr);
        // Reopening on the returned values selects the same entry, so the code maps back to its
        // name.
        EXPECT_EQ(Find<QComboBox>(&reopened, c.List)->currentText(), c.Name);
    }
}

TEST(KeyMappingDialog, TheMouseBoxSwitchesBetweenPaddleKeysAndGuideLine) {
    test::App();
    // Opened with the mouse off: the paddle keys in use and no guide line to choose.
    KeyMappingValues keyboard = kDefaultKeys;
    keyboard.MouseControl = false;
    keyboard.ShowMouseGuide = true;
    {
        KeyMappingDialog dialog(keyboard, nullptr);
        const ShownKeys shown = KeysIn(&dialog);
        EXPECT_TRUE(shown.PaddleKeysEnabled);
        EXPECT_FALSE(shown.GuideEnabled);
    }

    KeyMappingDialog dialog(kDefaultKeys, nullptr);
    ShownKeys unticked;
    ShownKeys reticked;
    WhenModal<KeyMappingDialog>([&](KeyMappingDialog* modal) {
        auto* mouse = Find<QCheckBox>(modal, "chkMouseControl");
        // The first click unticks the mouse box, the second ticks it again, and the third leaves
        // it unticked for OK.
        mouse->click();
        unticked = KeysIn(modal);
        mouse->click();
        reticked = KeysIn(modal);
        mouse->click();
        Click(modal, "cmdOK");
    });
    const std::optional<KeyMappingValues> answer = dialog.Ask();
    EXPECT_TRUE(unticked.PaddleKeysEnabled);
    EXPECT_FALSE(unticked.GuideEnabled);
    // The guide box is greyed but keeps its tick while the dialog stays open.
    EXPECT_TRUE(unticked.ShowMouseGuide) << "the guide box keeps its tick, greyed";
    EXPECT_TRUE(reticked.PaddleKeysDisabled);
    EXPECT_TRUE(reticked.GuideEnabled);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->MouseControl);
    // Only the answer drops the guide line once the mouse is off.
    EXPECT_FALSE(answer->ShowMouseGuide) << "no guide line without the mouse";
}

TEST(KeyMappingDialog, UnknownStoredValuesLeaveTheirListsEmpty) {
    test::App();
    // A hand-edited store: codes the lists do not offer, 200 folding to 'H' in 7 bits among
    // them, and a paddle speed out of range. Untouched, all of them stay as they were.
    const KeyMappingValues stored{200, -65, 0, 72 + 256, 300, 21, 13, 40, false, true, true};
    KeyMappingDialog dialog(stored, nullptr);
    ShownKeys shown;
    WhenModal<KeyMappingDialog>([&](KeyMappingDialog* modal) {
        shown = KeysIn(modal);
        Click(modal, "cmdOK");
    });
    const std::optional<KeyMappingValues> answer = dialog.Ask();
    // None of the eight lists may show an entry for these values.
    EXPECT_EQ(shown.Lists, QStringList(8, QString()));
    ASSERT_TRUE(answer.has_value());
    // OK with untouched lists returns every stored value, out-of-range ones included.
    EXPECT_EQ(*answer, stored);
}

} // namespace
} // namespace quorvel
