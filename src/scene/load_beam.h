#pragma once
// A beam-like block turned about the vertical, the form the box load and the
// collision display draw: seen from the side in elevation and as a turned
// rectangle in plan; solid, as an outline only, or as a laced truss.
#include "scene/drawing_target.h"
#include "scene/primitives.h"
#include "scene/upright_boxes.h"
#include "util/app_error.h"

namespace veltrano {

struct Crane;
struct CraneTypeContext;

// The crane values a beam's truss chords and lacing follow.
struct BeamLines {
    BoxLineValues Chords;
    LacingCrane Lacing;
};
// Those of `crane` (its type, the scaled dimensions of its model, which it
// must outlive), the target's line-width factor, the view mode and the
// drawing scale.
BeamLines BeamLinesOf(const Crane& crane, float lineWidthFactor, std::int16_t viewMode,
                      double drawingScale);
// Those of the crane a drawer was handed, in its view.
BeamLines BeamLinesOf(const CraneTypeContext& c);

// Elevation: centred on page (x, y); half length along the heading (degrees),
// half depth across it and half height, in drawing units. Solid: filled in
// the colour with a black edge. Outline only: the edges in the colour, no
// fill, the line width untouched. Lattice: laced faces and corner chords in
// the colour (left at the chord width, with the chords and lacing of
// `lines`); `z`, the page depth of the centre, sizes the lacing and is not
// otherwise used.
Status DrawLatticeBeam(DrawingTarget& target, const BeamLines& lines, float x, float y,
                       float halfLength, float halfDepth, float halfHeight, Rgb colour,
                       float heading, bool outlineOnly, bool lattice, float z);
// Plan: the rectangle of half length and half width in feet centred on page
// (x, z), turned by the heading: filled in the colour with a black edge, its
// sides in the colour when outline only, or sides and lacing when lattice (the
// lattice wins over outline only), with the chords and lacing of `lines`.
// Window values all 0 are taken from the target.
Status DrawLatticeBeamPlan(DrawingTarget& target, const BeamLines& lines, float x, float z,
                           float halfLengthFeet, float halfWidthFeet, bool printLike,
                           const WindowValues& w, Rgb colour, float heading, bool outlineOnly,
                           bool lattice);

} // namespace veltrano
