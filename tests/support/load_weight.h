#pragma once
// The load a test lifts, given where the program keeps it: on the crane that
// lifts it.

namespace veltrano {
struct LiftProject;
}

namespace veltrano::test {

// Gives the selected crane of `project` (of the open project when none is
// named) the net load `pounds`, as the job's load weight box does: its
// record's weight, refused when its gross weight with the project's rigging
// cannot be worked out.
void SetSelectedCraneLoadWeight(LiftProject& project, float pounds);
void SetSelectedCraneLoadWeight(float pounds);

} // namespace veltrano::test
