#pragma once
// A target that keeps what is drawn on it as an ordered list of primitives,
// so that tests can check a drawing without pixels. Its device is a picture of
// a chosen pixel size; text is measured with a fixed cell per character.
#include "scene/cad_recording.h"
#include "scene/drawing_target.h"

#include <optional>
#include <string>
#include <vector>

namespace veltrano {

enum class PrimitiveKind { Line, Box, Circle, Text, FillPolygon, StyledSegment, Picture };

struct RecordedPrimitive {
    PrimitiveKind kind = PrimitiveKind::Line;
    // Line, Box: two corners; Circle: the centre; Text: the top left corner
    // (all in units). FillPolygon, StyledSegment: device pixels.
    std::vector<double> xs;
    std::vector<double> ys;
    Rgb colour = 0;
    float width = 1.0f; // DrawWidth, or the pen width of a styled segment
    DrawStyle drawStyle = DrawStyle::Solid;
    bool filled = false;                                       // Box filled; FillPolygon with pen
    bool dashed = false;                                       // StyledSegment
    double radius = 0.0, start = 0.0, end = 0.0, aspect = 1.0; // Circle
    std::string text;
    CanvasFont font;
    double angle = 0.0; // Text
    // Picture: the rectangle's origin and far corner in xs, ys (units), the
    // picture's size, and whether it keeps its own scale.
    std::int32_t pictureWidth = 0, pictureHeight = 0;
    bool keepScale = false;
};

class RecordingTarget : public DrawingTarget {
public:
    explicit RecordingTarget(TargetKind kind = TargetKind::Canvas,
                             CanvasOwner owner = CanvasOwner::LiftDisplay, int pixelWidth = 800,
                             int pixelHeight = 654, double twipsPerPixel = 15.0);
    // A CAD target that records into `document`, emptied first, in place of
    // a document of its own: a document kept from one drawing to the next
    // lends each its room. The document must outlive the target.
    explicit RecordingTarget(CadRecording& document);

    int PixelWidth() const override { return pixelWidth_; }
    int PixelHeight() const override { return pixelHeight_; }
    double TwipsPerPixelX() const override { return twips_; }
    double TwipsPerPixelY() const override { return twips_; }

    // Draws the lattice lacing whatever the user's "Show Lattice Lines"
    // choice: the clearance check's drawing of a crane, which measures all of
    // it, sets it on its own target and changes no preference.
    bool drawAllLacing = false;

    // Forgets what was drawn and counts the clear. The primitives' room is
    // kept: a drawing made again as large takes no heap blocks.
    void Cls() override;
    void Line(double x1, double y1, double x2, double y2, Rgb colour) override;
    void Box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) override;
    void Circle(double x, double y, double radius, Rgb colour, double start, double end,
                double aspect) override;
    PixelExtent MeasureTextPixels(const std::string& text) const override;
    double TextEmWidth(const std::string& text) const override;
    void FillPolygonPixels(std::span<const PixelPoint> points, Rgb fill, bool withPen) override;
    void StyledSegmentPixels(PixelPoint from, PixelPoint to, Rgb colour, int width,
                             bool dashed) override;
    void PaintPicture(const Picture& picture, double x, double y, double width, double height,
                      bool keepScale) override;
    CadSink* Cad() override;

    // Pixels per character and per line of text, for any font.
    int charWidth = 6;
    int lineHeight = 13;

    std::vector<RecordedPrimitive> primitives;
    int clearCount = 0;
    const CadRecording& cadDocument() const { return *cad_; }
    CadRecording& cadDocument() { return *cad_; }
    // The primitives of one kind, in drawing order.
    std::vector<RecordedPrimitive> Only(PrimitiveKind kind) const;

protected:
    void DrawText(double x, double y, const std::string& text, double angle) override;

private:
    // A new primitive of `kind` at the end of the list, in the room of one
    // let go by Cls when there is one.
    RecordedPrimitive& Add(PrimitiveKind kind);

    int pixelWidth_, pixelHeight_;
    double twips_;
    CadRecording ownCad_;
    CadRecording* cad_ = &ownCad_;
    // The primitives let go by Cls, kept for the room of their lists, in the
    // order they are taken again; those before nextSpare_ are taken.
    std::vector<RecordedPrimitive> spare_;
    std::size_t nextSpare_ = 0;
};

} // namespace veltrano
