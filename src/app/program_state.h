#pragma once
namespace veltrano {
// Returns every area's program-wide state to its start value (tests).
void ResetAllProgramState();
} // namespace veltrano
