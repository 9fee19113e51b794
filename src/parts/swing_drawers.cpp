/*
 * Returns the program's single drawer table, created empty on first call.
 */
#include "parts/swing_drawers.h"

namespace veltrano {

SwingDrawers& swingDrawers() {
    static SwingDrawers drawers;
    return drawers;
}

} // namespace veltrano
