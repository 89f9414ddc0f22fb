// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GameDialogs.h"

#include "ui/DialogStyle.h"
#include "ui/Fonts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace quorvel {

QImage GameOverPicture() {
    QImage image(303, 104, QImage::Format_RGB32);
    image.fill(QColor(0xFF, 0xE0, 0xB0));
    QPainter p(&image);
    // A frame of red bricks, 12 px deep, in a running bond.
    const QColor brick(0xC0, 0x10, 0x10);
    const QColor mortar(0xF0, 0xD8, 0xC0);
    const int depth = 12;
    // The picture is filled with mortar in four 12 px bands around the edge, then bricks are laid
    // over them. Each brick is inset 1 px, so thin mortar lines stay visible between and around
    // the bricks.
    p.fillRect(0, 0, 303, depth, mortar);
    p.fillRect(0, 104 - depth, 303, depth, mortar);
    p.fillRect(0, 0, depth, 104, mortar);
    p.fillRect(303 - depth, 0, depth, 104, mortar);
    // Top and bottom rows have 22 px bricks on a 24 px pitch, leaving 2 px joints. The bottom row
    // starts 12 px further right (first brick at x 13 instead of 1), half a pitch, which gives the
    // running bond.
    for (int x = 0; x < 303; x += 24) {
        p.fillRect(x + 1, 1, 22, depth - 2, brick);
        p.fillRect(x + 13, 104 - depth + 1, 22, depth - 2, brick);
    }
    // The side columns have 12 px bricks on a 14 px pitch between the top and bottom bands. The
    // right column sits 7 px lower than the left (y + 8 against y + 1), so the sides are staggered
    // as well.
    for (int y = depth; y < 104 - depth; y += 14) {
        p.fillRect(1, y + 1, depth - 2, 12, brick);
        p.fillRect(303 - depth + 1, y + 8, depth - 2, 12, brick);
    }
    p.setPen(Qt::black);
    p.setFont(GameFont(FontFace::Trebuchet, 30, true));
    // The text is centred in the area inside the frame, 279 x 80 (303 and 104 less two 12 px
    // bands).
    p.drawText(QRect(depth, depth, 303 - 2 * depth, 104 - 2 * depth), Qt::AlignCenter,
               QCoreApplication::translate("GameDialogs", "Game Over"));
    return image;
}

GameOverDialog::GameOverDialog(QWidget* parent) : QDialog(parent) {
    SetUpGameDialog(this, "frmGameOver", ProductTitle(), QSize(317, 175));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picGameOver"));
    picture->setGeometry(10, 8, 297, 113);
    picture->setPixmap(QPixmap::fromImage(GameOverPicture()));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPushButton* ok = AddDialogButton(
        this, "cmdOK", QCoreApplication::translate("GameDialogs", "&OK"), QRect(94, 133, 129, 33));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

ContinueDialog::ContinueDialog(QWidget* parent) : QDialog(parent) {
    SetUpGameDialog(this, "frmContinue", QCoreApplication::translate("GameDialogs", "Continue?"),
                    QSize(312, 206));
    auto* label = new QLabel(
        QCoreApplication::translate(
            "GameDialogs", "Congratulations! You have made it through all 70 prelevels! All "
                           "levels from this point forward will be computer generated. Would you "
                           "like to continue? "),
        this);
    label->setObjectName(QStringLiteral("lblContinue"));
    label->setGeometry(20, 8, 273, 145);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(DialogLabelFont());
    QPushButton* yes = AddDialogButton(
        this, "cmdYes", QCoreApplication::translate("GameDialogs", "&Yes"), QRect(72, 168, 73, 25));
    QPushButton* no = AddDialogButton(
        this, "cmdNo", QCoreApplication::translate("GameDialogs", "&No"), QRect(168, 168, 73, 25));
    // No is both default and focused, so Enter or Space answers No unless the player picks Yes.
    no->setDefault(true);
    no->setFocus();
    // Both buttons call accept(), so exec()'s result cannot tell them apart; answer_ carries the
    // choice instead.
    connect(yes, &QPushButton::clicked, this, [this] {
        answer_ = ContinueAnswer::Yes;
        accept();
    });
    connect(no, &QPushButton::clicked, this, [this] {
        answer_ = ContinueAnswer::No;
        accept();
    });
}

// exec() blocks until a button or the window's close ends the dialog. Closing without a button
// leaves answer_ at whatever it held before.
ContinueAnswer ContinueDialog::Ask() {
    CentreOverParent(this);
    exec();
    return answer_;
}

} // namespace quorvel
