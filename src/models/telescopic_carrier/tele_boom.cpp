#include "models/telescopic_carrier/tele_boom.h"

#include "geometry/angles.h"
#include "parts/part_pen.h"
#include "scene/primitives.h"

#include <algorithm>

namespace veltrano {

namespace {

constexpr int kFrameEdges[20][2] = {{1, 2}, {2, 3}, {1, 3}, {2, 4},  {3, 5},  {4, 5}, {5, 6},
                                    {6, 4}, {7, 1}, {7, 2}, {10, 3}, {10, 1}, {7, 8}, {8, 4},
                                    {9, 5}, {9, 6}, {8, 6}, {10, 7}, {10, 9}, {9, 8}};

// The scaled entries the guying drawer reads, by name; an entry the scaled
// vector lacks reads 0.
class GuyingEntries {
public:
    explicit GuyingEntries(const CraneTypeContext& c) : c_(c) {}

    // The line weight of the boom members: the edge width of the boom-head
    // frame.
    float BoomMemberLineWeight() const { return At(35); }

    // Arm length (0: the crane has no guying arms) and thickness (the line
    // width and the cylinder radius of the arms and the strut).
    float ArmLength() const { return At(79); }
    float ArmThickness() const { return At(85); }

    // Arm spread: above 0 the arms stand spread apart (types 221 and 223 in
    // entry 148, types 224 and 225 in entry 191).
    float ArmSpread() const { return At(148); }
    float ArmSpread224() const { return At(191); }

private:
    float At(int n) const {
        const std::vector<float>& sv = c_.Model->ScaledDimensions;
        return n >= 1 && static_cast<std::size_t>(n) < sv.size() ? sv[static_cast<std::size_t>(n)]
                                                                 : 0.0f;
    }

    const CraneTypeContext& c_;
};

// The head pair the front ropes end at: the top of the head of the section
// below the first section the crane lacks (sections 1 to 5), or the boom-head
// pins when it has all five.
std::pair<const Point4*, const Point4*> FrontRopeEnds(const CraneModelState& m) {
    const TelescopicCranePoints& g = m.Telescopic;
    const auto& ext = m.Telescoping.SectionExtensions;
    for (int k = 1; k <= 5; ++k)
        if (ext[static_cast<std::size_t>(k - 1)] == 0.0f) {
            const auto& p = g.SectionBoxes[static_cast<std::size_t>(k - 1)].Page;
            return {&p[0], &p[1]};
        }
    return {&g.AdapterFootFramePoints.Page[0], &g.AdapterFootFramePoints.Page[1]};
}

} // namespace

bool GuyingStrutDrawn(const CraneTypeContext& c) {
    if (c.StrutlessGuyingFiles && c.Lift) {
        const auto& files = *c.StrutlessGuyingFiles;
        if (std::find(files.begin(), files.end(), c.Lift->CraneFileName) != files.end())
            return false;
    }
    const std::int16_t type = c.CraneTypeCode;
    const GuyingEntries d{c};
    if ((type == 221 || type == 223) && d.ArmSpread() > 0.0f) return false;
    if (type == 225 && c.Model->ScaledDimensions.size() > 191 && d.ArmSpread224() > 0.0f)
        return false;
    return true;
}

Status DrawTeleBoom(const CraneTypeContext& c, DrawingTarget& t, std::int16_t viewMode,
                    Rgb colour) {
    if (!CranePosed(c)) return NotPosedError();
    const CraneModelState& m = *c.Model;
    const TelescopicCranePoints& g = m.Telescopic;
    // Type 223: the strut backstay, from the luffing-jib strut's head to its
    // anchor on the upper works, in every view (black, as the ropes).
    if (c.CraneTypeCode == 223) {
        const Point4& head = g.JibStrutPoints.Page[0];
        const Point4& anchor = g.StrutBackLinePoints.Page[0];
        if (IsCadTarget(&t)) {
            SetCadLineWidth(1.0f);
            if (Status s = CadAddLine(&t, head, anchor, kBlack); !s) return s;
        } else {
            t.Line(head.x, ViewY(viewMode, head), anchor.x, ViewY(viewMode, anchor), kBlack);
        }
    }
    const GuyingEntries d{c};
    if (d.ArmLength() == 0.0f) return Status{};
    const auto& arm = g.BoomGuyingPoints.Page;
    const auto& base = g.BaseSectionPoints().Page;
    const auto& frame = m.Points.HookBlockBoxPagePoints;
    auto F = [&](int k) -> const Point4& { return frame[static_cast<std::size_t>(k - 1)]; };
    const bool strut = GuyingStrutDrawn(c);
    const float armWidth = AtLeastOne(c.LineWidthFactor * d.ArmThickness());
    const float frameWidth =
        AtLeastOne(static_cast<float>(c.LineWidthFactor * d.BoomMemberLineWeight() / 1.25));
    const auto [ropeA, ropeB] = FrontRopeEnds(m);

    if (IsCadTarget(&t)) {
        SetCadLineWidth(1.0f);
        const float radius = AtLeastOne(c.LineWidthFactor * 5.0f * d.ArmThickness());
        // The two arms and the strut are one block, inserted once.
        Status s = CadAddCylinder(&t, arm[4], arm[0], radius, colour, true, false);
        if (s) s = CadAddCylinder(&t, arm[5], arm[1], radius, colour, false, !strut);
        if (s && strut) s = CadAddCylinder(&t, arm[2], arm[3], radius, colour, false, true);
        SetCadLineWidth(1.0f);
        if (s) s = CadAddLine(&t, base[4], arm[0], kBlack);
        if (s) s = CadAddLine(&t, base[5], arm[1], kBlack);
        if (!s) return s;
        if (m.HookBlockBoxShown) {
            s = CadAddLine(&t, arm[0], F(1), kBlack);
            if (s) s = CadAddLine(&t, arm[1], F(6), kBlack);
            SetCadLineWidth(frameWidth);
            for (const auto& e : kFrameEdges)
                if (s) s = CadAddLine(&t, F(e[0]), F(e[1]), kBlack);
            return s;
        }
        s = CadAddLine(&t, arm[0], *ropeA, kBlack);
        if (s) s = CadAddLine(&t, arm[1], *ropeB, kBlack);
        return s;
    }

    auto line = [&](const Point4& a, const Point4& b, Rgb rgb) {
        t.Line(a.x, ViewY(viewMode, a), b.x, ViewY(viewMode, b), rgb);
    };
    auto arms = [&] {
        t.DrawWidth = armWidth;
        line(arm[4], arm[0], colour);
        line(arm[5], arm[1], colour);
        if (strut) line(arm[2], arm[3], colour);
        t.DrawWidth = 1.0f;
    };
    auto ropes = [&] {
        line(base[4], arm[0], kBlack);
        line(base[5], arm[1], kBlack);
        if (m.HookBlockBoxShown) {
            t.DrawWidth = 1.0f;
            t.ForeColor = kBlack;
            line(arm[0], F(1), kBlack);
            line(arm[1], F(6), kBlack);
            t.DrawWidth = frameWidth;
            for (const auto& e : kFrameEdges)
                line(F(e[0]), F(e[1]), kBlack);
            t.ForeColor = kBlack;
        } else {
            line(arm[0], *ropeA, kBlack);
            line(arm[1], *ropeB, kBlack);
        }
    };
    if (viewMode == kElevationViewMode) {
        const float a = WrapAngle180(c.Pose->SwingAngle + c.Pose->CarrierAngle);
        if (a <= 0.0f) arms();
        ropes();
        if (a > 0.0f) arms();
    } else {
        arms();
        ropes();
    }
    return Status{};
}

} // namespace veltrano
