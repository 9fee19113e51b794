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
// with the data folder's lists and the crane colours shown as they were.
// Selecting the drawn project's crane reads its files through the parse
// cache and carries its own values into its own job, so the open project's
// records (their crane data among them) and job are never written. The
// depth order and the clearance check are the drawing's arguments.
class OtherProjectShown {
public:
    explicit OtherProjectShown(LiftProject& drawn)
        : data_(craneData()), latticeColour_(prefs().LatticeCraneColor),
          telescopicColour_(prefs().TelescopicCraneColor) {
        ShowInReaders(drawn);
        SelectCrane(drawn.Cranes.SelectedCrane);
    }
    ~OtherProjectShown() {
        ShowInReaders(liftProject());
        craneData() = std::move(data_);
        prefs().LatticeCraneColor = latticeColour_;
        prefs().TelescopicCraneColor = telescopicColour_;
        // The lift tools' section labels follow the crane data read.
        if (auto& show = sceneServices().ShowSectionLabels) show();
    }
    OtherProjectShown(const OtherProjectShown&) = delete;
    OtherProjectShown& operator=(const OtherProjectShown&) = delete;

private:
    CraneDataState data_;
    std::int32_t latticeColour_, telescopicColour_;
};

} // namespace

void DrawLiftScene(LiftProject& project, DrawingTarget* target, bool printLike,
                   std::int16_t noClear, std::int16_t& orderReady, std::int16_t forceOrderReady) {
    if (&project == &liftProject()) {
        DrawLiftScene(project, sceneOrder(), target, printLike, noClear, orderReady,
                      forceOrderReady);
        return;
    }
    // Another project handed no order of its own draws by a copy of the
    // program's: what it builds is its own and the program's order stays the
    // open project's.
    SceneOrder order = sceneOrder();
    DrawLiftScene(project, order, target, printLike, noClear, orderReady, forceOrderReady);
}

void DrawLiftScene(LiftProject& project, DrawingTarget* target, bool printLike,
                   std::int16_t noClear, std::int16_t forceOrderReady) {
    std::int16_t orderReady = 0;
    DrawLiftScene(project, target, printLike, noClear, orderReady, forceOrderReady);
}

void DrawLiftScene(LiftProject& project, SceneOrder& order, DrawingTarget* target, bool printLike,
                   std::int16_t noClear, std::int16_t& orderReady, std::int16_t forceOrderReady) {
    // The open project with the program's order is the plain scene update.
    SceneDrawing drawing;
    drawing.Order = &order;
    std::optional<OtherProjectShown> shown;
    if (&project != &liftProject()) {
        shown.emplace(project);
        // The clearance check of a redraw measures and keeps its results in
        // the project drawn.
        drawing.CheckClearances = [&project](DrawingTarget* t) {
            (void)CheckProjectClearances(project, t);
        };
    }
    DrawLiftScene(drawing, target, printLike, noClear, orderReady, forceOrderReady);
}

} // namespace veltrano
