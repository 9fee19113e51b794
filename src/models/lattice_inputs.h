#pragma once
// The check every lattice crawler model makes before its set-up writes
// anything, so that a crane that cannot be posed reports why and leaves no
// half-built model behind; and the first steps of the set-up they share.
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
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

// The refusal `refused` of a set-up, the context's model (when it has one)
// marked not valid, so that nothing of the refused crane is posed or drawn.
Status RefuseSetup(CraneTypeContext& context, Status refused);

// Refuses a luffing-jib angle that is not a finite number (the model marked
// not valid), with a message that starts with `craneName`.
Status CheckLuffingJibAngle(CraneTypeContext& context, const char* craneName);

// The configuration's overrides written into the dimension vector `dv`
// itself (an outline width, entry 36, of at least half a foot; the jib
// backstay length, entry 16, and the crawler extension, entry 4, where above
// 0), then `dv` scaled by `drawingScale` into the model's scaled dimensions,
// so the scaled vector carries them.
void ScaleLatticeCrawlerDimensions(std::vector<float>& dv, const CraneLiftValues& lift,
                                   double drawingScale, CraneModelState& model);

// The boom-angle limits (entries 34 and 35) and the pose's boom angle held
// between them, unless the configuration turns the limits off.
void HoldBoomAngleToLimits(const std::vector<float>& dv, CraneLiftValues& lift, CranePose& pose);

// The head sheaves and jib dimensions of the jibs the configuration fits
// (SelectJibDimensions), read with the context's type code, dimension
// vector, drawing scale and page origin, which `in` keeps for the later
// steps. A failure marks the model not valid.
Status SelectLatticeJibDimensions(const CraneTypeContext& context, const JibLengths& jib,
                                  bool hasExtendedDimensions, ModelInputs& in);

// The hook allowance (scaled entry 1) and the crawlers' sizes (scaled
// entries 2 to 5 and 13) of a lattice crawler.
void SetLatticeCrawlerSizes(const std::vector<float>& scaled, CraneModelState& model);

} // namespace veltrano
