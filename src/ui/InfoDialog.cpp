// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/InfoDialog.h"

#include "presentation/SpritePictures.h"
#include "ui/DialogStyle.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <array>

namespace quorvel {

namespace {

// Where one kind's widgets go: the object names given to the dialog and its label, the client
// size, the label and check box rectangles, and the OK button's top-left corner. The button's size
// is fixed at 73 by 25 in the constructor.
struct InfoLayout {
    const char* ObjectName;
    const char* LabelName;
    QSize Client;
    QRect Label;
    QRect CheckBox;
    QPoint OkButton;
};

// Each of the six kinds has a fixed layout of its own. Nothing is measured from the text, so the
// label keeps its rectangle here whatever the length of its translation.
InfoLayout LayoutOf(InfoKind kind) {
    switch (kind) {
    case InfoKind::FirstPlay:
        return {"frmFirstPlay",   "lblPlayInfo",      {369, 297},
                {8, 8, 353, 217}, {76, 232, 217, 25}, {148, 264}};
    case InfoKind::Options:
        return {"frmOptionsInfo", "lblOptionsinfo",   {312, 211},
                {8, 8, 297, 129}, {48, 144, 217, 25}, {120, 176}};
    case InfoKind::KeyMapping:
        return {"frmKeyMappingInfo", "lblOptionsinfo",   {312, 165},
                {8, 8, 297, 89},     {48, 102, 217, 25}, {120, 133}};
    case InfoKind::Background:
        return {"frmBackGroundInfo", "Label1",          {315, 164},
                {9, 8, 297, 89},     {41, 93, 233, 25}, {121, 128}};
    case InfoKind::NonDefaultSettings:
        return {"frmDefaultSettingsInfo", "lblNonDefaultInfo", {324, 173},
                {10, 8, 305, 97},         {46, 108, 233, 25},  {126, 140}};
    case InfoKind::Scoring:
        return {"frmScoringInfo", "lblScoringInfo",   {392, 337},
                {8, 8, 377, 273}, {92, 272, 209, 25}, {146, 304}};
    }
    // Reached only for an InfoKind value not listed above, and yields a layout with null names and
    // empty rectangles.
    return {};
}

// The text of each kind, translated in the InfoDialog context; only the scoring text depends on
// the game state.
QString TextOf(InfoKind kind, const GameState& state) {
    switch (kind) {
    case InfoKind::FirstPlay:
        return QCoreApplication::translate(
            "InfoDialog",
            "You can move the paddle using the keyboard or the mouse. You can switch between "
            "these two methods by opening the 'Key Mapping' dialog found under the 'Options' "
            "menu.\n\nYou may also remap which keys drive the mouse or how sensitive your paddle "
            "movement is. When using the mouse you must keep the mouse pointer within the "
            "'mouse area'.\n\nYou can turn on or off mouse area guides from the 'Key Mapping' "
            "dialog.");
    case InfoKind::Options:
        return QCoreApplication::translate(
            "InfoDialog",
            "The options dialog allows you to modify many aspects of game play. If you make "
            "changes to the 'Game Settings' section, your scores will not be eligible for the "
            "High Score web site. Clicking on the 'Default' command button will reset all "
            "settings to their original value making your scores again eligible or submission.");
    case InfoKind::KeyMapping:
        return QCoreApplication::translate(
            "InfoDialog",
            "The Key Mapping dialog allows you to modify which keys control ball reflection, "
            "paddle movement and firing lasers. The 'Default' command button will return these  "
            "settings to their original values.");
    case InfoKind::Background:
        return QCoreApplication::translate(
            "InfoDialog",
            "The following dialog allows you to easily change the background image to one of "
            "your choosing. It is recommended that you select an image which is about 950 x 650 "
            "pixels.");
    case InfoKind::NonDefaultSettings:
        return QCoreApplication::translate(
            "InfoDialog",
            "The game is currently not using default settings. High scores attained using these "
            "settings will not be eligible for the high score web site. To return the game to "
            "it's default settings, open the 'Settings' dialog from the 'Options' menu.");
    case InfoKind::Scoring:
        // QString::arg fills the lowest-numbered marker first, so the chain below puts the brick,
        // bonus and laser points into %1, %2 and %3 and the product title into %4, wherever a
        // translation moves them.
        return QCoreApplication::translate(
                   "InfoDialog", "Have you ever wondered how the scoring in %4 works? Well "
                                 "wonder no more! Here are the details:\n\nEvery time the ball "
                                 "collides with a brick you earn %1 points. Every time you catch a "
                                 "falling bonus with your paddle you are awarded %2 points. "
                                 "Finally, when you hit a brick with a laser you are awarded %3 "
                                 "points.\n\nWhen you are using a 'Narrow' paddle, playing in "
                                 "'Fast' mode or playing with your paddle in 'Reverse', all points "
                                 "are doubled. When a new level is started, you leave 'Reverse' "
                                 "mode, the paddle widens or the ball slows, point scoring can "
                                 "return to normal. As long as any one of the three modes is "
                                 "enabled doubled scoring will remain in effect.")
            .arg(state.BrickPoints)
            .arg(state.BonusPoints)
            .arg(state.LaserPoints)
            .arg(ProductTitle());
    }
    // An unlisted kind gets an empty text.
    return {};
}

// The scoring dialog is strewn with laser shots, the same picture the field fires, drawn small.
constexpr std::array<QPoint, 7> kLaserDecorations{
    {{344, 32}, {360, 40}, {320, 288}, {344, 272}, {336, 304}, {16, 272}, {32, 296}}};

// Builds the laser sprite with transparency: a pixel keeps its colour where the mask is black and
// is made fully transparent (0) elsewhere. The image is then stretched to 15 by 17 without
// smoothing, the size of each decoration label.
QPixmap SmallLaserPicture() {
    const Surface picture = LaserPicture();
    const Surface mask = LaserMaskPicture();
    QImage image(picture.Width(), picture.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const bool opaque = mask.Pixel(x, y) == kBlack;
            image.setPixel(x, y, opaque ? picture.Pixel(x, y) : 0u);
        }
    }
    return QPixmap::fromImage(image.scaled(15, 17, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// Adds one picture label per entry of kLaserDecorations, named imgLaser1 to imgLaser7 because the
// counter is incremented before use. The sprite is built once for all seven.
void AddLaserDecorations(QWidget* dialog) {
    const QPixmap laser = SmallLaserPicture();
    int number = 0;
    for (const QPoint& at : kLaserDecorations) {
        auto* image = new QLabel(dialog);
        image->setObjectName(QStringLiteral("imgLaser%1").arg(++number));
        image->setGeometry(QRect(at, QSize(15, 17)));
        image->setPixmap(laser);
    }
}

} // namespace

InfoDialog::InfoDialog(InfoKind kind, const GameState& state, QWidget* parent) : QDialog(parent) {
    const InfoLayout layout = LayoutOf(kind);
    SetUpGameDialog(this, layout.ObjectName,
                    QCoreApplication::translate("InfoDialog", "%1 Info").arg(ProductTitle()),
                    layout.Client);

    // The decorations are created before the text label, so where they overlap, Qt draws the
    // later-created label above them.
    if (kind == InfoKind::Scoring)
        AddLaserDecorations(this);

    auto* label = new QLabel(TextOf(kind, state), this);
    label->setObjectName(QString::fromLatin1(layout.LabelName));
    label->setGeometry(layout.Label);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(DialogLabelFont());

    // The tick is read only by Run, and only when OK closed the dialog.
    doNotShowAgain_ = new QCheckBox(
        QCoreApplication::translate("InfoDialog", "&Do not show this dialog in the future"), this);
    doNotShowAgain_->setObjectName(QStringLiteral("chkDoNotShowAgain"));
    doNotShowAgain_->setGeometry(layout.CheckBox);
    doNotShowAgain_->setFont(DialogButtonFont());

    QPushButton* ok =
        AddDialogButton(this, "cmdOK", QCoreApplication::translate("InfoDialog", "&Ok"),
                        QRect(layout.OkButton, QSize(73, 25)));
    ok->setDefault(true);
    // Only OK sets accepted_. Closing with Escape or the title bar rejects the dialog, and Run
    // then reports Closed whatever the check box says.
    connect(ok, &QPushButton::clicked, this, [this] {
        accepted_ = true;
        accept();
    });
}

// Centres the dialog, runs it modally, and maps the way it closed to an answer: Closed, Ok, or
// OkDoNotShowAgain when the box was ticked.
InfoAnswer InfoDialog::Run() {
    CentreOverParent(this);
    exec();
    if (!accepted_)
        return InfoAnswer::Closed;
    return doNotShowAgain_->isChecked() ? InfoAnswer::OkDoNotShowAgain : InfoAnswer::Ok;
}

} // namespace quorvel
