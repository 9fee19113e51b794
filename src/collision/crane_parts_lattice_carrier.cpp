// The part tests of the lattice truck crane (type 136): the lattice crane's
// boom, rigging, jib and upper works as on the crawler, then its carrier as
// its drawers draw it (the lattice truck cranes share that step): the
// outriggers standing out, the carrier body and deck, and the carrier frame
// when it has a length.
#include "collision/crane_parts.h"

#include "geometry/angles.h"

#include <cmath>

namespace veltrano {

namespace {

std::int32_t PartWidth(float lineWidthFactor, float dimension) {
    return static_cast<std::int32_t>(std::nearbyint(AtLeastOne(lineWidthFactor * dimension)));
}

// The box spanned by two opposite corners in the carrier frame, on the page.
std::array<Point4, 8> CarrierBox(const Point4& a, const Point4& b, const Matrix4& carrier,
                                 const PageOrigin& origin) {
    std::array<Point4, 8> k{};
    std::size_t n = 0;
    for (float x : {a.x, b.x})
        for (float y : {a.y, b.y})
            for (float z : {a.z, b.z})
                k[n++] = TransformToPage(carrier, {x, y, z, 1.0f}, origin);
    return k;
}

} // namespace

CheckResult CheckLatticeCarrierParts(CollisionState& s, const MeasureInputs& in,
                                     const PartLoadInputs& load, const SiteObjectsState& objects,
                                     SiteSolidCache& cache, const CraneModelState& model,
                                     const CranePartInputs& crane) {
    CheckResult upper = CheckLattice126Parts(s, in, load, objects, cache, model, crane);
    if (upper.answer == CheckAnswer::Failed || !model.HasCarrier) return upper;
    PartRunner run{s, in, load, objects, cache, std::move(upper)};
    MeasureLatticeCarrier(run, model, crane);
    return run.result;
}

void MeasureLatticeCarrier(PartRunner& run, const CraneModelState& model,
                           const CranePartInputs& crane) {
    if (!model.HasCarrier) return;
    const auto& sd = model.ScaledDimensions;
    run.s.CollidingPartWidth = PartWidth(crane.LineWidthFactor, sd[36]);
    const PageOrigin origin{run.in.view.ViewOriginX, run.in.view.ViewOriginY,
                            run.in.view.ViewOriginZ};
    const Matrix4& m = model.Matrices.CarrierMatrix();
    // The outriggers of a carrier standing on them, as their beams are drawn.
    if (!model.OutriggersRetracted) {
        for (std::size_t k : {1u, 3u, 0u, 2u}) {
            const OutriggerRecord& o = model.OutriggerRecords[k];
            const Point4& root = o.BeamStartPage;
            const Point4& tip = o.BeamEndPage;
            const Point4 a{root.x, tip.y, root.z, 1};
            const Point4 b = o.BeamStyle != 0 ? Point4{tip.x, root.y, tip.z, 1} : tip;
            run.Segment(a, b);
        }
    }
    // The carrier body and deck, and the frame prism when it has a length
    // (its four marks apart).
    for (const auto* box : {&model.CarrierBodyBox, &model.CarrierDeckBox})
        run.Part(CarrierBox((*box)[0], (*box)[1], m, origin));
    const auto& f = model.CarrierFrameOutlinePoints;
    if (!(f[0].x == f[1].x && f[1].x == f[2].x && f[2].x == f[3].x)) {
        Point4 lo{1e30f, 1e30f, 1e30f, 1}, hi{-1e30f, -1e30f, -1e30f, 1};
        for (const Point4& p : model.CarrierFrameModelPoints) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z), 1};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z), 1};
        }
        run.Part(CarrierBox(lo, hi, m, origin));
    }
}

} // namespace veltrano
