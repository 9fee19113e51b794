#pragma once
// The load dimensions window. This version has no such window yet: asking for
// it says so and offers the rigging weights window.
#include <functional>

class QWidget;

namespace veltrano {

class frmLoadDimens {
public:
    // afterChange runs after each value stored (the lift view's redraw).
    static void ShowModal(QWidget* parent = nullptr, std::function<void()> afterChange = {});
};

} // namespace veltrano
