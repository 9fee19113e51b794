/*
 * Gathers the crane values that a laced beam needs into a BeamLines and passes them, with the
 * beam's own measures, to the box drawers for elevation or plan. Both ways of gathering read the
 * same two scaled dimensions, from a crane record or from a drawing context, so a beam looks alike
 * whichever the caller holds. Build the BeamLines first, then draw with it.
 */
#include "scene/load_beam.h"

#include "geometry/crane_model_state.h"
#include "scene/crane_type_registry.h"
#include "scene/lacing.h"
#include "scene/scene_state.h"

namespace veltrano {

BeamLines BeamLinesOf(const Crane& crane, float lineWidthFactor, std::int16_t viewMode,
                      double drawingScale) {
    const std::vector<float>& S = crane.Model.state.ScaledDimensions;
    // A dimension list too short for the index reads as 0 instead of running past its end.
    auto entry = [&](std::size_t n) { return n < S.size() ? S[n] : 0.0f; };
    return BeamLines{
        BoxLineValues{crane.CraneTypeCode, entry(36), entry(35), lineWidthFactor, drawingScale},
        LacingCraneOf(crane, lineWidthFactor, viewMode, drawingScale)};
}

BeamLines BeamLinesOf(const CraneTypeContext& c) {
    // Gives the lookup an empty list when the context has no model, so both dimensions come out as
    // 0.
    const std::vector<float> none;
    const std::vector<float>& S = c.Model ? c.Model->ScaledDimensions : none;
    auto entry = [&](std::size_t n) { return n < S.size() ? S[n] : 0.0f; };
    return BeamLines{
        BoxLineValues{c.CraneTypeCode, entry(36), entry(35), c.LineWidthFactor, c.DrawingScale},
        LacingCraneOf(c)};
}

Status DrawLatticeBeam(DrawingTarget& target, const BeamLines& lines, float x, float y,
                       float halfLength, float halfDepth, float halfHeight, Rgb colour,
                       float heading, bool outlineOnly, bool lattice, float z) {
    return DrawBoxElevation(target, lines.Chords, lines.Lacing, x, y, halfLength, halfDepth,
                            halfHeight, colour, heading, outlineOnly, lattice, z);
}

Status DrawLatticeBeamPlan(DrawingTarget& target, const BeamLines& lines, float x, float z,
                           float halfLengthFeet, float halfWidthFeet, bool printLike,
                           const WindowValues& w, Rgb colour, float heading, bool outlineOnly,
                           bool lattice) {
    WindowValues win = w;
    // Only when all five values are 0 is the window taken from the target, which also resets the
    // target's scale. The copy keeps the caller's values unchanged.
    if (win.pixelWidth == 0 && win.pixelHeight == 0 && win.windowHeight == 0 &&
        win.windowBottom == 0 && win.windowWidth == 0)
        SetupDrawingScale(&target, printLike, win);
    return DrawBoxPlan(target, lines.Chords, lines.Lacing, x, z, halfLengthFeet, halfWidthFeet,
                       printLike, win, colour, heading, outlineOnly, lattice);
}

} // namespace veltrano
