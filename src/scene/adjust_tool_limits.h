#pragma once
// The limits within which the value-adjust tool steps a crane: part of each
// crane's record (Crane::AdjustLimits), so each crane on the site keeps its
// own and the tool never steps one crane within another's. A new record
// starts with the wide limits the lift view also starts with; the boom-length
// and trolley ranges are empty until the crane's set-up gives it its
// configuration's, and are used only for a crane whose type steps them.

namespace veltrano {

struct AdjustToolLimits {
    // Feet or degrees.
    float XPositionMin = -1000, XPositionMax = 1000;
    float ZPositionMin = -1000, ZPositionMax = 1000;
    float SwingAngleMin = -180, SwingAngleMax = 540;
    float HookHeightMin = -50, HookHeightMax = 1000;
    // The configuration's boom lengths, set by a telescopic boom's set-up.
    float InputBoomLengthMin = 0, InputBoomLengthMax = 0;
    // The load radii a tower crane's trolley reaches at the two ends of its
    // range along the jib, as the tower model's last pose gave them. The
    // trolley quantity shows and takes a load radius, so its limits are radii.
    float TrolleyRadiusMin = 0, TrolleyRadiusMax = 0;
    bool operator==(const AdjustToolLimits&) const = default;
};

} // namespace veltrano
