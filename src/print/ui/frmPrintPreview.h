#pragma once
// The print preview: the page with border, scale and title block, printed
// when the user confirms. This version has no preview yet: asking for it tells
// the user so and prints nothing.
class QWidget;

namespace veltrano {

class frmPrintPreview {
public:
    // Shows the preview of the entire drawing; false when nothing was printed.
    static bool ShowModal();
};

} // namespace veltrano
