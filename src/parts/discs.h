#pragma once
// Discs: wheels and round site objects, a cylinder with a level axis turned
// to a plan direction, drawn on a canvas in elevation or plan.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

#include <cstdint>

namespace veltrano {

// What a disc drawing needs of the view besides its own values.
struct DiscView {
    std::int16_t ViewMode = 1; // 1 elevation, else plan
    float SwingAngle = 0.0f;   // degrees
    double DrawingScale = 1.0; // feet per drawing unit
};

// A disc of radius and half thickness (feet) about the page centre, its faces
// in the plan direction SwingAngle + angle. In elevation two elliptical faces
// joined by a body, the nearer face last, or a box within about three degrees
// of edge-on; in plan a filled rectangle with a black outline. Leaves an
// elevation canvas at draw style solid, fill style transparent, fill colour 0.
Status DrawDisc(DrawingTarget& target, const DiscView& view, const Point4& centre, float radius,
                float halfThickness, bool printFlag, const WindowValues& w, Rgb colour, float angle,
                std::int16_t drawWidth, bool outlineOnly);

inline constexpr Rgb kCarrierTyreGrey = RgbColor(60, 60, 60);

// The one tyre at the end of a carrier body, turned 90 degrees from the road
// wheels, from the carrier set-up's wheel centre, body box and tyre sizes;
// nothing when its carrier block's rear-section entry (130 on types
// 136 and 139, 230 on 140 and 141, 30 on the telescopic carriers) is 0. A cylinder
// in 3-D. Leaves a canvas's fill style transparent.
Status DrawCarrierWheel(const CraneTypeContext& context, DrawingTarget& target,
                        std::int16_t viewMode, bool printFlag, const WindowValues& w);

} // namespace veltrano
