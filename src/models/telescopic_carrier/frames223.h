#pragma once
// Where the type-223 model keeps what the other telescopic types have no use
// for: the frames of its jib's head section, its offset pivot and the fixed
// jib on its jib head, in matrix slots no telescopic type uses, and the points
// of the angled head section in the box of the fifth boom section, which its
// four-section boom never has.
#include "geometry/crane_frames.h"
#include "geometry/telescopic_points.h"

namespace veltrano {

inline constexpr int kJibHeadMatrixSlot = 1;     // the head section on the jib
inline constexpr int kJibHeadFrameSlot = 2;      // JibFrame x JibHeadMatrix
inline constexpr int kOffsetPivotMatrixSlot = 5; // the second pivot at the boom tip
inline constexpr int kOffsetPivotFrameSlot = 7;  // BoomTipFrame x OffsetPivotMatrix
inline constexpr int kFixedJibMatrixSlot = 8;    // the fixed jib on the jib head
inline constexpr int kFixedJibFrameSlot = 13;    // (JibHeadFrame or JibFrame) x FixedJibMatrix

inline Matrix4& JibHeadMatrix(CraneMatrices& m) {
    return m[kJibHeadMatrixSlot];
}
inline Matrix4& JibHeadFrame(CraneMatrices& m) {
    return m[kJibHeadFrameSlot];
}
inline Matrix4& OffsetPivotMatrix(CraneMatrices& m) {
    return m[kOffsetPivotMatrixSlot];
}
inline Matrix4& OffsetPivotFrame(CraneMatrices& m) {
    return m[kOffsetPivotFrameSlot];
}
inline Matrix4& FixedJibMatrix(CraneMatrices& m) {
    return m[kFixedJibMatrixSlot];
}
inline Matrix4& FixedJibFrame(CraneMatrices& m) {
    return m[kFixedJibFrameSlot];
}

// The angled head section (head-section frame): odd points its inner end at
// the hinge, even points its outer end; points 2k - 1 and 2k share corner k
// of the jib's head part. Model and page points apart.
inline constexpr int kJibHeadSectionBox = 5;
inline PointGroup<8>& JibHeadSectionPoints(TelescopicCranePoints& g) {
    return g.TeleSectionPoints(kJibHeadSectionBox);
}
inline const PointGroup<8>& JibHeadSectionPoints(const TelescopicCranePoints& g) {
    return g.TeleSectionPoints(kJibHeadSectionBox);
}

} // namespace veltrano
