// The part tests of the lattice truck crane (type 136): the lattice crane's
// boom, rigging, jib and upper works as on the crawler, then its carrier as
// its drawers draw it: the outriggers standing out, the carrier body and
// deck, and the carrier frame when it has a length.
#include "collision/crane_parts.h"

#include "geometry/angles.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

std::int32_t PartWidth(float lineWidthFactor, float dimension) {
    return static_cast<std::int32_t>(std::nearbyint(AtLeastOne(lineWidthFactor * dimension)));
}

PageOrigin OriginOf(const MeasureInputs& in) {
    return PageOrigin{in.view.ViewOriginX, in.view.ViewOriginY, in.view.ViewOriginZ};
}

} // namespace

std::array<Point4, 8> BoxFromOppositeCorners(const Point4& a, const Point4& b, const Matrix4& frame,
                                             const PageOrigin& origin) {
    std::array<Point4, 8> k{};
    std::size_t n = 0;
    for (float x : {a.x, b.x})
        for (float y : {a.y, b.y})
            for (float z : {a.z, b.z})
                k[n++] = TransformToPage(frame, {x, y, z, 1.0f}, origin);
    return k;
}

void MeasureCarrierOutriggers(PartRunner& run, const CraneModelState& model) {
    // The outriggers of a carrier standing on them, as their beams are drawn.
    if (model.OutriggersRetracted) return;
    for (std::size_t k : {1u, 3u, 0u, 2u}) {
        const OutriggerRecord& o = model.OutriggerRecords[k];
        const Point4& root = o.BeamStartPage;
        const Point4& tip = o.BeamEndPage;
        const Point4 a{root.x, tip.y, root.z, 1};
        const Point4 b = o.BeamStyle != 0 ? Point4{tip.x, root.y, tip.z, 1} : tip;
        run.Segment(a, b);
    }
}

void MeasureCarrierBody(PartRunner& run, const CraneModelState& model) {
    const Matrix4& m = model.Matrices.CarrierMatrix();
    for (const auto* box : {&model.CarrierBodyBox, &model.CarrierDeckBox})
        run.Part(BoxFromOppositeCorners((*box)[0], (*box)[1], m, OriginOf(run.in)));
}

void MeasureCarrierFrame(PartRunner& run, const CraneModelState& model) {
    // Only when the frame prism has a length (its four marks apart).
    const auto& f = model.CarrierFrameOutlinePoints;
    if (f[0].x == f[1].x && f[1].x == f[2].x && f[2].x == f[3].x) return;
    Point4 lo{1e30f, 1e30f, 1e30f, 1}, hi{-1e30f, -1e30f, -1e30f, 1};
    for (const Point4& p : model.CarrierFrameModelPoints) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z), 1};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z), 1};
    }
    run.Part(BoxFromOppositeCorners(lo, hi, model.Matrices.CarrierMatrix(), OriginOf(run.in)));
}

CheckResult CheckLatticeCarrierParts(CollisionState& s, const MeasureInputs& in,
                                     const PartLoadInputs& load, const SiteObjectsState& objects,
                                     SiteSolidCache& cache, const CraneModelState& model,
                                     const CranePartInputs& crane) {
    CheckResult upper = CheckLattice126Parts(s, in, load, objects, cache, model, crane);
    if (upper.answer == CheckAnswer::Failed || !model.HasCarrier) return upper;
    PartRunner run{s, in, load, objects, cache, std::move(upper)};
    const auto& sd = model.ScaledDimensions;
    s.CollidingPartWidth = PartWidth(crane.LineWidthFactor, sd[36]);
    MeasureCarrierOutriggers(run, model);
    // The carrier body and deck, and the frame prism when it has a length.
    MeasureCarrierBody(run, model);
    MeasureCarrierFrame(run, model);
    return run.result;
}

} // namespace veltrano
