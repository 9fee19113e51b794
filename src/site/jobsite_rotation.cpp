/*
 * Computes new jobsite rotations from button steps or typed text, and sets the live view up for
 * the rotation preview. PreviewViewGuard saves the same five values that ApplyRotatePreviewView
 * overwrites and restores them when destroyed, so the guard has to be constructed first.
 */
#include "site/jobsite_rotation.h"

#include "scene/drawing_state.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <cmath>

namespace veltrano {

std::int16_t StepJobsiteRotation(std::int16_t rotation, int button) {
    static constexpr int kSteps[] = {10, -10, 2, -2};
    if (button < 0 || button > 3) return rotation;
    // Steps wrap round the circle: 355 + 10 gives 5, and 0 - 2 gives 358.
    int r = rotation + kSteps[button];
    if (r >= 360) r -= 360;
    if (r < 0) r += 360;
    // A rotation that was already out of range is brought back into it.
    r = ((r % 360) + 360) % 360;
    return static_cast<std::int16_t>(r);
}

std::optional<std::int16_t> TypedJobsiteRotation(const std::string& answer) {
    const std::optional<double> v = ReadEntryNumber(answer);
    if (!v || !std::isfinite(*v) || *v < 0 || *v > 360) return std::nullopt;
    double r = std::nearbyint(*v);
    // Tested after rounding, so 359.6 becomes 0 just as 360 does.
    if (r >= 360) r = 0;
    return static_cast<std::int16_t>(r);
}

void PanRotatePreview(RotatePreviewState& preview, int dx, int dz) {
    preview.PreviewOriginX += 500.0f * static_cast<float>(dx);
    preview.PreviewOriginZ += 500.0f * static_cast<float>(dz);
}

void ZoomRotatePreview(RotatePreviewState& preview, bool in) {
    // Lengths are divided by the scale, so a smaller one enlarges the picture; one step in and one
    // out cancel apart from rounding.
    if (in)
        preview.PreviewScale *= 0.9;
    else
        preview.PreviewScale /= 0.9;
}

// Keeps references, so the view and drawing state must outlive the guard.
PreviewViewGuard::PreviewViewGuard(ViewState& view, DrawingState& drawing)
    : view_(view), drawing_(drawing), scale_(view.DrawingScale), mode_(view.ViewMode),
      originX_(view.ViewOriginX), originZ_(view.ViewOriginZ),
      lineWidthFactor_(drawing.LineWidthFactor) {}

PreviewViewGuard::~PreviewViewGuard() {
    view_.DrawingScale = scale_;
    view_.ViewMode = mode_;
    view_.ViewOriginX = originX_;
    view_.ViewOriginZ = originZ_;
    drawing_.LineWidthFactor = lineWidthFactor_;
}

void ApplyRotatePreviewView(const RotatePreviewState& preview, int pixelWidth, ViewState& view,
                            DrawingState& drawing) {
    view.DrawingScale = preview.PreviewScale;
    view.ViewMode = kPlanView;
    view.ViewOriginX = preview.PreviewOriginX;
    view.ViewOriginZ = preview.PreviewOriginZ;
    // Twips over 15 over the window's 8000 units: pixels at 15 twips each.
    drawing.LineWidthFactor = static_cast<float>(pixelWidth) / 8000.0f;
}

} // namespace veltrano
