#pragma once
// A printed page's values gathered from a project: the crane's record, the
// job, the rigging and the job's printer scale, with the user's preferences
// handed in and never written. Any crane of any project, open or not, is
// read so; nothing is selected.
#include "cranedata/crane_data_state.h"
#include "print/report_fields.h"
#include "print/title_block.h"
#include "project/lift_context.h"
#include "project/lift_project.h"

namespace veltrano {

// The values of `crane`, a crane of `project`, with `rating` the capacity
// paper prints for it (RatePrintedCapacity); the crane's record as the
// rating left it posed.
ReportValues GatherReportValues(const LiftProject& project, const Crane& crane,
                                const PrintedCapacity& rating, const ReportSettings& settings);

// The values of the open project's selected crane, rated as the capacity
// strip rates it (check_capacity), for the windows that show them.
// pageScaleFeetPerInch as in ReportSettings. The rigging lines and the
// rating are the job's `rigging`.
ReportValues GatherReportValues(RiggingState& rigging, float pageScaleFeetPerInch = 0);

// The values of crane `crane` of `project`, rated through its lift context
// (CheckCapacity), which poses it and writes its own capacity state. An
// index that names no crane of the project gives values that are not rated,
// with the reason.
ReportValues GatherRatedReportValues(LiftProject& project, CraneIndex crane,
                                     const LiftSettings& lift, const ReportSettings& settings);

// The title blocks of a project's cranes, each rated and gathered from its
// own context: a page of any project, open or not, gets its blocks without
// a crane being selected or a program-wide value changed. The items shown
// and their order are the user's (the settings' preferences), filled in a
// copy for each crane.
class ProjectTitleBlockSource : public TitleBlockSource {
public:
    ProjectTitleBlockSource(LiftProject& project, const LiftSettings& lift,
                            const ReportSettings& settings)
        : project_(project), lift_(lift), settings_(settings) {}
    int CraneCount() override;
    int CurrentCrane() override;
    CraneBlock Block(int i) override;
    // Nothing was selected, so nothing is put back.
    void Restore(int) override {}

private:
    LiftProject& project_;
    LiftSettings lift_;
    ReportSettings settings_;
};

// The title blocks of a page of `project`, its cranes rated against a copy
// of the settings' data folder: the folder's values (the chart's parameters,
// the configuration's place in its list) stay as they were. The items and
// the view's mode are the settings'; the page scale as in ReportSettings.
class PageTitleBlocks {
public:
    PageTitleBlocks(LiftProject& project, const LiftSettings& lift, float pageScaleFeetPerInch = 0);
    PageTitleBlocks(const PageTitleBlocks&) = delete;
    PageTitleBlocks& operator=(const PageTitleBlocks&) = delete;
    TitleBlockSource& Source() { return source_; }

private:
    CraneDataState folder_;
    ProjectTitleBlockSource source_;
};

} // namespace veltrano
