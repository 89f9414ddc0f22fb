#include "presentation/MetafileCanvas.h"

#include <QPainterPath>

#include <algorithm>

namespace quorvel {
QRect MetafileCanvas::BoxOf(QPoint corner, QPoint opposite) {
    const int left = std::min(corner.x(), opposite.x());
    const int top = std::min(corner.y(), opposite.y());
    return QRect(left, top, std::max(corner.x(), opposite.x()) - left,
                 std::max(corner.y(), opposite.y()) - top);
}

MetafileCanvas::MetafileCanvas(QImage& image) : painter_(&image) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(Qt::NoPen);
}

QPen MetafileCanvas::Stroke(const MetaPen& pen) const {
    return QPen(pen.colour, std::max(pen.width, 1), pen.style, pen.cap, pen.join);
}

void MetafileCanvas::Box(Shape shape, const QRect& box, QSize corner, const MetaPen& pen,
                         const MetaBrush& brush) {
    if (box.isEmpty()) {
        return;
    }
    auto outline = [&](const QRectF& r) {
        QPainterPath path;
        if (shape == Shape::Ellipse) {
            path.addEllipse(r);
        } else if (shape == Shape::Rounded) {
            path.addRoundedRect(r, corner.width() / 2.0, corner.height() / 2.0);
        } else {
            path.addRect(r);
        }
        return path;
    };
    const int band =
        pen.visible ? std::min({std::max(pen.width, 1), box.width(), box.height()}) : 0;
    const QRect inner = box.adjusted(band, band, -band, -band);
    if (brush.visible && !inner.isEmpty()) {
        if (shape == Shape::Rectangle) {
            painter_.fillRect(inner, brush.brush);
        } else {
            painter_.fillPath(outline(inner), brush.brush);
        }
    }
    if (band == 0) {
        return;
    }
    if (pen.style != Qt::SolidLine) {
        // A patterned pen is stroked along the middle of its band.
        const double half = band / 2.0;
        Outline(outline(QRectF(box).adjusted(half, half, -half, -half)), pen);
        return;
    }
    QPainterPath ring = outline(box);
    if (!inner.isEmpty()) {
        ring.addPath(outline(inner));
    }
    ring.setFillRule(Qt::OddEvenFill);
    painter_.fillPath(ring, pen.colour);
}

void MetafileCanvas::Rectangle(const QRect& box, const MetaPen& pen, const MetaBrush& brush) {
    Box(Shape::Rectangle, box, {}, pen, brush);
}

void MetafileCanvas::RoundedRectangle(const QRect& box, QSize corner, const MetaPen& pen,
                                      const MetaBrush& brush) {
    Box(Shape::Rounded, box, corner, pen, brush);
}

void MetafileCanvas::Ellipse(const QRect& box, const MetaPen& pen, const MetaBrush& brush) {
    Box(Shape::Ellipse, box, {}, pen, brush);
}

void MetafileCanvas::Arc(const QRect& box, double startDegrees, double sweepDegrees,
                         const MetaPen& pen) {
    if (!pen.visible) {
        return;
    }
    const QRectF r(box);
    QPainterPath path;
    path.arcMoveTo(r, startDegrees);
    path.arcTo(r, startDegrees, sweepDegrees);
    Outline(path, pen);
}

void MetafileCanvas::Pie(const QRect& box, double startDegrees, double sweepDegrees,
                         const MetaPen& pen, const MetaBrush& brush) {
    const QRectF r(box);
    QPainterPath path;
    path.moveTo(r.center());
    path.arcTo(r, startDegrees, sweepDegrees);
    path.closeSubpath();
    FillAndStroke(path, pen, brush);
}

void MetafileCanvas::Chord(const QRect& box, double startDegrees, double sweepDegrees,
                           const MetaPen& pen, const MetaBrush& brush) {
    const QRectF r(box);
    QPainterPath path;
    path.arcMoveTo(r, startDegrees);
    path.arcTo(r, startDegrees, sweepDegrees);
    path.closeSubpath();
    FillAndStroke(path, pen, brush);
}

void MetafileCanvas::Polygons(const std::vector<QPolygon>& polygons, Qt::FillRule rule,
                              const MetaPen& pen, const MetaBrush& brush) {
    QPainterPath path;
    path.setFillRule(rule);
    for (const QPolygon& polygon : polygons) {
        if (polygon.size() >= 2) {
            path.addPolygon(polygon);
            path.closeSubpath();
        }
    }
    FillAndStroke(path, pen, brush);
}

void MetafileCanvas::Polyline(const QPolygon& points, const MetaPen& pen) {
    if (!pen.visible || points.size() < 2) {
        return;
    }
    painter_.setPen(Stroke(pen));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(points);
    painter_.setPen(Qt::NoPen);
}

void MetafileCanvas::FillAndStroke(const QPainterPath& path, const MetaPen& pen,
                                   const MetaBrush& brush) {
    if (path.isEmpty()) {
        return;
    }
    if (brush.visible) {
        painter_.fillPath(path, brush.brush);
    }
    if (pen.visible) {
        Outline(path, pen);
    }
}

// Drawn rather than stroked: thin pens then take the line rasteriser's pixels, one per step.
void MetafileCanvas::Outline(const QPainterPath& path, const MetaPen& pen) {
    painter_.setPen(Stroke(pen));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
    painter_.setPen(Qt::NoPen);
}

} // namespace quorvel
