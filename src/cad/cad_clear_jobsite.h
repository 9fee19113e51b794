#pragma once
// Emptying the job site before a CAD drawing is made into site objects.

namespace veltrano {

struct JobFileSettings;
struct JobParts;

// When the site has unsaved changes the user is asked "Clear without
// saving?" (unless the lift view's confirmation is off): Yes clears, No saves
// the open project `parts` first and clears only when it was written, Cancel
// keeps it. Every object of the project's site but the rigged-load
// parts is deleted, which keep their order; the site is then "clear.job" and
// unchanged. False when the site was kept: the command that asked ends there.
bool CadClearJobsite(JobParts parts, const JobFileSettings& settings);

} // namespace veltrano
