/*
 * Holds the one DrawingState; a reset overwrites it in place, so references stay valid.
 */
#include "scene/drawing_state.h"

namespace veltrano {

namespace {
DrawingState g_drawing;
}

DrawingState& drawing() {
    return g_drawing;
}
void ResetDrawingState() {
    g_drawing = DrawingState{};
}

} // namespace veltrano
