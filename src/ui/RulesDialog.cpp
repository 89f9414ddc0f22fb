// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RulesDialog.h"

#include "ui/DialogStyle.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace quorvel {

namespace {

constexpr QColor kRulesBackground{0xFF, 0xE0, 0xC0};
constexpr QSize kInitialClient{423, 298};
// Small enough to shrink the window a good deal, large enough that the text box keeps a
// positive size and the button stays inside.
constexpr QSize kMinimumClient{200, 150};

// Margins of the layout, measured on the outer window: 1500 twips below the text box, 300
// twips beside it, the box nudged 50 twips left of centre and the button 200 twips under it.
constexpr int kRulesTop = 8;
constexpr int kHeightAroundRules = 100;
constexpr int kWidthAroundRules = 20;
constexpr int kRulesNudgeLeft = 3;
constexpr int kButtonGap = 13;

} // namespace

RulesDialog::RulesDialog(const QString& text, QWidget* parent) : QDialog(parent) {
    SetUpGameDialog(
        this, "frmRules",
        QCoreApplication::translate("RulesDialog", "%1 Rules and Game Tips").arg(ProductTitle()),
        kInitialClient);
    // Unlike the other dialogs this one can be resized.
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setMinimumSize(kMinimumClient);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizeGripEnabled(false);
    resize(kInitialClient);

    rules_ = new QPlainTextEdit(this);
    rules_->setObjectName(QStringLiteral("txtRules"));
    rules_->setFont(DialogLabelFont());
    rules_->setPlainText(text);
    rules_->setReadOnly(true);
    rules_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    rules_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rules_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rules_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette colours = rules_->palette();
    colours.setColor(QPalette::Base, kRulesBackground);
    colours.setColor(QPalette::Text, Qt::black);
    rules_->setPalette(colours);
    rules_->setGeometry(7, kRulesTop, 409, 233);

    coolDude_ = new QPushButton(QCoreApplication::translate("RulesDialog", "&Cool Dude"), this);
    coolDude_->setObjectName(QStringLiteral("cmdCoolDude"));
    coolDude_->setFont(DialogButtonFont());
    coolDude_->resize(89, 33);
    // Enter belongs to the text box here, not to the button.
    coolDude_->setAutoDefault(false);
    coolDude_->setDefault(false);
    connect(coolDude_, &QPushButton::clicked, this, &QDialog::accept);

    LayOut();
}

void RulesDialog::Run() {
    CentreOverParent(this);
    exec();
}

void RulesDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayOut();
}

void RulesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    LayOut();
}

void RulesDialog::LayOut() {
    const QSize outer = frameGeometry().size();
    // The minimum size keeps these positive; the clamps guard a window manager that ignores it.
    const int rulesHeight = std::max(0, outer.height() - kHeightAroundRules);
    const int rulesWidth = std::max(0, outer.width() - kWidthAroundRules);
    rules_->setGeometry(outer.width() / 2 - rulesWidth / 2 - kRulesNudgeLeft, kRulesTop, rulesWidth,
                        rulesHeight);
    coolDude_->move(outer.width() / 2 - coolDude_->width() / 2,
                    kRulesTop + rulesHeight + kButtonGap);
}

} // namespace quorvel
