#pragma once
// The job-site editor. This version has no editor window yet: asking for it
// tells the user so, and the caller stays where it is.
class QWidget;

namespace veltrano {

class frmDrawJobsite {
public:
    // Shows the editor not modal; false (after telling the user) when it
    // cannot be shown.
    static bool Show();
    static QWidget* Window();
};

} // namespace veltrano
