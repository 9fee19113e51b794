// The configuration-index commands the windows call: each runs its reader and
// tells the user what it reported, in order. The readers show nothing.
#include "cranedata/data_messages.h"
#include "library/config_index.h"

namespace veltrano {

Status PrintWizardFile() {
    return Told(PrintWizardFileReported());
}

void ReadOrRebuildWizardFile() {
    TellDataReport(ReadOrRebuildWizardFileReported());
}

Status BuildAllWizards() {
    return Told(BuildAllWizardsReported());
}

} // namespace veltrano
