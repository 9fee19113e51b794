#include "parts/lattice_parts.h"

#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "scene/drawing_state.h"
#include "scene/lacing.h"

#include <array>
#include <cmath>

namespace veltrano {

namespace {

template <std::size_t N> Point4 FromTable(const PageTable<N>& t, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    return Point4{t.X[i], t.Y[i], t.Z[i], 1.0f};
}

Status NotPosed() {
    return AppError{errnum::InvalidCall, "The crane has not been posed, so it cannot be drawn."};
}

bool Posed(const CraneTypeContext& c) {
    return c.Model && c.Model->GeometryValid && c.Model->ScaledDimensions.size() > 36;
}

// The corners of a box of the carrier frame moved to the page.
std::array<Point4, 8> CarrierBox(const CraneTypeContext& c, float x1, float x2, float z1, float z2,
                                 float y1, float y2) {
    const Matrix4& carrier = c.Model->Matrices.CarrierMatrix();
    std::array<Point4, 8> out{};
    std::size_t n = 0;
    for (float x : {x1, x2})
        for (float z : {z1, z2})
            for (float y : {y1, y2})
                out[n++] = TransformToPage(carrier, {x, y, z, 1.0f}, c.Origin);
    return out;
}

} // namespace

float LatticeBoomWidth(const CraneTypeContext& c) {
    return AtLeastOne(c.LineWidthFactor * c.Model->ScaledDimensions[36]);
}

void SelectHoistPoint(CraneTypeContext& c, bool subtractRotation) {
    if (!c.Model || !c.Lift || !c.Pose) return;
    CraneModelState& m = *c.Model;
    const LatticeCranePoints& q = m.Lattice;
    const CraneLiftValues& lift = *c.Lift;
    const bool jib = lift.FixedJibLength != 0.0f;
    if (c.CraneTypeCode == 300) {
        m.HoistSheaveOffset = m.HoistHeadSheaves.Radius2;
    } else if (jib && lift.LiftOffMainBoom != 0) {
        m.HoistPoint = q.BoomHeadSheaveTwoPage;
        m.HoistSheaveOffset = m.BoomHeadSheaves.Radius2;
    } else {
        m.HoistPoint = q.TipSheaveTwoPage;
        m.HoistSheaveOffset = m.HoistHeadSheaves.Radius2;
    }
    double heading = static_cast<double>(c.Pose->CarrierAngle) + c.Pose->SwingAngle;
    if (subtractRotation) heading -= c.JobsiteRotation;
    const double theta = DegToRad(heading);
    m.HoistLinePoint = m.HoistPoint;
    if (lift.HookBlock != -1 && c.DrawingScale > 0.0) {
        const double r = m.HoistSheaveOffset / c.DrawingScale;
        m.HoistLinePoint.x = static_cast<float>(m.HoistPoint.x + r * std::cos(theta));
        m.HoistLinePoint.z = static_cast<float>(m.HoistPoint.z - r * std::sin(theta));
    }
    m.HoistForeshortening = static_cast<float>(1.0 / (std::fabs(std::cos(theta)) + 0.001));
}

Status DrawCrawlers(const CraneTypeContext& c, DrawingTarget& t, std::int16_t viewMode,
                    bool printLike, const WindowValues& w, Rgb colour) {
    if (!Posed(c)) return NotPosed();
    const LatticeModelScalars& k = c.Model->LatticeScalars;
    const float x1 = k.CrawlerOffset - k.CrawlerLength / 2.0f;
    const float x2 = x1 + k.CrawlerLength;
    const float inner = k.CrawlerInnerOffset, outer = inner + k.CrawlerTrackWidth;
    const float top = k.CrawlerHeight;
    // The tracks in the carrier frame, +z side and -z side; the one whose
    // centre lies deeper on the page is drawn first.
    const std::array<Point4, 8> side[2] = {CarrierBox(c, x1, x2, inner, outer, 0.0f, top),
                                           CarrierBox(c, x1, x2, -outer, -inner, 0.0f, top)};
    const float heading = WrapAngle180(c.Pose->CarrierAngle);
    const int first = heading >= 0.0f ? 0 : 1;
    const bool cad = IsCadTarget(&t);
    SetPartWidth(t, 1.0f);
    for (int n = 0; n < 2; ++n) {
        const auto& b = side[n == 0 ? first : 1 - first];
        if (cad) {
            // Corners by x, z, y: bottom loop 0, 2, 6, 4 and top loop 1, 3, 7, 5.
            CadAddBox(&t, b[0], b[2], b[4], b[6], b[1], b[3], b[5], b[7], kCrawlerGrey);
            continue;
        }
        Status s = PartFilledSolid(t, viewMode, w, b, kCrawlerGrey, 1.0f, colour);
        if (!s) return s;
        if (viewMode == kElevationView) {
            // Side frame along the upper half and the rollers along the bottom.
            const float lowY = b[0].y, midY = b[0].y + 0.6f * k.CrawlerHeight;
            float left = b[0].x, right = b[0].x;
            for (const Point4& p : b) {
                left = std::fmin(left, p.x);
                right = std::fmax(right, p.x);
            }
            t.Line(left, midY, right, midY, kCrawlerDarkGrey);
            const double radius = k.CrawlerHeight * 0.22;
            const int rollers = 6;
            for (int r = 0; r < rollers; ++r) {
                const double x =
                    left + radius * 1.5 + (right - left - 3.0 * radius) * r / (rollers - 1);
                t.Circle(x, lowY + radius * 1.2, radius, kCrawlerDarkGrey, 0.0, 0.0, 1.0);
            }
        }
    }
    if (!cad) t.fillStyle = FillStyle::Transparent;
    (void)printLike;
    return Status{};
}

Status DrawLatticeUpperFrame(const CraneTypeContext& c, DrawingTarget& t, std::int16_t viewMode,
                             bool printLike, const WindowValues& w, Rgb colour) {
    if (!Posed(c)) return NotPosed();
    const LatticeCranePoints& q = c.Model->Lattice;
    const auto& u = q.UpperWorksPage;
    const Point4 fl = FromTable(u, UpperBoxFrontLowLeft), rl = FromTable(u, UpperBoxRearHighLeft),
                 rr = FromTable(u, UpperBoxRearLowRight), fr = FromTable(u, UpperBoxFrontHighRight);
    const float low = fl.y, high = rl.y;
    auto at = [](const Point4& p, float y) { return Point4{p.x, y, p.z, 1.0f}; };
    const std::array<Point4, 8> box = {at(fl, low),  at(rl, low),  at(rr, low),  at(fr, low),
                                       at(fl, high), at(rl, high), at(rr, high), at(fr, high)};
    const std::array<Point4, 6> nose = {q.UpperNoseTopLeftPage,
                                        q.UpperNoseTopRightPage,
                                        q.UpperNoseBaseLeftPage,
                                        q.UpperNoseBaseRightPage,
                                        at(fl, high),
                                        at(fr, high)};
    if (IsCadTarget(&t)) {
        SetCadLineWidth(1.0f);
        CadAddBox(&t, box[0], box[1], box[3], box[2], box[4], box[5], box[7], box[6], colour);
        const Point4 nl = at(q.UpperNoseTopLeftPage, high), nr = at(q.UpperNoseTopRightPage, high);
        CadAddBox(&t, q.UpperNoseBaseLeftPage, nl, q.UpperNoseBaseRightPage, nr,
                  q.UpperNoseBaseLeftPage, q.UpperNoseTopLeftPage, q.UpperNoseBaseRightPage,
                  q.UpperNoseTopRightPage, colour);
        return Status{};
    }
    t.DrawWidth = 1.0f;
    Status s = PartFilledSolid(t, viewMode, w, box, colour, 1.0f, kBlack);
    if (s) s = PartFilledSolid(t, viewMode, w, nose, colour, 1.0f, kBlack);
    t.DrawWidth = 1.0f;
    (void)printLike;
    return s;
}

Status DrawLatticeUpperWorks(const CraneTypeContext& c, DrawingTarget& t, std::int16_t viewMode,
                             bool printLike, const WindowValues& w, Rgb colour) {
    if (!Posed(c)) return NotPosed();
    const LatticeCranePoints& q = c.Model->Lattice;
    const float width = LatticeBoomWidth(c);
    if (IsCadTarget(&t)) {
        const auto& a = q.UpperPrismAPage;
        const auto& b = q.UpperPrismBPage;
        for (std::size_t v = 0; v < 6; ++v) {
            const std::size_t n = (v + 1) % 6;
            CadAddFace(&t, a[v], a[n], b[n], b[v], colour, v == 0, false);
        }
        CadAddFace(&t, a[0], a[1], a[2], a[5], colour, false, false);
        SetCadLineWidth(width);
        CadAddLine(&t, a[3], b[3], kBlack);
        CadAddLine(&t, a[4], b[4], kBlack);
        SetCadLineWidth(1.0f);
        return Status{};
    }
    std::array<Point4, 12> corners{};
    for (std::size_t v = 0; v < 6; ++v) {
        corners[v] = q.UpperPrismAPage[v];
        corners[v + 6] = q.UpperPrismBPage[v];
    }
    Status s = PartFilledSolid(t, viewMode, w, corners, colour, width, kBlack);
    if (s && viewMode == kElevationView) {
        // The profile edges of the nearer face.
        t.DrawWidth = width;
        const auto& face =
            q.UpperPrismBPage[0].z > q.UpperPrismAPage[0].z ? q.UpperPrismAPage : q.UpperPrismBPage;
        for (std::size_t v = 0; v < 6; ++v)
            PartLine(t, viewMode, face[v], face[(v + 1) % 6], kBlack);
    }
    t.DrawWidth = 1.0f;
    (void)printLike;
    return s;
}

namespace {

// Four chords from butt to head, their ends joined to the foot pins and the
// head corners, and lacing on the four faces.
template <std::size_t N>
void DrawLatticeMember(DrawingTarget& t, std::int16_t viewMode, const PageTable<N>& table,
                       const Point4& footLeft, const Point4& footRight,
                       const std::array<Point4, 4>& head, Rgb colour) {
    const Point4 hTL = FromTable(table, 1), hTR = FromTable(table, 2), hBL = FromTable(table, 3),
                 hBR = FromTable(table, 4), bTL = FromTable(table, 5), bTR = FromTable(table, 6),
                 bBL = FromTable(table, 7), bBR = FromTable(table, 8);
    PartLine(t, viewMode, bTL, hTL, colour);
    PartLine(t, viewMode, bTR, hTR, colour);
    PartLine(t, viewMode, bBL, hBL, colour);
    PartLine(t, viewMode, bBR, hBR, colour);
    PartLine(t, viewMode, footLeft, bTL, colour);
    PartLine(t, viewMode, footLeft, bBL, colour);
    PartLine(t, viewMode, footRight, bTR, colour);
    PartLine(t, viewMode, footRight, bBR, colour);
    PartLine(t, viewMode, hTL, head[0], colour);
    PartLine(t, viewMode, hTR, head[1], colour);
    PartLine(t, viewMode, hBL, head[2], colour);
    PartLine(t, viewMode, hBR, head[3], colour);
    PartLine(t, viewMode, head[0], head[1], colour);
    PartLine(t, viewMode, head[2], head[3], colour);
    PartLine(t, viewMode, head[0], head[2], colour);
    PartLine(t, viewMode, head[1], head[3], colour);
    DrawLatticeLacing(&t, colour, bTL, hTL, bBL, hBL, true);
    DrawLatticeLacing(&t, colour, bTR, hTR, bBR, hBR, true);
    DrawLatticeLacing(&t, colour, bTL, hTL, bTR, hTR, true);
    DrawLatticeLacing(&t, colour, bBL, hBL, bBR, hBR, true);
}

} // namespace

Status DrawLatticeBoom(const CraneTypeContext& c, DrawingTarget& t) {
    if (!Posed(c)) return NotPosed();
    const LatticeCranePoints& q = c.Model->Lattice;
    const float width = LatticeBoomWidth(c);
    SetPartWidth(t, width);
    DrawLatticeMember(t, c.ViewMode, q.BoomPage, q.BoomFootPinLeftPage, q.BoomFootPinRightPage,
                      {q.BoomHeadTopLeftPage, q.BoomHeadTopRightPage, q.BoomHeadBottomLeftPage,
                       q.BoomHeadBottomRightPage},
                      c.LatticeCraneColor);
    SetPartWidth(t, width); // the lacing keeps its own width
    if (!IsCadTarget(&t)) t.DrawWidth = 1.0f;
    return Status{};
}

Status DrawLatticeJib(const CraneTypeContext& c, DrawingTarget& t) {
    if (!Posed(c)) return NotPosed();
    SetPartWidth(t, LatticeBoomWidth(c));
    if (c.Lift->FixedJibLength == 0.0f) return Status{};
    const LatticeCranePoints& q = c.Model->Lattice;
    DrawLatticeMember(t, c.ViewMode, q.BoomTipPage, q.JibFootLeftPage, q.JibFootRightPage,
                      {q.JibTipLeftTopPage, q.JibTipRightTopPage, q.JibTipLeftBottomPage,
                       q.JibTipRightBottomPage},
                      c.LatticeCraneColor);
    SetPartWidth(t, 1.0f);
    return Status{};
}

Status DrawHeadSheaves(const CraneTypeContext& c, DrawingTarget& t, std::int16_t viewMode,
                       Rgb colour) {
    if (c.Lift->FixedJibLength == 0.0f && c.Lift->LuffingJibLength == 0.0f) return Status{};
    if (!Posed(c)) return NotPosed();
    const CraneModelState& m = *c.Model;
    const LatticeCranePoints& q = m.Lattice;
    const Point4* centre[2] = {&q.BoomHeadSheaveOnePage, &q.BoomHeadSheaveTwoPage};
    const float radius[2] = {m.BoomHeadSheaves.Radius1, m.BoomHeadSheaves.Radius2};
    for (int n = 0; n < 2; ++n) {
        const double r = radius[n] / c.DrawingScale;
        const Point4& p = *centre[n];
        if (IsCadTarget(&t)) {
            const Point4 a{p.x, p.y, p.z + static_cast<float>(r * 0.3), 1.0f};
            const Point4 b{p.x, p.y, p.z - static_cast<float>(r * 0.3), 1.0f};
            CadAddCylinder(&t, a, b, r, colour, true, true);
        } else if (viewMode == kElevationView) {
            t.DrawWidth = 1.0f;
            t.Circle(p.x, p.y, r, colour, 0.0, 0.0, 1.0);
        } else {
            t.DrawWidth = AtLeastOne(static_cast<float>(c.LineWidthFactor * r * 0.6));
            t.Line(p.x - r, p.z, p.x + r, p.z, colour);
        }
    }
    if (!IsCadTarget(&t)) t.DrawWidth = 1.0f;
    return Status{};
}

} // namespace veltrano
