#pragma once
// The drawing target over a QPainter: a window's canvas, an image, the printer
// or a PDF. Units of the target's coordinate window map to device pixels the
// same way for every device; primitives that arrive in pixels are drawn as
// they are.
//
// On the printer, line ends fall on whole device pixels and a filled face
// whose outline follows it at once in one solid pen goes out as one path,
// filled and stroked, so that the page the printer (or the PDF file)
// receives stays small; on a PDF page a face that is a rectangle along the
// axes goes out as a rectangle, and a stroke without a brush. The face is
// held until its outline is complete; anything else drawn, and the end of
// the target, sends it first, so the order of painting is kept. Lines that
// go on end to start in one solid pen go out as one polyline, held the same
// way; every other line stays a stroke of its own, as viewers thicken a lone
// thin line to a whole screen pixel.
#include "scene/drawing_target.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygon>
#include <QPolygonF>
#include <QSize>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

class QPaintDevice;

namespace veltrano {

// The font with its ligatures switched off, its letters spaced as before:
// "ff" in "Offset" stays two letters that a PDF reader finds and copies as
// typed, not one glyph read back as U+FB00. (The text engine sets no
// ligatures in a font with a letter spacing of its own; 100 % leaves the
// spacing as it is.)
QFont WithoutLigatures(QFont font);

// Texts measured on devices of one resolution, by font and text: a page's
// framing measures its title block's texts, and the page, which lays the
// block out again, finds them measured.
class TextMeasures {
public:
    const PixelExtent* Find(const CanvasFont& font, const std::string& text) const;
    void Keep(const CanvasFont& font, const std::string& text, PixelExtent extent);

private:
    static std::string Key(const CanvasFont& font, const std::string& text);
    std::unordered_map<std::string, PixelExtent> kept_;
};

class QPainterTarget : public DrawingTarget {
public:
    // Draws with a painter that is already active on a device of that size.
    QPainterTarget(QPainter& painter, QSize pixels, TargetKind kind = TargetKind::Canvas,
                   CanvasOwner owner = CanvasOwner::LiftDisplay);
    // Opens its own painter on the device (an image, a printer, a PDF writer)
    // and ends it when destroyed.
    explicit QPainterTarget(QPaintDevice& device, TargetKind kind = TargetKind::Canvas,
                            CanvasOwner owner = CanvasOwner::LiftDisplay);
    ~QPainterTarget() override;

    int PixelWidth() const override { return pixels_.width(); }
    int PixelHeight() const override { return pixels_.height(); }
    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override;

    void Cls() override;
    void Line(double x1, double y1, double x2, double y2, Rgb colour) override;
    void Box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) override;
    void Circle(double x, double y, double radius, Rgb colour, double start, double end,
                double aspect) override;
    PixelExtent MeasureTextPixels(const std::string& text) const override;
    // Measures kept across targets whose devices have this one's
    // resolution; null measures every text on the device.
    TextMeasures* keptMeasures = nullptr;
    // Measured in the face at a large size on a device of the printer's
    // resolution, whatever this target's device: a canvas and the page
    // measure a text alike.
    double TextEmWidth(const std::string& text) const override;
    void FillPolygonPixels(std::span<const PixelPoint> points, Rgb fill, bool withPen) override;
    void StyledSegmentPixels(PixelPoint from, PixelPoint to, Rgb colour, int width,
                             bool dashed) override;
    void PaintPicture(const Picture& picture, double x, double y, double width, double height,
                      bool keepScale) override;

    // The painter, for drawing of the caller's own; a face still held for
    // the printer is sent first.
    QPainter& painter() {
        FlushFace();
        return *painter_;
    }

protected:
    void DrawText(double x, double y, const std::string& text, double angle) override;
    // The current font with its metrics: built again only when it changes.
    const QFont& CurrentFont() const;
    const QFontMetrics& CurrentMetrics() const;

private:
    // The text's extent in the current font on this device, measured once
    // for the process.
    PixelExtent FaceExtent(const std::string& text) const;
    // True when the box (pixels, with a margin for the pen) lies wholly
    // outside the device.
    bool OffDevice(double left, double top, double right, double bottom, double margin) const;
    // The pen of a line in the colour and the current width and style:
    // built again only when they change.
    const QPen& LinePen(Rgb colour) const;
    double LinePenWidth() const { return DrawWidth < 1.0f ? 1.0 : DrawWidth; }
    // True when the line is the next edge of the face held for the printer;
    // the face goes out filled and stroked with its last edge.
    bool TakeFaceEdge(QPointF from, QPointF to, const QPen& pen);
    // Draws the polyline held for the printer, then the face held without
    // outline and the edges already taken.
    void FlushFace();
    void FlushLine();
    // Fills the held face in its colour with the painter's pen.
    void DrawHeldFace();
    // Sets the pen for a stroke, with no brush.
    void StrokeWith(const QPen& pen);

    std::unique_ptr<QPainter> owned_;
    QPainter* painter_;
    QSize pixels_;
    QPolygon heldFace_;
    QColor heldFaceColour_;
    QPen facePen_;
    int faceEdges_ = 0; // edges of the held face taken so far
    bool holdingFace_ = false;
    // On the printer, lines that join end to start in one solid pen, held
    // until something else is drawn.
    QPolygonF heldLine_;
    QPen linePen_;

    struct PenKey {
        Rgb colour = 0;
        float width = 0;
        DrawStyle style = DrawStyle::Solid;
        bool operator==(const PenKey&) const = default;
    };
    mutable std::optional<PenKey> penKey_;
    mutable QPen pen_;
    mutable std::optional<CanvasFont> fontKey_;
    mutable QFont font_;
    mutable std::optional<QFontMetrics> metrics_;
    mutable std::optional<std::pair<QFont, QFontMetricsF>> emFace_;
    // The keys of the current face's measures kept for the process, in
    // pixels on this device and in ems, the latter of the font `emFaceOf_`.
    mutable QString faceKey_;
    mutable QString emFaceKey_;
    mutable std::optional<CanvasFont> emFaceOf_;
};

} // namespace veltrano
