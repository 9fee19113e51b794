#include "scene/current_crane_geometry.h"

#include "cranedata/chart_lookups.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_messages.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "liftview/lift_view_state.h"
#include "models/lattice131/model131.h"
#include "models/lattice136_139/model136.h"
#include "models/lattice136_139/model139.h"
#include "models/lattice140/model140.h"
#include "models/lattice141/model141.h"
#include "scene/drawing_state.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"

#include <string>

namespace veltrano {

CraneTypeContext CurrentCraneTypeContext(CraneLiftValues& lift) {
    CraneDataState& d = craneData();
    lift.BoomLength = d.BoomLength;
    lift.FixedJibLength = d.FixedJibLength;
    lift.FixedJibOffset = d.FixedJibOffset;
    lift.LuffingJibLength = d.LuffingJibLength;
    lift.BoomAngleMin = d.BoomAngleMin;
    lift.BoomAngleMax = d.BoomAngleMax;
    lift.HookHeight = d.HookHeight;
    const ConfigurationValues& cfg = d.ConfigurationParameters;
    lift.CrawlerExtension = cfg.E;
    lift.JibBackstayLength = cfg.N;
    lift.BaseKind = cfg.S;
    lift.LiftOffMainBoom = cfg.X;
    lift.CounterweightRadiusW = cfg.W;
    lift.CounterweightRadiusY = cfg.Y;
    lift.TowerLength = d.MastLength;
    lift.TipOffset = programValues().pose.TipOffset;
    lift.Configuration = cfg;
    lift.SectionPercents = d.SectionPercents;
    lift.LuffingOffset = d.LuffingOffset;
    lift.CraneFileName = d.CurrentCraneFile;
    lift.WorkingArea = d.WorkingArea;
    const LiftViewState& lv = liftView();
    lift.BoomAngleSnapOff = lv.BoomAngleSnapOff;
    lift.HookBlock = lv.HookBlock;
    lift.MattingThickness = lv.MattingThickness;
    lift.PedestalHeight = jobSpec().PedestalHeight;

    const ViewState& v = view();
    CraneTypeContext c;
    c.CraneTypeCode = d.CraneTypeCode;
    c.DimensionVector = &d.DimensionVector;
    c.DrawingScale = v.DrawingScale;
    c.Origin = PageOrigin{v.ViewOriginX, v.ViewOriginY, v.ViewOriginZ};
    c.ViewMode = v.ViewMode;
    c.JobsiteRotation = v.JobsiteRotation;
    c.Pose = &pose();
    c.Lift = &lift;
    c.Model = &craneModel();
    c.LatticeCraneColor = prefs().LatticeCraneColor;
    c.TelescopicCraneColor = prefs().TelescopicCraneColor;
    c.StrutlessGuyingFiles = &prefs().StrutlessGuyingConfigurations;
    return c;
}

void StoreLiftValues(const CraneLiftValues& lift) {
    CraneDataState& d = craneData();
    d.FixedJibOffset = lift.FixedJibOffset;
    d.BoomAngleMin = lift.BoomAngleMin;
    d.BoomAngleMax = lift.BoomAngleMax;
    d.HookHeight = lift.HookHeight;
    // A luffing-jib model holds the luffing angle to the configuration's range.
    d.LuffingOffset = lift.LuffingOffset;
}

namespace {

// A tower whose trolley distance lay outside its trolley range (a project
// saved with a longer jib, a shorter jib chosen since): the pose held the
// trolley to the range, and the user is told once for each such distance.
void TellTrolleyHeld(const TowerModel& t) {
    static std::string told;
    const std::string key =
        craneData().CurrentCraneFile + "|" + FormatLength(t.TrolleyDistanceAsked);
    if (key == told) return;
    told = key;
    ShowDataMessage("The trolley distance of " + FormatLength(t.TrolleyDistanceAsked) +
                    " lies outside this tower's trolley range of " +
                    FormatLength(t.TrolleyDistanceMin) + " to " +
                    FormatLength(t.TrolleyDistanceMax) + "; the trolley is placed at " +
                    FormatLength(pose().TrolleyDistance) + ".");
}

// Shows a crane's warning unless the last one shown through `told` was the
// same text for the same crane file; an empty warning shows nothing.
void TellOnce(std::string& told, const CraneLiftValues& lift, const std::string& warning) {
    const std::string key = lift.CraneFileName + "|" + warning;
    if (warning.empty() || key == told) return;
    told = key;
    ShowDataMessage(warning);
}

// Outrigger values of the configuration a truck crane could not use: the
// user is told once for each configuration and set of values.
void TellCornerValuesUnused(const CraneLiftValues& lift) {
    static std::string told;
    TellOnce(told, lift, Crane136CornerValueWarning(lift));
}

// A truck crane with a mast whose tower could not lean over the
// counterweight, or whose outrigger values were not used: told once for each
// configuration and message.
void TellCrane140Warning(const CraneLiftValues& lift) {
    static std::string told;
    TellOnce(told, lift, Crane140Warning(craneModel(), lift));
}

// The truck crane with a luffing jib and superlift whose mast stood upright
// or lay level, or whose outrigger values were not used: told once for each
// configuration and message.
void TellCrane141Warning(const CraneLiftValues& lift) {
    static std::string told;
    TellOnce(told, lift, Crane141Warning(craneModel(), lift));
}

// A luffing-jib crawler whose rear frame could not lean back to its top
// position: told once for each configuration and message.
void TellCrane131Warnings(const CraneLiftValues& lift) {
    static std::string told;
    std::string warning;
    for (const std::string& w : Crane131Warnings(craneModel()))
        warning += (warning.empty() ? "" : "\n") + w;
    TellOnce(told, lift, warning);
}

} // namespace

Status ComputeCraneGeometry() {
    CraneLiftValues lift;
    CraneTypeContext c = CurrentCraneTypeContext(lift);
    Status s = ComputeCraneGeometry(c);
    StoreLiftValues(lift);
    if (s.ok() && c.CraneTypeCode == kTowerCraneTypeCode &&
        craneModel().Tower.TrolleyDistanceClamped)
        TellTrolleyHeld(craneModel().Tower);
    if (s.ok() && (c.CraneTypeCode == kCraneType136 || c.CraneTypeCode == kCraneType139))
        TellCornerValuesUnused(lift);
    if (s.ok() && c.CraneTypeCode == kCraneType140) TellCrane140Warning(lift);
    if (s.ok() && c.CraneTypeCode == kCraneType141) TellCrane141Warning(lift);
    if (s.ok() && c.CraneTypeCode == kCraneType131) TellCrane131Warnings(lift);
    return s;
}

Status DrawCraneByType(DrawingTarget& target, bool printLike) {
    CraneLiftValues lift;
    CraneTypeContext c = CurrentCraneTypeContext(lift);
    c.LineWidthFactor = drawing().LineWidthFactor;
    return DrawCraneByType(c, target, printLike);
}

void InstallCraneGeometryRefresher() {
    // A crane that cannot be posed keeps its last values; the capacity check
    // hears why and rates nothing.
    SetCraneGeometryRefresher([] { return ComputeCraneGeometry(); });
}

} // namespace veltrano
