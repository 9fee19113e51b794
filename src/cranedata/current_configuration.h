#pragma once
// Making a configuration current for the crane search, and the attached-jib
// and rigging values of the lift.
#include <cstdint>
#include <string>

namespace veltrano {

// Makes the configuration current (unless the name is "ALREADY LOADED") and
// fills SearchKeyDimensions from its dimensions by crane type. Always 0.
float MakeConfigurationCurrent(const std::string& configFile);
// The attached jib is off, its length and offset 0 (values A and T stay).
void ClearAttachedJib();
// True when a deduction is set, rigging weights are in use, and neither a
// fixed jib nor a luffing jib is.
bool IsRiggingDeductionActive();
// A site object's line width as a pen width: size x line-width factor x 0.5 /
// drawing scale, at least 1.
float ScaledPenWidth(std::int16_t size, float lineWidthFactor, double drawingScale);

} // namespace veltrano
