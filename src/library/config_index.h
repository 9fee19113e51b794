#pragma once
// A crane's configuration index: reading it into WizardRecords, writing it
// from the records the chart scan found, building records from the
// configuration's length lists, and deciding when an index no longer agrees
// with the charts of the data folder and must be built again. Each works on
// the crane's choice it is given; display units are those of `lengthFactor`
// (the length shown per foot). The told commands tell the user what their
// readers reported.
#include "cranedata/data_messages.h"
#include "util/app_error.h"

#include <string>
#include <vector>

namespace veltrano {

struct CraneChoice;
struct CraneData;

// The index file name of CurrentCraneFile: the part before its first ".cfg"
// (case ignored) and ".wzd"; empty when the name holds no ".cfg".
std::string WizardFileName(const CraneChoice& choice);

// Sets WizardHasJibOffsetColumn, WizardHasTowerColumn and JibOffsetIsLength
// from CraneTypeCode and the JibLengthList of the crane's data, as the
// records of that crane kind carry them.
void SetWizardColumnFlags(CraneChoice& choice, const CraneData& data);

// Reads the crane's index into WizardRecords in display units and sets
// MinBoomLength / MaxBoomLength (feet). False, leaving the records and the
// boom range as they were, when the index is missing, cannot be read, or
// does not fit the current column flags (an index written for another
// layout is refused, never misread).
bool GetWizardFile(CraneChoice& choice, double lengthFactor);

// Writes WizardRecords (feet, as the chart scan delivers them) to the
// crane's index, replacing any old index only once the new one is complete,
// and sets MinBoomLength / MaxBoomLength. The records in memory are then in
// display units, whether or not the write succeeded. With `developerDump` a
// text copy of the records is left beside the index. A failure is reported
// with the invalid-configuration message naming the index and returned.
// Shows nothing.
Reported<Status> PrintWizardFileReported(CraneChoice& choice, double lengthFactor,
                                         bool developerDump);
Status PrintWizardFile(CraneChoice& choice, double lengthFactor, bool developerDump); // told

// Replaces WizardRecords with the cross product of the configuration's
// length lists in `data` (in metres when `metric`, else feet; no chart names).
void BuildWizardRecordsFromLengths(CraneChoice& choice, const CraneData& data, bool metric);

// Drops each chart name of a chart file list that repeats the one before it.
void RemoveDuplicateChartFiles(std::vector<std::string>& chartFiles);

// True when the index file of the crane agrees with the data folder: every
// chart the records name is still there and belongs to the configuration, no
// chart of the configuration is newer than the index, and every chart of the
// configuration that has rows is named by a record. Reads only the records'
// chart names, so it may run after GetWizardFile.
bool WizardIndexAgreesWithCharts(const CraneChoice& choice);

// The records of the crane from its index; when the index is missing,
// unreadable, or no longer agrees with the charts present, the charts are
// scanned again and the index written anew. What the scan and the write
// report is returned; nothing is shown.
[[nodiscard]] DataReport ReadOrRebuildWizardFileReported(CraneChoice& choice, double lengthFactor,
                                                         bool developerDump);
void ReadOrRebuildWizardFile(CraneChoice& choice, double lengthFactor,
                             bool developerDump); // told

// Developer operation: for every configuration of the crane list of the
// interface language (else "config.cfg"), loads the configuration (into the
// selected crane, whose data `data` is), sets its column flags and reads or
// rebuilds its index. Ends at the first error; CurrentCraneFile is left at
// the last crane handled. The messages of the reads and writes come back
// with the outcome.
Reported<Status> BuildAllWizardsReported(CraneChoice& choice, const CraneData& data,
                                         double lengthFactor, bool developerDump);
Status BuildAllWizards(CraneChoice& choice, const CraneData& data, double lengthFactor,
                       bool developerDump); // told

} // namespace veltrano
