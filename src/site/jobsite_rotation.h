#pragma once
// Turning the job site for display: the rotation dialog's steps and typed
// angle, and its plan preview's own origin and scale (the dialog's own),
// which never touch the main view.
#include "geometry/view_state.h"

#include <cstdint>
#include <optional>
#include <string>

namespace veltrano {

// The rotate buttons: 0 +10, 1 -10, 2 +2, 3 -2 degrees, kept in 0 .. 359.
std::int16_t StepJobsiteRotation(std::int16_t rotation, int button);

// A typed angle: a number from 0 up to 360 rounded to whole degrees (halves
// to even), 360 being 0. Anything else (negative, above 360, not a number, an
// empty answer) gives nothing and the rotation stays.
std::optional<std::int16_t> TypedJobsiteRotation(const std::string& answer);

// The preview's view; the dialog starts each time it opens from these values.
struct RotatePreviewState {
    float PreviewOriginX = 3500.0f;
    float PreviewOriginZ = 3500.0f;
    double PreviewScale = 0.05;
};

// Pans by 500 units (dx, dz in -1, 0, 1: left adds to X, down adds to Z) and
// zooms by 0.9 (in) or 1 / 0.9 (out).
void PanRotatePreview(RotatePreviewState& preview, int dx, int dz);
void ZoomRotatePreview(RotatePreviewState& preview, bool in);

struct DrawingState;

// Keeps the view values a preview changes (of the view and drawing state
// given, which must outlive the guard) and puts them back when it ends,
// however the preview drawing ends.
class PreviewViewGuard {
public:
    PreviewViewGuard(ViewState& view, DrawingState& drawing);
    ~PreviewViewGuard();
    PreviewViewGuard(const PreviewViewGuard&) = delete;
    PreviewViewGuard& operator=(const PreviewViewGuard&) = delete;

private:
    ViewState& view_;
    DrawingState& drawing_;
    double scale_;
    std::int16_t mode_;
    float originX_, originZ_;
    float lineWidthFactor_;
};

// Sets the preview's view into `view` and `drawing` for a picture
// `pixelWidth` wide (its line widths scale with it); the guard puts the main
// view back.
void ApplyRotatePreviewView(const RotatePreviewState& preview, int pixelWidth, ViewState& view,
                            DrawingState& drawing);

} // namespace veltrano
