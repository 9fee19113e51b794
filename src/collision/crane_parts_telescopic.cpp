#include "collision/crane_parts.h"
#include "collision/crane_parts_tele_steps.h"

#include "geometry/angles.h"
#include "scene/crane_type_registry.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace veltrano {

namespace {

// p with the height of h.
Point4 AtHeightOf(const Point4& p, const Point4& h) {
    return {p.x, h.y, p.z, p.w};
}

// The box over the plan corners 1..4 of `g` between the heights of its
// first and second corners, as the counterweight drawer draws it.
template <std::size_t N> std::array<Point4, 8> PlanBox(const std::array<Point4, N>& g) {
    const Point4 &a = g[0], &b = g[1], &c = g[2], &d = g[3];
    return {AtHeightOf(a, a), AtHeightOf(b, a), AtHeightOf(d, a), AtHeightOf(c, a),
            AtHeightOf(a, b), AtHeightOf(b, b), AtHeightOf(d, b), AtHeightOf(c, b)};
}

// Half a pen width, rounded, at least 1.
std::int32_t Halved(std::int32_t width) {
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(std::nearbyint(width / 2.0)));
}

} // namespace

CheckResult CheckTelescopicParts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane) {
    if (CheckResult r; ScaledEntryMissing(model, 55, r)) return r;
    const auto& sd = model.ScaledDimensions;
    const TelescopicCranePoints& g = model.Telescopic;
    PartRunner run{s, in, load, objects, cache, {}};
    const std::int32_t w35 = TelePartWidth(crane.LineWidthFactor, sd[35] / 1.25f);

    // The boom: the base section and every telescopic section it has.
    run.Test("CheckTeleBoomCollisions");
    s.CollidingPartWidth = w35;
    {
        const TestingFlagScope toLoad(s.TestingBoomToLoad);
        const TestingFlagScope boom(s.TestingBoomPart);
        for (std::size_t k = 0; k < kSectionBoxCount; ++k) {
            if (k > 0 && model.Telescoping.SectionExtensions[k - 1] == 0.0f) continue;
            run.Part(g.SectionBoxes[k].Page);
        }
    }
    // A telescopic crawler with a luffing jib measures its jib assembly as
    // its drawer draws it; the others their fixed jib.
    const CraneTypeTraits& type = CraneTraitsOf(crane.TypeCode);
    const bool crawlerLuffingJib = type.Crawler && type.LuffingJib;
    // The fixed jib: foot frame to middle frame, middle frame to head.
    if (!crawlerLuffingJib && crane.FixedJibLength > 0) {
        run.Test("CheckTeleFixedJibCollisions");
        const TestingFlagScope jib(s.TestingJibPart);
        const auto& F = g.JibFootPoints.Page;
        const auto& M = g.JibMidPoints.Page;
        const auto& H = g.JibHeadPoints.Page;
        run.Part({F[0], F[1], F[2], F[3], M[0], M[1], M[2], M[3]});
        run.Part({M[0], M[1], M[2], M[3], H[1], H[2], H[3], H[4]});
    }
    // The luffing-jib assembly of the telescopic crawler as its drawer draws it:
    // the jib from its foot frame to its head frame with the lines to its
    // tip and to the adapter's pivot, the strut from its tip frame to its foot
    // frame with its apex and foot lines, and the strut's three stays.
    if (crawlerLuffingJib && crane.LuffingJibLength != 0.0f) {
        run.Test("CheckTeleJibAssemblyCollisions");
        const TestingFlagScope jib(s.TestingJibPart);
        const auto& F = g.JibFootPoints.Page;
        const auto& M = g.JibMidPoints.Page;
        const auto& H = g.JibHeadPoints.Page;
        const auto& S = g.JibStrutPoints.Page;
        run.Part({F[0], F[1], F[2], F[3], H[1], H[2], H[3], H[4]});
        for (std::size_t k = 1; k <= 4; ++k)
            run.Segment(H[0], H[k]);
        run.Segment(M[2], F[0]);
        run.Segment(M[3], F[1]);
        run.Segment(M[2], F[2]);
        run.Segment(M[3], F[3]);
        run.Part({S[1], S[2], S[3], S[4], S[5], S[6], S[7], S[8]});
        for (std::size_t k = 1; k <= 4; ++k)
            run.Segment(S[0], S[k]);
        run.Segment(S[5], M[3]);
        run.Segment(S[6], M[3]);
        run.Segment(S[7], M[2]);
        run.Segment(S[8], M[2]);
        s.CollidingPartWidth = 1;
        run.Segment(S[9], g.StrutFootLinePoints.Page[0]);
        run.Segment(g.StrutForeLinePoints.Page[0], S[0]);
        run.Segment(S[0], g.StrutBackLinePoints.Page[0]);
        s.CollidingPartWidth = w35;
    }
    // The outriggers of a carrier standing on them, as their beams are drawn.
    const bool carrier = type.Carrier;
    if (carrier && !model.OutriggersRetracted) {
        run.Test("CheckOutriggerCollisions");
        s.CollidingPartWidth = TelePartWidth(crane.LineWidthFactor, sd[55]);
        if (in.CollisionClearance > 0) s.CollidingPartWidth = Halved(s.CollidingPartWidth);
        for (std::size_t k : {1u, 3u, 0u, 2u}) {
            const OutriggerRecord& o = model.OutriggerRecords[k];
            const Point4& root = o.BeamStartPage;
            const Point4& tip = o.BeamEndPage;
            const Point4 a{root.x, tip.y, root.z, 1};
            const Point4 b = o.BeamStyle != 0 ? Point4{tip.x, root.y, tip.z, 1} : tip;
            run.Part(SegmentPart(a, b).Corners);
        }
    }
    // The upper works: the deck, the cab prism as two boxes, the
    // counterweight block and box.
    run.Test("CheckTeleUpperWorksCollisions");
    s.CollidingPartWidth = TelePartWidth(
        crane.LineWidthFactor, sd[35] / 1.25f * (in.view.ViewMode == kPlanView ? 2.0f : 1.0f));
    if (in.CollisionClearance != 0.0f) s.CollidingPartWidth = Halved(s.CollidingPartWidth);
    {
        const auto& U = g.UpperWorksPoints.Page;
        run.Part(U);
        const auto& C = g.CabPoints.Page;
        auto c = [&](int k) { return C[static_cast<std::size_t>(k - 1)]; };
        run.Part({c(1), c(2), c(3), c(4), c(7), c(8), c(9), c(10)});
        run.Part({c(4), c(5), c(6), c(1), c(10), c(11), c(12), c(7)});
        run.Part(PlanBox(g.CounterweightBlockPoints.Page));
        if (sd.size() > 26 && sd[26] != 0.0f) {
            const auto& W = g.CounterweightPoints.Page;
            const auto& B = g.CounterweightBlockPoints.Page;
            run.Part(PlanBox(W));
            run.Part({W[6], AtHeightOf(B[2], B[3]), AtHeightOf(W[1], W[0]), W[5], W[7], B[3], W[0],
                      AtHeightOf(W[4], W[5])});
        }
    }
    // The carrier body (with the upper works) and the carrier deck of a
    // carrier-mounted crane, as the carrier drawer places them; the crawler
    // types have no carrier to measure.
    if (carrier && model.HasCarrier) {
        const PageOrigin origin{in.view.ViewOriginX, in.view.ViewOriginY, in.view.ViewOriginZ};
        const Matrix4& m = model.Matrices.CarrierMatrix();
        auto carrierBox = [&](const std::array<Point4, 2>& box) {
            const Point4 &a = box[0], &b = box[1];
            std::array<Point4, 8> k{};
            std::size_t n = 0;
            for (float x : {a.x, b.x})
                for (float y : {a.y, b.y})
                    for (float z : {a.z, b.z})
                        k[n++] = TransformToPage(m, {x, y, z, 1.0f}, origin);
            run.Part(k);
        };
        s.CollidingPartWidth = TelePartWidth(crane.LineWidthFactor, sd[55]);
        if (in.CollisionClearance > 0) s.CollidingPartWidth = Halved(s.CollidingPartWidth);
        carrierBox(model.CarrierBodyBox);
        run.Test("CheckTeleCarrierFrameCollisions");
        s.CollidingPartWidth = w35;
        carrierBox(model.CarrierDeckBox);
    }
    return run.result;
}

} // namespace veltrano
