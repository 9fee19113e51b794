// The configuration-index commands the windows call: each runs its reader on
// the crane's choice it is given in the units shown and tells the user what
// it reported, in order. The readers show nothing.
#include "cranedata/data_messages.h"
#include "library/config_index.h"

namespace veltrano {

Status PrintWizardFile(CraneChoice& choice, double lengthFactor, bool developerDump) {
    return Told(PrintWizardFileReported(choice, lengthFactor, developerDump));
}

void ReadOrRebuildWizardFile(CraneChoice& choice, double lengthFactor, bool developerDump) {
    TellDataReport(ReadOrRebuildWizardFileReported(choice, lengthFactor, developerDump));
}

Status BuildAllWizards(CraneChoice& choice, const CraneData& data, double lengthFactor,
                       bool developerDump) {
    return Told(BuildAllWizardsReported(choice, data, lengthFactor, developerDump));
}

} // namespace veltrano
