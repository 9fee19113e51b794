#include "app/ui/window_topmost.h"

#include <QWidget>
#include <QWindow>

namespace veltrano {

std::int32_t SetTopMost(QWidget* window, std::int16_t onTop) {
    if (!window) return 0;
    const bool top = onTop == -1;
    // A shown window changes its platform window's flag in place: changing
    // the widget's flag would hide it, and hiding a modal dialog ends it as
    // if it had been answered.
    if (QWindow* handle = window->windowHandle(); handle && window->isVisible()) {
        if (handle->flags().testFlag(Qt::WindowStaysOnTopHint) != top)
            handle->setFlag(Qt::WindowStaysOnTopHint, top);
        return top ? 1 : 0;
    }
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != top)
        window->setWindowFlag(Qt::WindowStaysOnTopHint, top);
    return top ? 1 : 0;
}

} // namespace veltrano
