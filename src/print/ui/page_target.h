#pragma once
// The one target a printed page is drawn on, whether it goes to the printer
// or onto the preview's sheet: the device is always the printer's page in
// its own pixels and resolution, so every measure, clip and text size is the
// printer's. The sheet is that page painted smaller. On request it also keeps
// the primitives it drew, in the order drawn.
#include "scene/recording_target.h"
#include "scene/ui/qpainter_target.h"

#include <vector>

namespace veltrano {

class PageTarget : public QPainterTarget {
public:
    // pixels: the printer's page in printer pixels; the painter maps them
    // onto its device (one to one on the printer, scaled by sheetScale on the
    // sheet, where lines and outlines keep at least one sheet pixel so that a
    // line one printer pixel wide still shows).
    PageTarget(QPainter& painter, QSize pixels, std::vector<RecordedPrimitive>* record = nullptr,
               double sheetScale = 0);

    void Line(double x1, double y1, double x2, double y2, Rgb colour) override;
    void Box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) override;
    void Circle(double x, double y, double radius, Rgb colour, double start, double end,
                double aspect) override;
    void FillPolygonPixels(std::span<const PixelPoint> points, Rgb fill, bool withPen) override;
    void StyledSegmentPixels(PixelPoint from, PixelPoint to, Rgb colour, int width,
                             bool dashed) override;
    void PaintPicture(const Picture& picture, double x, double y, double width, double height,
                      bool keepScale) override;

protected:
    void DrawText(double x, double y, const std::string& text, double angle) override;

private:
    // The recorder takes this target's window, pen, fill and font first.
    RecordingTarget* Recorder();
    void Keep();

    QPen SheetPen(Rgb colour) const;

    std::vector<RecordedPrimitive>* record_;
    double sheetScale_;
    RecordingTarget recorder_;
};

} // namespace veltrano
