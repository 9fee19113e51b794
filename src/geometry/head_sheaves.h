#pragma once
// Helpers for the head of the boom or jib and for telescopic booms: the tip
// offset of a section, the head sheaves of lattice and telescopic types, the
// box at the tip of the outermost extended section, and where the hoist line
// leaves a head sheave in plan.
#include "geometry/crane_model_state.h"
#include "geometry/model_inputs.h"
#include "util/app_error.h"

#include <array>

namespace veltrano {

// Extension of telescopic sections 1..6 (index 0 is section 1); 0 = retracted.
using SectionExtensionList = std::array<float, 6>;

// The lift values the jib helpers depend on.
struct JibLengths {
    float FixedJibLength = 0.0f;   // feet, 0 = none
    float LuffingJibLength = 0.0f; // feet
};

// With `next` set, k = 0..5 looks at section k+1; with `next` clear, k = 1..6
// looks at section k. The section tip offset (scaled entry 139) when that
// section is extended, else 0; 0 also for k out of range.
Result<float> TeleSectionTipOffset(int k, bool next, const SectionExtensionList& extensions,
                                   const CraneModelState& m);

// Lattice types: boom-head offset, boom-head and hoist-head sheaves.
// `hasExtendedDimensions` tells whether the crane uses the extended layout.
Status SelectJibDimensions(const ModelInputs& in, const JibLengths& jib, bool hasExtendedDimensions,
                           CraneModelState& m);
// Telescopic types: the hoist-head sheaves and radius 1 of the boom-head pair.
// With a luffing jib (or a fixed jib on a type that hoists it over the
// luffing-jib head, FixedJibOnLuffingHeadSheaves) the jib head's own sheaves
// (entries 168, 175 to 177); a dimension list that ends before entry 177 is
// an error naming those entries, and the sheaves are left as they were.
Status SelectLuffingJibDimensions(const ModelInputs& in, const JibLengths& jib, CraneModelState& m);
// Telescopic types with a jib: the boom-head sheave radii and across-offsets.
Status SetFixedJibPoints(const ModelInputs& in, const JibLengths& jib, CraneModelState& m);

// The box at the tip of the outermost extended section (all in drawing units).
// A half width not above 0 only hides the box.
void SetHookBlockBox(float halfWidth, float drop, float reach, float sideOffset,
                     const SectionExtensionList& extensions, CraneModelState& m);

// Moves the ten hook-block box points from the boom's frame to the page
// (HookBlockBoxPagePoints; the model points stay); the telescopic kinematics
// calls it once BoomFrame is composed.
void TransformUpperPoints10(const ModelInputs& in, CraneModelState& m);

// How far beyond the main-boom head's sheave 2 a ball hook's line hangs when
// the load is lifted off the main boom of a crane that takes the first sheave
// value for it: that value, but never less than sheave 2's own radius, so the
// line is never measured inside the sheave it leaves.
float MainHeadLineOffset(const SheaveRecord& boomHead);

// Which length a crane type takes for that line: sheave 2's radius, or the
// first sheave's value (MainHeadLineOffset).
enum class BoomHeadLine { SecondSheaveRadius, FirstSheaveValue };
float BoomHeadLineLength(const SheaveRecord& boomHead, BoomHeadLine rule);

// Where the hoist line leaves head sheave 2 in plan (out2), offset by its
// radius (feet) in the boom's plan direction; sets the sheave aspects used to
// draw the head sheaves as ellipses in elevation. out1 gets the same for
// sheave 1; out3 is left as it is.
void SetSegmentEndPoints(Point4& out1, Point4& out2, Point4& out3, float radius1, float radius2,
                         const Point4& centre1, const Point4& centre2, float carrierAngle,
                         float swingAngle, double drawingScale, CraneModelState& m);

} // namespace veltrano
