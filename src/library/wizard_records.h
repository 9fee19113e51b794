#pragma once
// The valid configurations of the current crane that the configuration
// window offers: one record per combination of boom length, jib length, jib
// offset and tower length that a load chart exists for.
#include <string>
#include <vector>

namespace veltrano {

struct WizardRecord {
    float BoomLength = 0;
    float JibLength = 0;
    float JibOffset = 0; // an angle, or a length when JibOffsetIsLength
    float TowerLength = 0;
    std::string ChartFile;
    bool operator==(const WizardRecord&) const = default;
};

struct WizardState {
    // Element 0 is an empty record; the records proper are 1..n.
    std::vector<WizardRecord> WizardRecords{WizardRecord{}};
    bool WizardHasJibOffsetColumn = true;
    bool WizardHasTowerColumn = false;
    bool JibOffsetIsLength = false;
};

WizardState& wizardState();
void ResetWizardState();

} // namespace veltrano
