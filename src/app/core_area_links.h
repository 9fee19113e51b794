#pragma once
// The links through which lower core areas read and tell the higher ones:
// the job's and the search's values the crane data reads, the lift view's
// values the current crane is posed with and the matting a project read hands
// it, what a chart choice and a crane taken in the library start again, and
// the job's and the lift view's current-crane values that travel with a
// crane switch.
// Installed with the core scene services.
namespace veltrano {

void InstallCoreAreaLinks();

} // namespace veltrano
