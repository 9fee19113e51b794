#pragma once
// Messages about a number the user typed.
#include "util/number_format.h"

#include <optional>
#include <string>
#include <string_view>

namespace veltrano {

// A reading of an entry as the locale writes it: grouped thousands, and the
// decimals it has (up to eight).
std::string FormatReading(double value);

// The message that refuses an ambiguous entry (NumberEntry::Kind::Ambiguous):
// it names the field, the entry as typed and each of its readings, in the
// interface language. Empty for an entry of any other kind.
std::string NumberEntryRefusal(const NumberEntry& entry, std::string_view field);

// The message that refuses an entry that is no number at all: it names the
// field and the entry as typed, and the decimal separator a number takes.
std::string NotANumberRefusal(std::string_view entry, std::string_view field);

// A number the user typed into `field`: its value (finite), or nothing for an
// empty entry or one that is no number; an entry its separators let be read
// two ways gives nothing and the refusal to show.
struct TypedNumber {
    std::optional<double> value;
    std::string refusal;
};
TypedNumber ReadTypedNumber(std::string_view text, std::string_view field);

// A caption as a field's name in a message: without accelerator marks, a unit
// in brackets, a closing colon or blanks at its ends ("&Lift Depth (ft): "
// gives "Lift Depth").
std::string FieldNameOf(std::string_view caption);

} // namespace veltrano
