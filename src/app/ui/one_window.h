#pragma once
// The one window of its class in a run, made on first use. Only a guarded
// pointer is kept, never the window itself: nothing of a window is left for
// the end of the process, after the application is gone (the window goes
// with the application's windows).
#include <QPointer>

namespace veltrano {

template <class Window> QPointer<Window>& OneWindowSlot() {
    static QPointer<Window> window;
    return window;
}

template <class Window> Window& OneWindow() {
    QPointer<Window>& slot = OneWindowSlot<Window>();
    if (!slot) slot = new Window();
    return *slot;
}

template <class Window> void DestroyOneWindow() {
    delete OneWindowSlot<Window>().data();
}

} // namespace veltrano
