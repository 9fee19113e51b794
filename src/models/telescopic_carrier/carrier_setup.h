#pragma once
// The set-up and kinematics steps the telescopic carrier types share around
// their boom: the outrigger configuration checked and written into the
// dimension vector, the boom-guying arms, the carrier built (its outriggers
// retracted on a tyres or pick chart) and the carrier's page values.
#include "geometry/crane_model_state.h"
#include "scene/crane_type_registry.h"
#include "util/app_error.h"

namespace veltrano {

// A negative outrigger extension (B, C, D, E) or a beam angle (b, c, d, e)
// outside 0 to 90 degrees, or one that is not a number, is refused with a
// message that starts with `craneName` and names the letter.
Status CheckCarrierConfiguration(const CraneTypeContext& context, const char* craneName);

// The outline width at least 0.5 (entry 35), the section set-back 1 when 0
// (entry 139), the outrigger extensions when any is given and each beam
// angle given, written into the vector itself before it is scaled.
void ApplyCarrierConfiguration(std::vector<float>& dimensions, const ConfigurationValues& values);

// The guying arms from the base section's top edges, leaning out by half the
// spread (entry 148), with the strut at nine tenths of their length.
void WriteGuyingArms(CraneModelState& model, double drawingScale);
// The same with the spread (degrees, scaled) and the second arm's extra
// height given (types 224 and 225 keep them in entries 191 and 192).
void WriteGuyingArms(CraneModelState& model, double drawingScale, float spread, float extraHeight);

// Types 221 and 223: the carrier's configuration written into the dimension
// vector (ApplyCarrierConfiguration), the vector scaled into the model's
// scaled dimensions and, in the scaled copy only, the jib head box's half size
// (entry 156) 0.6 times the second head sheave's offset (entry 132) when the
// file gives 0.
void ScaleCarrierDimensions(CraneTypeContext& context);
// Types 221 and 223: the hook-block box on the boom head frame (scaled
// entries 135 to 138), then the guying arms (WriteGuyingArms).
void WriteHeadFrameAndGuyingArms(CraneModelState& model, double drawingScale);

// The carrier after this pose's carrier matrix; on tyres or a pick chart the
// beams built retracted, so the pads do not depend on whether the crane was
// drawn. Leaves GeometryValid false on a failing step.
Status BuildCarrierParts(CraneTypeContext& context);

// The last steps of a carrier type's set-up: the crane's origin and place
// points, the carrier built, and the model marked valid.
Status FinishCarrierSetUp(CraneTypeContext& context);

// The carrier's page values: the underside of its body, the frame profile's
// band, and the floats of retracted outriggers lifted 2 ft, never into the
// body; then the hook-block box to the page. An entry the marks need that
// the list lacks fails the pose.
Status PoseCarrierPageValues(CraneTypeContext& context, const Point4& centre);

} // namespace veltrano
