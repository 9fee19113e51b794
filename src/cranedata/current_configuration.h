#pragma once
// Making a configuration current for the crane search, and the attached-jib
// and rigging values of the lift.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

struct AttachedJibState;
struct CraneChoice;
struct CraneData;
struct CraneDataState;
struct RiggingState;

// Makes the configuration current for the selected crane, whose choice and
// data `choice` and `data` are (unless the name is "ALREADY LOADED"), and
// fills the SearchKeyDimensions of the data folder's lists `folder` from its
// dimensions by crane type. Always 0.
float MakeConfigurationCurrent(const std::string& configFile, CraneDataState& folder,
                               CraneChoice& choice, const CraneData& data);

// The key dimensions the crane search reads, 1..19 (element 0 unused): 1 boom
// section allowance, 2 main-boom head offset, 3 jib foot offset, 4 and 5
// strut lengths, 6 and 7 strut angles, 8 and 9 strut modes, 10 to 13 strut
// offsets (across, along, across, along), 14 to 16 the boom-foot structure
// entries 68, 14 and 15, 17 the greatest boom angle, 18 entry 164 (type 128),
// 19 the least boom angle.
using SearchKeyDimensionArray = std::array<float, 20>;
// The key dimensions of a crane type from its dimension vector (element 0 the
// count), starting from `keys`: the filling stops at the first entry the
// vector does not hold, keeping the values set before it.
SearchKeyDimensionArray SearchKeyDimensionsFor(std::int16_t typeCode,
                                               const std::vector<float>& dimensions,
                                               SearchKeyDimensionArray keys = {});
// The attached jib is off, its length and offset 0 (values A and T stay).
void ClearAttachedJib();
void ClearAttachedJib(AttachedJibState& jib);
// True when a deduction is set in the job's `rigging`, its weights are in
// use, and the crane carries neither a fixed jib (other than its attached
// jib `jib`, while that is on) nor a luffing jib.
bool IsRiggingDeductionActive(const CraneChoice& crane, const AttachedJibState& jib,
                              const RiggingState& rigging);
// A site object's line width as a pen width: size x line-width factor x 0.5 /
// drawing scale, at least 1.
float ScaledPenWidth(std::int16_t size, float lineWidthFactor, double drawingScale);

} // namespace veltrano
