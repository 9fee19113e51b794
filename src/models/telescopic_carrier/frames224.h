#pragma once
// Where the model of types 224 and 225 keeps the frame of the strut on its
// boom head, in matrix slots no other telescopic type uses at the same time
// (type 223 keeps its offset pivot there).
#include "geometry/crane_frames.h"
#include "geometry/crane_model_state.h"

#include <span>

namespace veltrano {

inline constexpr int kHeadStrutMatrixSlot = 5; // the strut on the boom head
inline constexpr int kHeadStrutFrameSlot = 7;  // BoomTipFrame x HeadStrutMatrix

inline Matrix4& HeadStrutMatrix(CraneMatrices& m) {
    return m[kHeadStrutMatrixSlot];
}
inline Matrix4& HeadStrutFrame(CraneMatrices& m) {
    return m[kHeadStrutFrameSlot];
}
inline const Matrix4& HeadStrutFrame(const CraneMatrices& m) {
    return m[kHeadStrutFrameSlot];
}

// The strut on the boom head (head-strut frame), in the side-panel points the
// telescopic types have no use for: 1 its tip, 2-5 the corners of its upper
// end, 6-9 of its lower end (each four -y -z, +y -z, -y +z, +y +z), 10 and 11
// its foot pins (+z, -z). Index k - 1 holds point k; model and page apart.
inline constexpr std::size_t kHeadStrutPointCount = 11;
inline std::span<Point4, kHeadStrutPointCount> HeadStrutModelPoints(CraneModelState& m) {
    return std::span<Point4, kHeadStrutPointCount>(m.Points.SidePanelPoints.data(),
                                                   kHeadStrutPointCount);
}
inline std::span<Point4, kHeadStrutPointCount> HeadStrutPagePoints(CraneModelState& m) {
    return std::span<Point4, kHeadStrutPointCount>(m.Points.SidePanelPagePoints.data(),
                                                   kHeadStrutPointCount);
}
inline std::span<const Point4, kHeadStrutPointCount> HeadStrutPagePoints(const CraneModelState& m) {
    return std::span<const Point4, kHeadStrutPointCount>(m.Points.SidePanelPagePoints.data(),
                                                         kHeadStrutPointCount);
}

} // namespace veltrano
