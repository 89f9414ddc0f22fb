// SPDX-License-Identifier: GPL-3.0-or-later
// picGameField: the playing field. It paints the off-screen image the rules draw into, and
// above it the display elements of the view state: bricks, paddle, guide line, the large
// labels and the darkness cover. Only rectangles that changed are repainted, at once, when the
// window syncs with the game, so a tick is shown in the same pass of the event loop; how they
// reach the screen is FieldPainter's business.
#pragma once

#include "game/GameState.h"
#include "game/ViewState.h"
#include "presentation/SurfaceCanvas.h"
#include "ui/FieldPainter.h"

#include <QFrame>
#include <QImage>
#include <QRegion>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QPainter;

namespace quorvel {

class FieldWidget final : public QFrame {
    Q_OBJECT
  public:
    static constexpr int kBorder = 2; // the sunken frame, px

    explicit FieldWidget(SurfaceCanvas& canvas, QWidget* parent = nullptr);

    // The brick pictures by kind; a null image leaves the cell in its fill colour.
    void SetBrickPicture(BrickPicture kind, QImage picture);
    // Brings the widgets and the painted elements in line with the game, and repaints what
    // changed since the last sync, the rules' drawing included.
    void Sync(const GameState& state, const ViewState& view);
    // Takes note of what the rules drew since the last present; the next sync repaints it.
    void Present(const DirtyRects& dirty);

  signals:
    void MouseMoved(double x, double y); // field px
    void MouseMovedOverLabel(double x);  // field px; the label leaves the mouse's y alone
    void MousePressed(int button);       // 1 left, 2 right, 4 middle
    void KeyPressed(int key, Qt::KeyboardModifiers modifiers);
    void KeyReleased(int key, Qt::KeyboardModifiers modifiers);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Nothing: the field looks the same with and without the focus. Qt's own handlers repaint
    // the whole widget at each change, as a menu opens and closes, and the X11 back end then
    // keeps a buffer of the field's size for good.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct CentredLabel {
        QLabel* Label = nullptr;
        std::string Text; // as last shown
    };

    void ShowDarkness(bool show);
    // The field's image and elements in one rectangle of the field, in field coordinates.
    void PaintArea(QPainter& painter, const QRect& area);
    // Bricks, paddle and guide line where they meet the area, in field coordinates.
    void PaintElements(QPainter& painter, const QRect& area);
    QRect CellRect(const BrickCell& cell) const;
    QRect PaddleRect(const PaddleView& paddle) const;
    // A rectangle of the field, to be repainted at the next sync.
    void Changed(const QRect& fieldRect);
    // The paddle as painted, drawn once for each size it takes: copying it costs a fraction of
    // filling its box and four edges again at every tick.
    void DrawPaddlePicture(QSize size);
    // Marks what differs between the paddle's old and new place.
    void PaddleMoved(const QRect& was, const QRect& now);
    void PlaceCentred(CentredLabel& label, const std::string& text, double centreX, double top);

    SurfaceCanvas& canvas_;
    QImage image_; // shares the field surface's pixels
    FieldPainter painter_;
    // The guide line's dashes as one line across the whole field draws them, so that a part
    // repainted on its own matches the rest.
    QImage guideLinePicture_;
    QImage paddlePicture_;
    std::vector<QRect> changed_; // field coordinates, within the field
    std::vector<QRect> unshown_; // what the rules drew since the last present
    std::array<QImage, 4> brickPictures_;
    std::array<BrickCell, kBrickCells> bricks_{};
    PaddleView paddle_;
    bool guideLine_ = false;
    bool bonusInFront_ = false;
    CentredLabel presents_;
    CentredLabel gameTitle_;
    CentredLabel aimingTools_;
    CentredLabel bonusName_;
    QWidget* black_ = nullptr;
    QLabel* blackLabel_ = nullptr; // laid out when the darkness first falls
};

} // namespace quorvel
