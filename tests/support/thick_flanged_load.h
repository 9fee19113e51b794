#pragma once
// A rigged load that refuses most heights: an I-section 10 ft long, 4 ft
// high and 2 ft wide with flanges a foot thick, hung from a straight hitch.

namespace veltrano {
struct LiftProject;
}

namespace veltrano::test {

// Makes it the rigged load of `project` and its job's load shape, built;
// false when it could not be built. Lower than 2 ft its flanges meet.
bool HangThickFlangedLoad(LiftProject& project);

} // namespace veltrano::test
