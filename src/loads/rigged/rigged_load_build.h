#pragma once
// A job's rigged load built from its description in its RiggingState: the
// current crane's rigged-load parts are replaced on the job site, and the
// sketch points, the round and stepped flags, the spreader set-up and the
// job's load height follow. A description the builder refuses changes
// nothing; the caller shows the message.
#include "loads/rigged/rigged_load_builder.h"
#include "util/app_error.h"

namespace veltrano {

struct RiggingState;

// The description as `rigging` holds it. With `fromImport` the spreader
// set-up comes from the last import's spreader lists (which may refuse),
// else from the job-specification pairs.
Result<RiggedLoadDescription> CurrentRiggedLoadDescription(const RiggingState& rigging,
                                                           bool fromImport);

// Builds and commits into `rigging`. An empty description builds nothing
// and says nothing.
Status BuildRiggedLoad(RiggingState& rigging, bool fromImport);
// The imported layout: the same parts as BuildRiggedLoad makes, replacing
// the current crane's, with the current crane's load colour grey; the sketch
// points, the flags and the load height stay as they are.
Status BuildRiggingLayoutObjects(RiggingState& rigging, bool fromImport);

// Extents a size edit names.
namespace riggedextent {
constexpr int Length = 1, Height = 2, Width = 3;
} // namespace riggedextent

// Writes `feet` into the entry of RiggedLoadDimensions that holds the
// extent for the load type (a bundle's height or width as the item diameter
// that gives it); no rebuild. Fails, changing nothing, for a load type with
// no such entry, a missing entry, a bundle count that is no whole number, or
// a size that is not above 0.
Status SetRiggedLoadDimension(RiggingState& rigging, int which, float feet);

} // namespace veltrano
