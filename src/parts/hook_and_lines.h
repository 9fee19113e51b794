#pragma once
// What hangs from the crane's head: the head's sheaves seen from the side,
// the hoist lines, the block hook or overhaul ball and the head plate.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"

#include <array>

namespace veltrano {

// One sheave in elevation as a short cylinder seen from the side: two faces
// joined by tangent lines, the side filled black while the fill style is
// solid. Radius and half width in feet. Draws nothing in plan.
void DrawSheave(const CraneTypeContext& context, DrawingTarget& target, const Point4& centre,
                float radius, float halfWidth, float aspect);

// The ends of the tip's cross axis of a luffing jib, where its side sheaves
// sit; only the luffing-jib types write them, so they are given by the caller.
using TipSidePoints = std::array<Point4, 2>;

// Draws from the active hoist point chosen by SelectHoistPoint, in elevation,
// plan or 3-D (the ball as a disc, the CAD document having no sphere). Without
// tip side points a luffing jib's side sheaves are left out. The tower crane
// is handed to its own hook drawer (DrawTowerHookAndLines).
Status DrawHookAndLines(const CraneTypeContext& context, DrawingTarget& target,
                        std::int16_t viewMode, Rgb colour,
                        const TipSidePoints* tipSidePoints = nullptr);

} // namespace veltrano
