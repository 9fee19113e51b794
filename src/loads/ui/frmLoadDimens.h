#pragma once
// The load dimensions window. This version has no such window yet: asking for
// it tells the user so and the load stays as it is.
class QWidget;

namespace veltrano {

class frmLoadDimens {
public:
    static void ShowModal();
};

} // namespace veltrano
