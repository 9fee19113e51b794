/*
 * Fills an ExtentInputs from one crane's record and pose and has ExtentValuesFor work out the
 * extents.
 */
#include "site/recorded_extents.h"

#include "cranedata/crane_data.h"
#include "scene/scene_state.h"

#include <vector>

namespace veltrano {

CraneExtents RecordedExtentValues(const Crane& r, float jobsiteRotation) {
    const CraneData& d = r.Data;
    std::vector<float> dimensions = d.DimensionVector;
    PatchSuperliftDimensions(r.CraneTypeCode, d.ConfigurationParameters, dimensions);
    ExtentInputs in;
    in.TypeCode = r.CraneTypeCode;
    // `in` points at the local vector, so the patch must come first and `in` must not outlive this
    // call.
    in.Dimensions = &dimensions;
    in.Parameters = d.ConfigurationParameters;
    in.WorkingArea = d.WorkingArea;
    in.Tower = TowerExtentPoseOf(r, r, jobsiteRotation);
    return ExtentValuesFor(in);
}

} // namespace veltrano
