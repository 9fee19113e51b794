#include "collision/crane_parts.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/angles.h"
#include "geometry/matrix4.h"
#include "geometry/side_panels.h"
#include "scene/crane_type_registry.h"
#include "settings/program_values.h"
#include "text/program_texts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace veltrano {

CranePartInputs CranePartInputsOf(const CraneChoice& choice, const CraneData& data,
                                  float lineWidthFactor) {
    CranePartInputs c;
    c.TypeCode = choice.CraneTypeCode;
    c.FixedJibLength = choice.FixedJibLength;
    c.LuffingJibLength = choice.LuffingJibLength;
    c.LineWidthFactor = lineWidthFactor;
    c.HeadSectionAngle = data.ConfigurationParameters.f;
    const auto& dv = data.DimensionVector;
    if (CraneTraitsOf(c.TypeCode).PartOptionFromEntry81 && dv.size() > 81) c.PartOption = dv[81];
    return c;
}

std::array<Point4, 8> BoxFromAlternateCorners(const Point4& a, const Point4& b, const Point4& c,
                                              const Point4& d) {
    const Point4 m{(a.x + b.x + c.x + d.x) / 4, (a.y + b.y + c.y + d.y) / 4,
                   (a.z + b.z + c.z + d.z) / 4, a.w};
    auto opposite = [&](const Point4& p) {
        return Point4{2 * m.x - p.x, 2 * m.y - p.y, 2 * m.z - p.z, p.w};
    };
    // With a, b, c, d the front-low-left, rear-high-left, rear-low-right and
    // front-high-right corners: the left face first (front low, front high,
    // rear high, rear low), then the right face in the same order.
    return {a, opposite(c), b, opposite(d), opposite(b), d, opposite(a), c};
}

void MeasureLatticeCrawlers(PartRunner& run, const CraneModelState& model) {
    const auto& sd = model.ScaledDimensions;
    // A carrier crane has no crawlers.
    if (HasBuiltInPart(model.BuiltInPartOption) || model.HasCarrier || sd.size() <= 3) return;
    // Each track is the box the crawler drawer draws between its tumbler
    // axes, widened at the ends by the tumbler radius.
    const PageTable<5>& X = model.Lattice.CrawlerPage;
    const float r = sd[3];
    const PageOrigin origin{run.in.view.ViewOriginX, run.in.view.ViewOriginY,
                            run.in.view.ViewOriginZ};
    const Matrix4& m = model.Matrices.CarrierMatrix();
    for (const auto& t : {std::array<std::size_t, 2>{1, 2}, std::array<std::size_t, 2>{3, 4}}) {
        const float x0 = X.X[t[0]] - X.X[0] - r, x1 = X.X[t[1]] - X.X[0] + r;
        const float z0 = X.Z[0] - X.Z[t[0]], z1 = X.Z[0] - X.Z[t[1]];
        std::array<Point4, 8> c{};
        std::size_t n = 0;
        for (float x : {x1, x0})
            for (float y : {2 * r, 0.0f})
                for (float z : {z0, z1})
                    c[n++] = TransformToPage(m, {x, y, z, 1.0f}, origin);
        run.Part(c);
    }
}

void MeasureLatticeBoomBodyAndHead(PartRunner& run, const LatticeCranePoints& q) {
    const std::array<Point4, 8> c = LatticeChordCorners(q.BoomPage);
    run.Part(c);
    run.Part({c[0], c[1], c[2], c[3], q.BoomHeadTopLeftPage, q.BoomHeadTopRightPage,
              q.BoomHeadBottomLeftPage, q.BoomHeadBottomRightPage});
}

void MeasureLatticeBoomFoot(PartRunner& run, const LatticeCranePoints& q) {
    const std::array<Point4, 8> c = LatticeChordCorners(q.BoomPage);
    run.Part({c[4], c[5], c[6], c[7], q.BoomFootPinLeftPage, q.BoomFootPinRightPage,
              q.BoomFootPinLeftPage, q.BoomFootPinRightPage});
}

void MeasureLatticeJibOnBoomHead(PartRunner& run, const LatticeCranePoints& q,
                                 const Point4& tipLeftTop, const Point4& tipRightTop,
                                 const Point4& tipLeftLow, const Point4& tipRightLow) {
    const std::array<Point4, 8> c = LatticeChordCorners(q.BoomTipPage);
    run.Part(c);
    run.Part({c[0], c[1], c[2], c[3], tipLeftTop, tipRightTop, tipLeftLow, tipRightLow});
    // The lacing of the head runs to the tip's four corners, wherever the
    // outline ends.
    const std::array<Point4, 4> drawnTip{tipLeftTop, tipRightTop, tipLeftLow, tipRightLow};
    const std::array<Point4, 4> lacedTip{q.JibTipLeftTopPage, q.JibTipRightTopPage,
                                         q.JibTipLeftBottomPage, q.JibTipRightBottomPage};
    if (lacedTip != drawnTip)
        run.Part({c[0], c[1], c[2], c[3], lacedTip[0], lacedTip[1], lacedTip[2], lacedTip[3]});
    run.Part({c[4], c[5], c[6], c[7], q.JibFootLeftPage, q.JibFootRightPage, q.JibFootLeftPage,
              q.JibFootRightPage});
}

void MeasurePlanPrism(PartRunner& run, const Point4& a, const Point4& b, const Point4& c,
                      const Point4& d) {
    const float low = std::min(std::min(a.y, b.y), std::min(c.y, d.y));
    const float high = std::max(std::max(a.y, b.y), std::max(c.y, d.y));
    auto at = [](const Point4& p, float y) { return Point4{p.x, y, p.z, 1.0f}; };
    run.Part({at(a, low), at(b, low), at(c, low), at(d, low), at(a, high), at(b, high), at(c, high),
              at(d, high)});
}

void MeasureLatticeMember(PartRunner& run, const std::array<Point4, 8>& c,
                          const std::array<Point4, 4>& head, const std::array<Point4, 4>& foot) {
    run.Part(c);
    run.Part({c[0], c[1], c[2], c[3], head[0], head[1], head[2], head[3]});
    run.Part({c[4], c[5], c[6], c[7], foot[0], foot[1], foot[2], foot[3]});
}

void MeasureStrutFrame(PartRunner& run, const Point4& f1, const Point4& f2,
                       const std::array<Point4, 8>* box, const Point4& t1, const Point4& t2) {
    if (!box) {
        run.Segment(f1, t1);
        run.Segment(f2, t2);
        run.Segment(t1, t2);
        return;
    }
    const auto& R = *box;
    run.Part(R);
    run.Part({f1, f1, f2, f2, R[4], R[5], R[6], R[7]});
    run.Part({R[0], R[1], R[2], R[3], t1, t1, t2, t2});
}

void MeasureLatticeUpperWorks(PartRunner& run, const LatticeCranePoints& q) {
    const auto& A = q.UpperPrismAPage;
    const auto& B = q.UpperPrismBPage;
    run.Part({B[2], A[2], B[3], A[3], B[5], A[5], B[4], A[4]});
    run.Part({B[1], A[1], B[2], A[2], B[0], A[0], B[5], A[5]});
}

void MeasureLatticeCounterweight(PartRunner& run, const LatticeCranePoints& q) {
    // The eight corners go round the plan outline, each written at one of
    // the two heights only; the block is the prism of that octagon from the
    // lower height to the upper, measured as three four-sided prisms that
    // together cover it.
    const auto Up = [&](int slot) {
        const auto i = static_cast<std::size_t>(slot);
        return Point4{q.UpperWorksPage.X[i], q.UpperWorksPage.Y[i], q.UpperWorksPage.Z[i], 1.0f};
    };
    const Point4 v[8] = {q.CounterweightSideFrontHighLeftPage, Up(CounterweightFrontFaceLowLeft),
                         Up(CounterweightFrontFaceHighRight),  q.CounterweightSideFrontLowRightPage,
                         q.CounterweightSideRearHighRightPage, Up(CounterweightRearFaceLowRight),
                         Up(CounterweightRearFaceHighLeft),    q.CounterweightSideRearLowLeftPage};
    const float low = std::min(v[0].y, v[1].y), high = std::max(v[0].y, v[1].y);
    auto piece = [&](int i, int j, int k, int l) {
        Point4 a = v[i], b = v[j], c = v[k], d = v[l];
        a.y = low;
        b.y = high; // the prism spans both heights whatever the corners hold
        c.y = low;
        d.y = high;
        MeasurePlanPrism(run, a, b, c, d);
    };
    piece(0, 1, 2, 3);
    piece(3, 4, 5, 6);
    piece(6, 7, 0, 3);
}

bool ScaledEntryMissing(const CraneModelState& model, int entry, CheckResult& failure) {
    const auto& sd = model.ScaledDimensions;
    if (sd.size() > static_cast<std::size_t>(entry)) return false;
    failure = CheckResult{};
    failure.answer = CheckAnswer::Failed;
    failure.reason =
        FillText(ProgramText(ProgramTextId::ClearanceDimensionEntryBeyond),
                 {std::to_string(entry), std::to_string(sd.empty() ? 0 : sd.size() - 1)});
    return true;
}

namespace {

template <std::size_t N> Point4 FromTable(const PageTable<N>& t, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    return Point4{t.X[i], t.Y[i], t.Z[i], 1.0f};
}

} // namespace

CheckResult CheckLattice126Parts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane) {
    CheckResult r;
    if (ScaledEntryMissing(model, 36, r) || ScaledEntryMissing(model, 64, r)) return r;
    const auto& sd = model.ScaledDimensions;
    const LatticeCranePoints& q = model.Lattice;
    PartRunner run{s, in, load, objects, cache, {}};
    // Part widths: the lattice chord width of the drawers, a fraction or a
    // multiple of it, or the 1-pixel rope width.
    const float w36 = crane.LineWidthFactor * sd[36];
    auto width = [&](float times) {
        s.CollidingPartWidth = static_cast<std::int32_t>(std::nearbyint(AtLeastOne(times * w36)));
    };
    // Frames and counterweight: doubled in plan, 1 once a clearance is set.
    auto frameWidth = [&] {
        if (in.CollisionClearance != 0.0f)
            s.CollidingPartWidth = 1;
        else
            width(in.view.ViewMode == kPlanView ? 2.0f : 1.0f);
    };
    auto seg = [&](const Point4& a, const Point4& b) { run.Segment(a, b); };
    width(1);

    // The two crawler tracks; a crane carrying the built-in crawler part has
    // other tracks, not measured here.
    run.Test("CheckCrawlerCollisions");
    MeasureLatticeCrawlers(run, model);

    // Upper works: the six-sided profile as two boxes.
    run.Test("CheckUpperWorksCollisions");
    width(1 / 1.25f);
    MeasureLatticeUpperWorks(run, q);

    // Counterweight (the prism of the octagon its eight corners trace) and
    // the tail box, then the mast (gantry) and its posts down to the raised
    // front.
    run.Test("CheckCounterweightCollisions");
    frameWidth();
    MeasureLatticeCounterweight(run, q);
    const auto Up = [&](int slot) { return FromTable(q.UpperWorksPage, slot); };
    run.Part(BoxFromAlternateCorners(Up(TailBoxFrontLowLeft), Up(TailBoxRearHighLeft),
                                     Up(TailBoxRearLowRight), Up(TailBoxFrontHighRight)));
    width(2);
    seg(q.MastFootLeftPage, q.MastTopLeftPage);
    seg(q.MastFootRightPage, q.MastTopRightPage);
    seg(q.MastTopLeftPage, q.MastTopRightPage);
    const float noseY = q.UpperNoseTopLeftPage.y;
    for (const Point4* f : {&q.MastFootLeftPage, &q.MastFootRightPage})
        seg(*f, Point4{f->x, noseY, f->z, 1.0f});

    // The side panels the crane has, in the width the test before left.
    run.Test("CheckSidePanelCollisions");
    {
        const auto& sp = model.Points.SidePanelPagePoints;
        for (int k = 0; k < 4; ++k) {
            if (!(model.Points.SidePanelsWritten >> k & 1u)) continue;
            if (GetSidePanelWidth(sd, crane.TypeCode, k + 1) == 0.0f) continue; // not drawn either
            const auto i = static_cast<std::size_t>(4 * k);
            run.Part(
                {sp[i], sp[i + 1], sp[i], sp[i + 1], sp[i + 3], sp[i + 2], sp[i + 3], sp[i + 2]});
        }
    }

    // Boom body (head chord corners to butt chord corners), then the boom
    // suspension as the drawer draws it: pendants from the mast top (or the
    // boom-hoist block) to the boom head, the mast backstays and, on the mast
    // variant, the boom-hoist lines. All measured against the load with the
    // boom; only the body is a boom part under Boom / Jib Only.
    run.Test("CheckLatticeBoomCollisions");
    {
        const TestingFlagScope toLoad(s.TestingBoomToLoad);
        width(1);
        {
            const TestingFlagScope boom(s.TestingBoomPart);
            MeasureLatticeBoomBodyAndHead(run, q);
        }
        MeasureLatticeBoomFoot(run, q);
        s.CollidingPartWidth = 1;
        if (model.LatticeScalars.CraneModelVariant == 332) {
            seg(FromTable(q.BoomPage, BoomHoistBlockCentre), Up(BoomHoistAnchorCentre));
            seg(q.BoomHoistBlockLeftPage, q.BoomHoistAnchorLeftPage);
            seg(q.BoomHoistBlockRightPage, q.BoomHoistAnchorRightPage);
            seg(q.BoomHoistBlockLeftPage, q.BoomHoistBlockRightPage);
            seg(q.BoomHoistBlockLeftPage, q.BoomHeadTopLeftPage);
            seg(q.BoomHoistBlockRightPage, q.BoomHeadTopRightPage);
        } else {
            seg(q.MastTopLeftPage, q.BoomHoistAnchorLeftPage);
            seg(q.MastTopRightPage, q.BoomHoistAnchorRightPage);
            seg(q.MastTopLeftPage, q.BoomHeadTopLeftPage);
            seg(q.MastTopRightPage, q.BoomHeadTopRightPage);
        }
    }

    // The upper frame: its box and, when the crane has one (entries 62 to
    // 64 not all 0), the raised front as the wedge the frame drawer draws.
    // The box is measured either way; without a raised front it keeps the
    // width the test before left.
    run.Test("CheckUpperFrameCollisions");
    const bool raisedFront = sd[62] != 0.0f || sd[63] != 0.0f || sd[64] != 0.0f;
    if (raisedFront) frameWidth();
    const Point4 F1 = Up(UpperBoxFrontLowLeft), F2 = Up(UpperBoxRearHighLeft),
                 F3 = Up(UpperBoxRearLowRight), F4 = Up(UpperBoxFrontHighRight);
    run.Part(BoxFromAlternateCorners(F1, F2, F3, F4));
    if (raisedFront) {
        // x and z of a, y of b: the front's low corner under its high one.
        auto xzy = [](const Point4& a, const Point4& b) { return Point4{a.x, b.y, a.z, 1.0f}; };
        run.Part({xzy(F4, F3), F1, F4, xzy(F1, F2), q.UpperNoseTopRightPage, q.UpperNoseTopLeftPage,
                  q.UpperNoseBaseRightPage, q.UpperNoseBaseLeftPage});
    }

    // Fixed jib: its body, its strut, the pendants to the jib tip and the
    // backstays. A jib is posed for any length that is not 0.
    if (crane.FixedJibLength != 0.0f) {
        run.Test("CheckJibCollisions");
        const TestingFlagScope jib(s.TestingJibPart);
        width(1);
        MeasureLatticeJibOnBoomHead(run, q, q.JibTipLeftPage, q.JibTipRightPage, q.JibTipLeftPage,
                                    q.JibTipRightPage);
        seg(q.JibFootLeftPage, q.JibStrutTopLeftPage);
        seg(q.JibFootRightPage, q.JibStrutTopRightPage);
        seg(q.JibStrutTopLeftPage, q.JibStrutTopRightPage);
        s.CollidingPartWidth = 1;
        seg(q.JibTipLeftPage, q.JibStrutTopLeftPage);
        seg(q.JibTipRightPage, q.JibStrutTopRightPage);
        seg(q.JibBackstayAnchorLeftPage, q.JibStrutTopLeftPage);
        seg(q.JibBackstayAnchorRightPage, q.JibStrutTopRightPage);
    }
    return run.result;
}

CheckResult CheckCraneParts(CollisionState& s, const MeasureInputs& in, const PartLoadInputs& load,
                            const SiteObjectsState& objects, SiteSolidCache& cache,
                            const CraneModelState& model, const CranePartInputs& crane) {
    CheckResult r;
    if (!model.GeometryValid) {
        r.answer = CheckAnswer::Failed;
        r.reason = ProgramText(ProgramTextId::ClearanceCraneNotPosed);
        return r;
    }
    switch (CraneTraitsOf(crane.TypeCode).PartTest) {
    case PartTestRule::Lattice126:
        r = CheckLattice126Parts(s, in, load, objects, cache, model, crane);
        break;
    case PartTestRule::Lattice127:
        r = CheckLattice127Parts(s, in, load, objects, cache, model, crane);
        break;
    case PartTestRule::Lattice128:
        r = CheckLattice128Parts(s, in, load, objects, cache, model, crane);
        break;
    case PartTestRule::Lattice129:
        r = CheckLattice129Parts(s, in, load, objects, cache, model, crane);
        break;
    case PartTestRule::Lattice130:
        r = CheckLattice130Parts(s, in, load, objects, cache, model, crane);
        break;
    case PartTestRule::Lattice131:
        r = CheckLattice131Parts(s, in, load, objects, cache, model, crane);
        break;
    case PartTestRule::LatticeCarrier:
        r = CheckLatticeCarrierParts(s, in, load, objects, cache, model, crane);
        break;
    case PartTestRule::Lattice139:
        r = CheckLattice139Parts(s, in, load, objects, cache, model, crane);
        break;
    case PartTestRule::Lattice140:
        r = CheckLattice140Parts(s, in, load, objects, cache, model, crane);
        break;
    case PartTestRule::Lattice141:
        r = CheckLattice141Parts(s, in, load, objects, cache, model, crane);
        break;
    case PartTestRule::Telescopic:
        r = CheckTelescopicParts(s, in, load, objects, cache, model, crane);
        break;
    case PartTestRule::Telescopic223:
        r = CheckTele223Parts(s, in, load, objects, cache, model, crane);
        break;
    case PartTestRule::Telescopic224:
        r = CheckTele224Parts(s, in, load, objects, cache, model, crane);
        break;
    case PartTestRule::Tower:
        r = CheckTowerParts(s, in, load, objects, cache, model, crane);
        break;
    case PartTestRule::None:
        r.answer = CheckAnswer::NotChecked;
        r.reason = FillText(ProgramText(ProgramTextId::ClearanceNotForCraneType),
                            {std::to_string(crane.TypeCode)});
        break;
    }
    s.TestingBoomPart = s.TestingJibPart = s.TestingBoomToLoad = s.TestingLoad = false;
    s.TestingHoistLines = false;
    s.UseCollidingEdge = s.SuppressCollidingPartDraw = s.MeasuringAgainstLoad = false;
    return r;
}

} // namespace veltrano
