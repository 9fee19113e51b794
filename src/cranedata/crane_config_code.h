#pragma once
// The configuration code of one crane handed in, as config_code.h keeps it
// for the selected crane: read into the crane's ConfigurationParameters and
// noted for the crane file it was read for.
#include "util/app_error.h"

#include <string_view>

namespace veltrano {

struct CraneChoice;
struct CraneData;
struct CraneFileParts;

// The code read into the crane's ConfigurationParameters, its attached jib
// put back while it is on, as ParseConfigurationCode does for the selected
// crane.
Status ParseConfigurationCode(const CraneFileParts& crane, std::string_view code);
// ResetConfigurationCode for the crane given.
void ResetConfigurationCode(const CraneFileParts& crane);
// NoteConfigurationSource notes that the ConfigurationParameters of a crane's
// data were now filled for its CurrentCraneFile, from a chart's code or not;
// ConfigurationOfAnotherCrane is true when they were filled for another crane
// file than that one (never when nothing was noted yet);
// ConfigurationFromElsewhere is true when the
// ConfigurationParameters of its data hold a chart's code or another crane's
// values: what a chart without a code must not inherit.
void NoteConfigurationSource(const CraneChoice& crane, CraneData& data, bool fromChartCode);
bool ConfigurationOfAnotherCrane(const CraneChoice& crane, const CraneData& data);
bool ConfigurationFromElsewhere(const CraneChoice& crane, const CraneData& data);
// With value Q of the crane's own code above 0: the luffing-jib angle range
// becomes P..Q and the luffing-jib angle is kept inside it.
void ClampLuffingJibAngle(CraneChoice& choice, const CraneData& data);

} // namespace veltrano
