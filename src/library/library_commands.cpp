// The configuration-index commands the windows call: each runs its reader on
// the program's current crane in the units shown and tells the user what it
// reported, in order. The readers show nothing.
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data.h"
#include "cranedata/data_messages.h"
#include "library/config_index.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"

namespace veltrano {

Status PrintWizardFile() {
    return Told(
        PrintWizardFileReported(craneChoice(), prefs().LengthFactor, app().NoErrorTrapping));
}

void ReadOrRebuildWizardFile() {
    TellDataReport(ReadOrRebuildWizardFileReported(craneChoice(), prefs().LengthFactor,
                                                   app().NoErrorTrapping));
}

Status BuildAllWizards() {
    return Told(BuildAllWizardsReported(craneChoice(), selectedCraneData(), prefs().LengthFactor,
                                        app().NoErrorTrapping));
}

} // namespace veltrano
