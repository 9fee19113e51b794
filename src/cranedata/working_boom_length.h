#pragma once
// The working boom length of a telescopic boom: how many telescopic sections
// it has and how far, in percent of their travel, each is extended.
namespace veltrano {

// Makes the boom length the working one for the current configuration and
// chart: sets SectionPercents, TeleSectionCount, EqualTelescoping and
// ComputedSection from the telescoping index, the boom component and
// location lists, or the equal pattern.
void SetWorkingBoomLength(float boomLength);
// All sections extend alike (types 221 and 223 to 225); returns the percent
// each got, or the section count when nothing was set.
int SetEqualSectionExtensions(float boomLength);
// Between the two component records that bracket the boom length: the
// extension of sections 1 to 4 by the rule tables of three- and four-section
// booms. Nothing changes without a bracketing pair.
void TelescopeBetweenRecords(float boomLength);

} // namespace veltrano
