/*
 * Chooses the window's panels from CadMode and converts view angles for the Rotate spinner.
 */
#include "cad/vd_layout.h"

#include <cmath>

namespace veltrano {

VdLayout LayOutVd(std::int16_t cadMode, const TwipRect& liftView) {
    VdLayout l;
    l.window = liftView;
    switch (cadMode) {
    case 1:
        l.importShown = false;
        l.selectEnabled = false;
        break;
    case 2:
    case 4:
        l.exportShown = false;
        l.selectEnabled = true;
        break;
    default:
        l.importShown = l.exportShown = false;
        l.selectEnabled = false;
        break;
    }
    return l;
}

float WrapViewAngle(float angle) {
    // An infinite angle would never leave the loops below.
    if (!std::isfinite(angle)) return 0.0f;
    // Keeps the loops short: 1000 becomes 280, then -80.
    angle = std::fmod(angle, 720.0f);
    while (angle > 180.0f)
        angle -= 360.0f;
    while (angle < -180.0f)
        angle += 360.0f;
    return angle;
}

int SpinnerValueFor(float angle) {
    // An angle of 2.5 gives -2.
    return static_cast<int>(std::nearbyint(-static_cast<double>(angle)));
}

} // namespace veltrano
