#pragma once
// The scene update (scene/lift_scene.h) of a given lift project: a window
// that holds a project of its own draws that project, not the one the
// program has open.
#include "cranedata/data_messages.h"
#include "project/lift_project.h"
#include "scene/drawing_target.h"
#include "scene/lift_scene.h"

#include <cstdint>

namespace veltrano {

struct SceneOrder;

// DrawLiftScene with `project` drawn, whichever project it is (the open one
// too): its site objects in depth order, its cranes posed from their
// records, its job's values and its own clearance check, each crane posed and
// drawn from its own lift context (ContextOf): its own record, the crane data
// that record holds and its own colours, among the objects of its own site.
// Its selection follows the drawing from crane to crane and ends on its
// current crane, and its job takes the values of the crane selected; nothing
// outside the project is selected or written (another project, the data
// folder's values, the preferences). A crane whose record holds no data read
// for the files it names has those files read into its record first; no
// other file is read. What reading, posing and drawing its cranes finds to
// tell is told.
void DrawLiftScene(LiftProject& project, DrawingTarget* target, bool printLike,
                   std::int16_t noClear, std::int16_t& orderReady, std::int16_t forceOrderReady);
// The same drawn with `order` as its depth order in place of the program's
// (sceneOrder(), the lift view's): a drawing that keeps its order paints
// by `order`, and the order the drawing builds is left in it. A window on
// another project keeps that project's order so, for its quick redraws and
// its hit tests, while the program's order stays the open project's.
// Returns what reading, posing and drawing the project's cranes found to
// tell, in order, for the window to show.
DataReport DrawLiftScene(LiftProject& project, SceneOrder& order, DrawingTarget* target,
                         bool printLike, std::int16_t noClear, std::int16_t& orderReady,
                         std::int16_t forceOrderReady);
// The scene update of `project` drawn with `drawing` (its depth order, which
// must be set, and its clearance check: empty, the program's service), the
// lift view's own redraw among them; what reading, posing and drawing its
// cranes finds to tell is added to `report`.
void DrawProjectScene(LiftProject& project, const SceneDrawing& drawing, DrawingTarget* target,
                      bool printLike, std::int16_t noClear, std::int16_t& orderReady,
                      std::int16_t forceOrderReady, DataReport& report);
// The same with orderReady clear.
void DrawLiftScene(LiftProject& project, DrawingTarget* target, bool printLike = false,
                   std::int16_t noClear = 0, std::int16_t forceOrderReady = 0);

// The lift view's own redraw of `project` (the open one, which the lift view
// and the print preview draw): DrawProjectScene by the program's depth order
// (the one the lift view keeps), which the drawing builds and keeps for its
// quick redraws and hit tests, with the program's clearance check (the
// CheckCollisions service); what reading, posing and drawing its cranes found
// is told. With no target it only poses, as PoseSelectedCrane does.
void DrawProjectScene(LiftProject& project, DrawingTarget* target, bool printLike,
                      std::int16_t noClear, std::int16_t& orderReady, std::int16_t forceOrderReady);
// The same with orderReady clear.
void DrawProjectScene(LiftProject& project, DrawingTarget* target, bool printLike = false,
                      std::int16_t noClear = 0, std::int16_t forceOrderReady = 0);

// What the scene update of `project` does before it draws, and all it does
// with no target: a crane whose record holds no data read for its files has
// them read into its record, the selected crane is posed from its lift
// context (the job taking its pedestal height, its hoist point kept in its
// record) and the current crane's page points, configuration values and
// hoist point are stored in its record. Nothing is drawn or shown; what the
// reads and the pose found to tell comes back in order.
[[nodiscard]] DataReport PoseSelectedCraneReported(LiftProject& project);
// The command: PoseSelectedCraneReported, its messages told. The pose a step
// below the project is handed when it needs the open project's selected
// crane posed before it reads it.
void PoseSelectedCrane(LiftProject& project);

// The scene update of `project` handed to a computation below the project:
// Pose is PoseSelectedCrane(project), Draw the lift view's own redraw
// DrawProjectScene(project, &target, …). The project must outlive it.
class ProjectSceneUpdate final : public SceneUpdate {
public:
    explicit ProjectSceneUpdate(LiftProject& project) : project_(project) {}
    void Pose() const override;
    void Draw(DrawingTarget& target, bool printLike = false, std::int16_t noClear = 0,
              std::int16_t forceOrderReady = 0) const override;

private:
    LiftProject& project_;
};

} // namespace veltrano
