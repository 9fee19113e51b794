// The first steps of the set-up of the lattice truck cranes with a mast and a
// counterweight carried behind the house.
#include "models/lattice136_139/carrier_setup_steps.h"

#include "geometry/scaled_dimensions.h"
#include "models/lattice136_139/mast_carrier_dims.h"
#include "models/lattice_inputs.h"
#include "models/lattice_rear_rig.h"

#include <cmath>

namespace veltrano {

Status BeginMastCarrierSetup(CraneTypeContext& c, const JibLengths& jib, float partOption,
                             ModelInputs& in) {
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const MastCarrierDims feet{dv}; // entries as the file gives them

    // The outline width goes into the vector itself. The configuration's
    // counterweight radii (W, Y), jib strut height (N) and outrigger values go
    // only into the scaled copy, so that the next configuration of the same
    // crane starts from the file's own entries. W and Y at or below 0 keep the
    // file's radii.
    if (feet.LineWidthBase() < 0.5f) dv[36] = 0.5f;
    ScaleDimensions(dv, DS, m.ScaledDimensions);
    std::vector<float>& sv = m.ScaledDimensions;
    if (lift.JibBackstayLength > 0.0f) sv[16] = static_cast<float>(lift.JibBackstayLength / DS);
    if (lift.CounterweightRadiusW > 0.0f)
        sv[104] = static_cast<float>(lift.CounterweightRadiusW / DS);
    const float entry105 = lift.CounterweightRadiusY > 0.0f ? lift.CounterweightRadiusY
                                                            : feet.AlternativeCounterweightRadius();
    if (lift.CounterweightRadiusY > 0.0f)
        sv[105] = static_cast<float>(lift.CounterweightRadiusY / DS);
    LayCarrierCornerValues(lift.Configuration, DS, 241, sv);
    const MastCarrierDims d{sv}; // the same entries in drawing units

    LatticeModelScalars& k = m.LatticeScalars;
    HoldBoomAngleToLimits(dv, lift, pose);
    SetRearRigScalars(dv, sv, k);
    k.HookUnit = d.HookRadius();
    m.HookAllowance = d.HookRadius();
    // No crawlers on a carrier.
    k.CrawlerLength = k.CrawlerHeight = k.CrawlerInnerOffset = 0.0f;
    k.CrawlerTrackWidth = k.CrawlerOffset = 0.0f;
    m.BuiltInPartOption = partOption;
    m.Points.SidePanelsWritten = 0; // no side panels on these houses
    m.HasCarrier = true;

    if (Status s = SelectLatticeJibDimensions(c, jib, false, in); !s) return s;

    // The counterweight stands at Y only when that is above 1 ft; the mast
    // leans back until its head stands above the file's radius (or W).
    k.CounterweightRadius =
        entry105 > 1.0f ? d.AlternativeCounterweightRadius() : d.CounterweightRadius();
    LeanMastOverCounterweight(sv, lift.TowerLength, DS, k);
    return Status{};
}

} // namespace veltrano
