#include "scene/lift_scene.h"

#include "cranedata/capacity_state.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_types.h"
#include "geometry/angles.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "platform/folders.h"
#include "scene/canvas_texts.h"
#include "scene/cranes_on_site.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/hoist_point.h"
#include "scene/hook_load.h"
#include "scene/lift_arcs.h"
#include "scene/primitives.h"
#include "scene/print_area.h"
#include "scene/scene_hooks.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <string>

namespace veltrano {

namespace {

constexpr Rgb kCurrentCraneMark = RgbColor(0, 0, 255);
constexpr int kHourglassPointer = 11;
constexpr int kDefaultPointer = 0;
constexpr std::int32_t kObjectsForHourglass = 50;

bool DrawsPrintLike(const DrawingTarget& target) {
    return target.isPrinter() || target.owner() == CanvasOwner::PrintPreview;
}

void SelectCurrentHoistPoint(bool subtractRotation) {
    CraneLiftValues lift;
    CraneTypeContext c = CurrentCraneTypeContext(lift);
    SelectHoistPoint(c, subtractRotation);
}

void DrawHookAndLoad(DrawingTarget* target, Crane& crane, bool printLike, const WindowValues& w,
                     Rgb hook, bool hookFirst) {
    auto& hookAndLines = sceneServices().DrawHookAndLines;
    bool drawn = false;
    if (hookFirst && hookAndLines) hookAndLines(target, view().ViewMode, hook);
    (void)DrawLoad(target, crane, printLike, w, false, drawn);
    if (!hookFirst && hookAndLines) hookAndLines(target, view().ViewMode, hook);
}

} // namespace

void MarkCurrentCrane(DrawingTarget* target, const Crane& crane, const WindowValues& w) {
    const ViewState& v = view();
    // About the crane's slewing centre, as its swing arcs are: not every
    // crane type's pose fills in a centre point of its own.
    const Point4 c = LiftArcCentre(crane, crane.CraneTypeCode);
    const double r = crane.LoadRadius / v.DrawingScale;
    if (v.ViewMode != kElevationView) {
        (void)DrawFilledCircle(target, c, r, false, w, kCurrentCraneMark, 1, true,
                               kCurrentCraneMark);
        return;
    }
    const double h = 8 / v.DrawingScale;
    const double xs[] = {c.x + r, c.x + r, c.x - r, c.x - r, c.x - r, c.x + r, c.x + r};
    const double ys[] = {c.y + h, c.y, c.y, c.y + h, c.y, c.y, c.y + h};
    for (int i = 0; i < 7; ++i)
        AppendPolygonPoint(xs[i], ys[i], i == 0);
    (void)FillPolygonGdi(target, w, false, kCurrentCraneMark, 1, true, kCurrentCraneMark);
}

namespace {

// The tails run once the current crane is selected again.
void LiftViewTail(DrawingTarget* target, SceneState& cranes, const SceneDrawing& handed,
                  bool forceOrderReady) {
    const Crane& current = SelectedRecordOf(cranes);
    SceneServices& sv = sceneServices();
    const CranePose& p = current;
    const double factor = prefs().LengthFactor;
    if (sv.ShowLiftReadouts)
        sv.ShowLiftReadouts(FormatNumber(p.TipHeight * factor, "##0.0#"),
                            FormatNumber(p.LoadRadius * factor, "##0.0#"));
    if (prefs().ShowPrintArea) (void)DrawPrintArea(target, cranes.CraneCount);
    if (forceOrderReady) return;
    if (capacityStripWindow().CapacityWindowOpen == 1 && sv.CheckCapacity) sv.CheckCapacity();
    const SceneWindowFlags& f = sceneWindowFlags();
    if ((f.OutriggerWindowOpen || (f.OutriggerLoadsInPlan && view().ViewMode != kElevationView)) &&
        sv.UpdateOutriggerLoads)
        sv.UpdateOutriggerLoads();
    if (sv.PrintOutriggerLoads) sv.PrintOutriggerLoads(target);
    if (programValues().view.OriginAtJobSite == 1) DrawAxisIndicator(view().ViewMode, target);
    if (f.OriginAtCrane == 1) DrawCraneLabel(view().ViewMode, target, std::string(), current);
    if (sv.MarkJustErased) sv.MarkJustErased();
    if (sv.CheckCollisions) {
        if (handed.CheckClearances)
            handed.CheckClearances(target);
        else
            sv.CheckCollisions(target);
    }
}

void EditorTail(DrawingTarget* target, SceneState& cranes) {
    const Crane& current = SelectedRecordOf(cranes);
    SceneServices& sv = sceneServices();
    if (capacityStripWindow().CapacityWindowOpen == 1 && sv.CheckCapacity) sv.CheckCapacity();
    if (prefs().ShowPrintArea) (void)DrawPrintArea(target, cranes.CraneCount);
    if (programValues().view.OriginAtJobSite == 1) DrawAxisIndicator(view().ViewMode, target);
    if (sceneWindowFlags().OriginAtCrane == 1)
        DrawCraneLabel(view().ViewMode, target, std::string(), current);
}

std::int16_t PlanOrderEntry(const SceneState& cranes, int i) {
    const auto& order = cranes.PlanCraneOrder;
    if (static_cast<std::size_t>(i) < order.size() && IsValidCraneIndex(order[i])) return order[i];
    return static_cast<std::int16_t>(i); // no order built yet: site order
}

} // namespace

SceneHourglass::SceneHourglass()
    : on_(sceneWindowFlags().SiteObjectUpperBound > kObjectsForHourglass &&
          sceneServices().SetMousePointer) {
    if (on_) sceneServices().SetMousePointer(kHourglassPointer);
}

SceneHourglass::~SceneHourglass() {
    if (on_ && sceneServices().SetMousePointer) sceneServices().SetMousePointer(kDefaultPointer);
}

namespace {
// True when entry k of the folder's configuration list keeps its charts
// behind a chart index.
bool KeepsChartIndex(const CraneDataState& d, int k) {
    return k >= 1 && static_cast<std::size_t>(k) < d.CraneList.size() &&
           d.CraneList[static_cast<std::size_t>(k)].UsesChartIndex;
}
} // namespace

bool SceneDrawsCrane() {
    const CraneDataState& d = craneData();
    if (!IsNonBinChart()) return true;
    return !KeepsChartIndex(d, d.CurrentCraneListIndex);
}

bool SceneDrawsCrane(const CraneChoice& crane, const CraneDataState& folder) {
    // The crane's own entry: the last one of its configuration file.
    int k = 0;
    if (!crane.CurrentCraneFile.empty())
        for (std::size_t i = 1; i < folder.CraneList.size(); ++i)
            if (EqualsNoCase(folder.CraneList[i].ConfigFile, crane.CurrentCraneFile))
                k = static_cast<int>(i);
    if (crane.CurrentChartFile.find(".bin") != std::string::npos) return true;
    return !KeepsChartIndex(folder, k);
}

void LoadCraneAscFile() {
    if (!app().NoErrorTrapping && !app().DeveloperMode) return;
    const CraneDataState& d = craneData();
    const std::string name = TextBefore(craneChoice().CurrentCraneFile, ".cfg") + ".asc";
    if (FindPathNoCase(d.DataDir, name)) (void)ReadCraneAscFile();
}

namespace {

// The posed selected crane of `cranes`, with its letter when it is not the
// only one.
Status DrawCraneWithLetter(DrawingTarget& target, SceneState& cranes, CraneNumber craneNumber) {
    Status st = DrawCraneByType(target, DrawsPrintLike(target));
    if (cranes.CraneCount > 1 && prefs().ShowCraneLetter) {
        const std::string letter(1, static_cast<char>(64 + craneNumber.value));
        DrawCraneLabel(view().ViewMode, &target, letter, SelectedRecordOf(cranes));
    }
    return st;
}

} // namespace

Status DrawCraneByType(DrawingTarget& target, CraneNumber craneNumber) {
    return DrawCraneWithLetter(target, scene(), craneNumber);
}

void DrawLiftScene(DrawingTarget* target, bool printLike, std::int16_t noClear,
                   std::int16_t forceOrderReady) {
    std::int16_t orderReady = 0;
    DrawLiftScene(target, printLike, noClear, orderReady, forceOrderReady);
}

void DrawLiftScene(DrawingTarget* target, bool printLike, std::int16_t noClear,
                   std::int16_t& orderReady, std::int16_t forceOrderReady) {
    DrawLiftScene(SceneDrawing{}, target, printLike, noClear, orderReady, forceOrderReady);
}

void DrawLiftScene(const SceneDrawing& handed, DrawingTarget* target, bool printLike,
                   std::int16_t noClear, std::int16_t& orderReady, std::int16_t forceOrderReady) {
    SceneState& s = scene();
    SceneOrder* const order = handed.Order;
    SceneServices& sv = sceneServices();
    if (sv.DrawOpenProject) {
        sv.DrawOpenProject(handed, target, printLike, noClear, orderReady, forceOrderReady);
        return;
    }
    const bool onPrinter = target && target->isPrinter();
    const bool cad = IsCadTarget(target);

    if (forceOrderReady) orderReady = -1;
    if (target && !onPrinter && sceneWindowFlags().RotateDialogOpen &&
        target->owner() == CanvasOwner::LiftDisplay) {
        if (sv.ShowRotatePreview) sv.ShowRotatePreview();
        RestoreAttachedJib();
    }
    (void)ComputeCraneGeometry();
    StoreCraneState(s.CurrentCrane);

    // Geometry only: nothing is cleared, drawn or shown, and no window's tail
    // runs.
    if (!target) return;
    const SceneHourglass hourglass;

    WindowValues w;
    if (!cad) {
        SetupDrawingScale(target, printLike, w);
        SelectCurrentHoistPoint(true);
    }
    for (int i = 1; i <= s.CraneCount; ++i)
        SelectCrane(i);
    // The rigged loads hang on the hooks until the update ends, however it
    // ends: the second call always follows the first.
    const auto hang = sv.DrawRiggedLoad;
    if (hang) hang(s, false);
    struct TakeRiggedLoadsBack {
        const std::function<void(SceneState&, bool)>& hang;
        SceneState& cranes;
        ~TakeRiggedLoadsBack() {
            if (hang) hang(cranes, true);
        }
    } takeBack{hang, s};

    const bool elevation = view().ViewMode == kElevationView;
    if (!orderReady) {
        if (elevation) {
            if (sv.BuildSceneOrder) sv.BuildSceneOrder(s, order, target);
        } else if (sv.BuildPlanOrder) {
            sv.BuildPlanOrder(s, order);
        }
    }
    if (noClear != -1) {
        if (cad) {
            if (sv.ClearCadView) sv.ClearCadView();
        } else if (!onPrinter) {
            target->Cls();
        }
    }

    const int count = s.CraneCount;
    // The cranes drawn, whose letters are written once everything is drawn.
    std::vector<int> lettered;
    for (int i = 1; i <= count; ++i) {
        const std::int16_t n = PlanOrderEntry(s, i);
        SelectCrane(n);
        LoadCraneAscFile();
        if ((elevation || i == 1) && sv.DrawJobsiteObjects)
            sv.DrawJobsiteObjects(s, order, target, true, printLike, noClear == -1, 0, 0,
                                  static_cast<std::int16_t>(i));
        (void)ComputeCraneGeometry();
        if (sv.AutoSetLiftArcAngles) sv.AutoSetLiftArcAngles(n);
        SelectCurrentHoistPoint(true);

        Crane& crane = SelectedRecordOf(s);
        const Rgb hook = IsLatticeType(crane.CraneTypeCode) ? prefs().LatticeCraneColor
                                                            : prefs().TelescopicCraneColor;
        if (SceneDrawsCrane()) {
            // The crane, its hook and its load are drawn as crane parts.
            const CraneDrawingScope craneParts;
            const CranePose& p = crane;
            const float a = WrapAngle360(static_cast<float>(view().JobsiteRotation) -
                                         p.CarrierAngle - p.SwingAngle);
            const bool several = s.CraneCount > 1;
            if (elevation) {
                if (a < 180 && several) DrawHookAndLoad(target, crane, printLike, w, hook, true);
            } else if (several) {
                // With one crane the site drawer puts them among the objects.
                DrawHookAndLoad(target, crane, printLike, w, hook, false);
            }
            if (IsValidCraneIndex(n)) {
                const auto& arcs = s.CranesOnSite[static_cast<std::size_t>(n)].LiftArcs;
                DrawLiftArcs(target, arcs, printLike, LiftArcCentre(crane, crane.CraneTypeCode));
            }
            if (onPrinter || target->owner() != CanvasOwner::DrawJobsite || s.EditorShowsCrane) {
                (void)DrawCraneByType(*target, DrawsPrintLike(*target));
                lettered.push_back(n);
            }
            if (elevation && a >= 180 && several)
                DrawHookAndLoad(target, crane, printLike, w, hook, true);
        }
        if (!cad && n == s.CurrentCrane && s.HighlightCurrentCrane && s.CraneCount > 1 &&
            !printLike)
            MarkCurrentCrane(target, crane, w);
    }
    if (sv.DrawJobsiteObjects)
        sv.DrawJobsiteObjects(s, order, target, false, printLike, noClear == -1, 0, 0,
                              static_cast<std::int16_t>(count));
    if (s.CraneCount > 1 && prefs().ShowCraneLetter) {
        std::vector<const CranePose*> poses(static_cast<std::size_t>(count) + 1, nullptr);
        for (int i = 1; i <= count && IsValidCraneIndex(i); ++i)
            poses[static_cast<std::size_t>(i)] = &s.CranesOnSite[static_cast<std::size_t>(i)];
        DrawCraneLetters(view().ViewMode, target, poses, lettered);
    }
    SelectCrane(s.CurrentCrane);
    FinishLiftScene(handed, s, target, forceOrderReady);
}

void FinishLiftScene(const SceneDrawing& handed, SceneState& cranes, DrawingTarget* target,
                     std::int16_t forceOrderReady) {
    if (!target) return;
    SceneServices& sv = sceneServices();
    if (IsCadTarget(target)) {
        if (sv.ShowCadView) sv.ShowCadView();
    } else if (!target->isPrinter()) {
        switch (target->owner()) {
        case CanvasOwner::LiftDisplay:
            LiftViewTail(target, cranes, handed, forceOrderReady != 0);
            break;
        case CanvasOwner::DrawJobsite:
            EditorTail(target, cranes);
            break;
        default:
            break;
        }
    }
}

} // namespace veltrano
