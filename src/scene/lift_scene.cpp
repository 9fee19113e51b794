/*
 * Runs the closing steps of a scene update and holds small helpers that a scene update uses around
 * its drawing. FinishLiftScene picks the tail from the target: a CAD target only has its view
 * shown, a screen canvas is sorted by its owner, and a printer or null target gets nothing. The
 * tails read the selected crane from the cranes just drawn and reach the windows through optional
 * services, each tested before it is called. The hourglass object brackets the drawing,
 * SceneDrawsCrane tells whether a crane can be drawn yet, and MarkCurrentCrane outlines its
 * radius.
 */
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

} // namespace

void MarkCurrentCrane(DrawingTarget* target, const Crane& crane, const WindowValues& w,
                      const ViewState& v) {
    // About the crane's slewing centre, as its swing arcs are: not every
    // crane type's pose fills in a centre point of its own.
    const Point4 c = LiftArcCentre(crane, v);
    // Feet become drawing units by dividing by the scale: a 50 ft radius at a scale of 0.1 is 500
    // units.
    const double r = crane.LoadRadius / v.DrawingScale;
    if (v.ViewMode != kElevationView) {
        (void)DrawFilledCircle(target, c, r, false, w, kCurrentCraneMark, 1, true,
                               kCurrentCraneMark);
        return;
    }
    const double h = 8 / v.DrawingScale;
    // The path starts at the top of the right tick, goes down and across, up and down the left
    // tick, and back the way it came. It ends where it began because FillPolygonGdi joins the last
    // point to the first; without the way back that edge would close the bracket into a box.
    const double xs[] = {c.x + r, c.x + r, c.x - r, c.x - r, c.x - r, c.x + r, c.x + r};
    const double ys[] = {c.y + h, c.y, c.y, c.y + h, c.y, c.y, c.y + h};
    PolygonPoints mark;
    for (int i = 0; i < 7; ++i)
        AppendPolygonPoint(mark, xs[i], ys[i], i == 0);
    (void)FillPolygonGdi(target, w, mark, false, kCurrentCraneMark, 1, true, kCurrentCraneMark);
}

namespace {

// The print-area box over the scene, where the preferences show it.
void DrawTailPrintArea(DrawingTarget* target, const SceneState& cranes, const SceneTailValues& in) {
    if (!in.Preferences->ShowPrintArea) return;
    (void)DrawPrintArea(target, PrintAreaInputs{.View = in.View,
                                                .Preferences = in.Preferences,
                                                .Cranes = &cranes,
                                                .CraneCount = cranes.CraneCount,
                                                .LargeFonts = in.LargeFonts,
                                                .Fonts = in.Fonts});
}

// The origin marks: the job site's, and the current crane's where the
// windows ask for it.
void DrawOriginMarks(DrawingTarget* target, const Crane& current, const SceneTailValues& in) {
    const std::int16_t viewMode = in.View->ViewMode;
    if (in.MarksJobSiteOrigin) DrawAxisIndicator(viewMode, target, *in.View, in.Markers);
    if (in.Flags->OriginAtCrane == 1)
        DrawCraneLabel(viewMode, target, std::string(), current, *in.View, in.Markers);
}

// The tails run once the current crane is selected again.
void LiftViewTail(DrawingTarget* target, SceneState& cranes, const SceneDrawing& handed,
                  bool forceOrderReady, const SceneTailValues& in) {
    const Crane& current = SelectedRecordOf(cranes);
    SceneServices& sv = *in.Services;
    const CranePose& p = current;
    const double factor = in.Preferences->LengthFactor;
    // Readouts and print-area box come before the forceOrderReady return, so they are brought up
    // to date even on draws that skip the rest of the tail.
    if (sv.ShowLiftReadouts)
        sv.ShowLiftReadouts(FormatNumber(p.TipHeight * factor, "##0.0#"),
                            FormatNumber(p.LoadRadius * factor, "##0.0#"));
    DrawTailPrintArea(target, cranes, in);
    if (forceOrderReady) return;
    if (capacityStripWindow().CapacityWindowOpen == 1 && sv.CheckCapacity) sv.CheckCapacity();
    const SceneWindowFlags& f = *in.Flags;
    // The outrigger window asks for loads in any view, while loads shown in plan matter only
    // outside the elevation view.
    if ((f.OutriggerWindowOpen ||
         (f.OutriggerLoadsInPlan && in.View->ViewMode != kElevationView)) &&
        sv.UpdateOutriggerLoads)
        sv.UpdateOutriggerLoads();
    // Printing follows the update above and does not depend on it: it runs even when neither
    // condition for an update holds.
    if (sv.PrintOutriggerLoads) sv.PrintOutriggerLoads(target);
    DrawOriginMarks(target, current, in);
    if (sv.MarkJustErased) sv.MarkJustErased();
    // The installed service is the switch for both checks. A clearance check handed in with the
    // drawing replaces it, but is not run when no CheckCollisions service is installed.
    if (sv.CheckCollisions) {
        if (handed.CheckClearances)
            handed.CheckClearances(target);
        else
            sv.CheckCollisions(target);
    }
}

void EditorTail(DrawingTarget* target, SceneState& cranes, const SceneTailValues& in) {
    const Crane& current = SelectedRecordOf(cranes);
    SceneServices& sv = *in.Services;
    if (capacityStripWindow().CapacityWindowOpen == 1 && sv.CheckCapacity) sv.CheckCapacity();
    DrawTailPrintArea(target, cranes, in);
    DrawOriginMarks(target, current, in);
}

} // namespace

// The choice is made once and kept in on_, so the destructor undoes just what was done here. The
// limit is exclusive: 50 leaves the pointer alone, 51 shows the hourglass. The services are held
// by reference and must outlive this object.
SceneHourglass::SceneHourglass(const SceneWindowFlags& flags, const SceneServices& services)
    : services_(services),
      on_(flags.SiteObjectUpperBound > kObjectsForHourglass && services.SetMousePointer) {
    if (on_) services_.SetMousePointer(kHourglassPointer);
}

SceneHourglass::~SceneHourglass() {
    // The service is tested again because it is only referenced and may have been emptied since
    // construction; calling an empty std::function would throw.
    if (on_ && services_.SetMousePointer) services_.SetMousePointer(kDefaultPointer);
}

namespace {
// True when entry k of the folder's configuration list keeps its charts
// behind a chart index.
bool KeepsChartIndex(const CraneDataState& d, int k) {
    // Index 0 stands for no entry found, so it is refused along with indexes past the end of the
    // list.
    return k >= 1 && static_cast<std::size_t>(k) < d.CraneList.size() &&
           d.CraneList[static_cast<std::size_t>(k)].UsesChartIndex;
}
} // namespace

bool SceneDrawsCrane(const CraneChoice& crane, const CraneDataState& folder) {
    // The crane's own entry: the last one of its configuration file.
    int k = 0;
    // The search does not stop at a match, so a later entry overwrites an earlier one: matches at
    // 2 and 5 give 5. With no file name or no match k stays 0, KeepsChartIndex is false, and the
    // crane counts as drawable unless the chart test settles it first.
    if (!crane.CurrentCraneFile.empty())
        for (std::size_t i = 1; i < folder.CraneList.size(); ++i)
            if (EqualsNoCase(folder.CraneList[i].ConfigFile, crane.CurrentCraneFile))
                k = static_cast<int>(i);
    // A chart name with ".bin" anywhere in it means a chart is chosen, whatever the configuration
    // says. Unlike the file comparison above, this test is case-sensitive.
    if (crane.CurrentChartFile.find(".bin") != std::string::npos) return true;
    return !KeepsChartIndex(folder, k);
}

void FinishLiftScene(const SceneDrawing& handed, SceneState& cranes, DrawingTarget* target,
                     std::int16_t forceOrderReady, const SceneTailValues& values) {
    if (!target) return;
    SceneServices& sv = *values.Services;
    // This test needs no printer check of its own, since IsCadTarget is already false for a
    // printer.
    if (IsCadTarget(target)) {
        if (sv.ShowCadView) sv.ShowCadView();
    } else if (!target->isPrinter()) {
        // Canvases of other owners get no tail, so a new window that needs one must be added here.
        switch (target->owner()) {
        case CanvasOwner::LiftDisplay:
            LiftViewTail(target, cranes, handed, forceOrderReady != 0, values);
            break;
        case CanvasOwner::DrawJobsite:
            EditorTail(target, cranes, values);
            break;
        default:
            break;
        }
    }
}

} // namespace veltrano
