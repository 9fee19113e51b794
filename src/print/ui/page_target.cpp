/*
 * Draws each call up to twice: on a recorder when a record list was given, then through the
 * painter. The recorded primitives move into the caller's list at once, in drawing order. With a
 * sheetScale above 0, lines and unfilled boxes are painted here with a pen sized for the sheet;
 * everything else goes to QPainterTarget, as it all does at scale 0.
 */
#include "print/ui/page_target.h"

#include <QBrush>
#include <QColor>
#include <QPen>

#include <algorithm>

namespace veltrano {

PageTarget::PageTarget(QPainter& painter, QSize pixels, std::vector<RecordedPrimitive>* record,
                       double sheetScale)
    : QPainterTarget(painter, pixels, TargetKind::Printer, CanvasOwner::PrintPreview),
      record_(record), sheetScale_(sheetScale),
      recorder_(TargetKind::Printer, CanvasOwner::PrintPreview, pixels.width(), pixels.height()) {}

// Copies the state anew for each call, since the public fields can change between two calls. Null
// means no record is wanted, and the caller then skips Keep.
RecordingTarget* PageTarget::Recorder() {
    if (!record_) return nullptr;
    recorder_.primitives.clear();
    recorder_.ScaleLeft = ScaleLeft;
    recorder_.ScaleTop = ScaleTop;
    recorder_.ScaleWidth = ScaleWidth;
    recorder_.ScaleHeight = ScaleHeight;
    recorder_.DrawWidth = DrawWidth;
    recorder_.drawStyle = drawStyle;
    recorder_.fillStyle = fillStyle;
    recorder_.FillColor = FillColor;
    recorder_.ForeColor = ForeColor;
    recorder_.Font = Font;
    return &recorder_;
}

// Needs a Recorder() that returned non-null just before, because record_ is used unchecked.
void PageTarget::Keep() {
    for (RecordedPrimitive& p : recorder_.primitives)
        record_->push_back(std::move(p));
    recorder_.primitives.clear();
}

QPen PageTarget::SheetPen(Rgb colour) const {
    QPen pen(QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)));
    // A cosmetic pen ignores the painter's scaling, so the width is scaled by hand: at sheetScale
    // 0.1 a DrawWidth of 25 gives 2.5 sheet pixels, and one of 8 gives 0.8, raised to 1.
    pen.setCosmetic(true);
    pen.setWidthF(std::max(1.0, std::max(1.0f, DrawWidth) * sheetScale_));
    pen.setStyle(drawStyle == DrawStyle::Dash  ? Qt::DashLine
                 : drawStyle == DrawStyle::Dot ? Qt::DotLine
                                               : Qt::SolidLine);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void PageTarget::Line(double x1, double y1, double x2, double y2, Rgb colour) {
    if (RecordingTarget* r = Recorder()) r->Line(x1, y1, x2, y2, colour), Keep();
    if (sheetScale_ > 0) {
        QPainter& p = painter();
        p.setPen(SheetPen(colour));
        const QPointF a(ToPixelX(x1), ToPixelY(y1)), b(ToPixelX(x2), ToPixelY(y2));
        // Noted in page pixels with the unscaled width, so the figures are those of the printer's
        // page and not of the smaller sheet.
        NoteInkLine(a.x(), a.y(), b.x(), b.y(), std::max(1.0f, DrawWidth));
        p.drawLine(a, b);
        return;
    }
    QPainterTarget::Line(x1, y1, x2, y2, colour);
}

void PageTarget::Box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    if (RecordingTarget* r = Recorder()) r->Box(x1, y1, x2, y2, colour, filled), Keep();
    if (sheetScale_ > 0 && !filled) {
        NoteInkBox(ToPixelX(x1), ToPixelY(y1), ToPixelX(x2), ToPixelY(y2), false,
                   std::max(1.0f, DrawWidth));
        QPainter& p = painter();
        p.setPen(SheetPen(colour));
        // The filled argument is false here, but a Solid fillStyle still paints the inside in
        // FillColor.
        p.setBrush(fillStyle == FillStyle::Solid
                       ? QBrush(QColor(RedOf(FillColor), GreenOf(FillColor), BlueOf(FillColor)))
                       : Qt::NoBrush);
        // Corners may come in any order and the vertical axis may run upwards; pixels (50, 80) and
        // (10, 20) become a rectangle at (10, 20), 40 wide and 60 high.
        p.drawRect(QRectF(QPointF(ToPixelX(x1), ToPixelY(y1)), QPointF(ToPixelX(x2), ToPixelY(y2)))
                       .normalized());
        return;
    }
    QPainterTarget::Box(x1, y1, x2, y2, colour, filled);
}

void PageTarget::Circle(double x, double y, double radius, Rgb colour, double start, double end,
                        double aspect) {
    if (RecordingTarget* r = Recorder())
        r->Circle(x, y, radius, colour, start, end, aspect), Keep();
    QPainterTarget::Circle(x, y, radius, colour, start, end, aspect);
}

void PageTarget::FillPolygonPixels(std::span<const PixelPoint> points, Rgb fill, bool withPen) {
    if (RecordingTarget* r = Recorder()) r->FillPolygonPixels(points, fill, withPen), Keep();
    QPainterTarget::FillPolygonPixels(points, fill, withPen);
}

void PageTarget::StyledSegmentPixels(PixelPoint from, PixelPoint to, Rgb colour, int width,
                                     bool dashed) {
    if (RecordingTarget* r = Recorder())
        r->StyledSegmentPixels(from, to, colour, width, dashed), Keep();
    QPainterTarget::StyledSegmentPixels(from, to, colour, width, dashed);
}

void PageTarget::PaintPicture(const Picture& picture, double x, double y, double width,
                              double height, bool keepScale) {
    if (RecordingTarget* r = Recorder())
        r->PaintPicture(picture, x, y, width, height, keepScale), Keep();
    QPainterTarget::PaintPicture(picture, x, y, width, height, keepScale);
}

void PageTarget::DrawText(double x, double y, const std::string& text, double angle) {
    if (RecordingTarget* r = Recorder()) {
        // Recorder() does not copy the text position, so it is set from the arguments before Print
        // uses it.
        r->CurrentX = x;
        r->CurrentY = y;
        r->Print(text, angle);
        Keep();
    }
    QPainterTarget::DrawText(x, y, text, angle);
}

} // namespace veltrano
