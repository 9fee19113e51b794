#pragma once
// A crane's chart's boom lengths and angles: membership, stepping to the
// next value, and the chart picker's rows of the current configuration.
#include "cranedata/data_messages.h"

#include <string>
#include <vector>

namespace veltrano {

struct CraneChoice;
struct CraneData;
struct CraneFileParts;
struct CranePose;
struct CraneFileSources;

// Each reader below loads the crane's chart into its record first (as
// LoadChartFileReported, with what `sources` says of its configuration); a
// chart that cannot be read, or a configuration that works from a chart
// index with none chosen ("No chart selected", which refuses), is reported
// in what the reader returns and nothing is shown. The forms without
// "Reported" are the commands: the read, and its messages told to the user.

// True when the chart offers two or more boom angles.
Reported<bool> ChartHasAngleListReported(const CraneFileParts& crane,
                                         const CraneFileSources& sources);
bool ChartHasAngleList(const CraneFileParts& crane, const CraneFileSources& sources);
// True when the chart offers two or more boom lengths, or (with a fixed jib
// and the crane's load not on the hook) when the configuration's boom
// lengths stand in.
Reported<bool> ChartHasBoomLengthListReported(const CraneFileParts& crane,
                                              const CraneFileSources& sources, bool loadOnHook);
bool ChartHasBoomLengthList(const CraneFileParts& crane, const CraneFileSources& sources,
                            bool loadOnHook);
// True when the boom length is one of the chart boom lengths of the crane
// data at display precision. With no boom length listed, no length is a
// chart length.
bool IsChartBoomLength(const CraneData& data, float boomLength);
// The next boom angle of the crane's chart up (direction -1) or down from
// the BoomAngle of `from` (the crane's own pose, or that of a crane stepped
// on the same chart); 0 when refused or when the chart lists no angles.
Reported<float> StepBoomAngleReported(const CraneFileParts& crane, const CraneFileSources& sources,
                                      const CranePose& from, int direction);
float StepBoomAngle(const CraneFileParts& crane, const CraneFileSources& sources,
                    const CranePose& from, int direction);
// The next boom length of the crane's chart up (direction -1) or down from
// the BoomLength of `from`; 0 when refused or when the chart lists no boom
// lengths.
Reported<float> StepBoomLengthReported(const CraneFileParts& crane, const CraneFileSources& sources,
                                       const CraneChoice& from, int direction);
float StepBoomLength(const CraneFileParts& crane, const CraneFileSources& sources,
                     const CraneChoice& from, int direction);
// Rebuilds ResultRows: one row per chart of `charts` (a ChartFileList, the
// charts of the configuration chosen; element 0 holds none) that belongs to
// the current configuration. A chart header that cannot be read is reported
// and ends the list.
[[nodiscard]] DataReport ListConfigurationChartsReported(const std::vector<std::string>& charts);
void ListConfigurationCharts(const std::vector<std::string>& charts);

} // namespace veltrano
