#pragma once
// Emptying the job site before a CAD drawing is made into site objects.

namespace veltrano {

struct RiggingState;
struct SiteObjectsState;

// When the site has unsaved changes the user is asked "Clear without
// saving?" (unless the lift view's confirmation is off): Yes clears, No saves
// the open job's site first (with the job's `rigging`) and clears only when
// it was written, Cancel keeps it. Every object of `site` but the rigged-load
// parts is deleted, which keep their order; the site is then "clear.job" and
// unchanged. False when the site was kept: the command that asked ends there.
bool CadClearJobsite(SiteObjectsState& site, const RiggingState& rigging);

} // namespace veltrano
