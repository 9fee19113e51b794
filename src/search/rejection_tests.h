#pragma once
// One chart row of the crane search: the crane posed for the job in the
// job's frame (x along the depth from the first obstruction's face, the crane
// at negative x and the load at x = LiftDepth; y up; z across toward the lift
// offset), and the tests that reject a pose with a numbered reason.
#include "cranedata/chart_file.h"
#include "cranedata/crane_extent.h"
#include "cranedata/current_configuration.h"
#include "jobspec/job_spec.h"
#include "jobspec/rigged_load_sketch.h"

#include <array>
#include <cstdint>
#include <string>

namespace veltrano {

struct Vec3f {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3f&) const = default;
};

struct CraneTypeTraits;
struct SketchNote;

// The values of one chart that every row's pose reads.
struct ChartPoseValues {
    std::int16_t TypeCode = 0;
    // The type's traits, looked up once a chart; none: looked up from
    // TypeCode where they are read.
    const CraneTypeTraits* Traits = nullptr;
    float Transfer = 0; // boom-length transfer: K (luffing), T, or the code-less chart's value
    float A = 0, J = 0, F = 0;
    std::int16_t X = 0, L = 0;
    float HeelDistance = 0; // boom foot forward of the slewing centre
    float HeelHeight = 0;   // with the base height or the matting added
    SearchKeyDimensionArray Keys{};
};

struct RowPose {
    Vec3f P0, P1, P2, P3, P4; // boom foot, boom tip, head point, jib tip, fixed-jib tip
    int Segments = 1;
    int Kind =
        0; // 0 boom; 1, 2 lift off the main boom; 3 jib; 4 luffing jib; 5 fixed jib on the jib
    bool FixedJib = false;
    double Slew = 0;      // s, radians
    double BoomAngle = 0; // b, radians
    double JibOffsetRad = 0;
    float WorkingBoomLength = 0, WorkingJibLength = 0;
    float Radius = 0;    // load radius of the pose
    float JibOffset = 0; // degrees: the row's, the stepped value or the solved angle
    float SetupDistance = 0;
    bool SetupDecided = false; // the setup distance of the pose was worked out
    float Highest = 0;         // highest boom or jib point
    float HookHeight = 0;
};

enum class PoseResult {
    Posed,
    NoPlanRoom,        // reason 23: the lift offset leaves no depth
    Unposable,         // a length of the rig is zero: no angle can be found
    BeyondReach,       // no boom angle (or jib offset) puts the hook at the radius
    BeyondMaxBoomAngle // the exact setup needs a boom angle above the crane's greatest
};

// The boom kind a row is posed as: 0 boom; 1, 2 lift off the main boom
// (luffing or not); 3 jib; 4 luffing jib; 5 fixed jib on the jib.
int BoomKindFor(const ChartPoseValues& chart, const ChartRow& row);

// A crane without a luffing jib whose chart names its jib length in the
// code (J) poses the row's jib alone when the two are the same jib.
bool PosesOneJib(const ChartPoseValues& chart, const ChartRow& row);
// The chart's type traits: those it carries, else its type code's.
const CraneTypeTraits& TraitsOf(const ChartPoseValues& chart);

// Poses a row (its jib offset already replaced by a stepped range value)
// for the job, with the hook at the row's radius (or the exact setup's).
// On NoPlanRoom `shortfall` holds reason 23's shortfall.
PoseResult PoseChartRow(const ChartPoseValues& chart, const JobSpecification& job,
                        const ChartRow& row, RowPose& pose, float& shortfall);

// What the tower poses of one chart's rows share (PoseTowerRow): the
// tower's own heights and distances, the same for every row, read from its
// dimensions once a chart.
struct TowerStandTerms {
    std::uint32_t Round = 0;
    double Base = 0;     // the mast reference above the ground
    double MastFoot = 0; // the mast foot above the ground
    double JibFootHeight = 0, JibFootOut = 0, TrolleyDepth = 0, MastFace = 0;
    double SlewingSectionBottom = 0, SlewingSectionHeight = 0;
    double TowerHeadBottom = 0, TowerHeadHeight = 0, HeadTopRise = 0;
    double CounterJibAnchorHeight = 0, JibHeight = 0, JibRise = 0;
    double TopChordStart = 0, TopChordEndShortOfTip = 0;
};
// And those of one jib length and offset: the jib's turn, the trolley's
// range and reach, and the reaches and rises of the jib's points.
struct TowerJibTerms {
    std::uint32_t Round = 0;
    std::uint32_t Jib = 0, Offset = 0; // the float bits
    double OffsetRad = 0;
    double Sin = 0, Cos = 0;
    double TrolleyMin = 0, TrolleyMax = 0;
    double ReachMin = 0, ReachMax = 0;
    double HookOutAtFoot = 0, HookRise = 0;
    double FootOut = 0, TipOut = 0;
    // along * cos and up * sin of the jib's foot, tip and top chords' ends
    double FootAlong = 0, FootUp = 0, TipAlong = 0, TipUp = 0;
    double ChordStartAlong = 0, ChordUp = 0, ChordEndAlong = 0, ChordEndUp = 0;
};

// What the poses of one chart's rows share, worked out once for the rows
// alike: the hook point's reach for a boom, jib and offset, the chord of a
// fixed jib on a jib of one length, the slew for a direction to the load,
// the cosines and sines of a boom angle the chart gives and of a jib
// offset, and a tower's terms (PoseSearchRow).
// Keep one for the rows of one chart and one job, or keep one from chart to
// chart and call Forget before each; the poses are the same as without it.
struct PoseCache {
    // An entry holds for the round it was made in: Forget starts a new
    // round, so that a cache kept from chart to chart is never cleared entry
    // by entry. Round 0 is never current: a new cache holds nothing.
    struct Reach {
        std::uint32_t Round = 0;
        std::uint32_t Lb = 0, Lj = 0, Offset = 0; // the float bits
        std::int8_t Kind = 0;
        double Length = 0, Angle = 0;
    };
    struct Slew {
        std::uint64_t Slope = 0; // the bits of the direction's slope
        double Angle = 0, Cos = 0, Sin = 0;
        std::uint32_t Round = 0;
        bool Backward = false;
    };
    struct Chord {
        std::uint32_t Round = 0;
        std::uint32_t Lj = 0; // the float bits of the working jib length
        double Length = 0, Below = 0;
    };
    struct BoomTurn {
        std::uint32_t Round = 0;
        std::uint64_t Angle = 0; // the bits of the boom angle, radians
        double Cos = 0, Sin = 0;
    };
    struct OffsetTurn {
        std::uint32_t Round = 0;
        std::uint64_t Offset = 0; // the bits of the jib offset, degrees
        double Cos = 0, Sin = 0;  // of the jib's turn below the boom
    };
    // Sizes are powers of two.
    std::array<Reach, 512> Reaches{};
    std::array<Chord, 16> Chords{};
    std::array<Slew, 64> Slews{};
    // Room for the boom angles of a chart that gives them (its rows share
    // them, each angle met several times over a chart).
    std::array<BoomTurn, 256> BoomTurns{};
    std::array<OffsetTurn, 16> OffsetTurns{};
    TowerStandTerms TowerStand{};
    std::array<TowerJibTerms, 16> TowerJibs{};
    // The slot of Slews the last pose took (most rows of a chart share it).
    std::uint32_t LastSlew = 0;
    std::uint32_t Round = 1;

    // Forgets every entry held, for another chart or job.
    void Forget() {
        if (++Round == 0) *this = PoseCache{};
    }
};
PoseResult PoseChartRow(const ChartPoseValues& chart, const JobSpecification& job,
                        const ChartRow& row, RowPose& pose, float& shortfall, PoseCache& cache);
// PoseChartRow with the points' across values (z) left 0, for the search's
// own tests and sketch, which work in the elevation plane (x, y) only.
PoseResult PoseChartRowInElevation(const ChartPoseValues& chart, const JobSpecification& job,
                                   const ChartRow& row, RowPose& pose, float& shortfall,
                                   PoseCache& cache);
// Where PoseChartRow places a row, for a pose that then replaces the boom's
// (a tower's): the same result, shortfall, radius, jib offset, setup
// distance and slew; the points, boom angle, jib offset in radians, heights,
// segments and fixed jib are left as a cleared pose has them.
PoseResult PlaceChartRow(const ChartPoseValues& chart, const JobSpecification& job,
                         const ChartRow& row, RowPose& pose, float& shortfall, PoseCache& cache);

struct Rejection {
    int Reason = 0; // 1..23, 0 none
    float Shortfall = 0;
    bool Dropped = false; // the front extent does not fit: dropped without a count
    bool Rejected() const { return Reason != 0 || Dropped; }
};

// Clearance distance of a corner c from the segment e1-e2 in the elevation
// plane (positive below it). A rising segment measures against its line, as
// DistanceToLine does; a falling segment (e2 below e1: a drooping or low-set
// jib) by the true distance to the segment, negative for a corner above it.
// 1000 when the ends coincide.
float SegmentClearance(const Vec3f& e1, const Vec3f& e2, float cx, float cy, bool& falling);

// What the tests read besides the pose.
struct RowTestContext {
    const JobSpecification* Job = nullptr;
    const ChartPoseValues* Chart = nullptr;
    float RequiredClearance = 0;               // boom section allowance + BoomClearance
    const RiggedLoadCorners* Rigged = nullptr; // LoadType 3 with rigging built
    const CraneExtents* Extents = nullptr;     // of the chart's configuration
    int WorkingAreaCode = 0;
    const std::string* ConfigFile = nullptr;
    // The configuration's standard working direction (StandardExtentMode),
    // when worked out beforehand; 0 takes it from ConfigFile.
    std::int16_t StandardMode = 0;
    bool OptimizeRearClearance = false;
    // The obstructions the job counts and gives both dimensions of
    // (CountedObstructions), when worked out beforehand; -1 counts them.
    int Obstructions = -1;
    // For the graphical search's picture of this row: noted whether the
    // rear-structure test let it on to the head and jib lines, or which
    // head strut failed it (drawn in red).
    SketchNote* Sketch = nullptr;
};

// The obstructions of the job the tests read: those it counts and gives both
// dimensions of.
int CountedObstructions(const JobSpecification& job);

// The tests in their order: rear structure (21), hook above the load (3),
// ceiling (2, 1), load clearance (5-12), obstructions (4, 13-20), crane body
// against the rear obstruction (22, 21) and the front extent (dropped).
void RunRejectionTests(const RowTestContext& ctx, const RowPose& pose, Rejection& out);
inline Rejection RunRejectionTests(const RowTestContext& ctx, const RowPose& pose) {
    Rejection r;
    RunRejectionTests(ctx, pose, r);
    return r;
}

} // namespace veltrano
