#pragma once
// Scale and position of the lift drawing: the toolbar zoom about the canvas
// centre, the fixed grid scales and their menu check, the view shifts of the
// pan controls, and the site position of a canvas point for the readouts and
// the measuring line. Each works on the view handed in; nothing here draws.
#include <cstdint>
#include <string>

namespace veltrano {

struct DrawingState;
struct ViewState;

// The canvas is 8000 x 6540 drawing units, Y up; one grid cell is 260 units.
inline constexpr double kCanvasUnitsWide = 8000.0;
inline constexpr double kCanvasUnitsHigh = 6540.0;
inline constexpr double kGridCellUnits = 260.0;
// DrawingScale of a grid cell of one foot, and of one metre.
inline constexpr double kScalePerFootOfGrid = 0.003846154;
inline constexpr double kScalePerMetreOfGrid = 0.012618615485564304;

// The canvas's width in pixels after a layout or before a drawing: kept as
// the drawing's CanvasWidth, and the line-width factor of the drawing becomes the
// canvas's pixels per drawing unit, so part widths given in drawing units
// (feet at the drawing scale) are drawn as many pixels as they cover.
void SetCanvasWidth(DrawingState& drawing, int pixels);

// The grid cell in display units (feet or metres) at a drawing scale.
double GridCellInDisplayUnits(double drawingScale, bool metric);

// Sets a new scale keeping the world point at the canvas centre where it is,
// in elevation and in plan.
void SetScaleAboutCentre(ViewState& v, double newScale);

// The toolbar zoom: the scale times 0.9 (in) or divided by it (out), refused
// (false, nothing changed) when a grid cell would fall under 1 ft (0.3 m) or,
// zooming out, pass 50 ft (15 m).
bool ZoomView(ViewState& v, bool zoomIn, bool metric);

// A first view that holds a tall crane whole: the scale grows by the
// toolbar's zoom-out steps, the ground line kept where it is, until a point
// topFeet above the ground stands a grid cell below the canvas's top edge
// (never past the zoom-out limit). The number of steps taken.
int FitHeightInView(ViewState& v, double topFeet, bool metric);
// A first view that holds the whole crane: given its extent in feet across
// the page (left, right) and up from the ground (top), the scale grows by the
// toolbar's zoom-out steps, the ground line kept where it is, until the
// extent is no wider than the 8000 units every canvas shows, less a grid
// cell, and its top stands a grid cell below the canvas's top edge (never
// past the zoom-out limit); the view then moves across by as much as it
// takes to bring both sides half a cell inside. The number of steps taken.
int FitCraneInFirstView(ViewState& v, double leftFeet, double rightFeet, double topFeet,
                        bool metric);
// How high a tower crane's first view must reach: its head, cab and
// counter-jib stand above the jib's tip height.
inline double TowerTopForFirstView(double tipHeightFeet) {
    return tipHeightFeet * 1.25 + 10.0;
}

// The Scale menu's fixed grids: n = 1..4 is 5, 10, 15, 20 ft or 1, 2, 5, 10 m
// per grid cell. ScaleItemFor gives the item the present scale equals (in
// single precision), 0 for a custom scale.
double FixedGridScale(int item, bool metric);
int ScaleItemFor(double drawingScale, bool metric);

// The view shifts, named after the movement of the picture; amounts in
// drawing units. Up and down move the elevation's Y origin or the plan's Z.
void MoveViewUp(ViewState& v, float amount);
void MoveViewDown(ViewState& v, float amount);
void MoveViewRight(ViewState& v, float amount);
void MoveViewLeft(ViewState& v, float amount);

// Site position, in display units, of a canvas point: X, and Y in elevation
// or Z in plan; lengthFactor turns feet into display units.
struct SiteReadout {
    double x = 0, y = 0;
};
SiteReadout SiteAtCanvas(const ViewState& v, double lengthFactor, double canvasX, double canvasY);

} // namespace veltrano
