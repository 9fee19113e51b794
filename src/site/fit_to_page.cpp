#include "site/fit_to_page.h"

#include "cranedata/chart_lookups.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_extent.h"
#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "geometry/crane_type_traits.h"
#include "geometry/matrix4.h"
#include "geometry/view_state.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "scene/crane_type_registry.h"
#include "scene/hook_load.h"
#include "scene/lift_scene.h"
#include "scene/primitives.h"
#include "scene/print_area.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "site/recorded_extents.h"
#include "site/site_objects.h"
#include "util/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

namespace veltrano {

namespace {

constexpr float kMarginFeet = 15;
constexpr float kBelowGroundFeet = 20;

void GrowMin(float& m, float v) {
    if (v < m) m = v;
}
void GrowMax(float& m, float v) {
    if (v > m) m = v;
}

CraneExtents ExtentsOf(const Crane& r, const ViewState& v) {
    return RecordedExtentValues(r, static_cast<float>(v.JobsiteRotation));
}

// How far crane r reaches as `use` asks of the extent routine, with the
// working margin; `mode` is a tower's direction (1 the jib, 2 the
// counter-jib, 3 across), kept only where the routine keeps it.
float Reach(ExtentUse use, std::int16_t mode, const Crane& r, const CraneExtents& x,
            const CraneSiteValues& site) {
    const bool tower = CraneTraitsOf(r.CraneTypeCode).Tower;
    if (use != ExtentUse::DrawingOrder && (use != ExtentUse::SiteDrawing || !tower)) mode = 0;
    float baseExtent = 0;
    return ExtentValueFor(use, x, tower, mode, 999, site, GetWorkingArea(r.Data),
                          r.CurrentCraneFile, true, baseExtent) +
           kMarginFeet;
}

bool ObjectCounts(const SiteObject& o, bool elevation, const HookLoadState& load,
                  const SiteObjectsState& site, const ViewState& v) {
    if (IsTextOrDimensionType(o.TypeCode)) {
        if (!site.ShowTextLabels) return false;
        if (!ShownAtSiteRotation(o, v.JobsiteRotation)) return false;
        if (elevation && !(o.Z1 == kViewLabelPlane && o.Z2 == kViewLabelPlane)) return false;
        if (!elevation && !(o.Y1 == kViewLabelPlane && o.Y2 == kViewLabelPlane)) return false;
    }
    if (!elevation && (o.Role == kGroundObject || o.Role == kPlanTransparentBlock)) return false;
    if (!elevation && o.Z1 == -300 && o.Z2 == 300) return false;
    if (o.Role == kRiggedLoadPart && !load.RiggedLoadOn) return false;
    return true;
}

// A world point in feet on the page, turned by the site rotation as the crane
// drawer and the site objects turn: x, and in plan the depth.
void ToPage(const ViewState& v, float x, float z, float& px, float& pz) {
    const double r = DegToRad(static_cast<double>(v.JobsiteRotation));
    const double c = std::cos(r), s = std::sin(r);
    px = static_cast<float>((x * c + z * s) / v.DrawingScale + v.ViewOriginX);
    pz = static_cast<float>((x * s - z * c) / v.DrawingScale + v.ViewOriginZ);
}

// Numbers as the general format writes them: up to seven significant digits
// with the user's decimal separator.
std::string General(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7G", value);
    std::string s = buf;
    const std::string sep = GetDecimalSeparator();
    if (auto dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, sep);
    return s;
}

void ExtentLines(std::string& out, const DrawingExtents& e) {
    out += "   TopExtent: " + General(e.top) + "\r\n";
    out += "   BottomExtent: " + General(e.bottom) + "\r\n";
    out += "   RightExtent: " + General(e.right) + "\r\n";
    out += "   LeftExtent: " + General(e.left) + "\r\n";
    out += "   JobsiteHeight: " + General(e.top - e.bottom) + "\r\n";
    out += "   JobsiteWidth: " + General(e.right - e.left) + "\r\n";
}

} // namespace

float MaxOf2Variant(float a, float b) {
    return a > b ? a : b;
}

std::filesystem::path FitDiagnosticsPath() {
    return UserDataFolder() / "fit.txt";
}

bool FitDiagnosticsWanted() {
    std::error_code ec;
    return std::filesystem::exists(FitDiagnosticsPath(), ec);
}

DrawingExtents GetDrawingExtents(ExtentUse use, const MeasuredLift& lift, const ViewState& v) {
    DrawingExtents e;
    const bool elevation = v.ViewMode == kElevationView;
    const float m = static_cast<float>(kMarginFeet / v.DrawingScale);
    const SceneState& cranes = lift.Cranes;
    const SiteObjectsState& so = lift.Site;
    for (int i = 1; i <= cranes.CraneCount; ++i) {
        if (static_cast<std::size_t>(i) >= cranes.CranesOnSite.size()) break;
        const Crane& crane = cranes.CranesOnSite[static_cast<std::size_t>(i)];
        const HookLoadState& load = crane.Load;
        const CraneExtents x = ExtentsOf(crane, v);
        float rear, front, side;
        if (CraneTraitsOf(crane.CraneTypeCode).Tower) {
            rear = Reach(use, 2, crane, x, lift.SiteValues);
            front = Reach(use, 1, crane, x, lift.SiteValues);
            side = Reach(use, 3, crane, x, lift.SiteValues);
        } else {
            float r = Reach(use, 1, crane, x, lift.SiteValues);
            const ConfigurationValues& cfg = crane.Data.ConfigurationParameters;
            if (cfg.Y > 0 || cfg.W > 0) r = MaxOf2Variant(r, MaxOf2Variant(cfg.Y, cfg.W) + 30);
            rear = front = side = r;
        }

        for (std::int32_t k = 1; so.IsObjectIndex(k); ++k) {
            if (!ObjectCounts(so.at(k), elevation, load, so, v)) continue;
            const ObjectViewExtents o = ComputeObjectViewExtents(so.at(k), v, lift.LoadHeight);
            // Crossed on purpose: a small object is covered with margin to
            // spare, of a large one only the middle part widens the extents.
            GrowMin(e.left, o.maxH - m);
            GrowMax(e.right, o.minH + m);
            GrowMin(e.bottom, o.maxV - m);
            GrowMax(e.top, o.minV + m);
        }

        if (!load.RiggedLoadOn) {
            float lx, ly, lz;
            LoadPointOf(crane, lx, ly, lz);
            const float reach =
                load.LoadShapeKind == kCylinderLoad
                    ? load.LoadCylinderTable.at(1, 2)
                    : MaxOf2(load.LoadBoxTable.at(1, 2), load.LoadBoxTable.at(3, 2));
            float px, pz;
            ToPage(v, lx, lz, px, pz);
            const float dd = static_cast<float>((reach + kMarginFeet) / v.DrawingScale);
            GrowMin(e.left, px - dd);
            GrowMax(e.right, px + dd);
            if (!elevation) {
                GrowMin(e.bottom, pz - dd);
                GrowMax(e.top, pz + dd);
            }
        }

        const CranePose& p = crane;
        const double a = DegToRad(p.SwingAngle + p.CarrierAngle);
        float hx, hz;
        ToPage(v, static_cast<float>(p.LoadRadius * std::cos(a) + p.CranePositionX),
               static_cast<float>(p.LoadRadius * std::sin(a) + p.CranePositionZ), hx, hz);
        GrowMin(e.left, hx - m);
        GrowMax(e.right, hx + m);
        if (!elevation) {
            GrowMin(e.bottom, hz - m);
            GrowMax(e.top, hz + m);
        }

        const double s = v.DrawingScale;
        GrowMin(e.left, static_cast<float>((p.CranePositionX - rear) / s + v.ViewOriginX));
        GrowMax(e.right, static_cast<float>((p.CranePositionX + front) / s + v.ViewOriginX));
        if (elevation) {
            GrowMax(e.top, static_cast<float>((p.TipHeight + kMarginFeet) / s + v.ViewOriginY));
            GrowMin(e.bottom, static_cast<float>(-kBelowGroundFeet / s + v.ViewOriginY));
        } else {
            GrowMin(e.bottom, static_cast<float>((-p.CranePositionZ - side) / s + v.ViewOriginZ));
            GrowMax(e.top, static_cast<float>((side - p.CranePositionZ) / s + v.ViewOriginZ));
        }
    }
    return e;
}

CraneElevationExtent CraneElevationExtentOf(ExtentUse use, const Crane& crane, const ViewState& v,
                                            const CraneSiteValues& siteValues) {
    const CranePose& p = crane;
    const double turn = DegToRad(static_cast<double>(v.JobsiteRotation));
    auto across = [&](double x, double z) { return x * std::cos(turn) + z * std::sin(turn); };
    const double centre = across(p.CranePositionX, p.CranePositionZ);
    const double a = DegToRad(static_cast<double>(p.SwingAngle + p.CarrierAngle));
    const double hook = across(p.LoadRadius * std::cos(a) + p.CranePositionX,
                               p.LoadRadius * std::sin(a) + p.CranePositionZ);
    CraneElevationExtent e;
    if (CraneTraitsOf(crane.CraneTypeCode).Tower) {
        // A tower's jib and counter-jib by their reach; its head, cab and
        // counter-jib stand above the jib's tip height.
        const CraneExtents x = ExtentsOf(crane, v);
        e.left = std::min<double>(centre - Reach(use, 2, crane, x, siteValues), hook - kMarginFeet);
        e.right =
            std::max<double>(centre + Reach(use, 1, crane, x, siteValues), hook + kMarginFeet);
        e.top = std::max<double>(p.TipHeight + kMarginFeet, p.TipHeight * 1.25 + 10.0);
        return e;
    }
    // Other cranes: the carrier or crawlers with their counterweight behind
    // the slewing centre, the boom out to the hook, up to the boom tip.
    e.left = std::min(centre, hook) - 2 * kMarginFeet;
    e.right = std::max(centre, hook) + kMarginFeet;
    e.top = p.TipHeight;
    return e;
}

namespace {

// The frame of the page as the print lays it out over the lift now.
std::optional<PrintAreaFrame> FrameOfPlacedPage(const PageFit& fit) {
    if (!fit.PlacePage || !fit.PlacePage()) return std::nullopt;
    return PlacedPrintAreaFrame();
}

} // namespace

void FitToPage(DrawingTarget& target, bool diagnostics, const PageFit& fit) {
    ViewState& v = fit.View;
    PreferencesState& pr = fit.Preferences;
    SceneState& cranes = fit.Cranes;
    PrintAreaState& pa = printArea();
    // The fit works on the box at the printer scale in the canvas's middle;
    // the lift view lays the page out again at its next drawing.
    pa.PagePlaced = false;
    const std::int16_t drawStyle = v.SiteDrawStyle;
    v.SiteDrawStyle = 1;
    if (target.owner() == CanvasOwner::LiftDisplay && !pr.ShowPrintArea) pr.ShowPrintArea = true;

    // Measured as the site drawing draws each crane: no working direction.
    const MeasuredLift lift{cranes, fit.Site, fit.LoadHeight, {}};
    DrawLiftScene(&target);
    DrawingExtents e = GetDrawingExtents(ExtentUse::SiteDrawing, lift, v);
    std::string report;
    if (diagnostics) {
        report = "Fit To Page Diagnostics\r\n\r\n";
        ExtentLines(report, e);
        (void)WriteFileAtomic(FitDiagnosticsPath(), report);
    }

    // A print window or a scene with no size (the print-area box not drawn
    // yet) gives no ratio; the printer scale is then left alone.
    const float windowHeight = pa.g_PrintWindowTop - pa.g_PrintWindowBottom;
    const float windowWidth = pa.g_PrintWindowRight - pa.g_PrintWindowLeft;
    float h = e.top - e.bottom, w = e.right - e.left;
    if (windowHeight > 0 && windowWidth > 0 && h > 0 && w > 0) {
        const float rv = windowHeight / h, rh = windowWidth / w;
        // The fit is this job's: its scale goes to the job, and the user's
        // preferred scale stays theirs.
        cranes.PrinterScale = PrinterScaleOf(cranes, pr) / (rv < rh ? rv : rh);
    }

    DrawLiftScene(&target, false, 0, 1);
    e = GetDrawingExtents(ExtentUse::SiteDrawing, lift, v);

    const double scaleWidth = target.ScaleWidth != 0 ? target.ScaleWidth : kWindowWidthUnits;
    const double scaleHeight = target.ScaleHeight != 0 ? target.ScaleHeight : -kWindowHeightUnits;
    double bw = pa.g_PrintWindowRight - pa.g_PrintWindowLeft;
    double bh = pa.PrintAreaTop - pa.g_PrintWindowBottom;
    if (const std::optional<PrintAreaFrame> page = FrameOfPlacedPage(fit)) {
        // The page lies over the lift where the print puts it: its frame,
        // not the box in the canvas's middle, is what the canvas must hold.
        v.ViewOriginX += static_cast<float>(scaleWidth / 2 - (page->left + page->right) / 2);
        const float up = static_cast<float>(-scaleHeight / 2 - (page->bottom + page->top) / 2);
        if (v.ViewMode == kElevationView)
            v.ViewOriginY += up;
        else
            v.ViewOriginZ += up;
        bw = page->right - page->left;
        bh = page->top - page->bottom;
    } else {
        v.ViewOriginX += pa.g_PrintWindowLeft - e.left;
        if (v.ViewMode == kElevationView)
            v.ViewOriginY += pa.g_PrintWindowBottom - e.bottom;
        else
            v.ViewOriginZ +=
                (pa.g_PrintWindowBottom + pa.g_PrintWindowTop) / 2 - (e.bottom + e.top) / 2;
    }

    float f = 1;
    if (bw > 0 && bh > 0) {
        const double old = v.DrawingScale;
        const double scale =
            bw >= bh ? old * bw / (0.98 * scaleWidth) : old * bh / (0.98 * -scaleHeight);
        f = static_cast<float>(scale / old);
        v.DrawingScale = scale;
        const double cx = scaleWidth / 2, cy = -scaleHeight / 2;
        v.ViewOriginX = static_cast<float>(cx - (cx - v.ViewOriginX) / f);
        v.ViewOriginY = static_cast<float>(cy - (cy - v.ViewOriginY) / f);
        v.ViewOriginZ = static_cast<float>(cy - (cy - v.ViewOriginZ) / f);
    }

    v.SiteDrawStyle = drawStyle;
    // The page laid out again for the view as it now stands.
    if (fit.PlacePage) (void)fit.PlacePage();
    DrawLiftScene(&target);

    if (diagnostics) {
        e = GetDrawingExtents(ExtentUse::SiteDrawing, lift, v);
        report += "\r\nResults\r\n\r\n";
        report += "   scale_factor: " + General(f) + "\r\n";
        report += "   LDXOffset: " + General(v.ViewOriginX) + "\r\n";
        report += "   LDYOffset: " + General(v.ViewOriginY) + "\r\n";
        report += "   LDZOffset: " + General(v.ViewOriginZ) + "\r\n\r\n";
        ExtentLines(report, e);
        report += "\r\n   g_PrintWindowTop: " + General(pa.g_PrintWindowTop) + "\r\n";
        report += "   g_PrintWindowBottom: " + General(pa.g_PrintWindowBottom) + "\r\n";
        report += "   g_PrintWindowTop - g_PrintWindowBottom: " +
                  General(pa.g_PrintWindowTop - pa.g_PrintWindowBottom) + "\r\n";
        report += "   JobsiteHeight: " + General(e.top - e.bottom) + "\r\n";
        report += "\r\n   g_PrintWindowRight: " + General(pa.g_PrintWindowRight) + "\r\n";
        report += "   g_PrintWindowLeft: " + General(pa.g_PrintWindowLeft) + "\r\n";
        report += "   g_PrintWindowRight - g_PrintWindowLeft: " +
                  General(pa.g_PrintWindowRight - pa.g_PrintWindowLeft) + "\r\n";
        report += "   JobsiteWidth: " + General(e.right - e.left) + "\r\n";
        report += "\r\n   printer_scale: " + General(PrinterScaleOf(cranes, pr)) + "\r\n";
        report += "\r\nFit To Page Diagnostics Complete\r\n";
        (void)WriteFileAtomic(FitDiagnosticsPath(), report);
    }
}

} // namespace veltrano
