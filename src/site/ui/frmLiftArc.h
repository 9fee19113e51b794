#pragma once
// The swing-arc window of the current crane. This version has none yet:
// asking for it tells the user so.
class QWidget;

namespace veltrano {

class frmLiftArc {
public:
    // False (after telling the user) when the window cannot be shown.
    static bool Show(QWidget* owner);
    // Closes the window when it is shown.
    static void Unload();
};

} // namespace veltrano
