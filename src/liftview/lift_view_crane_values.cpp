/*
 * Moves the hook block between the lift view's state and a crane record; the carrier looks up
 * liftView() at each carry, not when built.
 */
#include "liftview/lift_view_crane_values.h"

#include "scene/cranes_on_site.h"

namespace veltrano {

void CarryLiftViewCraneValues(LiftViewState& view, Crane& record, bool toRecord) {
    CarryCraneValue(view.HookBlock, record.HookBlock, toRecord);
}

CraneValuesCarrier LiftViewCraneValuesCarrier() {
    return {.Carry = [](Crane& record,
                        bool toRecord) { CarryLiftViewCraneValues(liftView(), record, toRecord); },
            .Selected = {}};
}

} // namespace veltrano
