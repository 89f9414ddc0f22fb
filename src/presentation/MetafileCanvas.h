// SPDX-License-Identifier: GPL-3.0-or-later
// The pixel rules both metafile players draw by, so an EMF and a WMF of the same shapes give the
// same pixels. Coordinates are whole pixels of the target image.
//
// A box is given by two opposite corners in any order; it covers the pixels from the smaller
// coordinates up to, but not including, the larger ones. A pen of width w paints a band w pixels
// wide just inside the box and the brush fills what the band leaves, so a box never grows past its
// corners. Polygon fills take the pixels whose centres lie inside; outlines, lines and arcs are
// stroked along the geometry with the pen centred on it. Nothing is antialiased.
//
// Every drawing is paid for from a DrawingBudget before it is drawn, so that a hostile metafile
// cannot keep the game busy: a shape the budget cannot pay for is left out, and the player then
// refuses the picture.
#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRect>

#include <cstdint>
#include <vector>

namespace quorvel {

// The work one picture may cost, counted rather than timed so that a picture loads or fails
// the same way on every machine. A unit is about a nanosecond of this machine's rasteriser (the
// costs in MetafileCanvas.cpp are the worst cases measured for each kind of drawing), so the
// whole budget is well under half a second of drawing.
class DrawingBudget {
  public:
    static constexpr std::int64_t kUnits = 400'000'000;

    explicit DrawingBudget(std::int64_t units = kUnits) : left_(units) {}

    // Takes the units; false once they have run out, for this and every later request.
    bool Spend(std::int64_t units) {
        if (left_ < 0) {
            return false;
        }
        left_ -= units;
        return left_ >= 0;
    }
    bool Exhausted() const { return left_ < 0; }

  private:
    std::int64_t left_;
};

struct MetaPen {
    bool visible = true;
    int width = 1; // pixels
    QColor colour = Qt::black;
    Qt::PenStyle style = Qt::SolidLine;
    Qt::PenCapStyle cap = Qt::SquareCap;
    Qt::PenJoinStyle join = Qt::MiterJoin;
};

struct MetaBrush {
    bool visible = true;
    QBrush brush = QBrush(Qt::white);
};

class MetafileCanvas {
  public:
    MetafileCanvas(QImage& image, DrawingBudget& budget);

    // For raster operations, clipping and text, which only one of the players needs. Work done
    // on the painter directly is paid for with Spend() first.
    QPainter& Painter() { return painter_; }
    bool Spend(std::int64_t units) { return budget_.Spend(units); }
    // What filling the part of a box inside the picture costs, with a plain or a patterned brush.
    std::int64_t FillCost(const QRect& box, const QBrush& brush) const;

    // The box of two opposite corners, as drawn.
    static QRect BoxOf(QPoint corner, QPoint opposite);

    void Rectangle(const QRect& box, const MetaPen& pen, const MetaBrush& brush);
    void RoundedRectangle(const QRect& box, QSize corner, const MetaPen& pen,
                          const MetaBrush& brush);
    void Ellipse(const QRect& box, const MetaPen& pen, const MetaBrush& brush);
    // Angles in degrees, counter-clockwise as seen on screen, from three o'clock.
    void Arc(const QRect& box, double startDegrees, double sweepDegrees, const MetaPen& pen);
    void Pie(const QRect& box, double startDegrees, double sweepDegrees, const MetaPen& pen,
             const MetaBrush& brush);
    void Chord(const QRect& box, double startDegrees, double sweepDegrees, const MetaPen& pen,
               const MetaBrush& brush);
    void Polygons(const std::vector<QPolygon>& polygons, Qt::FillRule rule, const MetaPen& pen,
                  const MetaBrush& brush);
    void Polyline(const QPolygon& points, const MetaPen& pen);
    // A box filled under the painter's current composition mode, and a bitmap scaled into a box.
    void Fill(const QRect& box, const QBrush& brush);
    void Image(const QRect& target, const QImage& source);

  private:
    enum class Shape { Rectangle, Rounded, Ellipse };
    void Box(Shape shape, const QRect& box, QSize corner, const MetaPen& pen,
             const MetaBrush& brush);
    void FillAndStroke(const QPainterPath& path, const MetaPen& pen, const MetaBrush& brush);
    void Outline(const QPainterPath& path, const MetaPen& pen);
    QPen Stroke(const MetaPen& pen) const;

    // Costs of the work the rasteriser does for a shape.
    QRect Visible(const QRect& box) const;
    std::int64_t CurveCost(const QRect& box, const MetaPen& pen, const MetaBrush& brush) const;
    std::int64_t PolygonCost(const std::vector<QPolygon>& polygons, bool closed, const MetaPen* pen,
                             const MetaBrush* brush) const;

    QPainter painter_;
    DrawingBudget& budget_;
    QRect picture_;
};

} // namespace quorvel
