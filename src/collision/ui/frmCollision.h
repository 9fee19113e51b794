#pragma once
// The clearance panel. This version has no collision detection yet: asking
// for the panel tells the user so.
class QWidget;

namespace veltrano {

class frmCollision {
public:
    // False (after telling the user) when the panel cannot be shown.
    static bool Show(QWidget* owner);
};

} // namespace veltrano
