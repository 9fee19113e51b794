#pragma once
// The chart row and data column of the selected crane, chosen with the crane
// posed first: the commands the lift view, the chart windows and the search's
// hand-over run once a crane, a chart or a boom length changed.
#include "cranedata/crane_file_parts.h"
#include "cranedata/data_messages.h"

namespace veltrano {

struct CraneChoice;

// Poses the selected crane (ComputeCraneGeometryReported), so that no column
// is chosen at a radius an earlier pose left behind, then chooses the row and
// column of `crane` for its lift (ChooseDataColumnAsPosedReported). A crane
// that cannot be posed keeps its last values. What the pose and the read
// found to tell come back in that order; nothing is shown.
Reported<bool> ChooseDataColumnReported(const CraneFileParts& crane);
// Makes the crane's boom length the working one and poses the selected crane
// again when its type poses by it.
void MakeChartBoomLengthWorking(const CraneChoice& crane);
// The command, for the selected crane: chooses the column, tells what the
// pose and the read reported and, with applyToLift and a chart read, makes
// the boom length the working one.
void ChooseDataColumn(bool applyToLift);
// ChooseDataColumn(false) when the configuration has a ".cap" marker file:
// always with force, otherwise once after DataColumnRecheckPending was set.
void ChooseDataColumnIfCapFile(bool force);

} // namespace veltrano
