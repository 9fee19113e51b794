#pragma once
// The configuration index file (".wzd", binary, little-endian): a 16-bit
// record count, then per record the boom and jib lengths, the jib offset and
// the tower length when the crane kind has those columns, and the name of the
// load chart that covers the combination. Lengths are feet, angles degrees.
// The count and records are all that older readers look at. After them the
// writer marks the layout ("WZDL" and one byte: 1 jib offset, 2 tower), so
// that an index read with other columns than it was written with is refused.
// An index without the mark is told by its structure alone: the layouts
// with only a jib offset and with only a tower length cannot be told apart.
#include "cranedata/wizard_records.h"
#include "util/app_error.h"

#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// Which of the two optional columns the records carry: four layouts in all.
struct WizardLayout {
    bool JibOffsetColumn = false;
    bool TowerColumn = false;
    bool operator==(const WizardLayout&) const = default;
};

// The layout of a crane's records, from their column flags.
WizardLayout WizardLayoutOf(const ConfigurationRecords& records);
// "boom, jib, jib offset, tower" and the like, for messages.
std::string DescribeLayout(WizardLayout layout);

// The records of an index file as stored (feet), in file order. The bytes
// must hold exactly the count's records in this layout, then nothing or the
// mark of this layout: a negative count, a record or name cut short, a name
// that is not a plain file name, a value that is no finite length, another
// layout's mark or any other bytes after the last record make the file
// unreadable in this layout.
Result<std::vector<WizardRecord>>
ParseConfigurationIndex(std::string_view bytes, WizardLayout layout, const std::string& fileName);
// The file form of the records (values written as they stand) with the
// layout mark. More records than a 16-bit count can hold is an error.
Result<std::string> WriteConfigurationIndex(const std::vector<WizardRecord>& records,
                                            WizardLayout layout);
// The layouts in which the bytes read cleanly (an empty index without the
// layout mark fits all four).
std::vector<WizardLayout> LayoutsThatFit(std::string_view bytes);

// A value rounded as the display pattern "##0.0#" shows it: at most two
// decimals, halves away from zero, taken back as the float the text reads as.
float RoundAsShown(float value);
float RoundAsShown(double value);

} // namespace veltrano
