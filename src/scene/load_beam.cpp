#include "scene/load_beam.h"

#include "cranedata/crane_choice.h"
#include "geometry/crane_model_state.h"
#include "geometry/view_state.h"
#include "scene/drawing_state.h"
#include "scene/lacing.h"
#include "scene/scene_state.h"

namespace veltrano {

BeamLines BeamLinesOf(const Crane& crane, float lineWidthFactor, std::int16_t viewMode,
                      double drawingScale) {
    const std::vector<float>& S = crane.Model.state.ScaledDimensions;
    auto entry = [&](std::size_t n) { return n < S.size() ? S[n] : 0.0f; };
    return BeamLines{
        BoxLineValues{crane.CraneTypeCode, entry(36), entry(35), lineWidthFactor, drawingScale},
        LacingCrane{crane.CraneTypeCode, &S, lineWidthFactor, viewMode, drawingScale}};
}

BoxLineValues CurrentBoxLineValues() {
    const std::vector<float>& S = craneModel().ScaledDimensions;
    auto entry = [&](std::size_t n) { return n < S.size() ? S[n] : 0.0f; };
    return BoxLineValues{craneChoice().CraneTypeCode, entry(36), entry(35),
                         drawing().LineWidthFactor, view().DrawingScale};
}

namespace {

// The current crane's chords and lacing.
BeamLines CurrentBeamLines() {
    return BeamLines{CurrentBoxLineValues(), CurrentLacingCrane()};
}

} // namespace

Status DrawLatticeBeam(DrawingTarget& target, float x, float y, float halfLength, float halfDepth,
                       float halfHeight, Rgb colour, float heading, bool outlineOnly, bool lattice,
                       float z) {
    return DrawLatticeBeam(target, CurrentBeamLines(), x, y, halfLength, halfDepth, halfHeight,
                           colour, heading, outlineOnly, lattice, z);
}

Status DrawLatticeBeam(DrawingTarget& target, const BeamLines& lines, float x, float y,
                       float halfLength, float halfDepth, float halfHeight, Rgb colour,
                       float heading, bool outlineOnly, bool lattice, float z) {
    return DrawBoxElevation(target, lines.Chords, lines.Lacing, x, y, halfLength, halfDepth,
                            halfHeight, colour, heading, outlineOnly, lattice, z);
}

Status DrawLatticeBeamPlan(DrawingTarget& target, float x, float z, float halfLengthFeet,
                           float halfWidthFeet, bool printLike, const WindowValues& w, Rgb colour,
                           float heading, bool outlineOnly, bool lattice) {
    return DrawLatticeBeamPlan(target, CurrentBeamLines(), x, z, halfLengthFeet, halfWidthFeet,
                               printLike, w, colour, heading, outlineOnly, lattice);
}

Status DrawLatticeBeamPlan(DrawingTarget& target, const BeamLines& lines, float x, float z,
                           float halfLengthFeet, float halfWidthFeet, bool printLike,
                           const WindowValues& w, Rgb colour, float heading, bool outlineOnly,
                           bool lattice) {
    WindowValues win = w;
    if (win.pixelWidth == 0 && win.pixelHeight == 0 && win.windowHeight == 0 &&
        win.windowBottom == 0 && win.windowWidth == 0)
        SetupDrawingScale(&target, printLike, win);
    return DrawBoxPlan(target, lines.Chords, lines.Lacing, x, z, halfLengthFeet, halfWidthFeet,
                       printLike, win, colour, heading, outlineOnly, lattice);
}

} // namespace veltrano
