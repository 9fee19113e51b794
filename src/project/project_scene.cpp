#include "project/project_scene.h"

#include "cranedata/capacity_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_types.h"
#include "geometry/angles.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_crane_values.h"
#include "project/lift_context.h"
#include "project/project_clearances.h"
#include "scene/canvas_texts.h"
#include "scene/cranes_on_site.h"
#include "scene/drawing_state.h"
#include "scene/hoist_point.h"
#include "scene/hook_load.h"
#include "scene/lift_arcs.h"
#include "scene/lift_scene.h"
#include "scene/primitives.h"
#include "scene/scene_hooks.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "settings/program_values.h"
#include "site/scene_order.h"
#include "site/site_drawer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace veltrano {

namespace {

// Keeps the messages of a pose or a drawing (their texts, in order).
void Keep(DataReport& into, const DataReport& from) {
    for (const DataMessage& m : from.Messages)
        into.Messages.push_back(m);
}

// A drawing of a project: its cranes, each posed and drawn from its own
// lift context, its site, its job and its rigging. The project's own
// selection follows the drawing from crane to crane; nothing outside the
// project is selected, re-pointed or written, and each record is posed from
// the crane data its files gave.
class ProjectSceneDrawing {
public:
    ProjectSceneDrawing(LiftProject& project, DataReport& report)
        : project_(project), cranes_(project.Cranes), report_(report),
          settings_(ProgramLiftSettings()), drawing_(drawing()) {}

    // Crane n made the project's selected crane: the job takes its pedestal
    // height and load weight (and the gross load of the project's rigging),
    // and it is posed from its record, its hoist point recorded there.
    void Select(int n) {
        Crane* r = project_.CraneAt(n);
        if (!r) return;
        cranes_.SelectedCrane = static_cast<std::int16_t>(n);
        CarryJobCraneValues(project_.Job, *r, false);
        Pose(n);
        CraneLiftValues lift;
        CraneTypeContext t = TypeContext(n, lift);
        SelectHoistPoint(t, false);
        r->HoistPointX = r->Model.state.HoistLinePoint.x;
        r->HoistPointZ = r->Model.state.HoistLinePoint.z;
    }

    // Crane n posed from its context; what the pose finds to tell is kept.
    void Pose(int n) {
        Crane* r = project_.CraneAt(n);
        if (!r) return;
        const LiftContext c = Context(n);
        CraneLiftValues lift;
        std::string warnings;
        DataReport messages;
        const Status s = PoseCrane(*r, PoseSourcesOf(c), lift, &warnings, &messages);
        Keep(report_, messages);
        // The same warnings of the same crane file are told once, as the
        // open project's are.
        const std::string key = lift.CraneFileName + "|" + warnings;
        if (s.ok() && !warnings.empty() && key != cranes_.CraneWarningsTold) {
            cranes_.CraneWarningsTold = key;
            report_.Add(warnings);
        }
    }

    // What the current crane's state keeps of its pose: the page points,
    // the configuration's boom values and the hoist point; the job's values
    // of the crane travel into it.
    void StoreCurrent() {
        Crane* r = project_.CraneAt(cranes_.CurrentCrane);
        if (!r) return;
        CarryJobCraneValues(project_.Job, *r, true);
        cranes_.SelectedCrane = cranes_.CurrentCrane;
        StoreDrawnCraneValues(*r, r->Model.state, r->Data.ConfigurationParameters);
    }

    // The selected crane's hoist point turned with the site.
    void TurnHoistPoint() {
        const int n = cranes_.SelectedCrane;
        if (!project_.CraneAt(n)) return;
        CraneLiftValues lift;
        CraneTypeContext t = TypeContext(n, lift);
        SelectHoistPoint(t, true);
    }

    // Every crane whose record holds no data read for the files it names
    // (never read, or its configuration or chart changed since) has them
    // read into its own record, so that no crane is posed, drawn or rated
    // from another file's data. A record read for its files reads nothing.
    void ReadStaleCraneFiles() {
        for (int n = 1; n <= cranes_.CraneCount; ++n) {
            Crane* r = project_.CraneAt(n);
            if (!r || HoldsItsFilesData(*r)) continue;
            report_.Append(ReadCraneFilesInto(*r, CraneFileSourcesOf(Folder(), *r), {}));
        }
    }

    // Crane n's text model read over its configuration, where the settings
    // ask for it and the folder holds one.
    void ReadTextModel(int n) {
        Crane* r = project_.CraneAt(n);
        if (!r || !settings_.ReadsTextModels) return;
        report_.Append(std::move(ReadCraneAscFileReported(FilePartsOf(*r)).Report));
    }

    LiftContext Context(int n) { return ContextOf(project_, CraneIndex{n}, settings_); }
    const CraneDataState& Folder() const { return *settings_.Folder; }
    const LiftSettings& Settings() const { return settings_; }
    // The primitive layer's settings the cranes are drawn with.
    const DrawingState& Drawing() const { return drawing_; }

    // The crane-type context of crane n posed from its context, with the
    // line width of the target drawn on.
    CraneTypeContext TypeContext(int n, CraneLiftValues& lift) {
        const LiftContext c = Context(n);
        CraneTypeContext t = CraneTypeContextOf(c, lift);
        t.LineWidthFactor = drawing_.LineWidthFactor;
        return t;
    }

private:
    LiftProject& project_;
    SceneState& cranes_;
    DataReport& report_;
    const LiftSettings settings_;
    const DrawingState& drawing_;
};

bool DrawsPrintLike(const DrawingTarget& target) {
    return target.isPrinter() || target.owner() == CanvasOwner::PrintPreview;
}

std::int16_t PlanOrderEntry(const LiftProject& project, int i) {
    const auto& order = project.Cranes.PlanCraneOrder;
    if (static_cast<std::size_t>(i) < order.size() && project.CraneAt(order[i])) return order[i];
    return static_cast<std::int16_t>(i); // no order built yet: site order
}

Rgb HookColour(const CraneTypeContext& t) {
    return IsLatticeType(t.CraneTypeCode) ? t.LatticeCraneColor : t.TelescopicCraneColor;
}

SiteDrawRequest SiteRequest(DrawingTarget* target, bool beforeCrane, bool printLike, bool noClear,
                            std::int16_t craneSlot, const CraneTypeContext* hookCrane) {
    return {.target = target,
            .beforeCrane = beforeCrane,
            .printLike = printLike,
            .keepContents = noClear,
            .craneSlot = craneSlot,
            .hookCrane = hookCrane};
}

} // namespace

// The scene update of a project, drawn from the lift contexts of its cranes.
void DrawProjectScene(LiftProject& project, const SceneDrawing& handed, DrawingTarget* target,
                      bool printLike, std::int16_t noClear, std::int16_t& orderReady,
                      std::int16_t forceOrderReady, DataReport& report) {
    SceneState& s = project.Cranes;
    SceneOrder& order = *handed.Order;
    SceneServices& sv = sceneServices();
    const SceneWindowFlags& flags = sceneWindowFlags();
    ProjectSceneDrawing d(project, report);
    const bool onPrinter = target && target->isPrinter();
    const bool cad = IsCadTarget(target);

    if (forceOrderReady) orderReady = -1;
    // The lift view's redraw while the site is being rotated shows the
    // rotation's preview, the selected crane's attached jib put back on.
    if (target && !onPrinter && flags.RotateDialogOpen &&
        target->owner() == CanvasOwner::LiftDisplay) {
        if (sv.ShowRotatePreview) sv.ShowRotatePreview();
        if (Crane* r = project.CraneAt(s.SelectedCrane))
            RestoreAttachedJib(*r, *r, r->Data.ConfigurationParameters);
    }
    d.ReadStaleCraneFiles();
    d.Select(s.SelectedCrane);
    d.StoreCurrent();
    // Geometry only: nothing is cleared, drawn or shown, and no window's tail
    // runs.
    if (!target) return;
    const SceneHourglass hourglass(flags, sv);
    const AppState& a = app();
    const SceneTailValues tail{.View = d.Settings().View,
                               .Preferences = d.Settings().Preferences,
                               .Services = &sv,
                               .Flags = &flags,
                               .MarksJobSiteOrigin = programValues().view.OriginAtJobSite == 1,
                               .Markers = ComputeMarkerScale(a, d.Drawing().ScreenWidthPixels),
                               .LargeFonts = a.LargeFonts,
                               .Fonts = &printFonts()};

    WindowValues w;
    if (!cad) {
        SetupDrawingScale(target, printLike, w);
        d.TurnHoistPoint();
        // A new drawing: its texts are laid out afresh.
        target->BeginTextLayout();
    }
    for (int i = 1; i <= s.CraneCount; ++i)
        d.Select(i);
    // The rigged loads hang on the hooks until the drawing ends, however it
    // ends.
    const auto hang = sv.DrawRiggedLoad;
    if (hang) hang(project.Site, s, project.Job, false);
    struct TakeRiggedLoadsBack {
        const std::function<void(SiteObjectsState&, SceneState&, JobSpecification&, bool)>& hang;
        LiftProject& project;
        ~TakeRiggedLoadsBack() {
            if (hang) hang(project.Site, project.Cranes, project.Job, true);
        }
    } takeBack{hang, project};

    const ViewState& v = *d.Settings().View;
    const bool elevation = v.ViewMode == kElevationView;
    if (!orderReady && (elevation ? static_cast<bool>(sv.BuildSceneOrder)
                                  : static_cast<bool>(sv.BuildPlanOrder))) {
        // Each crane selected in turn, as the order's build selects them.
        if (s.CraneCount > 1)
            for (int c = 1; c <= s.CraneCount; ++c)
                d.Select(c);
        if (elevation)
            sv.BuildSceneOrder(project.Site, s, order, target);
        else
            sv.BuildPlanOrder(project.Site, s, order);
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
        const std::int16_t n = PlanOrderEntry(project, i);
        d.Select(n);
        Crane* record = project.CraneAt(n);
        CraneLiftValues hookLift;
        const CraneTypeContext hookCrane = d.TypeContext(s.SelectedCrane, hookLift);
        if ((elevation || i == 1) && sv.DrawJobsiteObjects)
            sv.DrawJobsiteObjects(project.Site, s, order,
                                  SiteRequest(target, true, printLike, noClear == -1,
                                              static_cast<std::int16_t>(i), &hookCrane));
        d.ReadTextModel(n);
        d.Pose(n);
        if (sv.AutoSetLiftArcAngles) sv.AutoSetLiftArcAngles(s, n);
        d.TurnHoistPoint();
        if (!record) continue;

        Crane& crane = *record;
        CraneLiftValues lift;
        CraneTypeContext t = d.TypeContext(n, lift);
        const Rgb hook = HookColour(t);
        if (SceneDrawsCrane(crane, d.Folder())) {
            // The crane, its hook and its load are drawn as crane parts.
            const CraneDrawingScope craneParts;
            const CranePose& p = crane;
            const float a =
                WrapAngle360(static_cast<float>(v.JobsiteRotation) - p.CarrierAngle - p.SwingAngle);
            const bool several = s.CraneCount > 1;
            const auto& hookDrawer = sv.DrawHookAndLines;
            const auto hookAndLoad = [&](bool hookFirst) {
                const InkScope ink(target->TextLayout());
                bool drawn = false;
                if (hookFirst && hookDrawer) hookDrawer(t, *target, v.ViewMode, hook);
                (void)DrawLoad(target, crane, v, d.Drawing().LineWidthFactor, printLike, w, drawn);
                if (!hookFirst && hookDrawer) hookDrawer(t, *target, v.ViewMode, hook);
            };
            if (elevation) {
                if (a < 180 && several) hookAndLoad(true);
            } else if (several) {
                // With one crane the site drawer puts them among the objects.
                hookAndLoad(false);
            }
            DrawLiftArcs(target, crane.LiftArcs, printLike, LiftArcCentre(crane, v), v);
            if (onPrinter || target->owner() != CanvasOwner::DrawJobsite || s.EditorShowsCrane) {
                DataReport drawn;
                CraneTypeContext body = t;
                body.Messages = &drawn;
                // The texts drawn after the crane keep clear of it.
                const InkScope ink(target->TextLayout());
                (void)DrawCraneByType(body, *target, DrawsPrintLike(*target));
                Keep(report, drawn);
                lettered.push_back(n);
            }
            if (elevation && a >= 180 && several) hookAndLoad(true);
        }
        if (!cad && n == s.CurrentCrane && s.HighlightCurrentCrane && s.CraneCount > 1 &&
            !printLike)
            MarkCurrentCrane(target, crane, w, v);
    }
    {
        CraneLiftValues hookLift;
        const CraneTypeContext hookCrane = d.TypeContext(s.SelectedCrane, hookLift);
        if (sv.DrawJobsiteObjects)
            sv.DrawJobsiteObjects(project.Site, s, order,
                                  SiteRequest(target, false, printLike, noClear == -1,
                                              static_cast<std::int16_t>(count), &hookCrane));
    }
    if (s.CraneCount > 1 && d.Settings().Preferences->ShowCraneLetter) {
        std::vector<const CranePose*> poses(static_cast<std::size_t>(count) + 1, nullptr);
        for (int i = 1; i <= count; ++i)
            poses[static_cast<std::size_t>(i)] = project.CraneAt(i);
        DrawCraneLetters(v.ViewMode, target, poses, lettered, v, tail.Markers);
    }
    d.Select(s.CurrentCrane);
    if (sv.ShowSectionLabels) sv.ShowSectionLabels();
    FinishLiftScene(handed, s, target, forceOrderReady, tail);
}

void DrawLiftScene(LiftProject& project, DrawingTarget* target, bool printLike,
                   std::int16_t noClear, std::int16_t& orderReady, std::int16_t forceOrderReady) {
    // A project handed no order of its own draws by a copy of the program's
    // (the lift view's): what it builds is its own, and the order the lift
    // view's quick redraws and hit tests use stays the one it built.
    SceneOrder order = sceneOrder();
    TellDataReport(
        DrawLiftScene(project, order, target, printLike, noClear, orderReady, forceOrderReady));
}

void DrawLiftScene(LiftProject& project, DrawingTarget* target, bool printLike,
                   std::int16_t noClear, std::int16_t forceOrderReady) {
    std::int16_t orderReady = 0;
    DrawLiftScene(project, target, printLike, noClear, orderReady, forceOrderReady);
}

DataReport DrawLiftScene(LiftProject& project, SceneOrder& order, DrawingTarget* target,
                         bool printLike, std::int16_t noClear, std::int16_t& orderReady,
                         std::int16_t forceOrderReady) {
    SceneDrawing drawing;
    drawing.Order = &order;
    DataReport report;
    // The clearance check of a redraw measures and keeps its results in the
    // project drawn.
    drawing.CheckClearances = [&project](DrawingTarget* t) {
        (void)CheckProjectClearances(project, t);
    };
    DrawProjectScene(project, drawing, target, printLike, noClear, orderReady, forceOrderReady,
                     report);
    return report;
}

} // namespace veltrano
