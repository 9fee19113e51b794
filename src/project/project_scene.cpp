#include "project/project_scene.h"

#include "cranedata/crane_data_state.h"
#include "project/project_clearances.h"
#include "scene/cranes_on_site.h"
#include "scene/lift_scene.h"
#include "scene/scene_hooks.h"
#include "settings/preferences_state.h"
#include "site/scene_order.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace veltrano {

namespace {

// Points the older areas' readers of the site, the cranes and the job at one
// project's parts.
void ShowInReaders(LiftProject& project) {
    SetOpenProjectCranes(project.Cranes);
    SetOpenProjectSite(project.Site);
    SetOpenProjectJob(project.Job);
}

// For as long as it lives, the readers show `drawn` and its selected crane's
// files are read into that crane's own record; then the open project again,
// with the data folder's lists, the crane colours shown and the depth order
// it had, and its clearance check measuring it. Selecting the drawn
// project's crane reads its files through the parse cache and carries its
// own values into its own job, so the open project's records (their crane
// data among them) and job are never written.
class OtherProjectShown {
public:
    explicit OtherProjectShown(LiftProject& drawn)
        : data_(craneData()), order_(sceneOrder()), latticeColour_(prefs().LatticeCraneColor),
          telescopicColour_(prefs().TelescopicCraneColor),
          checkCollisions_(sceneServices().CheckCollisions) {
        ShowInReaders(drawn);
        // The clearance check of a redraw measures and keeps its results in
        // the project drawn.
        if (checkCollisions_)
            sceneServices().CheckCollisions = [&drawn](DrawingTarget* t) {
                (void)CheckProjectClearances(drawn, t);
            };
        SelectCrane(drawn.Cranes.SelectedCrane);
    }
    ~OtherProjectShown() {
        ShowInReaders(liftProject());
        sceneServices().CheckCollisions = std::move(checkCollisions_);
        craneData() = std::move(data_);
        sceneOrder() = std::move(order_);
        prefs().LatticeCraneColor = latticeColour_;
        prefs().TelescopicCraneColor = telescopicColour_;
        // The lift tools' section labels follow the crane data read.
        if (auto& show = sceneServices().ShowSectionLabels) show();
    }
    OtherProjectShown(const OtherProjectShown&) = delete;
    OtherProjectShown& operator=(const OtherProjectShown&) = delete;

private:
    CraneDataState data_;
    SceneOrder order_;
    std::int32_t latticeColour_, telescopicColour_;
    std::function<void(DrawingTarget*)> checkCollisions_;
};

// For as long as it lives, `order` is the program's depth order; then the
// program's order it had again, and `order` holds what was built meanwhile.
class OrderInUse {
public:
    explicit OrderInUse(SceneOrder& order) : order_(order) { std::swap(order_, sceneOrder()); }
    ~OrderInUse() { std::swap(order_, sceneOrder()); }
    OrderInUse(const OrderInUse&) = delete;
    OrderInUse& operator=(const OrderInUse&) = delete;

private:
    SceneOrder& order_;
};

} // namespace

void DrawLiftScene(LiftProject& project, DrawingTarget* target, bool printLike,
                   std::int16_t noClear, std::int16_t& orderReady, std::int16_t forceOrderReady) {
    DrawLiftScene(project, sceneOrder(), target, printLike, noClear, orderReady, forceOrderReady);
}

void DrawLiftScene(LiftProject& project, DrawingTarget* target, bool printLike,
                   std::int16_t noClear, std::int16_t forceOrderReady) {
    std::int16_t orderReady = 0;
    DrawLiftScene(project, target, printLike, noClear, orderReady, forceOrderReady);
}

void DrawLiftScene(LiftProject& project, SceneOrder& order, DrawingTarget* target, bool printLike,
                   std::int16_t noClear, std::int16_t& orderReady, std::int16_t forceOrderReady) {
    // The open project with the program's order is the plain scene update.
    std::optional<OtherProjectShown> shown;
    if (&project != &liftProject()) shown.emplace(project);
    std::optional<OrderInUse> inUse;
    if (&order != &sceneOrder()) inUse.emplace(order);
    DrawLiftScene(target, printLike, noClear, orderReady, forceOrderReady);
}

} // namespace veltrano
