/*
 * Chooses the selected crane's chart row and column in a fixed order: pose, choose, tell the
 * messages, then on request make the boom length the working one.
 */
#include "scene/selected_chart_column.h"

#include "cranedata/capacity_strip_window.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "cranedata/data_folder.h"
#include "cranedata/working_boom_length.h"
#include "scene/current_crane_geometry.h"

#include <string>
#include <utility>

namespace veltrano {

Reported<bool> ChooseDataColumnReported(const CraneFileParts& crane) {
    Reported<bool> out;
    out.Report = std::move(ComputeCraneGeometryReported().Report);
    Reported<bool> chosen = ChooseDataColumnAsPosedReported(crane);
    out.Report.Append(std::move(chosen.Report));
    // The result is the chart choice's alone; messages from the pose do not prevent the choice.
    out.Value = chosen.Value;
    return out;
}

void MakeChartBoomLengthWorking(const CraneChoice& crane) {
    SetWorkingBoomLength(crane.BoomLength);
    // Runs after the working length is set, because this pose depends on it.
    if (PosesByWorkingBoomLength(crane.CraneTypeCode)) (void)ComputeCraneGeometry();
}

void ChooseDataColumn(bool applyToLift) {
    const CraneFileParts crane = SelectedCraneFileParts();
    const bool chosen = Told(ChooseDataColumnReported(crane));
    if (applyToLift && chosen) MakeChartBoomLengthWorking(crane.Choice);
}

void ChooseDataColumnIfCapFile(bool force) {
    if (!force) {
        auto& window = capacityStripWindow();
        if (!window.DataColumnRecheckPending) return;
        // Cleared before the file test, so a pending recheck is used up even when no marker file
        // exists. A forced call leaves it pending.
        window.DataColumnRecheckPending = false;
    }
    // For "a.cfg" the marker looked for is "a.cap".
    if (DataFilePresent(TextBefore(craneChoice().CurrentCraneFile, ".cfg") + ".cap"))
        ChooseDataColumn(false);
}

} // namespace veltrano
