#pragma once
// The model points the lattice crawler types with a luffing jib lay out
// alike: the main boom with its head, the mast on the upper works, the
// luffing jib (in its own frame at its foot pin) and the fixed jib on the
// luffing jib's tip (in its own frame there) with the strut at its foot and
// the backstay ends on the luffing jib's upper chords.
#include "geometry/crane_frames.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/lattice_points.h"
#include "scene/crane_type_registry.h"

#include <cstdint>
#include <vector>

namespace veltrano {

// The boom (boom frame): BoomTipCentre and BoomChain slot 0 on the axis at
// `boomLength` (drawing units), the head corners `headHalfDepth` above and
// below the head's reference (scaled entry 78 below the axis) and entry 66
// out, and the chords (entries 17 to 21) in BoomChain slots 1 to 8.
void SetLatticeBoomPoints(const std::vector<float>& scaled, float boomLength, float headHalfDepth,
                          LatticeCranePoints& points);

// The mast: its top's reference BoomChain slot BoomHoistBlockCentre (entries
// 14, 15), the rope points beside it (variant 331: the mast top on the centre
// plane and the reference itself), the tops 5 % farther out, entry 46 to
// either side, and the feet behind and above the boom foot pin (entries 76,
// 77).
void SetLatticeMastPoints(const std::vector<float>& scaled, std::int16_t variant,
                          LatticeCranePoints& points);

// Where the fixed jib's backstays end along the luffing jib (drawing units):
// as far back from the luffing jib's tip as the fixed jib is long, kept on
// the chords (scaled entries 91 and 92); a fixed jib no longer than a quarter
// of the luffing jib anchors at three quarters of it, and without a fixed jib
// at the head end of the chords. Lengths in feet.
float LuffingJibBackstayX(const std::vector<float>& scaled, float luffingJibLength,
                          float fixedJibLength, double drawingScale);

// The point on the luffing jib's upper chords where the fixed jib's stays end
// (along at `anchorX`, `chordHeight` up) and the station 25 ft along the
// luffing jib (boom-tip frame, drawing units): both at the foot without a
// luffing jib; without a fixed jib the anchor at the luffing jib's tip `tip`
// and the station at the foot. Lengths in feet.
struct LuffingJibStayPoints {
    Point4 Anchor;
    Point4 Station;
};
LuffingJibStayPoints LuffingJibAnchorAndStation(float anchorX, float chordHeight,
                                                float luffingJibLength, float fixedJibLength,
                                                double drawingScale, float tip);

// The luffing jib's tip and chords (boom-tip frame, drawing units):
// JibTipCentre on the axis at `tip`, the tip pins JibTipLeft/Right (scaled
// entry 93 out), the tip end JibTipEnd (entry 100 above and below: lower
// first side, lower second side, upper first side, upper second side) and
// the chords (entries 88 to 92) in BoomTipChain slots 1 to 8.
void SetLuffingJibTipAndChordPoints(const std::vector<float>& scaled, float tip,
                                    LatticeCranePoints& points);

// The luffing jib (boom-tip frame): BoomTipChain slot 0 and JibTipCentre on
// the axis at its tip, the tip pins JibTipLeft/Right (entry 93 out), the tip
// end JibTipEnd (entry 100 above and below) and the chords (entries 88 to 92)
// in slots 1 to 8. The fixed jib (its frame at the luffing jib's tip):
// LuffingHeadJibChain slot 0 and the tip pins at its tip (entry 67 out) and
// its chords (entries 22 to 26) in slots 1 to 8, all at the frame's origin
// without a fixed jib. The strut at the fixed jib's foot: its reference
// BoomTipChain slot `strutSlot` and its top JibStrutTopLeft/Right (entry 16
// high, entry 93 out), at the origin without a fixed jib. The backstay ends
// JibBackstayAnchorCentre/Left/Right on the upper chords (entries 89, 90) at
// LuffingJibBackstayX. Lengths in feet.
void SetLuffingAndFixedJibPoints(const std::vector<float>& scaled, float luffingJibLength,
                                 float fixedJibLength, double drawingScale, std::size_t strutSlot,
                                 LatticeCranePoints& points);

// Where the luffing jib's foot pin stands in the boom's frame, in drawing
// units: entry 86 beyond the boom length `boomLength` (summed in feet) and
// scaled entries 87 + 78 below the boom axis.
struct BoomFramePoint {
    float X = 0.0f;
    float Y = 0.0f;
};
BoomFramePoint LuffingJibFootInBoomFrame(const std::vector<float>& dv,
                                         const std::vector<float>& scaled, float boomLength,
                                         double drawingScale);

// The matrices of the pose's set-up: the carrier and swing; the boom about
// its foot pin (scaled entries 6, 7); then the jibs as TurnLuffingCrawlerJibs
// turns them.
void SetLuffingCrawlerMatrices(const std::vector<float>& dv, const std::vector<float>& scaled,
                               const CranePose& pose, CraneLiftValues& lift, double drawingScale,
                               CraneModelState& model);

// The jibs turned to the lift's angles, on the matrices the set-up wrote: the
// fixed jib's offset cleared without a fixed jib; the luffing jib turned by
// minus the luffing-jib angle about its foot pin, entry 86 beyond the boom
// length (summed in feet) and scaled entries 87 + 78 below the boom axis; the
// luffing head hinged at the boom length and the jib on the luffing jib's tip
// turned by minus its offset at the luffing jib's length. The set-up runs it,
// and the kinematics on a set-up it keeps.
void TurnLuffingCrawlerJibs(const std::vector<float>& dv, const std::vector<float>& scaled,
                            CraneLiftValues& lift, double drawingScale, CraneModelState& model);

} // namespace veltrano
