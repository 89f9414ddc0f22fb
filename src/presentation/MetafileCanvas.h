// The pixel rules both metafile players draw by, so an EMF and a WMF of the same shapes give the
// same pixels. Coordinates are whole pixels of the target image.
//
// A box is given by two opposite corners in any order; it covers the pixels from the smaller
// coordinates up to, but not including, the larger ones. A pen of width w paints a band w pixels
// wide just inside the box and the brush fills what the band leaves, so a box never grows past its
// corners. Polygon fills take the pixels whose centres lie inside; outlines, lines and arcs are
// stroked along the geometry with the pen centred on it. Nothing is antialiased.
#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRect>

#include <vector>

namespace quorvel {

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
    explicit MetafileCanvas(QImage& image);

    // For raster operations and clipping, which only one of the players needs.
    QPainter& Painter() { return painter_; }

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

  private:
    enum class Shape { Rectangle, Rounded, Ellipse };
    void Box(Shape shape, const QRect& box, QSize corner, const MetaPen& pen,
             const MetaBrush& brush);
    void FillAndStroke(const QPainterPath& path, const MetaPen& pen, const MetaBrush& brush);
    void Outline(const QPainterPath& path, const MetaPen& pen);
    QPen Stroke(const MetaPen& pen) const;

    QPainter painter_;
};

} // namespace quorvel
