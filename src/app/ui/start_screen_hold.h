#pragma once
// While a start screen asks for the disclaimer's acceptance, nothing but the
// start screens answers: every other window of the program is set aside
// (no click, key, menu or shortcut reaches it) until the screen is answered,
// even where the desktop lets a window past the screen's modality.
#include <QPointer>
#include <QWidget>

#include <vector>

namespace veltrano {

class OtherWindowsHeld {
public:
    // Holds every top-level window shown or not, other than `screen` and
    // the windows it owns.
    explicit OtherWindowsHeld(const QWidget* screen);
    // Gives back the windows it held, as they were.
    ~OtherWindowsHeld();
    OtherWindowsHeld(const OtherWindowsHeld&) = delete;
    OtherWindowsHeld& operator=(const OtherWindowsHeld&) = delete;

private:
    std::vector<QPointer<QWidget>> held_;
};

} // namespace veltrano
