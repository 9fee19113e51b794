// The jib with its ties, the outer jib section with its strut and ties, and
// the trolley.
#include "models/tower300/tower_pen.h"

#include "scene/lacing.h"

#include <cmath>

namespace veltrano {

namespace {

// A tie or a height change counts when its entry is more than 0.1 either way.
bool Counts(float entry) {
    // The test is strict, so an entry of 0.1 itself does not count, while -0.5 does. An entry that
    // is not a number fails the comparison and does not count either.
    return std::fabs(entry) > 0.1f;
}

// A lattice girder's points: the chord ends (1, 2 top and 3, 4 bottom at the
// root, 5 to 8 above them at the tip), the panel ends under the ends of the
// top chords and the two cross-sections of a height change.
struct Girder {
    // These are references into the point set, not copies, so the set must outlive the girder.
    // Slot 0 of each array goes unused: the drawing code counts from 1.
    const std::array<Point4, 9>& chord;
    const std::array<Point4, 5>& panel;
    // Entries 1 to 4 are the cross-section nearer the root and 5 to 8 the one nearer the tip, each
    // numbered like the chord ends.
    const std::array<Point4, 9>& step;
};

// Draws the line work of one girder and serves both the jib and the outer section. It sets no line
// width itself, so the caller must set the pen's width before calling Plain or Stepped.
struct GirderPen {
    TowerPen& pen;
    const Girder& g;

    const Point4& C(int i) const { return g.chord[static_cast<std::size_t>(i)]; }
    const Point4& P(int i) const { return g.panel[static_cast<std::size_t>(i)]; }
    const Point4& S(int i) const { return g.step[static_cast<std::size_t>(i)]; }
    void Line(const Point4& a, const Point4& b) const { pen.Line(a, b, pen.lattice()); }
    // The corners do not run round the panel: a and b span one end, c and d the other, with c
    // opposite a and d opposite b. Passing them in ring order would cross the panel's sides.
    void Panel(const Point4& a, const Point4& b, const Point4& c, const Point4& d) const {
        Check(DrawPanelLacing(LacingCraneOf(pen.c), &pen.t, pen.lattice(), a, b, c, d, false));
    }
    // Here the corners do run in ring order, and the last line closes the ring.
    void Frame(const Point4& a, const Point4& b, const Point4& c, const Point4& d) const {
        Line(a, b);
        Line(b, c);
        Line(c, d);
        Line(d, a);
    }
    void RootFrame() const { Frame(C(1), C(2), C(3), C(4)); }
    void TipFrame() const { Frame(C(5), C(6), C(7), C(8)); }

    // Chord k runs from root point k to tip point k + 4, for example 2 to 6. The two side lacings
    // end on the panel points below the top chords, while the top and bottom lacings use the chord
    // ends themselves.
    void Plain() const {
        for (int k = 1; k <= 4; ++k)
            Line(C(k), C(k + 4));
        Panel(P(3), C(6), P(1), C(2));
        Panel(P(4), C(5), P(2), C(1));
        Panel(C(1), C(2), C(5), C(6));
        Panel(C(4), C(3), C(8), C(7));
        RootFrame();
        TipFrame();
    }
    // In three stretches split at the height change (elevation only).
    void Stepped() const {
        // Each chord becomes three lines: chord 1 runs from C(1) to S(1), on to S(5) and then to
        // C(5). The side lacings use panel points only at the root and the tip; at the height
        // change they meet the cross-section corners.
        RootFrame();
        for (int k = 1; k <= 4; ++k)
            Line(C(k), S(k));
        Panel(S(3), S(2), P(1), C(2));
        Panel(S(4), S(1), P(2), C(1));
        Panel(C(1), C(2), S(1), S(2));
        Panel(C(4), C(3), S(4), S(3));
        Frame(S(1), S(2), S(3), S(4));
        Frame(S(5), S(6), S(7), S(8));
        for (int k = 1; k <= 4; ++k)
            Line(S(k), S(k + 4));
        Panel(S(7), S(6), S(3), S(2));
        Panel(S(8), S(5), S(4), S(1));
        Panel(S(1), S(2), S(5), S(6));
        Panel(S(4), S(3), S(8), S(7));
        for (int k = 1; k <= 4; ++k)
            Line(S(k + 4), C(k + 4));
        Panel(P(3), C(6), S(7), S(6));
        Panel(P(4), C(5), S(8), S(5));
        Panel(C(5), C(6), S(5), S(6));
        Panel(C(8), C(7), S(8), S(7));
        TipFrame();
    }
};

// Draws the strut's frame, its ties to the outer section and the tie back to the tower head. It
// leaves the pen at half width, so a caller that goes on drawing must set the width again.
void Strut(TowerPen& pen) {
    const Point4 m1 = Mid(pen.p.JibStrut[1], pen.p.JibStrut[2]);
    // The same point that DrawTowerJib uses as the apex for the jib's own ties, so all of them
    // meet there.
    const Point4 m2 = Mid(pen.p.TowerHeadTop[5], pen.p.TowerHeadTop[6]);
    const float Wf = pen.Width(), Wh = pen.Width(0.5f);
    const bool tie1 = Counts(pen.Feet().OuterJibTie1()), tie2 = Counts(pen.Feet().OuterJibTie2());
    auto forward = [&] {
        if (tie1) pen.Line(pen.p.OuterJibTiePoint[1], m1, kTowerPartGrey);
        if (tie2) pen.Line(pen.p.OuterJibTiePoint[2], m1, kTowerPartGrey);
    };
    auto frame = [&] {
        const auto& s = pen.p.JibStrut;
        pen.Line(s[1], s[2], pen.lattice());
        pen.Line(s[2], s[3], pen.lattice());
        pen.Line(s[3], s[4], pen.lattice());
        pen.Line(s[4], s[1], pen.lattice());
    };
    auto back = [&] { pen.Line(m1, m2, kTowerPartGrey); };
    // The drawing order decides what lies on top. Above 0 degrees the forward ties come first and
    // the back tie last; at 0 and below the order is reversed.
    if (pen.cad || TowerJibViewAngle(pen.c) > 0.0f) {
        pen.SetWidth(Wh);
        forward();
        pen.SetWidth(Wf);
        frame();
        pen.SetWidth(Wh);
        back();
    } else {
        pen.SetWidth(Wh);
        back();
        pen.SetWidth(Wf);
        frame();
        pen.SetWidth(Wh);
        forward();
    }
}

} // namespace

Status DrawTowerJib(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    return RunTowerPart("jib", c, t, printLike, [&](TowerPen& pen) {
        const TowerPointSet& p = pen.p;
        const Point4 apex = Mid(p.TowerHeadTop[5], p.TowerHeadTop[6]);
        const Girder girder{p.JibChordEnd, p.JibPanelEnd, p.JibStepPoint};
        const GirderPen g{pen, girder};
        const float Wf = pen.Width(), Wh = pen.Width(0.5f);
        auto ties = [&] {
            if (Counts(pen.Feet().JibInnerTie())) pen.Line(p.JibTiePoint[1], apex, kTowerPartGrey);
            if (Counts(pen.Feet().JibOuterTie())) pen.Line(p.JibTiePoint[2], apex, kTowerPartGrey);
        };
        // In these views the girder is drawn over its ties; in plan the ties go on last and lie
        // over the girder.
        if (pen.cad || c.ViewMode == kElevationViewMode) {
            pen.SetWidth(Wh);
            ties();
            pen.SetWidth(Wf);
            // Only elevation shows the height change; the 3-D view draws the straight girder even
            // when the entry counts.
            if (!pen.cad && Counts(pen.Feet().JibStepRise()))
                g.Stepped();
            else
                g.Plain();
            return;
        }
        pen.SetWidth(Wf);
        g.Plain();
        pen.SetWidth(Wh);
        ties();
    });
}

Status DrawJibStrut(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    return RunTowerPart("jib strut", c, t, printLike, [&](TowerPen& pen) { Strut(pen); });
}

Status DrawOuterJib(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    // The length test below is a negated >=, so a length that is not a number also means no outer
    // section.
    return RunTowerPart("outer jib section", c, t, printLike, [&](TowerPen& pen) {
        // Shorter than a tenth of a foot: there is no outer section.
        if (!(c.Lift->LuffingJibLength >= 0.1f)) return;
        const TowerPointSet& p = pen.p;
        const Girder girder{p.OuterJibChordEnd, p.OuterJibPanelEnd, p.OuterJibStepPoint};
        const GirderPen g{pen, girder};
        const float Wf = pen.Width();
        if (pen.cad) {
            Strut(pen);
            pen.SetWidth(Wf);
            g.Plain();
            return;
        }
        if (c.ViewMode == kElevationViewMode) {
            // At -30 degrees the strut is drawn first and the girder covers it; at +30 it follows
            // and lies on top. Exactly 0 goes with the negative angles.
            const bool strutFirst = TowerJibViewAngle(pen.c) <= 0.0f;
            if (strutFirst) Strut(pen);
            // Needed after Strut, which ends at half width.
            pen.SetWidth(Wf);
            if (Counts(pen.Feet().OuterJibStepRise()))
                g.Stepped();
            else
                g.Plain();
            if (!strutFirst) Strut(pen);
            return;
        }
        pen.SetWidth(Wf);
        g.Plain();
        pen.SetWidth(pen.Width(0.5f));
        const Point4 m1 = Mid(p.JibStrut[1], p.JibStrut[2]);
        pen.Line(p.OuterJibTiePoint[1], m1, kTowerPartGrey);
        pen.Line(p.OuterJibTiePoint[2], m1, kTowerPartGrey);
    });
}

Status DrawTrolley(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    return RunTowerPart("trolley", c, t, printLike, [&](TowerPen& pen) {
        const auto& K = pen.p.TrolleyCorner;
        auto k = [&](int i) -> const Point4& { return K[static_cast<std::size_t>(i)]; };
        if (pen.cad) {
            // The box takes its corners in rows rather than round the ring, hence 4 before 3 and 8
            // before 7.
            Check(CadAddBox(&t, k(1), k(2), k(4), k(3), k(5), k(6), k(8), k(7), kTowerPartGrey));
            return;
        }
        WindowValues w;
        // Fills w, which each polygon fill below needs, so this must come before the first face.
        SetupDrawingScale(&t, printLike, w);
        // Takes four corner numbers in ring order, so that the filled outline does not cross
        // itself.
        auto face = [&](int a, int b, int d, int e) {
            Check(FillPolygonGdi(&t, w,
                                 Polygon4Points(k(a).x, pen.V(k(a)), k(b).x, pen.V(k(b)), k(d).x,
                                                pen.V(k(d)), k(e).x, pen.V(k(e))),
                                 printLike, kTowerPartGrey, 1, false, kBlack));
        };
        if (c.ViewMode != kElevationViewMode) {
            face(1, 2, 3, 4);
            return;
        }
        // Two of the four upright faces are filled: sector 1 gives the +z side and the inner end,
        // 2 the -z side and the inner end, 3 the -z side and the outer end, 4 the +z side and the
        // outer end.
        const int sector = TowerViewSector(TowerJibViewAngle(pen.c));
        if (sector == 1 || sector == 4)
            face(3, 4, 8, 7); // the +z side
        else
            face(1, 2, 6, 5); // the -z side
        if (sector <= 2)
            face(4, 1, 5, 8); // the inner end
        else
            face(2, 3, 7, 6); // the outer end
    });
}

} // namespace veltrano
