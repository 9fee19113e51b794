#pragma once
// The title block (info box) editor. This version has no editor yet: asking
// for it tells the user so and changes nothing.
class QWidget;

namespace veltrano {

class frmInfoBoxSetup {
public:
    static void ShowModal();
};

} // namespace veltrano
