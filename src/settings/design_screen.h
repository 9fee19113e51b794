#pragma once
// The screen the main window was designed on, by which line widths, text sizes
// and markers are scaled so a drawing keeps its look on any screen.
#include <cstdint>

namespace veltrano {

// The design width of the main window in pixels (MainWindowWidth twips over
// TwipsPerPixelX, rounded); 640 when the design width is not known yet.
std::int16_t GetDesignScreenWidth();

} // namespace veltrano
