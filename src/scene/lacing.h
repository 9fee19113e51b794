#pragma once
// The zig-zag of diagonals between the two chords of a lattice panel. The
// count follows the panel's length, its width and the drawing scale.
#include "geometry/matrix4.h"
#include "scene/drawing_target.h"
#include "util/app_error.h"

#include <cstdint>
#include <vector>

namespace veltrano {

struct Crane;
struct CraneTypeContext;

// The crane whose lacing is drawn: its type code, its dimensions in drawing
// units and the target's line-width factor (the width follows them), and the
// view and drawing scale it is drawn in (the lines and their count).
struct LacingCrane {
    std::int16_t CraneTypeCode = 0;
    const std::vector<float>* ScaledDimensions = nullptr;
    float LineWidthFactor = 1.0f;
    std::int16_t ViewMode = 1;
    double DrawingScale = 1.0;
};

// The crane a drawer was handed, which need not be the current one.
LacingCrane LacingCraneOf(const CraneTypeContext& c);
// A crane on the site, posed (the scaled dimensions of its model, which it
// must outlive), drawn at the line-width factor in the view mode and at the
// drawing scale.
LacingCrane LacingCraneOf(const Crane& crane, float lineWidthFactor, std::int16_t viewMode,
                          double drawingScale);

// Number of diagonals of a panel whose first chord is `length` units long and
// whose larger end width is `width` units, at the drawing scale.
int LacingDiagonalCount(double length, double width, double drawingScale);

// Whether lacing drawn on `target` is left out: while "Show Lattice Lines"
// is off, unless the target draws all lacing (RecordingTarget::drawAllLacing,
// which leaves the choice unread).
bool LacingHidden(const DrawingTarget* target);

// Panel A, B, C, D of `crane`: with chordsAB the chords run A-B and C-D,
// otherwise A-C and B-D; the width, the view and the count of diagonals follow
// the crane. Draws nothing while lacing is hidden (the "Show Lattice Lines"
// option off).
Status DrawPanelLacing(const LacingCrane& crane, DrawingTarget* target, Rgb colour, const Point4& a,
                       const Point4& b, const Point4& c, const Point4& d, bool chordsAB);
Status DrawPanelLacingSingles(const LacingCrane& crane, DrawingTarget* target, Rgb colour, float x1,
                              float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                              float z3, float x4, float y4, float z4, bool chordsAB);
Status DrawLatticeLacing(const LacingCrane& crane, DrawingTarget* target, Rgb colour,
                         const Point4& a, const Point4& b, const Point4& c, const Point4& d,
                         bool chordsAB);

} // namespace veltrano
