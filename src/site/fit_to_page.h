#pragma once
// Fit to page: makes the whole lift fit the printed page and zooms the canvas
// so that the page fills it; and the drawing extents it measures with.
#include "cranedata/crane_extent.h"
#include "cranedata/crane_site_link.h"
#include "scene/drawing_target.h"

#include <filesystem>
#include <functional>

namespace veltrano {

struct Crane;
struct PreferencesState;
struct SceneState;
struct SiteObjectsState;
struct ViewState;

// Extents in drawing units. Before any measuring top and right are -9999,
// bottom and left 9999.
struct DrawingExtents {
    float top = -9999, bottom = 9999, right = -9999, left = 9999;
};

// What the drawing extents of a lift measure: its cranes, each as its record
// was posed last, and its site; the job's load height, which a rigged load's
// parts stand above; and, for a working direction, the job's set-up distance
// and rear obstruction.
struct MeasuredLift {
    const SceneState& Cranes;
    const SiteObjectsState& Site;
    float LoadHeight = 0;
    CraneSiteValues SiteValues;
};

// The smallest rectangle holding every crane of `lift` with a working margin,
// its hook and load, and the site objects view `v` shows. Each crane is
// measured from its own record and crane data, reaching as far as `use` says
// (as ComputeCraneExtent measures) plus the margin; no crane is selected and
// no file is read.
DrawingExtents GetDrawingExtents(ExtentUse use, const MeasuredLift& lift, const ViewState& v);

// Crane `crane` as the elevation of view `v` shows it, in feet: across the page
// (the site turned as the drawing turns it) from its rear to its hook or
// front, and up to its boom tip. A tower crane reaches from its counter-jib
// to its jib (each by its reach with the working margin) and up to its head
// above the jib; another crane from 30 ft behind its slewing centre to 15 ft
// past its hook. `siteValues` as for the drawing extents.
struct CraneElevationExtent {
    double left = 0, right = 0, top = 0;
};
CraneElevationExtent CraneElevationExtentOf(ExtentUse use, const Crane& crane, const ViewState& v,
                                            const CraneSiteValues& siteValues);

// What fitting the open project to the page works on: its cranes (the fit
// sets the job's printer scale) and its site, the view they are drawn in
// (its scale and origin change), the user's preferences (the lift view's fit
// switches ShowPrintArea on) and the job's load height. PlacePage, when
// given, lays the page out over the lift as Print Entire Drawing will print
// it, at the view as it stands, into the print-area state (PagePlaced and the
// page's edges), and says whether the printer gave a page.
struct PageFit {
    SceneState& Cranes;
    const SiteObjectsState& Site;
    ViewState& View;
    PreferencesState& Preferences;
    float LoadHeight = 0;
    std::function<bool()> PlacePage = {};
};

// Fits the scene to the printed page and the page to the canvas, leaving the
// scene drawn on the target, each crane measured as the site drawing draws it;
// with diagnostics set also writes "fit.txt" in the user data folder. With a
// PlacePage the page is the one laid out over the lift: its frame is brought
// to the canvas's middle and fills 98% of it, so the whole frame shows.
void FitToPage(DrawingTarget& target, bool diagnostics, const PageFit& fit);
// The lift view writes the diagnostics exactly when "fit.txt" already exists.
std::filesystem::path FitDiagnosticsPath();
bool FitDiagnosticsWanted();

// The larger; b when they are equal.
float MaxOf2Variant(float a, float b);

} // namespace veltrano
