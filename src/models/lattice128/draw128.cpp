// Drawer of crane type 128. It draws the boxes, the counterweight, the house,
// the drum and its frames, the rollers, the car body and ring, the
// boom-hoist frame, the mast's pendants and backstays and the jib strut with
// its stays itself, and hands the crawlers, the upper frame, the cab, the
// mast, the boom, the jib and the head sheaves to the shared part drawers.
// Elevation draws in one of two painter's orders chosen by the heading, with
// the drum and the rollers placed by the folded heading; the plan draws in a
// fixed order from the ground up; the CAD document gets solids and lines.
#include "models/lattice128/model128.h"

#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "parts/discs.h"
#include "parts/lattice_parts.h"
#include "parts/part_pen.h"

#include <cmath>

namespace veltrano {

namespace {

constexpr Rgb kDarkGrey = RgbColor(70, 70, 70);
constexpr Rgb kLightGrey = RgbColor(155, 155, 155);
constexpr Rgb kWhite = RgbColor(255, 255, 255);

Point4 At(const Point4& p, float y) {
    return Point4{p.x, y, p.z, 1.0f};
}

struct Drawer {
    CraneTypeContext& c;
    DrawingTarget& t;
    bool printLike;
    WindowValues w;
    const LatticeCranePoints& q;
    const LatticeModelScalars& k;
    Rgb crane;
    std::int16_t view;
    std::int16_t variant;
    bool jib;
    float W1, W2, W3;

    void Line(const Point4& a, const Point4& b, Rgb colour) { PartLine(t, view, a, b, colour); }
    void Width(float width) { SetPartWidth(t, width); }
    // Upper-works list point n (counted as the page lists count them, from 1).
    Point4 U(int n) const { return TablePoint(q.UpperWorksPage, n - 1); }
    Point4 B12() const { return TablePoint(q.BoomPage, BoomHoistBlockCentre); }
    const Point4& Cw(int slot) const {
        switch (slot) {
        case 424:
            return q.CounterweightSideFrontLowRightPage;
        case 425:
            return q.CounterweightSideRearHighRightPage;
        case 426:
            return q.CounterweightSideRearLowLeftPage;
        default:
            return q.CounterweightSideFrontHighLeftPage;
        }
    }
    const Point4& MastHead(int side) const {
        return q.RearFramePinPage[static_cast<std::size_t>(side)];
    }
    const Point4& Chamfer(int i) const { return q.ChamferedBoxPage[static_cast<std::size_t>(i)]; }

    // ---- line groups
    void BoomHoistFrame() {
        Width(W2);
        Line(q.MastFootLeftPage, q.MastTopLeftPage, crane);
        Line(q.MastFootRightPage, q.MastTopRightPage, crane);
        Line(q.MastTopLeftPage, q.MastTopRightPage, crane);
        if (variant == 332) {
            Line(q.BoomHoistBlockLeftPage, q.BoomHoistBlockRightPage, crane);
        } else {
            Line(q.MastTopLeftPage, q.BoomHoistAnchorLeftPage, crane);
            Line(q.MastTopRightPage, q.BoomHoistAnchorRightPage, crane);
        }
    }
    void BoomHoistPosts() {
        Width(W3);
        const float y = q.UpperNoseTopLeftPage.y;
        Line(q.MastFootLeftPage, At(q.MastFootLeftPage, y), crane);
        Line(q.MastFootRightPage, At(q.MastFootRightPage, y), crane);
        Width(1.0f);
    }
    void Variant332Ropes() {
        if (variant != 332) return;
        Line(B12(), U(6), kBlack);
        Line(q.BoomHoistBlockLeftPage, q.BoomHoistAnchorLeftPage, kBlack);
        Line(q.BoomHoistBlockRightPage, q.BoomHoistAnchorRightPage, kBlack);
    }
    void MastBackstays() {
        Width(W2);
        const float y = q.RearBoxPage[1].y;
        Line(MastHead(0), At(MastHead(0), y), crane);
        Line(MastHead(1), At(MastHead(1), y), crane);
        Width(1.0f);
    }
    void CabSupports() {
        Width(W2);
        Line(q.UpperPrismAPage[3], U(4), crane);
        Line(q.UpperPrismAPage[4], U(4), crane);
        Width(1.0f);
    }
    void DrumFrames() {
        Width(W2);
        const auto& f = q.DrumFramesPage;
        Line(f[0], f[2], crane);
        Line(f[1], f[3], crane);
        Line(f[4], f[6], crane);
        Line(f[5], f[7], crane);
        Width(1.0f);
    }
    void BoomPendants() {
        Line(q.BoomHeadTopLeftPage, MastHead(0), kBlack);
        Line(q.BoomHeadTopRightPage, MastHead(1), kBlack);
    }
    void JibStays() {
        Line(q.JibTipLeftTopPage, q.JibStrutTopLeftPage, kBlack);
        Line(q.JibTipRightTopPage, q.JibStrutTopRightPage, kBlack);
        Line(q.JibBackstayAnchorLeftPage, q.JibStrutTopLeftPage, kBlack);
        Line(q.JibBackstayAnchorRightPage, q.JibStrutTopRightPage, kBlack);
    }
    void JibStrut() {
        Width(W1);
        const auto& s = q.JibStrutBoxPage; // base ring 0-3, shoulder ring 4-7
        const Point4 &top1 = q.JibStrutTopLeftPage, &top2 = q.JibStrutTopRightPage;
        Line(s[4], top1, crane);
        Line(s[5], top1, crane);
        Line(s[6], top2, crane);
        Line(s[7], top2, crane);
        for (std::size_t i = 0; i < 4; ++i)
            Line(s[4 + i], s[4 + (i + 1) % 4], crane);
        for (std::size_t i = 0; i < 4; ++i)
            Line(s[i], s[4 + i], crane);
        for (std::size_t i = 0; i < 4; ++i)
            Line(s[i], s[(i + 1) % 4], crane);
        Line(s[0], q.JibStrutFootPinLeftPage, crane);
        Line(s[1], q.JibStrutFootPinLeftPage, crane);
        Line(s[2], q.JibStrutFootPinRightPage, crane);
        Line(s[3], q.JibStrutFootPinRightPage, crane);
        Width(1.0f);
    }
    void JibStrutGroup() {
        if (!jib) return;
        JibStays();
        JibStrut();
    }
    // Three faces of a box given by four corners, consecutive corners
    // spanning one vertical face.
    template <std::size_t N> void BlockFaces(const std::array<Point4, N>& p, std::size_t first) {
        PartFilledBox(t, p[first], p[first + 1], crane);
        PartFilledBox(t, p[first + 1], p[first + 2], crane);
        PartFilledBox(t, p[first + 3], p[first], crane);
    }
    void HouseFaces() {
        PartFilledBox(t, U(8), U(9), crane);
        PartFilledBox(t, U(9), U(10), crane);
        PartFilledBox(t, U(10), U(11), crane);
        PartFilledBox(t, U(11), U(8), crane);
    }
    void CounterweightFaces() {
        const Point4 loop[8] = {Cw(427), U(15), U(12), Cw(424), Cw(425), U(13), U(14), Cw(426)};
        for (int i = 0; i < 8; ++i)
            PartFilledBox(t, loop[i], loop[(i + 1) % 8], crane);
    }
    void CarBodyElevation() {
        const Point4& g = q.BasePositionPage;
        const double x = g.x, y = g.y;
        t.Box(x + k.CarBodyOuterRadius, y, x - k.CarBodyOuterRadius, y + k.CarBodyHeight, kBlack,
              true);
        t.FillColor = kDarkGrey;
        t.Box(x + k.RingOuterRadius, y + k.CarBodyHeight, x - k.RingOuterRadius,
              y + k.CarBodyHeight + k.RingThickness, kDarkGrey, true);
        t.FillColor = kBlack;
    }
    void ChamferStruts() {
        Width(W2);
        Line(q.UpperNoseTopLeftPage, Point4{Chamfer(7).x, Chamfer(6).y, Chamfer(7).z, 1.0f}, crane);
        Line(q.UpperNoseTopRightPage, Chamfer(6), crane);
        Width(1.0f);
    }

    // ---- discs
    void Disc(const Point4& centre, float radius, float half, Rgb colour, float angle) {
        const DiscView dv{view, c.Pose->SwingAngle, c.DrawingScale};
        DrawDisc(t, dv, centre, radius, half, printLike, w, colour, angle, 0, false);
    }
    // Roller i of RollersPage (0: front second side, 1: front first side, 2:
    // rear first side, 3: rear second side). Rollers without a diameter are
    // not drawn.
    void Roller(int i) {
        if (!(k.RollerRadius > 0.0f)) return;
        static constexpr float kAngles[4] = {-120.0f, 120.0f, -120.0f, 120.0f};
        Disc(q.RollersPage[static_cast<std::size_t>(i)], k.RollerRadius, k.RollerHalfWidth,
             kLightGrey, c.Pose->CarrierAngle + kAngles[i]);
    }
    void Drum() {
        const auto ds = static_cast<float>(c.DrawingScale);
        Disc(q.DrumCentrePage, k.DrumRadius * ds, k.DrumHalfWidth * ds, kDarkGrey,
             c.Pose->CarrierAngle + 180.0f);
    }

    // ---- shared parts
    void Crawlers() { DrawCrawlers(c, t, view, printLike, w, crane); }
    void UpperFrame() { DrawLatticeUpperFrame(c, t, view, printLike, w, crane); }
    void Cab() { DrawLatticeUpperWorks(c, t, view, printLike, w, crane); }
    void Mast() {
        DrawLatticeRearFrame(c, t);
        Width(1.0f);
    }
    void Sheaves() { DrawMainHeadSheaves(c, t, view, crane, jib); }

    float Heading() const { return WrapAngle180(c.Pose->CarrierAngle + c.Pose->SwingAngle); }
    float Folded() const { return FoldAngle180(c.Pose->SwingAngle + c.Pose->CarrierAngle); }

    void BoomInFront() {
        const bool far = Folded() > 90.0f;
        Roller(far ? 2 : 3);
        BlockFaces(q.SideBoxesPage, 0);
        BlockFaces(q.SideBoxesPage, 4);
        BlockFaces(q.RearBoxPage, 0);
        MastBackstays();
        Cab();
        CabSupports();
        if (variant == 332) {
            Width(1.0f);
            Variant332Ropes();
        }
        BoomHoistFrame();
        BoomHoistPosts();
        UpperFrame();
        HouseFaces();
        CounterweightFaces();
        if (!far) Drum();
        BlockFaces(q.CornerBoxPage, 0);
        Crawlers();
        if (far) Drum();
        DrumFrames();
        Mast();
        Roller(far ? 3 : 2);
        CarBodyElevation();
        if (!far) {
            Roller(0);
            BlockFaces(q.ChamferedBoxPage, 0);
            Roller(1);
        } else {
            Roller(1);
            BlockFaces(q.ChamferedBoxPage, 0);
            Roller(0);
        }
        JibStrutGroup();
        BoomPendants();
        DrawLatticeBoom(c, t);
        DrawLatticeJib(c, t);
        Width(1.0f);
        Sheaves();
    }
    void BoomBehind() {
        const float f = Folded();
        const bool far = f > 90.0f;
        Roller(far ? 2 : 3);
        Sheaves();
        Width(W1);
        DrawLatticeJib(c, t);
        DrawLatticeBoom(c, t);
        Width(1.0f);
        BoomPendants();
        JibStrutGroup();
        if (!far) {
            Roller(0);
            if (f > 78.5f) Roller(1);
            BlockFaces(q.ChamferedBoxPage, 0);
            if (f <= 78.5f) Roller(1);
        } else {
            Roller(1);
            BlockFaces(q.ChamferedBoxPage, 0);
            ChamferStruts();
            Roller(0);
        }
        Mast();
        Crawlers();
        CarBodyElevation();
        if (!far) Drum();
        BlockFaces(q.CornerBoxPage, 0);
        UpperFrame();
        if (variant == 332) {
            Width(1.0f);
            Variant332Ropes();
        }
        BoomHoistFrame();
        BoomHoistPosts();
        MastBackstays();
        if (far) Drum();
        DrumFrames();
        CounterweightFaces();
        HouseFaces();
        CabSupports();
        Cab();
        BlockFaces(q.RearBoxPage, 0);
        BlockFaces(q.SideBoxesPage, 4);
        BlockFaces(q.SideBoxesPage, 0);
        Roller(far ? 3 : 2);
    }

    void Quad(const Point4& a, const Point4& b, const Point4& c4, const Point4& d, Rgb colour) {
        PartFilledQuad(t, w, a, b, c4, d, colour);
    }
    template <std::size_t N> void QuadOf(const std::array<Point4, N>& p, std::size_t first) {
        Quad(p[first], p[first + 1], p[first + 2], p[first + 3], crane);
    }
    void CarBodyPlan() {
        const Point4& g = q.BasePositionPage;
        t.fillStyle = FillStyle::Solid;
        t.FillColor = kBlack;
        const struct {
            float radius;
            Rgb colour;
        } rings[4] = {{k.CarBodyOuterRadius, kBlack},
                      {k.RingOuterRadius, kDarkGrey},
                      {k.RingInnerRadius, kBlack},
                      {k.CarBodyInnerRadius, kWhite}};
        for (const auto& r : rings) {
            t.FillColor = r.colour;
            t.Circle(g.x, g.z, std::fabs(r.radius), r.colour, 0.0, 0.0, 0.94);
        }
        t.fillStyle = FillStyle::Transparent;
    }
    void TracksPlan() {
        const Point4& d = q.BasePositionPage;
        const Matrix4& carrier = c.Model->Matrices.CarrierMatrix();
        for (std::size_t pair = 0; pair < 2; ++pair) {
            const Point4& p = q.CrawlerTrackCorners[2 * pair];
            const Point4& r = q.CrawlerTrackCorners[2 * pair + 1];
            auto corner = [&](float x, float z) {
                return TransformToPage(carrier, Point4{x, 0.0f, z, 1.0f}, c.Origin);
            };
            const Point4 c1 = corner(d.x - p.x, d.z - p.z), c2 = corner(d.x - p.x, d.z - r.z);
            const Point4 c3 = corner(d.x - r.x, d.z - r.z), c4 = corner(d.x - r.x, d.z - p.z);
            Quad(c1, c2, c3, c4, kDarkGrey);
            Width(2.0f);
            Line(c1, c2, kDarkGrey);
            Line(c2, c3, kDarkGrey);
            Line(c3, c4, kDarkGrey);
            Line(c4, c1, kDarkGrey);
            Width(1.0f);
        }
    }
    void BoomHoistFrameLines(Rgb colour) {
        if (variant == 332) {
            Line(q.BoomHoistBlockLeftPage, q.BoomHoistBlockRightPage, colour);
        } else {
            Line(q.MastTopLeftPage, q.BoomHoistAnchorLeftPage, colour);
            Line(q.MastTopRightPage, q.BoomHoistAnchorRightPage, colour);
        }
        Line(q.MastFootLeftPage, q.MastTopLeftPage, colour);
        Line(q.MastFootRightPage, q.MastTopRightPage, colour);
        Line(q.MastTopLeftPage, q.MastTopRightPage, colour);
    }
    void Plan() {
        CarBodyPlan();
        TracksPlan();
        Crawlers();
        Roller(2);
        Roller(3);
        Roller(0);
        Roller(1);
        DrumFrames();
        QuadOf(q.RearBoxPage, 0);
        QuadOf(q.SideBoxesPage, 4);
        QuadOf(q.SideBoxesPage, 0);
        QuadOf(q.CornerBoxPage, 0);
        Quad(Chamfer(0), Chamfer(1), Chamfer(6), Chamfer(5), crane);
        Quad(Chamfer(3), Chamfer(2), Chamfer(7), Chamfer(4), crane);
        Quad(Chamfer(5), Chamfer(6), Chamfer(7), Chamfer(4), crane);
        Drum();
        UpperFrame();
        Quad(U(12), Cw(424), Cw(425), U(13), crane);
        Quad(U(12), U(13), U(14), U(15), crane);
        Quad(U(14), Cw(426), Cw(427), U(15), crane);
        Quad(U(11), U(8), U(9), U(10), crane);
        Cab();
        if (variant == 332) {
            Width(1.0f);
            Variant332Ropes();
        }
        Width(W3);
        BoomHoistFrameLines(kBlack);
        Width(W2);
        BoomHoistFrameLines(crane);
        Width(1.0f);
        Mast();
        if (jib) JibStrut();
        DrawLatticeBoom(c, t);
        Width(1.0f);
        Sheaves();
        DrawLatticeJib(c, t);
        Width(1.0f);
        if (jib) JibStays();
    }

    // ---- the CAD document
    void Cylinder(const Point4& a, const Point4& b, double radius, Rgb colour, bool ownBlock) {
        CadAddCylinder(&t, a, b, radius, colour, ownBlock, ownBlock);
    }
    // A level cylinder about the centre, its axis turned to the plan angle.
    void LevelCylinder(const Point4& centre, double halfLength, double radius, Rgb colour,
                       float angle) {
        const double phi = DegToRad(static_cast<double>(angle));
        const auto dx = static_cast<float>(halfLength * std::sin(phi));
        const auto dz = static_cast<float>(halfLength * std::cos(phi));
        Cylinder(Point4{centre.x + dx, centre.y, centre.z + dz, 1.0f},
                 Point4{centre.x - dx, centre.y, centre.z - dz, 1.0f}, radius, colour, true);
    }
    // An upright block from four plan corners: q1 and q4 between h1 and h1b,
    // q2 and q3 between h2 and h2b.
    void Prism(const Point4& q1, const Point4& q2, const Point4& q3, const Point4& q4, float h1,
               float h1b, float h2, float h2b) {
        CadAddBox(&t, At(q1, h1), At(q2, h2), At(q4, h1), At(q3, h2), At(q1, h1b), At(q2, h2b),
                  At(q4, h1b), At(q3, h2b), crane);
    }
    template <std::size_t N> void PrismOf(const std::array<Point4, N>& p, std::size_t i) {
        Prism(p[i], p[i + 1], p[i + 2], p[i + 3], p[i + 1].y, p[i].y, p[i + 3].y, p[i + 2].y);
    }
    void Cad() {
        if (k.RollerRadius > 0.0f) {
            static constexpr struct {
                int roller;
                float offset;
            } kOrder[4] = {{2, -120.0f}, {3, 120.0f}, {0, -120.0f}, {1, 120.0f}};
            for (const auto& r : kOrder)
                LevelCylinder(q.RollersPage[static_cast<std::size_t>(r.roller)],
                              k.RollerHalfWidth / c.DrawingScale, k.RollerRadius / c.DrawingScale,
                              kLightGrey, (c.Pose->CarrierAngle + r.offset) + c.Pose->SwingAngle);
        }
        PrismOf(q.SideBoxesPage, 0);
        PrismOf(q.SideBoxesPage, 4);
        PrismOf(q.RearBoxPage, 0);
        MastBackstays();
        Cab();
        CabSupports();
        if (variant == 332) Variant332Ropes();
        BoomHoistFrame();
        BoomHoistPosts();
        UpperFrame();
        Prism(U(8), U(9), U(10), U(11), U(8).y, U(9).y, U(10).y, U(11).y);
        Prism(Cw(425), U(13), U(14), Cw(426), Cw(425).y, Cw(426).y, U(14).y, U(13).y);
        Prism(U(12), Cw(424), Cw(427), U(15), U(15).y, U(12).y, Cw(424).y, Cw(427).y);
        Prism(Cw(424), Cw(425), Cw(426), Cw(427), Cw(425).y, Cw(424).y, Cw(427).y, Cw(426).y);
        LevelCylinder(q.DrumCentrePage, k.DrumHalfWidth, k.DrumRadius, kDarkGrey,
                      (c.Pose->CarrierAngle + 180.0f) + c.Pose->SwingAngle);
        Prism(q.CornerBoxPage[0], q.CornerBoxPage[1], q.CornerBoxPage[2], q.CornerBoxPage[3],
              q.CornerBoxPage[0].y, q.CornerBoxPage[1].y, q.CornerBoxPage[2].y,
              q.CornerBoxPage[3].y);
        Crawlers();
        DrumFrames();
        Mast();
        {
            const Point4& b = q.BasePositionPage;
            const float g = b.y, h = g + k.CarBodyHeight, top = h + k.RingThickness;
            auto upright = [&](float bottom, double upper, float radius, Rgb colour) {
                Cylinder(At(b, bottom), At(b, static_cast<float>(upper)), radius, colour, false);
            };
            upright(g, h, k.CarBodyOuterRadius, kBlack);
            upright(h, top + 0.1, k.RingOuterRadius, kDarkGrey);
            upright(h, top + 0.2, k.RingInnerRadius, kBlack);
            upright(g, top + 0.3, k.CarBodyInnerRadius, kWhite);
        }
        Prism(Chamfer(0), Chamfer(1), Chamfer(2), Chamfer(3), Chamfer(0).y, Chamfer(1).y,
              Chamfer(2).y, Chamfer(3).y);
        JibStrutGroup();
        BoomPendants();
        DrawLatticeBoom(c, t);
        DrawLatticeJib(c, t);
        Width(1.0f);
        Sheaves();
    }
};

} // namespace

Status DrawCrane128(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    if (!c.Model || !c.Lift || !c.Pose)
        return AppError{errnum::InvalidCall, "The crane cannot be drawn: it has no model."};
    CraneModelState& m = *c.Model;
    // A crane whose last pose failed (bad scale, missing dimensions) has no
    // points of its own; drawing them would show another crane or nothing sane.
    if (!m.GeometryValid || m.ScaledDimensions.size() <= kModel128LastEntry)
        return AppError{errnum::InvalidCall, "The lattice crawler crane with mast strut (type "
                                             "128) was not posed, so it is not drawn."};
    WindowValues w;
    SetupDrawingScale(&t, printLike, w);
    SelectHoistPoint(c, false);
    const float L = c.LineWidthFactor * m.ScaledDimensions[36];
    Drawer d{c,
             t,
             printLike,
             w,
             m.Lattice,
             m.LatticeScalars,
             c.LatticeCraneColor,
             c.ViewMode,
             m.LatticeScalars.CraneModelVariant,
             c.Lift->FixedJibLength != 0.0f,
             AtLeastOne(L),
             AtLeastOne(L + L),
             AtLeastOne(L * 3.0f)};
    if (IsCadTarget(&t)) {
        d.Cad();
        SetCadLineWidth(1.0f);
    } else if (c.ViewMode == kElevationView) {
        if (d.Heading() > 0.0f)
            d.BoomInFront();
        else
            d.BoomBehind();
    } else {
        d.Plan();
    }
    return Status{};
}

} // namespace veltrano
