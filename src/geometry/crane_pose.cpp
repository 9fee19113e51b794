#include "geometry/crane_pose.h"

#include "geometry/angles.h"

#include <cmath>

namespace veltrano {

namespace {
CranePose g_pose;
}

CranePose& pose() {
    return g_pose;
}
void ResetCranePose() {
    g_pose = CranePose{};
}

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
double CarrierCos() {
    return CarrierCos(g_pose);
}
double CarrierSin() {
    return CarrierSin(g_pose);
}
double SwingCos() {
    return SwingCos(g_pose);
}
double SwingSin() {
    return SwingSin(g_pose);
}

} // namespace veltrano
