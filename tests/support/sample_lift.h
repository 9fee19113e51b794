#pragma once
// The lift the window tests search with the sample crawler LC150: over one
// obstruction 10 ft out and 20 ft high, a 10,000 lb load.
#include "search/crane_search.h"

namespace veltrano::test {

// The lift in the job specification, under a ceiling that high (0: none).
void SetSampleCrawlerLift(float ceiling = 0);
// That lift searched with LC150 alone, the outcome applied as the results
// window shows it.
SearchOutcome SearchSampleCrawlerLift(float ceiling = 0);

} // namespace veltrano::test
