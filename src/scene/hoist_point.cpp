/*
 * Picks the sheave that carries the load, then derives the hoist-line point and a foreshortening
 * factor from it, storing all of them in the crane's model state. Sheave points, radii and pose
 * must be filled in beforehand; without a model, lift or pose nothing changes.
 */
#include "scene/hoist_point.h"

#include "geometry/angles.h"
#include "scene/crane_type_registry.h"
#include "scene/hoist_rules.h"

#include <cmath>

namespace veltrano {

void SelectHoistPoint(CraneTypeContext& c, bool subtractRotation) {
    if (!c.Model || !c.Lift || !c.Pose) return;
    CraneModelState& m = *c.Model;
    const CraneLiftValues& lift = *c.Lift;
    // HoistPoint is not written for a tower but is still read below, so it must already hold its
    // value.
    if (CraneTraitsOf(c.CraneTypeCode).Tower) {
        m.HoistSheaveOffset = m.HoistHeadSheaves.Radius2;
    } else if (HoistsOffMainBoomHead(c.CraneTypeCode, lift)) {
        m.HoistPoint = m.Sheaves.BoomHeadSheavePoints.Page[1];
        m.HoistSheaveOffset = m.BoomHeadLineLength;
    } else {
        m.HoistPoint = m.Sheaves.HeadSheavePoints.Page[1];
        m.HoistSheaveOffset = m.HoistHeadSheaves.Radius2;
    }
    float heading = c.Pose->CarrierAngle + c.Pose->SwingAngle;
    if (subtractRotation) heading -= static_cast<float>(c.JobsiteRotation);
    const double theta = DegToRad(heading);
    m.HoistLinePoint = m.HoistPoint;
    if (!IsBlockHook(lift.HookBlock) && c.DrawingScale > 0.0) {
        const double d = m.HoistSheaveOffset / c.DrawingScale;
        m.HoistLinePoint.x = static_cast<float>(m.HoistPoint.x + d * std::cos(theta));
        m.HoistLinePoint.z = static_cast<float>(m.HoistPoint.z - d * std::sin(theta));
    }
    // The 0.001 keeps the divisor above zero: a heading of 90 degrees gives about 1000.
    m.HoistForeshortening = static_cast<float>(
        1.0 / (std::fabs(std::cos(DegToRad(c.Pose->CarrierAngle + c.Pose->SwingAngle))) + 0.001));
}

} // namespace veltrano
