#pragma once
// Matching interface texts against the crane-word glossaries.
#include <string>

namespace veltrano::test {

// Lower case for ASCII and the accented capitals of the five languages.
std::string Folded(std::string s);
// Whether the folded text names the folded term as a word of its own (or
// its plural in "s").
bool NamesTerm(const std::string& folded, const std::string& term);

} // namespace veltrano::test
