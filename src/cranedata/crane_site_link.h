#pragma once
// What the crane data reads of the job and the search: the ground the crane
// stands on and its room behind it. The job specification and the search sit
// above the crane data, so the shell installs the link at start-up; without it
// every value is 0 and a pedestal height asked for is not kept.
#include <functional>
#include <string>

namespace veltrano {

struct CraneSiteValues {
    // Feet: the pedestal the crane stands on and the matting under it.
    float PedestalHeight = 0;
    float MattingDistance = 0;
    // Feet: the obstruction behind the crane and the clearance kept from it.
    float RearObstructionDistance = 0;
    float RearClearance = 0;
    bool OptimizeRearClearance = false;
    // Feet: the crane's set-up distance in the search.
    float SetupDistance = 0;
    // The configuration the search evaluated last; its values are current and
    // must not be loaded again over the chart's dimension patches.
    std::string EvaluatedCraneFile;
};

struct CraneSiteLink {
    std::function<CraneSiteValues()> Read;
    // Keeps a pedestal height the user was asked for.
    std::function<void(float)> StorePedestalHeight;
};

void SetCraneSiteLink(CraneSiteLink link);
CraneSiteValues ReadCraneSiteValues();
void StorePedestalHeight(float height);

} // namespace veltrano
