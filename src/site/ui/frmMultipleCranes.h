#pragma once
// The several-cranes bar. This version has none yet: asking for it tells the
// user so, and with the bar never shown the lift view steps through the
// cranes itself.
class QWidget;

namespace veltrano {

class frmMultipleCranes {
public:
    // False (after telling the user) when the bar cannot be shown.
    static bool PrepareToShow(QWidget* owner);
    // Steps the bar to the next crane; nothing while there is no bar.
    static void NextCrane();
};

} // namespace veltrano
