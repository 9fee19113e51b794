#pragma once
// Starting a new, empty job.

namespace veltrano {

// No crane type, nothing modified, the crane descriptions emptied and an
// empty job site.
void NewJob();

} // namespace veltrano
