#pragma once
// The scene update: the single routine through which every window poses the
// current crane and redraws the lift. With no target it only poses the
// current crane; with one it draws the site objects in depth order, every
// crane on the site with its hook, hoist lines, load and lift arcs, and then
// the window's own tails (readouts, print-area box, capacity check, outrigger
// loads, origin marks, collision check) through the services the windows
// install.
#include "scene/drawing_target.h"
#include "scene/scene_state.h"
#include "util/app_error.h"

#include <cstdint>
#include <functional>

namespace veltrano {

struct CraneDataState;
struct SceneOrder;
struct WindowValues;

// Tag for the crane number of DrawCraneByType: it gives the crane's letter.
struct CraneNumber {
    std::int16_t value = 1;
};

// Draws the posed current crane by its type, then its letter ("A" for crane
// 1) when more than one crane is on the site and crane letters are shown.
// Drawn print-like on the printer and on the print preview's sheet.
Status DrawCraneByType(DrawingTarget& target, CraneNumber craneNumber);

// target null: geometry only. printLike: the target stands for a printed
// page. noClear -1: draw over what the target shows. orderReady non-zero:
// the depth order is not rebuilt (set to -1 when forceOrderReady is set).
// forceOrderReady non-zero: also skips the lift view's capacity, outrigger,
// origin-mark and collision tail.
void DrawLiftScene(DrawingTarget* target, bool printLike, std::int16_t noClear,
                   std::int16_t& orderReady, std::int16_t forceOrderReady);
// The same with orderReady clear.
void DrawLiftScene(DrawingTarget* target, bool printLike = false, std::int16_t noClear = 0,
                   std::int16_t forceOrderReady = 0);
// What a scene update is handed besides the program's services: the depth
// order it draws by (null: the program's; the order is built into it unless
// orderReady is set, and the site is painted by it) and the clearance check
// the lift view's tail runs in place of the CheckCollisions service when
// that is installed (empty: the service's own check).
struct SceneDrawing {
    SceneOrder* Order = nullptr;
    std::function<void(DrawingTarget*)> CheckClearances;
};
// The same drawn with `drawing`.
void DrawLiftScene(const SceneDrawing& drawing, DrawingTarget* target, bool printLike,
                   std::int16_t noClear, std::int16_t& orderReady, std::int16_t forceOrderReady);

// The end of a scene update once its cranes are drawn: the 3-D view shown,
// or the tails of the window the target belongs to (the lift view's
// readouts, capacity, outrigger, origin-mark and clearance tail, or the site
// editor's), for `cranes`, the cranes drawn. Nothing for no target or the
// printer.
void FinishLiftScene(const SceneDrawing& drawing, SceneState& cranes, DrawingTarget* target,
                     std::int16_t forceOrderReady);

// The hourglass pointer shown while a scene update draws a site of many
// objects; the default pointer is put back however the update ends.
class SceneHourglass {
public:
    SceneHourglass();
    ~SceneHourglass();
    SceneHourglass(const SceneHourglass&) = delete;
    SceneHourglass& operator=(const SceneHourglass&) = delete;

private:
    bool on_;
};

// The crane's radius marked around its slewing centre in the current view:
// a circle in plan, a bracket eight feet high in elevation.
void MarkCurrentCrane(DrawingTarget* target, const Crane& crane, const WindowValues& w);

// True unless the configuration of `crane` keeps its charts behind a chart
// index (in the data folder's list `folder`) and no chart file has been
// chosen yet.
bool SceneDrawsCrane(const CraneChoice& crane, const CraneDataState& folder);

} // namespace veltrano
