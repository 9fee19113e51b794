#pragma once
// What one clearance check keeps: the four results of the crane under test
// with the ends of their shortest lines, the flags the part and load tests
// set around their measurements, the per-crane lists the crane-to-crane test
// reads, and the clearance lines the page printer draws again. Whoever runs
// a check hands its state in (the lift view's is the open project's); the
// settings (clearance, colours, switches) live beside the other program
// values in programValues().collision.
//
// Frames: measurements run in drawing units of the lift canvas in the site
// frame before the job-site rotation; SiteToView turns a point into the lift
// view, ViewToSite back. Distances are in feet; 9999 means nothing found.
#include "collision/clearance_kernel.h"
#include "collision/clearance_lines.h"
#include "geometry/matrix4.h"
#include "geometry/view_state.h"
#include "scene/cad_recording.h"
#include "scene/drawing_target.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace veltrano {

inline constexpr float kNothingFound = 9999.0f;

// A page point as the kernel's vector (its w left behind).
inline Vec3 ToVec(const Point4& p) {
    return {p.x, p.y, p.z};
}

struct CranePose;
struct PartRecordLog;

// One segment a crane part was measured as (drawing units, site frame).
struct PartSegment {
    Point4 a, b;
};

// The lines the last check drew. Element 0 of each list is always present and
// holds no line; lines are 1..n in drawing order. Points are in the lift
// view's drawing frame (after SiteToView); a distance of -1 means no label.
struct ClearanceLineList {
    std::vector<Point4> Starts{Point4{}};
    std::vector<Point4> Ends{Point4{}};
    std::vector<Rgb> Colours{0};
    std::vector<float> Distances{0.0f};
    // The drawing the last line was added in; empty (no view) until then.
    ClearanceFrame Frame;
    std::size_t Count() const { return Starts.size() - 1; }
    // As a new list, in the room the lists have.
    void Clear() {
        Starts.assign(1, Point4{});
        Ends.assign(1, Point4{});
        Colours.assign(1, 0);
        Distances.assign(1, 0.0f);
        Frame = ClearanceFrame{};
    }
};

// The hulls of corner lists built in the last check and in this one: a part
// whose corners are the same, bit for bit, as when its hull was built takes
// that hull again (the hull of the same points is the same solid), so the
// parts of a crane that did not move since the last redraw, and a load met
// by many parts, are built once. Holds at most the hulls of two checks.
// A part that moved is built again with the plan its place in the check's
// order kept from the last check (the same part, as a redraw measures its
// parts in the same order), which spares most of the search for its faces.
class HullMemo {
public:
    // ConvexShape::Hull(points), built or taken again. The hull stays where
    // it is until the memo has been told of two more checks (or has built
    // thousands more), so the caller may measure it in place.
    const ConvexShape& Hull(const std::vector<Vec3>& points);
    // The same hull built into `out`, for a caller that keeps it itself:
    // it takes its place in the order and the plan kept there, as a hull
    // Hull builds does, but the memo keeps no copy of it.
    void HullInto(const std::vector<Vec3>& points, ConvexShape& out);
    // A place in the order taken by a hull the caller kept from before.
    void SkipPlace() { ++nextPlan_; }
    // A check begins: the hulls of the one before stay to be taken again,
    // those of any earlier are dropped.
    void NewCheck();
    // How many hulls are kept.
    std::size_t size() const { return current_.size() + previous_.size(); }

    HullMemo() = default;
    // A copy holds the same hulls and plans; the room kept is not copied.
    HullMemo(const HullMemo& o)
        : current_(o.current_), previous_(o.previous_), plans_(o.plans_), probe_(o.probe_),
          nextPlan_(o.nextPlan_) {}
    HullMemo& operator=(const HullMemo& o) {
        if (this != &o) {
            current_ = o.current_;
            previous_ = o.previous_;
            spares_.clear();
            plans_ = o.plans_;
            probe_ = o.probe_;
            nextPlan_ = o.nextPlan_;
        }
        return *this;
    }
    HullMemo(HullMemo&&) = default;
    HullMemo& operator=(HullMemo&&) = default;

private:
    struct Kept {
        ConvexShape shape;
        std::size_t place = 0; // in the check's order
    };
    // A key is the corners' bytes followed by their hash, worked out once
    // a look-up (the maps read it back, not hash the bytes again).
    struct KeptHash {
        std::size_t operator()(const std::string& key) const;
    };
    using Map = std::unordered_map<std::string, Kept, KeptHash>;
    Map current_, previous_;
    // Builds the hull of `points` into `out` with the plan kept at `place`.
    void BuildAt(std::size_t place, const std::vector<Vec3>& points, ConvexShape& out);
    // The hulls let go, one a place, kept for their room: a part built
    // again at its place fills the lists of its own hull of two checks
    // before, so a crane that swings allocates nothing for its hulls.
    std::vector<Map::node_type> spares_;
    std::vector<ConvexShape::SolidPlan> plans_;
    std::string probe_; // the key looked up, kept for its room
    std::size_t nextPlan_ = 0;
};

// What the crane-to-crane test found for each pair of cranes, with a copy of
// the solids and segments of each crane it was found from: a pair neither
// of whose cranes' solids changed, bit for bit, since then (and measured at
// the same scale and clearance) is not measured again. Filled and read by
// CheckCraneToCrane only.
struct CranePairMemo {
    // Per crane (1-based): the solids and segments last measured, and how
    // often they were taken anew. A crane found changed is likely to change
    // again (it swings), so its solids are copied only once it is found to
    // have stood still for a check: Kept says whether the copy holds the
    // solids the crane was last measured from. Until then Bounds holds the
    // bounds of each of those solids (low, then high corner) and Segments
    // its segments, Bounded whether they do: a crane whose bounds or
    // segments differ from them has moved again, one whose do not may have
    // stood still.
    std::vector<std::vector<ConvexShape>> Solids;
    std::vector<std::vector<PartSegment>> Segments;
    std::vector<std::vector<double>> Radii, SegmentRadii;
    std::vector<std::vector<Vec3>> Bounds;
    std::vector<std::uint64_t> Version;
    std::vector<char> Kept, Bounded;
    struct Pair {
        int i = 0, j = 0;
        std::uint64_t versionI = 0, versionJ = 0;
        double scale = 0;
        float clearance = 0;
        float best = 0;
        Point4 lineA, lineB;
        bool collided = false;
        std::vector<char> hitI, hitJ;
        // The solids of each crane the best was read from (none: -1).
        std::size_t bestM = static_cast<std::size_t>(-1), bestQ = static_cast<std::size_t>(-1);
    };
    std::vector<Pair> Pairs;
    // What the test keeps of each crane's solids for the next check (their
    // boxes and trees, built again only for a crane whose solids changed),
    // its own: a copy of the memo holds none of it.
    struct KeptWork {
        std::shared_ptr<void> work;
        KeptWork() = default;
        KeptWork(const KeptWork&) {}
        KeptWork& operator=(const KeptWork&) {
            work.reset();
            return *this;
        }
        KeptWork(KeptWork&&) = default;
        KeptWork& operator=(KeptWork&&) = default;
    } Work;
};

struct CollisionState {
    // ---- results of the crane under test
    float DistCraneToObject = kNothingFound;
    float DistLoadToObject = kNothingFound;
    float DistBoomToLoad = kNothingFound;
    float DistJibToLoad = kNothingFound;
    // First end on the crane part or load, second on the object or load. The
    // ends are final site-frame points: the pivots' turn (w) is 0.
    Point4 CraneObjectPointA, CraneObjectPointB, CraneObjectPivot;
    Point4 LoadObjectPointA, LoadObjectPointB, LoadObjectPivot;
    Point4 BoomLoadPointA, BoomLoadPointB, BoomLoadPivot;
    Point4 JibLoadPointA, JibLoadPointB;

    // ---- values shared between the tests
    Point4 ClosestPointA, ClosestPointB;
    float ClearanceRadius = 0.0f; // 0.5 once a measurement has run
    bool SegmentCollided = false;
    bool MeasuringAgainstLoad = false;
    // Set while the crane's drawn solids are measured: they meet the site
    // objects only, never the crane's own rigged load.
    bool MeasuringDrawnParts = false;
    std::array<float, 3> SlewCentre{0, 0, 0};
    std::int16_t TestedCraneIndex = 0;
    // Set when a measurement was handed points that are not numbers, so the
    // crane could not be checked; the aggregators answer "failed".
    bool MeasureFailed = false;

    // ---- running minima of one measurement
    float SegmentMinimum = kNothingFound;
    float ObjectMinimum = kNothingFound;
    std::int32_t MeasuredObject = 0;
    float RiggedPartDistance = 99999.0f;
    // Set while a rigged-load part is measured and RiggedPartDistance is read
    // after; only then does every object count for it.
    bool TrackRiggedPartDistance = false;

    // ---- flags and widths the tests set around their measurements
    bool TestingBoomPart = false;
    bool TestingJibPart = false;
    bool TestingBoomToLoad = false;
    bool TestingLoad = false;
    // The hoist lines and hook: kept like the boom under Boom / Jib Only, and
    // never measured against the crane's own rigged load they carry.
    bool TestingHoistLines = false;
    bool SuppressCollidingPartDraw = false;
    bool UseCollidingEdge = false;
    Point4 CollidingEdgeStart, CollidingEdgeEnd;
    std::int32_t CollidingPartWidth = 0;
    // When set, every part handed to CheckPartSolid is written down here
    // with the test that measured it, its width and its flags.
    PartRecordLog* PartLog = nullptr;

    // ---- per-crane lists (index = crane number, element 0 holds nothing)
    std::vector<std::vector<PartSegment>> CranePartSegments{{PartSegment{}}};
    // How far each segment's drawn surface stands out from it (feet: a
    // line's tube radius), at the segment's own index; one missing is 0.
    std::vector<std::vector<double>> CranePartSegmentRadii{{0.0}};
    // The solids each crane's parts were measured as, kept while more than
    // one crane is on the site (element 0 of the outer list holds nothing).
    std::vector<std::vector<ConvexShape>> CranePartSolids{{}};
    // How far each of those solids' drawn surface stands out from it (feet:
    // a line's tube radius, else 0), one a solid.
    std::vector<std::vector<double>> CranePartSolidRadii{{}};
    // Each crane's solids of the check before, kept for their room, and the
    // next of them to take: a crane's solid kept again takes over the room
    // of its solid at the same place (a redraw keeps a crane's parts in the
    // same order), so a redraw of the same parts allocates none.
    std::vector<std::vector<ConvexShape>> SpareCraneSolids;
    std::vector<std::size_t> NextSpareCraneSolid;
    // The corners each of those solids is the hull of, in step with them
    // (none for a solid kept as a copy): a crane's part whose corners are,
    // bit for bit, those of the solid at its place in the last check is
    // that solid, taken over as it is.
    std::vector<std::vector<std::vector<Vec3>>> CranePartSolidCorners{{}};
    std::vector<std::vector<std::vector<Vec3>>> SpareCraneSolidCorners;
    // The solids of the parts measured in this check, each moved into the
    // site frame in the room of the one measured at its place in the last
    // check (a redraw measures its parts in the same order); the next place
    // and the check it is counted in.
    std::vector<ConvexShape> PartsInSiteFrame;
    std::size_t NextPartInSiteFrame = 0;
    std::uint64_t PartsInSiteFrameCheck = 0;
    // The corners and long edges of the part under test, the load's solid
    // and corners, the faces and corners of a drawn block, the hook's boxes
    // and the objects a part collides with: working lists kept for their
    // room.
    std::vector<Vec3> PartCorners;
    std::vector<PartSegment> PartOutline;
    ConvexShape LoadSolid;
    std::vector<Vec3> LoadCorners;
    std::vector<std::array<Point4, 4>> BlockFaces;
    std::vector<Vec3> BlockCorners;
    std::vector<std::array<Point4, 8>> HookBoxes;
    std::vector<std::int32_t> CollidingObjects;
    // The crane's body and its hook as the last check drew them for the 3-D
    // view (ClearanceDrawing), kept for their room.
    CadRecording DrawnCrane, DrawnHook;
    // Upper and lower end of the first hoist-line segment, then of the second.
    std::array<std::vector<Point4>, 4> HoistLinePoints{
        std::vector<Point4>{Point4{}}, std::vector<Point4>{Point4{}}, std::vector<Point4>{Point4{}},
        std::vector<Point4>{Point4{}}};

    ClearanceLineList ClearanceLines;

    // ---- input that could not be measured, named once
    // Site objects already named as left out; cleared when the objects change.
    std::set<std::int32_t> NamedBadObjects;
    // Rigged-load parts named as carried by no crane on the site.
    std::set<std::int32_t> NamedPartsWithoutCrane;
    // Messages not yet shown or logged; the reader empties it.
    std::vector<std::string> Notices;

    // ---- what only speeds the next check up
    HullMemo Hulls;
    CranePairMemo CranePairs;
    // Counts the checks run in this state: what the site's solids keep of
    // their measurements is kept for two checks.
    std::uint64_t CheckSerial = 0;
};

// The four results back to 9999 at the start of a crane's pass.
void ResetCraneResults(CollisionState& s);

// Empties the per-crane lists for a check of `craneCount` cranes: each
// crane's segment list holds its empty element 0 again and its solid list
// nothing; the solids let go are kept as spares.
void BeginCraneLists(CollisionState& s, int craneCount);

// Appends a copy of `solid` to the solids of the crane under test
// (TestedCraneIndex), in the room of a spare when there is one; its drawn
// surface stands `drawnRadius` feet out from it (a line's tube).
const ConvexShape& KeepCraneSolid(CollisionState& s, const ConvexShape& solid,
                                  double drawnRadius = 0);
// The same for crane `crane`.
const ConvexShape& KeepCraneSolid(CollisionState& s, int crane, const ConvexShape& solid,
                                  double drawnRadius = 0);
// Appends the hull of `corners` (s.Hulls' hull of them, bit for bit) to the
// solids of the crane under test, built in the room of its spare, or that
// spare itself where it is the hull of the same corners; unless the hull is
// not measurable and `measurableOnly` is set: then nothing is kept, and
// null returned.
const ConvexShape* KeepCraneHull(CollisionState& s, const std::vector<Vec3>& corners,
                                 bool measurableOnly = false);
// Appends a segment to the segments of the crane under test, its drawn
// surface `drawnRadius` feet out from it. Inline: the lacing of a crane
// keeps a few hundred a check.
void KeepCraneSegmentInNewList(CollisionState& s, const PartSegment& segment, double drawnRadius);
inline void KeepCraneSegment(CollisionState& s, const PartSegment& segment, double drawnRadius) {
    const auto k = static_cast<std::size_t>(std::max<std::int16_t>(0, s.TestedCraneIndex));
    if (k < s.CranePartSegments.size() && k < s.CranePartSegmentRadii.size()) {
        std::vector<PartSegment>& segments = s.CranePartSegments[k];
        std::vector<double>& radii = s.CranePartSegmentRadii[k];
        if (radii.size() == segments.size()) {
            segments.push_back(segment);
            radii.push_back(drawnRadius);
            return;
        }
    }
    KeepCraneSegmentInNewList(s, segment, drawnRadius);
}

// Appends one line, in the coordinates of the drawing view shows, to the
// clearance lines; the distance becomes -1 when showText is false.
void AddClearanceLine(CollisionState& s, const ViewState& view, const Point4& start,
                      const Point4& end, Rgb colour, float distance, bool showText);

// The clearance of a measured distance d: sqrt(d^2 - r^2), 0 below r. A
// distance that is not a number gives 0, so it counts as colliding.
float ClearanceFromDistance(float d, float r);

// Two pieces measured d feet apart whose drawn surfaces stand `drawnRadii`
// feet nearer (the drawn radius of each line of the pair, 0 for solids):
// their clearance is the smaller of sqrt(d^2 - r^2) and d - drawnRadii, 0
// below either.
float ClearanceOfDrawnPair(float d, float r, double drawnRadii);
// The distance whose clearance (ClearanceFromDistance with r) is that one:
// what the pair lowers a result by, so that the least over the pairs is the
// least clearance. d itself when drawnRadii is 0 or d is not above r; never
// above d, and it only grows with d.
float DistanceOfDrawnPair(float d, float r, double drawnRadii);
// The largest distance whose clearance is still at or below `clearance`.
double CollisionDistanceFor(float clearance, float r);

// The job-site rotation of the lift view about the view origin (x and z
// only; y and w unchanged). ViewToSite undoes SiteToView.
void SiteToView(Point4& p, const ViewState& v);
void ViewToSite(Point4& p, const ViewState& v);

// The crane position of the lift view in drawing units of the site frame.
std::array<float, 3> SlewCentreOf(float cranePositionX, float cranePositionY, float cranePositionZ,
                                  const ViewState& v);
// Writes the SlewCentre of `s` for the crane posed `pose` in the view `view`.
void ComputeSlewCentre(CollisionState& s, const CranePose& pose, const ViewState& view);

} // namespace veltrano
