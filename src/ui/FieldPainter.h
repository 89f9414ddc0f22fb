// SPDX-License-Identifier: GPL-3.0-or-later
// How the field's changed rectangles reach the screen: the one place that knows how. Two paths
// keep one promise, that after Show() the screen holds exactly what a repaint of those
// rectangles would paint, and nothing drawn later.
//
// - Straight (the default): the rectangles are painted into the window's backing store and
//   flushed at once, without the round of Qt's repaint, which costs several times the painting
//   itself at 40 ticks a second. This leans on things Qt does not promise, each checked here
//   or by the field tests (tests/ui/FieldPaintTest.cpp, FieldRectsTest.cpp):
//   * the field is opaque (Qt::WA_OpaquePaintEvent) and `paint` covers every pixel of the
//     rectangle it is given, so nothing under it needs painting first;
//   * Show() is never called from inside a paint event (beginPaint() would nest);
//   * a widget lying over the field is a child of the field or of the field's parent, and it
//     is visible: rectangles under one are left to Qt, which paints the field and that widget
//     in one go. Menus and dialogs are windows of their own, with their own backing stores;
//   * the window's backing store is in device pixels equal to widget pixels: on a scaled
//     screen, a hidden or unexposed window, or with updates off, everything takes the plain
//     path. The window's contents shown scaled (ScaledView.h) lie in a window of their own
//     that is never exposed: the rectangles are mapped through the scale and the graphics
//     view repaints them at once;
//   * flushing a rectangle shows it.
// - Repaint: `repaint(region)` on the field, Qt's own way, with no assumption beyond its
//   documentation. QUORVEL_FIELD_PAINT=repaint selects it at run time; if a Qt upgrade breaks
//   the straight path, this one is still right, and the field tests run on both.
// Either way a big region is shown in bands (FlushBands): Qt's X11 back end without shared
// memory (see AskForPlainUploads) copies each rectangle it shows into a buffer of its size that
// it keeps for good.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>

#include <functional>
#include <vector>

class QPainter;
class QWidget;

namespace quorvel {

enum class FieldPaintPath { Straight, Repaint };

inline constexpr char kFieldPaintVariable[] = "QUORVEL_FIELD_PAINT";

// Repaint when QUORVEL_FIELD_PAINT is "repaint", Straight otherwise.
FieldPaintPath FieldPaintPathFromEnvironment();

// For the whole process, before the QApplication is made: Qt's X11 back end uploads images
// without shared memory unless QT_XCB_NO_MITSHM is already set. The field shows a few small
// rectangles 40 times a second, and plain uploads cost the X connection less for those than
// shared-memory ones, which wait for the server to confirm each one.
void AskForPlainUploads();

// Joins rectangles whose bounding box covers at most `slack` pixels that neither covers, so a
// tick repaints and uploads a few compact areas instead of many slivers: each rectangle costs
// the window system a request of its own. A join is not made where the box would take in part
// of `keepOut`, changes not to be shown yet. The order of the rectangles is not kept.
void JoinNearbyRects(std::vector<QRect>& rects, int slack, const std::vector<QRect>& keepOut);

// The region cut into bands of rows, to be shown one after another, where a rectangle of it
// holds more than `maxBytes` of 32-bit pixels; the region whole when none does. Qt's X11 back
// end, without shared memory, copies each rectangle it shows (unless it is the whole window)
// into a buffer of the rectangle's size, which it keeps for good: one showing of the whole
// field would hold on to 1.7 MB for the rest of the game.
std::vector<QRegion> FlushBands(const QRegion& region, int maxBytes);

class FieldPainter {
  public:
    // Paints one rectangle of the field, in field coordinates, with the painter's origin at
    // the field's top left corner; every pixel of the rectangle.
    using PaintArea = std::function<void(QPainter&, const QRect&)>;

    // The field's image lies at `origin` in `widget` and is `size` large. `paint` is what the
    // widget's own paint event calls for each rectangle too.
    FieldPainter(QWidget& widget, QPoint origin, QSize size, FieldPaintPath path, PaintArea paint);

    FieldPaintPath Path() const { return path_; }

    // Shows the rectangles (field coordinates, within the field) now, in this pass of the event
    // loop, nearby ones joined unless the box would take in part of `unshown`, drawing that
    // is not to be shown yet. The rectangles are left joined and in no particular order.
    void Show(std::vector<QRect>& rects, const std::vector<QRect>& unshown);

  private:
    // Whether the backing store may be written straight now.
    bool StraightNow() const;
    // The parts of the field that visible widgets lie over.
    void NoteCovering();
    void PaintStraight(std::vector<QRect>::iterator begin, std::vector<QRect>::iterator end);
    // Shown scaled, the field's window is a proxy in a graphics scene, which would join the
    // rectangles of a tick into their bounding box, several times their area: each is mapped
    // through the scale and repainted on its own instead. False when the field is not scaled.
    bool RepaintThroughScale(const QRegion& region);

    QWidget& widget_;
    QPoint origin_;
    QRect field_; // field coordinates
    FieldPaintPath path_;
    PaintArea paint_;
    std::vector<QRect> covering_; // field coordinates
};

} // namespace quorvel
