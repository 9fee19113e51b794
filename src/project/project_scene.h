#pragma once
// The scene update (scene/lift_scene.h) of a given lift project: a window
// that holds a project of its own draws that project, not the one the
// program has open.
#include "project/lift_project.h"
#include "scene/drawing_target.h"

#include <cstdint>

namespace veltrano {

struct SceneOrder;

// DrawLiftScene with `project` drawn: its site objects in depth order, its
// cranes posed from their records, its job's values and its own clearance
// check. The open project is drawn as the scene update always draws it.
// For another project the program's readers of the site, the cranes and the
// job show that project while it is drawn, and afterwards the open project
// again, with what the program keeps of its selected crane outside the
// document (the data of its files, the crane colours shown, the depth order)
// as it was: the open project and its cranes are not changed.
void DrawLiftScene(LiftProject& project, DrawingTarget* target, bool printLike,
                   std::int16_t noClear, std::int16_t& orderReady, std::int16_t forceOrderReady);
// The same drawn with `order` as its depth order in place of the program's
// (sceneOrder(), the open project's): a drawing that keeps its order paints
// by `order`, and the order the drawing builds is left in it. A window on
// another project keeps that project's order so, for its quick redraws and
// its hit tests, while the program's order stays the open project's.
void DrawLiftScene(LiftProject& project, SceneOrder& order, DrawingTarget* target, bool printLike,
                   std::int16_t noClear, std::int16_t& orderReady, std::int16_t forceOrderReady);
// The same with orderReady clear.
void DrawLiftScene(LiftProject& project, DrawingTarget* target, bool printLike = false,
                   std::int16_t noClear = 0, std::int16_t forceOrderReady = 0);

} // namespace veltrano
