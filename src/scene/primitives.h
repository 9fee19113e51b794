#pragma once
// The primitive layer every drawer draws through: the coordinate window of a
// target, polygon fills, styled lines, the 3-D line, the CAD entities and the
// scaling of widths and text sizes.
#include "geometry/matrix4.h"
#include "scene/drawing_target.h"
#include "util/app_error.h"

#include <cstdint>
#include <vector>

namespace veltrano {

inline constexpr double kWindowWidthUnits = 8000.0;
inline constexpr double kWindowHeightUnits = 6540.0;

// What SetupDrawingScale hands back: the target's pixel size and the window
// height, bottom and width in drawing units.
struct WindowValues {
    std::int32_t pixelWidth = 0;
    std::int32_t pixelHeight = 0;
    std::int32_t windowHeight = 0;
    std::int32_t windowBottom = 0;
    std::int32_t windowWidth = 0;
};

// True only for the CAD document's target; false for no target and the printer.
bool IsCadTarget(const DrawingTarget* target);

// Gives a screen target its screenWindow (the 8000 x 6540 units with Y up,
// widened to the canvas's proportions where it asks for it), a print-like target
// the page (6540 high, PageWidthUnits wide) or the print zoom box. A CAD
// target or no target has no window and keeps `w` as it was.
void SetupDrawingScale(DrawingTarget* target, bool printLike, WindowValues& w);

float LineWidthForTarget(float width, bool printLike);
// Site text on a screen canvas keeps the share of the drawing it has on the
// canvas of the design window (the window's width less the 110-pixel tool
// column): the factor from that canvas's width to the target's.
float CanvasTextScale(const DrawingTarget& target);
float TextSizeForTarget(float size, bool printLike);

// The corners of a polygon: drawing units as built (rounded halves to even),
// device pixels once converted.
using PolygonPoints = std::vector<PixelPoint>;
PolygonPoints Polygon2Points(double x1, double y1, double x2, double y2);
PolygonPoints Polygon4Points(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4);
// Adds a corner to `points`, or with startNew makes it their first and only one.
void AppendPolygonPoint(PolygonPoints& points, double x, double y, bool startNew);

// Units of the points to pixels, in place.
Status ConvertPolygonToPixels(const DrawingTarget& target, const WindowValues& w,
                              PolygonPoints& points, bool windowRelative, bool sixteenBit);

// Fills the polygon of the points and draws its outline (outline width in
// pixels, 0 for none). Unless a crane is being drawn, site draw style 1 turns
// the fill into an outline in the fill colour and style 2 into a black one.
// A failure ends the fill quietly; the status tells what failed.
Status FillPolygonGdi(DrawingTarget* target, const WindowValues& w, const PolygonPoints& points,
                      bool windowRelative, Rgb fill, std::int16_t outlineWidth, bool outlineOnly,
                      Rgb outlineColour);
// A circle in plan (centre x and z) as a polygon of 37 points.
Status DrawFilledCircle(DrawingTarget* target, const Point4& centre, double radius,
                        bool windowRelative, const WindowValues& w, Rgb fill, float outlineWidth,
                        bool outlineOnly, Rgb outlineColour);
// One wide line from the first to the second of the points.
Status DrawStyledPolyline(DrawingTarget* target, const WindowValues& w, const PolygonPoints& points,
                          bool windowRelative, Rgb colour, int widthPixels, bool dashed);

// The line of all drawing code: in the view mode, elevation draws page
// (x, y), plan (x, z); on the CAD target a CAD line.
Status DrawLine3D(DrawingTarget* target, std::int16_t viewMode, const Point4& p1, const Point4& p2,
                  Rgb colour);
Status DrawLine3DXYZ(DrawingTarget* target, std::int16_t viewMode, float x1, float y1, float z1,
                     float x2, float y2, float z2, Rgb colour);

// CAD entities; an error when the target has no CAD document. A line is as
// wide as the CAD line width, or as `width`.
Status CadAddLine(DrawingTarget* target, const Point4& p1, const Point4& p2, Rgb colour);
Status CadAddLine(DrawingTarget* target, const Point4& p1, const Point4& p2, Rgb colour,
                  float width);
Status CadAddArc(DrawingTarget* target, const Point4& centre, double radius, double startAngle,
                 double endAngle, Rgb colour, bool beginBlock, bool endBlock);
Status CadAddCylinder(DrawingTarget* target, const Point4& p1, const Point4& p2, double radius,
                      Rgb colour, bool beginBlock, bool endBlock);
Status CadAddFace(DrawingTarget* target, const Point4& p1, const Point4& p2, const Point4& p3,
                  const Point4& p4, Rgb colour, bool beginBlock, bool endBlock);
// Six faces in one block; B1-B2-B4-B3 and T1-T2-T4-T3 are the two perimeters.
// A sphere of the radius about the centre, with the two segment counts.
Status CadAddSphere(DrawingTarget* target, const Point4& centre, double radius,
                    std::int16_t firstCount, std::int16_t secondCount);
Status CadAddBox(DrawingTarget* target, const Point4& b1, const Point4& b2, const Point4& b3,
                 const Point4& b4, const Point4& t1, const Point4& t2, const Point4& t3,
                 const Point4& t4, Rgb colour);
// A flat plate of the thickness whose perimeter runs C1-C2-C3-C4.
Status DrawQuadSlab(DrawingTarget* target, const Point4& c1, const Point4& c2, const Point4& c3,
                    const Point4& c4, Rgb colour, float thickness);
void SetCadLineWidth(float width);
float GetCadLineWidth();

} // namespace veltrano
