// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyMappingDialog.h"

#include "game/KeyNames.h"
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

// The rows of the Key Mapping frame, in frame pixels: each label ends at x 226, one pixel
// below the top of its list at x 241.
struct ListRow {
    const char* LabelName;
    const char* Label;
    const char* ListName;
    // Top of the list in frame pixels; MakeLabel places its label one pixel lower.
    int Top;
    // Width of the list; every list is kListHeight tall.
    int Width;
};
// Labels are right-aligned on this x so that labels of different lengths end together. MakeLabel
// subtracts each label's width from it.
constexpr int kLabelRight = 226;
constexpr int kListLeft = 241;
constexpr int kListHeight = 21;

// The key lists, in the order they are filled: Move Paddle Left, Move Paddle Right, Fire Laser,
// Aim Left, Aim Right, Aim Up, Aim Random.
struct KeyRow {
    ListRow Row;
    // The member of KeyMappingValues this row edits, so ShowValues and ShownValues read and write
    // every key through one loop.
    std::int16_t KeyMappingValues::*Key;
};
// Lists are made in array order, while the Top values place them on screen. The first two entries
// must stay the paddle keys, because the constructor takes the first two lists as the ones mouse
// control disables.
constexpr std::array<KeyRow, 7> kKeyRows{{
    {{"lblLeftPaddle", QT_TRANSLATE_NOOP("KeyMappingDialog", "Move Paddle Left"), "cboLeftPaddle",
      216, 96},
     &KeyMappingValues::LeftPaddleKey},
    {{"lblRightPaddle", QT_TRANSLATE_NOOP("KeyMappingDialog", "Move Paddle Right"),
      "cboRightPaddle", 248, 97},
     &KeyMappingValues::RightPaddleKey},
    {{"lblFireLaser", QT_TRANSLATE_NOOP("KeyMappingDialog", "Fire Laser"), "cboFireLaser", 120, 97},
     &KeyMappingValues::FireLaserKey},
    {{"lblAimLeft", QT_TRANSLATE_NOOP("KeyMappingDialog", "Aim Left"), "cboAimLeft", 56, 97},
     &KeyMappingValues::AimKeyLeft},
    {{"lblAimRight", QT_TRANSLATE_NOOP("KeyMappingDialog", "Aim Right"), "cboAimRight", 88, 97},
     &KeyMappingValues::AimKeyRight},
    {{"lblAimUp", QT_TRANSLATE_NOOP("KeyMappingDialog", "Aim Up"), "cboAimUp", 24, 97},
     &KeyMappingValues::AimKeyUp},
    {{"lblAimRandom", QT_TRANSLATE_NOOP("KeyMappingDialog", "Aim Random"), "cboAimRandom", 152, 97},
     &KeyMappingValues::AimKeyRandom},
}};
// The speed row uses the same label and list layout, but its list holds numbers instead of key
// names.
constexpr ListRow kPaddleSpeedRow{"lblPaddleSpeed",
                                  QT_TRANSLATE_NOOP("KeyMappingDialog", "Paddle speed: "),
                                  "cboPaddleSpeed", 184, 97};
// The speed list offers 1 to this value. Each entry's text is its speed, so speed 7 sits at index
// 6 and is found by its text.
constexpr int kFastestPaddle = 20;

// A key's name as the lists show it, in the player's language.
QString ShownKeyName(const KeyName& key) {
    // Key names are translated in a Keys context of their own.
    return QCoreApplication::translate("Keys", key.Name.data());
}

// The list position of a key code; -1, no selection, for a code the lists do not offer.
int KeyIndexOf(std::int16_t code) {
    // Linear search in table order, where the first entry with the code wins. The result is also
    // the list index, because every key list is filled from kKeyNames in the same order.
    for (std::size_t k = 0; k < kKeyNames.size(); ++k)
        if (kKeyNames[k].Code == code)
            return static_cast<int>(k);
    return -1;
}

QLabel* MakeLabel(QWidget* frame, const ListRow& row) {
    auto* label = new QLabel(QCoreApplication::translate("KeyMappingDialog", row.Label), frame);
    label->setObjectName(QString::fromLatin1(row.LabelName));
    label->setFont(DialogLabelFont());
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    const QSize size = label->sizeHint();
    // Right-aligns the label on kLabelRight: a label whose size hint is 120 wide starts at x 106.
    label->setGeometry(kLabelRight - size.width(), row.Top + 1, size.width(), size.height());
    return label;
}

QComboBox* MakeList(QWidget* frame, const ListRow& row) {
    auto* list = new QComboBox(frame);
    list->setObjectName(QString::fromLatin1(row.ListName));
    list->setGeometry(kListLeft, row.Top, row.Width, kListHeight);
    list->setFont(DialogButtonFont());
    return list;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* text, QRect geometry) {
    auto* box = new QCheckBox(QCoreApplication::translate("KeyMappingDialog", text), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setFont(DialogLabelFont());
    return box;
}

} // namespace

KeyMappingDialog::KeyMappingDialog(const KeyMappingValues& current, QWidget* parent)
    : QDialog(parent), current_(current) {
    SetUpGameDialog(
        this, "frmKeyMapping",
        QCoreApplication::translate("KeyMappingDialog", "%1 Key Mapping").arg(ProductTitle()),
        QSize(378, 479));

    QGroupBox* keys = AddDialogFrame(this, "frameKeyMapping",
                                     QCoreApplication::translate("KeyMappingDialog", "Key Mapping"),
                                     QRect(8, 8, 361, 321));
    // Every list gets all key names in table order, so a list index equals a kKeyNames index.
    for (std::size_t k = 0; k < kKeyRows.size(); ++k) {
        QLabel* label = MakeLabel(keys, kKeyRows[k].Row);
        keyLists_[k] = MakeList(keys, kKeyRows[k].Row);
        for (const KeyName& key : kKeyNames)
            keyLists_[k]->addItem(ShownKeyName(key));
        // Only the first two rows, the paddle keys, are remembered for enabling and disabling.
        if (k < paddleKeyLists_.size()) {
            paddleKeyLabels_[k] = label;
            paddleKeyLists_[k] = keyLists_[k];
        }
    }
    MakeLabel(keys, kPaddleSpeedRow);
    paddleSpeed_ = MakeList(keys, kPaddleSpeedRow);
    for (int speed = 1; speed <= kFastestPaddle; ++speed)
        paddleSpeed_->addItem(QString::number(speed));
    aimWithPaddle_ = MakeCheckBox(keys, "chkAimWithPaddle",
                                  QT_TRANSLATE_NOOP("KeyMappingDialog", "Ai&m with the paddle"),
                                  QRect(112, 280, 209, 25));

    auto* bricks = new QLabel(keys);
    bricks->setObjectName(QStringLiteral("picBricks"));
    bricks->setGeometry(32, 56, 81, 49);
    bricks->setPixmap(BrickPilePicture(FindDataFolder().Path, bricks->size()));

    QGroupBox* mouse = AddDialogFrame(
        this, "frmMouseControl", QCoreApplication::translate("KeyMappingDialog", "Mouse Control"),
        QRect(8, 336, 361, 81));
    mouseControl_ = MakeCheckBox(
        mouse, "chkMouseControl",
        QT_TRANSLATE_NOOP("KeyMappingDialog", "&Allow mouse to control paddle movement"),
        QRect(32, 22, 321, 25));
    showMouseGuide_ = MakeCheckBox(mouse, "chkShowMouseGuide",
                                   QT_TRANSLATE_NOOP("KeyMappingDialog", "&Show mouse guide line "),
                                   QRect(32, 48, 321, 25));
    // Toggling mouse control switches between the paddle key rows and the guide box at once.
    connect(mouseControl_, &QCheckBox::toggled, this, &KeyMappingDialog::OnMouseControlChanged);

    QPushButton* ok =
        AddDialogButton(this, "cmdOK", QCoreApplication::translate("KeyMappingDialog", "&OK"),
                        QRect(73, 440, 73, 25));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The controls are read only on OK and laid over current_, so a list left without a
        // selection keeps the stored value.
        answer_ = ShownValues(current_);
        accept();
    });
    QPushButton* defaults = AddDialogButton(
        this, "cmdDefault", QCoreApplication::translate("KeyMappingDialog", "&Default"),
        QRect(161, 440, 73, 25));
    // Default only fills the controls; nothing is kept unless OK follows.
    connect(defaults, &QPushButton::clicked, this, [this] { ShowValues(DefaultKeyMapping()); });
    QPushButton* cancel = AddDialogButton(
        this, "cmdCancel", QCoreApplication::translate("KeyMappingDialog", "&Cancel"),
        QRect(249, 440, 73, 25));
    // Cancel leaves answer_ empty, and so does closing the window.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    ShowValues(current_);
}

void KeyMappingDialog::ShowValues(const KeyMappingValues& values) {
    aimWithPaddle_->setChecked(values.AimWithPaddle);
    mouseControl_->setChecked(values.MouseControl);
    // Called directly because setChecked emits toggled only on a change. When the box already had
    // this state, the enabled states would otherwise stay as they were.
    OnMouseControlChanged();
    showMouseGuide_->setChecked(values.ShowMouseGuide);
    // A speed the list does not offer gives index -1, meaning no selection; ShownValues then keeps
    // the stored speed.
    paddleSpeed_->setCurrentIndex(paddleSpeed_->findText(QString::number(values.PaddleSpeed)));
    for (std::size_t k = 0; k < kKeyRows.size(); ++k)
        keyLists_[k]->setCurrentIndex(KeyIndexOf(values.*kKeyRows[k].Key));
}

KeyMappingValues KeyMappingDialog::ShownValues(const KeyMappingValues& kept) const {
    // Starting from `kept` preserves every field the controls do not set.
    KeyMappingValues values = kept;
    values.MouseControl = mouseControl_->isChecked();
    values.AimWithPaddle = aimWithPaddle_->isChecked();
    // Without the mouse there is no mouse area to guide.
    values.ShowMouseGuide = showMouseGuide_->isChecked() && values.MouseControl;
    // A stored speed the list does not offer leaves it without a selection and is kept.
    if (paddleSpeed_->currentIndex() >= 0)
        values.PaddleSpeed = static_cast<std::int16_t>(paddleSpeed_->currentText().toInt());
    // The lists hold the keys in table order, whatever language names them.
    for (std::size_t k = 0; k < kKeyRows.size(); ++k)
        if (const int index = keyLists_[k]->currentIndex();
            index >= 0 && static_cast<std::size_t>(index) < kKeyNames.size())
            values.*kKeyRows[k].Key = kKeyNames[static_cast<std::size_t>(index)].Code;
    return values;
}

void KeyMappingDialog::OnMouseControlChanged() {
    // Reads the box itself rather than a toggled argument, so ShowValues can call it directly.
    const bool mouse = mouseControl_->isChecked();
    for (QLabel* label : paddleKeyLabels_)
        label->setEnabled(!mouse);
    for (QComboBox* list : paddleKeyLists_)
        list->setEnabled(!mouse);
    showMouseGuide_->setEnabled(mouse);
}

// Clears the last answer and reloads current_ first. A dialog shown again therefore starts from
// the stored values, and a cancel after an earlier OK returns nothing.
std::optional<KeyMappingValues> KeyMappingDialog::Ask() {
    answer_.reset();
    ShowValues(current_);
    CentreOverParent(this);
    exec();
    return answer_;
}

} // namespace quorvel
