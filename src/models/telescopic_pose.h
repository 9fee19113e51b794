#pragma once
// The kinematics steps every telescopic crane type shares: the pose's
// rotations and frames, the page points of the groups every telescopic type
// writes, and the lift values derived from the hoist sheaves.
#include "geometry/crane_model_state.h"
#include "geometry/head_sheaves.h"
#include "scene/crane_type_registry.h"

namespace veltrano {

// Moves the model points of a group to its page points through the frame.
template <std::size_t N>
void GroupToPage(PointGroup<N>& g, const WideFrame& frame, const PageOrigin& origin) {
    for (std::size_t i = 0; i < N; ++i)
        g.Page[i] = frame.ToPage(g.Model[i], origin);
}
template <std::size_t N>
void GroupToPage(PointGroup<N>& g, const Matrix4& frame, const PageOrigin& origin) {
    GroupToPage(g, WideFrame(frame), origin);
}

// The frames up to the jib (UpperWorksFrame, BoomFrame, BoomTipFrame,
// JibFrame), composed from the carrier, swing and boom matrices the set-up
// has just turned to this pose (SetUpTelescopicBoomBase), and the page points
// of the jib, the working head's sheaves (the main-boom head's only with a
// jib), the boom tip, the base section and sections 1 to `sectionCount`, the
// boom hoist cylinder, the upper works and the crane origin. Returns the
// crane centre on the page (on the slewing axis at the crane base), which it
// also writes as CranePositionPoints.
Point4 PoseTelescopicGroups(CraneModelState& m, const CranePose& pose, double drawingScale,
                            const PageOrigin& origin, int sectionCount, bool withJib);

// Where the hoist line leaves the head sheaves, and the lift values:
// TipHeight at the working head's sheave 2 above the crane base; MaxHookHeight
// at the hoisting sheave less one hook allowance (two for a block hook), raised
// by `raise` feet (matting, pedestal); LoadRadius in plan from the crane centre
// to the sheave (block hook) or to where the line leaves it (overhaul ball);
// HookHeight held to five allowances below MaxHookHeight. The main-boom head
// hoists only with a jib fitted and the lift off the main boom; a ball's line
// leaves its sheave 2 by the length `boomHeadLine` chooses.
void SetTelescopicLiftValues(CraneModelState& m, CranePose& pose, CraneLiftValues& lift,
                             double drawingScale, const PageOrigin& origin, const Point4& centre,
                             bool withJib, double raise,
                             BoomHeadLine boomHeadLine = BoomHeadLine::SecondSheaveRadius);

// The tip height at the jib tip (the jib head's first page point) above the
// crane base, for a crane whose jib reaches beyond the working head's
// sheave.
void SetJibTipHeight(const CraneModelState& m, CranePose& pose, double drawingScale,
                     const PageOrigin& origin);

} // namespace veltrano
