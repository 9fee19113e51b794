#include "models/tower300/model300.h"

#include "models/tower300/draw300.h"
#include "settings/length_format.h"

namespace veltrano {

namespace {

// A trolley distance outside the tower's trolley range (a project saved with
// a longer jib, a shorter jib chosen since): the pose held the trolley to the
// range.
std::string Warnings300(const CraneTypeContext& c) {
    const TowerModel& t = c.Model->Tower;
    if (!t.TrolleyDistanceClamped) return {};
    return "The trolley distance of " + FormatLength(t.TrolleyDistanceAsked) +
           " lies outside this tower's trolley range of " + FormatLength(t.TrolleyDistanceMin) +
           " to " + FormatLength(t.TrolleyDistanceMax) + "; the trolley is placed at " +
           FormatLength(c.Pose->TrolleyDistance) + ".";
}

} // namespace

void RegisterCraneType300() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType300;
    p.Traits = {.Lattice = true,
                .Tower = true,
                .ChordWidth = ChordWidthRule::TowerHalf,
                .PartTest = PartTestRule::Tower,
                .Extent = ExtentRule::Tower};
    p.Setup = &BuildModel300;
    p.Kinematics = &PoseModel300;
    p.KinematicsSetsUp = true;
    p.Draw = &DrawCrane300;
    p.Warnings = &Warnings300;
    RegisterCraneType(p);
}

} // namespace veltrano
