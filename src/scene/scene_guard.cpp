/*
 * Turns a crane's pose by the site rotation and back, with one program-wide flag for geometry
 * turns and one for drawing turns. The constructor that finds its flag clear saves the pose, turns
 * it and sets the flag; its destructor restores the saved values and clears the flag.
 */
#include "scene/scene_guard.h"

#include "geometry/angles.h"

#include <cmath>

namespace veltrano {

static SceneGuardState g_guard;

SceneGuardState& sceneGuard() {
    return g_guard;
}
void ResetSceneGuardState() {
    g_guard = SceneGuardState{};
}

void TurnPositionBySiteRotation(float& x, float& z, std::int16_t jobsiteRotation) {
    const double a = DegToRad(static_cast<double>(jobsiteRotation));
    const double s = std::sin(a), c = std::cos(a);
    // Both inputs are kept because x is overwritten before z is computed: at 90 degrees (1, 0)
    // becomes (0, -1).
    const float oldX = x, oldZ = z;
    x = static_cast<float>(oldZ * s + oldX * c);
    z = static_cast<float>(-oldX * s + oldZ * c);
}

SiteRotationTurn::SiteRotationTurn(CranePose& pose, std::int16_t jobsiteRotation, TurnFor kind)
    : pose_(pose), kind_(kind) {
    bool& turned = kind == TurnFor::Geometry ? g_guard.GeometryTurned : g_guard.DrawTurned;
    outermost_ = !turned;
    if (!outermost_) return;
    x_ = pose.CranePositionX;
    z_ = pose.CranePositionZ;
    carrierAngle_ = pose.CarrierAngle;
    const float r = static_cast<float>(jobsiteRotation);
    // At a rotation of 270 a heading of 10 becomes 100 for geometry but -260 for drawing.
    pose.CarrierAngle = carrierAngle_ - (kind == TurnFor::Geometry ? WrapAngle180(r) : r);
    TurnPositionBySiteRotation(pose.CranePositionX, pose.CranePositionZ, jobsiteRotation);
    turned = true;
}

SiteRotationTurn::~SiteRotationTurn() {
    if (!outermost_) return;
    pose_.CranePositionX = x_;
    pose_.CranePositionZ = z_;
    pose_.CarrierAngle = carrierAngle_;
    (kind_ == TurnFor::Geometry ? g_guard.GeometryTurned : g_guard.DrawTurned) = false;
}

} // namespace veltrano
