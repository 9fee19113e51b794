#pragma once
// The scene update: the single routine through which every window poses the
// current crane and redraws the lift. With no target it only poses the
// current crane; with one it draws the site objects in depth order, every
// crane on the site with its hook, hoist lines, load and lift arcs, and then
// the window's own tails (readouts, print-area box, capacity check, outrigger
// loads, origin marks, collision check) through the services the windows
// install.
#include "scene/canvas_texts.h"
#include "scene/drawing_target.h"
#include "scene/scene_state.h"
#include "util/app_error.h"

#include <cstdint>
#include <functional>

namespace veltrano {

struct CraneDataState;
struct PreferencesState;
struct PrintFontState;
struct SceneOrder;
struct SceneServices;
struct SceneWindowFlags;
struct ViewState;
struct WindowValues;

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

// What the tails of a scene update read besides the cranes drawn: the view
// and the preferences the scene was drawn with, the windows' services and
// flags, whether the job-site origin is marked and the size of the origin
// marks, and the large-fonts setting and print fonts of the print-area box.
struct SceneTailValues {
    const ViewState* View = nullptr;
    const PreferencesState* Preferences = nullptr;
    SceneServices* Services = nullptr;
    const SceneWindowFlags* Flags = nullptr;
    bool MarksJobSiteOrigin = false;
    MarkerScale Markers;
    bool LargeFonts = false;
    const PrintFontState* Fonts = nullptr;
};

// The end of a scene update once its cranes are drawn: the 3-D view shown,
// or the tails of the window the target belongs to (the lift view's
// readouts, capacity, outrigger, origin-mark and clearance tail, or the site
// editor's), for `cranes`, the cranes drawn. Nothing for no target or the
// printer.
void FinishLiftScene(const SceneDrawing& drawing, SceneState& cranes, DrawingTarget* target,
                     std::int16_t forceOrderReady, const SceneTailValues& values);

// The hourglass pointer shown while a scene update draws a site of many
// objects (by the windows' `flags`) through the pointer service of
// `services`; the default pointer is put back however the update ends.
class SceneHourglass {
public:
    SceneHourglass(const SceneWindowFlags& flags, const SceneServices& services);
    ~SceneHourglass();
    SceneHourglass(const SceneHourglass&) = delete;
    SceneHourglass& operator=(const SceneHourglass&) = delete;

private:
    const SceneServices& services_;
    bool on_;
};

// The crane's radius marked around its slewing centre in the view `v`: a
// circle in plan, a bracket eight feet high in elevation.
void MarkCurrentCrane(DrawingTarget* target, const Crane& crane, const WindowValues& w,
                      const ViewState& v);

// True unless the configuration of `crane` keeps its charts behind a chart
// index (in the data folder's list `folder`) and no chart file has been
// chosen yet.
bool SceneDrawsCrane(const CraneChoice& crane, const CraneDataState& folder);

} // namespace veltrano
