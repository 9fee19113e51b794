#pragma once
// Which quantities of the value-adjust tool a crane lets the planner step,
// and the boom-length limits of a telescopic boom: the decision by the
// crane's type code and configuration (plain values in, plain values out),
// and the steps of the lift view that apply it to the current crane. The
// switches are the crane's own (its record's BoomLengthAdjustable and
// LuffingOffsetAdjustable), so each crane on the site keeps its own.
#include <cstdint>
#include <optional>

namespace veltrano {

struct AdjustToolLimits;
struct Crane;
struct CraneChoice;
struct CraneDataState;
class SceneUpdate;

// What the set-up reads of a crane.
struct AdjustToolFacts {
    std::int16_t CraneTypeCode = 0;
    // The configuration's luffing-jib angle maximum (parameter Q), degrees.
    float LuffingJibAngleMax = 0;
    // The chart is kept inside the crane file (no ".bin" in its name).
    bool ChartInCraneFile = false;
    bool HasCraneFile = false;
    // The configuration has a parameter file (".ccg").
    bool HasParameterFile = false;
    // The crane list's entry of the configuration uses a chart index
    // (".lst"); false when the configuration is not on the list.
    bool UsesChartIndex = false;
};

// What the set-up does for one crane type. An empty switch is left as it is.
struct CraneTypeToolSetup {
    // The type has a set-up: the tool's bars act on the crane afterwards.
    bool Listed = false;
    std::optional<std::int16_t> BoomLengthAdjustable;
    std::optional<std::int16_t> LuffingOffsetAdjustable;
    // The boom-length limits become the configuration's, the chart is read
    // again, the boom length made the working one and the telescopic
    // section labels shown.
    bool TelescopicSetUp = false;
    // The offset starts at the fixed jib's offset (a fixed jib stepped as
    // a luffing one).
    bool OffsetFromFixedJib = false;
    // The offset is held to the configuration's luffing-jib angles P..Q.
    bool ClampLuffingJib = false;
    // The offset is set to 0 (a fixed jib that cannot be stepped).
    bool ZeroOffset = false;
};

// The set-up of a crane type; `luffingJibAngleMax` is parameter Q.
CraneTypeToolSetup ToolSetupForType(std::int16_t craneTypeCode, float luffingJibAngleMax);

// The type set-up is skipped for a chart kept in the crane file when there
// is no crane file or no parameter file.
bool SkipsTypeSetUp(const AdjustToolFacts& facts);

// The offset switch as the lift view's start-up leaves it: 1 when the
// configuration has luffing-jib angles (Q above 0), or when a configuration
// with a parameter file and no chart index is of a luffing-jib type;
// otherwise `current`.
std::int16_t OffsetSwitchAtStartUp(const AdjustToolFacts& facts, std::int16_t current);

// The facts of a crane: its choice and the configuration its files gave,
// with the crane list of the crane data folder `folder`.
AdjustToolFacts AdjustToolFactsOf(const Crane& crane, const CraneDataState& folder);

// The lift view's start-up values of the tool for `crane`: the bars idle, its
// position, swing and hook-height limits at their wide defaults, its offset
// switch (OffsetSwitchAtStartUp); the crane's record holds them.
struct LiftViewState;
void StartAdjustTool(Crane& crane, const CraneDataState& folder, LiftViewState& view);

// The boom-length limits of a telescopic boom: its configuration's shortest
// and longest boom.
void TakeConfigurationBoomLengths(AdjustToolLimits& limits, const CraneChoice& choice);

// The crane's boom-length limits made its configuration's, as its type set-up
// makes them, when its type telescopes the boom and the set-up is not skipped;
// other limits and cranes are left as they are. Run when another crane
// becomes current or a project is read in the lift view, so that a crane
// whose set-up has not run since is stepped within its own configuration's
// lengths. Returns whether the limits were set.
bool SetBoomLengthLimits(Crane& crane, const CraneDataState& folder);

// The crane-type set-up of `crane`, run when the lift view shows it: the
// geometry worked out, its switches and limits set by ToolSetupForType (the
// bars then act), the geometry worked out again; then the chart's data column
// chosen again when the chart is in the data folder. The geometry and the data
// column are those of `update`'s pose of its project's selected crane.
// Returns whether the type set-up ran.
bool SetUpAdjustTool(Crane& crane, const CraneDataState& folder, const SceneUpdate& update,
                     LiftViewState& view);

} // namespace veltrano
