#include "geometry/crane_pose.h"

#include "geometry/angles.h"

#include <cmath>

namespace veltrano {

double CarrierCos() {
    return CarrierCos(pose());
}
double CarrierSin() {
    return CarrierSin(pose());
}
double SwingCos() {
    return SwingCos(pose());
}
double SwingSin() {
    return SwingSin(pose());
}

} // namespace veltrano
