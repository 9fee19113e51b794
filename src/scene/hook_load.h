#pragma once
// Drawing the load of the current crane, a box or an upright cylinder, where
// it hangs on the hook or where it was set down, in elevation, plan and the
// 3-D view.
#include "scene/drawing_target.h"
#include "scene/hook_load_state.h"
#include "scene/primitives.h"
#include "util/app_error.h"

#include <array>
#include <cstdint>

namespace veltrano {

struct Crane;
class SceneUpdate;
struct SceneWindowFlags;
struct ViewState;

// Hangs the load of `crane`, posed, on its hook in the view `view`, or keeps
// it where it was set down: its site point (LoadPointX/Y/Z) is set as the
// drawing of it sets it. Nothing while the load display is off.
void HangLoad(Crane& crane, const ViewState& view);

// Draws the load of `crane`, posed, on its hook or where it was set down, in
// the view `view`, a box load's truss chords at the target's line-width
// factor; `drawn` becomes true whenever the load display is on.
Status DrawLoad(DrawingTarget* target, Crane& crane, const ViewState& view, float lineWidthFactor,
                bool printLike, const WindowValues& w, bool& drawn);

// Sets the load of `crane`, the current crane of the project `update` draws,
// down: the project is redrawn on `liftView` (posed only when null) with the
// rotation preview off (`flags`), so that the hoist point is current, and the
// load's site position is set under it in the view `view`. Nothing while the
// load display is off.
void SetLoadDown(Crane& crane, const ViewState& view, SceneWindowFlags& flags,
                 const SceneUpdate& update, DrawingTarget* liftView = nullptr);

// A filled disc of 36 sides around page (x, z) in plan or (x, y) in
// elevation (the view mode of `view`), radius in feet at its drawing scale.
// Window values of all zeros are worked out for the target.
Status DrawFilledOutline(DrawingTarget* target, const ViewState& view, float x, float y, float z,
                         float radius, bool printLike, const WindowValues& w, Rgb colour,
                         std::int16_t width, bool outlineOnly, Rgb outlineColour);

} // namespace veltrano
