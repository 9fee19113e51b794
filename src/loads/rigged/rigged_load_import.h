#pragma once
// Rigged loads imported from the sibling rigging program's project export:
// the file is read into a fresh record, checked, built and only then
// committed (the description, the spreader set-up, the parts, the weights
// and the load flags). A cancelled choice, an unreadable export or a load
// that cannot be built changes nothing and says why.
#include "util/app_error.h"

#include <filesystem>
#include <string>
#include <vector>

namespace veltrano {

struct RiggingState;

// The import of the lift view and the job-site editor (the parts built
// again as the layout, the load painted grey) or of the job specification
// (the load type becomes the rigged load).
enum class RiggingImportRoad { LiftView, JobSpecification };

struct RiggingImportOutcome {
    float PreviousGrossWeight = 0, GrossWeight = 0; // pounds
    std::vector<std::string> Notes;
};

// Imports the export at `path` into the job's `rigging`.
Result<RiggingImportOutcome> ImportRiggingExportFile(const std::filesystem::path& path,
                                                     RiggingImportRoad road, RiggingState& rigging);

// The folder the file choice starts in: the rigging program's last export
// folder when it names one that exists, else ProjectDir.
std::string RiggingExportStartFolder();

// The message shown after an import that made the load heavier, in the
// display units.
std::string HeavierLoadMessage(float previousPounds, float newPounds);

// The commands: choose the file (the dialog port), import into `rigging`,
// tell the user. True when a load was imported.
bool ImportRiggedLoad(RiggingState& rigging);
bool ImportRiggedLoadForJobSpec(RiggingState& rigging);

} // namespace veltrano
