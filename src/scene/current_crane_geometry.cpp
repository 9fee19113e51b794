#include "scene/current_crane_geometry.h"

#include "cranedata/chart_lookups.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_site_link.h"
#include "cranedata/data_messages.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "scene/drawing_state.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"

#include <string>

namespace veltrano {

namespace {
std::function<LiftViewPoseValues()> g_liftViewValues;
} // namespace

void SetLiftViewPoseSource(std::function<LiftViewPoseValues()> source) {
    g_liftViewValues = std::move(source);
}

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
    const LiftViewPoseValues lv = g_liftViewValues ? g_liftViewValues() : LiftViewPoseValues{};
    lift.BoomAngleSnapOff = lv.BoomAngleSnapOff;
    lift.HookBlock = lv.HookBlock;
    lift.MattingThickness = lv.MattingThickness;
    lift.PedestalHeight = ReadCraneSiteValues().PedestalHeight;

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
    c.CappedPendantFiles = &prefs().CappedPendantConfigurations;
    c.HeavyDutyJibFiles = &prefs().HeavyDutyJibConfigurations;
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

// Shows the crane's warnings unless the last ones shown were the same text
// for the same crane file; no warning shows nothing.
void TellOnce(const CraneLiftValues& lift, const std::string& warning) {
    std::string& told = scene().CraneWarningsTold;
    const std::string key = lift.CraneFileName + "|" + warning;
    if (warning.empty() || key == told) return;
    told = key;
    ShowDataMessage(warning);
}

} // namespace

Status ComputeCraneGeometry() {
    CraneLiftValues lift;
    CraneTypeContext c = CurrentCraneTypeContext(lift);
    Status s = ComputeCraneGeometry(c);
    StoreLiftValues(lift);
    if (s.ok()) TellOnce(lift, CraneWarnings(c));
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
