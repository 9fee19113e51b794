#pragma once
// The current crane's configuration index: reading it into WizardRecords,
// writing it from the records the chart scan found, building records from
// the configuration's length lists, and deciding when an index no longer
// agrees with the charts of the data folder and must be built again.
#include "cranedata/data_messages.h"
#include "util/app_error.h"

#include <string>

namespace veltrano {

// The index file name of CurrentCraneFile: the part before its first ".cfg"
// (case ignored) and ".wzd"; empty when the name holds no ".cfg".
std::string WizardFileName();

// Sets WizardHasJibOffsetColumn, WizardHasTowerColumn and JibOffsetIsLength
// from CraneTypeCode and JibLengthList, as the records of that crane kind
// carry them.
void SetWizardColumnFlags();

// Reads the current crane's index into WizardRecords in display units and
// sets MinBoomLength / MaxBoomLength (feet). False, leaving the records and
// the boom range as they were, when the index is missing, cannot be read, or
// does not fit the current column flags (an index written for another
// layout is refused, never misread).
bool GetWizardFile();

// Writes WizardRecords (feet, as the chart scan delivers them) to the current
// crane's index, replacing any old index only once the new one is complete,
// and sets MinBoomLength / MaxBoomLength. The records in memory are then in
// display units, whether or not the write succeeded. A failure is reported
// with the invalid-configuration message naming the index and returned.
// Shows nothing.
Reported<Status> PrintWizardFileReported();
Status PrintWizardFile(); // told

// Replaces WizardRecords with the cross product of the current
// configuration's length lists (display units, no chart names).
void BuildWizardRecordsFromLengths();

// Drops each chart name of ChartFileList that repeats the one before it.
void RemoveDuplicateChartFiles();

// True when the index file of the current crane agrees with the data folder:
// every chart the records name is still there and belongs to the
// configuration, no chart of the configuration is newer than the index, and
// every chart of the configuration that has rows is named by a record. Reads
// only the records' chart names, so it may run after GetWizardFile.
bool WizardIndexAgreesWithCharts();

// The records of the current crane from its index; when the index is
// missing, unreadable, or no longer agrees with the charts present, the
// charts are scanned again and the index written anew. What the scan and the
// write report is returned; nothing is shown.
[[nodiscard]] DataReport ReadOrRebuildWizardFileReported();
void ReadOrRebuildWizardFile(); // told

// Developer operation: for every configuration of the crane list of the
// interface language (else "config.cfg"), loads the configuration, sets its
// column flags and reads or rebuilds its index. Ends at the first error;
// CurrentCraneFile is left at the last crane handled. The messages of the
// reads and writes come back with the outcome.
Reported<Status> BuildAllWizardsReported();
Status BuildAllWizards(); // told

} // namespace veltrano
