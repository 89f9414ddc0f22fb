// SPDX-License-Identifier: GPL-3.0-or-later
// A libwmf device layer that draws through MetafileCanvas. libwmf's own raster device fills
// shapes without clipping them to the picture and draws wide pens at a cost growing with the
// square of their width, so a metafile with large coordinates could keep it busy for minutes;
// QPainter clips first and costs what the picture costs.
#pragma once

#include "presentation/MetafileCanvas.h"

#include <QImage>
#include <QSet>
#include <QString>

#include <libwmf/api.h>
#include <libwmf/ipa.h>

namespace quorvel {

class WmfDevice {
  public:
    // The frame is the part of libwmf's coordinate space (points) that fills the image. All
    // drawing is paid for from the budget.
    WmfDevice(QImage& image, const wmfD_Rect& frame, DrawingBudget& budget);

    // The device-layer function for wmfAPI_Options; it installs the drawing callbacks.
    static void Install(wmfAPI* api);
    // Hands this device to the callbacks of an API created with Install().
    void Attach(wmfAPI* api) { api->device_data = this; }

  private:
    static void Pixel(wmfAPI* api, wmfDrawPixel_t* p);
    static void Pie(wmfAPI* api, wmfDrawArc_t* a);
    static void Chord(wmfAPI* api, wmfDrawArc_t* a);
    static void Arc(wmfAPI* api, wmfDrawArc_t* a);
    static void Ellipse(wmfAPI* api, wmfDrawArc_t* a);
    static void Line(wmfAPI* api, wmfDrawLine_t* l);
    static void Polyline(wmfAPI* api, wmfPolyLine_t* p);
    static void Polygon(wmfAPI* api, wmfPolyLine_t* p);
    static void PolyPolygon(wmfAPI* api, wmfPolyPoly_t* p);
    static void Rectangle(wmfAPI* api, wmfDrawRectangle_t* r);
    static void PatternFill(wmfAPI* api, wmfROP_Draw_t* r);
    static void Bitmap(wmfAPI* api, wmfBMP_Draw_t* b);
    static void Text(wmfAPI* api, wmfDrawText_t* t);
    static void RegionFrame(wmfAPI* api, wmfPolyRectangle_t* r);
    static void RegionPaint(wmfAPI* api, wmfPolyRectangle_t* r);
    static void RegionClip(wmfAPI* api, wmfPolyRectangle_t* r);

    enum class ArcKind { Arc, Pie, Chord };
    static WmfDevice* Of(wmfAPI* api) { return static_cast<WmfDevice*>(api->device_data); }

    QPoint Map(const wmfD_Coord& c) const;
    QRect Box(const wmfD_Coord& corner, const wmfD_Coord& opposite) const;
    int Pixels(double length) const;
    // False when the mix mode leaves the picture unchanged.
    bool UseMixMode(const wmfDC* dc);
    MetaPen PenOf(const wmfDC* dc) const;
    MetaBrush BrushOf(wmfAPI* api, const wmfDC* dc) const;
    void DrawArc(wmfAPI* api, wmfDrawArc_t* a, ArcKind kind);

    QImage& image_;
    DrawingBudget& budget_;
    MetafileCanvas canvas_;
    wmfD_Coord origin_;
    double scaleX_;
    double scaleY_;
    QSet<QString> fontsUsed_; // by QFont::key(); Qt keeps them ready
};

} // namespace quorvel
