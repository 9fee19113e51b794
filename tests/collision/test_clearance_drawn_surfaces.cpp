// Clearances never wider than the surfaces drawn: the 3-D view draws every
// line as a tube, so a line a foot from a wall shows 0.8 ft of air between
// them. Seeded scenes of sample cranes, one to three on a site, their hoist
// lines hung a few feet beside solids, site lines and lattice boxes, and
// beside the lines of other cranes; every crane-to-object and crane-to-
// crane figure is held against the gap between the drawn surfaces, worked
// out by brute force over the pieces of the 3-D drawing (a line's tube
// taken as its line grown by the tube's radius), apart from the clearance
// code.
#include "geometry/view_state.h"
#include "page_to_site.h"
#include "project/lift_project.h"
#include "site/site_objects.h"

#include "drawn_cranes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace veltrano {
namespace {

using drawn::Between;
using drawn::DrawnScene;
using drawn::Placed;
using drawn::Rng;

constexpr double kTurn = 6.283185307179586;

// What a seeded set of scenes read against their drawings.
struct Tally {
    int figures = 0;       // figures held against a drawn gap
    int betweenCranes = 0; // of them, crane-to-crane figures
    int byLines = 0;       // of them, those whose nearest drawn pieces include a line
    int wider = 0;         // read wider than the drawn gap by more than 0.01 ft
    double worst = -1e9;   // the most a figure read wider than the gap, feet
    std::vector<std::string> notes;

    void Take(const std::string& what, double figure, const drawn::Nearest& n, double scale) {
        const double gap = n.distance * scale;
        ++figures;
        if (n.a->line() || n.b->line()) ++byLines;
        worst = std::max(worst, figure - gap);
        if (figure <= gap + 0.01) return;
        ++wider;
        std::ostringstream o;
        o.precision(6);
        o << what << " reads " << figure << " ft where the drawn surfaces come within " << gap
          << " ft:\n  " << n.a->what << (n.a->line() ? " (a tube)" : "") << "\n  " << n.b->what
          << (n.b->line() ? " (a tube)" : "");
        notes.push_back(o.str());
    }
    std::string Summary() const {
        std::ostringstream o;
        o << wider << " of " << figures << " figures (" << byLines
          << " of them nearest a drawn line) read wider than the drawn surfaces; the most by "
          << worst << " ft";
        return o.str();
    }
};

// A site point in feet of a page point of the lift view.
Vec3 FeetOf(Vec3 page) {
    const ViewState& v = view();
    const Vec3 p = test::SiteOf(page.x, page.y, page.z, v);
    const double s = v.DrawingScale;
    return {(p.x - v.ViewOriginX) * s, (p.y - v.ViewOriginY) * s, -(p.z - v.ViewOriginZ) * s};
}

SiteObject ObjectBetween(std::int16_t type, Vec3 a, Vec3 b) {
    SiteObject o;
    o.TypeCode = type;
    o.X1 = static_cast<float>(a.x);
    o.Y1 = static_cast<float>(a.y);
    o.Z1 = static_cast<float>(a.z);
    o.X2 = static_cast<float>(b.x);
    o.Y2 = static_cast<float>(b.y);
    o.Z2 = static_cast<float>(b.z);
    return o;
}

// An object of a seeded kind standing `gap` ft from the point `at` (feet)
// of a hoist line, on the side `dir` (level, unit): a block, a lattice
// block, an upright cylinder, a level site line across the side or a
// slanting one.
SiteObject ObjectBeside(Vec3 at, Vec3 dir, double gap, Rng& r, std::string& what) {
    const Vec3 across{-dir.z, 0, dir.x};
    const double h = r.U(0.3, 3);
    switch (r.I(5)) {
    case 0:
    case 1: {
        const bool lattice = r.I(2) == 0;
        what = lattice ? "a lattice block" : "a block";
        const Vec3 c = at + (gap + h) * dir;
        SiteObject o = ObjectBetween(sitetype::Box, c - Vec3{h, h, h}, c + Vec3{h, h, h});
        o.DashedOrLattice = lattice ? 1 : 0;
        return o;
    }
    case 2: {
        what = "an upright cylinder";
        const Vec3 c = at + (gap + h) * dir;
        return ObjectBetween(sitetype::YCylinder, c - Vec3{h, 2 * h, h}, c + Vec3{h, 2 * h, h});
    }
    case 3: {
        what = "a level site line";
        const Vec3 m = at + gap * dir;
        return ObjectBetween(6, m - (2 * h) * across, m + (2 * h) * across);
    }
    default: {
        what = "a slanting site line";
        const Vec3 m = at + gap * dir, up{0, 1, 0};
        return ObjectBetween(6, m - (2 * h) * across - h * up, m + (2 * h) * across + h * up);
    }
    }
}

class ClearanceDrawnSurfaces : public drawn::SampleCranesOnSite {
protected:
    // Puts an object beside the hoist line of crane `c`, `gap` ft from its
    // line at a seeded height and side; false when the crane draws none.
    bool SetBeside(int c, double gap, Rng& r, std::string& scene) {
        const DrawnScene d = drawn::DrawScene(liftProject());
        Vec3 top, bottom;
        if (!drawn::HoistLineOf(d.cranes[static_cast<std::size_t>(c)], top, bottom)) return false;
        const double k = r.U(0.05, 0.95);
        const Vec3 at = FeetOf(bottom + k * (top - bottom));
        const double turn = r.U(0, kTurn);
        std::string what;
        const SiteObject o = ObjectBeside(at, {std::cos(turn), 0, std::sin(turn)}, gap, r, what);
        AddSiteObject(liftProject().Site, o);
        std::ostringstream line;
        line.precision(5);
        line << "\n  " << what << " " << gap << " ft beside crane " << c << "'s hoist line at ("
             << at.x << ", " << at.y << ", " << at.z << ")";
        scene += line.str();
        return true;
    }

    // Each crane's figures, measured as the lift view's redraw measures,
    // against the drawn surfaces.
    void Check(const std::string& scene, Tally& t) {
        LiftProject& project = liftProject();
        const ClearanceResults r = drawn::MeasureAsTheLiftView(project);
        const DrawnScene d = drawn::DrawScene(project);
        const double s = view().DrawingScale;
        const int n = project.Cranes.CraneCount;
        for (int i = 1; i <= n; ++i) {
            const auto& mine = d.cranes[static_cast<std::size_t>(i)];
            const CraneClearanceResult& c = r.Crane(i);
            const std::string crane = scene + "\n  crane " + std::to_string(i);
            if (!d.site.empty()) {
                const drawn::Nearest o = drawn::NearestPieces(mine, d.site, Between::Surfaces);
                if (o.a) t.Take(crane + " to the site", c.CraneToObject, o, s);
            }
            if (n < 2 || !c.CraneToCraneKnown) continue;
            drawn::Nearest nearest;
            for (int j = 1; j <= n; ++j) {
                if (j == i) continue;
                const drawn::Nearest o = drawn::NearestPieces(
                    mine, d.cranes[static_cast<std::size_t>(j)], Between::Surfaces);
                if (o.distance < nearest.distance) nearest = o;
            }
            if (!nearest.a) continue;
            ++t.betweenCranes;
            t.Take(crane + " to its nearest crane", c.CraneToCrane, nearest, s);
        }
    }
};

// Seeded scenes of every family: each scene's cranes turned and placed at
// random, the last one's hoist line hung beside a line of the first in two
// scenes of three, and two objects set beside the hoist lines. No figure
// reads wider than the drawn surfaces, and enough of them are decided by a
// drawn line for the scenes to tell.
TEST_F(ClearanceDrawnSurfaces, SeededScenesNeverReadWiderThanDrawn) {
    const std::vector<sample::SampleCrane> families = drawn::OneOfEachFamily();
    ASSERT_GE(families.size(), 17u);
    Rng r(152);
    Tally t;
    int hung = 0;
    const std::size_t n = families.size();
    for (std::size_t k = 0; k < 2 * n; ++k) {
        const std::size_t f = k % n;
        std::vector<std::size_t> which{f};
        if (k % 3 != 0) which.push_back((f + 1 + k / n * 6) % n);
        if (k % 3 == 2) which.push_back((f + 5) % n);
        std::vector<Placed> cranes;
        std::string scene = "scene " + std::to_string(k) + ":";
        for (std::size_t c = 0; c < which.size(); ++c) {
            const double a = r.U(0, kTurn), d = c == 0 ? 0.0 : r.U(40, 140);
            cranes.push_back(drawn::RandomCrane(families[which[c]], r,
                                                static_cast<float>(d * std::cos(a)),
                                                static_cast<float>(d * std::sin(a))));
            scene += "\n  " + drawn::Describe(cranes.back());
        }
        const auto rotation = static_cast<std::int16_t>(r.I(360));
        scene += "\n  site rotation " + std::to_string(rotation);
        ClearSiteObjects(liftProject().Site);
        drawn::PutAll(cranes, rotation);
        if (HasFatalFailure()) return;
        const int count = static_cast<int>(cranes.size());
        // The loads are left off: what is measured of a crane is what is
        // drawn of it.
        for (int c = 1; c <= count; ++c)
            liftProject().CraneAt(c)->Load.ShowBaseLoad = false;
        bool hangs = false;
        for (int tries = 0; count > 1 && !hangs && tries < 5; ++tries)
            hangs =
                drawn::HangBeside(1, count, r.U(0.5, 2.5), r, r.U(0, 0.7), true, Between::Surfaces);
        if (hangs) {
            ++hung;
            scene += "\n  crane " + std::to_string(count) +
                     "'s hoist line hung beside a line of crane 1";
        }
        for (int o = 0; o < 2; ++o)
            (void)SetBeside(1 + static_cast<int>(r.I(cranes.size())), r.U(0.25, 3), r, scene);
        Check(scene, t);
    }
    for (const std::string& m : t.notes)
        ADD_FAILURE() << m;
    EXPECT_EQ(t.wider, 0) << t.Summary();
    RecordProperty("figures", t.figures);
    RecordProperty("figures_nearest_a_line", t.byLines);
    RecordProperty("crane_to_crane_figures", t.betweenCranes);
    RecordProperty("hoist_lines_hung_beside_a_crane", hung);
    RecordProperty("figures_wider", t.wider);
    RecordProperty("worst_wider_ft", std::to_string(t.worst));
    EXPECT_GE(t.figures, 60);
    EXPECT_GE(t.byLines, t.figures / 2);
}

} // namespace
} // namespace veltrano
