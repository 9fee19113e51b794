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
struct ViewState;

// Hangs the load of `crane`, posed, on its hook in the view `view`, or keeps
// it where it was set down: its site point (LoadPointX/Y/Z) is set as the
// drawing of it sets it. Nothing while the load display is off.
void HangLoad(Crane& crane, const ViewState& view);

// Draws the load of `crane`, posed, on its hook or where it was set down;
// `drawn` becomes true whenever the load display is on. With `place` set
// nothing is drawn: the lift view is redrawn on `liftView` so that the hoist
// point is current and the load's site position is set under it (setting the
// load down); `crane` is then the current crane.
Status DrawLoad(DrawingTarget* target, Crane& crane, bool printLike, const WindowValues& w,
                bool place, bool& drawn, DrawingTarget* liftView = nullptr);
// The same for the selected crane.
Status DrawLoad(DrawingTarget* target, bool printLike, const WindowValues& w, bool place,
                bool& drawn, DrawingTarget* liftView = nullptr);

// A filled disc of 36 sides around page (x, z) in plan or (x, y) in
// elevation, radius in feet. Window values of all zeros are worked out for
// the target.
Status DrawFilledOutline(DrawingTarget* target, float x, float y, float z, float radius,
                         bool printLike, const WindowValues& w, Rgb colour, std::int16_t width,
                         bool outlineOnly, Rgb outlineColour);

} // namespace veltrano
