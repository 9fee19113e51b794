#include "cranedata/current_model_inputs.h"

#include "cranedata/crane_data_state.h"
#include "geometry/view_state.h"

namespace veltrano {

ModelInputs CurrentModelInputs() {
    const ViewState& v = view();
    ModelInputs in;
    in.CraneTypeCode = craneData().CraneTypeCode;
    in.DimensionVector = &craneData().DimensionVector;
    in.DrawingScale = v.DrawingScale;
    in.Origin = PageOrigin{v.ViewOriginX, v.ViewOriginY, v.ViewOriginZ};
    return in;
}

} // namespace veltrano
