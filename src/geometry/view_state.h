#pragma once
// How the scene is looked at: the view mode, the drawing scale and where the
// world origin lies on the page. Written by the windows that draw the scene.
#include <cstdint>

namespace veltrano {

struct ViewState {
    // 1 elevation (page x and y), 2 plan (page x and z).
    std::int16_t ViewMode = 1;
    // Feet per drawing unit; a grid cell of 260 units is then 5 feet.
    double DrawingScale = 1.0 / 52.0;
    float ViewOriginX = 4000.0f;
    float ViewOriginY = 300.0f;
    float ViewOriginZ = 3270.0f;
    // Rotation of the job-site view, 0..359 degrees.
    std::int16_t JobsiteRotation = 0;
    // Site objects filled (0), coloured edges (1) or black edges (2).
    std::int16_t SiteDrawStyle = 0;
};

inline constexpr std::int16_t kElevationView = 1;
inline constexpr std::int16_t kPlanView = 2;

ViewState& view();
void ResetViewState();

} // namespace veltrano
