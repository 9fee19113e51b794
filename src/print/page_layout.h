#pragma once
// The printed page: its width in page units for the printer's paper, the
// page scale, the print window that shows the centre of the drawing at the
// printer scale (or the user's zoom box), the preview sheet's place, and the
// drawing of a whole page on a target: the scene, the clearance lines, the
// outrigger loads, the white margin with its frame and the title block.
#include "cranedata/crane_extent.h"
#include "print/page_placement.h"
#include "print/title_block.h"
#include "scene/drawing_target.h"
#include "scene/print_page.h"
#include "scene/text_layout.h"
#include "site/fit_to_page.h"

namespace veltrano {

struct ClearanceLineList;
struct Crane;
struct DrawingState;
struct PreferencesState;
struct PrintState;
struct SceneState;
class SceneUpdate;
struct SiteObjectsState;
struct ViewState;

struct PageSetup {
    double RawWidthUnits = 6540;   // 6540 x the printable area's aspect, before the limit
    float PageWidthUnits = 6540;   // after the 9600 / 9540 limit
    double PrinterWidthPixels = 0; // printable width in printer pixels
    double UsedWidthFraction = 1;  // of the printable width the page units cover
    double PageScale = 0;          // feet per page unit at the printer scale
    double UnitsPerInch = 0;       // page units per inch of paper
    int Orientation = 1;           // 1 portrait, 2 landscape
};

// The page for the printer page at the printer scale (feet per inch).
PageSetup ComputePageSetup(const PrinterPage& page, double printerScale);

// Makes the print window the centre of the source canvas (W by H units)
// that the page shows at the page scale, the drawing being at the source
// scale dsView; sets PrintWindowActive.
void CenterPrintWindow(PrintedPage& state, double pageWidthUnits, double pageScale, double dsView,
                       double canvasWidth = 8000, double canvasHeight = 6540);

// Gives a zoom box the proportion (width over height) of another page,
// keeping its X corners and its vertical centre. A proportion of 0 or less
// keeps the box.
void ReshapePrintWindow(PrintedPage& state, double newProportion);

// Width over height of the printed page in page units.
double PageProportion(const PageSetup& setup);

// The sheet's place in the preview's 9600 by 6600 field.
struct SheetPlace {
    double left = 0, top = 0, width = 0, height = 0;
};
SheetPlace PlaceSheet(const PageSetup& setup);

// What a page reads of the user's settings and of the program's switches,
// gathered once where the page is asked for. The pointers must be set for
// any page that draws its overlays, ground line or border.
struct PageSettings {
    const PreferencesState* Preferences = nullptr; // units, the title block's look
    // The view drawn: its mode, origin and rotation; its drawing scale is the
    // source scale while the page's scene is drawn.
    ViewState* View = nullptr;
    DrawingState* Drawing = nullptr; // its line-width factor is set for the page
    bool CollisionCheckOn = false;
    bool OutriggerLoadsInPlan = false;
    // The ground's colour; all 0: not set.
    std::int32_t GroundColorR = 0, GroundColorG = 0, GroundColorB = 0;
};

// What a page drawing needs besides the scene it draws.
struct PageDrawing {
    PageSetup Setup;
    // The drawing scale of the source canvas; the page draws at it.
    double SourceScale = 0;
    // The info-box font for the clearance labels, at its size on the target.
    CanvasFont LabelFont;
    // The cranes' title blocks; null draws none.
    TitleBlockSource* Source = nullptr;
    // The job's rigging the cranes are rated with in the title block: a page
    // of a project given one gets its cranes' blocks (DrawProjectPage).
    RiggingState* Rigging = nullptr;
    // The clearance lines of the lift view's last check; null draws none.
    const ClearanceLineList* ClearanceLines = nullptr;
    const LogoPort* Logo = nullptr;
    // The title block as laid out already for this page, drawn in place of
    // laying it out again while the page's blocks are the ones it was laid
    // out with; null lays the block out.
    const LaidOutBlocks* LaidOutTitleBlock = nullptr;
    // The site drawn, whose ground object (if any) stands for the page's
    // ground line; null draws no ground line.
    const SiteObjectsState* Site = nullptr;
    // The crane whose pad loads the plan shows (the drawn project's selected
    // crane); null shows none.
    const Crane* PadLoadCrane = nullptr;
    PageSettings Settings;
};

// The overlays over the scene, in the print window's coordinates: the
// page's clearance lines (of the last check) when they belong to the drawing
// shown, and the outrigger loads in plan.
void DrawPageOverlays(DrawingTarget& target, const PageDrawing& page);

// The ground line under site height 0 across an elevation's print window,
// as the lift view draws it, while `site` has no ground object of its own.
void DrawPageGroundLine(DrawingTarget& target, const SiteObjectsState& site,
                        const PageSettings& settings);

// The margin, the title block and the frame, in page units.
void print_border(DrawingTarget& target, const PageDrawing& page);

// The page's steps before and after its scene, for a page whose scene is
// drawn by its caller: the target cleared and set up, the source scale
// taken (the drawing scale it replaced is returned); then the ground line,
// the overlays and the border, and that drawing scale put back.
double BeginPrintedPage(DrawingTarget& target, const PageDrawing& page);
void EndPrintedPage(DrawingTarget& target, const PageDrawing& page, double keptScale);

// What the placement of an entire-drawing page reads of the open project's
// `lift` drawn in view `v`: the page, the source scale, the extents of the
// whole lift and the points of each crane's hook, load, boom tip and base,
// each crane reaching as far as `use` says, every crane posed first by
// `update`, the scene update of that project. The blocks are the caller's.
PagePlacementInput EntireDrawingInput(const PageSetup& setup, double dsView, ExtentUse use,
                                      const MeasuredLift& lift, const PreferencesState& preferences,
                                      ViewState& v, const SceneUpdate& update);

// PrintQualityFactor: the print state's PrintMultiplier when above 0, else
// the printer's resolution over 300, else 1.
float GetPrintQualityFactor(const PrintState& print, int printerDpi);

} // namespace veltrano
