#pragma once
// The steps of the model set-up the lattice truck cranes share, whatever
// their boom carries: the checks of the inputs, the dimension vector and its
// scaled copy with the configuration's outrigger values, the boom-angle
// limits, the scalars, the head sheaves, the carrier, swing and boom
// matrices; and, after the type's own boom-tip matrices and points, the
// carrier built for this pose.
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "scene/crane_type_registry.h"

#include <cstddef>
#include <vector>

namespace veltrano {

// Runs the first steps for the crane named `craneName` with the jibs `jib`
// (their lengths decide the hoist head's sheaves). Fills `in` for the later
// steps. A refused input leaves the tables untouched (GeometryValid false).
Status BeginLatticeCarrierSetup(CraneTypeContext& context, const char* craneName,
                                const JibLengths& jib, ModelInputs& in);

// The configuration's outrigger values over the scaled copy of the carrier
// block whose first outrigger starts at entry `firstOutrigger` (the four
// outriggers ten entries apart, the beam angle one and the extension two
// entries after each start): the four extensions when their sum is above 0,
// each beam angle that is given when the angles' sum is above 0. A value the
// set-up cannot use keeps the file's entry (Crane136CornerValueWarning names
// it).
void LayCarrierCornerValues(const ConfigurationValues& configuration, double drawingScale,
                            std::size_t firstOutrigger, std::vector<float>& scaled);

// The first steps of the lattice truck cranes with a mast and a counterweight
// carried behind the house, once their inputs are checked (carrier block
// 201 to 278): the outline width into the dimension vector, the configuration's
// N, W, Y and outrigger values over the scaled copy only, the boom angle held
// to the crane's limits, the variants and scalars (the part option
// `partOption`), the head sheaves for the jibs `jib`, the counterweight's
// radius (Y only above 1 ft) and the mast leaned back over entry 104. Fills
// `in` for the later steps.
Status BeginMastCarrierSetup(CraneTypeContext& context, const JibLengths& jib, float partOption,
                             ModelInputs& in);

// Builds the carrier after this pose's carrier matrix (its beams retracted
// on a tyres or pick chart) and marks the geometry valid.
Status FinishLatticeCarrierSetup(CraneTypeContext& context);

} // namespace veltrano
