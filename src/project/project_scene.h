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

} // namespace veltrano
