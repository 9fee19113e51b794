#pragma once
// The job site as the loads area reaches it: the rigged-load parts of each
// crane are site objects of role kRiggedLoadPart, and the load's height and
// colour belong to the job and the current crane. Installed at start-up.
namespace veltrano {

void InstallRiggedLoadSiteLink();

} // namespace veltrano
