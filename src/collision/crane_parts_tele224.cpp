// The part tests of the telescopic carrier cranes with six-section booms
// (types 224 and 225): the boom, carrier and upper works as the other
// telescopic carriers' are measured, then the jib assembly by the crane's jib
// kind, as its drawer draws it.
#include "collision/crane_parts.h"
#include "collision/crane_parts_tele_steps.h"

#include "geometry/angles.h"
#include "models/telescopic_carrier/frames224.h"
#include "scene/crane_type_registry.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

// An entry of the crane file from its scaled entry.
double Entry(const CraneModelState& model, double drawingScale, int n) {
    return static_cast<double>(model.ScaledDimensions[static_cast<std::size_t>(n)]) * drawingScale;
}

bool Is(double value, double code) {
    return std::fabs(value - code) < 1e-4;
}

} // namespace

CheckResult CheckTele224Parts(CollisionState& s, const MeasureInputs& in,
                              const PartLoadInputs& load, const SiteObjectsState& objects,
                              SiteSolidCache& cache, const CraneModelState& model,
                              const CranePartInputs& crane) {
    if (CheckResult r; ScaledEntryMissing(model, 196, r)) return r;
    const auto& sd = model.ScaledDimensions;
    // The jib is measured with its assembly; the telescopic parts measure no
    // jib of their own.
    CheckResult result = CheckTelescopicPartsWithoutJib(s, in, load, objects, cache, model, crane);
    if (crane.FixedJibLength <= 0.0f && crane.LuffingJibLength <= 0.0f) return result;

    const double DS = in.view.DrawingScale;
    const bool luffingJib = CraneTraitsOf(crane.TypeCode).LuffingJib;
    PartRunner run{s, in, load, objects, cache, {}};
    run.Test("CheckTeleJibAssemblyCollisions");
    const TelescopicCranePoints& g = model.Telescopic;
    const std::int32_t jibWidth = TelePartWidth(crane.LineWidthFactor, sd[35] / 1.25f);
    s.CollidingPartWidth = jibWidth;
    {
        const TestingFlagScope jib(s.TestingJibPart);
        auto pick = [](const auto& page) {
            return
                [&page](int k) -> const Point4& { return page[static_cast<std::size_t>(k - 1)]; };
        };
        const auto F = pick(g.JibFootPoints.Page);
        const auto A = pick(g.JibMidPoints.Page);       // the adapter's outer ends
        const auto B = pick(g.AdapterJointPoints.Page); // its inner end
        const auto& head = g.JibHeadPoints.Page;        // 1 the tip, 2-5 the head part's inner end
        auto M = [&](int k) -> const Point4& { return head[static_cast<std::size_t>(k)]; };
        const auto H = pick(g.JibHeadBoxPoints.Page);

        // The jib's foot to the adapter's ends, as its shape (entries 148,
        // 149) has it drawn.
        const double e148 = Entry(model, DS, 148), e149 = Entry(model, DS, 149);
        if (e149 > 0.0 && e148 == 0.0)
            run.Part({F(1), F(2), F(3), F(4), A(1), A(2), A(3), A(4)});
        else if (e149 > 0.0)
            run.Part({F(3), F(4), F(1), F(2), A(1), A(2), A(1), A(2)});
        else if (!luffingJib)
            run.Part({F(3), F(4), F(1), F(2), A(3), A(4), A(1), A(2)});
        else
            run.Part({F(1), F(2), F(3), F(4), A(3), A(4), A(3), A(4)});
        run.Part({M(1), M(2), M(3), M(4), F(1), F(2), F(3), F(4)});
        run.Part({H(1), H(2), H(3), H(4), M(1), M(2), M(3), M(4)});

        // The adapter from the boom head: the boom-head pins of a boom with a
        // fifth or sixth section, else the top corners of the last section
        // out and the outer head pins.
        if (sd[162] != 0.0f) {
            const auto& full = model.Telescoping.SectionExtensions;
            const auto& K = g.AdapterFootPoints.Page;
            if (full[5] != 0.0f || full[4] != 0.0f) {
                const auto& P = g.AdapterFootFramePoints.Page;
                run.Part({A(1), A(2), A(3), A(4), P[0], P[1], P[2], P[3]});
            } else {
                const int top = full[3] != 0.0f ? 4 : 3;
                const auto& T = g.TeleSectionPoints(top).Page;
                run.Part({A(1), A(2), A(3), A(4), T[0], T[1], K[0], K[1]});
            }
        }

        // The jib strut and its foot on the anchor the type and entry 161
        // choose.
        const auto& strut = g.JibStrutPoints.Page;
        auto S = [&](int k) -> const Point4& { return strut[static_cast<std::size_t>(k)]; };
        auto R = [&](int k) -> const Point4& { return strut[static_cast<std::size_t>(k + 4)]; };
        const Point4& tip = strut[0];
        const bool kind512 = model.JibKindCode == 512;
        const bool jibStrut = Entry(model, DS, 165) > 2.0 || kind512;
        if (jibStrut) {
            run.Part({S(4), S(2), S(3), S(1), tip, tip, tip, tip});
            run.Part({R(4), R(2), R(3), R(1), S(4), S(2), S(3), S(1)});
            const double e161 = Entry(model, DS, 161);
            const Point4* l1 = &A(3);
            const Point4* l2 = &A(4);
            if (Is(e161, 2.0) && !luffingJib) {
                l1 = &A(1);
                l2 = &A(2);
            } else if (Is(e161, 1.0) && !luffingJib) {
                l1 = &B(1);
                l2 = &B(2);
            }
            run.Part({*l1, *l2, *l1, *l2, R(4), R(2), R(3), R(1)});
        }
        // The boom-head strut, whenever its points are posed and it is drawn.
        const bool headStrut = Entry(model, DS, 186) != 0.0 && (luffingJib || kind512);
        const auto hs = HeadStrutPagePoints(model);
        auto U = [&](int k) -> const Point4& { return hs[static_cast<std::size_t>(k)]; };
        auto V = [&](int k) -> const Point4& { return hs[static_cast<std::size_t>(k + 4)]; };
        if (headStrut) {
            run.Part({U(4), U(2), U(3), U(1), hs[0], hs[0], hs[0], hs[0]});
            run.Part({V(4), V(2), V(3), V(1), U(4), U(2), U(3), U(1)});
            run.Part({hs[9], hs[10], hs[9], hs[10], V(4), V(2), V(3), V(1)});
        }
        // The anchor line, the pendant and the backstay, one pixel wide.
        s.CollidingPartWidth = 1;
        if (jibStrut) {
            run.Segment(g.StrutFootLinePoints.Page[0], strut[9]);
            run.Segment(g.StrutForeLinePoints.Page[0], tip);
            if (headStrut) run.Segment(tip, hs[0]);
            run.Segment(headStrut ? hs[0] : tip, g.StrutBackLinePoints.Page[0]);
        }
        s.CollidingPartWidth = jibWidth;
    }
    result.Merge(run.result);
    return result;
}

} // namespace veltrano
