#pragma once
// The search results window. This version has none yet: asking for it tells
// the user so and the caller stays where it is.
class QWidget;

namespace veltrano {

class frmResults {
public:
    // False (after telling the user) when the window cannot be shown.
    static bool Show();
};

} // namespace veltrano
