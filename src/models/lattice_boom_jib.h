#pragma once
// The model points the lattice types with a gantry mast, a boom, an optional
// fixed jib on a strut and the house-and-counterweight upper works lay out
// alike, whatever they stand on: the jib chords and tips, the boom head and
// chords, the jib strut and backstay anchor, the boom-hoist block, the boom
// foot pins, the upper works, the mast and the head sheaves.
#include "geometry/crane_model_state.h"
#include "models/lattice_model_point.h"
#include "scene/crane_type_registry.h"

#include <cstdint>
#include <vector>

namespace veltrano {

// Writes those points from the scaled dimensions `scaled` (entries 6 to 83),
// the boom and fixed-jib lengths of the context's lift values and the crane
// position of its pose. `pinDrop` is the boom head's half height (drawing
// units), `variant` the crane's model variant. Without a fixed jib the jib
// chords collapse onto the boom-tip point and the jib tips and the main
// boom's head sheaves keep what they held.
void SetLatticeBoomJibAndUpperPoints(const CraneTypeContext& context,
                                     const std::vector<float>& scaled, float pinDrop,
                                     std::int16_t variant);

// Where the fixed jib's backstay anchors along the boom (drawing units from
// the boom foot): where the boom is as far from its tip as the jib is long,
// kept on the chords; a short jib anchors at three quarters of the boom (at
// the chords' end when that is nearer the tip), or at the chords' butt when
// the file asks. `boomUnits` is the boom length in drawing units.
float JibBackstayAnchorAlongBoom(bool atChordButt, float boomLength, float jibLength,
                                 double drawingScale, float boomUnits, float chordStart,
                                 float chordEndShortOfTip);

// The jib strut's top and the jib backstay's anchor on the boom (boom frame,
// drawing units): at the boom's foot and tip without a jib; with one, the
// strut's height up and the anchor where JibBackstayAnchorAlongBoom puts it,
// at the chords' height. `d` holds the scaled entries, `feet` the same as the
// file gives them; `boomUnits` is the boom length in drawing units.
template <class Dims>
void SetJibStrutTopAndBackstayAnchorCentres(const Dims& d, const Dims& feet, bool withJib,
                                            float boomLength, float jibLength, double drawingScale,
                                            float boomUnits, LatticeCranePoints& q) {
    using model_point::P;
    if (!withJib) {
        q.JibStrutTopCentre = P(0.0f, 0.0f, 0.0f);
        q.JibBackstayAnchorCentre = P(boomUnits, 0.0f, 0.0f);
        return;
    }
    q.JibStrutTopCentre = P(0.0f, d.JibStrutHeight(), 0.0f);
    const float xA = JibBackstayAnchorAlongBoom(feet.JibBackstayAnchorAtChordButt() > 0.0f,
                                                boomLength, jibLength, drawingScale, boomUnits,
                                                d.BoomChordStart(), d.BoomChordEndShortOfTip());
    q.JibBackstayAnchorCentre = P(xA, d.BoomChordHeight(), 0.0f);
}

} // namespace veltrano
