/*
 * Turns a picked search result row into the selected crane's state, and sets the scale and origins
 * of the view its preview is drawn in. Control runs from the file checks through the configuration
 * and chart loads to the job site, the row's lengths and angles, and last the pose, since the
 * later steps work on what the earlier ones stored in the crane and the search state. The fit and
 * zoom functions touch only the view: a smaller DrawingScale means a larger picture, so
 * multiplying by 0.9 zooms in.
 */
#include "search/result_view.h"

#include "cranedata/chart_loader.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_types.h"
#include "cranedata/data_folder.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "liftview/lift_view_state.h"
#include "loads/rigging_state.h"
#include "scene/crane_type_registry.h"
#include "scene/hook_load.h"
#include "scene/scene_state.h"
#include "search/result_pose.h"
#include "search/search_state.h"
#include "settings/app_state.h"
#include "settings/length_format.h"
#include "site/default_jobsite.h"
#include "site/fit_to_page.h"
#include "site/site_objects.h"
#include "text/program_texts.h"
#include "text/ui_text.h"

#include <cmath>

namespace veltrano {

namespace {

AppError MissingFile(const std::string& file) {
    return AppError{errnum::FileNotFound, UIText(415) + file + UIText(416)};
}

// The description line up to its first " - ".
std::string DescriptionOf(const std::string& line) {
    // A line without the separator gives an empty description, not the whole line; "Crane A - 40
    // ft - main" gives "Crane A".
    const auto at = line.find(" - ");
    return at == std::string::npos ? std::string() : line.substr(0, at);
}

} // namespace

// Failures up to the chart check return at once, before any site is built or pose set. A failed
// site write is held back until the pose is done.
ResultViewOutcome MakeResultCurrent(const SearchResultRow& row, bool handOver, Crane& crane,
                                    const JobSpecification& job, SiteObjectsState& so,
                                    RiggingState& rigging, SearchState& search,
                                    LiftViewValues& lift, LiftViewPoseValues& base,
                                    const SceneUpdate& update,
                                    const std::array<bool, 12>& shownDimensions) {
    ResultViewOutcome out;
    // The selected crane takes the result: its files are read, its choice
    // and pose set.
    CraneData& cd = crane.Data;
    CraneChoice& choice = crane;
    const std::string& chart = row.Texts[1];
    const std::string& config = row.Texts[2];
    // Tested before the crane is touched, so a row that names no chart or configuration leaves the
    // current choice as it was.
    if (chart.find(".bin") == std::string::npos || config.empty()) {
        out.status = AppError{errnum::InvalidCall, ProgramText(ProgramTextId::ResultWithoutChart)};
        return out;
    }
    choice.CurrentChartFile = chart;
    choice.CurrentCraneFile = config;
    if (!DataFilePath(config)) {
        out.status = MissingFile(config);
        return out;
    }
    FindCurrentCraneIndex();
    if (Status st = LoadCraneFile(); !st) {
        out.status = st;
        // Tells the caller not to show the same error a second time.
        out.told = true;
        return out;
    }
    // The empty test must come first, as it guards the read of element 0. A first dimension of 0
    // counts as having no dimensions.
    if (cd.DimensionVector.empty() || cd.DimensionVector[0] == 0) {
        out.status =
            AppError{errnum::InvalidCall,
                     FillText(ProgramText(ProgramTextId::ResultConfigWithoutDimensions), {config})};
        return out;
    }
    // The message names the file that is actually missing.
    if (!DataFilePath(chart)) {
        out.status = MissingFile(chart);
        return out;
    }
    // Read again: the configuration was just loaded over the chart's
    // dimension patches.
    ForgetLoadedChart();
    LoadChartFile(chart, ChartOrientation::Keep);
    search.CurrentSetupDistance = row.Values[8];
    const DefaultJobsiteBuilt built =
        BuildDefaultJobsite(crane, true, search.CurrentSetupDistance, lift.BaseKind,
                            base.MattingThickness, rigging, handOver, shownDimensions);
    // Only looked at after posing, so that a failed write still leaves the crane posed.
    const Status& site = built.written;

    lift.NewCraneChosen = 1;
    // The crane the result names takes its values.
    choice.CurrentCraneDescription = DescriptionOf(row.Texts[0]);
    cd.ChartDisplayName = row.Texts[0];
    choice.BoomLength = row.Values[1];
    crane.BoomAngle = row.Values[2];
    choice.FixedJibLength = row.Values[3];
    choice.FixedJibOffset = row.Values[4];
    // Cleared so that an offset left from an earlier crane does not carry over; only the luffing
    // branch below sets it again.
    choice.LuffingOffset = 0;
    const ConfigurationValues& code = cd.ConfigurationParameters;
    if (HasTowerLengthList(choice.CraneTypeCode)) cd.MastLength = code.M;
    if (HasExtraConfigList(choice.CraneTypeCode)) cd.TowerHeight = code.M;
    // A tower crane's row names its jib and the jib's offset as a fixed
    // jib's, as the tower's pose and its capacity check read them: the jib
    // stands level out from the tower head and the trolley runs along it. No
    // outer jib section is fitted; the chart rates the jib alone.
    const bool tower = CraneTraitsOf(choice.CraneTypeCode).Tower;
    // Here the row's length and offset belong to the luffing jib, so the fixed jib values just
    // taken from the row are replaced by the configuration's J and F, or by zeros when J is not
    // positive. A row offset of 0 becomes 70, while 15 stays 15.
    if (IsLuffingJibType(choice.CraneTypeCode) && !tower) {
        choice.LuffingJibLength = row.Values[3];
        choice.FixedJibLength = code.J > 0 ? code.J : 0;
        choice.FixedJibOffset = code.J > 0 ? code.F : 0;
        choice.LuffingOffset = row.Values[4] != 0 ? row.Values[4] : 70;
    } else {
        choice.LuffingJibLength = 0;
    }
    // A local copy, because posing may replace the radius; the row keeps its own.
    float R = row.Values[6];
    PoseCraneForResult(crane, job, search, update, R);

    cd.ChartWarningPending = true;
    // The site was built before posing, which can move the crane, so the setup dimension is
    // brought to the final position here. A position of -12 is labelled with the length 12.
    const std::int32_t dim = built.SetupDimensionIndex;
    if (dim >= 0 && so.IsObjectIndex(dim)) {
        so.at(dim).X1 = crane.CranePositionX;
        so.at(dim).Text = FormatLength(std::abs(crane.CranePositionX));
    }
    if (job.LoadType == loadtype::Custom)
        crane.Load.LoadAngle = rigging.LoadRotated90 ? 90.0f : 0.0f;
    if (!site) {
        out.status = site;
        out.siteWriteFailed = true;
    }
    return out;
}

// Zooms in until the picture overflows, then back out until it first fits, which ends at the
// largest fitting step of the 0.9 ladder. If size goes inversely with scale, a width of 7500 grows
// to 8333, overflows 8000 and returns to 7500.
bool FitPreviewToWindow(ViewState& v, const MeasuredLift& lift,
                        const std::function<bool()>& measure) {
    v.ViewOriginX = 1000;
    v.ViewOriginY = 400;
    v.ViewOriginZ = 3270;
    // A zero, negative or non-finite scale would never change usefully under the factor 0.9, so
    // the fixed one replaces it.
    const double startScale = v.DrawingScale > 0 && std::isfinite(v.DrawingScale)
                                  ? v.DrawingScale
                                  : kPreviewFallbackScale;
    v.DrawingScale = startScale;
    DrawingExtents e;
    float h = 0, w = 0;
    auto take = [&] {
        if (!measure()) return false;
        // The results measure each crane by its tail reach in the working
        // direction chosen for the site.
        e = GetDrawingExtents(ExtentUse::WorkingDirection, lift, v);
        h = e.top - e.bottom;
        w = e.right - e.left;
        // Nothing measured: the sentinels are still in place.
        return e.top >= e.bottom && e.right >= e.left && std::isfinite(h) && std::isfinite(w);
    };
    // The origins stay at the fixed values set above, as they are shifted only after a successful
    // fit.
    auto fallBack = [&] {
        v.DrawingScale = kPreviewFallbackScale;
        return false;
    };
    // The shared step limit of the preview's loops.
    constexpr int kSteps = kResultPositionSteps;
    int n = 0;
    bool fits = true;
    do {
        v.DrawingScale *= 0.9;
        if (!take()) return fallBack();
        fits = !(kPreviewUnitsHigh < h || w > kPreviewUnitsWide);
    } while (fits && ++n < kSteps);
    // Still fitting after every step means that the picture does not grow with the scale, so there
    // is no size to fit.
    if (fits) return fallBack();
    n = 0;
    do {
        v.DrawingScale /= 0.9;
        if (!take()) return fallBack();
        // Strict, unlike the test above: a picture exactly 8000 wide does not overflow there but
        // is not accepted here.
        fits = kPreviewUnitsHigh > h && w < kPreviewUnitsWide;
    } while (!fits && ++n < kSteps);
    if (!fits) return fallBack();
    // Centres the width: with left at 600 and a width of 7000 the margin is 500, so the origin
    // moves by -100.
    v.ViewOriginX += (kPreviewUnitsWide - w) / 2 - e.left;
    // The elevation is set on its bottom edge; other views are centred in height, so extents of
    // 1000 to 4000 shift the origin by 770.
    if (v.ViewMode == kElevationView)
        v.ViewOriginY -= e.bottom;
    else
        v.ViewOriginZ += (kPreviewUnitsHigh - (e.top + e.bottom)) / 2;
    return true;
}

bool ZoomPreview(ViewState& v, bool in, bool metric) {
    const double s = v.DrawingScale;
    constexpr double kFootCell = 0.003846154, kMetreCell = 0.012618615485564304;
    const double next = in ? s * 0.9 : s / 0.9;
    // Only the limit in the step's own direction is tested, so a scale already out of range can
    // still be stepped back. The fallback scale gives a cell of about 9.4 ft, and one step in
    // makes it 8.4 ft.
    const bool allowed = in ? (metric ? next / kMetreCell >= 0.3 : next / kFootCell >= 1)
                            : (metric ? next / kMetreCell <= 10 : next / kFootCell <= 20);
    if (!allowed) return false;
    const float cx = kPreviewUnitsWide / 2, cy = -kPreviewUnitsHigh / 2;
    // The inverse of the scale's change, which keeps the centre in place: zooming in moves an X
    // origin of 1000 to 4000 - 3000 / 0.9, about 667, and zooming out brings it back.
    const double f = in ? 1 / 0.9 : 0.9;
    v.DrawingScale = next;
    v.ViewOriginX = static_cast<float>(cx - (cx - v.ViewOriginX) * f);
    v.ViewOriginY = static_cast<float>(cy - (cy - v.ViewOriginY) * f);
    v.ViewOriginZ = static_cast<float>(cy - (cy - v.ViewOriginZ) * f);
    return true;
}

} // namespace veltrano
