// The part tests of the telescopic carrier crane with a luffing jib (type
// 223): the boom, carrier and upper works as the other telescopic carriers'
// are measured, then the luffing jib as its drawer draws it.
#include "collision/crane_parts.h"
#include "collision/crane_parts_tele_steps.h"

#include "geometry/angles.h"
#include "models/telescopic_carrier/frames223.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

// The strut's mounting code (dimension entry 161) from its scaled entry.
bool StrutOnBoomHead(const CraneModelState& model, double drawingScale) {
    const double code = static_cast<double>(model.ScaledDimensions[161]) * drawingScale;
    return std::fabs(code - 1.0) < 1e-4 || std::fabs(code - 2.0) < 1e-4;
}

} // namespace

CheckResult CheckTele223Parts(CollisionState& s, const MeasureInputs& in,
                              const PartLoadInputs& load, const SiteObjectsState& objects,
                              SiteSolidCache& cache, const CraneModelState& model,
                              const CranePartInputs& crane) {
    if (CheckResult r; ScaledEntryMissing(model, 177, r)) return r;
    const auto& sd = model.ScaledDimensions;
    // This crane's fixed jib rides on the luffing jib's head and is measured
    // with it; the telescopic parts measure no jib of their own.
    CheckResult result = CheckTelescopicPartsWithoutJib(s, in, load, objects, cache, model, crane);

    PartRunner run{s, in, load, objects, cache, {}};
    const TelescopicCranePoints& g = model.Telescopic;
    const std::int32_t jibWidth = TelePartWidth(crane.LineWidthFactor, sd[35] / 1.25f);
    s.CollidingPartWidth = jibWidth;
    {
        const TestingFlagScope jib(s.TestingJibPart);
        const auto& F = g.JibFootPoints.Page;
        const auto& A = g.JibMidPoints.Page;          // the adapter's ends
        const auto& S = g.JibHeadPoints.Page;         // 1 the tip, 2-5 the head part's inner end
        const auto& H = g.JibHeadBoxPoints.Page;      // the box about the jib-head sheave
        const auto& G = JibHeadSectionPoints(g).Page; // odd inner, even outer end
        const auto& T = g.JibStrutPoints.Page;
        // The jib from its foot to its head part, tapering to the adapter's
        // lower ends.
        run.Part({F[0], F[1], F[2], F[3], S[1], S[2], S[3], S[4]});
        run.Segment(A[2], F[0]);
        run.Segment(A[3], F[1]);
        run.Segment(A[2], F[2]);
        run.Segment(A[3], F[3]);
        // The head part: straight to the sheave's box, or the angled section
        // and its end to the box.
        if (crane.HeadSectionAngle != 0.0f) {
            run.Part({G[0], G[2], G[4], G[6], G[1], G[3], G[5], G[7]});
            run.Part({G[1], G[3], G[5], G[7], H[0], H[1], H[2], H[3]});
        } else {
            run.Part({S[1], S[2], S[3], S[4], H[0], H[1], H[2], H[3]});
        }
        // The strut: its body, the lines to its head and its foot lines to
        // the adapter's upper ends (on the boom head or the offset pivot) or
        // lower ends (on the jib pivot).
        run.Part({T[1], T[2], T[3], T[4], T[5], T[6], T[7], T[8]});
        for (std::size_t k = 1; k <= 4; ++k)
            run.Segment(T[0], T[k]);
        const bool onHead = StrutOnBoomHead(model, in.view.DrawingScale);
        const Point4& p = onHead ? A[1] : A[3];
        const Point4& q = onHead ? A[0] : A[2];
        run.Segment(T[5], p);
        run.Segment(T[6], p);
        run.Segment(T[7], q);
        run.Segment(T[8], q);
        // The anchor line, the pendant and the backstay, one pixel wide.
        s.CollidingPartWidth = 1;
        run.Segment(T[9], g.StrutFootLinePoints.Page[0]);
        run.Segment(g.StrutForeLinePoints.Page[0], T[0]);
        run.Segment(T[0], g.StrutBackLinePoints.Page[0]);
        s.CollidingPartWidth = jibWidth;
    }
    result.Merge(run.result);
    return result;
}

} // namespace veltrano
