#pragma once
// The selected chart's boom lengths and angles: membership, stepping to the
// next value, and the chart picker's rows of the current configuration.
#include <string>
#include <vector>

namespace veltrano {

struct CraneChoice;
struct CranePose;

// True when the chart offers two or more boom angles.
bool ChartHasAngleList();
// True when the chart offers two or more boom lengths, or (with a fixed jib
// and no attached load) when the configuration's boom lengths stand in.
bool ChartHasBoomLengthList();
// True when the boom length is one of the selected chart's boom lengths at
// display precision. With no boom length listed, no length is a chart length.
bool IsChartBoomLength(float boomLength);
// The chart's next boom angle up (direction -1) or down from BoomAngle; 0 when
// refused or when the chart lists no angles. The angle is the selected
// crane's, or that of `from`; the chart's list is the selected crane's.
float StepBoomAngle(int direction);
float StepBoomAngle(const CranePose& from, int direction);
// The chart's next boom length up (direction -1) or down from BoomLength; 0
// when refused or when the chart lists no boom lengths. The length is the
// selected crane's, or that of `from`; the lists are the selected crane's.
float StepBoomLength(int direction);
float StepBoomLength(const CraneChoice& from, int direction);
// Rebuilds ResultRows: one row per chart of `charts` (a ChartFileList, the
// charts of the configuration chosen; element 0 holds none) that belongs to
// the current configuration.
void ListConfigurationCharts(const std::vector<std::string>& charts);

} // namespace veltrano
