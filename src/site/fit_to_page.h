#pragma once
// Fit to page: makes the whole lift fit the printed page and zooms the canvas
// so that the page fills it; and the drawing extents it measures with.
#include "cranedata/crane_extent.h"
#include "scene/drawing_target.h"

#include <filesystem>

namespace veltrano {

// Extents in drawing units. Before any measuring top and right are -9999,
// bottom and left 9999.
struct DrawingExtents {
    float top = -9999, bottom = 9999, right = -9999, left = 9999;
};

// The smallest rectangle holding every crane on the site with a working
// margin, its hook and load, and the site objects the current view shows.
// Selects every crane in turn and ends with CurrentCrane selected again. Each
// crane reaches as far as `use` says (ComputeCraneExtent) plus the margin.
DrawingExtents GetDrawingExtents(ExtentUse use);

// The current crane as the elevation shows it, in feet: across the page
// (the site turned as the drawing turns it) from its rear to its hook or
// front, and up to its boom tip. A tower crane reaches from its counter-jib
// to its jib (each by its reach with the working margin) and up to its head
// above the jib; another crane from 30 ft behind its slewing centre to 15 ft
// past its hook.
struct CraneElevationExtent {
    double left = 0, right = 0, top = 0;
};
CraneElevationExtent CurrentCraneElevationExtent(ExtentUse use);

// Fits the scene to the printed page and the page to the canvas, leaving the
// scene drawn on the target, each crane measured as the site drawing draws it;
// with diagnostics set also writes "fit.txt" in the user data folder.
void FitToPage(DrawingTarget& target, bool diagnostics);
// The lift view writes the diagnostics exactly when "fit.txt" already exists.
std::filesystem::path FitDiagnosticsPath();
bool FitDiagnosticsWanted();

// The larger; b when they are equal.
float MaxOf2Variant(float a, float b);

} // namespace veltrano
