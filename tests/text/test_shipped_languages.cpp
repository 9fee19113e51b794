// The five translations shipped beside the program: every slot the English
// file fills is filled, with the same line breaks, edge blanks and
// accelerator marks, units as they stand, and each language's glossary
// followed in every slot that names one of its terms.
#include "text/builtin_tables.h"
#include "text/language_file.h"
#include "text/ui_text.h"

#include "support/glossary_terms.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

using test::Folded;
using test::NamesTerm;

// These names are also file stems: "French" leads to resources/Language/French.lng and
// docs/translation/French.tsv, so a new entry needs both files under exactly that spelling.
// English is absent because the others are measured against it; tests that check it too put it in
// front of a copy of this list.
const char* const kLanguages[] = {"French", "German", "Spanish", "Italian", "BrazilianPortuguese"};

// An unset variable and a missing file both give false, which callers take as "skip this
// language". The pointer is tested first because a path cannot be built from a null one.
bool Shipped(const std::string& name) {
    const char* src = std::getenv("VELTRANO_SOURCE_DIR");
    return src && fs::exists(fs::path(src) / "resources" / "Language" / (name + ".lng"));
}

// Gives an empty path when the variable is unset. Joined to "resources" that would become a path
// relative to the working directory, so a test that reads without asking Shipped first has to
// assert on this.
fs::path SourceDir() {
    const char* src = std::getenv("VELTRANO_SOURCE_DIR");
    return src ? fs::path(src) : fs::path();
}

PhraseList ReadLanguage(const std::string& name) {
    PhraseList phrases;
    std::int16_t count = 0;
    const fs::path path = SourceDir() / "resources" / "Language" / (name + ".lng");
    // EXPECT is used because ASSERT needs a function returning void. A failed read is therefore
    // reported and the function still goes on to return a list.
    EXPECT_TRUE(ReadTranslationFile(phrases, path, count)) << path;
    EXPECT_EQ(count, kTextSlotCount) << path;
    // Slots are numbered from 1, so slot n sits at index n and the list needs one more element
    // than there are slots. After a short or failed read this also keeps every later index within
    // bounds.
    phrases.resize(kTextSlotCount + 1);
    return phrases;
}

// A text of blanks only has no first other character, so its whole length is returned: 0 for ""
// and 3 for three blanks.
std::size_t LeadingBlanks(const std::string& s) {
    return s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' ');
}
std::size_t TrailingBlanks(const std::string& s) {
    const auto last = s.find_last_not_of(' ');
    // For "Scale: " the last other character is at index 5 of 7, which gives 7 - 1 - 5 = 1.
    return last == std::string::npos ? s.size() : s.size() - 1 - last;
}
int Count(const std::string& s, const std::string& what) {
    int n = 0;
    // The search resumes behind each match, so matches never overlap: "\r\n\r\n" counts as 2.
    for (auto p = s.find(what); p != std::string::npos; p = s.find(what, p + what.size()))
        ++n;
    return n;
}
// An accelerator: "&" before a letter or digit (" & " joins words).
int Accelerators(const std::string& s) {
    int n = 0;
    // Written as i + 1 < size because size - 1 would wrap round on an empty text. "R&esults" gives
    // 1, while an "&" joining two words or ending the text gives 0.
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == '&' && s[i + 1] != ' ' && s[i + 1] != '&') ++n;
    return n;
}
bool IsBlank(const std::string& s) {
    return s.find_first_not_of(' ') == std::string::npos;
}
// A unit text such as " (ft/in)" or " (°)": kept as the English one.
bool IsUnitText(const std::string& s) {
    // " (ft/in)" passes: the bracket is at index 1 behind one blank, and 7 bytes run from there to
    // the end. The limit of 9 and the ban on blanks inside keep ordinary remarks in brackets out.
    // back() is reached only once a bracket was found, so never on an empty text.
    const auto open = s.find('(');
    return open != std::string::npos && LeadingBlanks(s) == open && s.back() == ')' &&
           s.size() - open <= 9 && s.find(' ', open) == std::string::npos;
}

std::string WithoutAccelerators(std::string s) {
    // The index moves on after an erase, so the character behind the removed mark is kept as it
    // is: "R&esults" becomes "Results", and "&&" becomes a single "&".
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == '&' && s[i + 1] != ' ') s.erase(i, 1);
    return s;
}
// The English term as a word of its own (not inside a longer word).

struct GlossaryEntry {
    std::string english;                   // folded
    std::vector<std::string> translations; // folded; any one of them will do
    // Counted from 1 in the .tsv file, for the failure messages.
    int line = 0;
};

// docs/translation/<Language>.tsv: "english term<TAB>translation[|form|form]",
// "#" starts a comment line.
std::vector<GlossaryEntry> ReadGlossary(const std::string& name) {
    std::vector<GlossaryEntry> entries;
    std::ifstream in(SourceDir() / "docs" / "translation" / (name + ".tsv"));
    // A missing glossary is reported here; the loop below then ends at once and the caller gets an
    // empty list.
    EXPECT_TRUE(in.good()) << "no glossary for " << name;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before any line is skipped, so the number agrees with what an editor shows,
        // comment and empty lines included.
        ++number;
        // getline removes only "\n"; a "\r" left behind would become part of the last translation
        // and no text would match it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        EXPECT_NE(tab, std::string::npos) << name << ".tsv line " << number;
        if (tab == std::string::npos) continue;
        GlossaryEntry e{Folded(line.substr(0, tab)), {}, number};
        std::string rest = line.substr(tab + 1);
        // Splits at the bars: "a|b" gives "a" with bar = 1, then "b" from start = 2. On the last
        // piece bar is npos, and substr cuts the huge count down to the end of the line.
        for (std::size_t start = 0;;) {
            const auto bar = rest.find('|', start);
            e.translations.push_back(Folded(rest.substr(start, bar - start)));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

} // namespace

TEST(ShippedLanguages, EverySlotIsFilledAndKeepsTheEnglishForm) {
    ASSERT_FALSE(SourceDir().empty()) << "VELTRANO_SOURCE_DIR is not set";
    // English is read without asking Shipped, so its absence is a failure, whereas an absent
    // translation is passed over.
    const PhraseList english = ReadLanguage("English");
    for (const char* language : kLanguages) {
        if (!Shipped(language)) continue;
        SCOPED_TRACE(language);
        const PhraseList own = ReadLanguage(language);
        int wrong = 0;
        for (int slot = 1; slot <= kTextSlotCount && wrong < 20; ++slot) {
            const std::string& en = english[static_cast<std::size_t>(slot)];
            const std::string& tr = own[static_cast<std::size_t>(slot)];
            SCOPED_TRACE("slot " + std::to_string(slot) + ": \"" + en + "\" -> \"" + tr + "\"");
            const int before = ::testing::Test::HasFailure() ? 1 : 0;
            if (IsBlank(en)) {
                EXPECT_TRUE(IsBlank(tr) || tr == en) << "English leaves this slot empty";
                // The form checks below compare against real text, so they do not apply to a slot
                // English leaves blank.
                continue;
            }
            EXPECT_FALSE(IsBlank(tr)) << "empty";
            EXPECT_EQ(Count(tr, "\r\n"), Count(en, "\r\n")) << "line breaks";
            EXPECT_EQ(LeadingBlanks(tr), LeadingBlanks(en)) << "leading blanks";
            EXPECT_EQ(TrailingBlanks(tr), TrailingBlanks(en)) << "trailing blanks";
            // Only the presence of a mark is compared, not its letter, since a translated word may
            // need another one.
            EXPECT_EQ(Accelerators(tr) > 0, Accelerators(en) > 0) << "accelerator";
            EXPECT_LE(Accelerators(tr), 1) << "one accelerator at most";
            if (IsUnitText(en)) {
                EXPECT_EQ(tr, en) << "unit texts stay as they are";
            }
            if (::testing::Test::HasFailure() && !before) ++wrong;
        }
    }
}

TEST(ShippedLanguages, EachGlossaryTermIsUsedInEverySlotThatNamesIt) {
    ASSERT_FALSE(SourceDir().empty());
    const PhraseList english = ReadLanguage("English");
    for (const char* language : kLanguages) {
        if (!Shipped(language)) continue;
        SCOPED_TRACE(language);
        const PhraseList own = ReadLanguage(language);
        const std::vector<GlossaryEntry> glossary = ReadGlossary(language);
        // Without a minimum, an empty glossary would pass, as the loop below would have nothing to
        // check.
        EXPECT_GE(glossary.size(), 20u) << "the glossary names the crane words";
        int misses = 0;
        for (const GlossaryEntry& term : glossary) {
            // The count of misses runs across all terms of one language. Once it reaches 30 the
            // remaining terms are no longer searched, and the next language starts again from 0.
            for (int slot = 1; slot <= kTextSlotCount && misses < 30; ++slot) {
                // Marks come out before folding because an "&" inside a word would hide the term,
                // as in "R&esults". Both sides of each comparison go through Folded, so they
                // differ only in wording.
                const std::string en = Folded(WithoutAccelerators(english[slot]));
                if (!NamesTerm(en, term.english)) continue;
                const std::string tr = Folded(WithoutAccelerators(own[slot]));
                bool used = false;
                // One translation is enough, and it may be part of a longer word, so compounds and
                // endings added to a listed form count as use.
                for (const std::string& t : term.translations)
                    used = used || tr.find(t) != std::string::npos;
                if (!used) {
                    ++misses;
                    ADD_FAILURE() << "slot " << slot << " names \"" << term.english
                                  << "\" (glossary line " << term.line << ") but \"" << own[slot]
                                  << "\" uses none of its words";
                }
            }
        }
    }
}

// The support phone number the texts name is a setting: each language's texts
// show the number set up, and without one they leave out the sentence that
// would send the user to it.
TEST(ShippedLanguages, SupportPhoneShownOnlyWhenSetUp) {
    std::vector<std::string> all(std::begin(kLanguages), std::end(kLanguages));
    all.insert(all.begin(), "English");
    for (const std::string& name : all) {
        // GTEST_SKIP leaves the whole test, so one missing language ends the check for those after
        // it as well. An unset source folder ends up here too.
        if (!Shipped(name)) GTEST_SKIP() << "no shipped language files";
        SCOPED_TRACE(name);
        PhraseList phrases = ReadLanguage(name);
        int named = 0;
        for (int slot = 1; slot <= kTextSlotCount; ++slot) {
            const std::string& text = phrases[static_cast<std::size_t>(slot)];
            if (text.find("555-0197") == std::string::npos) continue;
            ++named;
            SCOPED_TRACE(slot);
            const std::string none = WithSupportPhone(text, "");
            EXPECT_EQ(none.find("555"), std::string::npos) << none;
            EXPECT_EQ(none.find("x7731"), std::string::npos) << none;
            // Only the one sentence went: what stays is the text before it and after it.
            std::size_t same = 0;
            // Measures the common start of the two texts. With " is not valid.  Please call for
            // help.  Then try again." shortened to " is not valid.  Then try again.", it stops at
            // 16, where "P" meets "T". The rest, "Then try again.", must then be the end of the
            // full text.
            while (same < none.size() && none[same] == text[same])
                ++same;
            const std::string rest = none.substr(same);
            EXPECT_EQ(text.compare(text.size() - rest.size(), rest.size(), rest), 0) << none;
            // Nothing at all may remain when the text consisted of that one sentence. Otherwise it
            // has to end as a finished sentence or a lead-in.
            if (!none.empty()) {
                EXPECT_TRUE(none.back() == '.' || none.back() == ':') << none;
            }
            const std::string set = WithSupportPhone(text, "+44 20 7946 0018");
            EXPECT_NE(set.find("+44 20 7946 0018"), std::string::npos) << set;
            EXPECT_EQ(set.find("555-0197"), std::string::npos) << set;
        }
        // Guards against a pass without any checks, should the search above stop finding the
        // number in the files.
        EXPECT_GE(named, 15);
    }
}

// Quoted words show with quotation marks, never as doubled apostrophes
// (''optimal''), in the built-in texts and in every language's file.
TEST(ShippedLanguages, NoDoubledApostrophes) {
    auto doubled = [](const std::string& s) {
        // Moves on by one character, not two, so in a run of three apostrophes before a letter the
        // second pair is still seen. The cast is needed because isalpha is undefined for negative
        // char values, which the bytes of accented letters can be.
        for (auto p = s.find("''"); p != std::string::npos; p = s.find("''", p + 1))
            if (p + 2 < s.size() && std::isalpha(static_cast<unsigned char>(s[p + 2]))) return true;
        return false;
    };
    for (int slot : EnglishSlots()) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(doubled(EnglishText(slot))) << EnglishText(slot);
    }
    EXPECT_EQ(EnglishText(1535), "\"My Projects\" in &Application Directory");
    std::vector<std::string> all(std::begin(kLanguages), std::end(kLanguages));
    all.insert(all.begin(), "English");
    for (const std::string& name : all) {
        if (!Shipped(name)) GTEST_SKIP() << "no shipped language files";
        SCOPED_TRACE(name);
        PhraseList phrases = ReadLanguage(name);
        for (int slot = 1; slot <= kTextSlotCount; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_FALSE(doubled(phrases[static_cast<std::size_t>(slot)]));
        }
        // Position 0 means the text opens with the quotation mark, as the built-in English one
        // does.
        EXPECT_EQ(phrases[1535].find('"'), 0u) << phrases[1535];
    }
}
