#pragma once
// Questions about the selected load chart for the current lift.
namespace veltrano {

// With value Q above 0: the luffing-jib angle range becomes P..Q and the
// luffing-jib angle is kept inside it.
void ClampLuffingJibAngle();
// The working-area code: value R when non-zero, else from the chart's
// working-area text (1 over front or end, 2 over rear, 3 side, 4 side with
// rear, 0 none of these).
int GetWorkingArea();
// Turns the carrier and swing to the working area of the chart just loaded
// (front, rear or side); other codes leave them.
void OrientCraneForChart();

} // namespace veltrano
