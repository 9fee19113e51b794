/*
 * Draws one side of a carrier from back to front, so that what is painted later covers what lies
 * behind it. Both public row functions end in DrawRow, which picks the side from the carrier
 * angle, refreshes the page points of two outriggers in the crane model and then walks nine
 * wheels, comparing the depth from IntersectCarrierLine with each outrigger's own. A smaller page
 * z counts as nearer. DrawRow refuses a context without a model or a pose.
 */
#include "collision/swing/wheel_rows.h"

#include "collision/swing/carrier_parts.h"
#include "geometry/angles.h"
#include "geometry/carrier_model.h"
#include "geometry/crane_model_state.h"
#include "geometry/view_state.h"

#include <cmath>
#include <vector>

namespace veltrano {

namespace {

const Matrix4& Carrier(const CraneTypeContext& c) {
    return c.Model->Matrices.CarrierMatrix();
}

float CarrierAngleOf(const CraneTypeContext& c) {
    return c.Pose ? c.Pose->CarrierAngle : 0.0f;
}

// The page centre of wheel n as the wheel drawer places it, with the shift it
// leaves after the hub of a wheel 10-18 seen from the front.
Point4 WheelCentre(const CraneTypeContext& c, int n) {
    const AxleTable& ax = c.Model->Axles;
    // Wheel 12 stands on axle 3, whose x is AxleX[1]: axle 1 has a field of its own and the table
    // starts at axle 2.
    const int axle = n <= 9 ? n : n - 9;
    Point4 m{axle == 1 ? ax.Axle1X : ax.AxleX[static_cast<std::size_t>(axle - 2)], ax.TyreRadius,
             n <= 9 ? ax.WheelZSide1 : ax.WheelZSide2, 1};
    Point4 p = TransformToPage(Carrier(c), m, c.Origin);
    const float A = WrapAngle180(CarrierAngleOf(c));
    if (c.ViewMode == kElevationView && n >= 10 && A > 0 && A < 90) p.z += ax.HalfTyreWidth;
    return p;
}

class Steps {
public:
    void Take(const Status& s) {
        // A later failure does not replace the first, and a later success does not clear it.
        if (!s.ok() && first_.ok()) first_ = s;
    }
    Status Result() const { return first_; }

private:
    Status first_;
};

struct Row {
    bool lowWheels;    // wheels 1-9 (else 10-18)
    int first, second; // outrigger numbers 1..4
};

Row ChooseRow(bool far, float A) {
    // Both limits count as within. At 120 the far row is wheels 10-18 and the near row wheels 1-9.
    const bool within = A >= -90 && A <= 90;
    return (far ? within : !within) ? Row{true, 2, 4} : Row{false, 1, 3};
}

// Whether an outrigger's depth is taken at its root (else at its tip).
bool UsesRoot(bool far, bool lowWheels, int outrigger, bool descending) {
    // The two outriggers of a row get opposite answers. In a far row walked downwards outrigger 2
    // is taken at its root and 4 at its tip; walking upwards swaps them.
    const bool firstOfRow = lowWheels ? outrigger == 2 : outrigger == 1;
    const bool rootWhenDescending = far ? firstOfRow : !firstOfRow;
    return descending ? rootWhenDescending : !rootWhenDescending;
}

Status DrawRow(const CraneTypeContext& c, DrawingTarget& t, bool printLike, const WindowValues& w,
               bool far) {
    if (!c.Model || !c.Pose) return AppError{errnum::InvalidCall, "The crane has not been posed."};
    CraneModelState& m = *c.Model;
    const float A = WrapAngle180(c.Pose->CarrierAngle);
    const Row row = ChooseRow(far, A);
    const Point4 a = m.CarrierBodyBox[0], b = m.CarrierBodyBox[1];
    // The row's side edge at the body's bottom, positive-x end first.
    const float sideZ = row.lowWheels ? b.z : a.z;
    const Point4 e1 = TransformToPage(Carrier(c), {a.x, a.y, sideZ, 1}, c.Origin);
    const Point4 e2 = TransformToPage(Carrier(c), {b.x, a.y, sideZ, 1}, c.Origin);
    for (int k : {row.first, row.second}) {
        OutriggerRecord& r = m.OutriggerRecords[static_cast<std::size_t>(k - 1)];
        // DrawOutrigger gets these same records, so their page points must be fresh before the
        // walk. The start point's y keeps the value it had.
        r.BeamStartModel.w = r.BeamEndModel.w = 1;
        r.BeamStartPage.x = TransformToPage(Carrier(c), r.BeamStartModel, c.Origin).x;
        r.BeamStartPage.z = TransformToPage(Carrier(c), r.BeamStartModel, c.Origin).z;
        r.BeamEndPage = TransformToPage(Carrier(c), r.BeamEndModel, c.Origin);
    }
    const bool descending = A > 0;
    const double cosSwing =
        std::cos(DegToRad(static_cast<float>(c.Pose->SwingAngle + c.Pose->CarrierAngle)));
    const float h = m.ScaledDimensions.size() > 13 ? m.ScaledDimensions[13] / 2 : 0.0f;
    auto threshold = [&](int k) {
        const OutriggerRecord& r = m.OutriggerRecords[static_cast<std::size_t>(k - 1)];
        const Point4& p =
            UsesRoot(far, row.lowWheels, k, descending) ? r.BeamStartPage : r.BeamEndPage;
        const bool positiveSide = k == 2 || k == 4;
        // With a depth of 100, h of 4 and a cosine of 1, outriggers 2 and 4 give 96, 1 and 3 give
        // 104.
        return static_cast<float>(positiveSide ? p.z - h * cosSwing : p.z + h * cosSwing);
    };
    std::vector<int>* trace = wheelRowTrace();
    Steps steps;
    auto wheel = [&](int n) {
        if (trace) trace->push_back(n);
        steps.Take(DrawWheel(c, n, t, printLike, w));
    };
    auto outrigger = [&](int k) {
        if (trace) trace->push_back(-k);
        steps.Take(
            DrawOutrigger(c, m.OutriggerRecords[static_cast<std::size_t>(k - 1)], t, printLike));
    };
    bool drawn[2] = {false, false};
    const int lo = row.lowWheels ? 1 : 10, hi = lo + 8;
    for (int i = 0; i < 9; ++i) {
        const int n = descending ? hi - i : lo + i;
        wheel(n);
        const float f =
            IntersectCarrierLine(e1.x, e1.z, e2.x, e2.z, WheelCentre(c, n), c.Pose->CarrierAngle);
        for (int j = 0; j < 2; ++j) {
            const int k = j == 0 ? row.first : row.second;
            if (drawn[j] || !(threshold(k) > f)) continue;
            // The outrigger belongs behind wheel n, which is already drawn, so the wheel is
            // painted again: put in at wheel 9, outrigger 2 leaves the trace 9, -2, 9, 8.
            outrigger(k);
            wheel(n);
            drawn[j] = true;
        }
    }
    // An outrigger nearer than the whole row was not put in at a wheel and goes on top here.
    for (int j = 0; j < 2; ++j)
        if (!drawn[j]) outrigger(j == 0 ? row.first : row.second);
    if (!far && !IsCadTarget(&t)) DrawCarrierBodyFace(c, t, 1);
    return steps.Result();
}

} // namespace

std::vector<int>*& wheelRowTrace() {
    static std::vector<int>* trace = nullptr;
    return trace;
}

Point4 TransformPoint(const CraneTypeContext& c, Point4& p) {
    p.w = 1.0f;
    return TransformToPage(Carrier(c), p, c.Origin);
}

float IntersectCarrierLine(float x1, float z1, float x2, float z2, const Point4& centre,
                           float carrierAngle) {
    // The axle line runs through the wheel centre in the page direction
    // (sin a, cos a); the side edge through the two points.
    const double a = DegToRad(carrierAngle);
    const double dx = std::sin(a), dz = std::cos(a);
    const double ex = double(x2) - x1, ez = double(z2) - z1;
    const double len = std::hypot(ex, ez);
    const double denom = dx * ez - dz * ex;
    // Apart from its sign, denom is len times the sine of the angle between the lines, so 1e-9
    // limits that sine whatever the edge's length.
    if (!(len > 0) || std::fabs(denom) <= 1e-9 * len) return z1;
    // An edge at z 20 from x 0 to 10, a centre at (5, 7) and angle 0 give denom -10, s 13 and z
    // 20.
    const double s = ((double(x1) - centre.x) * ez - (double(z1) - centre.z) * ex) / denom;
    const double z = centre.z + s * dz;
    return std::isfinite(z) ? static_cast<float>(z) : z1;
}

void DrawCarrierBodyFace(const CraneTypeContext& c, DrawingTarget& t, int face) {
    if (!c.Model || IsCadTarget(&t) || face < 1 || face > 3) return;
    const Point4 a = c.Model->CarrierBodyBox[0], b = c.Model->CarrierBodyBox[1];
    // p and q are opposite corners of the body's end at b.x, r and s of the end at a.x. Faces 2
    // and 3 mix their coordinates.
    Point4 p{b.x, b.y, a.z, 1}, q{b.x, a.y, b.z, 1}, r{a.x, b.y, b.z, 1}, s{a.x, a.y, a.z, 1};
    p = TransformPoint(c, p);
    q = TransformPoint(c, q);
    r = TransformPoint(c, r);
    s = TransformPoint(c, s);
    const float A = WrapAngle180(CarrierAngleOf(c));
    double x1, y1, x2, y2;
    if (face == 1 && A > 0) {
        x1 = p.x, y1 = p.y, x2 = q.x, y2 = q.y;
    } else if (face == 1) {
        x1 = r.x, y1 = r.y, x2 = s.x, y2 = s.y;
    } else if (face == 2) {
        x1 = p.x, y1 = p.y, x2 = s.x, y2 = q.y;
    } else {
        x1 = q.x, y1 = p.y, x2 = r.x, y2 = q.y;
    }
    // A colour of 0 counts as not set.
    const Rgb body = c.Model->CarrierColour ? c.Model->CarrierColour : kCarrierColour;
    t.Box(x1, y1, x2, y2, body, true);
    t.Box(x1, y1, x2, y2, 0, false);
}

Status DrawWheelRowOne(const CraneTypeContext& c, DrawingTarget& t, bool printLike,
                       const WindowValues& w) {
    return DrawRow(c, t, printLike, w, true);
}

Status DrawWheelRowTwo(const CraneTypeContext& c, DrawingTarget& t, bool printLike,
                       const WindowValues& w) {
    return DrawRow(c, t, printLike, w, false);
}

} // namespace veltrano
