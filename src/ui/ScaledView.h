// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's contents shown bigger, by Qt's graphics view: the widget that holds the
// menu bar and the client area becomes a proxy in a scene, which the view paints through a
// scale transform. Every widget paints itself through that transform, so texts, buttons and
// bullets are drawn at the scale rather than stretched; the field's image is scaled by the
// painter, in exact square blocks at a whole-number scale and smoothly at other scales. Mouse
// events reach the widgets in their own coordinates, fractions kept.
//
// The dialogs the game opens over the contents are embedded by Qt in the same scene (they are
// children of an embedded widget): the view centres each one over the contents and makes it
// modal within the scene, as a dialog window is over the window. While a menu is open in the
// scene, the keys go to it and no shortcut of the window fires, as with a menu window.
#pragma once

#include <QGraphicsView>

class QGraphicsProxyWidget;

namespace quorvel {

class ScaledView final : public QGraphicsView {
    Q_OBJECT
  public:
    explicit ScaledView(QWidget* parent = nullptr);
    ~ScaledView() override;

    // Takes `contents`, a widget without a parent, into the scene; Release gives it back,
    // without a parent again.
    void Embed(QWidget* contents);
    QWidget* Release();
    QGraphicsProxyWidget* Proxy() const { return proxy_; }

    // A fixed scale, or 0 for the largest at which the contents fit into the view (full
    // screen). The contents are centred, on whole pixels, in the window's background colour.
    void SetScale(double scale);
    // The scale in use.
    double Scale() const { return scale_; }
    // The view's size that shows the contents at `scale` with no margin.
    QSize SizeAt(double scale) const;

  signals:
    // The scale in use changed: set, or a new size of the view in full screen.
    void ScaleChanged(double scale);

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Apply();
    // A dialog just embedded: centred over the contents and modal in the scene.
    void PlaceDialog(QWidget* dialog);
    // A dialog closing: what lies under it takes the keys again.
    void LeaveDialog(QWidget* dialog);

    QGraphicsScene* scene_;
    QStyle* frameStyle_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    double wanted_ = 1.0; // 0: fit
    double scale_ = 1.0;
};

// Whether the scale is a whole number, at which the field is shown in square blocks.
bool IsWholeScale(double scale);

} // namespace quorvel
