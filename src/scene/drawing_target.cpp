/*
 * Converts between a target's coordinate window and its device pixels, and keeps the text position
 * and text layout in step with them.
 */
#include "scene/drawing_target.h"

#include <algorithm>

namespace veltrano {

void DrawingTarget::SetPixelScaleMode() {
    ScaleLeft = 0.0;
    ScaleTop = 0.0;
    ScaleWidth = PixelWidth();
    ScaleHeight = PixelHeight();
}

// A y2 below y1 makes ScaleHeight negative, which turns Y up: after Scale(0, 6540, 8000, 0), y =
// 6540 maps to pixel 0 and y = 0 to PixelHeight().
void DrawingTarget::Scale(double x1, double y1, double x2, double y2) {
    ScaleLeft = x1;
    ScaleTop = y1;
    ScaleWidth = x2 - x1;
    ScaleHeight = y2 - y1;
}

double DrawingTarget::ToPixelX(double x) const {
    return (x - ScaleLeft) / ScaleWidth * PixelWidth();
}

double DrawingTarget::ToPixelY(double y) const {
    return (y - ScaleTop) / ScaleHeight * PixelHeight();
}

double DrawingTarget::UnitsPerPixelX() const {
    return PixelWidth() > 0 ? ScaleWidth / PixelWidth() : 0.0;
}

double DrawingTarget::UnitsPerPixelY() const {
    return PixelHeight() > 0 ? ScaleHeight / PixelHeight() : 0.0;
}

void DrawingTarget::Print(const std::string& text, double angle) {
    DrawText(CurrentX, CurrentY, text, angle);
    const PixelExtent e = MeasureTextPixels(text);
    // In a Y-up window UnitsPerPixelY is negative, so adding it still moves down the page.
    CurrentY += e.cy * UnitsPerPixelY();
    CurrentX = ScaleLeft;
}

double DrawingTarget::TextEmWidth(const std::string& text) const {
    const double size = Font.size > 0 ? Font.size : 8.0;
    const double tpp = TwipsPerPixelX();
    // A point is 20 twips: at 15 twips per pixel, size 12 spans 16 pixels, so a text 40 pixels
    // wide returns 2.5.
    const double pixelsPerPoint = tpp > 0 ? 20.0 / tpp : 1.0;
    return MeasureTextPixels(text).cx / (size * pixelsPerPoint);
}

TextPlaces& DrawingTarget::TextLayout() {
    if (textPlaces_.PixelWidth() != PixelWidth() || textPlaces_.PixelHeight() != PixelHeight())
        textPlaces_.Reset(PixelWidth(), PixelHeight());
    return textPlaces_;
}

void DrawingTarget::NoteInkBox(double x1, double y1, double x2, double y2, bool filled,
                               double width) {
    if (!textPlaces_.notesInk) return;
    // The corners are sorted here, so callers may pass any two opposite ones.
    textPlaces_.AddInkBox(
        DeviceBox{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)}, filled,
        width);
}

} // namespace veltrano
