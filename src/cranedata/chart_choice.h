#pragma once
// The load charts of the crane data folder that belong to the current
// configuration, listed for the chart picker.
namespace veltrano {

struct CraneChoice;
struct CraneDataState;

// Fills the ResultRows and ResultRowCount of the data folder's lists
// `folder` with the charts of its "telescop.cfg" and then "lattice.cfg"
// (each in file order) whose header names the CurrentCraneFile of `crane`,
// reading each chart's header through the parse cache. A missing list file
// or chart is reported by name; the rows found before it stay, the rest is
// not read, and false is returned.
bool select_loadcharts(CraneDataState& folder, const CraneChoice& crane);

// Keeps of those rows the charts that rate the jib of that length (feet), so
// a crane configured with one jib is never rated on another's chart. When no
// chart rates it (charts without jib lengths) the rows stay as they are.
void KeepChartsOfJib(CraneDataState& folder, float jibLength);

} // namespace veltrano
