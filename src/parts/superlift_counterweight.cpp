/*
 * Draws the superlift counterweight by running one of four fixed sequences of small steps over the
 * page points in the model state. DrawSuperliftCounterweight checks the context, builds a Group
 * for the one call and lets the requested order pick the sequence. The steps share the target's
 * current pen width, so a step that sets none takes what the step before it left. In elevation and
 * plan a later step covers an earlier one, so the order of the calls decides what stays visible.
 */
#include "parts/superlift_counterweight.h"

#include "geometry/angles.h"
#include "geometry/crane_model_state.h"
#include "parts/discs.h"
#include "parts/part_pen.h"

#include <cmath>

namespace veltrano {

namespace {

constexpr Rgb kWheelGrey = RgbColor(70, 70, 70);

// The x and z of one point with the height of another.
Point4 XY(const Point4& xOf, const Point4& yOf) {
    return Point4{xOf.x, yOf.y, xOf.z, 1.0f};
}

// Turns a number counted from 1 into an array index, so T(1) reads element 0. A number of 0 would
// wrap to the largest std::size_t.
std::size_t Ix(int n) {
    return static_cast<std::size_t>(n - 1);
}

// Holds references only, so it must not outlive the drawing, the context or the model state. It is
// filled as an aggregate, so the members must keep the order of the initialiser in
// DrawSuperliftCounterweight.
struct Group {
    const SuperliftDrawing& d;
    const CraneTypeContext& c;
    DrawingTarget& t;
    const LatticeCranePoints& q;
    const LatticeModelScalars& k;
    std::int16_t view;
    Status first{};

    // A Status tests true on success, so once a failure is stored, later ones are dropped. Discs,
    // plan quads and CAD solids report here; lines and elevation faces do not.
    void Take(Status s) {
        if (first && !s) first = std::move(s);
    }

    // Tray corners, weight corners, beam ends, wheels (or sling corners),
    // mast head and back-frame points, numbered from 1.
    const Point4& T(int i) const { return q.CounterweightBoxPage[Ix(i)]; }
    // Tray and weight corners alternate in height: 1 and 3 are low, 2 and 4 high. XY(S(1), S(4))
    // is therefore corner 1 at the top of the weight, and XY(T(4), T(1)) corner 4 at the bottom of
    // the tray.
    const Point4& S(int i) const { return q.CounterweightTopBoxPage[Ix(i)]; }
    const Point4& E(int i) const { return q.CounterweightHangersPage[Ix(i)]; }
    const Point4& C(int i) const { return q.CounterweightCarrierPage[Ix(i)]; }
    const Point4& H(int i) const { return q.RearFramePinPage[Ix(i)]; }
    const Point4& F(int i) const { return q.BackstayPage[Ix(i)]; }

    void Line(const Point4& a, const Point4& b, Rgb colour) { PartLine(t, view, a, b, colour); }
    void Black(const Point4& a, const Point4& b) { Line(a, b, kBlack); }
    void Cc(const Point4& a, const Point4& b) { Line(a, b, d.Crane); }
    void Width(float width) { SetPartWidth(t, width); }
    void Face(const Point4& a, const Point4& b) { PartFilledBox(t, a, b, d.Crane); }

    // Exactly 90 degrees counts as near. A swing of 60 on a carrier at 50 gives 110, which is far;
    // 30 and 50 give 80, which is near.
    bool Far() const { return FoldAngle180(c.Pose->SwingAngle + c.Pose->CarrierAngle) > 90.0f; }

    // A wheel without a radius or a thickness is not drawn: it would be a
    // line or a flat ellipse, not a wheel.
    bool WheelsHaveSize() const { return CounterweightWheelsHaveSize(k); }
    void Disc(int i) {
        if (!WheelsHaveSize()) return;
        // Outlined in black whatever the target's own colour, as the
        // carrier's tyres are, in either order.
        t.ForeColor = kBlack;
        const DiscView dv{view, c.Pose->SwingAngle, c.DrawingScale};
        Take(DrawDisc(t, dv, C(i), k.CounterweightWheelRadius, k.CounterweightWheelWidth,
                      d.PrintLike, d.Window, kWheelGrey, c.Pose->CarrierAngle + 90.0f, 0, false));
    }
    // The rear pair (wheels 1 and 2) and the front pair (3 and 4), the far
    // wheel first.
    void RearWheels() {
        const bool far = Far();
        Disc(far ? 2 : 1);
        Disc(far ? 1 : 2);
    }
    void FrontWheels() {
        const bool far = Far();
        Disc(far ? 3 : 4);
        Disc(far ? 4 : 3);
    }

    // The side between corners 3 and 4 is left out: the other three join up as 4-1-2-3, so on the
    // page they already span from the leftmost corner to the rightmost. Each pair is one low and
    // one high corner, which gives the face its height.
    void WeightFaces() {
        Face(S(1), S(2));
        Face(S(2), S(3));
        Face(S(4), S(1));
    }
    void TrayFaces() {
        Face(T(1), T(2));
        Face(T(2), T(3));
        Face(T(4), T(1));
    }
    // Sets no width of its own; in BoomFirst the reset after the ties is what keeps the pendants
    // at width 1.
    void Pendants() {
        Black(H(1), E(1));
        Black(H(2), E(2));
    }
    // A rope between the beam ends: black on every target.
    void Beam() {
        Width(d.W2);
        Black(E(2), E(1));
    }
    // Beam end 2 carries corners 1 and 4, beam end 1 corners 2 and 3, the same pairing as in
    // WeightSlings.
    void Slings() {
        Width(d.W1);
        Black(E(2), C(1));
        Black(E(2), C(4));
        Black(E(1), C(2));
        Black(E(1), C(3));
    }
    // Closes the ring of sling corners in the current width: W1 in elevation, straight after
    // Slings, but 1 in plan, where the width is reset first.
    void SlingFrame() {
        Black(C(1), C(2));
        Black(C(2), C(3));
        Black(C(3), C(4));
        Black(C(4), C(1));
    }
    // The weight slings, to the weight's top corners in elevation and on
    // the CAD document, to its plan corners in plan.
    void WeightSlings(bool raised) {
        Width(1.0f);
        Black(E(2), raised ? XY(S(1), S(4)) : S(1));
        Black(E(2), S(4));
        Black(E(1), raised ? XY(S(3), S(2)) : S(3));
        Black(E(1), S(2));
    }
    // OwnTies wins even when Ties is false. The width may be left changed, so all four sequences
    // set it to 1 afterwards.
    void Ties(bool plan) {
        if (d.OwnTies) {
            d.OwnTies(plan);
            return;
        }
        if (!d.Ties) return;
        Width(d.W2);
        // T(3) is a low corner, so outside the plan it is lifted to the height of T(2); T(4) is
        // high already.
        Cc(F(7), plan ? T(3) : XY(T(3), T(2)));
        Cc(F(9), T(4));
    }

    // ---- elevation, the boom in front of the group
    void RearFirst() {
        const bool far = Far();
        // The rear wheels go down first and the front wheels last, over the box edges; BoomFirst
        // swaps the two pairs.
        if (!d.Slings) {
            RearWheels();
            WeightFaces();
        }
        TrayFaces();
        Pendants();
        Beam();
        if (d.Slings) {
            Slings();
            SlingFrame();
            Width(1.0f);
            // When far, the line to corner 2 stops at the tray's upper height, while those to
            // corners 1, 3 and 4 run on to the lower one.
            if (far) {
                Black(C(1), T(1));
                Black(C(3), T(3));
                Black(C(4), XY(T(4), T(1)));
                Black(XY(T(1), T(2)), XY(T(3), T(4)));
                Black(T(1), T(3));
                Black(C(2), T(2));
            } else {
                Black(C(3), XY(T(3), T(2)));
                Black(C(4), XY(T(4), T(3)));
                Black(T(4), T(2));
                Black(XY(T(4), T(1)), XY(T(2), T(3)));
                Black(XY(T(3), T(1)), XY(T(3), T(2)));
                Black(C(2), XY(T(2), T(1)));
            }
        } else {
            WeightSlings(true);
            // The tray gets uprights at corners 1, 3 and 4 when far, and at 2, 3 and 4 when near.
            // The upright at 3 and the lower line from 1 to 3 are common to both and follow the
            // branch.
            if (far) {
                Black(XY(T(4), T(2)), XY(T(4), T(3)));
                Black(XY(T(1), T(3)), XY(T(1), T(2)));
                Black(XY(T(3), T(2)), XY(T(1), T(2)));
            } else {
                Black(T(2), T(4));
                Black(T(2), XY(T(2), T(3)));
                Black(XY(T(4), T(1)), T(4));
                Black(XY(T(2), T(3)), XY(T(4), T(3)));
            }
            Black(XY(T(1), T(3)), T(3));
            Black(T(3), XY(T(3), T(4)));
            if (far) {
                Black(XY(S(3), S(2)), S(3));
                Black(S(1), XY(S(1), S(4)));
                Black(XY(S(1), S(2)), XY(S(3), S(4)));
                Black(S(1), S(3));
                Black(S(4), XY(S(4), S(1)));
            } else {
                Black(S(4), XY(S(4), S(3)));
                Black(S(4), S(2));
                Black(XY(S(4), S(1)), XY(S(2), S(3)));
                Black(S(2), XY(S(2), S(1)));
                Black(XY(S(3), S(2)), XY(S(3), S(1)));
            }
            FrontWheels();
        }
        Ties(false);
        Width(1.0f);
    }

    // ---- elevation, the boom behind the group
    void BoomFirst() {
        const bool far = Far();
        if (!d.Slings) {
            FrontWheels();
            WeightFaces();
        }
        TrayFaces();
        // The ties come before the pendants and the beam here, whereas RearFirst draws them last.
        Ties(false);
        Width(1.0f);
        Pendants();
        Beam();
        if (d.Slings) {
            Slings();
            SlingFrame();
            Width(1.0f);
            if (far) {
                Black(C(3), XY(T(3), T(2)));
                Black(C(4), XY(T(4), T(3)));
                Black(T(4), T(2));
                Black(XY(T(4), T(1)), XY(T(2), T(3)));
            } else {
                Black(C(3), T(3));
                Black(C(4), XY(T(4), T(2)));
                Black(XY(T(1), T(2)), XY(T(3), T(4)));
                Black(T(1), T(3));
            }
            Black(C(1), T(1));
            Black(C(2), XY(T(2), T(1)));
            Width(1.0f);
            return;
        }
        WeightSlings(true);
        HungBoxEdges(q.CounterweightBoxPage, far);
        HungBoxEdges(q.CounterweightTopBoxPage, far);
        RearWheels();
        Width(1.0f);
    }

    // The edges of a box hung in slings: its far or near side, then its ends.
    void HungBoxEdges(const std::array<Point4, 4>& box, bool far) {
        auto B = [&box](int i) -> const Point4& { return box[Ix(i)]; };
        // Corners 1 and 2 get their uprights after the branch in both cases. The branch adds the
        // third, at 4 when far and at 3 when near, and the upper and lower lines, between 4 and 2
        // or between 1 and 3.
        if (far) {
            Black(B(4), XY(B(4), B(3)));
            Black(B(4), B(2));
            Black(XY(B(4), B(1)), XY(B(2), B(3)));
        } else {
            Black(XY(B(3), B(2)), B(3));
            Black(XY(B(1), B(2)), XY(B(3), B(4)));
            Black(B(1), B(3));
        }
        Black(XY(B(1), B(2)), B(1));
        Black(B(2), XY(B(2), B(1)));
    }

    // ---- plan
    void OutlinedQuad(const Point4& a, const Point4& b, const Point4& c4, const Point4& e) {
        Take(PartFilledQuad(t, d.Window, a, b, c4, e, d.Crane));
        Take(FillPolygonGdi(&t, d.Window, Polygon4Points(a.x, a.z, b.x, b.z, c4.x, c4.z, e.x, e.z),
                            d.PrintLike, kBlack, 1, true, kBlack));
    }
    void Plan() {
        // Seen from above, the wheels lie lowest, then the tray, then the weight, so each is
        // covered by the next. The wheel order is fixed, as Far plays no part in plan.
        if (!d.Slings) {
            Disc(2);
            Disc(1);
            Disc(4);
            Disc(3);
        }
        OutlinedQuad(T(1), T(2), T(3), T(4));
        if (!d.Slings) OutlinedQuad(S(1), S(2), S(3), S(4));
        Width(1.0f);
        Pendants();
        Ties(true);
        Width(1.0f);
        Beam();
        if (d.Slings) {
            Slings();
            Width(1.0f);
            SlingFrame();
        } else {
            WeightSlings(false);
        }
        Width(1.0f);
    }

    // ---- the CAD document
    void Cylinder(const Point4& centre) { Take(AddCounterweightWheelCylinder(c, t, centre)); }
    // An upright box from four corners given low, high, low, high: the
    // first ring at the heights of corners 1 and 3, the second at 2 and 4.
    void UprightBox(const Point4& p1, const Point4& p2, const Point4& p3, const Point4& p4) {
        // The corners go in as 1, 2, 4, 3, the lower four and then the upper four. With lows at 0
        // and highs at 2, XY(p2, p3) is corner 2 at height 0 and XY(p1, p2) is corner 1 at height
        // 2.
        Take(CadAddBox(&t, XY(p1, p1), XY(p2, p3), XY(p4, p1), XY(p3, p3), XY(p1, p2), XY(p2, p4),
                       XY(p4, p2), XY(p3, p4), d.Crane));
    }
    void Cad() {
        // The boxes are solids here, so no edge lines are added and Far is not consulted.
        if (!d.Slings) {
            for (int i = 1; i <= 4; ++i)
                Cylinder(C(i));
            UprightBox(S(1), S(2), S(3), S(4));
        }
        UprightBox(T(1), T(2), T(3), T(4));
        Pendants();
        Beam();
        if (d.Slings) {
            Slings();
            Width(1.0f);
        } else {
            WeightSlings(true);
        }
        Ties(false);
        Width(1.0f);
    }
};

} // namespace

Status DrawSuperliftCounterweight(const SuperliftDrawing& d, SuperliftOrder order) {
    const CraneTypeContext& c = d.Context;
    // Must come before the Group is built, which binds references through c.Model and whose steps
    // read c.Pose.
    if (!c.Model || !c.Pose) return NotPosedError();
    Group g{d, c, d.Target, c.Model->Lattice, c.Model->LatticeScalars, c.ViewMode};
    switch (order) {
    case SuperliftOrder::RearFirst:
        g.RearFirst();
        break;
    case SuperliftOrder::BoomFirst:
        g.BoomFirst();
        break;
    case SuperliftOrder::Plan:
        g.Plan();
        break;
    case SuperliftOrder::Cad:
        g.Cad();
        break;
    }
    return g.first;
}

bool CounterweightWheelsHaveSize(const LatticeModelScalars& k) {
    // NaN already fails the comparisons with 0; the isfinite tests keep out an infinite size.
    return k.CounterweightWheelRadius > 0.0f && k.CounterweightWheelWidth > 0.0f &&
           std::isfinite(k.CounterweightWheelRadius) && std::isfinite(k.CounterweightWheelWidth);
}

Status AddCounterweightWheelCylinder(const CraneTypeContext& c, DrawingTarget& t,
                                     const Point4& centre) {
    // Model and Pose are read without a check, so the crane must be posed before this is called.
    const LatticeModelScalars& k = c.Model->LatticeScalars;
    if (!CounterweightWheelsHaveSize(k)) return {};
    const double h = k.CounterweightWheelWidth / c.DrawingScale;
    const double r = k.CounterweightWheelRadius / c.DrawingScale;
    const double a =
        DegToRad(static_cast<double>(c.Pose->CarrierAngle + 90.0f + c.Pose->SwingAngle));
    // The offset is laid off both ways from the centre, so the cylinder is 2h long. With carrier
    // and swing at 0 the angle is 90 degrees and the axis runs along x; a swing of 90 makes it 180
    // and turns the axis along z.
    const auto dx = static_cast<float>(h * std::sin(a));
    const auto dz = static_cast<float>(h * std::cos(a));
    return CadAddCylinder(&t, Point4{centre.x + dx, centre.y, centre.z + dz, 1.0f},
                          Point4{centre.x - dx, centre.y, centre.z - dz, 1.0f}, r, kWheelGrey, true,
                          true);
}

} // namespace veltrano
