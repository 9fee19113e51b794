/*
 * Decides from a crane's type code and configuration which adjust-tool quantities can be stepped,
 * and writes that into the crane's record. AdjustToolFactsOf gathers the facts, and
 * SkipsTypeSetUp, ToolSetupForType and OffsetSwitchAtStartUp decide on them without changing
 * anything. StartAdjustTool sets the wide defaults with the bars idle; SetUpAdjustTool makes the
 * bars act once a listed type has been set up. SetBoomLengthLimits refreshes the boom-length
 * limits alone, by the same decision.
 */
#include "liftview/adjust_tool_setup.h"

#include "cranedata/chart_loader.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_config_code.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "cranedata/data_folder.h"
#include "cranedata/working_boom_length.h"
#include "liftview/input_tool_state.h"
#include "liftview/lift_view_state.h"
#include "liftview/tool_labels.h"
#include "scene/adjust_tool_limits.h"
#include "scene/crane_type_registry.h"
#include "scene/cranes_on_site.h"
#include "scene/lift_scene.h"
#include "scene/scene_state.h"
#include "scene/selected_chart_column.h"

#include <cstddef>

namespace veltrano {

CraneTypeToolSetup ToolSetupForType(std::int16_t craneTypeCode, float luffingJibAngleMax) {
    const bool luffingJibAngles = luffingJibAngleMax > 0;
    CraneTypeToolSetup s;
    // Only NotListed clears this, so a rule added to the switch counts as listed unless its case
    // says otherwise.
    s.Listed = true;
    switch (CraneTraitsOf(craneTypeCode).AdjustTool) {
    case AdjustToolRule::LatticeFixedLength:
        s.BoomLengthAdjustable = 0;
        break;
    case AdjustToolRule::LatticeLuffingJib:
        s.BoomLengthAdjustable = 0;
        s.LuffingOffsetAdjustable = 1;
        break;
    case AdjustToolRule::TelescopicFixedJib:
    case AdjustToolRule::TelescopicFixedJibAtZero:
        s.BoomLengthAdjustable = 1;
        s.TelescopicSetUp = true;
        // With Q = 40 the fixed jib is stepped as a luffing one: switch 1, offset taken from the
        // jib and then clamped. With Q = 0 the AtZero rule sets switch and offset to 0, while the
        // plain rule leaves both as they are.
        if (luffingJibAngles) {
            s.LuffingOffsetAdjustable = 1;
            s.OffsetFromFixedJib = true;
            s.ClampLuffingJib = true;
        } else if (CraneTraitsOf(craneTypeCode).AdjustTool ==
                   AdjustToolRule::TelescopicFixedJibAtZero) {
            s.LuffingOffsetAdjustable = 0;
            s.ZeroOffset = true;
        }
        break;
    case AdjustToolRule::TelescopicLuffingJib:
        s.BoomLengthAdjustable = 1;
        s.LuffingOffsetAdjustable = 1;
        s.TelescopicSetUp = true;
        break;
    case AdjustToolRule::TelescopicLuffingJibHeld:
        s.BoomLengthAdjustable = 1;
        s.LuffingOffsetAdjustable = 1;
        s.TelescopicSetUp = true;
        s.ClampLuffingJib = luffingJibAngles;
        break;
    case AdjustToolRule::TelescopicFixedJibKept:
        s.BoomLengthAdjustable = 1;
        s.TelescopicSetUp = true;
        break;
    // Tower cranes, the older types and codes without a type keep what they
    // have.
    case AdjustToolRule::NotListed:
        s.Listed = false;
        break;
    }
    return s;
}

// A chart with ".bin" in its name is never skipped, even without a crane file or parameter file.
bool SkipsTypeSetUp(const AdjustToolFacts& f) {
    return f.ChartInCraneFile && (!f.HasCraneFile || !f.HasParameterFile);
}

// Can turn the switch on but never off: when neither test holds, the value passed in comes back,
// be it 0 or 1.
std::int16_t OffsetSwitchAtStartUp(const AdjustToolFacts& f, std::int16_t current) {
    if (f.LuffingJibAngleMax > 0) return 1;
    if (f.HasParameterFile && !f.UsesChartIndex && IsLuffingJibType(f.CraneTypeCode)) return 1;
    return current;
}

AdjustToolFacts AdjustToolFactsOf(const Crane& crane, const CraneDataState& d) {
    const CraneChoice& choice = crane;
    const CraneData& own = crane.Data;
    AdjustToolFacts f;
    f.CraneTypeCode = choice.CraneTypeCode;
    f.LuffingJibAngleMax = own.ConfigurationParameters.Q;
    // The test is case-sensitive and finds ".bin" anywhere in the name; an empty name counts as a
    // chart in the crane file.
    f.ChartInCraneFile = choice.CurrentChartFile.find(".bin") == std::string::npos;
    f.HasCraneFile = !choice.CurrentCraneFile.empty();
    f.HasParameterFile = f.HasCraneFile && HasCcgFile(choice.CurrentCraneFile);
    // List entries count from 1, so index 0 means no entry. The range is tested before the element
    // is read, and an index outside it gives false.
    f.UsesChartIndex =
        d.CurrentCraneListIndex >= 1 &&
        static_cast<std::size_t>(d.CurrentCraneListIndex) < d.CraneList.size() &&
        d.CraneList[static_cast<std::size_t>(d.CurrentCraneListIndex)].UsesChartIndex;
    return f;
}

void StartAdjustTool(Crane& crane, const CraneDataState& folder, LiftViewState& view) {
    view.InputBarsActive = 0;
    AdjustToolLimits& t = crane.AdjustLimits;
    t.XPositionMin = -1000;
    t.XPositionMax = 1000;
    t.ZPositionMin = -1000;
    t.ZPositionMax = 1000;
    // The range spans 720, from -180 to 540, so a swing can run on past 360 without meeting a
    // limit there.
    t.SwingAngleMin = -180;
    t.SwingAngleMax = 540;
    crane.LuffingOffsetAdjustable =
        OffsetSwitchAtStartUp(AdjustToolFactsOf(crane, folder), crane.LuffingOffsetAdjustable);
    t.HookHeightMin = -50;
    t.HookHeightMax = 1000;
}

void TakeConfigurationBoomLengths(AdjustToolLimits& limits, const CraneChoice& choice) {
    limits.InputBoomLengthMin = choice.MinBoomLength;
    limits.InputBoomLengthMax = choice.MaxBoomLength;
}

// Both tests come before the first write, so a false result means the limits are untouched.
bool SetBoomLengthLimits(Crane& crane, const CraneDataState& folder) {
    const AdjustToolFacts facts = AdjustToolFactsOf(crane, folder);
    if (SkipsTypeSetUp(facts) ||
        !ToolSetupForType(facts.CraneTypeCode, facts.LuffingJibAngleMax).TelescopicSetUp)
        return false;
    TakeConfigurationBoomLengths(crane.AdjustLimits, crane);
    return true;
}

namespace {

// The boom-length limits of the configuration, the chart read again and the
// boom length made the working one, with the tool's section labels.
void SetUpTelescopicBoom(Crane& crane) {
    TakeConfigurationBoomLengths(crane.AdjustLimits, crane);
    LoadChartFile(crane.CurrentChartFile, true);
    SetWorkingBoomLength(crane.BoomLength);
    ShowSectionLabels();
}

} // namespace

bool SetUpAdjustTool(Crane& crane, const CraneDataState& folder, const SceneUpdate& update,
                     LiftViewState& view) {
    const AdjustToolFacts facts = AdjustToolFactsOf(crane, folder);
    bool ran = false;
    if (!SkipsTypeSetUp(facts)) {
        // The first pose comes before the switches and limits are changed, the second after them,
        // so the geometry ends up matching the new boom length and offset.
        update.Pose();
        const CraneTypeToolSetup s =
            ToolSetupForType(facts.CraneTypeCode, facts.LuffingJibAngleMax);
        // An empty optional is not a 0: the crane then keeps the switch it has.
        if (s.BoomLengthAdjustable) crane.BoomLengthAdjustable = *s.BoomLengthAdjustable;
        if (s.TelescopicSetUp) SetUpTelescopicBoom(crane);
        if (s.LuffingOffsetAdjustable) crane.LuffingOffsetAdjustable = *s.LuffingOffsetAdjustable;
        // The offset has to be copied before it is clamped. If the jib's offset were 50 and Q 40,
        // clamping first would leave 50 standing.
        if (s.OffsetFromFixedJib) crane.LuffingOffset = crane.FixedJibOffset;
        if (s.ZeroOffset) crane.LuffingOffset = 0;
        if (s.ClampLuffingJib) ClampLuffingJibAngle(crane, crane.Data);
        if (s.Listed) {
            // An unlisted type gets neither this nor the second pose, and InputBarsActive keeps
            // its value.
            view.InputBarsActive = 1;
            update.Pose();
            ran = true;
        }
    }
    // The data column again for the crane as it now stands; a crane whose
    // chart is not in the data folder has none to choose (and is not told so
    // each time it is shown).
    if (DataFilePresent(crane.CurrentChartFile)) ChooseDataColumn(false);
    // Tells only whether a listed type was set up; the choice of the data column above does not
    // affect it.
    return ran;
}

} // namespace veltrano
