#include "scene/load_beam.h"

#include "cranedata/crane_choice.h"
#include "geometry/crane_model_state.h"
#include "geometry/view_state.h"
#include "scene/drawing_state.h"

namespace veltrano {

BoxLineValues CurrentBoxLineValues() {
    const std::vector<float>& S = craneModel().ScaledDimensions;
    auto entry = [&](std::size_t n) { return n < S.size() ? S[n] : 0.0f; };
    return BoxLineValues{craneChoice().CraneTypeCode, entry(36), entry(35),
                         drawing().LineWidthFactor, view().DrawingScale};
}

Status DrawLatticeBeam(DrawingTarget& target, float x, float y, float halfLength, float halfDepth,
                       float halfHeight, Rgb colour, float heading, bool outlineOnly, bool lattice,
                       float z) {
    return DrawBoxElevation(target, CurrentBoxLineValues(), x, y, halfLength, halfDepth, halfHeight,
                            colour, heading, outlineOnly, lattice, z);
}

Status DrawLatticeBeamPlan(DrawingTarget& target, float x, float z, float halfLengthFeet,
                           float halfWidthFeet, bool printLike, const WindowValues& w, Rgb colour,
                           float heading, bool outlineOnly, bool lattice) {
    WindowValues win = w;
    if (win.pixelWidth == 0 && win.pixelHeight == 0 && win.windowHeight == 0 &&
        win.windowBottom == 0 && win.windowWidth == 0)
        SetupDrawingScale(&target, printLike, win);
    return DrawBoxPlan(target, CurrentBoxLineValues(), x, z, halfLengthFeet, halfWidthFeet,
                       printLike, win, colour, heading, outlineOnly, lattice);
}

} // namespace veltrano
