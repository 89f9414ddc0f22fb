// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FieldWidget.h"

#include "game/Numbers.h"
#include "ui/Fonts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace quorvel {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QFont& font, QColor colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setTextFormat(Qt::PlainText);
    label->hide();
    return label;
}

int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

int MouseButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace

FieldWidget::FieldWidget(SurfaceCanvas& canvas, QWidget* parent)
    : QFrame(parent), canvas_(canvas),
      image_(reinterpret_cast<uchar*>(canvas.Field().Data()), canvas.Field().Width(),
             canvas.Field().Height(), canvas.Field().Width() * 4, QImage::Format_RGB32),
      painter_(*this, QPoint(kBorder, kBorder), image_.size(), FieldPaintPathFromEnvironment(),
               [this](QPainter& painter, const QRect& area) { PaintArea(painter, area); }) {
    setObjectName(QStringLiteral("picGameField"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    setFixedSize(static_cast<int>(kFieldWidth), static_cast<int>(kFieldHeight));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Everything is painted from the image; no background fill underneath.
    setAttribute(Qt::WA_OpaquePaintEvent);

    presents_.Label = MakeLabel(this, "lblPresents",
                                OwnTextFont(FontFace::MsSansSerif, 24, true, true), Qt::black);
    gameTitle_.Label = MakeLabel(this, "lblGameTitle", OwnTextFont(FontFace::Trebuchet, 48, true),
                                 QColor(0xFF, 0, 0));
    aimingTools_.Label =
        MakeLabel(this, "lblAimingTools", OwnTextFont(FontFace::MsSansSerif, 24, true), Qt::white);
    QLabel* bonus = MakeLabel(this, "lblBonusName", OwnTextFont(FontFace::MsSansSerif, 24, true),
                              QColor(0xE0, 0xE0, 0xE0));
    bonus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    bonus->setMouseTracking(true);
    bonus->installEventFilter(this);
    bonusName_.Label = bonus;

    // The line across the whole widget, border included, painted once: a part repainted on
    // its own then shows the same dashes as the rest. The pattern starts a pixel left of the
    // widget, where a line drawn across the window starts it.
    guideLinePicture_ = QImage(width(), 1, QImage::Format_ARGB32_Premultiplied);
    guideLinePicture_.fill(Qt::transparent);
    {
        QPainter painter(&guideLinePicture_);
        QPen pen(Qt::black);
        pen.setStyle(Qt::DashDotLine);
        pen.setDashOffset(1);
        painter.setPen(pen);
        painter.drawLine(0, 0, width(), 0);
    }

    black_ = new QWidget(this);
    black_->setObjectName(QStringLiteral("picBlack"));
    black_->setAutoFillBackground(true);
    QPalette palette = black_->palette();
    palette.setColor(QPalette::Window, Qt::black);
    black_->setPalette(palette);
    // The cover spans the window's width from its left edge, 2 px left of the field's; the
    // field clips it to its own area.
    black_->setGeometry(-kBorder, 0, static_cast<int>(kWindowWidth), height());
    blackLabel_ = MakeLabel(black_, "lblBlack", OwnTextFont(FontFace::MsSansSerif, 24, true),
                            QColor(0xE0, 0xE0, 0xE0));
    black_->hide();
}

void FieldWidget::ShowDarkness(bool show) {
    // Its font and its text are made ready the first time only: a game may never need them.
    if (show && blackLabel_->text().isEmpty()) {
        blackLabel_->setText(QCoreApplication::translate("FieldWidget", "One Second of Darkness"));
        blackLabel_->adjustSize();
        blackLabel_->move(black_->width() / 2 - blackLabel_->width() / 2,
                          height() / 2 - blackLabel_->height() / 2);
        blackLabel_->show();
    }
    black_->setVisible(show);
    if (show)
        black_->raise();
}

void FieldWidget::focusInEvent(QFocusEvent*) {}

void FieldWidget::focusOutEvent(QFocusEvent*) {}

void FieldWidget::SetBrickPicture(BrickPicture kind, QImage picture) {
    brickPictures_[static_cast<std::size_t>(kind)] = std::move(picture);
    Changed(QRect(0, 0, image_.width(), image_.height()));
}

QRect FieldWidget::CellRect(const BrickCell& cell) const {
    return QRect(cell.Left, Nearest(cell.Top), kBrickWidth, kBrickHeight);
}

QRect FieldWidget::PaddleRect(const PaddleView& paddle) const {
    return QRect(Nearest(paddle.Left), Nearest(paddle.Top), paddle.Width, paddle.Height);
}

void FieldWidget::Changed(const QRect& fieldRect) {
    // Never the border: it is painted only when the whole widget is.
    const QRect part = fieldRect & QRect(0, 0, image_.width(), image_.height());
    if (!part.isEmpty())
        changed_.push_back(part);
}

void FieldWidget::DrawPaddlePicture(QSize size) {
    paddlePicture_ = QImage(size, QImage::Format_RGB32);
    if (paddlePicture_.isNull())
        return;
    // A white box with a sunken border: dark along the top and the left, light along the
    // bottom and the right, which take the corners they share with the dark sides.
    const QColor dark(0x80, 0x80, 0x80);
    const QColor light(0xD4, 0xD0, 0xC8);
    const QRect r = paddlePicture_.rect();
    QPainter painter(&paddlePicture_);
    painter.fillRect(r, Qt::white);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), dark);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), dark);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), light);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), light);
}

void FieldWidget::PaddleMoved(const QRect& was, const QRect& now) {
    // Columns inside both the old and the new paddle look the same in both, white between the
    // same top and bottom lines: only the ends change, a few pixels where the whole paddle is
    // over a hundred wide.
    const int sameLeft = std::max(was.left(), now.left()) + 1;
    const int sameRight = std::min(was.right(), now.right()) - 1;
    if (was.top() != now.top() || was.height() != now.height() || sameLeft > sameRight) {
        Changed(was);
        Changed(now);
        return;
    }
    const QRect both = was | now;
    Changed(QRect(QPoint(both.left(), both.top()), QPoint(sameLeft - 1, both.bottom())));
    Changed(QRect(QPoint(sameRight + 1, both.top()), QPoint(both.right(), both.bottom())));
}

void FieldWidget::PlaceCentred(CentredLabel& label, const std::string& text, double centreX,
                               double top) {
    if (label.Text != text) {
        label.Text = text;
        label.Label->setText(QString::fromStdString(text));
        label.Label->adjustSize();
    }
    const QPoint at(kBorder + Nearest(centreX - label.Label->width() / 2.0),
                    kBorder + Nearest(top));
    if (label.Label->pos() != at)
        label.Label->move(at);
}

void FieldWidget::Sync(const GameState& state, const ViewState& view) {
    for (int j = 0; j < kBrickCells; ++j) {
        const BrickCell& now = state.Brick[j];
        BrickCell& shown = bricks_[static_cast<std::size_t>(j)];
        if (now.Visible == shown.Visible && now.Top == shown.Top && now.Left == shown.Left &&
            now.Picture == shown.Picture && now.FillColour == shown.FillColour)
            continue;
        if (shown.Visible)
            Changed(CellRect(shown));
        if (now.Visible)
            Changed(CellRect(now));
        shown = now;
    }
    const PaddleView& paddle = view.Paddle;
    if (paddle.Visible != paddle_.Visible || paddle.Left != paddle_.Left ||
        paddle.Top != paddle_.Top || paddle.Width != paddle_.Width) {
        if (paddle_.Visible && paddle.Visible)
            PaddleMoved(PaddleRect(paddle_), PaddleRect(paddle));
        else if (paddle_.Visible)
            Changed(PaddleRect(paddle_));
        else if (paddle.Visible)
            Changed(PaddleRect(paddle));
        paddle_ = paddle;
    }
    if (view.GuideLineVisible != guideLine_) {
        guideLine_ = view.GuideLineVisible;
        Changed(QRect(0, static_cast<int>(kGuideLineY), image_.width(), 1));
    }

    const std::pair<CentredLabel*, const TextLabel*> opening[] = {
        {&presents_, &view.Presents},
        {&gameTitle_, &view.GameTitle},
        {&aimingTools_, &view.AimingTools}};
    const double openingTops[] = {80.0, 120.0, 273.0 + 1.0 / 3.0};
    // A hidden label is laid out when it is next shown: each face's first text costs a font
    // engine, which start-up need not pay for a text it does not show.
    for (std::size_t i = 0; i < 3; ++i) {
        auto [label, model] = opening[i];
        if (model->Visible)
            PlaceCentred(*label, model->Text, model->CentreX, openingTops[i]);
        label->Label->setVisible(model->Visible);
    }

    const BonusNameLabel& bonus = view.BonusName;
    if (bonus.Visible)
        PlaceCentred(bonusName_, bonus.Caption, bonus.CentreX, bonus.Top);
    // Raised once when the rules bring it to the front; raising again would only repaint it.
    if (bonus.InFront && !bonusInFront_)
        bonusName_.Label->raise();
    bonusInFront_ = bonus.InFront;
    bonusName_.Label->setVisible(bonus.Visible && !bonus.Caption.empty());

    if (view.DarknessVisible != black_->isVisible())
        ShowDarkness(view.DarknessVisible);
    const Qt::CursorShape pointer =
        view.FieldPointer == Pointer::ArrowBoth ? Qt::SizeHorCursor : Qt::ArrowCursor;
    if (cursor().shape() != pointer)
        setCursor(pointer);

    // Painted now rather than in a later pass of the event loop: the window's other widgets
    // that changed are painted in the same pass, and the screen gets one update per tick.
    if (!changed_.empty()) {
        // A chip tick after the last game tick may have drawn what the next present shows;
        // a joined rectangle must not show it early.
        unshown_.clear();
        for (const Rect& r : canvas_.Dirty())
            unshown_.emplace_back(r.X, r.Y, r.W, r.H);
        painter_.Show(changed_, unshown_);
        changed_.clear();
    }
}

void FieldWidget::Present(const DirtyRects& dirty) {
    for (const Rect& r : dirty)
        Changed(QRect(r.X, r.Y, r.W, r.H));
}

void FieldWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The sunken border never changes: it is drawn only when a paint reaches it (the first
    // one, an expose), never for the few small rectangles a tick repaints.
    if (!contentsRect().contains(event->rect()))
        drawFrame(&painter);
    painter.translate(kBorder, kBorder);
    const QRect inner(0, 0, image_.width(), image_.height());
    for (const QRect& changed : event->region()) {
        const QRect area = changed.translated(-kBorder, -kBorder) & inner;
        if (!area.isEmpty())
            PaintArea(painter, area);
    }
}

void FieldWidget::PaintArea(QPainter& painter, const QRect& area) {
    // Each changed rectangle is painted on its own, so a tick that moved a ball at the top and
    // the paddle at the bottom repaints those two small areas and nothing between them. Every
    // part is cut to the rectangle by hand: a clip set per rectangle costs more than the copy.
    painter.drawImage(area.topLeft(), image_, area);
    PaintElements(painter, area);
}

void FieldWidget::PaintElements(QPainter& painter, const QRect& area) {
    const auto fill = [&](const QRect& r, const QColor& colour) {
        const QRect part = r & area;
        if (!part.isEmpty())
            painter.fillRect(part, colour);
    };
    for (const BrickCell& cell : bricks_) {
        if (!cell.Visible)
            continue;
        const QRect r = CellRect(cell);
        if (!r.intersects(area))
            continue;
        fill(r, QColor::fromRgb(cell.FillColour));
        const QImage& picture = brickPictures_[static_cast<std::size_t>(cell.Picture)];
        const QRect shown = QRect(r.topLeft(), picture.size()) & area;
        if (!shown.isEmpty())
            painter.drawImage(shown.topLeft(), picture, shown.translated(-r.topLeft()));
    }

    if (paddle_.Visible) {
        const QRect r = PaddleRect(paddle_);
        if (r.size() != paddlePicture_.size())
            DrawPaddlePicture(r.size());
        const QRect part = r & area;
        if (!part.isEmpty())
            painter.drawImage(part.topLeft(), paddlePicture_, part.translated(-r.topLeft()));
    }

    const int guideY = static_cast<int>(kGuideLineY);
    if (guideLine_ && area.top() <= guideY && guideY <= area.bottom())
        painter.drawImage(QPoint(area.left(), guideY), guideLinePicture_,
                          QRect(area.left() + kBorder, 0, area.width(), 1));
}

void FieldWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position() - QPointF(kBorder, kBorder);
    emit MouseMoved(p.x(), p.y());
}

void FieldWidget::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (const int code = MouseButtonCode(event->button()))
        emit MousePressed(code);
}

void FieldWidget::keyPressEvent(QKeyEvent* event) {
    emit KeyPressed(event->key(), event->modifiers());
}

void FieldWidget::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat())
        emit KeyReleased(event->key(), event->modifiers());
}

bool FieldWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bonusName_.Label) {
        // The large label passes the mouse on, so the paddle keeps following the pointer.
        if (event->type() == QEvent::MouseMove) {
            const auto* e = static_cast<QMouseEvent*>(event);
            emit MouseMovedOverLabel(e->position().x() + bonusName_.Label->x() - kBorder);
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* e = static_cast<QMouseEvent*>(event);
            if (const int code = MouseButtonCode(e->button()))
                emit MousePressed(code);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace quorvel
