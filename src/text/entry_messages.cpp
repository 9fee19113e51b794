/*
 * Turns what a user typed into a field into a value, or into the message that refuses it.
 * ReadTypedNumber parses the text and builds a refusal only for an ambiguous entry, under the
 * caption as FieldNameOf cleans it. NotANumberRefusal stands apart: a caller that wants that
 * message asks for it.
 */
#include "text/entry_messages.h"

#include "text/program_texts.h"

#include <cmath>

namespace veltrano {

std::string FormatReading(double value) {
    return FormatNumber(value, value == std::trunc(value) ? "#,##0" : "#,##0.########");
}

std::string NumberEntryRefusal(const NumberEntry& entry, std::string_view field) {
    if (entry.kind != NumberEntry::Kind::Ambiguous || entry.readings.empty()) return {};
    const std::string first = FormatReading(entry.readings[0]);
    const std::string second = entry.readings.size() > 1 ? FormatReading(entry.readings[1]) : "";
    // Both messages are filled from the same five values; with a single reading the fourth is
    // empty.
    const ProgramTextId id = entry.readings.size() > 1 ? ProgramTextId::NumberTwoReadings
                                                       : ProgramTextId::NumberOneReading;
    return FillText(ProgramText(id), {field, entry.text, first, second, numberLocale().decimal});
}

std::string NotANumberRefusal(std::string_view entry, std::string_view field) {
    return FillText(ProgramText(ProgramTextId::EntryNotANumber),
                    {field, entry, numberLocale().decimal});
}

TypedNumber ReadTypedNumber(std::string_view text, std::string_view field) {
    TypedNumber t;
    const NumberEntry entry = ReadNumberEntry(text);
    // A value that is not finite ends like text that is no number, with neither value nor refusal.
    if (entry.kind == NumberEntry::Kind::Number && std::isfinite(entry.value))
        t.value = entry.value;
    else if (entry.kind == NumberEntry::Kind::Ambiguous)
        t.refusal = NumberEntryRefusal(entry, FieldNameOf(field));
    return t;
}

std::string FieldNameOf(std::string_view caption) {
    std::string name;
    for (char c : caption)
        if (c != '&') name += c;
    // Everything from the bracket on goes, a colon behind it included, so only the end of the name
    // itself is left to trim.
    if (auto cut = name.find(" ("); cut != std::string::npos) name.resize(cut);
    auto blank = [](char c) { return c == ' ' || c == ':' || c == '?' || c == '\t'; };
    while (!name.empty() && blank(name.back()))
        name.pop_back();
    std::size_t b = 0;
    while (b < name.size() && blank(name[b]))
        ++b;
    return name.substr(b);
}

} // namespace veltrano
