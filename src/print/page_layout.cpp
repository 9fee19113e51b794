/*
 * Works out the sizes of a printed page, the window of the drawing it shows, and what is drawn
 * over that drawing. Page units put 6540 on the page height; the print window holds canvas units
 * instead and lives in the target's PrintedPage, where SetWindow reads it. BeginPrintedPage clears
 * the page and swaps the view's DrawingScale, the scene is drawn, and EndPrintedPage adds ground
 * line, overlays and border before putting the scale back. EntireDrawingInput borrows the same
 * DrawingScale for a while to measure the whole lift.
 */
#include "print/page_layout.h"

#include "charts/outrigger_overlay_print.h"
#include "collision/clearance_lines.h"
#include "collision/clearance_texts.h"
#include "collision/collision_state.h"
#include "cranedata/crane_choice.h"
#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "print/print_setup.h"
#include "scene/cranes_on_site.h"
#include "scene/drawing_state.h"
#include "scene/hook_load.h"
#include "scene/lift_scene.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "site/fit_to_page.h"
#include "site/site_objects.h"
#include "util/number_format.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

// Twips are 1440 to the inch, so a page 15840 twips high is 11 inches and gets 6540 / 11, about
// 594.5, units per inch. A page without width gets a PageScale of 0, one without height a
// UnitsPerInch of 0.
PageSetup ComputePageSetup(const PrinterPage& page, double printerScale) {
    PageSetup s;
    s.RawWidthUnits = RawPageWidthUnitsFor(page);
    s.PageWidthUnits = PageWidthUnitsFor(page);
    s.UsedWidthFraction = UsedWidthFractionFor(page);
    s.PrinterWidthPixels = page.pixelWidth;
    s.Orientation = page.orientation;
    const double widthInches = page.widthTwips / 1440.0;
    const double heightInches = page.heightTwips / 1440.0;
    s.PageScale =
        widthInches > 0 ? printerScale * widthInches * s.UsedWidthFraction / s.PageWidthUnits : 0;
    s.UnitsPerInch = heightInches > 0 ? 6540.0 / heightInches : 0;
    return s;
}

// Puts a page-shaped window in the middle of a W by H canvas. With pageScale 2 and dsView 4 the
// window is 3270 high, and on a canvas 5000 high it runs from 865 to 4135. Y1 gets the larger
// value, the top edge.
void CenterPrintWindow(PrintedPage& st, double pageWidthUnits, double pageScale, double dsView,
                       double W, double H) {
    // Written as a negation so that NaN is turned away too; the window then stays as it was,
    // active or not.
    if (!(dsView > 0)) return;
    st.PrintWindowActive = 1;
    const double w = pageWidthUnits * pageScale / dsView;
    const double h = 6540.0 * pageScale / dsView;
    st.PrintWindowX1 = static_cast<float>((W - w) / 2);
    st.PrintWindowX2 = static_cast<float>(st.PrintWindowX1 + w);
    st.PrintWindowY2 = static_cast<float>((H - h) / 2);
    st.PrintWindowY1 = static_cast<float>(st.PrintWindowY2 + h);
}

// Keeps the width and makes the height width / proportion, half the change at each end. A window
// 800 by 400 with proportion 1.6 needs a height of 500, so each end moves out by 50; one that is
// too tall gives a negative grow and its ends move in.
void ReshapePrintWindow(PrintedPage& st, double proportion) {
    if (!(proportion > 0) || !std::isfinite(proportion)) return;
    // The box keeps its vertical centre whichever corner is on top.
    const double sign = st.PrintWindowY1 >= st.PrintWindowY2 ? 1.0 : -1.0;
    const double width = std::abs(st.PrintWindowX2 - st.PrintWindowX1);
    const double height = std::abs(st.PrintWindowY1 - st.PrintWindowY2);
    const double grow = (width / proportion - height) / 2;
    st.PrintWindowY1 = static_cast<float>(st.PrintWindowY1 + sign * grow);
    st.PrintWindowY2 = static_cast<float>(st.PrintWindowY2 - sign * grow);
}

// Width over height, the form ReshapePrintWindow takes.
double PageProportion(const PageSetup& s) {
    return s.PageWidthUnits / 6540.0;
}

// Fits the sheet into a field 9600 by 6600 units. A raw width up to 9600 is placed one to one and
// centred, so a sheet 5000 units wide starts at 2300.
SheetPlace PlaceSheet(const PageSetup& s) {
    SheetPlace p;
    if (s.RawWidthUnits <= 9600) {
        p.left = (9600 - s.PageWidthUnits) / 2;
        p.top = 30;
        p.height = 6540;
        p.width = s.PageWidthUnits;
    } else {
        // The limited page: as wide as the field allows, its units square.
        p.left = 30;
        p.width = 9540;
        // The height follows the width's ratio: with PageWidthUnits at 10900 it is 5724, and the
        // top 438.
        p.height = 6540 * 9540.0 / s.PageWidthUnits;
        p.top = (6600 - p.height) / 2;
    }
    return p;
}

namespace {

// Scale takes left, top, right, bottom, with y growing upwards. The corners are sorted because the
// window may hold them either way round.
void SetWindow(DrawingTarget& t, const PrintedPage& st, float pageWidth) {
    if (st.PrintWindowActive == 1) {
        t.Scale(std::min(st.PrintWindowX1, st.PrintWindowX2),
                std::max(st.PrintWindowY1, st.PrintWindowY2),
                std::max(st.PrintWindowX1, st.PrintWindowX2),
                std::min(st.PrintWindowY1, st.PrintWindowY2));
    } else {
        t.Scale(0, 6540, pageWidth, 0);
    }
}

// The whole box must lie in the window, edges included; its corners may come in either order.
bool InsideWindow(const PrintedPage& st, double x1, double y1, double x2, double y2) {
    const double left = std::min(st.PrintWindowX1, st.PrintWindowX2);
    const double right = std::max(st.PrintWindowX1, st.PrintWindowX2);
    const double bottom = std::min(st.PrintWindowY1, st.PrintWindowY2);
    const double top = std::max(st.PrintWindowY1, st.PrintWindowY2);
    return std::min(x1, x2) >= left && std::max(x1, x2) <= right && std::min(y1, y2) >= bottom &&
           std::max(y1, y2) <= top;
}

} // namespace

void DrawPageOverlays(DrawingTarget& t, const PageDrawing& page) {
    const PrintedPage& st = t.printedPage;
    const PageSettings& settings = page.Settings;
    const ViewState& v = *settings.View;
    const ClearanceLineList* lines = page.ClearanceLines;
    // Lines of another drawing (another view, scale or origin) would mark
    // clearances that are not where they are drawn: none then.
    if (settings.CollisionCheckOn && lines && lines->Count() > 0 &&
        lines->Frame == ClearanceFrameOf(v)) {
        const ClearanceLineList& cl = *lines;
        const bool metric = settings.Preferences->MetricUnits != 0;
        const bool plan = v.ViewMode != kElevationView;
        const CanvasFont font = t.Font;
        const float width = t.DrawWidth;
        t.Font = page.LabelFont;
        t.DrawWidth = 2;
        // The lists are read from 1; entry 0 is not drawn.
        for (std::size_t k = 1; k <= cl.Count(); ++k) {
            const Point4& a = cl.Starts[k];
            const Point4& b = cl.Ends[k];
            const double x1 = a.x, x2 = b.x;
            const double y1 = plan ? a.z : a.y;
            const double y2 = plan ? b.z : b.y;
            t.Line(x1, y1, x2, y2, cl.Colours[k]);
            // A line with a negative distance is drawn but gets no figure.
            if (cl.Distances[k] < 0) continue;
            // Rounded down, as the lift view shows it.
            const std::string label = ClearanceLabel(cl.Distances[k], metric);
            // PlaceClearanceLabel is given the text size in canvas units, PlaceClearanceCaption in
            // pixels. The abs keeps the sizes positive whichever way an axis runs.
            const PixelExtent px = t.MeasureTextPixels(label);
            LabelPlace at = PlaceClearanceLabel(
                x1, y1, x2, y2, px.cx * std::abs(t.UnitsPerPixelX()),
                px.cy * std::abs(t.UnitsPerPixelY()), 4 * std::abs(t.UnitsPerPixelX()) + 10);
            // Beside the line, and aside from the texts written before it.
            const UnitPoint place =
                PlaceClearanceCaption(t, x1, y1, x2, y2, px.cx, px.cy, {at.left, at.top});
            at.left = place.x, at.top = place.y;
            // On the printer a figure that would cross the window's edge is left out whole, though
            // its line stays; other targets draw it regardless. The box hangs down from at.top, so
            // its lower edge is at.top less the height.
            if (t.isPrinter() && st.PrintWindowActive == 1 &&
                !InsideWindow(st, at.left, at.top, at.left + at.width, at.top - at.height))
                continue;
            // On white, so no line of the drawing runs through the figure.
            t.fillStyle = FillStyle::Solid;
            t.FillColor = RgbColor(255, 255, 255);
            t.Box(at.left, at.top, at.left + at.width, at.top - at.height, RgbColor(255, 255, 255),
                  true);
            t.fillStyle = FillStyle::Transparent;
            t.ForeColor = 0;
            t.CurrentX = at.left;
            t.CurrentY = at.top;
            t.Print(label);
        }
        t.Font = font;
        t.DrawWidth = width;
    }
    if (settings.OutriggerLoadsInPlan && v.ViewMode != kElevationView && page.PadLoadCrane)
        PrintOutriggerLoads(t, *page.PadLoadCrane, v, settings.OutriggerLoadsInPlan);
}

// Switches to page units over the whole sheet, so whatever is drawn in window units has to come
// first. The four white strips cover the drawing where it runs into the 30-unit margin. The frame
// lies on their inner edge and is drawn last, or they would paint over part of its line.
void print_border(DrawingTarget& t, const PageDrawing& page) {
    const float W = page.Setup.PageWidthUnits;
    t.Scale(0, 6540, W, 0);
    constexpr Rgb white = RgbColor(255, 255, 255);
    t.fillStyle = FillStyle::Solid;
    t.FillColor = white;
    t.Box(-15, 6510, W, 6555, white, true);
    t.Box(-15, 0, 30, 6555, white, true);
    t.Box(0, 0, W, 30, white, true);
    t.Box(W - 30, 0, W, 6555, white, true);
    t.fillStyle = FillStyle::Transparent;
    const PreferencesState& p = *page.Settings.Preferences;
    if (p.TitleMode >= 0 && p.ShowInfoBox && page.Source) {
        // A title block laid out earlier is used if it draws with this source and logo; otherwise
        // one is laid out afresh for this page width.
        if (!page.LaidOutTitleBlock ||
            !page.LaidOutTitleBlock->DrawIfLaidOutWith(t, *page.Source, page.Logo))
            (void)PrintNewInfobox(t, PageTitleBlockLayout(p, W, page.Setup.UnitsPerInch),
                                  *page.Source, page.Logo);
    }
    t.DrawWidth = 1;
    t.drawStyle = DrawStyle::Solid;
    t.Box(30, 30, W - 30, 6510, 0, false);
}

void DrawPageGroundLine(DrawingTarget& t, const SiteObjectsState& site,
                        const PageSettings& settings) {
    const PrintedPage& st = t.printedPage;
    const ViewState& v = *settings.View;
    if (st.PrintWindowActive != 1 || v.ViewMode != kElevationView) return;
    // A site with a ground object of its own draws its ground itself.
    for (std::int32_t i = 1; i < site.NextSiteObject && site.IsObjectIndex(i); ++i)
        if (site.at(i).Role == kGroundObject) return;
    const PageSettings& l = settings;
    // Three zeros count as unset, so a black ground also takes the default 150, 130, 100, which
    // shade turns into 115, 100, 76.
    const bool unset = l.GroundColorR == 0 && l.GroundColorG == 0 && l.GroundColorB == 0;
    // The lift view's ground line, a shade darker than the ground.
    const auto shade = [](int c) { return std::clamp(c * 100 / 130, 0, 255); };
    const Rgb colour = unset ? RgbColor(shade(150), shade(130), shade(100))
                             : RgbColor(shade(l.GroundColorR & 255), shade(l.GroundColorG & 255),
                                        shade(l.GroundColorB & 255));
    const float width = t.DrawWidth;
    const DrawStyle style = t.drawStyle;
    t.DrawWidth = 2;
    t.drawStyle = DrawStyle::Solid;
    // Height zero in the elevation: onCanvas in EntireDrawingInput adds y / dsView to this same
    // origin.
    const double y = v.ViewOriginY;
    t.Line(std::min(st.PrintWindowX1, st.PrintWindowX2), y,
           std::max(st.PrintWindowX1, st.PrintWindowX2), y, colour);
    t.DrawWidth = width;
    t.drawStyle = style;
}

// Returns the view's old DrawingScale, which has to be handed to EndPrintedPage; until then the
// shared view runs at SourceScale, if that is above 0.
double BeginPrintedPage(DrawingTarget& t, const PageDrawing& page) {
    const PrintedPage& st = t.printedPage;
    SetWindow(t, st, page.Setup.PageWidthUnits);
    t.BackColor = RgbColor(255, 255, 255);
    t.Cls();
    // Set again so that the drawing starts in the window whatever Cls does to the scale.
    SetWindow(t, st, page.Setup.PageWidthUnits);
    t.ForeColor = 0;
    const double canvasWindowWidth = std::abs(t.ScaleWidth);
    // Pixels per canvas unit: 2400 pixels over a window 1200 wide give 2.
    page.Settings.Drawing->LineWidthFactor =
        canvasWindowWidth > 0 ? static_cast<float>(t.PixelWidth() / canvasWindowWidth) : 1.0f;
    // The drawing at the source canvas's scale; the print window maps it onto the page.
    ViewState& v = *page.Settings.View;
    const double keep = v.DrawingScale;
    if (page.SourceScale > 0) v.DrawingScale = page.SourceScale;
    return keep;
}

// The window is set again in case the drawing left another scale behind. Ground line and overlays
// need it; print_border replaces it and so follows them. DrawingScale goes back last, because the
// overlays compare the view's frame with that of the clearance lines.
void EndPrintedPage(DrawingTarget& t, const PageDrawing& page, double keptScale) {
    SetWindow(t, t.printedPage, page.Setup.PageWidthUnits);
    if (page.Site) DrawPageGroundLine(t, *page.Site, page.Settings);
    DrawPageOverlays(t, page);
    print_border(t, page);
    page.Settings.View->DrawingScale = keptScale;
}

PagePlacementInput EntireDrawingInput(const PageSetup& setup, double dsView, ExtentUse use,
                                      const MeasuredLift& lift, const PreferencesState& preferences,
                                      ViewState& v, const SceneUpdate& update) {
    const SceneState& cranes = lift.Cranes;
    PagePlacementInput in;
    in.pageWidthUnits = setup.PageWidthUnits;
    in.pageScale = setup.PageScale;
    in.sourceScale = dsView;
    in.printerScale = PrinterScaleOf(cranes, preferences);
    // Without a usable scale or a crane only the page sizes and scales are filled in; extents and
    // lift points keep their defaults.
    if (!(dsView > 0) || cranes.CraneCount < 1) return in;
    // The extents are measured at the source canvas's scale, on the pose of
    // every crane as it stands now: the geometry-only scene update poses each
    // crane and keeps its values in its record.
    const double keep = v.DrawingScale;
    // GetDrawingExtents reads the view and the cranes' records, so the scale is set first, then
    // the cranes are posed, then measured. The scale is put back at the end; the new poses stay in
    // the records.
    v.DrawingScale = dsView;
    update.Pose();
    const DrawingExtents e = GetDrawingExtents(use, lift, v);
    in.extents = PlaceRect{e.left, e.bottom, e.right, e.top};
    const bool elevation = v.ViewMode == kElevationView;
    const double r = DegToRad(static_cast<double>(v.JobsiteRotation));
    const double c = std::cos(r), s = std::sin(r);
    // A world point (x along, z across, height y) on the source canvas.
    auto onCanvas = [&](double x, double y, double z) {
        // At rotation 0 and dsView 2, a point with x 100 lies 50 right of ViewOriginX, and on a
        // plan one with z 100 lies 50 below ViewOriginZ.
        const double px = (x * c + z * s) / dsView + v.ViewOriginX;
        const double py =
            elevation ? y / dsView + v.ViewOriginY : (x * s - z * c) / dsView + v.ViewOriginZ;
        return PlacePoint{px, py};
    };
    // Each crane from its own record, as the scene update just posed it.
    for (int i = 1; i <= cranes.CraneCount; ++i) {
        // Cranes count from 1, so a list of n entries holds at most n - 1 of them; a larger
        // CraneCount stops here.
        if (static_cast<std::size_t>(i) >= cranes.CranesOnSite.size()) break;
        const Crane& crane = cranes.CranesOnSite[static_cast<std::size_t>(i)];
        const CranePose& p = crane;
        const double a = DegToRad(static_cast<double>(p.SwingAngle + p.CarrierAngle));
        // The two angles add up to the direction of the load in the world: at 90 degrees and
        // radius 50 the hook is 50 along z from the crane's position.
        const double hx = p.LoadRadius * std::cos(a) + p.CranePositionX;
        const double hz = p.LoadRadius * std::sin(a) + p.CranePositionZ;
        in.liftPoints.push_back(onCanvas(hx, p.TipHeight, hz));
        in.liftPoints.push_back(onCanvas(hx, crane.HookHeight, hz));
        in.liftPoints.push_back(onCanvas(p.CranePositionX, 0, p.CranePositionZ));
        // With RiggedLoadOn set, the crane gives three points: tip, hook and its position at
        // height zero. Otherwise its load point is added as a fourth.
        if (!crane.Load.RiggedLoadOn) {
            float lx = 0, ly = 0, lz = 0;
            LoadPointOf(crane, lx, ly, lz);
            in.liftPoints.push_back(onCanvas(lx, ly, lz));
        }
    }
    v.DrawingScale = keep;
    return in;
}

// A positive PrintMultiplier wins over the printer's resolution. Without one, 300 dpi is factor 1
// and 600 dpi factor 2; an unknown resolution of 0 or less also gives 1.
float GetPrintQualityFactor(const PrintState& print, int printerDpi) {
    const double multiplier = print.PrintMultiplier;
    if (multiplier > 0) return static_cast<float>(multiplier);
    if (printerDpi > 0) return static_cast<float>(printerDpi / 300.0);
    return 1.0f;
}

} // namespace veltrano
