// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UserNameDialog.h"

#include "game/HighScores.h"
#include "ui/BrickArt.h"
#include "ui/DataFolder.h"
#include "ui/DialogStyle.h"
#include "ui/Fonts.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <array>

namespace quorvel {

namespace {

// The name dialog's texts are the rules' own, translated here.
QString FromView(std::string_view text) {
    return QCoreApplication::translate("HighScores", text.data());
}

// A little wall of the game's three bricks, 89 x 81, bottom row maroon and top row pink. A
// brick picture that cannot be loaded leaves its rows empty.
QPixmap BrickWallPicture(const QString& folder) {
    constexpr int kWidth = 89;
    constexpr int kHeight = 81;
    constexpr int kBrickW = 42;
    constexpr int kBrickH = 14;
    constexpr int kGap = 2;
    const std::array<QPixmap, 3> bricks = SmallBrickPictures(folder, QSize(kBrickW, kBrickH));
    QImage wall(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    wall.fill(Qt::transparent);
    QPainter painter(&wall);
    painter.setClipRect(0, 0, kWidth, kHeight);
    constexpr int kRows = 5;
    for (int row = 0; row < kRows; ++row) {
        const int top = kHeight - (row + 1) * (kBrickH + kGap);
        const QPixmap& brick = bricks[static_cast<std::size_t>(2 - row * 3 / kRows)];
        if (brick.isNull())
            continue;
        // Running bond: every other row starts half a brick further left.
        const int first = row % 2 == 0 ? 1 : 1 - (kBrickW + kGap) / 2;
        for (int left = first; left < kWidth; left += kBrickW + kGap)
            painter.drawPixmap(left, top, brick);
    }
    painter.end();
    return QPixmap::fromImage(wall);
}

} // namespace

// The window was designed 356 x 181 overall, which leaves no room under a title bar for the OK
// button (it ends at y 169). The client area keeps the designed width, on which the button is
// centred, and ends 8 px below the button.
UserNameDialog::UserNameDialog(const QString& current, QWidget* parent) : QDialog(parent) {
    SetUpGameDialog(this, "frmUserName", FromView(kUserNameCaption), QSize(356, 177));

    auto* message = new QLabel(FromView(kUserNameMessage), this);
    message->setObjectName(QStringLiteral("lblYouHaveaHighScore"));
    message->setGeometry(8, 8, 248, 89);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    message->setFont(DialogLabelFont());

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picBricks"));
    picture->setGeometry(256, 8, 89, 81);
    picture->setPixmap(BrickWallPicture(FindDataFolder().Path));

    const QFont sansSerif = GameFont(FontFace::MsSansSerif, 8.25, false);
    name_ = new QLineEdit(current, this);
    name_->setObjectName(QStringLiteral("txtUserName"));
    name_->setGeometry(10, 104, 336, 23);
    name_->setFont(sansSerif);
    QPalette white = name_->palette();
    white.setColor(QPalette::Base, Qt::white);
    name_->setPalette(white);
    name_->selectAll();
    name_->setFocus();

    auto* ok = new QPushButton(QCoreApplication::translate("UserNameDialog", "&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(142, 144, 73, 25);
    ok->setFont(sansSerif);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &UserNameDialog::OnOk);
}

void UserNameDialog::OnOk() {
    std::optional<std::string> name = AcceptPlayerName(name_->text().toStdString());
    if (!name) {
        QMessageBox warning(QMessageBox::Warning, ProductTitle(), FromView(kNameWithCommaWarning),
                            QMessageBox::Ok, this);
        warning.exec();
        name_->selectAll();
        name_->setFocus();
        return;
    }
    accepted_ = QString::fromStdString(*name);
    accept();
}

std::optional<QString> UserNameDialog::Ask() {
    accepted_.reset();
    CentreOverParent(this);
    exec();
    return accepted_;
}

} // namespace quorvel
