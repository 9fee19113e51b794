#pragma once
// The selected chart's boom lengths and angles: membership, stepping to the
// next value, and the chart picker's rows of the current configuration.
#include "cranedata/data_messages.h"

#include <string>
#include <vector>

namespace veltrano {

struct CraneChoice;
struct CraneData;
struct CranePose;

// Each reader below loads the selected chart first; a chart that cannot be
// read, or a configuration that works from a chart index with none chosen
// ("No chart selected", which refuses), is reported in what the reader
// returns and nothing is shown. The forms without "Reported" are the
// commands: the read, and its messages told to the user.

// True when the chart offers two or more boom angles.
Reported<bool> ChartHasAngleListReported();
bool ChartHasAngleList();
// True when the chart offers two or more boom lengths, or (with a fixed jib
// and the current crane's load not on the hook) when the configuration's boom
// lengths stand in.
Reported<bool> ChartHasBoomLengthListReported(bool loadOnHook);
bool ChartHasBoomLengthList(bool loadOnHook);
// True when the boom length is one of the selected chart's boom lengths at
// display precision. With no boom length listed, no length is a chart length.
bool IsChartBoomLength(float boomLength);
bool IsChartBoomLength(const CraneData& data, float boomLength);
// The chart's next boom angle up (direction -1) or down from BoomAngle; 0 when
// refused or when the chart lists no angles. The angle is the selected
// crane's, or that of `from`; the chart's list is the selected crane's.
Reported<float> StepBoomAngleReported(const CranePose& from, int direction);
float StepBoomAngle(int direction);
float StepBoomAngle(const CranePose& from, int direction);
// The chart's next boom length up (direction -1) or down from BoomLength; 0
// when refused or when the chart lists no boom lengths. The length is the
// selected crane's, or that of `from`; the lists are the selected crane's.
Reported<float> StepBoomLengthReported(const CraneChoice& from, int direction);
float StepBoomLength(int direction);
float StepBoomLength(const CraneChoice& from, int direction);
// Rebuilds ResultRows: one row per chart of `charts` (a ChartFileList, the
// charts of the configuration chosen; element 0 holds none) that belongs to
// the current configuration. A chart header that cannot be read is reported
// and ends the list.
[[nodiscard]] DataReport ListConfigurationChartsReported(const std::vector<std::string>& charts);
void ListConfigurationCharts(const std::vector<std::string>& charts);

} // namespace veltrano
