// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScaledView.h"

#include "ui/DialogStyle.h"
#include "ui/WindowOptions.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QProxyStyle>
#include <QStyleFactory>

#include <cmath>

namespace quorvel {

bool IsWholeScale(double scale) {
    return std::abs(scale - std::round(scale)) < 1e-9;
}

namespace {

// The style of the dialogs in the scene: the application's, but for the icon in the frames it
// draws around them, which is Qt's logo unless a frame is given another.
class FrameStyle final : public QProxyStyle {
  public:
    FrameStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_TitleBarMenuButton && !QApplication::windowIcon().isNull())
            return QApplication::windowIcon();
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

ScaledView::ScaledView(QWidget* parent)
    : QGraphicsView(parent), scene_(new QGraphicsScene(this)), frameStyle_(new FrameStyle) {
    frameStyle_->setParent(this);
    setObjectName(QStringLiteral("scaledView"));
    setScene(scene_);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The margin around the contents in full screen.
    setBackgroundBrush(kGameBackground);
    scene_->setItemIndexMethod(QGraphicsScene::NoIndex); // a few items, all of them big
    setAlignment(Qt::AlignCenter);
}

ScaledView::~ScaledView() {
    qApp->removeEventFilter(this);
}

void ScaledView::Embed(QWidget* contents) {
    // A window of the scene, without a frame: a dialog embedded over it then takes the keys
    // from it, and the window's shortcuts wait while it is open, as behind a dialog window.
    contents->move(0, 0); // where it was in the window, under the menu bar, is no matter here
    proxy_ = scene_->addWidget(contents, Qt::Window | Qt::FramelessWindowHint);
    proxy_->setObjectName(QStringLiteral("scaledContents"));
    // Only what changed is painted again, not the whole window at every tick.
    proxy_->setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    scene_->setSceneRect(QRectF(QPointF(0, 0), QSizeF(contents->size())));
    qApp->installEventFilter(this);
    Apply();
}

QWidget* ScaledView::Release() {
    qApp->removeEventFilter(this);
    if (!proxy_)
        return nullptr;
    QWidget* contents = proxy_->widget();
    // Hidden first: given back while visible, it would be a window of its own for a moment.
    if (contents)
        contents->hide();
    proxy_->setWidget(nullptr);
    delete proxy_;
    proxy_ = nullptr;
    return contents;
}

void ScaledView::SetScale(double scale) {
    wanted_ = scale;
    Apply();
}

QSize ScaledView::SizeAt(double scale) const {
    const QSizeF contents = scene_->sceneRect().size() * scale;
    // Rounded up: a view a fraction too small would let the contents scroll.
    return QSize(static_cast<int>(std::ceil(contents.width() - 1e-6)),
                 static_cast<int>(std::ceil(contents.height() - 1e-6)));
}

void ScaledView::Apply() {
    if (!proxy_)
        return;
    const double scale =
        wanted_ > 0 ? wanted_ : FitScale(scene_->sceneRect().size().toSize(), viewport()->size());
    scale_ = scale;
    setTransform(QTransform::fromScale(scale_, scale_));
    // Square blocks at a whole scale; between whole scales a block of one size or the next
    // would stripe the field.
    setRenderHint(QPainter::SmoothPixmapTransform, !IsWholeScale(scale_));
    emit ScaleChanged(scale_);
}

bool ScaledView::event(QEvent* event) {
    // A menu open in the scene holds the mouse; taken for a shortcut, Enter would press the
    // Play button under it rather than pick the menu's entry.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* grabber = qgraphicsitem_cast<QGraphicsProxyWidget*>(scene_->mouseGrabberItem());
        if (grabber && grabber->widget() && grabber->widget()->windowType() == Qt::Popup) {
            event->accept();
            return true;
        }
    }
    return QGraphicsView::event(event);
}

void ScaledView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (wanted_ <= 0)
        Apply();
}

bool ScaledView::eventFilter(QObject* watched, QEvent* event) {
    const bool shown = event->type() == QEvent::Show;
    if ((shown || event->type() == QEvent::Hide) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->windowType() == Qt::Dialog) {
            if (shown)
                PlaceDialog(widget);
            else
                LeaveDialog(widget);
        }
    }
    return QGraphicsView::eventFilter(watched, event);
}

void ScaledView::LeaveDialog(QWidget* dialog) {
    QGraphicsProxyWidget* proxy = dialog->graphicsProxyWidget();
    if (!proxy || proxy == proxy_ || proxy->scene() != scene_ || !proxy->isActive())
        return;
    // The keys go back to what lies under it, the game or another dialog, as they go back to
    // the window under a dialog window that closes.
    QGraphicsItem* under = proxy->parentItem() ? proxy->parentItem()->panel() : nullptr;
    scene_->setActivePanel(under ? under : proxy_);
}

void ScaledView::PlaceDialog(QWidget* dialog) {
    QGraphicsProxyWidget* proxy = dialog->graphicsProxyWidget();
    if (!proxy || proxy == proxy_ || proxy->scene() != scene_)
        return;
    // The scene draws the dialog's frame, with the title as the dialog has it now and the
    // game's icon where a frame has none of its own.
    proxy->setWindowTitle(dialog->windowTitle());
    proxy->setStyle(frameStyle_);
    const QRectF frame = proxy->windowFrameRect(); // the title bar above the origin
    const QPointF centre = proxy_->sceneBoundingRect().center();
    const QPointF at = centre - QPointF(frame.width() / 2, frame.height() / 2) - frame.topLeft();
    const QPointF rounded(std::round(at.x()), std::round(at.y()));
    proxy->setPos(proxy->parentItem() ? proxy->parentItem()->mapFromScene(rounded) : rounded);
    if (dialog->windowModality() != Qt::NonModal || dialog->testAttribute(Qt::WA_ShowModal))
        proxy->setPanelModality(QGraphicsItem::SceneModal);
    scene_->setActivePanel(proxy);
    proxy->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace quorvel
