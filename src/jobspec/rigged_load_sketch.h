#pragma once
// The rigged (custom) load with its rigging: hook, slings, none to three
// spreader bars and the load (one box, two boxes or a vertical cylinder),
// drawn in elevation or plan, or measured for the clearance tests.
#include "geometry/matrix4.h"
#include "loads/rigged/rigged_load_points.h"
#include "scene/drawing_target.h"

#include <array>
#include <cstdint>

namespace veltrano {

// Everything the sketch reads, filled by its caller.
struct RiggedLoadSketchInputs {
    float LoadHeight = 0;    // hook down to the bottom of the load, ft
    float LoadElevation = 0; // ft
    float LiftDepth = 0;     // ft
    // Turned 90 degrees only when exactly -1 (the stored True).
    std::int16_t LoadRotated90 = 0;
    std::int16_t NumSpreaderBars = -1; // 0 to 3; below 0 no rigging was built
    std::int16_t SlingsPerBottomSpreaderBar = 1;
    bool KeepLowerSlingsStraight = false;
    bool RiggedLoadStepped = false;
    bool RiggedLoadRound = false;
    // The boom tip in plan relative to the slewing centre (ft): the direction
    // the rigging is seen from.
    float BoomTipX = 0, BoomTipZ = 0;
    RiggedLoadPointSets Points;
};

// Draws the sketch: mode 1 elevation (hook at hookX, ground at baseY, in the
// target's own scale), any other mode plan (hook at (hookX, baseY); the
// target's scale becomes a 6200-unit square, Y up). With scale exactly 0 in
// elevation it draws nothing and writes the near top corner of the topmost
// spreader bar (selector 1) or of the load (any other selector) into
// horizontal (from the first obstruction's face) and vertical (height).
// Nothing happens with NumSpreaderBars below 0; with more than 3 only the
// plan's load is drawn. `fillColour` is the plan's grey fill (the target's
// nearest colour to RGB(128, 128, 128) on a real canvas).
void DrawRiggedLoadSketch(const RiggedLoadSketchInputs& in, std::int16_t mode, double scale,
                          Rgb colour, float hookX, float baseY, DrawingTarget* target,
                          std::int16_t selector, float& horizontal, float& vertical,
                          Rgb fillColour = RgbColor(128, 128, 128));

// The load box's sides in elevation (three filled rectangles per box).
void DrawRiggedLoadBoxSides(const RiggedLoadSketchInputs& in, double scale, Rgb colour, float hookX,
                            float baseY, float angle, DrawingTarget& target);

// The corners the boom must clear, as the geometry-only sketch gives them:
// the topmost spreader bar's (selector 1) and the load's (selector 0) near
// top corners. Empty (Valid false) when no rigging was built.
struct RiggedLoadCorners {
    bool Valid = false;
    float BarHorizontal = 0, BarVertical = 0;
    float LoadHorizontal = 0, LoadVertical = 0;
};
RiggedLoadCorners RiggedLoadClearanceCorners(const RiggedLoadSketchInputs& in);

} // namespace veltrano
