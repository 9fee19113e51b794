// Measuring segments and solids against the job site: the cases that the
// old face sweeps read too wide, the skip and routing rules, bad input, and
// the pre-filter giving exactly the results of measuring every object.
#include "collision/colliding_display.h"
#include "collision/site_measure.h"
#include "collision_fixtures.h"
#include "scene/line_thickness.h"
#include "scene/recording_target.h"
#include "site/site_object_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

namespace veltrano {
namespace {

struct Site {
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in;
    RecordingTarget target;

    Site() {
        in.view.DrawingScale = 1.0 / 52.0;
        in.view.ViewOriginX = 4000;
        in.view.ViewOriginY = 300;
        in.view.ViewOriginZ = 3270;
        in.view.JobsiteRotation = 0;
        in.view.ViewMode = kElevationView;
        in.target = &target;
    }
    std::int32_t Add(const SiteObject& o) { return AddSiteObject(objects, o); }
    SolidFrame Frame() const {
        return {in.view.DrawingScale, in.view.ViewOriginX, in.view.ViewOriginY, in.view.ViewOriginZ,
                in.CollisionObjectMargin};
    }
    Point4 P(double x, double y, double z) const {
        return {static_cast<float>(x / in.view.DrawingScale + in.view.ViewOriginX),
                static_cast<float>(y / in.view.DrawingScale + in.view.ViewOriginY),
                static_cast<float>(-z / in.view.DrawingScale + in.view.ViewOriginZ), 0};
    }
    Status Measure(double x1, double y1, double z1, double x2, double y2, double z2,
                   double drawnRadius = 0) {
        cache.Prepare(objects, Frame(), state);
        return MeasureSegmentToObjects(state, in, objects, cache, P(x1, y1, z1), P(x2, y2, z2),
                                       drawnRadius);
    }
};

using test::BoxObject;

TEST(CollisionSiteMeasure, CasesTheSweepsReadTooWide) {
    struct Case {
        const char* name;
        SiteObject box;
        double x1, y1, z1, x2, y2, z2;
        double want;
    };
    const SiteObject b = BoxObject(0, 0, 0, 16, 30, 10);
    const SiteObject reversed = BoxObject(16, 0, 0, 0, 30, 10);
    const Case cases[] = {
        {"upright line 1 ft into the roof, 4 ft from x1", b, 4, 29, 5, 4, 45, 5, 0},
        {"short segment inside", b, 7, 15, 5, 9, 15, 5, 0},
        {"box stored x1 > x2, line through the middle of its roof", reversed, 8, 25, 5, 8, 45, 5,
         0},
        {"line 2 ft above the roof", b, 4, 32, 5, 12, 32, 5, 2},
        {"line 3 ft off the x2 side", b, 19, 5, 5, 19, 25, 5, 3},
        {"past a corner", b, 19, 34, 5, 19, 34, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Site s;
        s.Add(c.box);
        ASSERT_TRUE(s.Measure(c.x1, c.y1, c.z1, c.x2, c.y2, c.z2).ok());
        EXPECT_NEAR(s.state.DistCraneToObject, c.want, 1e-3);
        EXPECT_NEAR(s.state.SegmentMinimum, c.want, 1e-3);
    }
}

// The solids outlive a pan or zoom; an object changed, added or removed
// after one is measured as it now is, never as it was.
TEST(CollisionSiteMeasure, SiteChangesAfterAPanAreMeasured) {
    Site s;
    s.Add(BoxObject(0, 0, 0, 16, 30, 10));
    // A line 2 ft above the roof, in the site's feet.
    auto measure = [&s] {
        s.state.DistCraneToObject = kNothingFound;
        return s.Measure(4, 32, 5, 12, 32, 5);
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        float want;
        float roof; // the height of the nearest point found, feet
    };
    const Step steps[] = {
        {"as first drawn", [] {}, 2, 30},
        {"panned",
         [&s] {
             s.in.view.ViewOriginX += 123;
             s.in.view.ViewOriginY -= 40;
         },
         2, 30},
        {"zoomed", [&s] { s.in.view.DrawingScale = 1.0 / 30.0; }, 2, 30},
        {"the roof raised 1.5 ft", [&s] { s.objects.at(1).Y2 = 31.5f; }, 0.5f, 31.5f},
        {"panned again, a box added under the line",
         [&s] {
             s.in.view.ViewOriginZ += 77;
             s.Add(BoxObject(0, 0, 0, 16, 31.75, 10));
         },
         0.25f, 31.75f},
        {"that box removed", [&s] { DeleteSiteObject(s.objects, 2); }, 0.5f, 31.5f},
        // Its near edge 1 ft past the line's end, 0.5 ft below it.
        {"narrowed away from the line", [&s] { s.objects.at(1).X1 = 13; }, 1.1180340f, 31.5f},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.name);
        st.change();
        ASSERT_TRUE(measure().ok());
        EXPECT_NEAR(s.state.DistCraneToObject, st.want, 1e-4);
        // The point found on the object is in the drawing units of the view
        // now shown.
        EXPECT_NEAR(s.state.CraneObjectPointB.y,
                    st.roof / s.in.view.DrawingScale + s.in.view.ViewOriginY, 1e-2);
    }
}

TEST(CollisionSiteMeasure, RecordedEndsAreFinalSitePoints) {
    Site s;
    SiteObject b = BoxObject(0, 0, 0, 10, 10, 10);
    b.Angle = 30;
    b.Tilt = 10;
    s.Add(b);
    ASSERT_TRUE(s.Measure(30, 5, -5, 30, 5, 25).ok());
    const auto& st = s.state;
    ASSERT_LT(st.DistCraneToObject, kNothingFound);
    const double dx = st.CraneObjectPointA.x - st.CraneObjectPointB.x;
    const double dy = st.CraneObjectPointA.y - st.CraneObjectPointB.y;
    const double dz = st.CraneObjectPointA.z - st.CraneObjectPointB.z;
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz) * s.in.view.DrawingScale,
                st.DistCraneToObject, 1e-3);
    EXPECT_EQ(st.CraneObjectPivot.w, 0.0f);
    EXPECT_NEAR(st.CraneObjectPointA.x, s.P(30, 0, 0).x, 1e-2);
}

TEST(CollisionSiteMeasure, SkipRulesAndRouting) {
    struct Case {
        const char* name;
        std::int16_t type = sitetype::Box;
        std::int16_t ignoreCrane = 0, ignoreLoad = 0, role = kUserObject;
        bool testingLoad = false, boomJibOnly = false, boomPart = false, riggedOn = false;
        std::int16_t craneCount = 1;
        bool measured;          // lowers the segment minimum
        const char* result;     // which result it lowers: "crane", "load", "boom", "none"
        std::int16_t owner = 1; // the crane carrying a rigged-load part
    };
    const Case cases[] = {
        {"plain box, crane part", 1, 0, 0, 0, false, false, false, false, 1, true, "crane"},
        {"ignore crane, crane part", 1, -1, 0, 0, false, false, false, false, 1, false, "none"},
        {"ignore crane, load segment", 1, -1, 0, 0, true, false, false, false, 1, true, "load"},
        {"ignore load, load segment", 1, 0, -1, 0, true, false, false, false, 1, false, "none"},
        {"ignore load, crane part", 1, 0, -1, 0, false, false, false, false, 1, true, "crane"},
        {"text label", sitetype::TextLabel, 0, 0, 0, false, false, false, false, 1, false, "none"},
        {"dimension", 26, 0, 0, 0, false, false, false, false, 1, false, "none"},
        {"line 12", 12, 0, 0, 0, false, false, false, false, 1, false, "none"},
        {"unknown code", 77, 0, 0, 0, false, false, false, false, 1, false, "none"},
        {"Boom/Jib Only, other part", 1, 0, 0, 0, false, true, false, false, 1, true, "none"},
        {"Boom/Jib Only, boom part", 1, 0, 0, 0, false, true, true, false, 1, true, "crane"},
        {"Boom/Jib Only, load segment", 1, 0, 0, 0, true, true, false, false, 1, true, "load"},
        {"rigged part, crane, rigged load on", 1, 0, 0, kRiggedLoadPart, false, false, false, true,
         1, true, "boom"},
        {"rigged part, crane, two cranes", 1, 0, 0, kRiggedLoadPart, false, false, false, true, 2,
         true, "boom"},
        {"rigged part of the other crane", 1, 0, 0, kRiggedLoadPart, false, false, false, true, 2,
         false, "none", 2},
        {"rigged part, crane, rigged load off", 1, 0, 0, kRiggedLoadPart, false, false, false,
         false, 1, false, "none"},
        {"rigged part, load segment, rigged load off", 1, 0, 0, kRiggedLoadPart, true, false, false,
         false, 1, true, "load"},
        {"rigged part, load segment, rigged load on", 1, 0, 0, kRiggedLoadPart, true, false, false,
         true, 1, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Site s;
        SiteObject o = BoxObject(0, 0, 0, 10, 10, 10);
        o.TypeCode = c.type;
        o.IgnoreCollisionsWithCrane = c.ignoreCrane;
        o.IgnoreCollisionsWithLoad = c.ignoreLoad;
        o.Role = c.role;
        o.OwnerCrane = c.owner;
        s.Add(o);
        s.state.TestingLoad = c.testingLoad;
        s.state.TestingBoomPart = c.boomPart;
        s.in.BoomJibOnly = c.boomJibOnly;
        s.in.RiggedLoadOn = c.riggedOn;
        s.in.CraneCount = c.craneCount;
        s.state.TestedCraneIndex = 1;
        // Every object measured, so that the segment minimum shows what was
        // measured even beyond the collision distance.
        s.in.UsePrefilter = false;
        ASSERT_TRUE(s.Measure(5, 12, 5, 5, 20, 5).ok());
        EXPECT_EQ(s.state.SegmentMinimum < kNothingFound, c.measured);
        const std::string r = c.result;
        EXPECT_EQ(s.state.DistCraneToObject < kNothingFound, r == "crane");
        EXPECT_EQ(s.state.DistLoadToObject < kNothingFound, r == "load");
        EXPECT_EQ(s.state.DistBoomToLoad < kNothingFound, r == "boom");
        if (c.measured) {
            EXPECT_NEAR(s.state.SegmentMinimum, 2, 1e-3);
        }
    }
}

TEST(CollisionSiteMeasure, BoomJibOnlyStillDrawsWhatCollides) {
    Site s;
    s.Add(BoxObject(0, 0, 0, 10, 10, 10));
    s.in.BoomJibOnly = true;
    ASSERT_TRUE(s.Measure(5, 10.2, 5, 5, 20, 5).ok());
    EXPECT_EQ(s.state.DistCraneToObject, kNothingFound);
    EXPECT_TRUE(s.state.SegmentCollided);
    EXPECT_FALSE(s.target.primitives.empty());
}

TEST(CollisionSiteMeasure, CollisionThresholdAndDrawing) {
    struct Case {
        double gap;
        float clearance;
        bool collides;
    };
    const Case cases[] = {{0.3, 0, true},  {2.0, 0, false}, {0.5, 0, true},
                          {4.99, 5, true}, {5.0, 5, true},  {5.1, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        Site s;
        s.Add(BoxObject(0, 0, 0, 10, 10, 10));
        s.in.CollisionClearance = c.clearance;
        s.state.CollidingPartWidth = 0;
        ASSERT_TRUE(s.Measure(5, 10 + c.gap, 5, 5, 30, 5).ok());
        // The clearance of a recorded distance is measured from 0.5 ft off.
        const bool collides = ClearanceFromDistance(static_cast<float>(c.gap), 0.5f) <= c.clearance;
        ASSERT_EQ(collides, c.collides);
        EXPECT_EQ(s.state.SegmentCollided, c.collides);
        int partLines = 0, objectLines = 0;
        for (const auto& p : s.target.primitives) {
            if (p.colour == s.in.CollidingPartColor) {
                ++partLines;
                EXPECT_EQ(p.width, 1.0f); // CollidingPartWidth 0 draws 1 wide
            }
            if (p.colour == s.in.CollidingObjectColor) ++objectLines;
        }
        EXPECT_EQ(partLines, c.collides ? 1 : 0);
        EXPECT_EQ(objectLines, c.collides ? 12 : 0); // the box's twelve edges
        EXPECT_EQ(s.state.CollidingPartWidth, 0);
        EXPECT_EQ(s.target.DrawWidth, 1.0f);
    }
}

TEST(CollisionSiteMeasure, SuppressedPartDrawAndSegmentsForTwoCranes) {
    Site s;
    s.Add(BoxObject(0, 0, 0, 10, 10, 10));
    s.state.SuppressCollidingPartDraw = true;
    s.in.CraneCount = 2;
    s.state.TestedCraneIndex = 2;
    ASSERT_TRUE(s.Measure(5, 10.1, 5, 5, 30, 5).ok());
    EXPECT_TRUE(s.state.SegmentCollided);
    for (const auto& p : s.target.primitives)
        EXPECT_NE(p.colour, s.in.CollidingPartColor);
    ASSERT_EQ(s.state.CranePartSegments.size(), 3u);
    EXPECT_EQ(s.state.CranePartSegments[2].size(), 2u); // element 0 and the segment
    // An empty site still records the segment.
    Site e;
    e.in.CraneCount = 2;
    e.state.TestedCraneIndex = 1;
    ASSERT_TRUE(e.Measure(0, 0, 0, 1, 1, 1).ok());
    EXPECT_EQ(e.state.CranePartSegments[1].size(), 2u);
    EXPECT_EQ(e.state.SegmentMinimum, kNothingFound);
    // One crane: nothing recorded.
    Site one;
    one.state.TestedCraneIndex = 1;
    ASSERT_TRUE(one.Measure(0, 0, 0, 1, 1, 1).ok());
    EXPECT_EQ(one.state.CranePartSegments.size(), 1u);
}

TEST(CollisionSiteMeasure, TieGoesToTheLowerIndex) {
    Site s;
    s.Add(BoxObject(0, 0, 0, 10, 10, 10));
    SiteObject second = BoxObject(0, 0, 0, 10, 10, 10);
    s.Add(second);
    ASSERT_TRUE(s.Measure(5, 14, 5, 5, 20, 5).ok());
    EXPECT_EQ(s.state.CraneObjectPivot.x, s.cache.entry(1).pivot.x);
    EXPECT_NEAR(s.state.DistCraneToObject, 4, 1e-3);
}

// An upright part from the ground to 20 ft, d ft from a block, a lattice
// block (drawn as lines) or a site line beside it: the clearance is the
// smaller of sqrt(d^2 - 0.5^2) and d less the tube radius (0.2 ft) of each
// line of the pair; the part a plain segment or a line.
TEST(CollisionSiteMeasure, LinesReadTheGapOfTheirTubes) {
    struct Case {
        const char* name;
        int object; // 0 block, 1 lattice block, 2 site line
        bool partIsLine;
        float d, want;
    };
    const float rule = std::sqrt(1.0f - 0.25f); // at 1 ft
    const Case cases[] = {
        {"a segment 1 ft from a block", 0, false, 1.0f, rule},
        {"a line 1 ft from a block", 0, true, 1.0f, 0.8f},
        {"a line 0.6 ft from a block", 0, true, 0.6f, std::sqrt(0.36f - 0.25f)},
        {"a segment 1 ft from a lattice block", 1, false, 1.0f, 0.8f},
        {"a line 1 ft from a lattice block", 1, true, 1.0f, 0.6f},
        {"a segment 1 ft from a site line", 2, false, 1.0f, 0.8f},
        {"a line 1 ft from a site line", 2, true, 1.0f, 0.6f},
        {"a line 0.45 ft from a site line", 2, true, 0.45f, 0.0f},
        {"a line 30 ft from a site line", 2, true, 30.0f, 29.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Site s;
        const float x = c.d;
        SiteObject o = BoxObject(x, 5, -2, x + 4, 15, 2);
        if (c.object == 1) o.DashedOrLattice = 1;
        if (c.object == 2) {
            o = BoxObject(x, 5, 0, x, 15, 0);
            o.TypeCode = 6;
        }
        s.Add(o);
        ASSERT_TRUE(s.Measure(0, 0, 0, 0, 20, 0, c.partIsLine ? kDrawnLineRadiusFeet : 0).ok());
        EXPECT_NEAR(ClearanceFromDistance(s.state.DistCraneToObject, 0.5f), c.want, 1e-4);
        EXPECT_LE(s.state.DistCraneToObject, c.d + 1e-4);
    }
}

// A line 1 ft from a block on one side and 1.15 ft from a site line on the
// other: the line's axis is nearer the block, but the drawn surfaces are
// nearer on the site line's side (0.75 ft against 0.8), whichever comes
// first and whatever the pre-filter leaves out; the clearance line ends on
// the site line, and a clearance of 0.78 ft makes it collide.
TEST(CollisionSiteMeasure, ALineJustBeyondASolidIsFound) {
    for (bool lineFirst : {false, true}) {
        SCOPED_TRACE(lineFirst ? "the site line first" : "the block first");
        Site s;
        SiteObject line = BoxObject(1.15f, 5, 0, 1.15f, 15, 0);
        line.TypeCode = 6;
        const SiteObject block = BoxObject(-5, 5, -2, -1, 15, 2);
        if (lineFirst) s.Add(line);
        s.Add(block);
        if (!lineFirst) s.Add(line);
        // Far objects enough for the pre-filter to leave some out.
        for (int k = 0; k < 40; ++k)
            s.Add(BoxObject(200.0f + 10 * k, 0, 200, 205.0f + 10 * k, 10, 205));
        s.in.CollisionClearance = 0.78f;
        ASSERT_TRUE(s.Measure(0, 0, 0, 0, 20, 0, kDrawnLineRadiusFeet).ok());
        EXPECT_NEAR(ClearanceFromDistance(s.state.DistCraneToObject, 0.5f), 0.75f, 1e-4);
        const Vec3 b = {s.state.CraneObjectPointB.x, s.state.CraneObjectPointB.y,
                        s.state.CraneObjectPointB.z};
        EXPECT_NEAR((b.x - s.in.view.ViewOriginX) * s.in.view.DrawingScale, 1.15, 1e-3);
        EXPECT_TRUE(s.state.SegmentCollided);
    }
}

TEST(CollisionSiteMeasure, BadInput) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Corners that are no number: left out and named once.
    Site s;
    SiteObject bad = BoxObject(0, 0, 0, 10, 10, 10);
    bad.X2 = nan;
    s.Add(bad);
    s.Add(BoxObject(20, 0, 0, 30, 10, 10));
    ASSERT_TRUE(s.Measure(25, 12, 5, 25, 20, 5).ok());
    ASSERT_TRUE(s.Measure(25, 12, 5, 25, 20, 5).ok());
    EXPECT_EQ(s.state.Notices.size(), 1u);
    EXPECT_NE(s.state.Notices[0].find("Site object 1"), std::string::npos);
    EXPECT_NEAR(s.state.DistCraneToObject, 2, 1e-3);
    EXPECT_FALSE(std::isnan(s.state.SegmentMinimum));
    // A zero-size box is the rectangle, segment or point it is.
    Site flat;
    flat.Add(BoxObject(0, 5, 0, 10, 5, 10));
    ASSERT_TRUE(flat.Measure(5, 0, 5, 5, 20, 5).ok());
    EXPECT_EQ(flat.state.DistCraneToObject, 0.0f);
    Site point;
    point.Add(BoxObject(3, 3, 3, 3, 3, 3));
    ASSERT_TRUE(point.Measure(3, 7, 3, 3, 9, 3).ok());
    EXPECT_NEAR(point.state.DistCraneToObject, 4, 1e-3);
    // A zero radius gives the axis segment.
    Site axis;
    SiteObject c = BoxObject(0, 0, 0, 0, 10, 0);
    c.TypeCode = sitetype::YCylinder;
    axis.Add(c);
    ASSERT_TRUE(axis.Measure(2, 5, 0, 2, 6, 0).ok());
    EXPECT_NEAR(axis.state.DistCraneToObject, 2, 1e-3);
    // A drawing scale at or below 0 is refused.
    Site scale;
    scale.Add(BoxObject(0, 0, 0, 10, 10, 10));
    scale.in.view.DrawingScale = 0;
    const Status st = MeasureSegmentToObjects(scale.state, scale.in, scale.objects, scale.cache,
                                              {0, 0, 0, 0}, {1, 1, 1, 0});
    EXPECT_FALSE(st.ok());
    EXPECT_TRUE(scale.state.MeasureFailed);
    EXPECT_EQ(scale.state.DistCraneToObject, kNothingFound);
    // A segment that is no number fails and records nothing.
    Site n;
    n.Add(BoxObject(0, 0, 0, 10, 10, 10));
    n.cache.Prepare(n.objects, n.Frame(), n.state);
    EXPECT_FALSE(
        MeasureSegmentToObjects(n.state, n.in, n.objects, n.cache, {nan, 0, 0, 0}, {1, 1, 1, 0})
            .ok());
    EXPECT_TRUE(n.state.MeasureFailed);
    EXPECT_EQ(n.state.DistCraneToObject, kNothingFound);
}

TEST(CollisionSiteMeasure, ZCylinderMeasuredWhereItIsDrawn) {
    // Drawn with its axis at mid-height; a line 1 ft above the top reads 1.
    Site s;
    SiteObject c = BoxObject(0, 0, 0, 10, 10, 20);
    c.TypeCode = sitetype::ZCylinder;
    s.Add(c);
    ASSERT_TRUE(s.Measure(5, 11, -5, 5, 11, 25).ok());
    EXPECT_NEAR(s.state.DistCraneToObject, 1, 1e-3);
    // A wedge keeps no tilt: the tilt field changes nothing.
    Site w, wt;
    SiteObject wedge = BoxObject(0, 0, 0, 10, 10, 10);
    wedge.TypeCode = sitetype::Wedge;
    w.Add(wedge);
    wedge.Tilt = 25;
    wt.Add(wedge);
    ASSERT_TRUE(w.Measure(-3, 5, 5, -3, 20, 5).ok());
    ASSERT_TRUE(wt.Measure(-3, 5, 5, -3, 20, 5).ok());
    EXPECT_NEAR(w.state.DistCraneToObject, 3, 1e-3);
    EXPECT_EQ(w.state.DistCraneToObject, wt.state.DistCraneToObject);
}

// ---- the pre-filter ----------------------------------------------------------

void RandomSite(Site& s, int count, std::mt19937& g) {
    std::uniform_real_distribution<double> u(0, 1);
    static const std::int16_t types[] = {1, 2, 3, 4, 6, 9, 30, 31, 32, 5, 26};
    for (int i = 0; i < count; ++i) {
        if (i > 0 && u(g) < 0.05) {
            s.Add(s.objects.at(1 + static_cast<std::int32_t>(g() % static_cast<unsigned>(i))));
            continue;
        }
        SiteObject o;
        o.TypeCode = types[g() % 11];
        o.X1 = static_cast<float>(-1000 + 2000 * u(g));
        o.Y1 = static_cast<float>(-5 + 40 * u(g));
        o.Z1 = static_cast<float>(-1000 + 2000 * u(g));
        o.X2 = static_cast<float>(o.X1 + 1 + 60 * u(g));
        o.Y2 = static_cast<float>(o.Y1 + 1 + 60 * u(g));
        o.Z2 = static_cast<float>(o.Z1 + 1 + 60 * u(g));
        o.X3 = o.X2;
        o.Y3 = o.Y1;
        o.Z3 = o.Z2;
        o.X4 = o.X1;
        o.Y4 = o.Y2;
        o.Z4 = o.Z2;
        o.Angle = u(g) < 0.5 ? 0.0f : static_cast<float>(360 * u(g));
        o.Tilt = u(g) < 0.7 ? 0.0f : static_cast<float>(20 * u(g));
        o.IgnoreCollisionsWithCrane = u(g) < 0.05 ? -1 : 0;
        o.Role = u(g) < 0.02 ? kRiggedLoadPart : kUserObject;
        // Some boxes drawn as lattice, their lines standing out from them.
        if (o.TypeCode == sitetype::Box && u(g) < 0.3) o.DashedOrLattice = 1;
        s.Add(o);
    }
}

TEST(CollisionSiteMeasure, PrefilterGivesTheSameResults) {
    for (int count : {100, 1000, 10000}) {
        SCOPED_TRACE(count);
        std::mt19937 g(static_cast<unsigned>(count));
        Site on, off;
        RandomSite(on, count, g);
        off.objects = on.objects;
        off.in.UsePrefilter = false;
        on.in.CollisionClearance = off.in.CollisionClearance = 3;
        on.in.RiggedLoadOn = off.in.RiggedLoadOn = true;
        std::uniform_real_distribution<double> u(0, 1);
        for (int k = 0; k < 40; ++k) {
            if (k % 10 == 0) {
                ResetCraneResults(on.state);
                ResetCraneResults(off.state);
            }
            on.state.TestingLoad = off.state.TestingLoad = (k % 5 == 4);
            if (k == 20) {
                on.state.TrackRiggedPartDistance = off.state.TrackRiggedPartDistance = true;
                on.state.RiggedPartDistance = off.state.RiggedPartDistance = 99999;
            }
            const double x = -1000 + 2000 * u(g), z = -1000 + 2000 * u(g), y = 60 * u(g);
            const double dx = 200 * u(g) - 100, dy = 40 * u(g) - 20, dz = 200 * u(g) - 100;
            // Every other segment a line, drawn as a tube.
            const double tube = k % 2 == 1 ? kDrawnLineRadiusFeet : 0.0;
            ASSERT_TRUE(on.Measure(x, y, z, x + dx, y + dy, z + dz, tube).ok());
            ASSERT_TRUE(off.Measure(x, y, z, x + dx, y + dy, z + dz, tube).ok());
            if (k % 4 == 0) {
                // A part solid as well.
                auto V = [&](double px, double py, double pz) {
                    const Point4 q = on.P(px, py, pz);
                    return Vec3{q.x, q.y, q.z};
                };
                const ConvexShape part = ConvexShape::Hull(
                    {V(x, y, z), V(x + 30, y, z), V(x, y + 6, z), V(x, y, z + 6)});
                const PartSegment edges[] = {{on.P(x, y, z), on.P(x + 30, y, z)}};
                ASSERT_TRUE(
                    MeasureSolidToObjects(on.state, on.in, on.objects, on.cache, part, edges).ok());
                ASSERT_TRUE(
                    MeasureSolidToObjects(off.state, off.in, off.objects, off.cache, part, edges)
                        .ok());
            }
            const CollisionState &a = on.state, &b = off.state;
            ASSERT_EQ(a.DistCraneToObject, b.DistCraneToObject) << k;
            ASSERT_EQ(a.DistLoadToObject, b.DistLoadToObject) << k;
            ASSERT_EQ(a.DistBoomToLoad, b.DistBoomToLoad) << k;
            ASSERT_EQ(a.SegmentCollided, b.SegmentCollided) << k;
            if (k >= 20) { // a rigged part measured from here on
                ASSERT_EQ(a.RiggedPartDistance, b.RiggedPartDistance) << k;
            }
            ASSERT_EQ(a.CraneObjectPointA, b.CraneObjectPointA) << k;
            ASSERT_EQ(a.CraneObjectPointB, b.CraneObjectPointB) << k;
            ASSERT_EQ(a.LoadObjectPointB, b.LoadObjectPointB) << k;
            ASSERT_EQ(a.BoomLoadPointB, b.BoomLoadPointB) << k;
        }
        ASSERT_EQ(on.target.primitives.size(), off.target.primitives.size());
        for (std::size_t i = 0; i < on.target.primitives.size(); ++i) {
            ASSERT_EQ(on.target.primitives[i].xs, off.target.primitives[i].xs) << i;
            ASSERT_EQ(on.target.primitives[i].ys, off.target.primitives[i].ys) << i;
            ASSERT_EQ(on.target.primitives[i].colour, off.target.primitives[i].colour) << i;
        }
    }
}

// The ground block, a ring of buildings and boxes scattered far out, as a
// crane site is laid out; with a rigged-load part or without one (the
// nearest-first walk goes on from pass to pass only without).
void RingSite(Site& s, std::mt19937& g, bool rigged) {
    SiteObject ground = BoxObject(-1000, -2, -1000, 1000, 0, 1000);
    ground.Role = kGroundObject;
    ground.IgnoreCollisionsWithCrane = -1;
    s.Add(ground);
    for (int k = 0; k < 12; ++k) {
        const double a = k * 30.0 * 3.14159265 / 180.0, r = 110 + 10 * (k % 3);
        const auto x = static_cast<float>(r * std::cos(a)), z = static_cast<float>(r * std::sin(a));
        s.Add(BoxObject(x - 10, 0, z - 10, x + 10, static_cast<float>(40 + 5 * (k % 4)), z + 10));
    }
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 400; ++i) {
        const auto x = static_cast<float>(-1000 + 2000 * u(g)),
                   z = static_cast<float>(-1000 + 2000 * u(g));
        s.Add(BoxObject(x, 0, z, x + static_cast<float>(5 + 30 * u(g)),
                        static_cast<float>(10 + 60 * u(g)), z + static_cast<float>(5 + 30 * u(g))));
    }
    if (rigged) {
        SiteObject part = BoxObject(20, 30, 20, 28, 36, 28);
        part.Role = kRiggedLoadPart;
        part.OwnerCrane = 1;
        s.Add(part);
    }
}

// Parts near the buildings, in open ground and far from every object (so
// that passes of growing reach find nothing at first), crane parts and load,
// each measured with the pre-filter and without: the same distances, points
// and colliding objects, bit for bit.
TEST(CollisionSiteMeasure, PrefilterPassesOnARingSite) {
    struct Case {
        bool rigged, boomJibOnly;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << c.rigged << c.boomJibOnly);
        std::mt19937 g(7);
        Site on, off;
        RingSite(on, g, c.rigged);
        off.objects = on.objects;
        off.in.UsePrefilter = false;
        for (Site* s : {&on, &off}) {
            s->in.CollisionClearance = 2;
            s->in.RiggedLoadOn = s->in.ShowBaseLoad = c.rigged;
            s->in.LoadAttached = 1;
            s->in.BoomJibOnly = c.boomJibOnly;
            s->state.TestedCraneIndex = 1;
        }
        std::uniform_real_distribution<double> u(0, 1);
        for (int k = 0; k < 60; ++k) {
            if (k % 12 == 0) {
                ResetCraneResults(on.state);
                ResetCraneResults(off.state);
            }
            on.state.TestingLoad = off.state.TestingLoad = (k % 6 == 5);
            on.state.TestingBoomPart = off.state.TestingBoomPart = (k % 3 == 0);
            // Near the ring, out in the open, or well beyond the site.
            const double spread[] = {150, 900, 3000};
            const double w = spread[k % 3];
            const double x = w * (2 * u(g) - 1), z = w * (2 * u(g) - 1), y = 80 * u(g);
            const double dx = 60 * u(g) - 30, dy = 20 * u(g), dz = 60 * u(g) - 30;
            ASSERT_TRUE(on.Measure(x, y, z, x + dx, y + dy, z + dz).ok());
            ASSERT_TRUE(off.Measure(x, y, z, x + dx, y + dy, z + dz).ok());
            if (k % 2 == 0) {
                auto V = [&](double px, double py, double pz) {
                    const Point4 q = on.P(px, py, pz);
                    return Vec3{q.x, q.y, q.z};
                };
                const ConvexShape part = ConvexShape::Hull(
                    {V(x, y, z), V(x + dx, y, z), V(x, y + 8, z), V(x, y, z + dz)});
                const PartSegment edges[] = {{on.P(x, y, z), on.P(x + dx, y, z)}};
                ASSERT_TRUE(
                    MeasureSolidToObjects(on.state, on.in, on.objects, on.cache, part, edges).ok());
                ASSERT_TRUE(
                    MeasureSolidToObjects(off.state, off.in, off.objects, off.cache, part, edges)
                        .ok());
                ASSERT_EQ(on.state.CollidingObjects, off.state.CollidingObjects) << k;
            }
            const CollisionState &a = on.state, &b = off.state;
            ASSERT_EQ(a.DistCraneToObject, b.DistCraneToObject) << k;
            ASSERT_EQ(a.DistLoadToObject, b.DistLoadToObject) << k;
            ASSERT_EQ(a.DistBoomToLoad, b.DistBoomToLoad) << k;
            ASSERT_EQ(a.SegmentCollided, b.SegmentCollided) << k;
            ASSERT_EQ(a.CraneObjectPointA, b.CraneObjectPointA) << k;
            ASSERT_EQ(a.CraneObjectPointB, b.CraneObjectPointB) << k;
            ASSERT_EQ(a.CraneObjectPivot, b.CraneObjectPivot) << k;
            ASSERT_EQ(a.LoadObjectPointA, b.LoadObjectPointA) << k;
            ASSERT_EQ(a.LoadObjectPointB, b.LoadObjectPointB) << k;
            ASSERT_EQ(a.BoomLoadPointA, b.BoomLoadPointA) << k;
            ASSERT_EQ(a.BoomLoadPointB, b.BoomLoadPointB) << k;
        }
        // The parts far out found something, and the load the ground.
        EXPECT_LT(on.state.DistCraneToObject, kNothingFound);
    }
}

// A colliding part solid draws the outline edges that come within the
// collision distance of the object (all of them when none does): a box part
// stepped past the corner of a box object, so that edges lie at, just inside
// and just beyond that distance, against the edges' distances worked out by
// hand (an edge along an axis against an upright box: the root of the
// squared per-axis gaps).
TEST(CollisionSiteMeasure, CollidingSolidDrawsTheEdgesNearTheObject) {
    const float clearance = 2;
    const double collide = std::sqrt(2.0 * 2.0 + 0.5 * 0.5); // 2.0616 ft
    struct Case {
        double gapX, gapY; // part's corner beyond the object's, feet
    };
    const Case cases[] = {{-1, -1},   {0.5, -3},  {2.0, -3},  {2.1, -3},     {1.4, 1.4},
                          {1.5, 1.5}, {-4, 2.05}, {-4, 2.08}, {2.06, -0.05}, {collide - 0.01, 0.3}};
    int partial = 0; // cases drawing some edges and not others
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.gapX << ", " << c.gapY);
        Site s;
        s.Add(BoxObject(0, 0, 0, 10, 10, 10));
        s.in.CollisionClearance = clearance;
        s.cache.Prepare(s.objects, s.Frame(), s.state);
        // The part: 20 x 6 x 4 ft, its low corner beyond the object's top
        // corner (10, 10) by the gaps, over the middle of the object's depth.
        const double x0 = 10 + c.gapX, y0 = 10 + c.gapY, z0 = 3;
        std::array<Point4, 8> q;
        std::vector<Vec3> corners;
        for (int k = 0; k < 8; ++k) {
            q[static_cast<std::size_t>(k)] =
                s.P(x0 + (k & 1 ? 20 : 0), y0 + (k & 2 ? 6 : 0), z0 + (k & 4 ? 4 : 0));
            const Point4& p = q[static_cast<std::size_t>(k)];
            corners.push_back({p.x, p.y, p.z});
        }
        std::vector<PartSegment> outline;
        for (int a = 0; a < 8; ++a)
            for (int bit : {1, 2, 4})
                if (!(a & bit))
                    outline.push_back(
                        {q[static_cast<std::size_t>(a)], q[static_cast<std::size_t>(a | bit)]});
        ASSERT_EQ(outline.size(), 12u);
        ASSERT_TRUE(MeasureSolidToObjects(s.state, s.in, s.objects, s.cache,
                                          ConvexShape::Hull(corners), outline)
                        .ok());
        // Each edge's distance from the float corners the part was given.
        const SiteFrame frame(s.in.view);
        auto edgeDistance = [&](const PartSegment& e) {
            const Vec3 a = frame.ToSite({e.a.x, e.a.y, e.a.z});
            const Vec3 b = frame.ToSite({e.b.x, e.b.y, e.b.z});
            // The object spans 0..10 on every axis; in the site frame its
            // depth runs 0..-10.
            auto gap = [](double p0, double p1, double lo, double hi) {
                return std::max({0.0, lo - std::max(p0, p1), std::min(p0, p1) - hi});
            };
            const double dx = gap(a.x, b.x, 0, 10), dy = gap(a.y, b.y, 0, 10);
            const double dz = gap(a.z, b.z, -10, 0);
            return std::sqrt(dx * dx + dy * dy + dz * dz);
        };
        std::vector<std::array<double, 4>> want, all, drawn;
        for (const PartSegment& e : outline) {
            const std::array<double, 4> line{e.a.x, e.a.y, e.b.x, e.b.y};
            all.push_back(line);
            const double d = edgeDistance(e);
            ASSERT_GT(std::fabs(d - collide), 1e-3) << "a case on the edge of the distance";
            if (d <= collide) want.push_back(line);
        }
        const bool collides = s.state.SegmentCollided;
        if (collides && want.empty()) want = all;
        if (!collides) want.clear();
        for (const auto& p : s.target.primitives)
            if (p.colour == s.in.CollidingPartColor)
                drawn.push_back({p.xs[0], p.ys[0], p.xs[1], p.ys[1]});
        std::sort(want.begin(), want.end());
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, want);
        if (!want.empty() && want.size() < all.size()) ++partial;
    }
    EXPECT_GE(partial, 5);
}

// The tree kept and updated through a long run of edits (objects moved a
// little and far, turned, added, removed, made rigged-load parts, given bad
// corners and mended, many moved to one corner, many moved at once) lists
// exactly the objects a tree built from nothing lists, and every
// measurement is the same.
TEST(CollisionSiteMeasure, UpdatedTreeListsWhatATreeFromNothingLists) {
    std::mt19937 g(136);
    std::uniform_real_distribution<double> u(0, 1);
    Site kept;
    RandomSite(kept, 3000, g);
    // A ground block as wide as the site, which the tree keeps apart.
    SiteObject ground = BoxObject(-1000, -2, -1000, 1000, 0, 1000);
    ground.IgnoreCollisionsWithCrane = -1;
    const std::int32_t groundAt = kept.Add(ground);
    kept.in.CollisionClearance = 3;
    kept.in.RiggedLoadOn = true;
    auto any = [&] { return 1 + static_cast<std::int32_t>(g() % kept.objects.ObjectCount()); };
    const std::vector<std::function<void()>> edits = {
        [&] { kept.objects.at(any()).X1 += 1; },
        [&] { kept.objects.at(groundAt).X2 -= 300; },
        [&] {
            SiteObject& o = kept.objects.at(any());
            o.Z2 = o.Z1 + 1800;
        },
        [&] {
            SiteObject& o = kept.objects.at(any());
            o.X1 += 1500;
            o.X2 += 1500;
        },
        [&] { kept.objects.at(any()).Angle += 30; },
        [&] {
            SiteObject o = kept.objects.at(any());
            o.Z1 -= 40;
            o.Z2 -= 40;
            kept.Add(o);
        },
        [&] { ASSERT_TRUE(DeleteSiteObject(kept.objects, any()).ok()); },
        [&] { kept.objects.at(any()).Role = kRiggedLoadPart; },
        [&] { kept.objects.at(any()).Role = kUserObject; },
        [&] { kept.objects.at(any()).Y2 = std::numeric_limits<float>::quiet_NaN(); },
        [&] {
            for (std::int32_t i = 1; i < kept.objects.NextSiteObject; ++i)
                if (std::isnan(kept.objects.at(i).Y2)) kept.objects.at(i).Y2 = 30;
        },
        [&] {
            // More than a leaf holds, all to one corner.
            for (int k = 0; k < 40; ++k) {
                SiteObject& o = kept.objects.at(any());
                o.X2 = o.X2 - o.X1 + 990 + static_cast<float>(k % 3);
                o.X1 = 990 + static_cast<float>(k % 3);
                o.Z2 = o.Z2 - o.Z1 + 990;
                o.Z1 = 990;
            }
        },
        [&] {
            for (int k = 0; k < 300; ++k) {
                SiteObject& o = kept.objects.at(any());
                o.Z1 += 25;
                o.Z2 += 25;
            }
        },
    };
    std::vector<Vec3> parts;
    for (int q = 0; q < 8; ++q)
        parts.push_back({-1000 + 2000 * u(g), 60 * u(g), -1000 + 2000 * u(g)});
    std::vector<std::int32_t> a, b;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        edits[static_cast<std::size_t>(round) % edits.size()]();
        Site fresh;
        fresh.objects = kept.objects;
        fresh.in = kept.in;
        fresh.in.target = &fresh.target;
        ++kept.state.CheckSerial;
        kept.cache.Prepare(kept.objects, kept.Frame(), kept.state);
        fresh.cache.Prepare(fresh.objects, fresh.Frame(), fresh.state);
        for (int q = 0; q < 20; ++q) {
            const double x = -1200 + 2400 * u(g), z = -1200 + 2400 * u(g), y = 60 * u(g);
            const Vec3 lo{x, y, -z}, hi{x + 80 * u(g), y + 20, -z + 80 * u(g)};
            const double reach = q % 5 == 0 ? 1e300 : 200 * u(g);
            kept.cache.Candidates(lo, hi, reach, a);
            fresh.cache.Candidates(lo, hi, reach, b);
            ASSERT_EQ(a, b) << q;
        }
        ResetCraneResults(kept.state);
        ResetCraneResults(fresh.state);
        // The same parts each round, so that what was measured is kept and
        // found again where no edit came near it.
        for (std::size_t q = 0; q < parts.size(); ++q) {
            const Vec3 p = parts[q];
            kept.state.TestingLoad = fresh.state.TestingLoad = q % 4 == 3;
            ASSERT_TRUE(kept.Measure(p.x, p.y, p.z, p.x + 90, p.y + 10, p.z - 40).ok());
            ASSERT_TRUE(fresh.Measure(p.x, p.y, p.z, p.x + 90, p.y + 10, p.z - 40).ok());
        }
        ASSERT_EQ(kept.state.DistCraneToObject, fresh.state.DistCraneToObject);
        ASSERT_EQ(kept.state.DistLoadToObject, fresh.state.DistLoadToObject);
        ASSERT_EQ(kept.state.DistBoomToLoad, fresh.state.DistBoomToLoad);
        ASSERT_EQ(kept.state.CraneObjectPointA, fresh.state.CraneObjectPointA);
        ASSERT_EQ(kept.state.CraneObjectPointB, fresh.state.CraneObjectPointB);
        ASSERT_EQ(kept.state.LoadObjectPointB, fresh.state.LoadObjectPointB);
    }
}

} // namespace
} // namespace veltrano

namespace veltrano {
namespace {

TEST(CollisionSiteMeasure, DamagedObjectsNeitherStopNorWidenTheCheck) {
    // Objects as a damaged job file can hold them, beside one sound box 2 ft
    // from the segment: none stops or stalls the check, those that cannot be
    // measured are named once each as not checked, and the figure for the
    // rest is the sound box's.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float huge = 3e38f;
    struct Damage {
        const char* name;
        SiteObject object;
        bool named; // cannot be measured
    };
    auto box = [](float x1, float y1, float z1, float x2, float y2, float z2) {
        return test::BoxObject(x1, y1, z1, x2, y2, z2);
    };
    auto typed = [](SiteObject o, std::int16_t type) {
        o.TypeCode = type;
        return o;
    };
    SiteObject angle = box(500, 0, 0, 510, 10, 10);
    angle.Angle = nan;
    SiteObject tilt = box(500, 0, 0, 510, 10, 10);
    tilt.Tilt = 1e30f;
    SiteObject surface = typed(box(600, 5, 0, 600, 5, 0), sitetype::Surface);
    surface.X3 = surface.X4 = 600; // four coincident corners
    surface.Y3 = surface.Y4 = 5;
    SiteObject badSurface = typed(box(600, 5, 0, 610, 5, 10), sitetype::Surface);
    badSurface.Z4 = nan;
    const Damage cases[] = {
        {"a corner that is no number", box(nan, 0, 0, 10, 10, 10), true},
        {"an infinite corner", box(0, 0, 0, inf, 10, 10), true},
        {"a turn that is no number", angle, true},
        {"a surface corner that is no number", badSurface, true},
        {"a box a hundred thousand miles off", box(huge, huge, huge, huge, huge, huge), false},
        {"a flat wedge as wide as all of space, far below",
         typed(box(-huge, -huge, -huge, huge, -huge, huge), 30), false},
        {"a cylinder of no size", typed(box(700, 0, 0, 700, 0, 0), sitetype::YCylinder), false},
        {"a pyramid of no height", typed(box(800, 0, 0, 810, 0, 10), sitetype::Pyramid), false},
        {"a tilt of 1e30 degrees", tilt, false},
        {"four coincident surface corners", surface, false},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        Site s;
        s.Add(d.object);
        s.Add(test::BoxObject(20, 0, 0, 30, 10, 10));
        ASSERT_TRUE(s.Measure(25, 12, 5, 25, 20, 5).ok());
        ASSERT_TRUE(s.Measure(25, 12, 5, 25, 20, 5).ok());
        EXPECT_EQ(s.state.Notices.size(), d.named ? 1u : 0u);
        if (d.named) {
            // The object by its number and its kind.
            const std::string named =
                "Site object 1 (" + SiteObjectKindName(d.object.TypeCode) + ") is not checked";
            EXPECT_NE(s.state.Notices[0].find(named), std::string::npos) << s.state.Notices[0];
        }
        EXPECT_NEAR(s.state.DistCraneToObject, 2, 1e-3);
    }
}

} // namespace
} // namespace veltrano

namespace veltrano {
namespace {

// The fields only some kinds read (a surface's third and fourth corners, a
// rigged-load part's crane) are still compared for those kinds: a change of
// one after the measurements were kept is measured as it now is.
TEST(CollisionSiteMeasure, FieldsReadBySomeKindsOnlyAreSeenToChange) {
    SiteObject surface;
    surface.TypeCode = sitetype::Surface;
    surface.Y1 = surface.Y2 = surface.Y3 = surface.Y4 = 10;
    surface.X2 = surface.X3 = 10;
    surface.Z3 = surface.Z4 = 10;
    SiteObject rigged = BoxObject(0, 0, 0, 10, 10, 10);
    rigged.Role = kRiggedLoadPart;
    rigged.OwnerCrane = 1;
    SiteObject others = rigged;
    others.OwnerCrane = 2;
    struct Case {
        const char* name;
        SiteObject object;
        std::function<void(SiteObject&)> change;
    };
    const Case cases[] = {
        {"a surface's far corners raised", surface,
         [](SiteObject& o) {
             o.Y3 = 11.5f;
             o.Y4 = 11;
         }},
        {"a surface's third and fourth corners pulled in", surface,
         [](SiteObject& o) {
             o.X3 = o.Z3 = 2;
             o.Z4 = 2;
         }},
        {"a rigged-load part given to another crane", rigged,
         [](SiteObject& o) { o.OwnerCrane = 2; }},
        {"another crane's given to this one", others, [](SiteObject& o) { o.OwnerCrane = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Site kept;
        kept.in.RiggedLoadOn = true;
        kept.state.TestedCraneIndex = 1;
        kept.Add(c.object);
        auto measure = [](Site& s) {
            ++s.state.CheckSerial;
            ResetCraneResults(s.state);
            return s.Measure(5, 12, 5, 5, 20, 5);
        };
        // Measured in three checks running, so that the measurement is kept.
        for (int check = 0; check < 3; ++check)
            ASSERT_TRUE(measure(kept).ok());
        ASSERT_GT(kept.cache.MeasuredKept(), 0u);
        c.change(kept.objects.at(1));
        Site fresh;
        fresh.objects = kept.objects;
        fresh.in = kept.in;
        fresh.in.target = &fresh.target;
        fresh.state.TestedCraneIndex = 1;
        ASSERT_TRUE(measure(kept).ok());
        ASSERT_TRUE(measure(fresh).ok());
        EXPECT_EQ(kept.state.SegmentMinimum, fresh.state.SegmentMinimum);
        EXPECT_EQ(kept.state.DistCraneToObject, fresh.state.DistCraneToObject);
        EXPECT_EQ(kept.state.DistBoomToLoad, fresh.state.DistBoomToLoad);
        EXPECT_EQ(kept.state.CraneObjectPointB, fresh.state.CraneObjectPointB);
        // The point stays from an earlier check when nothing lowered it.
        if (fresh.state.DistBoomToLoad < kNothingFound) {
            EXPECT_EQ(kept.state.BoomLoadPointB, fresh.state.BoomLoadPointB);
        }
    }
}

} // namespace
} // namespace veltrano
