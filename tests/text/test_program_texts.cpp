// The texts without a slot number: every one has its wording in all six
// languages, keeps the English text's marks, and names the crane words as
// the language's glossary (docs/translation/<Language>.tsv) does.
#include "support/glossary_terms.h"
#include "support/test_env.h"
#include "text/program_texts.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

using namespace veltrano;

namespace {

using test::Folded;
using test::NamesTerm;

// One glossary line: an English term and the translations accepted for it, both passed through
// Folded so that they can be compared with folded texts. The tests walk all ProgramTextId values
// in each language, first checking that a wording exists and keeps its marks, then using these
// terms to check the crane words.
struct Term {
    std::string english;
    std::vector<std::string> forms;
};

// Reads lines of the form term, tab, form|form. Comments, empty lines and lines without a tab are
// skipped. A file that cannot be opened gives an empty list, which the caller has to rule out.
std::vector<Term> Glossary(const std::string& language) {
    std::vector<Term> terms;
    std::ifstream in(test::SourceDir() / "docs" / "translation" / (language + ".tsv"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        Term t{Folded(line.substr(0, tab)), {}};
        for (std::size_t start = tab + 1;;) {
            const auto bar = line.find('|', start);
            // Without a further bar, bar is npos and the length is huge; substr cuts it to the end
            // of the line, so the last form is still taken before the loop ends.
            t.forms.push_back(Folded(line.substr(start, bar - start)));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        terms.push_back(std::move(t));
    }
    return terms;
}

// Collects the marks %1 to %9. A multiset ignores order but keeps repeats: a translation may turn
// "%1 of %2" around, yet dropping %2 or using %1 twice shows up as a difference.
std::multiset<std::string> Marks(const std::string& s) {
    std::multiset<std::string> marks;
    // Written as i + 1 < size because size - 1 would wrap around on an empty string.
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == '%' && s[i + 1] >= '1' && s[i + 1] <= '9') marks.insert(s.substr(i, 2));
    return marks;
}

// What a text's English names where its words alone would mislead: the
// crane's rigging is not the load's, a tower crane's jib not a fixed jib.
std::string Meaning(ProgramTextId id) {
    // The phrases returned here do not pass through Folded, so they must already be written in its
    // form, as the glossary's terms are. A new text whose plain English would hit the wrong term
    // needs its own case.
    switch (id) {
    case ProgramTextId::CraneRiggingColumn:
        return "crane rigging";
    case ProgramTextId::TowerJib:
        return "tower jib";
    case ProgramTextId::TowerHeightColumn:
        return "tower";
    case ProgramTextId::TowerJibLengthFtColumn:
    case ProgramTextId::TowerJibLengthMColumn:
    case ProgramTextId::TowerJibLengthItem:
        return "tower jib length";
    case ProgramTextId::TowerJibAngleColumn:
    case ProgramTextId::TowerJibAngleItem:
        return "tower jib angle";
    case ProgramTextId::TowerHeightItem:
    case ProgramTextId::TowerHeightHeading:
        return "tower height";
    case ProgramTextId::TowerAngleHeading:
        return "tower angle";
    case ProgramTextId::TowerJibLengthHeading:
        return "tower jib length";
    case ProgramTextId::TowerJibAngleHeading:
        return "tower jib angle";
    case ProgramTextId::JibReachUnknown:
        return "the tower jib reach of this tower crane";
    default:
        return Folded(ProgramText(id, lang::English));
    }
}

// Indexed by language number, so the order must follow the lang constants. Entry 0, English, is
// blank because the loops start at 1 and English has no glossary to read.
const char* const kLanguages[] = {"",        "French",  "German",
                                  "Spanish", "Italian", "BrazilianPortuguese"};

} // namespace

TEST(ProgramTexts, EveryTextHasItsWordingInEachLanguage) {
    // Count closes the enumeration, so a newly added text is checked without touching this test.
    for (int n = 0; n < static_cast<int>(ProgramTextId::Count); ++n) {
        const auto id = static_cast<ProgramTextId>(n);
        const std::string& english = ProgramText(id, lang::English);
        SCOPED_TRACE(english);
        ASSERT_FALSE(english.empty());
        for (std::int32_t l = 1; l < lang::Count; ++l) {
            SCOPED_TRACE(kLanguages[l]);
            const std::string& own = ProgramText(id, l);
            EXPECT_FALSE(own.empty());
            // A few words French writes as English does.
            const bool same = (l == lang::French &&
                               (english == "Type" || english == "Source" || english == "minutes" ||
                                english == "Angle" || english == "surface")) ||
                              ((l == lang::French || l == lang::German) && english == "Version %1");
            if (!same) {
                EXPECT_NE(own, english) << "not translated";
            }
            // A mark missing from a translation would drop its value from the finished text, and
            // an extra one would stay visible as %n.
            EXPECT_EQ(Marks(own), Marks(english)) << own;
        }
    }
    EXPECT_EQ(ProgramText(ProgramTextId::TowerJib, 9), "Jib"); // no such language: English
}

TEST(ProgramTexts, CraneWordsAreTheGlossarysAndTheLongerTermWins) {
    ASSERT_FALSE(test::SourceDir().empty());
    for (std::int32_t l = 1; l < lang::Count; ++l) {
        SCOPED_TRACE(kLanguages[l]);
        const std::vector<Term> glossary = Glossary(kLanguages[l]);
        // Guards against an empty pass: with no glossary the loops below would check nothing and
        // succeed.
        ASSERT_GE(glossary.size(), 20u);
        for (int n = 0; n < static_cast<int>(ProgramTextId::Count); ++n) {
            const auto id = static_cast<ProgramTextId>(n);
            const std::string meaning = Meaning(id);
            const std::string own = Folded(ProgramText(id, l));
            for (const Term& t : glossary) {
                if (!NamesTerm(meaning, t.english)) continue;
                bool longer = false; // "crane rigging" over "rigging"
                // A term gives way when a longer one contains it and is named by the same text.
                // Otherwise a text on the crane's rigging would also have to use the word for the
                // load's rigging.
                for (const Term& other : glossary)
                    longer = longer || (other.english.size() > t.english.size() &&
                                        other.english.find(t.english) != std::string::npos &&
                                        NamesTerm(meaning, other.english));
                if (longer) continue;
                // One accepted form is enough, and it may stand anywhere in the text, also inside
                // a compound word.
                bool used = false;
                for (const std::string& form : t.forms)
                    used = used || own.find(form) != std::string::npos;
                EXPECT_TRUE(used) << "\"" << ProgramText(id, l) << "\" for \"" << t.english << "\"";
            }
        }
    }
    // The crane's rigging column is not the slings.
    EXPECT_EQ(ProgramText(ProgramTextId::CraneRiggingColumn, lang::German), "Rüstzustand");
    EXPECT_EQ(ProgramText(ProgramTextId::CraneRiggingColumn, lang::French), "Équipement");
}

TEST(ProgramTexts, TheInterfaceLanguagePicksTheWording) {
    test::TestEnv env;
    texts().UILanguage = lang::German;
    // Without a language argument the wording follows UILanguage, so this needs the German set
    // above.
    EXPECT_EQ(ProgramText(ProgramTextId::TowerJib), "Ausleger");
    EXPECT_EQ(FillText(ProgramText(ProgramTextId::SectionsOfLength), {"20'"}), "Schüsse zu 20':");
    // A mark without a value stays in the text as it is: one value fills %1, and %3 remains.
    EXPECT_EQ(FillText("%1 and %3", {"a"}), "a and %3");
}
