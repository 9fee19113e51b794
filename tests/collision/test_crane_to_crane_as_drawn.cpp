// Crane to crane as the 3-D view draws the cranes: sample cranes of every
// family, a tower among them, put in pairs and threes on one site in seeded
// random poses, each crane's figure to its nearest crane held against the
// shortest distance between the pieces the 3-D drawing draws of it and of
// every other crane (its lines, faces, cylinders, balls and the hook's
// arcs, hoist lines and load among them). The distance is worked out here
// by brute force from the drawing alone, apart from the clearance code.
#include "geometry/view_state.h"
#include "project/lift_project.h"

#include "drawn_cranes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace veltrano {
namespace {

constexpr double kPi = 3.14159265358979323846;

using drawn::Describe;
using drawn::HangBeside;
using drawn::OneOfEachFamily;
using drawn::Placed;
using drawn::PutAll;
using drawn::RandomCrane;
using drawn::Rng;

class CraneToCraneAsDrawn : public drawn::SampleCranesOnSite {
protected:
    // Each crane's figure to its nearest crane, measured as the lift view's
    // redraw measures, against the nearest drawn pieces; the worst excess
    // (figure less drawn distance, feet) and a note of each crane read too
    // wide by more than 0.01 ft.
    double Check(const std::string& scene, std::vector<std::string>& notes, int* near = nullptr) {
        LiftProject& project = liftProject();
        const ClearanceResults r = drawn::MeasureAsTheLiftView(project);
        const auto pieces = drawn::DrawScene(project).cranes;
        const double s = view().DrawingScale;
        const int n = project.Cranes.CraneCount;
        double worst = -1e300;
        for (int i = 1; i <= n; ++i) {
            drawn::Nearest nearest;
            int other = 0;
            for (int j = 1; j <= n; ++j) {
                if (j == i) continue;
                const drawn::Nearest d = drawn::NearestPieces(pieces[static_cast<std::size_t>(i)],
                                                              pieces[static_cast<std::size_t>(j)]);
                if (d.distance < nearest.distance) {
                    nearest = d;
                    other = j;
                }
            }
            if (!nearest.a) {
                notes.push_back(scene + ": crane " + std::to_string(i) + " has no drawn pieces");
                continue;
            }
            const CraneClearanceResult& c = r.Crane(i);
            const double apart = nearest.distance * s;
            const double figure = c.CraneToCrane;
            if (!c.CraneToCraneKnown) continue; // shown as not known, never as a figure
            worst = std::max(worst, figure - apart);
            if (near && apart > 0.01 && apart < 25) ++*near;
            if (figure > apart + 0.01) {
                std::ostringstream o;
                o.precision(6);
                o << scene << ": crane " << i << " reads " << figure << " ft to crane " << other
                  << ", whose drawn pieces come within " << apart << " ft:\n  " << nearest.a->what
                  << "\n  " << nearest.b->what;
                notes.push_back(o.str());
            }
        }
        return worst;
    }
};

// Seeded pairs and threes of every family, the tower in several: no crane
// reads farther from its nearest crane than the pieces drawn of them lie
// apart.
TEST_F(CraneToCraneAsDrawn, SeededScenesOfEveryFamily) {
    const std::vector<sample::SampleCrane> families = OneOfEachFamily();
    ASSERT_GE(families.size(), 17u);
    std::size_t tower = 0;
    for (std::size_t k = 0; k < families.size(); ++k)
        if (families[k].Config.TypeCode == 300) tower = k;
    Rng r(130121);
    std::vector<std::string> notes;
    double worst = -1e300;
    int near = 0;
    const std::size_t n = families.size();
    for (std::size_t k = 0; k < 2 * n; ++k) {
        // Each family with the next and, the second time round, with the
        // seventh after it; every third scene with a third crane, and the
        // tower in every fourth.
        const std::size_t f = k % n;
        std::vector<std::size_t> which{f, (f + (k < n ? 1 : 7)) % n};
        if (k % 3 == 2) which.push_back((f + 5) % n);
        if (k % 4 == 1 && std::find(which.begin(), which.end(), tower) == which.end())
            which.push_back(tower);
        std::vector<Placed> cranes;
        std::string name = "scene " + std::to_string(k) + ":";
        for (std::size_t c = 0; c < which.size(); ++c) {
            const double a = r.U(0, 2 * kPi), d = c == 0 ? 0.0 : r.U(30, 140);
            cranes.push_back(RandomCrane(families[which[c]], r, static_cast<float>(d * std::cos(a)),
                                         static_cast<float>(d * std::sin(a))));
            name += "\n  " + Describe(cranes.back());
        }
        const auto rotation = static_cast<std::int16_t>(r.I(360));
        name += "\n  site rotation " + std::to_string(rotation);
        PutAll(cranes, rotation);
        if (HasFatalFailure()) return;
        // Two scenes in three hang the last crane's hoist line beside the
        // first crane.
        if (k % 3 != 0) {
            const double gap = r.U(0.3, 2.5);
            const int last = static_cast<int>(cranes.size());
            if (HangBeside(1, last, gap, r, r.U(0, 0.7))) {
                const Crane& c = *liftProject().CraneAt(last);
                std::ostringstream o;
                o << "\n  crane " << last << " moved to (" << c.CranePositionX << ", "
                  << c.CranePositionZ << "), its hoist line " << gap << " ft beside crane 1";
                name += o.str();
            }
        }
        worst = std::max(worst, Check(name, notes, &near));
    }
    for (const std::string& m : notes)
        ADD_FAILURE() << m;
    RecordProperty("worst_wider_ft", std::to_string(worst));
    // Enough cranes came near another for the scenes to tell.
    EXPECT_GE(near, 12);
}

// The three kinds of scene found reading wider than drawn: a tower beside a
// telescopic crawler with a luffing jib, two luffing-jib cranes, and a
// tower's hoist line hung just beside a telescopic carrier.
TEST_F(CraneToCraneAsDrawn, ScenesOnceReadWide) {
    const Placed tc50{.config = "TC50.cfg",
                      .chart = "TC50_JIB30.bin",
                      .boom = 80,
                      .jib = 98.425f,
                      .jibOffset = 90,
                      .luffing = 16.404f,
                      .swing = 216.189f,
                      .carrier = 292.401f,
                      .x = 20.469f,
                      .z = 48.964f,
                      .tower = true,
                      .trolley = 60};
    const Placed tl80{.config = "TL80.cfg",
                      .chart = "TL80_MAIN.bin",
                      .boom = 80,
                      .luffing = 52,
                      .luffingAngle = 2.252f,
                      .boomAngle = 48.970f,
                      .swing = 212.513f,
                      .carrier = 133.689f,
                      .x = -18.296f,
                      .z = 22.470f,
                      .hook = 3};
    const Placed tc250l{.config = "TC250L.cfg",
                        .chart = "TC250L_MAIN_TI.bin",
                        .boom = 192,
                        .luffing = 70,
                        .luffingAngle = 44.207f,
                        .boomAngle = 66.891f,
                        .swing = 276.751f,
                        .carrier = 340.875f,
                        .x = -26.006f,
                        .z = 9.774f};
    const Placed lt160l{.config = "LT160L.cfg",
                        .chart = "LT160L_TIRES.bin",
                        .boom = 100,
                        .jib = 20,
                        .luffing = 100,
                        .luffingAngle = 11.843f,
                        .x = -64.937f,
                        .z = -67.743f};
    std::vector<std::string> notes;
    PutAll({tc50, tl80}, 270);
    if (HasFatalFailure()) return;
    (void)Check("TC50 and TL80", notes);
    // The TC250L's hoist line hung 4.8 ft beside a piece of the LT160L.
    PutAll({lt160l, tc250l}, 326);
    if (HasFatalFailure()) return;
    {
        Rng r(1);
        ASSERT_TRUE(HangBeside(1, 2, 4.8, r));
    }
    (void)Check("TC250L and LT160L", notes);
    // A TC50 whose hoist line hangs 1 ft beside a TC90 with its jib, on a
    // site turned 200 deg.
    const Placed tc90{.config = "TC90.cfg",
                      .chart = "TC90_JIB33_20.bin",
                      .boom = 63,
                      .jib = 33,
                      .jibOffset = 20,
                      .boomAngle = 52,
                      .swing = 30,
                      .hook = 20};
    Placed tower = tc50;
    tower.x = 60;
    tower.z = 40;
    tower.hook = 5;
    PutAll({tc90, tower}, 200);
    if (HasFatalFailure()) return;
    Rng r(2);
    ASSERT_TRUE(HangBeside(1, 2, 1.0, r));
    (void)Check("TC90 and TC50", notes);
    for (const std::string& m : notes)
        ADD_FAILURE() << m;
}

} // namespace
} // namespace veltrano
