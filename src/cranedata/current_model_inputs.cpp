#include "cranedata/current_model_inputs.h"

#include "cranedata/crane_data_state.h"
#include "geometry/view_state.h"

namespace veltrano {

ModelInputs ModelInputsOf(const CraneDataState& data, const ViewState& view) {
    ModelInputs in;
    in.CraneTypeCode = data.CraneTypeCode;
    in.DimensionVector = &data.DimensionVector;
    in.DrawingScale = view.DrawingScale;
    in.Origin = PageOrigin{view.ViewOriginX, view.ViewOriginY, view.ViewOriginZ};
    return in;
}

ModelInputs CurrentModelInputs() {
    return ModelInputsOf(craneData(), view());
}

} // namespace veltrano
