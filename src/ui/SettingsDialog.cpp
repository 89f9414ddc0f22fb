// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SettingsDialog.h"

#include "game/PlayOptions.h"

#include "ui/BrickArt.h"
#include "ui/DataFolder.h"
#include "ui/DialogStyle.h"
#include "ui/Fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace quorvel {

namespace {

// One row of the Game Settings frame, top to bottom: the label ends at x 282 and the list
// starts at x 291, both in frame pixels.
struct SettingRow {
    // Object names of the label and list; each is a Latin-1 literal.
    const char* LabelName;
    const char* Label;
    const char* ListName;
    const char* OptionKey; // the play option whose range the list offers
    // Vertical position in frame pixels, shared by a row's label and its list so the two line up.
    int Top;
    // Member pointer into GameSettingsValues: ShowValues reads through it and ShownValues writes
    // through it, so this one table drives both directions.
    std::int16_t GameSettingsValues::*Value;
};
// Row k fills lists_[k], so the row count must equal kListCount in the header; a new row needs
// kListCount raised too.
constexpr std::array<SettingRow, 7> kRows{{
    {"lblLevel", QT_TRANSLATE_NOOP("SettingsDialog", "Starting level: "), "cboLevel",
     "Initial Level", 24, &GameSettingsValues::InitialLevel},
    {"lblBallSpeed", QT_TRANSLATE_NOOP("SettingsDialog", "Starting ball speed: "), "cboBallSpeed",
     "Ball Speed", 56, &GameSettingsValues::BallSpeed},
    {"lblBonusSpeed", QT_TRANSLATE_NOOP("SettingsDialog", "Bonus falling speed: "), "cboBonusSpeed",
     "Bonus Speed", 88, &GameSettingsValues::BonusSpeed},
    {"lblLives", QT_TRANSLATE_NOOP("SettingsDialog", "Starting number of lives: "), "cboLives",
     "Initial Balls", 119, &GameSettingsValues::InitialBalls},
    {"lblLasers", QT_TRANSLATE_NOOP("SettingsDialog", "Starting number of lasers: "), "cboLasers",
     "Initial Lasers", 152, &GameSettingsValues::InitialLasers},
    {"lblOdds", QT_TRANSLATE_NOOP("SettingsDialog", "Odds of receiving a bonus: 1 in"), "cboOdds",
     "Bonus Odds", 184, &GameSettingsValues::BonusOdds},
    {"lblPaddleHits", QT_TRANSLATE_NOOP("SettingsDialog", "Paddle collisions before bricks drop: "),
     "cboPaddleHits", "Paddle Collisions Before Drop", 216,
     &GameSettingsValues::PaddleHitsBeforeDrop},
}};
constexpr int kLabelRight = 282;
constexpr int kListLeft = 291;
constexpr int kListWidth = 49;
// Also used as each label's height, so label and list share one band per row.
constexpr int kListHeight = 21;

} // namespace

// Builds every control, wires the buttons, then shows `current` in the controls.
SettingsDialog::SettingsDialog(const GameSettingsValues& current, bool canApply, QWidget* parent)
    : QDialog(parent), current_(current), canApply_(canApply) {
    SetUpGameDialog(
        this, "frmOptions",
        QCoreApplication::translate("SettingsDialog", "%1 Settings").arg(ProductTitle()),
        QSize(378, 374));

    QGroupBox* frame = AddDialogFrame(
        this, "frmGameSettings", QCoreApplication::translate("SettingsDialog", "Game Settings"),
        QRect(8, 8, 361, 281));

    for (std::size_t k = 0; k < kRows.size(); ++k) {
        const SettingRow& row = kRows[k];
        auto* label = new QLabel(QCoreApplication::translate("SettingsDialog", row.Label), frame);
        label->setObjectName(QString::fromLatin1(row.LabelName));
        label->setFont(DialogLabelFont());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Sized to its text, so that it ends where the list's gap begins.
        const int width = label->sizeHint().width();
        // Right-aligning by hint width: a label whose hint is 150 px wide spans x 132 to 282,
        // leaving a 9 px gap before the list at 291.
        label->setGeometry(kLabelRight - width, row.Top, width, kListHeight);

        auto* list = new QComboBox(frame);
        list->setObjectName(QString::fromLatin1(row.ListName));
        list->setGeometry(kListLeft, row.Top, kListWidth, kListHeight);
        list->setFont(DialogButtonFont());
        // The result is dereferenced without a check, so every OptionKey in kRows must name a
        // known play option.
        const PlayOption& option = *FindPlayOption(row.OptionKey);
        // Offers every integer from Lowest to Highest inclusive as decimal text; Lowest 1 and
        // Highest 5 give the items "1" to "5".
        for (int value = option.Offered.Lowest; value <= option.Offered.Highest; ++value)
            list->addItem(QString::number(value));
        lists_[k] = list;
    }

    accelerate_ = new QCheckBox(
        QCoreApplication::translate("SettingsDialog", "&Ball speed increases during game play"),
        frame);
    accelerate_->setObjectName(QStringLiteral("chkBallAccelration"));
    accelerate_->setGeometry(32, 248, 289, 17);
    accelerate_->setFont(DialogLabelFont());

    auto* bricks = new QLabel(frame);
    bricks->setObjectName(QStringLiteral("picBricks"));
    bricks->setGeometry(40, 72, 89, 41);
    // Reads bricks->size() after setGeometry, so the picture is scaled to the 89 by 41 box set
    // just above.
    bricks->setPixmap(BrickPilePicture(FindDataFolder().Path, bricks->size()));

    // A child of the dialog rather than the frame; ShowValues never touches it, so Default leaves
    // it alone, and Ask unchecks it on each opening.
    unhideInfo_ = new QCheckBox(
        QCoreApplication::translate("SettingsDialog", "&Show all informational dialogs"), this);
    unhideInfo_->setObjectName(QStringLiteral("chkUnhideInfo"));
    unhideInfo_->setGeometry(84, 300, 209, 25);
    unhideInfo_->setFont(GameFont(FontFace::Trebuchet, 9.75, false));

    ok_ = AddDialogButton(this, "cmdOK", QCoreApplication::translate("SettingsDialog", "&OK"),
                          QRect(64, 336, 73, 25));
    ok_->setDefault(true);
    // Nothing re-enables OK later, so a look-only dialog stays look-only for its lifetime.
    ok_->setEnabled(canApply_);
    connect(ok_, &QPushButton::clicked, this, &SettingsDialog::OnOk);
    auto* defaults = AddDialogButton(this, "cmdDefault",
                                     QCoreApplication::translate("SettingsDialog", "&Default"),
                                     QRect(152, 336, 73, 25));
    // Default changes only what the controls show; nothing is kept unless OK follows, so Cancel
    // after Default discards the defaults.
    connect(defaults, &QPushButton::clicked, this, [this] { ShowValues(DefaultGameSettings()); });
    auto* cancel =
        AddDialogButton(this, "cmdCancel", QCoreApplication::translate("SettingsDialog", "&Cancel"),
                        QRect(240, 336, 73, 25));
    // Rejecting leaves answer_ empty, so Ask returns nothing.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    ShowValues(current_);
}

void SettingsDialog::ShowValues(const GameSettingsValues& values) {
    // Looks each value up by its decimal text rather than by index arithmetic; findText gives -1
    // for a value outside the list, and index -1 clears the selection.
    for (std::size_t k = 0; k < kRows.size(); ++k)
        lists_[k]->setCurrentIndex(lists_[k]->findText(QString::number(values.*kRows[k].Value)));
    accelerate_->setChecked(values.AccelerateBall);
}

GameSettingsValues SettingsDialog::ShownValues() const {
    GameSettingsValues values;
    for (std::size_t k = 0; k < kRows.size(); ++k) {
        // A stored value the list does not offer leaves it without a selection; untouched, the
        // value stays as it was rather than becoming 0.
        const QComboBox* list = lists_[k];
        // List items are decimal numbers built in the constructor, so toInt reads back the chosen
        // value before it is narrowed to int16.
        values.*kRows[k].Value = list->currentIndex() < 0
                                     ? current_.*kRows[k].Value
                                     : static_cast<std::int16_t>(list->currentText().toInt());
    }
    values.AccelerateBall = accelerate_->isChecked();
    return values;
}

void SettingsDialog::OnOk() {
    // The button is disabled then, but Enter must not get round that either.
    if (!canApply_)
        return;
    // Captured before accept() ends exec(), so Ask sees it once the dialog closes.
    answer_ = GameSettingsAnswer{ShownValues(), unhideInfo_->isChecked()};
    accept();
}

// A dialog can be asked more than once: each call forgets the last answer and re-shows current_,
// so edits from a cancelled opening do not carry over.
std::optional<GameSettingsAnswer> SettingsDialog::Ask() {
    answer_.reset();
    ShowValues(current_);
    unhideInfo_->setChecked(false);
    CentreOverParent(this);
    exec();
    // Only OnOk fills answer_; Cancel, Escape or closing the window yields std::nullopt.
    return answer_;
}

} // namespace quorvel
