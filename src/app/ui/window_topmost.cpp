#include "app/ui/window_topmost.h"

#include <QWidget>

namespace veltrano {

std::int32_t SetTopMost(QWidget* window, std::int16_t onTop) {
    if (!window) return 0;
    const bool top = onTop == -1;
    if (window->testAttribute(Qt::WA_WState_Created) &&
        window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == top)
        return top ? 1 : 0;
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, top);
    // Changing a window flag hides a shown window; show it again as it was.
    if (visible) window->show();
    return top ? 1 : 0;
}

} // namespace veltrano
