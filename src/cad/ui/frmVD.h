#pragma once
// The 3-D CAD window: the lift drawn in 3-D for viewing or DXF export, and the
// import of CAD drawings as site objects or as the load. This version has no
// CAD window yet: opening it tells the user so and changes nothing.
class QWidget;

namespace veltrano {

class frmVD {
public:
    // Shows the window for CadMode (1 export, 2 site import, 3 view, 4 load import).
    static void Show(QWidget* owner);
};

} // namespace veltrano
