#pragma once
// The one abstract surface every drawer writes to. Drawers never know what is
// behind it: a window canvas, an image, the printer page, the CAD document of
// the 3-D view, or a recording for tests. No target at all (a null pointer)
// means only the geometry is wanted.
//
// Like a classic canvas it keeps a coordinate window (ScaleLeft, ScaleTop,
// ScaleWidth, ScaleHeight) over its pixels; the scene sets 8000 x 6540 units
// with Y up. Operations in "units" go through that window; the "Pixels"
// operations take device pixels the primitive layer has already mapped.
#include "scene/canvas_window.h"
#include "scene/printed_page.h"
#include "scene/text_places.h"

#include <cstdint>
#include <span>
#include <string>

namespace veltrano {

class CadSink;
struct Picture;

// Colours are 0x00BBGGRR, as the settings and data files store them.
using Rgb = std::int32_t;
constexpr Rgb RgbColor(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}
constexpr int RedOf(Rgb c) {
    return c & 0xFF;
}
constexpr int GreenOf(Rgb c) {
    return (c >> 8) & 0xFF;
}
constexpr int BlueOf(Rgb c) {
    return (c >> 16) & 0xFF;
}

enum class TargetKind {
    Canvas,  // a window's picture, an image, the print preview's sheet
    Printer, // the printer page (or a PDF standing in for it)
    Cad,     // the CAD document of the 3-D view and the DXF export
};

// The window a canvas belongs to. Text sizes and a few layouts depend on it.
// RotateJobsite is the job-site rotation dialog's preview, which shows no
// text labels or dimension lines.
enum class CanvasOwner { LiftDisplay, DrawJobsite, PrintPreview, Results, RotateJobsite, Other };

enum class DrawStyle : int { Solid = 0, Dash = 1, Dot = 2 };
enum class FillStyle : int { Solid = 0, Transparent = 1 };

struct CanvasFont {
    std::string name = "MS Sans Serif";
    float size = 8.0f; // points
    bool bold = false;
    bool italic = false;
    bool operator==(const CanvasFont&) const = default;
};

struct PixelPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const PixelPoint&) const = default;
};

struct PixelExtent {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
};

class DrawingTarget {
public:
    DrawingTarget(TargetKind kind, CanvasOwner owner) : kind_(kind), owner_(owner) {}
    virtual ~DrawingTarget() = default;
    DrawingTarget(const DrawingTarget&) = delete;
    DrawingTarget& operator=(const DrawingTarget&) = delete;

    TargetKind kind() const { return kind_; }
    CanvasOwner owner() const { return owner_; }
    bool isPrinter() const { return kind_ == TargetKind::Printer; }

    // ---- device ----------------------------------------------------------
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
    // Twips per device pixel (1440 / dots per inch).
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;
    // Page or picture size in twips.
    double WidthTwips() const { return PixelWidth() * TwipsPerPixelX(); }
    double HeightTwips() const { return PixelHeight() * TwipsPerPixelY(); }

    // ---- coordinate window ------------------------------------------------
    double ScaleLeft = 0.0;
    double ScaleTop = 0.0;
    double ScaleWidth = 1.0;
    double ScaleHeight = 1.0;
    // The window a screen drawing sets up (the plain 8000 x 6540 units unless
    // the canvas asks for its own proportions).
    CanvasWindow screenWindow = kFixedCanvasWindow;
    // The page a print-like drawing on this target fills.
    PrintedPage printedPage;
    // Leaves the print-area box out of the drawing: while the user picks a
    // zoom box to print, and on the pages of a zoom-box print.
    bool hidePrintArea = false;
    // The window in pixels: (0, 0) top left, one unit per pixel.
    void SetPixelScaleMode();
    // The window spanning (x1, y1) at the top left to (x2, y2) at the bottom right.
    void Scale(double x1, double y1, double x2, double y2);
    // Units to device pixels (not rounded).
    double ToPixelX(double x) const;
    double ToPixelY(double y) const;
    // Pixel lengths to unit lengths (the sign follows the window).
    double UnitsPerPixelX() const;
    double UnitsPerPixelY() const;

    // ---- pen, fill and text state ----------------------------------------
    float DrawWidth = 1.0f; // pixels
    DrawStyle drawStyle = DrawStyle::Solid;
    FillStyle fillStyle = FillStyle::Transparent;
    Rgb FillColor = 0;
    Rgb ForeColor = 0;
    Rgb BackColor = 0xFFFFFF; // what Cls clears to
    CanvasFont Font;
    double CurrentX = 0.0;
    double CurrentY = 0.0;

    // ---- drawing in units -------------------------------------------------
    // Clears the whole surface to BackColor and puts the text position home.
    virtual void Cls() = 0;
    // A line in the colour, the current DrawWidth and DrawStyle.
    virtual void Line(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    // A box between two opposite corners: outlined, or filled in the colour.
    virtual void Box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) = 0;
    // An arc counter-clockwise from start to end (radians; start == end draws
    // the full circle) of an ellipse whose height is aspect times its width.
    virtual void Circle(double x, double y, double radius, Rgb colour, double start, double end,
                        double aspect) = 0;
    // Writes the text with its top left corner at (CurrentX, CurrentY) in the
    // ForeColor and Font, turned counter-clockwise by angle degrees; then moves
    // CurrentY one text line down and CurrentX back to ScaleLeft.
    void Print(const std::string& text, double angle = 0.0);
    // Size of the text in device pixels with the current font.
    virtual PixelExtent MeasureTextPixels(const std::string& text) const = 0;
    // Width of the text in the current font's face, in units of the font's
    // size: the same at every size and on every device, so a text broken
    // into lines by it breaks alike on a canvas and on the page. By default
    // the device's measure at the current size.
    virtual double TextEmWidth(const std::string& text) const;

    // ---- text layout ------------------------------------------------------
    // The texts laid out on this target so far, and the ink they keep clear
    // of (kept for the target's device; a device of another size starts it
    // afresh).
    TextPlaces& TextLayout();
    // Starts the layout afresh: a new drawing.
    void BeginTextLayout() { textPlaces_.Reset(PixelWidth(), PixelHeight()); }

    // ---- drawing in device pixels ----------------------------------------
    // A filled polygon without an outline; withPen also strokes its edge one
    // pixel wide in the fill colour (the pen-and-polygon fill mode).
    virtual void FillPolygonPixels(std::span<const PixelPoint> points, Rgb fill, bool withPen) = 0;
    // A wide line with flat ends, solid or dashed.
    virtual void StyledSegmentPixels(PixelPoint from, PixelPoint to, Rgb colour, int width,
                                     bool dashed) = 0;

    // ---- pictures -------------------------------------------------------------
    // Paints the picture into the rectangle from (x, y) with the signed
    // width and height in units (a negative size mirrors it). Stretched to the
    // rectangle, or with keepScale at its own size (96 dots per inch) and cropped
    // to the rectangle from the picture's top left. A target that cannot show
    // pictures (the CAD document) draws nothing.
    virtual void PaintPicture(const Picture& picture, double x, double y, double width,
                              double height, bool keepScale) {}

    // ---- CAD ----------------------------------------------------------------
    // The CAD document behind a CAD target; null for every other target.
    virtual CadSink* Cad() { return nullptr; }

protected:
    virtual void DrawText(double x, double y, const std::string& text, double angle) = 0;

    // What a target draws, in device pixels, noted as ink while the layout
    // asks for it (see TextPlaces::notesInk).
    bool NotesInk() const { return textPlaces_.notesInk; }
    void NoteInkLine(double x1, double y1, double x2, double y2, double width) {
        if (textPlaces_.notesInk) textPlaces_.AddInkLine(x1, y1, x2, y2, width);
    }
    void NoteInkPolygon(std::span<const PixelPoint> points) {
        if (textPlaces_.notesInk) textPlaces_.AddInkPolygon(points);
    }
    void NoteInkBox(double x1, double y1, double x2, double y2, bool filled, double width);

private:
    TargetKind kind_;
    CanvasOwner owner_;
    TextPlaces textPlaces_;
};

} // namespace veltrano
