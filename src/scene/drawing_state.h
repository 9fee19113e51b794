#pragma once
// Program-wide settings of the primitive layer and the part drawers.
#include "scene/drawing_target.h"

#include <cstdint>
#include <vector>

namespace veltrano {

struct DrawingState {
    // Line weight of every CAD line.
    float CadLineWidth = 1.0f;
    // Line-width factor of the canvas or page being drawn, set by its window.
    float LineWidthFactor = 1.0f;
    // Width in pixels of that canvas or page after its last layout
    // (SetCanvasWidth).
    float CanvasWidth = 0.0f;
    // Set while a crane is drawn: crane parts are always filled, whatever the
    // site draw style.
    bool CraneDrawingFlag = false;
    // The last text size worked out for a target.
    float LastTextSize = 0.0f;
    // Width of the screen in pixels; the origin markers scale by it.
    std::int32_t ScreenWidthPixels = 1024;
};

DrawingState& drawing();
void ResetDrawingState();

// Crane drawing on for as long as the scope lasts, then back to what it was
// before (an outer scope may be drawing the whole crane), however the scope
// ends.
class CraneDrawingScope {
public:
    CraneDrawingScope() : was_(drawing().CraneDrawingFlag) { drawing().CraneDrawingFlag = true; }
    ~CraneDrawingScope() { drawing().CraneDrawingFlag = was_; }
    CraneDrawingScope(const CraneDrawingScope&) = delete;
    CraneDrawingScope& operator=(const CraneDrawingScope&) = delete;

private:
    bool was_;
};

} // namespace veltrano
