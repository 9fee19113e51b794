#pragma once
// The drawing target of the 3-D view and the DXF export: every primitive the
// scene drawers send to a CAD target goes into the document; what a CAD
// drawing cannot hold (canvas lines, texts, fills in pixels) is dropped.
#include "cad/cad_document.h"
#include "scene/drawing_target.h"

namespace veltrano {

class CadTarget : public DrawingTarget {
public:
    explicit CadTarget(CadDocument& doc);

    int PixelWidth() const override { return 8000; }
    int PixelHeight() const override { return 6540; }
    double TwipsPerPixelX() const override { return 15.0; }
    double TwipsPerPixelY() const override { return 15.0; }
    void Cls() override {}
    void Line(double, double, double, double, Rgb) override {}
    void Box(double, double, double, double, Rgb, bool) override {}
    void Circle(double, double, double, Rgb, double, double, double) override {}
    PixelExtent MeasureTextPixels(const std::string& text) const override;
    void FillPolygonPixels(std::span<const PixelPoint>, Rgb, bool) override {}
    void StyledSegmentPixels(PixelPoint, PixelPoint, Rgb, int, bool) override {}
    CadSink* Cad() override { return &doc_; }
    CadDocument& document() { return doc_; }

protected:
    void DrawText(double, double, const std::string&, double) override {}

private:
    CadDocument& doc_;
};

} // namespace veltrano
