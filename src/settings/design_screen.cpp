/*
 * Derives the design width in pixels from app(): 15360 twips at 15 a pixel give 1024.
 */
#include "settings/design_screen.h"

#include "settings/app_state.h"

#include <cmath>

namespace veltrano {

std::int16_t GetDesignScreenWidth() {
    const AppState& a = app();
    if (a.MainWindowWidth <= 0 || a.TwipsPerPixelX <= 0) return 640;
    const double w = std::nearbyint(static_cast<double>(a.MainWindowWidth) / a.TwipsPerPixelX);
    // Capped before the cast, since int16_t holds no more.
    return static_cast<std::int16_t>(w > 32767 ? 32767 : w);
}

} // namespace veltrano
