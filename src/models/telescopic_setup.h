#pragma once
// The set-up steps every telescopic crane type shares: the boxes of the boom
// sections, the upper works (cab, deck, counterweight, side box, boom hoist
// cylinder) and the points of a fixed lattice jib at the boom head. Each step
// writes model points of the telescopic point groups in drawing units from
// the scaled dimensions; the entries are the same for the crawler and the
// carrier types.
#include "geometry/crane_model_state.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "scene/crane_type_registry.h"
#include "util/app_error.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>

namespace veltrano {

// Writes the boxes of the base section and telescopic sections 1 to
// `sectionCount` from the telescoping values (feet) and the boom length: the
// highest section that is out reaches the boom length; a section with none
// beyond it out collapses at the boom tip. Box k reads its depth, height and
// half width from scaled entries 110 + 3k to 112 + 3k (sections 5 and 6:
// 136 to 138 and 201 to 203, 0 past the end of the list); the top edges are
// set back by the tip offset (scaled entry 139) where a section follows.
void WriteTelescopicSectionBoxes(CraneModelState& m, float boomLength, double drawingScale,
                                 int sectionCount);

// The upper works in the upper-works frame (scaled entries 24-29, 81-109,
// 141-146) and the boom hoist cylinder's boom pin (entries 86, 110).
void WriteTelescopicUpperWorks(CraneModelState& m);

// The fixed jib's model points from the scaled dimensions (entries 150-155)
// and the sheave drops the jib helpers left: foot frame and main-boom head
// sheaves in the boom-tip frame, middle frame, tip and head frame in the jib
// frame, and the working head's sheaves. `jibAttachment` is the jib frame's
// drop below the boom tip frame (the y move of the jib matrix). Without a jib
// the jib's frames are put at the origin and the working head's sheaves at the
// boom tip less the transition distance. Returns whether the jib is short (its
// head frame within 2 ft of the transition).
struct FixedJibInputs {
    float JibLength = 0.0f;     // feet, 0 = none
    float Adapter = 0.0f;       // A, feet
    float Transition = 0.0f;    // T, feet
    float JibAttachment = 0.0f; // drawing units
    float TipHeight = 0.0f;     // the jib tip point above the jib axis, drawing units
    double DrawingScale = 1.0;
};
bool WriteFixedJibPoints(CraneModelState& m, const FixedJibInputs& in);

// The checks every telescopic type makes before its set-up writes anything:
// a complete context, a drawing scale that is a number above 0, a dimension
// list whose count is a whole number no larger than the entries it holds and
// not below `LastEntry`, every listed entry a number, the pose and the lift
// values numbers, a boom length not below the retracted length (entry 125)
// and a jib length not below 0. The message starts with `CraneName`.
struct TelescopicModelCheck {
    const char* CraneName;
    int LastEntry;
    std::span<const int> Entries; // ascending
};
Status CheckTelescopicModelInputs(const CraneTypeContext& context,
                                  const TelescopicModelCheck& check);

// The steps of the boom every telescopic type shares, once the scaled
// dimensions are made: the boom angle held to the crane's limits (entries
// 158, 159) unless the limits are free, the hook allowance (entry 160), the
// sections telescoped to the boom length (`sectionCount` of them; full
// extensions from entries 126 to 129, 135 and 200) and the carrier, swing and boom matrices.
void SetUpTelescopicBoomBase(CraneTypeContext& context, int sectionCount);
// The boom tip reference (scaled entry 155 above the axis at the boom length),
// the section boxes and the upper works.
void WriteTelescopicBody(CraneModelState& m, float boomLength, double drawingScale,
                         int sectionCount);

// The boom every telescopic type sets up alike, once the scaled dimensions
// are made: the boom angle held to the crane's limits (entries 158, 159)
// unless the limits are free, the hook allowance (entry 160), the head
// sheaves of the working and the main-boom head, the sections telescoped to
// the boom length (`sectionCount` of them), the carrier, swing, boom,
// boom-tip and jib matrices (without a jib the jib does not turn: an offset
// left set must not move the head the load radius is measured from), the
// fixed jib's points with its tip point at the jib head's height (entry 150)
// when `tipAtHeadHeight`, else on the jib axis, the boom tip, the section
// boxes and the upper works. Gives the jib frame's rise above the boom-tip
// frame in drawing units (0 without a jib).
Result<float> SetUpTelescopicBoom(CraneTypeContext& context, int sectionCount,
                                  bool tipAtHeadHeight);

// The head sheaves of a crane whose jib stands on the boom head: the working
// head's as the luffing-jib selection gives them for `jib`, then the boom
// head's own pair from entries 130 to 133, which the jib's foot and the
// struts stand on and a lift off the main boom hangs from. A failure marks the
// model not valid and leaves the boom head's pair as it was.
Status SelectJibOnBoomHeadSheaves(CraneTypeContext& context, const JibLengths& jib);

// A mirror image that takes a strut's x axis to `angle` + 90 degrees above
// its parent's axis (the angle given less 90, in radians), with its foot at
// (x, y).
void SetMirroredStrutMatrix(Matrix4& matrix, float angle, float x, float y);
// The same, bringing `turn` to the angle and turning by it.
void SetMirroredStrutMatrix(Matrix4& matrix, KeptTurn& turn, float angle, float x, float y);

// The head and body of a strut in its own frame, along its x axis: point 0
// its head `length` out, points 1 to 4 the corners of the body's head end and
// 5 to 8 those of its foot end, `setBack` in from the head and from the foot,
// each end's corners in the order (-y, -z), (+y, -z), (-y, +z), (+y, +z) at
// `halfY` and `halfZ`.
void WriteStrutBody(std::span<Point4> strut, float length, float setBack, float halfY, float halfZ);

// A length in feet as the model messages print it ("38.5 ft").
std::string FeetText(float feet);

// "<craneName> cannot be posed: <what>"
AppError PoseRefusal(const char* craneName, int number, const std::string& what);

// A value a set-up reads, by the name its refusal gives it.
struct NamedValue {
    const char* Name;
    float Value;
};
// "<craneName> cannot be posed: the <name> is not a number." for the first of
// `values` that is not a number; success when every one is.
Status RefuseValuesNotNumbers(const char* craneName, std::initializer_list<NamedValue> values);

// The checks a set-up made before it writes anything, as they came; on a
// failure the context's model (when it has one) is marked not valid.
Status InvalidUnlessChecked(CraneTypeContext& context, Status checks);

// The four corners of a cross-section in the order the telescopic groups keep
// them: (x[0], upper, half), (x[1], upper, -half), (x[2], lower, half),
// (x[3], lower, -half).
void WriteSectionCorners(std::span<Point4> corners, const std::array<float, 4>& x, float upper,
                         float lower, float half);
// The same with every corner at `x`.
void WriteSectionCorners(std::span<Point4> corners, float x, float upper, float lower, float half);

// The inner end of a jib's head part at `x`, or for a short jib at the
// adapter's end corners `adapterEnd`, in the order of WriteSectionCorners.
void WriteJibHeadCorners(std::span<Point4> corners, std::span<const Point4> adapterEnd,
                         bool shortJib, float x, float upper, float lower, float half);
// A jib's foot, `beyond` past the adapter end's lower corners (2 and 3).
void WriteJibFootCorners(std::span<Point4> corners, std::span<const Point4> adapterEnd,
                         float beyond, float upper, float lower, float half);

// The crane's origin and its place on the site (the pose's crane position,
// feet) as model points, in drawing units.
void WriteCranePlacePoints(CraneModelState& m, const CranePose& pose, double drawingScale);

} // namespace veltrano
