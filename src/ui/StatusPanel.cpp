// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StatusPanel.h"

#include "ui/Fonts.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

namespace quorvel {

namespace {

// Layout is worked in twips at 15 per pixel, so 2880 twips is 192 px.
constexpr double kTwipsPerPixel = 15.0;

// Rounds to the nearest pixel: 5960 twips is 397.33 px, giving 397.
int Px(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// Index i names the label for Status value i, in the order Label() indexes; there must be at least
// Status::Count names.
constexpr const char* kLabelNames[] = {"lblLevel",           "lblPaddleWrap", "lblPaddleReverse",
                                       "lblLasersRemaining", "lblFieldMode",  "lblGameMode",
                                       "lblScoringmode",     "lblBallNumber", "lblPaddleHits"};
// Label i sits in column i / 3 and row i % 3, so labels 0 to 2 form the first column.
constexpr double kBulletLeftTwips[] = {3120, 5760, 8400}; // by column

} // namespace

QColor LookColour(LabelLook look) {
    switch (look) {
    case LabelLook::Alert:
        return QColor(0xFF, 0, 0);
    case LabelLook::Bonus:
        return QColor(0, 0xC0, 0);
    case LabelLook::Normal:
        break;
    }
    return Qt::black;
}

Bullet::Bullet(QWidget* parent) : QWidget(parent) {
    setFixedSize(9, 9);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Bullet::SetColour(QColor colour) {
    // Skips the repaint when the colour is unchanged, which Sync relies on as it sets the colour
    // on every changed label.
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
}

void Bullet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour_);
    painter.setBrush(colour_);
    // The half-pixel offset puts the 8 px circle and its one-pixel pen inside the 9 by 9 widget
    // without clipping.
    painter.drawEllipse(QRectF(0.5, 0.5, 8, 8));
}

// Panel, bullets and labels are all siblings in `window`, not children of the panel; LayOut lowers
// the panel so the others draw above it.
StatusPanel::StatusPanel(QWidget* window) : QObject(window) {
    panel_ = new QFrame(window);
    panel_->setObjectName(QStringLiteral("shpStatusPanel"));
    panel_->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel_->setLineWidth(1);
    panel_->setAutoFillBackground(true);
    QPalette palette = panel_->palette();
    palette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    palette.setColor(QPalette::WindowText, Qt::black);
    panel_->setPalette(palette);

    for (std::size_t i = 0; i < labels_.size(); ++i) {
        auto* bullet = new Bullet(window);
        bullet->setObjectName(QStringLiteral("Bullet%1").arg(i + 1));
        bullets_[i] = bullet;
        auto* label = new QLabel(window);
        label->setObjectName(QString::fromLatin1(kLabelNames[i]));
        // Regular face to match bold_, which starts all false.
        label->setFont(OwnTextFont(FontFace::MsSansSerif, 8.25, false));
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setTextFormat(Qt::PlainText);
        labels_[i] = label;
    }
    // A height to lay out the rows with before the labels get their own texts. The labels share
    // one font, so one of them measures it for all.
    labels_[0]->setText(QStringLiteral("Ag"));
    labels_[0]->adjustSize();
    for (QLabel* label : labels_)
        label->resize(labels_[0]->size());
}

QRectF StatusPanel::LayOut(double innerHeightPx) {
    const double innerHeight = innerHeightPx * kTwipsPerPixel;
    const auto heightOf = [this](Status s) { return Label(s)->height() * kTwipsPerPixel; };
    // From the window's inner height: 400 px is 6000 twips, so the panel's top is 4705 twips,
    // which is 314 px after rounding.
    const double top = innerHeight - 1095.0 - 200.0;
    double rowTop[3];
    rowTop[0] = top + 110.0;
    // Rows are one label height plus 110 twips apart: with 13 px labels (195 twips), rows start at
    // 4815, 5120 and 5425 twips.
    rowTop[1] = rowTop[0] + heightOf(Status::Level) + 110.0;
    rowTop[2] = rowTop[1] + heightOf(Status::PaddleWrap) + 110.0;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const std::size_t column = i / 3;
        const std::size_t row = i % 3;
        // The first label's bullet sits 10 twips lower than the rest.
        const double bulletTop = rowTop[row] + (i == 0 ? 60.0 : 50.0);
        // For label 4 (column 1, row 1) the bullet is at 5760 twips, 384 px, and the label 200
        // twips right of it.
        bullets_[i]->move(Px(kBulletLeftTwips[column]), Px(bulletTop));
        labels_[i]->move(Px(kBulletLeftTwips[column] + 200.0), Px(rowTop[row]));
    }
    // Three label heights plus 450 twips: 195-twip labels give 1035 twips, 69 px.
    const double height = heightOf(Status::PaddleHits) * 3.0 + 450.0;
    panel_->setGeometry(Px(2880), Px(top), Px(7815), Px(height));
    panel_->lower();
    // Left and width are whole pixels, but top and height are exact fractions of a pixel, not the
    // rounded values given to setGeometry.
    return QRectF(Px(2880), top / kTwipsPerPixel, Px(7815), height / kTwipsPerPixel);
}

// Rewrites only the labels whose text or look differs from shown_, except on the first call, which
// writes all of them.
void StatusPanel::Sync(const ViewState& view) {
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const StatusLabel& now = view.Labels[i];
        StatusLabel& shown = shown_[i];
        if (synced_ && now.Text == shown.Text && now.Look == shown.Look)
            continue;
        shown = now;
        QLabel* label = labels_[i];
        label->setText(QString::fromStdString(now.Text));
        // The bold looks need a face with a bold: GameFont picks it.
        if (const bool bold = now.Look != LabelLook::Normal; bold != bold_[i]) {
            bold_[i] = bold;
            label->setFont(OwnTextFont(FontFace::MsSansSerif, 8.25, bold));
        }
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, LookColour(now.Look));
        label->setPalette(palette);
        label->adjustSize();
        // The level bullet stays blue whatever its label shows.
        bullets_[i]->SetColour(i == 0 || now.Look == LabelLook::Normal ? QColor(0, 0, 0xFF)
                                                                       : LookColour(now.Look));
    }
    synced_ = true;
}

} // namespace quorvel
