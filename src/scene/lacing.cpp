/*
 * Draws the diagonals of a lattice panel as one continuous zig-zag between its two chords. A
 * LacingCrane carries what that needs from the crane and the view; the panel functions check
 * whether lacing is hidden and pass the corners on to DrawLatticeLacing. That one settles the line
 * width, gets the number of diagonals from LacingDiagonalCount, splits both chords into that many
 * equal steps and joins them alternately, as CAD lines or as lines on the target.
 */
#include "scene/lacing.h"

#include "geometry/angles.h"
#include "geometry/scaled_dimensions.h"
#include "geometry/view_state.h"
#include "scene/crane_type_registry.h"
#include "scene/primitives.h"
#include "scene/recording_target.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

double Distance(const Point4& p, const Point4& q) {
    const double dx = static_cast<double>(q.x) - p.x;
    const double dy = static_cast<double>(q.y) - p.y;
    const double dz = static_cast<double>(q.z) - p.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double RoundInt16(double v) {
    return std::clamp(std::nearbyint(v), -32768.0, 32767.0);
}

// Each point is worked out from the start rather than from the point before, so rounding to float
// does not build up along the chord.
Point4 Along(const Point4& start, const Point4& step, int k) {
    return Point4{static_cast<float>(start.x + k * static_cast<double>(step.x)),
                  static_cast<float>(start.y + k * static_cast<double>(step.y)),
                  static_cast<float>(start.z + k * static_cast<double>(step.z)), start.w};
}

// `count` must not be zero; the caller checks for at least 1.
Point4 Step(const Point4& from, const Point4& to, int count) {
    return Point4{static_cast<float>((static_cast<double>(to.x) - from.x) / count),
                  static_cast<float>((static_cast<double>(to.y) - from.y) / count),
                  static_cast<float>((static_cast<double>(to.z) - from.z) / count), 0.0f};
}

} // namespace

// Only points at the model's dimensions, so the model must outlive the result; without a model the
// pointer is null.
LacingCrane LacingCraneOf(const CraneTypeContext& c) {
    return LacingCrane{c.CraneTypeCode, c.Model ? &c.Model->ScaledDimensions : nullptr,
                       c.LineWidthFactor, c.ViewMode, c.DrawingScale};
}

LacingCrane LacingCraneOf(const Crane& crane, float lineWidthFactor, std::int16_t viewMode,
                          double drawingScale) {
    return LacingCrane{crane.CraneTypeCode, &crane.Model.state.ScaledDimensions, lineWidthFactor,
                       viewMode, drawingScale};
}

// The pitch is 0.8 of the width but at least 2 ft. Length 56 and width 5 at scale 1 give a pitch
// of 4, m = 700, n = 7 and 14 diagonals. The count is always even, and a panel much shorter than
// its pitch gets 0: length 3 at that pitch gives m = 38, which rounds to n = 0. The scale must not
// be zero.
int LacingDiagonalCount(double length, double width, double drawingScale) {
    double pitchFeet = width * drawingScale * 0.8;
    // Written as a negated test so that a NaN width also falls back to 2 ft.
    if (!(pitchFeet >= 2.0)) pitchFeet = 2.0;
    const double pitch = pitchFeet / drawingScale;
    const double m = RoundInt16(length * 50.0 / pitch);
    const double n = RoundInt16(m / 100.0);
    return static_cast<int>(2.0 * n);
}

bool LacingHidden(const DrawingTarget* target) {
    const auto* recording = dynamic_cast<const RecordingTarget*>(target);
    return !(recording && recording->drawAllLacing) && prefs().HideLatticeLines;
}

Status DrawPanelLacing(const LacingCrane& crane, DrawingTarget* target, Rgb colour, const Point4& a,
                       const Point4& b, const Point4& c, const Point4& d, bool chordsAB) {
    if (LacingHidden(target)) return Status{};
    return DrawLatticeLacing(crane, target, colour, a, b, c, d, chordsAB);
}

Status DrawPanelLacingSingles(const LacingCrane& crane, DrawingTarget* target, Rgb colour, float x1,
                              float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                              float z3, float x4, float y4, float z4, bool chordsAB) {
    if (LacingHidden(target)) return Status{};
    return DrawPanelLacing(crane, target, colour, {x1, y1, z1, 0}, {x2, y2, z2, 0}, {x3, y3, z3, 0},
                           {x4, y4, z4, 0}, chordsAB);
}

Status DrawLatticeLacing(const LacingCrane& crane, DrawingTarget* target, Rgb colour,
                         const Point4& a, const Point4& b, const Point4& c, const Point4& d,
                         bool chordsAB) {
    // Tested again here because this function can be called directly.
    if (!target || LacingHidden(target)) return Status{};
    const bool cad = IsCadTarget(target);
    const float factor = crane.LineWidthFactor;
    const std::vector<float> none;
    const std::vector<float>& S = crane.ScaledDimensions ? *crane.ScaledDimensions : none;
    float width;
    try {
        if (cad) {
            width = AtLeastOne(DimensionAt(S, 35, true) / 1.25f * factor);
        } else {
            const CraneTypeTraits& type = CraneTraitsOf(crane.CraneTypeCode);
            // Only the dimension the type's rule uses is looked up, so a lack of the other one
            // cannot fail the call.
            const bool outline = type.ChordWidth == ChordWidthRule::FromOutlineWidth;
            width = AtLeastOne(LatticeChordWidthOf(type, factor,
                                                   outline ? DimensionAt(S, 35, true) : 0.0f,
                                                   outline ? 0.0f : DimensionAt(S, 36, true)));
        }
    } catch (const MissingDimension& e) {
        return MissingDimensionError(e, "DrawLatticeLacing");
    }
    // From here to the restore there must be no early return, or the target would keep the
    // lacing's width; a failed line therefore just ends the loop.
    const float keptWidth = target->DrawWidth;
    if (!cad) target->DrawWidth = width;

    const Point4& e = chordsAB ? b : c; // end of the first chord
    const Point4& s = chordsAB ? c : b; // start of the second chord
    const double length = Distance(a, e);
    const double w1 = Distance(a, s);
    const double w2 = Distance(e, d);
    // The wider end sets the pitch of a tapering panel: ends of 3 and 5 are laced as for 5.
    const int count = LacingDiagonalCount(length, std::max(w1, w2), crane.DrawingScale);
    const bool elevation = crane.ViewMode == kElevationView;
    auto line = [&](const Point4& p1, const Point4& p2) -> Status {
        if (cad) return CadAddLine(target, p1, p2, colour, width);
        target->Line(p1.x, elevation ? p1.y : p1.z, p2.x, elevation ? p2.y : p2.z, colour);
        return Status{};
    };

    Status result;
    if (count >= 1) {
        const Point4 d1 = Step(a, e, count);
        const Point4 d2 = Step(s, d, count);
        Point4 p = a, q = s;
        bool firstSide = true;
        // Every diagonal starts where the previous one ended. With a count of 2 the first joins s
        // to the middle of the first chord and the second joins that middle to d. As the count is
        // even, the zig-zag starts and ends on the second chord.
        for (int k = 1; k <= count && result; ++k) {
            const Point4 r1 = Along(a, d1, k);
            const Point4 r2 = Along(s, d2, k);
            result = firstSide ? line(r1, q) : line(r2, p);
            firstSide = !firstSide;
            p = r1;
            q = r2;
        }
    }
    if (!cad) target->DrawWidth = keptWidth;
    return result;
}

} // namespace veltrano
