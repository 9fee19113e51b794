#include "geometry/crane_pose.h"

#include "geometry/angles.h"

#include <cmath>

namespace veltrano {

double CarrierCos(const CranePose& p) {
    return -std::cos(DegToRad(p.CarrierAngle));
}
double CarrierSin(const CranePose& p) {
    return std::sin(DegToRad(p.CarrierAngle));
}
double SwingCos(const CranePose& p) {
    return -std::cos(DegToRad(p.SwingAngle));
}
double SwingSin(const CranePose& p) {
    return std::sin(DegToRad(p.SwingAngle));
}

} // namespace veltrano
