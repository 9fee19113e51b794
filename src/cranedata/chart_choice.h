#pragma once
// The load charts of the crane data folder that belong to the current
// configuration, listed for the chart picker.
namespace veltrano {

// Fills ResultRows and ResultRowCount with the charts of "telescop.cfg" and
// then "lattice.cfg" (each in file order) whose header names
// CurrentCraneFile, reading each chart's header through the parse cache.
// A missing list file or chart is reported by name; the rows found before
// it stay, the rest is not read, and false is returned.
bool select_loadcharts();

// Keeps of those rows the charts that rate the jib of that length (feet), so
// a crane configured with one jib is never rated on another's chart. When no
// chart rates it (charts without jib lengths) the rows stay as they are.
void KeepChartsOfJib(float jibLength);

} // namespace veltrano
