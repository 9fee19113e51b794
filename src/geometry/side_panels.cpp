/*
 * Builds side-panel corners and the built-in part's vertices from scaled dimensions, and reads
 * panel colour, style and width from the unscaled list. SetSidePanelPoints has to run before
 * TransformSidePanelPoints, which goes by the SidePanelsWritten mask it leaves in the model state.
 * SetBuiltInPartVertices does both steps in one call on a single array, so some vertices end as
 * page points and the rest stay in the carrier frame.
 */
#include "geometry/side_panels.h"

#include "geometry/crane_type_traits.h"
#include "geometry/scaled_dimensions.h"
#include "geometry/wide_lanes.h"

#include <cmath>

namespace veltrano {

int TypeIndexShiftA(std::int16_t t) {
    return CraneTraitsOf(t).SidePanelShiftA;
}

int TypeIndexShiftB(std::int16_t t) {
    return CraneTraitsOf(t).SidePanelShiftB;
}

SidePanelSet SetSidePanelPoints(const ModelInputs& in, CraneModelState& m) {
    const int a = TypeIndexShiftA(in.CraneTypeCode);
    const int b = TypeIndexShiftB(in.CraneTypeCode);
    const std::vector<float>& sv = m.ScaledDimensions;
    // The entries the crane carries: its count, never more than are present.
    int last = HighestDimensionIndex(sv);
    // The count can only lower the limit: a negative or NaN count leaves the vector's own length
    // in force.
    if (!sv.empty() && sv[0] >= 0.0f && sv[0] < static_cast<float>(last))
        last = static_cast<int>(sv[0]);
    // Unchecked, so carries() must accept the block first. With no shift, panel 1 starts at 141
    // and needs last to be at least 146.
    auto S = [&](int k) { return sv[static_cast<std::size_t>(k)]; };
    auto& p = m.Points.SidePanelPoints;
    auto put = [&](int i, float x, float y, float z) {
        p[static_cast<std::size_t>(i)] = Point4{x, y, z, 1.0f};
    };
    // Each panel reads six entries, its block's first to its sixth.
    auto carries = [&](int first) { return first >= 1 && first + 5 <= last; };
    SidePanelSet written = 0;
    // Panels 1..3 share one layout from their blocks at 141, 151 and 161; the
    // signs of x differ from panel to panel (outer pair, then inner pair).
    struct UpperPanel {
        int block;
        bool negateOuter, negateInner;
    };
    constexpr UpperPanel kUpperPanels[] = {
        {141, false, false}, {151, true, false}, {161, true, true}};
    for (int n = 0; n < 3; ++n) {
        const UpperPanel& u = kUpperPanels[n];
        const int f = a + u.block;
        // A skipped panel keeps its old corners in the array; only its clear bit marks them stale.
        if (!carries(f)) continue;
        const float outer = u.negateOuter ? -S(f + 3) : S(f + 3);
        const float inner = u.negateInner ? -S(f + 2) : S(f + 2);
        // S(f) and S(f + 1) give the two z edges, S(f + 5) the rise in y from outer to inner edge.
        // With no shift, panel 2 has outer x -S(154) and inner x S(153), in elements 4 to 7.
        put(4 * n, outer, S(f + 4), -S(f));
        put(4 * n + 1, outer, S(f + 4), -S(f + 1));
        put(4 * n + 2, inner, S(f + 4) + S(f + 5), -S(f + 1));
        put(4 * n + 3, inner, S(f + 4) + S(f + 5), -S(f));
        written |= 1u << n;
    }
    // Panel 4 follows shift B, not A, and takes x from its third entry first, then from its
    // negated fourth, so it cannot share the loop above.
    if (carries(b + 181)) {
        put(12, S(b + 183), S(b + 185), -S(b + 182));
        put(13, S(b + 183), S(b + 185), -S(b + 181));
        put(14, -S(b + 184), S(b + 185) + S(b + 186), -S(b + 181));
        put(15, -S(b + 184), S(b + 185) + S(b + 186), -S(b + 182));
        written |= 8u;
    }
    m.Points.SidePanelsWritten = written;
    return written;
}

VELTRANO_WIDE_LANES void TransformSidePanelPoints(const ModelInputs& in, CraneModelState& m) {
    const WideFrame frame(m.Matrices.UpperWorksFrame());
    CranePoints& p = m.Points;
    for (int panel = 1; panel <= 4; ++panel) {
        if (!HasSidePanel(p.SidePanelsWritten, panel)) continue;
        for (int v = 0; v < 4; ++v) {
            const auto i = static_cast<std::size_t>((panel - 1) * 4 + v);
            p.SidePanelPagePoints[i] = frame.ToPage(p.SidePanelPoints[i], in.Origin);
        }
    }
}

namespace {

// Entry `offset` (0 to 8) of panel n's block, or nothing.
const float* SidePanelEntry(const std::vector<float>& d, std::int16_t type, int panel, int offset) {
    if (panel < 1 || panel > 4) return nullptr;
    // Panels 1 to 3 have their blocks at 141, 151 and 161, panel 4 at 181.
    const int first =
        panel == 4 ? 181 + TypeIndexShiftB(type) : 131 + 10 * panel + TypeIndexShiftA(type);
    const int n = first + offset;
    // The bound here is the vector's length; the count in element 0 is not consulted. Starting at
    // 1 keeps a shifted block from reading the count as an entry.
    if (n < 1 || n > HighestDimensionIndex(d)) return nullptr;
    return &d[static_cast<std::size_t>(n)];
}

} // namespace

std::int32_t GetSidePanelColor(const std::vector<float>& d, std::int16_t type, int panel,
                               std::int32_t craneColour) {
    const float* v = SidePanelEntry(d, type, panel, 6);
    if (!v || !std::isfinite(*v)) return 0;
    // In the default rounding mode 1.5 and 2.5 both become 2 and give the crane's colour, while
    // 0.5 becomes 0 and gives black.
    switch (static_cast<long>(std::nearbyint(static_cast<double>(*v)))) {
    case 1:
        return 150 | (150 << 8) | (150 << 16);
    case 2:
        return craneColour;
    case 3:
        return 255 | (255 << 8) | (255 << 16);
    default:
        return 0;
    }
}

std::int16_t GetSidePanelStyle(const std::vector<float>& d, std::int16_t type, int panel) {
    const float* v = SidePanelEntry(d, type, panel, 7);
    // The range test precedes the cast so that the rounded value fits 16 bits; -32768 also gives
    // 0.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 32767.0f) return 0;
    return static_cast<std::int16_t>(std::nearbyint(static_cast<double>(*v)));
}

float GetSidePanelWidth(const std::vector<float>& d, std::int16_t type, int panel) {
    const float* v = SidePanelEntry(d, type, panel, 8);
    if (!v || !std::isfinite(*v) || !(*v > 0.0f)) return 0.0f;
    return *v;
}

bool HasBuiltInPart(float option) {
    // An option of 1.01 passes and 1.02 does not; a NaN passes, since the test is "not greater".
    const float difference = std::fabs(static_cast<float>(option - 1.0f));
    return !(difference > 0.01f);
}

Status SetBuiltInPartVertices(const ModelInputs& in, float crawlerExtension, CraneModelState& m) {
    if (!HasBuiltInPart(m.BuiltInPartOption)) return Status{};
    float S3, S4, S5;
    // All three entries are read before any vertex is written, so a missing one leaves the
    // vertices unchanged.
    try {
        S3 = DimensionAt(m.ScaledDimensions, 3, true);
        S4 = DimensionAt(m.ScaledDimensions, 4, true);
        S5 = DimensionAt(m.ScaledDimensions, 5, true);
    } catch (const MissingDimension& e) {
        return MissingDimensionError(e, "SetBuiltInPartVertices");
    }
    // Drawing units per foot: a scale of 1/52 gives 52, so u(6.75) is 351.
    const double perFoot = 1.0 / in.DrawingScale;
    auto u = [&](double feet) { return static_cast<float>(perFoot * feet); };
    const float u6_75 = u(6.75), u4 = u(4), u23 = u(23), u17_25 = u(17.25), u18_25 = u(18.25),
                u6_795 = u(6.795), u1_307 = u(1.307), u3_136 = u(3.136), u4_704 = u(4.704),
                u11 = u(11), u4_5 = u(4.5), u23_771 = u(23.771), u5 = u(5), u1_125 = u(1.125),
                u14_374 = u(14.374), u23_667 = u(23.667);
    const float u2_5 = static_cast<float>(u5 * 0.5);

    auto& v = m.Points.BuiltInPartVertices;
    const WideFrame carrier(m.Matrices.CarrierMatrix());
    auto put = [&](int n, float x, float y, float z) {
        v[static_cast<std::size_t>(n - 1)] = Point4{x, y, z, 1.0f};
    };
    // Overwrites the vertex in place, so it must follow put() and run once per vertex; a second
    // call would transform a page point again.
    auto toPage = [&](int n) {
        Point4& p = v[static_cast<std::size_t>(n - 1)];
        p = carrier.ToPage(p, in.Origin);
    };

    const float outer = S4 + S5;
    // Vertices 1 to 16 lie at y = 0 in pairs, each pair opposite corners of a rectangle 4 feet
    // deep in z: 1 and 2 span x from -6.75 to -23 feet.
    put(1, -u6_75, 0, outer + u4);
    put(2, -u23, 0, outer);
    put(3, u23, 0, outer + u4);
    put(4, u6_75, 0, outer);
    put(5, -u6_75, 0, S4);
    put(6, -u23, 0, S4 - u4);
    put(7, u6_75, 0, S4);
    put(8, u23, 0, S4 - u4);
    put(9, -u6_75, 0, -(S4 - u4));
    put(10, -u23, 0, -S4);
    put(11, u23, 0, -(S4 - u4));
    put(12, u6_75, 0, -S4);
    put(13, -u6_75, 0, -outer);
    put(14, -u23, 0, -(outer + u4));
    put(15, u23, 0, -outer);
    put(16, u6_75, 0, -(outer + u4));
    put(17, -u17_25, u6_795, S4);
    toPage(17);
    put(18, u17_25, u6_795, S4);
    toPage(18);
    put(19, -u18_25, S3, S4);
    toPage(19);
    put(20, u18_25, S3, S4);
    toPage(20);
    // Vertices 21 to 24 stay in the carrier frame, inset by S3 from the 6.75 and 23 foot ends.
    put(21, -u23 + S3, S3, S4);
    put(22, -u6_75 - S3, S3, S4);
    put(23, u6_75 + S3, S3, S4);
    put(24, u23 - S3, S3, S4);

    // In both branches 32 to 38 mirror 25 to 31, by the sign of z here and of x below. A zero,
    // negative or NaN extension takes the second branch.
    if (crawlerExtension > 0.0f) {
        // Across the crane, along z.
        put(25, -u1_307, u6_795, u23);
        put(26, u1_307, u3_136, u23);
        put(27, -u4_704, u3_136, u11);
        put(28, u4_704, u6_795, u11);
        put(29, u4_5, 0, u23_771);
        put(30, -u4_5, u1_125, u23_771 - u5);
        put(31, 0, u3_136, u23_771 - u2_5);
        put(32, -u1_307, u6_795, -u23);
        put(33, u1_307, u3_136, -u23);
        put(34, -u4_704, u3_136, -u11);
        put(35, u4_704, u6_795, -u11);
        put(36, u4_5, 0, -u23_771);
        put(37, -u4_5, u1_125, -u23_771 + u5);
        put(38, 0, u3_136, -u23_771 + u2_5);
    } else {
        // Along the crane, along x.
        put(25, -u23, u6_795, -u1_307);
        put(26, -u23, u3_136, u1_307);
        put(27, -u14_374, u3_136, -u4_704);
        put(28, -u14_374, u6_795, u4_704);
        put(29, -u23_667, 0, u4_5);
        put(30, -u23_667 + u5, u1_125, -u4_5);
        put(31, -u23_667 + u2_5, u3_136, 0);
        put(32, u23, u6_795, -u1_307);
        put(33, u23, u3_136, u1_307);
        put(34, u14_374, u3_136, -u4_704);
        put(35, u14_374, u6_795, u4_704);
        put(36, u23_667, 0, u4_5);
        put(37, u23_667 - u5, u1_125, -u4_5);
        put(38, u23_667 - u2_5, u3_136, 0);
    }
    // Each number appears once, as a repeat would transform that vertex twice. Vertices 29, 30, 36
    // and 37 are left in the carrier frame.
    for (int n : {25, 26, 27, 28, 32, 33, 34, 35, 31, 38})
        toPage(n);
    return Status{};
}

} // namespace veltrano
