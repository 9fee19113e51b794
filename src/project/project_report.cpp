#include "project/project_report.h"

#include "charts/capacity_check.h"
#include "cranedata/crane_data_state.h"
#include "geometry/view_state.h"
#include "jobspec/job_crane_values.h"
#include "project/lift_capacity.h"
#include "project/selected_crane_rating.h"

#include <algorithm>

namespace veltrano {

ReportValues GatherReportValues(const LiftProject& project, const Crane& crane,
                                const PrintedCapacity& rating, const ReportSettings& settings) {
    return GatherReportValuesOf(project.Cranes, crane,
                                JobLiftedBy(project.Job, crane, project.Rigging), project.Rigging,
                                rating, settings);
}

ReportValues GatherReportValues(RiggingState& rigging, float pageScaleFeetPerInch) {
    LiftProject& open = liftProject();
    const LiftSettings lift = ProgramLiftSettings();
    // Rated afresh for the page, leaving the strip's rating and hold as they
    // are: the page is laid out on every redraw of the lift view, before the
    // strip rates the same lift.
    Crane& crane = open.SelectedCrane();
    const RatingWithoutTrace keep(crane, *lift.Folder, rigging);
    const CapacityStripView strip = RateSelectedCraneForReader(open, rigging, lift);
    // The crane's own load is rated and printed.
    const LiftedJob job = JobLiftedBy(open.Job, crane, rigging);
    const PrintedCapacity rating = RatePrintedCapacity(strip, crane, *lift.Folder, job, rigging);
    return GatherReportValuesOf(
        open.Cranes, crane, job, rigging, rating,
        ReportSettings{lift.Preferences, lift.View->ViewMode, pageScaleFeetPerInch});
}

ReportValues GatherRatedReportValues(LiftProject& project, CraneIndex crane,
                                     const LiftSettings& lift, const ReportSettings& settings) {
    const LiftContext context = ContextOf(project, crane, lift);
    if (!context.Record || !lift.Folder) {
        ReportValues v;
        v.Capacity.Reason = CheckCapacity(context).Message;
        return v;
    }
    // Rated afresh for the page; the crane's hold and the strip's rating stay.
    const RatingWithoutTrace keep(*context.Record, *lift.Folder, project.Rigging);
    // The crane's own load is rated and printed.
    const CapacityStripView strip = CheckCapacity(context);
    const LiftedJob job = CraneJobOf(context);
    const PrintedCapacity rating =
        RatePrintedCapacity(strip, *context.Record, *lift.Folder, job, project.Rigging);
    return GatherReportValuesOf(project.Cranes, *context.Record, job, project.Rigging, rating,
                                settings);
}

int ProjectTitleBlockSource::CraneCount() {
    return std::max<int>(1, project_.Cranes.CraneCount);
}

int ProjectTitleBlockSource::CurrentCrane() {
    return project_.Cranes.CurrentCrane;
}

CraneBlock ProjectTitleBlockSource::Block(int i) {
    CraneBlock b;
    const ReportValues values = GatherRatedReportValues(project_, CraneIndex{i}, lift_, settings_);
    // The project's own title block, else the user's default one.
    static const TitleBlockItemTable kNoItems{};
    const TitleBlockItemTable& items =
        project_.Cranes.TitleBlock ? project_.Cranes.TitleBlock->Items
        : settings_.Preferences    ? settings_.Preferences->TitleBlockItems
                                   : kNoItems;
    b.Items = FilledTitleBlockItems(items, values, &b.Marks);
    b.Capacity = values.Capacity;
    if (const Crane* crane = project_.CraneAt(i)) b.ChartName = crane->Data.ChartDisplayName;
    return b;
}

namespace {

LiftSettings WithFolder(LiftSettings lift, CraneDataState& folder) {
    lift.Folder = &folder;
    return lift;
}

} // namespace

PageTitleBlocks::PageTitleBlocks(LiftProject& project, const LiftSettings& lift,
                                 float pageScaleFeetPerInch)
    : folder_(lift.Folder ? *lift.Folder : CraneDataState{}),
      source_(project, WithFolder(lift, folder_),
              ReportSettings{.Preferences = lift.Preferences,
                             .ViewMode = lift.View ? lift.View->ViewMode : 1,
                             .PageScaleFeetPerInch = pageScaleFeetPerInch}) {}

} // namespace veltrano
