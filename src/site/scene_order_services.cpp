// The scene orders built from the site and the cranes handed in, each crane
// from its own record: the site, the view and the load.
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_extent.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "scene/crane_type_registry.h"
#include "scene/cranes_on_site.h"
#include "scene/hook_load.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "site/recorded_extents.h"
#include "site/scene_order.h"
#include "site/site_objects.h"

namespace veltrano {

namespace {

void LoadInputs(SceneOrderInputs& in, const HookLoadState& l) {
    in.load.RiggedLoadOn = l.RiggedLoadOn;
    in.load.LoadAttached = l.LoadAttached;
    in.load.LoadShapeKind = l.LoadShapeKind;
    in.load.LoadBoxTable = l.LoadBoxTable;
    in.load.LoadCylinderTable = l.LoadCylinderTable;
    in.load.LoadAngle = l.LoadAngle;
    in.load.RotateLoad = l.RotateLoad;
}

// Crane c of `cranes` for the order, from its own record as it was posed
// last: its base extents are worked out from its own crane data, with no
// crane selected and no file read.
SceneCrane RecordedSceneCrane(const SceneState& cranes, int c, const ViewState& v,
                              bool withExtents) {
    SceneCrane k;
    if (c < 1 || static_cast<std::size_t>(c) >= cranes.CranesOnSite.size()) return k;
    const Crane& r = cranes.CranesOnSite[static_cast<std::size_t>(c)];
    const CraneData& d = r.Data;
    k.CranePositionX = r.CranePositionX;
    k.CranePositionZ = r.CranePositionZ;
    k.CarrierAngle = r.CarrierAngle;
    k.SwingAngle = r.SwingAngle;
    k.TipHeight = r.TipHeight;
    k.LoadRadius = r.LoadRadius;
    k.HookHeight = r.HookHeight;
    k.CraneTypeCode = r.CraneTypeCode;
    if (withExtents && !CraneTraitsOf(r.CraneTypeCode).Tower) {
        const CraneExtents x = RecordedExtentValues(r, static_cast<float>(v.JobsiteRotation));
        // Ahead is over the front, across over the side, behind over the
        // rear, as the drawing order asks them of the extent routine.
        k.FrontExtent = x.E[1];
        k.SideExtent = x.E[3];
        k.RearExtent = x.E[2];
    }
    k.Boom.P = r.PagePoints;
    const ConfigurationValues& cfg = d.ConfigurationParameters;
    k.Boom.A = cfg.A;
    k.Boom.Q = cfg.Q;
    k.Boom.K = cfg.K;
    k.Boom.J = cfg.J;
    k.Boom.CraneTypeCode = r.CraneTypeCode;
    return k;
}

SceneOrderInputs RecordedInputsOf(const SiteObjectsState& site, const SceneState& cranes,
                                  const ViewState& view, bool withExtents) {
    SceneOrderInputs in;
    in.site = &site;
    in.view = view;
    const int count = std::max<int>(cranes.CraneCount, 1);
    for (int c = 1; c <= count; ++c)
        in.cranes.push_back(RecordedSceneCrane(cranes, c, in.view, withExtents));
    // The load of the last crane, as when each crane is selected in turn.
    const auto last = static_cast<std::size_t>(count);
    LoadInputs(in, last < cranes.CranesOnSite.size() ? cranes.CranesOnSite[last].Load
                                                     : HookLoadState{});
    in.DrawCraneAtBoomTip = sceneOrderOptions().DrawCraneAtBoomTip;
    in.PlanLowersCeiling = sceneOrderOptions().PlanLowersCeiling;
    return in;
}

bool QuickOrder(const SiteObjectsState& site, const ViewState& view) {
    return view.SiteDrawStyle == 0 && site.NextSiteObject > 100 && (view.JobsiteRotation % 90) == 0;
}

void BuildSceneOrderFrom(SceneOrderInputs in, SceneState& cranes, SceneOrder& order,
                         ViewState& view, DrawingTarget* target) {
    if (target && target->kind() == TargetKind::Canvas) {
        in.onLiftView = target->owner() == CanvasOwner::LiftDisplay;
        in.onEditor = target->owner() == CanvasOwner::DrawJobsite;
    }
    SceneOrderBuilder builder(in, order, order.Run);
    builder.BuildSceneOrder();
    // A stop switched the site to the cranes-first style.
    if (builder.Stopped) view.SiteDrawStyle = 2;
}

void PublishCraneOrder(const SceneOrder& order, SceneState& drawn) {
    auto& cranes = drawn.PlanCraneOrder;
    cranes.assign(1, 0);
    for (std::size_t k = 1; k < order.PlanCraneOrder.size(); ++k)
        cranes.push_back(static_cast<std::int16_t>(order.PlanCraneOrder[k]));
}

// The plan's order from `in`, published to the cranes.
void BuildPlanOrderFrom(SceneOrderInputs in, SceneState& cranes, SceneOrder& order) {
    SceneOrderBuilder builder(in, order, order.Run);
    builder.BuildPlanOrder();
    PublishCraneOrder(order, cranes);
}

} // namespace

void BuildSceneOrderOfRecords(const SiteObjectsState& site, SceneState& cranes, SceneOrder& order,
                              ViewState& view, DrawingTarget* target) {
    BuildSceneOrderFrom(RecordedInputsOf(site, cranes, view, !QuickOrder(site, view)), cranes,
                        order, view, target);
    PublishCraneOrder(order, cranes);
}

void BuildPlanOrderOfRecords(const SiteObjectsState& site, SceneState& cranes, SceneOrder& order,
                             const ViewState& view) {
    BuildPlanOrderFrom(RecordedInputsOf(site, cranes, view, false), cranes, order);
}

void ComputeLoadPoint(float& x, float& y, float& z) {
    LoadPointOf(SelectedCraneRecord(), x, y, z);
}

void LoadPointOf(const Crane& crane, float& x, float& y, float& z) {
    SceneOrderInputs in;
    SceneCrane k;
    k.CranePositionX = crane.CranePositionX;
    k.CranePositionZ = crane.CranePositionZ;
    k.CarrierAngle = crane.CarrierAngle;
    k.SwingAngle = crane.SwingAngle;
    k.LoadRadius = crane.LoadRadius;
    k.HookHeight = crane.HookHeight;
    in.cranes = {k};
    LoadInputs(in, crane.Load);
    SceneOrder point;
    SceneOrderRun run;
    SceneOrderBuilder(in, point, run).ComputeLoadPoint();
    x = point.LoadPointX;
    y = point.LoadPointY;
    z = point.LoadPointZ;
}

void InstallSceneOrderServices(SceneServices& services) {
    // The cranes of the project drawn, from their records as the scene
    // update posed them, in the program's view.
    services.BuildSceneOrder = [](const SiteObjectsState& site, SceneState& cranes,
                                  SceneOrder& order, DrawingTarget* target) {
        BuildSceneOrderOfRecords(site, cranes, order, view(), target);
    };
    services.BuildPlanOrder = [](const SiteObjectsState& site, SceneState& cranes,
                                 SceneOrder& order) {
        BuildPlanOrderOfRecords(site, cranes, order, view());
    };
}

} // namespace veltrano
