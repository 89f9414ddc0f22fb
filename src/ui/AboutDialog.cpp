// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AboutDialog.h"

#include "ui/DialogStyle.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace quorvel {

namespace {

// Together with kInfoText, this sets the info box's palette. The box's autoFillBackground is what
// makes this Window colour show.
constexpr QColor kInfoBackground{0xFF, 0xE0, 0xC0};
constexpr QColor kInfoText{0x00, 0x00, 0xFF};

// The window was laid out with the info box nudged 50 twips left of centre.
constexpr int kInfoNudgeLeft = 3;

// Gives the left edge that centres `width` in the window, rounding down. It reads the window's
// current width, so it only works once SetUpGameDialog has fixed the size.
int CentredLeft(const QWidget* window, int width) {
    return window->width() / 2 - width / 2;
}

} // namespace

AboutDialog::AboutDialog(const QString& info, const QString& stats, QWidget* parent)
    : QDialog(parent) {
    // Must come first: the fixed 361-pixel width set here is what every CentredLeft call below
    // measures against.
    SetUpGameDialog(this, "frmAbout",
                    QCoreApplication::translate("AboutDialog", "About %1").arg(ProductTitle()),
                    {361, 277});

    auto* infoLabel = new QLabel(info, this);
    infoLabel->setObjectName(QStringLiteral("lblInfo"));
    infoLabel->setFont(DialogLabelFont());
    infoLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    infoLabel->setWordWrap(true);
    infoLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    infoLabel->setAutoFillBackground(true);
    QPalette infoColours = infoLabel->palette();
    infoColours.setColor(QPalette::Window, kInfoBackground);
    infoColours.setColor(QPalette::WindowText, kInfoText);
    infoLabel->setPalette(infoColours);
    infoLabel->setGeometry(0, 4, 354, 178);
    // With the dialog 361 wide and the box 354: 361/2 - 354/2 = 180 - 177 = 3, less the nudge of
    // 3, so the box starts at x 0.
    infoLabel->move(CentredLeft(this, infoLabel->width()) - kInfoNudgeLeft, infoLabel->y());

    auto* statsLabel = new QLabel(stats, this);
    statsLabel->setObjectName(QStringLiteral("lblStats"));
    statsLabel->setFont(DialogLabelFont());
    statsLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    statsLabel->setWordWrap(true);
    QPalette statsColours = statsLabel->palette();
    statsColours.setColor(QPalette::WindowText, Qt::black);
    statsLabel->setPalette(statsColours);
    statsLabel->setGeometry(0, 192, 330, 36);
    // A width of 330 gives 180 - 165 = 15.
    statsLabel->move(CentredLeft(this, statsLabel->width()), statsLabel->y());

    QPushButton* coolDude = AddDialogButton(
        this, "cmdCoolDude", QCoreApplication::translate("AboutDialog", "&Cool Dude"),
        QRect(0, 240, 77, 29));
    // A width of 77 gives 180 - 38 = 142.
    coolDude->move(CentredLeft(this, coolDude->width()), coolDude->y());
    // Enter presses this button, and the button's accept ends exec() in Run.
    coolDude->setDefault(true);
    connect(coolDude, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::Run() {
    // Placed before exec(), which shows the dialog and blocks until it is accepted or closed.
    CentreOverParent(this);
    exec();
}

} // namespace quorvel
