#pragma once
// What hangs from the crane's head: the head's sheaves seen from the side,
// the hoist lines, the block hook or overhaul ball and the head plate.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"

#include <array>
#include <vector>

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

// Where the hoist lines and the hook hang as DrawHookAndLines draws them in
// the lift view, as page points of the lift view, for measuring them: the
// lines as segments and the hook as the solids it is drawn as.
struct HookPoints {
    bool block = false; // two falls to a block (also the tower crane's hook)
    // Upper and lower end of each fall; the single line of an overhaul ball
    // is given as both.
    std::array<Point4, 2> LineTop{}, LineBottom{};
    // The block and the hook below it (for a ball, the hook only), each as
    // the eight corners of an upright box turned with the boom: the four
    // lower corners, then the four upper ones.
    std::vector<std::array<Point4, 8>> Boxes;
    // The overhaul ball (drawing units); radius 0 for a block.
    Point4 BallCentre{};
    double BallRadius = 0;
};

// The same hoist point, hook size and hook height the drawer reads, with the
// boom's heading in the lift view (less the job-site rotation). An error when
// the crane has not been posed or has no hook-size entry.
Result<HookPoints> HookAndLinesPoints(const CraneTypeContext& context);

} // namespace veltrano
