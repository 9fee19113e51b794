#pragma once
// The attached-jib window. This version has no such window yet: asking for it
// tells the user so and the jib stays as it is.
class QWidget;

namespace veltrano {

class frmAttachedJib {
public:
    static void ShowModal();
};

} // namespace veltrano
