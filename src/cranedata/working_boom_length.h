#pragma once
// The working boom length of a telescopic boom: how many telescopic sections
// it has and how far, in percent of their travel, each is extended.
#include "cranedata/crane_file_parts.h"
#include "cranedata/data_messages.h"

namespace veltrano {

// Makes the boom length the working one for the current configuration and
// chart: sets SectionPercents, TeleSectionCount, EqualTelescoping and
// ComputedSection from the telescoping index, the boom component and
// location lists, or the equal pattern.
void SetWorkingBoomLength(float boomLength);
// The same for the crane given, into its own data: a component list that
// cannot be read is reported in what it returns; nothing is shown.
[[nodiscard]] DataReport SetWorkingBoomLengthReported(const CraneFileParts& crane,
                                                      float boomLength);
// All sections extend alike (types 221 and 223 to 225); returns the percent
// each got, or the section count when nothing was set.
int SetEqualSectionExtensions(float boomLength);
int SetEqualSectionExtensions(const CraneFileParts& crane, float boomLength);
// Between the two component records that bracket the boom length: the
// extension of sections 1 to 4 by the rule tables of three- and four-section
// booms. Nothing changes without a bracketing pair.
void TelescopeBetweenRecords(float boomLength);
void TelescopeBetweenRecords(const CraneFileParts& crane, float boomLength);

} // namespace veltrano
