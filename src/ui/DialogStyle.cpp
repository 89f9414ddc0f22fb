// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogStyle.h"

#include "game/Product.h"
#include "ui/Fonts.h"

#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>

namespace quorvel {

// The explicit size bounds the read, so the name need not end with a terminator.
QString ProductTitle() {
    return QString::fromUtf8(kProductName.data(), static_cast<qsizetype>(kProductName.size()));
}

QFont DialogLabelFont() {
    return GameFont(FontFace::Trebuchet, 9.75, true);
}

QFont DialogButtonFont() {
    return GameFont(FontFace::Trebuchet, 8.25, false);
}

void PaintGameBackground(QWidget* widget) {
    // Without autoFillBackground, a child widget does not paint its Window colour and shows its
    // parent through instead.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kGameBackground);
    widget->setPalette(palette);
}

void SetUpGameDialog(QDialog* dialog, const char* objectName, const QString& title, QSize client) {
    dialog->setObjectName(QString::fromLatin1(objectName));
    dialog->setWindowTitle(title);
    // setWindowFlags replaces every flag. Only the title and close box hints are asked for here,
    // beside the fixed-size hint.
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                           Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    dialog->setModal(true);
    // Minimum and maximum are set to the same size, so the player cannot resize the dialog. This
    // takes effect at once, so later code reading the width sees `client`.
    dialog->setFixedSize(client);
    PaintGameBackground(dialog);
}

QPushButton* AddDialogButton(QWidget* parent, const char* objectName, const QString& caption,
                             QRect geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setGeometry(geometry);
    button->setFont(DialogButtonFont());
    return button;
}

QGroupBox* AddDialogFrame(QWidget* parent, const char* objectName, const QString& caption,
                          QRect geometry) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(objectName));
    frame->setGeometry(geometry);
    frame->setFont(DialogLabelFont());
    // The frame is given the game colour directly; otherwise it would not paint it itself.
    PaintGameBackground(frame);
    return frame;
}

void CentreOverParent(QWidget* dialog) {
    // The parent's top-level window is used, so a dialog whose parent is an inner widget centres
    // over the whole window.
    const QWidget* parent = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    // Without a parent, the dialog centres on its screen's available area.
    const QRect area = parent
                           ? parent->frameGeometry()
                           : (dialog->screen() ? dialog->screen()->availableGeometry() : QRect());
    const QSize size = dialog->frameGeometry().size();
    // A parent frame at (100, 50), 800 by 600, and a dialog 361 by 277 give 100 + 400 - 180 = 320
    // and 50 + 300 - 138 = 212.
    dialog->move(area.left() + area.width() / 2 - size.width() / 2,
                 area.top() + area.height() / 2 - size.height() / 2);
}

} // namespace quorvel
