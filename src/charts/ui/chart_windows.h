#pragma once
// How the lift view reaches the windows of the load charts: the capacity
// strip, the outrigger-load window and the load-chart viewer.
#include <string>

namespace veltrano {

class frmLiftDisplay;

// View > Current Capacity: capacity checking on, the strip shown over the
// lift view and the quick-button strip out of its way.
void ShowCurrentCapacity(frmLiftDisplay& liftView);

// View > Outrigger Loads: the outrigger-load window, when the configuration
// has a table and no attached jib is on; otherwise the message why not.
void ShowOutriggerLoads(frmLiftDisplay& liftView);

// View > Another Load Chart: the chart picker over the configuration's
// charts when the present boom length is one a chart rates (else a message
// saying so), and the road to the crane configuration when there is no
// chart to offer.
void ShowAnotherLoadChart(frmLiftDisplay& liftView);

// Shows the load-chart viewer on `chart` for the opener `caller`
// ("frmLiftDisplay", "frmOutrigger", "frmResults", "frmSelectCharts"); the
// opener hides itself. The viewer's Return goes back by CallerForm.
void OpenLoadChartViewer(const std::string& caller, const std::string& chart);

} // namespace veltrano
