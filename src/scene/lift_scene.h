#pragma once
// The scene update's parts below the project: what a drawing of a project
// (project/project_scene.h) is handed and runs at its end. With a target it
// draws the site objects in depth order, every crane on the site with its
// hook, hoist lines, load and lift arcs, and then the window's own tails
// (readouts, print-area box, capacity check, outrigger loads, origin marks,
// collision check) through the services the windows install.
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

// The scene update of the project a computation below the project works on,
// handed to it by the code that knows that project (project/project_scene.h
// makes one of a LiftProject). Pose: geometry only, the project's selected
// crane posed (and every crane's files read where its record holds none),
// nothing drawn. Draw: printLike, the target stands for a printed page;
// noClear -1, draw over what the target shows; forceOrderReady non-zero, the
// depth order is not rebuilt and the lift view's capacity, outrigger,
// origin-mark and collision tail is skipped.
class SceneUpdate {
public:
    virtual void Pose() const = 0;
    virtual void Draw(DrawingTarget& target, bool printLike = false, std::int16_t noClear = 0,
                      std::int16_t forceOrderReady = 0) const = 0;

protected:
    SceneUpdate() = default;
    SceneUpdate(const SceneUpdate&) = default;
    SceneUpdate& operator=(const SceneUpdate&) = default;
    ~SceneUpdate() = default;
};
// What a scene update is handed besides the program's services: the depth
// order it draws by (null: the program's; the order is built into it unless
// orderReady is set, and the site is painted by it) and the clearance check
// the lift view's tail runs in place of the CheckCollisions service when
// that is installed (empty: the service's own check).
struct SceneDrawing {
    SceneOrder* Order = nullptr;
    std::function<void(DrawingTarget*)> CheckClearances;
};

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
