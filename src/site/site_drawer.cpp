#include "site/site_drawer.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_types.h"
#include "geometry/angles.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "scene/cad_sink.h"
#include "scene/crane_type_registry.h"
#include "scene/cranes_on_site.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/hook_load.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "site/scene_order.h"
#include "site/site_cad_record.h"
#include "site/site_draw_parts.h"
#include "site/site_object_kinds.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

// Widths and font sizes beyond these are taken as damaged records.
constexpr int kMaxOutlineWidth = 200;
constexpr int kMaxFontSize = 1000;

bool Finite(float v) {
    return std::isfinite(v);
}

// The record can be drawn at all: a known kind, finite values, sane widths.
bool Drawable(const SiteObject& o, const SiteObjectKind& kind) {
    if (!kind.Known()) return false;
    const float values[] = {o.X1, o.Y1, o.Z1, o.X2, o.Y2, o.Z2, o.Angle, o.Tilt, o.ArrowLength};
    for (float v : values)
        if (!Finite(v)) return false;
    if (kind.FourCorners) {
        const float more[] = {o.X3, o.Y3, o.Z3, o.X4, o.Y4, o.Z4};
        for (float v : more)
            if (!Finite(v)) return false;
    }
    if (o.OutlineWidth < 0 || o.OutlineWidth > kMaxOutlineWidth) return false;
    if (o.FontSize < 0 || o.FontSize > kMaxFontSize) return false;
    return true;
}

// Colour parts above 255 are full (the stored default ground colour is 256
// in each part, white), below 0 none.
int ColourPart(std::int16_t v) {
    return std::clamp<int>(v, 0, 255);
}

Rgb ColourOf(const SiteObject& o, std::int16_t style) {
    if (style == 2) return 0;
    return RgbColor(ColourPart(o.Red), ColourPart(o.Green), ColourPart(o.Blue));
}

std::int16_t RoundHalfEven(float v) {
    return static_cast<std::int16_t>(std::nearbyint(v));
}

// The width a lattice box's chords take: that of the crane's lattice
// sections.
std::int16_t LatticeChordWidth(const Crane& crane, float lineWidthFactor) {
    const std::vector<float>& d = crane.Model.state.ScaledDimensions;
    auto entry = [&](std::size_t k) { return k < d.size() ? d[k] : 0.0f; };
    const float width =
        LatticeChordWidthOf(CraneTraitsOf(crane.CraneTypeCode), 1.0f, entry(35), entry(36));
    const float w = AtLeastOne(lineWidthFactor * width);
    if (!Finite(w) || w > kMaxOutlineWidth) return 1;
    return RoundHalfEven(w);
}

// Crane drawing is on while the load, the hook or a rigged-load part is
// drawn, so the CAD document files them with the crane and the fill keeps
// them solid whatever the site draw style.
using CraneDrawing = CraneDrawingScope;

SiteDrawReport* g_report = nullptr;
std::int32_t g_slot = 0;

void DrawTheLoad(const SiteDrawContext& c) {
    if (g_report) g_report->loadAtSlot = std::max(g_slot, 1);
    const CraneDrawing on;
    const InkScope ink(c.target->TextLayout());
    bool drawn = false;
    (void)DrawLoad(c.target, *c.crane, c.view, c.lineWidthFactor, c.printLike, c.window, drawn);
}

void DrawTheHook(const SiteDrawContext& c) {
    if (g_report) g_report->hookAtSlot = std::max(g_slot, 1);
    const CraneDrawing on;
    if (!c.hookDrawer || !*c.hookDrawer || !c.target) return;
    const InkScope ink(c.target->TextLayout());
    const SiteHookDrawer& hook = *c.hookDrawer;
    // The crane handed in, or else the selected one, posed from its context.
    CraneLiftValues lift;
    CraneTypeContext t = c.hookCrane ? *c.hookCrane : CurrentCraneTypeContext(lift);
    t.LineWidthFactor = c.lineWidthFactor;
    hook(t, *c.target, c.view.ViewMode, c.craneColor);
}

// The load and the hook due at slot i of the elevation order.
void LoadAndHookAt(const SiteDrawContext& c, std::int32_t i, bool loadHere, bool hookHere) {
    const SceneOrder& order = *c.order;
    const bool load = loadHere && i == order.LoadScenePosition;
    const bool hook = hookHere && i == order.HookScenePosition;
    // Both at one place: in the order the scene order found for them.
    if (hook && load && order.HookBeforeLoad) {
        DrawTheHook(c);
        DrawTheLoad(c);
        return;
    }
    if (load) DrawTheLoad(c);
    if (hook) DrawTheHook(c);
}

std::int32_t OrderEntry(const std::vector<std::int32_t>& order, std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < order.size() ? order[static_cast<std::size_t>(i)]
                                                                : 0;
}

bool NamesCrane(const SceneState& cranes, int i) {
    return i >= 1 && static_cast<std::size_t>(i) < cranes.CranesOnSite.size();
}

std::int16_t CraneAtPlace(const SceneState& cranes, std::int32_t place) {
    const auto& order = cranes.PlanCraneOrder;
    if (place >= 1 && static_cast<std::size_t>(place) < order.size() &&
        NamesCrane(cranes, order[static_cast<std::size_t>(place)]))
        return order[static_cast<std::size_t>(place)];
    return static_cast<std::int16_t>(place);
}

bool RiggedPartShown(const SceneState& cranes, const HookLoadState& load, const SiteObject& o,
                     const DrawingTarget& t, bool elevation) {
    if (t.owner() == CanvasOwner::DrawJobsite && !t.isPrinter() && !cranes.EditorShowsCrane)
        return false;
    if (!load.ShowBaseLoad) return false;
    if (!elevation) return load.RiggedLoadOn;
    if (!NamesCrane(cranes, o.OwnerCrane)) return false;
    return cranes.CranesOnSite[static_cast<std::size_t>(o.OwnerCrane)].Load.RiggedLoadOn;
}

Status DrawKind(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o,
                const SiteObjectKind& kind) {
    const bool elevation = c.view.ViewMode == kElevationView;
    if (kind.DrawnIn == SiteKindViews::ElevationOnly && !elevation) return Status{};
    if (kind.DrawnIn == SiteKindViews::PlanOnly && elevation) return Status{};
    switch (kind.Draw) {
    case SiteDrawForm::Box:
        return DrawBoxObject(c, p, o);
    case SiteDrawForm::Cylinder:
        return DrawCylinderObject(c, p, o);
    case SiteDrawForm::TextLabel:
        return DrawTextLabelObject(c, p, o);
    case SiteDrawForm::Line:
        return DrawLineObject(c, p, o);
    case SiteDrawForm::Dimension:
        return DrawDimensionObject(c, p, o);
    case SiteDrawForm::Wedge:
        return DrawWedgeObject(c, p, o);
    case SiteDrawForm::Pyramid:
        return DrawPyramidObject(c, p, o);
    case SiteDrawForm::Surface:
        return DrawSurfaceObject(c, p, o);
    case SiteDrawForm::None:
        break;
    }
    return Status{}; // lines 10 to 25: nothing
}

// A text label or a dimension as a drawing holds it (the screen's drawer
// writes neither into a drawing): in the elevation's plane at depth 0 when
// it was made in elevation, else flat in the plan at height 0, where the
// site's rotation turns it.
void TextToCad(CadSink& cad, const ViewState& v, const PreparedObject& p, const SiteObject& o,
               const SiteObjectKind& kind) {
    const bool upright = kind.Draw == SiteDrawForm::Dimension
                             ? kind.DrawnIn == SiteKindViews::ElevationOnly
                             : o.Z1 == kViewLabelPlane && o.Z2 == kViewLabelPlane;
    const double V1 = upright ? p.py1 : p.pz1, V2 = upright ? p.py2 : p.pz2;
    const double a = DegToRad(upright ? 0.0 : static_cast<double>(v.JobsiteRotation));
    const double cs = std::cos(a), sn = std::sin(a);
    // A point of the object's plane (u across, w up the screen) in drawing units.
    auto at = [&](double u, double w, double(&out)[3]) {
        if (upright) {
            out[0] = u, out[1] = w, out[2] = v.ViewOriginZ;
            return;
        }
        const double dx = u - v.ViewOriginX, dz = w - v.ViewOriginZ;
        out[0] = v.ViewOriginX + dx * cs - dz * sn;
        out[1] = v.ViewOriginY;
        out[2] = v.ViewOriginZ + dx * sn + dz * cs;
    };
    if (kind.Draw == SiteDrawForm::TextLabel) {
        if (o.Text.empty()) return;
        double corner[3];
        at(std::min(p.px1, p.px2), std::min(V1, V2), corner);
        const double h = std::fabs(V2 - V1) > 0 ? std::fabs(V2 - V1) : 1.0 / v.DrawingScale;
        cad.AddText(corner[0], corner[1], corner[2], h, o.Tilt, upright, o.Text);
        return;
    }
    double p1[3], p2[3], line[3];
    if (kind.Axis == SiteAxis::X) {
        at(p.px1, V1, p1);
        at(p.px2, V1, p2);
        at(p.px1, V1 + o.CenterLine / 100.0 * (V2 - V1), line);
    } else {
        at(p.px1, V1, p1);
        at(p.px1, V2, p2);
        at(p.px1 + o.CenterLine / 100.0 * (p.px2 - p.px1), V1, line);
    }
    cad.AddDimension(p1, p2, line, upright, o.Text);
}

// One object of the stretch; false when it was skipped.
bool DrawOneObject(const SiteDrawContext& c, std::int32_t index) {
    const SiteObjectsState& site = *c.site;
    if (!site.IsObjectIndex(index)) return false;
    const SiteObject& o = site.at(index);
    const SiteObjectKind& kind = KindOf(o.TypeCode);
    if (!Drawable(o, kind)) return false;
    PreparedObject p;
    p.index = index;
    if (!PrepareSiteObject(o, kind, c.view, p)) return false;
    p.color = ColourOf(o, c.view.SiteDrawStyle);
    DrawingTarget* t = c.target;
    Rgb savedFore = 0;
    if (!c.isCad) {
        t->FillColor = p.color;
        savedFore = t->ForeColor;
        t->ForeColor = p.color;
    }
    CadSink* cad = c.isCad && o.Role != kRiggedLoadPart ? t->Cad() : nullptr;
    if (cad) cad->SetSiteObject(index, EncodeSiteCadRecord(o));
    (void)DrawKind(c, p, o, kind);
    if (cad) {
        if (kind.Draw == SiteDrawForm::TextLabel || kind.Draw == SiteDrawForm::Dimension)
            TextToCad(*cad, c.view, p, o, kind);
        cad->SetSiteObject(0, {});
    }
    if (!c.isCad) t->ForeColor = savedFore;
    if (g_report) ++g_report->objectsDrawn;
    return true;
}

} // namespace

void UpdateSetupDimensions(SiteObjectsState& site, float x) {
    if (!Finite(x)) return;
    for (std::int32_t i = 1; i < site.NextSiteObject; ++i) {
        if (!site.IsObjectIndex(i)) break;
        SiteObject& o = site.at(i);
        if (o.Role != kGeneratedDimension) continue;
        if (x > 0) {
            o.X1 = 0;
            o.X2 = x;
        } else {
            o.X1 = x;
            o.X2 = 0;
        }
        o.Text = FormatLength(std::fabs(x));
    }
}

SiteDrawReport DrawJobsiteObjects(SiteObjectsState& site, SceneState& cranes, SceneOrder& order,
                                  const SiteDrawValues& values, const SiteDrawRequest& r) {
    SiteDrawReport report;
    DrawingTarget* target = r.target;
    if (!target) return report;
    // The report is filled as the call draws (the drawer runs on the window
    // thread only and never re-enters itself).
    struct ReportScope {
        explicit ReportScope(SiteDrawReport* rep) { g_report = rep, g_slot = 0; }
        ~ReportScope() { g_report = nullptr; }
    } scope(&report);
    SiteDrawContext c;
    c.target = target;
    c.view = values.view;
    c.lineWidthFactor = values.lineWidthFactor;
    c.hookDrawer = values.hookDrawer;
    c.isCad = IsCadTarget(target);
    c.isPrinter = target->isPrinter();
    c.showsLabels = c.isPrinter || target->owner() != CanvasOwner::RotateJobsite;
    c.textLabelsOn = site.ShowTextLabels;
    c.labelMeasures = values.labelMeasures;
    c.printLike = r.printLike;
    c.highlightColor = r.highlightColor;
    c.singleObject = r.singleObject;
    Crane& crane = SelectedRecordOf(cranes);
    c.site = &site;
    c.crane = &crane;
    c.order = &order;
    c.swingAngle = crane.SwingAngle;
    const bool elevation = c.view.ViewMode == kElevationView;
    // In 3-D only the elevation is drawn.
    if (c.isCad && !elevation) return report;
    if (!std::isfinite(c.view.DrawingScale) || c.view.DrawingScale <= 0) return report;

    const PrintFontState& fonts = values.fonts;
    if (!fonts.InfoBoxFontName.empty()) c.infoFont.name = fonts.InfoBoxFontName;
    c.infoFont.bold = fonts.InfoBoxFontBold;
    c.infoFont.italic = fonts.InfoBoxFontItalic;
    const float infoSize = fonts.InfoBoxFontSize > 0 ? fonts.InfoBoxFontSize : 8.0f;
    c.infoFont.size = infoSize;
    if (r.printLike) {
        // No preview sheet scales the page's texts: they keep the info-box
        // font's size on every print-like target.
        c.printFontScale = std::nanf("");
        if (!c.isCad) {
            target->Font = c.infoFont;
            target->Font.size = infoSize;
        }
    }
    c.hookCrane = r.hookCrane;
    const bool lattice = IsLatticeType(crane.CraneTypeCode);
    if (r.hookCrane)
        c.craneColor = lattice ? r.hookCrane->LatticeCraneColor : r.hookCrane->TelescopicCraneColor;
    else
        c.craneColor = lattice ? values.preferences.LatticeCraneColor
                               : values.preferences.TelescopicCraneColor;
    c.latticeChordWidth = LatticeChordWidth(crane, c.lineWidthFactor);

    const std::int32_t nso = site.NextSiteObject;
    const std::int16_t craneCount = cranes.CraneCount;

    // The stretch of slots this call draws.
    std::int32_t first = 1, last = nso - 1;
    if (r.singleObject > 0) {
        first = last = r.singleObject;
    } else {
        const std::int32_t craneStart =
            elevation ? OrderEntry(order.CraneScenePosition, CraneAtPlace(cranes, r.craneSlot))
                      : order.PlanCranePosition;
        if (r.beforeCrane) {
            first = r.craneSlot < 2 ? 1
                                    : OrderEntry(order.CraneScenePosition,
                                                 CraneAtPlace(cranes, r.craneSlot - 1));
            last = craneStart - 1;
        } else {
            first = craneStart;
            last = nso - 1;
        }
        first = std::max<std::int32_t>(first, 1);
        last = std::min<std::int32_t>(last, nso - 1);
    }

    // The scene update has cleared the target (or was asked to keep it).
    if (!c.isCad) SetupDrawingScale(target, r.printLike, c.window);
    // The setup-distance measure follows the current crane, once per scene.
    if (r.beforeCrane && r.craneSlot == 1 && r.singleObject == 0 &&
        NamesCrane(cranes, cranes.CurrentCrane))
        UpdateSetupDimensions(
            site,
            cranes.CranesOnSite[static_cast<std::size_t>(cranes.CurrentCrane)].CranePositionX);

    // Who draws the load and the hook.
    bool loadHere = (order.LoadBeforeCrane != 0 || !elevation) ? r.beforeCrane : !r.beforeCrane;
    bool hookHere = (order.HookBeforeCrane != 0 && elevation) ? r.beforeCrane : !r.beforeCrane;
    const bool noCrane = crane.CurrentCraneFile.empty() || crane.CraneTypeCode == 0;
    const bool editorHidesCrane =
        !c.isPrinter && target->owner() == CanvasOwner::DrawJobsite && !cranes.EditorShowsCrane;
    if (noCrane || editorHidesCrane || r.singleObject > 0 || craneCount > 1)
        loadHere = hookHere = false;

    if (nso <= 1) {
        if (loadHere) DrawTheLoad(c);
        if (hookHere) DrawTheHook(c);
        return report;
    }

    if (elevation) {
        std::int32_t i = first;
        for (; i <= last; ++i) {
            g_slot = i;
            LoadAndHookAt(c, i, loadHere, hookHere);
            if (r.singleObject == 0) DrawProgressTick(order.Run, 1);
            const std::int32_t index = r.singleObject > 0 ? i : OrderEntry(order.SceneDrawOrder, i);
            if (!site.IsObjectIndex(index)) continue;
            if (site.at(index).Role == kRiggedLoadPart) {
                if (!RiggedPartShown(cranes, crane.Load, site.at(index), *target, true)) continue;
                const CraneDrawing on;
                DrawOneObject(c, index);
                continue;
            }
            CadSink* cad = c.isCad ? target->Cad() : nullptr;
            const bool ground = cad && site.at(index).Role == kGroundObject;
            if (ground) cad->SetGroundSlab(true);
            DrawOneObject(c, index);
            if (ground) cad->SetGroundSlab(false);
        }
        g_slot = i;
        LoadAndHookAt(c, i, loadHere, hookHere);
    } else {
        // The load is drawn by the call before the crane, under the objects
        // higher than it; one that stands higher than the boom tips comes
        // just before the crane. The hook, at the boom tip's height, by the
        // call after the crane, at its slot or straight after the crane.
        const bool anyCrane = crane.CraneTypeCode > 0;
        const std::int32_t loadSlot = std::min(order.PlanLoadPosition, order.PlanCranePosition);
        const std::int32_t hookSlot = std::max(order.PlanHookPosition, order.PlanCranePosition);
        const bool drawLoad = anyCrane && loadHere && r.beforeCrane;
        const bool drawHook = anyCrane && hookHere && !r.beforeCrane;
        std::int32_t i = first;
        for (; i <= last; ++i) {
            g_slot = i;
            // Before the object at their slot, whether or not it is drawn.
            if (drawLoad && i == loadSlot) DrawTheLoad(c);
            if (drawHook && i == hookSlot) DrawTheHook(c);
            const std::int32_t index =
                r.singleObject > 0 ? i : OrderEntry(order.PlanObjectOrder, i);
            if (!site.IsObjectIndex(index)) continue;
            if (site.at(index).Role == kRiggedLoadPart &&
                !RiggedPartShown(cranes, crane.Load, site.at(index), *target, false))
                continue;
            DrawOneObject(c, index);
        }
        g_slot = i;
        if (drawLoad && loadSlot >= i) DrawTheLoad(c);
        if (drawHook && hookSlot >= i) DrawTheHook(c);
    }

    if (!c.isCad && !r.printLike) {
        target->Font = c.infoFont;
        target->Font.size = LineWidthForTarget(infoSize, false);
    }
    return report;
}

} // namespace veltrano
