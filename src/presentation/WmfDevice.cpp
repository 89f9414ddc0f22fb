// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/WmfDevice.h"

#include "presentation/WmfBitmap.h"

#include <QFont>
#include <QGuiApplication>
#include <QRegion>

#include <libwmf/defs.h>
#include <libwmf/ipa.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace quorvel {
namespace {

// Pattern brushes are read again for every shape they fill; real ones are 8 x 8 tiles, and a
// larger one is drawn in its plain colour.
constexpr int kMaxPatternSide = 256;
// The background mode under which Text fills the text's bounding box with the background colour
// before drawing it.
constexpr int kOpaqueBackground = 2;
// Budget units (see DrawingBudget) for the work the painter does outside the canvas: finding a
// font it has not used before (a millisecond with fontconfig), laying out a text and drawing each
// glyph, and merging each rectangle into a clip region.
constexpr std::int64_t kPerNewFont = 1'500'000;
// For example, a new font plus a 10-character text at 20 px: the glyph box is 400 px, each glyph
// costs 2000 + 800 = 2800, and the total is 1,500,000 + 20,000 + 28,000 = 1,548,000 units.
constexpr std::int64_t kPerText = 20'000;
constexpr std::int64_t kPerGlyph = 2'000;
constexpr std::int64_t kPerGlyphPixel = 2;
constexpr std::int64_t kPerRegionRect = 4; // times the rectangles merged before it

// These do-nothing callbacks fill libwmf's device, flood and user-data slots without doing any
// work.
void Ignore(wmfAPI*) {}
void IgnoreFlood(wmfAPI*, wmfFlood_t*) {}
void IgnoreUserData(wmfAPI*, wmfUserData_t*) {}

// Every colour libwmf gives is drawn fully opaque.
QColor ToColour(const wmfRGB& c) {
    return QColor(c.r, c.g, c.b);
}

// The style is already masked to its dash bits. The alternate style is drawn dotted, and any
// unknown style is drawn solid.
Qt::PenStyle DashOf(unsigned style) {
    switch (style) {
    case PS_DASH:
        return Qt::DashLine;
    case PS_DOT:
    case PS_ALTERNATE:
        return Qt::DotLine;
    case PS_DASHDOT:
        return Qt::DashDotLine;
    case PS_DASHDOTDOT:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

// Any hatch not listed, the diagonal cross among them, falls to the diagonal-cross pattern.
Qt::BrushStyle HatchOf(unsigned hatch) {
    switch (hatch) {
    case HS_HORIZONTAL:
        return Qt::HorPattern;
    case HS_VERTICAL:
        return Qt::VerPattern;
    case HS_FDIAGONAL:
        return Qt::FDiagPattern;
    case HS_BDIAGONAL:
        return Qt::BDiagPattern;
    case HS_CROSS:
        return Qt::CrossPattern;
    default:
        return Qt::DiagCrossPattern;
    }
}

// libwmf gives arc ends relative to the centre with y downwards; the arc runs clockwise on
// screen from start to end, a full turn when they coincide.
void ArcAngles(const wmfD_Coord& start, const wmfD_Coord& end, double scaleX, double scaleY,
               double& startDegrees, double& sweepDegrees) {
    // Both ends are scaled per axis first, so unequal scaling keeps them on the right rays. With y
    // pointing down, atan2 yields a clockwise angle, while Qt measures counter-clockwise; negating
    // the start and the sweep converts. For start (1,0) and end (0,1): from 0, to 90, sweep -90, a
    // quarter turn from three o'clock down to six. Adding 720 keeps the fmod argument positive.
    // Equal ends give 0, which becomes a full 360.
    const double toDegrees = 180.0 / std::numbers::pi;
    const double from = std::atan2(start.y * scaleY, start.x * scaleX) * toDegrees;
    const double to = std::atan2(end.y * scaleY, end.x * scaleX) * toDegrees;
    double clockwise = std::fmod(to - from + 720.0, 360.0);
    if (clockwise <= 0.0) {
        clockwise = 360.0;
    }
    startDegrees = -from;
    sweepDegrees = -clockwise;
}

} // namespace

// The scale is image pixels per frame unit: a frame 1000 units wide drawn into 500 px gives 0.5.
// The divisor is at least 1e-6, so an empty frame never divides by zero.
WmfDevice::WmfDevice(QImage& image, const wmfD_Rect& frame, DrawingBudget& budget)
    : image_(image), budget_(budget), canvas_(image, budget), origin_(frame.TL),
      scaleX_(image.width() / std::max(1e-6, static_cast<double>(frame.BR.x - frame.TL.x))),
      scaleY_(image.height() / std::max(1e-6, static_cast<double>(frame.BR.y - frame.TL.y))) {}

// Points every device callback at this class's static handlers. Bitmap reading is routed through
// the checks in WmfBitmap. device_data is left null here, and every handler returns at once while
// Of(api) yields no device.
void WmfDevice::Install(wmfAPI* api) {
    auto* f = static_cast<wmfFunctionReference*>(api->function_reference);
    f->device_open = Ignore;
    f->device_close = Ignore;
    f->device_begin = Ignore;
    f->device_end = Ignore;
    // Flood fills need the finished picture under them; they are rare and left out.
    f->flood_interior = IgnoreFlood;
    f->flood_exterior = IgnoreFlood;
    f->draw_pixel = Pixel;
    f->draw_pie = Pie;
    f->draw_chord = Chord;
    f->draw_arc = Arc;
    f->draw_ellipse = Ellipse;
    f->draw_line = Line;
    f->poly_line = Polyline;
    f->draw_polygon = Polygon;
    f->draw_polypolygon = PolyPolygon;
    f->draw_rectangle = Rectangle;
    f->rop_draw = PatternFill;
    f->bmp_draw = Bitmap;
    f->bmp_read = ReadWmfBitmap;
    f->bmp_free = FreeWmfBitmap;
    f->draw_text = Text;
    f->udata_init = IgnoreUserData;
    f->udata_copy = IgnoreUserData;
    f->udata_set = IgnoreUserData;
    f->udata_free = IgnoreUserData;
    f->region_frame = RegionFrame;
    f->region_paint = RegionPaint;
    f->region_clip = RegionClip;
    api->device_data = nullptr;
}

// The frame's top-left corner maps to pixel (0,0). With origin (100,100) and scale 0.5, the point
// (300,200) maps to (100,50). A NaN coordinate maps to 0.
QPoint WmfDevice::Map(const wmfD_Coord& c) const {
    // Clamped so that a wild coordinate cannot overflow; the painter clips long before.
    auto pixel = [](double v) {
        return std::isnan(v) ? 0 : static_cast<int>(std::lround(std::clamp(v, -1e7, 1e7)));
    };
    return {pixel((c.x - origin_.x) * scaleX_), pixel((c.y - origin_.y) * scaleY_)};
}

QRect WmfDevice::Box(const wmfD_Coord& corner, const wmfD_Coord& opposite) const {
    return MetafileCanvas::BoxOf(Map(corner), Map(opposite));
}

// Uses only the horizontal scale. The result is at least 1 px and at most 100,000: a width of 3 at
// scale 0.5 gives 1.5, which rounds to 2.
int WmfDevice::Pixels(double length) const {
    const double pixels = std::fabs(length) * scaleX_;
    return std::max(1, static_cast<int>(std::lround(std::min(pixels, 1e5))));
}

// Sets the painter's composition mode for the drawing that follows, so each handler calls it
// first. R2_NOP returns false and the caller draws nothing. XOR, AND, OR and NOT map to raster
// ops. Every other mode draws over the picture; black and white are forced by PenOf and BrushOf.
bool WmfDevice::UseMixMode(const wmfDC* dc) {
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (dc->ROPmode) {
    case R2_NOP:
        return false;
    case R2_XORPEN:
        mode = QPainter::RasterOp_SourceXorDestination;
        break;
    case R2_MASKPEN:
        mode = QPainter::RasterOp_SourceAndDestination;
        break;
    case R2_MERGEPEN:
        mode = QPainter::RasterOp_SourceOrDestination;
        break;
    case R2_NOT:
        mode = QPainter::RasterOp_NotDestination;
        break;
    default:
        break;
    }
    canvas_.Painter().setCompositionMode(mode);
    return true;
}

MetaPen WmfDevice::PenOf(const wmfDC* dc) const {
    MetaPen pen;
    const wmfPen* p = dc->pen;
    // With no pen, or a null style, the pen is invisible and its other fields keep their defaults.
    pen.visible = p != nullptr && (p->lopnStyle & PS_STYLE_MASK) != PS_NULL;
    if (!pen.visible) {
        return pen;
    }
    pen.width = Pixels(p->width);
    pen.colour = ToColour(p->lopnColor);
    pen.style = DashOf(p->lopnStyle & PS_STYLE_MASK);
    // A thin pen leaves out the last pixel of a line, as a cosmetic pen does.
    const unsigned cap = p->lopnStyle & PS_ENDCAP_MASK;
    pen.cap = pen.width <= 1 || cap == PS_ENDCAP_FLAT
                  ? Qt::FlatCap
                  : (cap == PS_ENDCAP_SQUARE ? Qt::SquareCap : Qt::RoundCap);
    const unsigned join = p->lopnStyle & PS_JOIN_MASK;
    pen.join = join == PS_JOIN_MITER ? Qt::MiterJoin
                                     : (join == PS_JOIN_BEVEL ? Qt::BevelJoin : Qt::RoundJoin);
    // The black and white mix modes paint in that fixed colour, whatever colour the pen has.
    if (dc->ROPmode == R2_BLACK || dc->ROPmode == R2_WHITE) {
        pen.colour = dc->ROPmode == R2_BLACK ? Qt::black : Qt::white;
    }
    return pen;
}

// A pattern brush is decoded into a tile, and paid for from the budget, on every call, but only
// when each side is at most 256 px. A pattern that is too large, absent, unreadable or unpaid is
// drawn in the brush's plain colour. The budget is a reference, so a const method can still spend
// from it.
MetaBrush WmfDevice::BrushOf(wmfAPI* api, const wmfDC* dc) const {
    MetaBrush brush;
    const wmfBrush* b = dc->brush;
    brush.visible = b != nullptr && b->lbStyle != BS_NULL;
    if (!brush.visible) {
        return brush;
    }
    const QColor colour = ToColour(b->lbColor);
    if (b->lbStyle == BS_HATCHED) {
        brush.brush = QBrush(colour, HatchOf(b->lbHatch));
    } else if ((b->lbStyle == BS_PATTERN || b->lbStyle == BS_DIBPATTERN) &&
               b->bmp.data != nullptr && b->bmp.width <= kMaxPatternSide &&
               b->bmp.height <= kMaxPatternSide) {
        const QImage tile = WmfBitmapImage(api, b->bmp, 0, 0, b->bmp.width, b->bmp.height, budget_);
        brush.brush = tile.isNull() ? QBrush(colour) : QBrush(tile);
    } else {
        brush.brush = QBrush(colour);
    }
    if (dc->ROPmode == R2_BLACK || dc->ROPmode == R2_WHITE) {
        brush.brush = QBrush(dc->ROPmode == R2_BLACK ? Qt::black : Qt::white);
    }
    return brush;
}

// Always paints a plain source-over fill, whatever the mix mode. Each side is at least 1 px: a
// 1-unit pixel at scale 0.5 gives 0.5, which rounds to 1.
void WmfDevice::Pixel(wmfAPI* api, wmfDrawPixel_t* p) {
    WmfDevice* d = Of(api);
    if (d == nullptr) {
        return;
    }
    const QPoint at = d->Map(p->pt);
    const QSize size(
        std::max(1, static_cast<int>(std::lround(std::min(p->pixel_width * d->scaleX_, 1e5)))),
        std::max(1, static_cast<int>(std::lround(std::min(p->pixel_height * d->scaleY_, 1e5)))));
    d->canvas_.Painter().setCompositionMode(QPainter::CompositionMode_SourceOver);
    d->canvas_.Fill(QRect(at, size), ToColour(p->color));
}

// The mix mode is checked before any work is done. Only Pie and Chord read the brush, so a plain
// arc never pays to decode a pattern tile.
void WmfDevice::DrawArc(wmfAPI* api, wmfDrawArc_t* a, ArcKind kind) {
    if (!UseMixMode(a->dc)) {
        return;
    }
    double start = 0;
    double sweep = 0;
    ArcAngles(a->start, a->end, scaleX_, scaleY_, start, sweep);
    const QRect box = Box(a->TL, a->BR);
    switch (kind) {
    case ArcKind::Arc:
        canvas_.Arc(box, start, sweep, PenOf(a->dc));
        break;
    case ArcKind::Pie:
        canvas_.Pie(box, start, sweep, PenOf(a->dc), BrushOf(api, a->dc));
        break;
    case ArcKind::Chord:
        canvas_.Chord(box, start, sweep, PenOf(a->dc), BrushOf(api, a->dc));
        break;
    }
}

void WmfDevice::Pie(wmfAPI* api, wmfDrawArc_t* a) {
    if (WmfDevice* d = Of(api)) {
        d->DrawArc(api, a, ArcKind::Pie);
    }
}

void WmfDevice::Chord(wmfAPI* api, wmfDrawArc_t* a) {
    if (WmfDevice* d = Of(api)) {
        d->DrawArc(api, a, ArcKind::Chord);
    }
}

void WmfDevice::Arc(wmfAPI* api, wmfDrawArc_t* a) {
    if (WmfDevice* d = Of(api)) {
        d->DrawArc(api, a, ArcKind::Arc);
    }
}

void WmfDevice::Ellipse(wmfAPI* api, wmfDrawArc_t* a) {
    WmfDevice* d = Of(api);
    if (d != nullptr && d->UseMixMode(a->dc)) {
        d->canvas_.Ellipse(d->Box(a->TL, a->BR), d->PenOf(a->dc), d->BrushOf(api, a->dc));
    }
}

// A line is drawn as a two-point polyline, so it gets the same pen handling as any polyline.
void WmfDevice::Line(wmfAPI* api, wmfDrawLine_t* l) {
    WmfDevice* d = Of(api);
    if (d != nullptr && d->UseMixMode(l->dc)) {
        d->canvas_.Polyline(QPolygon({d->Map(l->from), d->Map(l->to)}), d->PenOf(l->dc));
    }
}

// A missing point list draws nothing. A count of 0 passes an empty polygon on to the canvas.
void WmfDevice::Polyline(wmfAPI* api, wmfPolyLine_t* p) {
    WmfDevice* d = Of(api);
    if (d == nullptr || p->pt == nullptr || !d->UseMixMode(p->dc)) {
        return;
    }
    QPolygon points;
    for (unsigned i = 0; i < p->count; ++i) {
        points << d->Map(p->pt[i]);
    }
    d->canvas_.Polyline(points, d->PenOf(p->dc));
}

void WmfDevice::Polygon(wmfAPI* api, wmfPolyLine_t* p) {
    WmfDevice* d = Of(api);
    if (d == nullptr || p->pt == nullptr || !d->UseMixMode(p->dc)) {
        return;
    }
    QPolygon points;
    for (unsigned i = 0; i < p->count; ++i) {
        points << d->Map(p->pt[i]);
    }
    // WINDING maps to Qt's winding rule; any other fill mode maps to odd-even.
    const Qt::FillRule rule = p->dc->polyfillmode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    d->canvas_.Polygons({points}, rule, d->PenOf(p->dc), d->BrushOf(api, p->dc));
}

void WmfDevice::PolyPolygon(wmfAPI* api, wmfPolyPoly_t* p) {
    WmfDevice* d = Of(api);
    if (d == nullptr || p->pt == nullptr || p->count == nullptr || !d->UseMixMode(p->dc)) {
        return;
    }
    std::vector<QPolygon> polygons;
    for (unsigned i = 0; i < p->npoly; ++i) {
        QPolygon points;
        // A null point list for one polygon adds an empty polygon rather than stopping the rest.
        for (unsigned j = 0; p->pt[i] != nullptr && j < p->count[i]; ++j) {
            points << d->Map(p->pt[i][j]);
        }
        polygons.push_back(points);
    }
    const Qt::FillRule rule = p->dc->polyfillmode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    d->canvas_.Polygons(polygons, rule, d->PenOf(p->dc), d->BrushOf(api, p->dc));
}

void WmfDevice::Rectangle(wmfAPI* api, wmfDrawRectangle_t* r) {
    WmfDevice* d = Of(api);
    if (d == nullptr || !d->UseMixMode(r->dc)) {
        return;
    }
    const QRect box = d->Box(r->TL, r->BR);
    // Rounded corners are used only when both corner sizes are positive. The corner width goes
    // through Pixels and is at least 1 px; the height is scaled vertically and is not raised to 1.
    if (r->width > 0 && r->height > 0) {
        const QSize corner(d->Pixels(r->width),
                           static_cast<int>(std::lround(std::min(r->height * d->scaleY_, 1e5))));
        d->canvas_.RoundedRectangle(box, corner, d->PenOf(r->dc), d->BrushOf(api, r->dc));
    } else {
        d->canvas_.Rectangle(box, d->PenOf(r->dc), d->BrushOf(api, r->dc));
    }
}

// The mode is first reset to source-over, because an earlier handler may have left a raster op
// set. BLACKNESS and WHITENESS fill a fixed colour. DSTINVERT inverts the destination, so the fill
// colour does not matter. PATINVERT XORs the brush in, and any other operation paints the brush
// over. An invisible brush leaves the box untouched.
void WmfDevice::PatternFill(wmfAPI* api, wmfROP_Draw_t* r) {
    WmfDevice* d = Of(api);
    if (d == nullptr) {
        return;
    }
    QPainter& painter = d->canvas_.Painter();
    const QRect box = d->Box(r->TL, r->BR);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    switch (r->ROP) {
    case BLACKNESS:
        d->canvas_.Fill(box, Qt::black);
        return;
    case WHITENESS:
        d->canvas_.Fill(box, Qt::white);
        return;
    case DSTINVERT:
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        d->canvas_.Fill(box, Qt::black);
        return;
    case PATINVERT:
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        break;
    default:
        break;
    }
    const MetaBrush brush = d->BrushOf(api, r->dc);
    if (brush.visible) {
        d->canvas_.Fill(box, brush.brush);
    }
}

// The crop is read, and paid for, before anything is set up, so an unreadable bitmap changes
// nothing. The target runs from pt to pt plus the crop size times the pixel size, in metafile
// units, and the image is scaled to fit it. SRCAND, SRCPAINT and SRCINVERT map to raster ops; any
// other type paints over.
void WmfDevice::Bitmap(wmfAPI* api, wmfBMP_Draw_t* b) {
    WmfDevice* d = Of(api);
    if (d == nullptr) {
        return;
    }
    const QImage source =
        WmfBitmapImage(api, b->bmp, b->crop.x, b->crop.y, b->crop.w, b->crop.h, d->budget_);
    if (source.isNull()) {
        return;
    }
    const QPoint at = d->Map(b->pt);
    const wmfD_Coord far{static_cast<float>(b->pt.x + b->crop.w * b->pixel_width),
                         static_cast<float>(b->pt.y + b->crop.h * b->pixel_height)};
    const QRect target = MetafileCanvas::BoxOf(at, d->Map(far));
    QPainter& painter = d->canvas_.Painter();
    switch (b->type) {
    case SRCAND:
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        break;
    case SRCPAINT:
        painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        break;
    case SRCINVERT:
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        break;
    default:
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    }
    d->canvas_.Image(target, source);
}

void WmfDevice::Text(wmfAPI* api, wmfDrawText_t* t) {
    WmfDevice* d = Of(api);
    // Fonts need the application object; a picture loaded without one shows no text.
    if (d == nullptr || t->str == nullptr || t->dc->font == nullptr ||
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr ||
        !d->UseMixMode(t->dc)) {
        return;
    }
    const wmfFont* f = t->dc->font;
    // Font sizes stay within 1 px and twice the image's larger side.
    const int largest = 2 * std::max(d->image_.width(), d->image_.height());
    QFont font(QString::fromLatin1(f->lfFaceName != nullptr ? f->lfFaceName : ""));
    font.setPixelSize(std::clamp(
        static_cast<int>(std::lround(std::min(t->font_height * d->scaleY_, 1e6))), 1, largest));
    if (f->lfWeight > 0) {
        // The weight is kept within 100..900 and passed to Qt unchanged.
        font.setWeight(static_cast<QFont::Weight>(std::clamp<int>(f->lfWeight, 100, 900)));
    }
    font.setItalic(f->lfItalic != 0);
    font.setUnderline(f->lfUnderline != 0);
    font.setStrikeOut(f->lfStrikeOut != 0);
    font.setStyleStrategy(QFont::NoAntialias);
    const QString text = QString::fromLatin1(t->str);
    // Each glyph's area is taken as the pixel size squared, capped at the image's area.
    const std::int64_t glyphBox =
        std::min(static_cast<std::int64_t>(font.pixelSize()) * font.pixelSize(),
                 static_cast<std::int64_t>(d->image_.width()) * d->image_.height());
    // A font counts as seen only after it has been paid for, so an unpaid new font is charged
    // again on its next use.
    const bool newFont = !d->fontsUsed_.contains(font.key());
    if (!d->canvas_.Spend((newFont ? kPerNewFont : 0) + kPerText +
                          text.size() * (kPerGlyph + glyphBox * kPerGlyphPixel))) {
        return;
    }
    d->fontsUsed_.insert(font.key());

    QPainter& painter = d->canvas_.Painter();
    // save and restore keep this text's transform and font from reaching later handlers.
    painter.save();
    painter.translate(d->Map(t->pt));
    // Escapement is in tenths of a degree, counter-clockwise. Qt rotates clockwise when y points
    // down, so 900 becomes rotate(-90).
    painter.rotate(-f->lfEscapement / 10.0);
    painter.setFont(font);
    if (t->dc->bgmode == kOpaqueBackground) {
        const QRect back = painter.fontMetrics().boundingRect(text);
        painter.fillRect(back, ToColour(t->dc->bgcolor));
    }
    painter.setPen(ToColour(t->dc->textcolor));
    // The translated point becomes the text's baseline origin.
    painter.drawText(QPoint(0, 0), text);
    painter.restore();
}

// Outlines each rectangle without filling it, using a pen r->width wide in the brush's colour. The
// pen's other fields keep their defaults.
void WmfDevice::RegionFrame(wmfAPI* api, wmfPolyRectangle_t* r) {
    WmfDevice* d = Of(api);
    if (d == nullptr || r->TL == nullptr || r->BR == nullptr || !d->UseMixMode(r->dc)) {
        return;
    }
    MetaPen pen;
    pen.width = d->Pixels(r->width);
    const MetaBrush brush = d->BrushOf(api, r->dc);
    pen.colour = brush.brush.color();
    MetaBrush hollow;
    hollow.visible = false;
    for (unsigned i = 0; i < r->count; ++i) {
        d->canvas_.Rectangle(d->Box(r->TL[i], r->BR[i]), pen, hollow);
    }
}

// Fills each rectangle with the brush and draws no outline.
void WmfDevice::RegionPaint(wmfAPI* api, wmfPolyRectangle_t* r) {
    WmfDevice* d = Of(api);
    if (d == nullptr || r->TL == nullptr || r->BR == nullptr || !d->UseMixMode(r->dc)) {
        return;
    }
    MetaPen none;
    none.visible = false;
    const MetaBrush brush = d->BrushOf(api, r->dc);
    for (unsigned i = 0; i < r->count; ++i) {
        d->canvas_.Rectangle(d->Box(r->TL[i], r->BR[i]), none, brush);
    }
}

void WmfDevice::RegionClip(wmfAPI* api, wmfPolyRectangle_t* r) {
    WmfDevice* d = Of(api);
    if (d == nullptr) {
        return;
    }
    QPainter& painter = d->canvas_.Painter();
    // An empty or missing list turns clipping off.
    if (r->count == 0 || r->TL == nullptr || r->BR == nullptr) {
        painter.setClipping(false);
        return;
    }
    // Merging costs grow with the square of the count: 100 rectangles cost 100 * 100 * 4 / 2 =
    // 20,000 units. Capping the count at 2^24 keeps that product within 64 bits. When the cost
    // cannot be paid, the previous clip stays.
    const std::int64_t rects = std::min<std::int64_t>(r->count, 1 << 24);
    if (!d->canvas_.Spend(rects * rects * kPerRegionRect / 2)) {
        return;
    }
    QRegion region;
    for (unsigned i = 0; i < r->count; ++i) {
        region += d->Box(r->TL[i], r->BR[i]);
    }
    // The merged region replaces any earlier clip; it is not intersected with it.
    painter.setClipRegion(region);
}

} // namespace quorvel
