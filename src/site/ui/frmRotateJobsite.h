#pragma once
// The job-site rotation window. This version has none yet: asking for it
// tells the user so and the site keeps its rotation.
class QWidget;

namespace veltrano {

class frmRotateJobsite {
public:
    static void Show(QWidget* owner);
};

} // namespace veltrano
