/*
 * Bundles a crane's type and dimensions with the view's scale and origin; the scale and origin are
 * taken at the call, so a changed view needs new inputs.
 */
#include "cranedata/current_model_inputs.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/view_state.h"

namespace veltrano {

ModelInputs ModelInputsOf(const CraneChoice& choice, const CraneData& data, const ViewState& view) {
    ModelInputs in;
    in.CraneTypeCode = choice.CraneTypeCode;
    in.DimensionVector = &data.DimensionVector;
    in.DrawingScale = view.DrawingScale;
    in.Origin = PageOrigin{view.ViewOriginX, view.ViewOriginY, view.ViewOriginZ};
    return in;
}

} // namespace veltrano
