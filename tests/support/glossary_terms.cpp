/*
 * Prepares text for whole-word searches: Folded lowers the case, and NamesTerm looks for a term in
 * the result. NamesTerm folds nothing itself, so both its arguments must be folded already.
 */
#include "support/glossary_terms.h"

#include <utility>

namespace veltrano::test {

std::string Folded(std::string s) {
    static const std::pair<const char*, const char*> accents[] = {
        {"À", "à"}, {"Â", "â"}, {"Ä", "ä"}, {"Á", "á"}, {"Ã", "ã"}, {"Ç", "ç"}, {"É", "é"},
        {"È", "è"}, {"Ê", "ê"}, {"Í", "í"}, {"Î", "î"}, {"Ó", "ó"}, {"Ô", "ô"}, {"Õ", "õ"},
        {"Ö", "ö"}, {"Ú", "ú"}, {"Ü", "ü"}, {"Ñ", "ñ"}, {"Ò", "ò"}, {"Ù", "ù"}, {"Ì", "ì"}};
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // An accented capital takes several bytes in UTF-8, so it is replaced as a substring, not char
    // by char.
    for (const auto& [upper, lower] : accents)
        for (auto p = s.find(upper); p != std::string::npos; p = s.find(upper, p))
            s.replace(p, std::string(upper).size(), lower);
    return s;
}

bool NamesTerm(const std::string& folded, const std::string& term) {
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || c == '_' || (c & 0x80); };
    // A rejected hit does not end the search: "boom" in "aboom boom" fails at 1 and matches at 6.
    for (auto p = folded.find(term); p != std::string::npos; p = folded.find(term, p + 1)) {
        const bool startOk = p == 0 || !isLetter(folded[p - 1]);
        const std::size_t end = p + term.size();
        const bool endOk =
            end >= folded.size() || !isLetter(folded[end]) || folded.compare(end, 1, "s") == 0;
        if (startOk && endOk) return true;
    }
    return false;
}

} // namespace veltrano::test
