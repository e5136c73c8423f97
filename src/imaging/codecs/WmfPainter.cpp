#include "WmfPainter.h"

#include "MetafileBitmap.h"
#include "MetafileSize.h"
#include "MetafileText.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

#include <libwmf/defs.h>
#include <libwmf/ipa.h>
#include <libwmf/macro.h>

namespace imaging {
namespace {

using Canvas = WmfCanvas;

// libwmf frees what it allocated itself: the device data is a slot holding the canvas.
Canvas*& canvasSlot(wmfAPI* api) {
    return *static_cast<Canvas**>(api->device_data);
}
Canvas* canvasOf(wmfAPI* api) {
    return api->device_data ? canvasSlot(api) : nullptr;
}

QColor colour(const wmfRGB& rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}
QPointF point(const wmfD_Coord& c) {
    return QPointF(c.x, c.y);
}
QRectF rectangle(const wmfD_Coord& a, const wmfD_Coord& b) {
    return QRectF(point(a), point(b)).normalized();
}

// The picture's pixels per device unit, across and down.
double scaleX(const Canvas& c) {
    return std::hypot(c.toPicture.m11(), c.toPicture.m12());
}
double scaleY(const Canvas& c) {
    return std::hypot(c.toPicture.m21(), c.toPicture.m22());
}

// A part of a bitmap as libwmf decoded it, within the bitmap; libwmf counts its rows from the
// bottom, as a DIB stores them.
QImage imageOf(wmfAPI* api, wmfBMP* bmp, int left, int bottom, int width, int height) {
    width = std::min(width, bmp->width - left);
    height = std::min(height, bmp->height - bottom);
    if (!bmp->data || width <= 0 || height <= 0)
        return {};
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(height - 1 - y));
        for (int x = 0; x < width; ++x) {
            wmfRGB rgb{};
            const int opacity = wmf_ipa_bmp_color(api, bmp, &rgb, static_cast<unsigned>(left + x),
                                                  static_cast<unsigned>(bottom + y));
            row[x] = opacity < 0 ? 0 : qRgb(rgb.r, rgb.g, rgb.b);
        }
    }
    return image;
}

Qt::BrushStyle hatch(int style) {
    switch (style) {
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

QBrush brushOf(wmfAPI* api, wmfDC* dc) {
    wmfBrush* b = WMF_DC_BRUSH(dc);
    if (!b || WMF_BRUSH_STYLE(b) == BS_NULL)
        return Qt::NoBrush;
    switch (WMF_BRUSH_STYLE(b)) {
    case BS_HATCHED:
        return QBrush(colour(*WMF_BRUSH_COLOR(b)), hatch(WMF_BRUSH_HATCH(b)));
    case BS_PATTERN:
    case BS_DIBPATTERN:
    case BS_DIBPATTERNPT: {
        wmfBMP* bmp = WMF_BRUSH_BITMAP(b);
        Canvas* c = canvasOf(api);
        if (!c || c->tileOf != bmp->data || !bmp->data) {
            const QImage tile = imageOf(api, bmp, 0, 0, bmp->width, bmp->height);
            if (!c)
                return tile.isNull() ? QBrush(colour(*WMF_BRUSH_COLOR(b))) : QBrush(tile);
            c->tile = tile;
            c->tileOf = bmp->data;
        }
        if (!c->tile.isNull())
            return QBrush(c->tile);
        break;
    }
    default:
        break;
    }
    return QBrush(colour(*WMF_BRUSH_COLOR(b)));
}

Qt::PenStyle dashes(int style) {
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

QPen penOf(const Canvas& c, wmfDC* dc) {
    wmfPen* p = WMF_DC_PEN(dc);
    if (!p || WMF_PEN_STYLE(p) == PS_NULL)
        return Qt::NoPen;
    QPen pen(colour(*WMF_PEN_COLOR(p)));
    // Windows draws a pen thinner than a pixel one pixel wide.
    const double width = WMF_PEN_WIDTH(p);
    if (width * std::min(scaleX(c), scaleY(c)) <= 1.0) {
        pen.setCosmetic(true);
        pen.setWidthF(1.0);
    } else {
        pen.setWidthF(width);
    }
    pen.setStyle(dashes(WMF_PEN_STYLE(p)));
    switch (WMF_PEN_ENDCAP(p)) {
    case PS_ENDCAP_SQUARE:
        pen.setCapStyle(Qt::SquareCap);
        break;
    case PS_ENDCAP_FLAT:
        pen.setCapStyle(Qt::FlatCap);
        break;
    default:
        pen.setCapStyle(Qt::RoundCap);
        break;
    }
    switch (WMF_PEN_JOIN(p)) {
    case PS_JOIN_BEVEL:
        pen.setJoinStyle(Qt::BevelJoin);
        break;
    case PS_JOIN_MITER:
        pen.setJoinStyle(Qt::MiterJoin);
        break;
    default:
        pen.setJoinStyle(Qt::RoundJoin);
        break;
    }
    return pen;
}

// The painter set to draw in device units, inside the clipping region.
class Drawing {
public:
    explicit Drawing(const Canvas& c) : painter_(*c.painter) {
        painter_.save();
        painter_.setTransform(c.toPicture);
        if (!c.clip.isEmpty())
            painter_.setClipPath(c.clip);
    }
    ~Drawing() { painter_.restore(); }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    QPainter* operator->() { return &painter_; }

private:
    QPainter& painter_;
};

// A shape filled with the brush (a hatch over the background colour when the background is
// opaque), then outlined with the pen.
void paint(wmfAPI* api, wmfDC* dc, QPainterPath path, bool filled) {
    Canvas* c = canvasOf(api);
    if (!c || !c->painter)
        return;
    Drawing p(*c);
    if (filled) {
        path.setFillRule(WMF_DC_POLYFILL(dc) == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
        const QBrush brush = brushOf(api, dc);
        if (brush.style() >= Qt::HorPattern && brush.style() <= Qt::DiagCrossPattern &&
            WMF_DC_OPAQUE(dc))
            p->fillPath(path, colour(*WMF_DC_BACKGROUND(dc)));
        if (brush.style() != Qt::NoBrush)
            p->fillPath(path, brush);
    }
    const QPen pen = penOf(*c, dc);
    if (pen.style() != Qt::NoPen)
        p->strokePath(path, pen);
}

// The angles of an arc from its start and end points. libwmf gives them from the centre and
// turned so that the arc runs clockwise on the picture from start to end: counter-clockwise
// from end to start, as Qt turns.
QPainterPath arcPath(const wmfDrawArc_t* arc, bool fromCentre, bool closed) {
    const QRectF box = rectangle(arc->TL, arc->BR);
    const QPointF centre = box.center();
    const auto angle = [&](const wmfD_Coord& c) {
        return std::atan2(-c.y * box.width(), c.x * box.height()) * 180.0 / M_PI;
    };
    const double start = angle(arc->end);
    double span = angle(arc->start) - start;
    if (span <= 0)
        span += 360.0;
    QPainterPath path;
    if (fromCentre)
        path.moveTo(centre);
    else
        path.arcMoveTo(box, start);
    path.arcTo(box, start, span);
    if (closed)
        path.closeSubpath();
    return path;
}

void drawArc(wmfAPI* api, wmfDrawArc_t* arc) {
    paint(api, arc->dc, arcPath(arc, false, false), false);
}
void drawPie(wmfAPI* api, wmfDrawArc_t* arc) {
    paint(api, arc->dc, arcPath(arc, true, true), true);
}
void drawChord(wmfAPI* api, wmfDrawArc_t* arc) {
    paint(api, arc->dc, arcPath(arc, false, true), true);
}

void drawEllipse(wmfAPI* api, wmfDrawArc_t* arc) {
    QPainterPath path;
    path.addEllipse(rectangle(arc->TL, arc->BR));
    paint(api, arc->dc, path, true);
}

void drawLine(wmfAPI* api, wmfDrawLine_t* line) {
    QPainterPath path(point(line->from));
    path.lineTo(point(line->to));
    paint(api, line->dc, path, false);
}

QPainterPath pathThrough(const wmfD_Coord* points, int count, bool closed) {
    QPainterPath path;
    for (int i = 0; i < count; ++i)
        i == 0 ? path.moveTo(point(points[i])) : path.lineTo(point(points[i]));
    if (closed && count > 0)
        path.closeSubpath();
    return path;
}

void polyLine(wmfAPI* api, wmfPolyLine_t* line) {
    paint(api, line->dc, pathThrough(line->pt, line->count, false), false);
}

void drawPolygon(wmfAPI* api, wmfPolyLine_t* polygon) {
    paint(api, polygon->dc, pathThrough(polygon->pt, polygon->count, true), true);
}

void drawPolyPolygon(wmfAPI* api, wmfPolyPoly_t* polygons) {
    QPainterPath path;
    for (int i = 0; i < polygons->npoly; ++i)
        if (polygons->pt[i])
            path.addPath(pathThrough(polygons->pt[i], polygons->count[i], true));
    paint(api, polygons->dc, path, true);
}

void drawRectangle(wmfAPI* api, wmfDrawRectangle_t* r) {
    QPainterPath path;
    // The corners' ellipses are given by their axes.
    if (r->width > 0 && r->height > 0)
        path.addRoundedRect(rectangle(r->TL, r->BR), r->width / 2, r->height / 2);
    else
        path.addRect(rectangle(r->TL, r->BR));
    paint(api, r->dc, path, true);
}

void drawPixel(wmfAPI* api, wmfDrawPixel_t* pixel) {
    Canvas* c = canvasOf(api);
    if (!c || !c->painter)
        return;
    Drawing p(*c);
    p->fillRect(QRectF(point(pixel->pt), QSizeF(pixel->pixel_width, pixel->pixel_height)),
                colour(pixel->color));
}

// PatBlt: the raster operations that paint without reading the picture.
void ropDraw(wmfAPI* api, wmfROP_Draw_t* rop) {
    constexpr unsigned kPatCopy = 0x00F00021, kBlackness = 0x00000042, kWhiteness = 0x00FF0062;
    Canvas* c = canvasOf(api);
    if (!c || !c->painter)
        return;
    Drawing p(*c);
    const QRectF box = rectangle(rop->TL, rop->BR);
    switch (rop->ROP) {
    case kPatCopy:
        p->fillRect(box, brushOf(api, rop->dc));
        break;
    case kBlackness:
        p->fillRect(box, Qt::black);
        break;
    case kWhiteness:
        p->fillRect(box, Qt::white);
        break;
    default:
        break;
    }
}

void bmpDraw(wmfAPI* api, wmfBMP_Draw_t* draw) {
    Canvas* c = canvasOf(api);
    if (!c || !c->painter)
        return;
    const QImage image =
        imageOf(api, &draw->bmp, draw->crop.x, draw->crop.y, draw->crop.w, draw->crop.h);
    if (image.isNull())
        return;
    const QRectF target(point(draw->pt), QSizeF(draw->pixel_width * draw->crop.w,
                                                draw->pixel_height * draw->crop.h));
    Drawing p(*c);
    // Reduced, a bitmap is smoothed; enlarged, its pixels stay sharp, as Windows stretches.
    const QRectF onPicture = c->toPicture.mapRect(target.normalized());
    p->setRenderHint(QPainter::SmoothPixmapTransform,
                     onPicture.width() < image.width() || onPicture.height() < image.height());
    p->drawImage(target.normalized(), image);
}

// libwmf's reader allocates the palette and pixels a bitmap's header announces before it
// reads them: a bitmap that does not fit its record, or is beyond what is left of the budget,
// is not read, and libwmf goes on as with one it cannot read (not drawn; a brush of it paints
// its colour). Bitmaps are counted when read, never given back: a pattern brush keeps its own
// until it is deleted.
// A bitmap freed forgets its tile: its memory may serve another bitmap next.
void bmpFree(wmfAPI* api, wmfBMP* bmp) {
    if (Canvas* c = canvasOf(api); c && bmp && c->tileOf == bmp->data) {
        c->tileOf = nullptr;
        c->tile = {};
    }
    wmf_ipa_bmp_free(api, bmp);
}

void bmpRead(wmfAPI* api, wmfBMP_Read_t* read) {
    read->bmp.data = nullptr;
    Canvas* c = canvasOf(api);
    const auto bytes = wmfBitmapBytes(QByteArrayView(read->buffer, read->buffer ? read->length : 0),
                                      read->width, read->height);
    if (!c || !bytes || *bytes > c->bitmapBytes)
        return;
    c->bitmapBytes -= *bytes;
    wmf_ipa_bmp_read(api, read);
}

void drawText(wmfAPI* api, wmfDrawText_t* t) {
    Canvas* c = canvasOf(api);
    wmfFont* f = WMF_DC_FONT(t->dc);
    if (!c || !c->painter || !f || !t->str)
        return;
    const QString face = f->lfFaceName ? QString::fromLatin1(f->lfFaceName) : QString();
    const QString text = metafileText(QByteArrayView(t->str), WMF_FONT_CHARSET(f), face);
    Drawing p(*c);
    const QColor background = colour(*WMF_DC_BACKGROUND(t->dc));
    if (t->flags & ETO_OPAQUE)
        p->fillRect(rectangle(t->TL, t->BR), background);
    if (text.isEmpty())
        return;
    if (WMF_DC_OPAQUE(t->dc))
        p->fillPath(
            pathThrough(std::array{t->bbox.TL, t->bbox.TR, t->bbox.BR, t->bbox.BL}.data(), 4, true),
            background);
    // The font is sized in the picture's pixels along the text's height, and stretched across
    // as the picture is, so that glyphs are drawn at their size rather than scaled.
    const double down = scaleY(*c), across = scaleX(*c);
    // Symbol fonts map their own codes, not Unicode's Greek and signs, to their glyphs: the
    // text, now in Unicode, is drawn with a serif font, as the Symbol font's letters are.
    QFont font(isSymbolFont(WMF_FONT_CHARSET(f), face) ? QStringLiteral("serif") : face);
    // A height beyond any picture's is a damaged record: it is drawn no taller than that.
    constexpr double kTallest = 4.0 * kMaxDrawnSide;
    font.setPixelSize(
        static_cast<int>(std::lround(std::clamp(t->font_height * down, 1.0, kTallest))));
    // Windows weights are Qt's (400 normal, 700 bold); 0 asks for the default.
    const int weight = WMF_FONT_WEIGHT(f);
    font.setWeight(weight == 0 ? QFont::Normal
                               : static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    font.setItalic(WMF_FONT_ITALIC(f) != 0);
    font.setUnderline(WMF_TEXT_UNDERLINE(f) != 0);
    font.setStrikeOut(WMF_TEXT_STRIKEOUT(f) != 0);
    if (const int stretch = static_cast<int>(std::lround(100.0 * across / down)); stretch != 100)
        font.setStretch(std::clamp(stretch, 1, 4000));
    const QPointF at = c->toPicture.map(point(t->pt));
    p->resetTransform();
    p->translate(at);
    if (const double angle = WMF_TEXT_ANGLE(f) * 180.0 / M_PI; angle != 0)
        p->rotate(-angle);
    p->setFont(font);
    p->setPen(colour(*WMF_DC_TEXTCOLOR(t->dc)));
    p->drawText(QPointF(0, 0), text);
}

QPainterPath rectanglesOf(const wmfPolyRectangle_t* r) {
    QPainterPath path;
    for (unsigned i = 0; i < r->count; ++i)
        path.addRect(rectangle(r->TL[i], r->BR[i]));
    return path;
}

void regionPaint(wmfAPI* api, wmfPolyRectangle_t* r) {
    Canvas* c = canvasOf(api);
    if (!c || !c->painter)
        return;
    Drawing p(*c);
    p->fillPath(rectanglesOf(r), brushOf(api, r->dc));
}

// A region's outline: each rectangle less the same rectangle brought in by the thickness.
void regionFrame(wmfAPI* api, wmfPolyRectangle_t* r) {
    Canvas* c = canvasOf(api);
    if (!c || !c->painter)
        return;
    QPainterPath frame;
    for (unsigned i = 0; i < r->count; ++i) {
        const QRectF outer = rectangle(r->TL[i], r->BR[i]);
        QPainterPath ring;
        ring.addRect(outer);
        ring.addRect(outer.adjusted(r->width, r->height, -r->width, -r->height));
        frame.addPath(ring);
    }
    Drawing p(*c);
    p->fillPath(frame, brushOf(api, r->dc));
}

void regionClip(wmfAPI* api, wmfPolyRectangle_t* r) {
    if (Canvas* c = canvasOf(api))
        c->clip = rectanglesOf(r).simplified();
}

void nothing(wmfAPI*) {}
void nothingForData(wmfAPI*, wmfUserData_t*) {}
void nothingToFlood(wmfAPI*, wmfFlood_t*) {}

} // namespace

void wmfPainterDevice(wmfAPI* api) {
    auto* f = static_cast<wmfFunctionReference*>(wmf_malloc(api, sizeof(wmfFunctionReference)));
    api->device_data = wmf_malloc(api, sizeof(Canvas*));
    if (!f || !api->device_data) {
        api->err = wmf_E_InsMem;
        return;
    }
    *f = wmfFunctionReference{};
    canvasSlot(api) = nullptr;
    api->function_reference = f;
    f->device_open = nothing;
    f->device_close = nothing;
    f->device_begin = nothing;
    f->device_end = nothing;
    f->flood_interior = nothingToFlood;
    f->flood_exterior = nothingToFlood;
    f->draw_pixel = drawPixel;
    f->draw_pie = drawPie;
    f->draw_chord = drawChord;
    f->draw_arc = drawArc;
    f->draw_ellipse = drawEllipse;
    f->draw_line = drawLine;
    f->poly_line = polyLine;
    f->draw_polygon = drawPolygon;
    f->draw_polypolygon = drawPolyPolygon;
    f->draw_rectangle = drawRectangle;
    f->rop_draw = ropDraw;
    f->bmp_draw = bmpDraw;
    f->bmp_read = bmpRead;
    f->bmp_free = bmpFree;
    f->draw_text = drawText;
    f->udata_init = nothingForData;
    f->udata_copy = nothingForData;
    f->udata_set = nothingForData;
    f->udata_free = nothingForData;
    f->region_frame = regionFrame;
    f->region_paint = regionPaint;
    f->region_clip = regionClip;
}

void setWmfCanvas(wmfAPI* api, WmfCanvas* canvas) {
    if (api->device_data)
        canvasSlot(api) = canvas;
}

} // namespace imaging
