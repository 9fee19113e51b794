#pragma once
// Every crane part reaches the clearance check through CheckPartSolid: the
// part is the solid its eight corners span (box, slab, wedge or segment),
// measured against the load on the hook when it belongs to the boom or jib,
// and against every site object. A part test answers clear, collided, not
// checked or failed; a crane that could not be checked never reads as clear.
#include "collision/clearance_kernel.h"
#include "collision/collision_state.h"
#include "collision/site_measure.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

// The corners of a crane part as page points of the lift view: P1..P4 one end,
// P5..P8 the other, Pi joined to Pi+4 along the part.
struct PartBox {
    std::array<Point4, 8> Corners{};
    bool MeasureEndEdges = false;
};

// A part given as a single segment (all four corners of each end alike).
PartBox SegmentPart(const Point4& a, const Point4& b);
// The upright panel whose plan edge runs from A to B and whose height runs
// from A's height to B's.
PartBox PanelPart(const Point4& a, const Point4& b);

enum class CheckAnswer : std::uint8_t { Clear, Collided, NotChecked, Failed };

struct CheckResult {
    CheckAnswer answer = CheckAnswer::Clear;
    std::string reason; // for NotChecked and Failed

    bool collided() const { return answer == CheckAnswer::Collided; }
    // Joins another result into this one: failed beats not checked beats
    // collided beats clear; the first reason is kept.
    void Merge(const CheckResult& other);
};

// The load on the hook as the lift view draws it.
struct LoadPlacement {
    bool cylinder = false;
    // Page point of the load's centre in the lift view (as DrawLoad places it).
    float px = 0, py = 0, pz = 0;
    float size = 0;   // box length along its heading, or cylinder radius (feet)
    float height = 0; // feet
    float depth = 0;  // box width across its heading (feet)
    float turn = 0;   // heading of the box in the lift view, degrees
};

// What the part-to-load test reads besides the measurement inputs.
struct PartLoadInputs {
    bool shown = true;         // ShowBaseLoad
    std::int16_t attached = 1; // LoadAttached
    bool rigged = false;       // RiggedLoadOn
    LoadPlacement load;
    float swingPlusCarrier = 0; // degrees, for the load-side test
};

// The load of `measured` as it is drawn in the view `view`, turned with its
// pose and the view's job-site rotation.
PartLoadInputs PartLoadInputsOf(const Crane& measured, const ViewState& view);

// The load's solid in the site frame (drawing units); false (and nothing
// built) when a size is 0, negative or not a number. A box is built through
// `memo` when one is given.
bool BuildLoadSolid(const LoadPlacement& load, const ViewState& view, ConvexShape& solid,
                    HullMemo* memo = nullptr);
// The same in the room `s` keeps for it (s.LoadSolid, valid until the next
// load is built in `s`), through the state's hull memo; null when nothing
// is built.
const ConvexShape* BuildLoadSolid(CollisionState& s, const LoadPlacement& load,
                                  const ViewState& view);

// Outlines the load in `colour`, `width` pixels wide (at least 1), on the
// lift view's picture: a box by its edges, a cylinder as a rectangle in
// elevation and a circle in plan.
void DrawLoadOutline(const MeasureInputs& in, const LoadPlacement& load, Rgb colour,
                     std::int32_t width);

// Turns the load-side rule of the closest points: when the point on the load
// stands higher than the point on the part and nearer the crane's front (at a
// smaller x once both are turned by the crane's heading about the slew
// centre), the two count as touching. It can only lower a distance.
float ApplyLoadSideRule(float distance, const Point4& onPart, const Point4& onLoad,
                        const std::array<float, 3>& slewCentre, float swingPlusCarrier);

// The part solid (site frame) against the load; records DistBoomToLoad or
// DistJibToLoad with its ends, draws the load and the part's edges when the
// distance shown is at or below the clearance. True when it collides.
bool CheckSegmentAgainstLoad(CollisionState& s, const MeasureInputs& in, const PartLoadInputs& load,
                             const ConvexShape& part, std::span<const PartSegment> outline);

// Measures one part. The result is collided when the part came within the
// clearance of the load or of a site object, failed when its corners are not
// numbers (or the drawing scale is not above 0). Under Boom / Jib Only only the
// site-object test is left out for parts that are neither boom nor jib; every
// part is kept in CranePartSolids for the crane-to-crane test.
CheckResult CheckPartSolid(CollisionState& s, const MeasureInputs& in, const PartLoadInputs& load,
                           const SiteObjectsState& objects, SiteSolidCache& cache,
                           const PartBox& part);

// One part as it was handed to CheckPartSolid: the part test that built it,
// its corners and end-edge flag, the pen width a colliding edge is drawn in
// and the testing flags it was measured under.
struct PartRecord {
    std::string test;
    std::array<Point4, 8> corners{};
    bool measureEndEdges = false;
    std::int32_t width = 0;
    bool boomPart = false, jibPart = false, boomToLoad = false;
};

// The parts of one or more crane checks in the order they were measured.
struct PartRecordLog {
    std::string test;               // the part test now running
    std::vector<std::string> tests; // every part test run, in order
    std::vector<PartRecord> records;
};

// Names the part test whose parts follow (kept only while a log is set).
void BeginPartTest(CollisionState& s, const char* name);

// Sets one testing flag for the life of the scope and clears it after, so
// that no answer, early or not, can leave it set.
class TestingFlagScope {
public:
    TestingFlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~TestingFlagScope() { flag_ = false; }
    TestingFlagScope(const TestingFlagScope&) = delete;
    TestingFlagScope& operator=(const TestingFlagScope&) = delete;

private:
    bool& flag_;
};

// True when every testing flag is back at rest.
bool TestingFlagsClear(const CollisionState& s);

} // namespace veltrano
