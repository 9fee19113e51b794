#pragma once
// The check every lattice crawler model makes before its set-up writes
// anything, so that a crane that cannot be posed reports why and leaves no
// half-built model behind.
#include "scene/crane_type_registry.h"

#include <initializer_list>
#include <vector>

namespace veltrano {

// The entry count a dimension vector really carries: its count element,
// rounded, but never more than the elements that follow it; 0 when the count
// is missing, not a number or below 1.
int AvailableDimensionEntries(const std::vector<float>& dimensionVector);

// Refuses, with a message that starts with `craneName` and names the value:
// a context without pose, lift values, model or dimensions; a drawing scale
// that is not a number above 0; a dimension list that ends before
// `entriesNeeded` or before its own count; an entry 1..entriesNeeded that is not a finite number;
// an entry of `wholeNumberEntries` (model variants) that does not round into -32768..32767; a pose
// or lift value that is not a finite number.
Status CheckLatticeModelInputs(const CraneTypeContext& context, const char* craneName,
                               int entriesNeeded, std::initializer_list<int> wholeNumberEntries);

} // namespace veltrano
