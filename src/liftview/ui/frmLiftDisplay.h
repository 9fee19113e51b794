#pragma once
// The lift view. This version has no lift view window yet: asking for it
// tells the user so, and the caller stays where it is.
class QWidget;

namespace veltrano {

class frmLiftDisplay {
public:
    // Shows the lift view with its companion windows; false (after telling
    // the user) when it cannot be shown.
    static bool ShowAll();
    // The lift view window, when there is one.
    static QWidget* Window();
};

} // namespace veltrano
