// What the crane search tells the planner when it could not read every chart,
// left base charts out or hid every result, in the interface language with
// the shipped language files.
#include "search/result_list.h"
#include "search/search_results.h"
#include "support/test_env.h"
#include "text/language_file.h"
#include "text/ui_text.h"
#include "util/text_concat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace veltrano;

namespace {

struct Case {
    std::int32_t language;
    const char* file;
    const char* unread; // the heading over the unread charts
    const char* more;   // the count left off
    const char* skipped;
    const char* hidden; // every result hidden: the count and the menu path
};

const Case kCases[] = {
    {lang::English, "English.lng",
     "The search could not read every chart, so the list of cranes may be incomplete:",
     "... and 1 more.", "2 pedestal or tower charts were not searched",
     "The search found 3 crane configurations"},
    {lang::German, "German.lng",
     "Die Suche konnte nicht alle Traglasttabellen lesen; die Liste der Krane kann daher "
     "unvollständig sein:",
     "... und 1 weitere.", "2 Sockel- oder Turmtabellen wurden nicht durchsucht",
     "Die Suche fand 3 Kranausführungen"},
    {lang::French, "French.lng",
     "La recherche n'a pas pu lire tous les abaques ; la liste des grues peut donc être "
     "incomplète :",
     "... et 1 de plus.", "2 abaques de socle ou de tour n'ont pas été parcourus",
     "La recherche a trouvé 3 configurations de grue"},
};

} // namespace

TEST(SearchMessages, TheSearchsAccountIsInTheInterfaceLanguage) {
    const char* src = std::getenv("VELTRANO_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        test::TestEnv env;
        texts().UILanguage = c.language;
        ApplyLanguageFile(std::filesystem::path(src) / "resources" / "Language" / c.file);

        SearchOutcome o;
        o.Status = SearchStatus::CompletedWithErrors;
        for (int k = 0; k < 13; ++k)
            o.Errors.push_back({Concat({"C", std::to_string(k), ".bin"}), "unreadable"});
        o.SkippedBaseCharts = 2;
        const std::string said = SearchOutcomeMessage(o);
        EXPECT_EQ(said.rfind(c.unread, 0), 0u) << said;
        EXPECT_NE(said.find("\nC0.bin: unreadable"), std::string::npos) << said;
        EXPECT_EQ(said.find("C12.bin"), std::string::npos) << said;
        EXPECT_NE(said.find(std::string("\n") + c.more), std::string::npos) << said;
        // The base charts left out are said once, over the results.
        EXPECT_EQ(said.find(c.skipped), std::string::npos) << said;
        EXPECT_EQ(SkippedBaseChartsNote(2).rfind(c.skipped, 0), 0u) << SkippedBaseChartsNote(2);
        EXPECT_EQ(SkippedBaseChartsNote(0), "");

        const std::string hidden = HiddenResultsMessage(3, 1.5f, 2.0f);
        EXPECT_EQ(hidden.rfind(c.hidden, 0), 0u) << hidden;
        EXPECT_NE(hidden.find("1.50"), std::string::npos) << hidden;
    }
    // The menu the planner widens the range in, as the results window names it.
    test::TestEnv env;
    texts().UILanguage = lang::German;
    ApplyLanguageFile(std::filesystem::path(src) / "resources" / "Language" / "German.lng");
    EXPECT_NE(HiddenResultsMessage(1, 1, 2).find(
                  "Die Suche fand 1 Kranausführung, die den Hub ausführen kann"),
              std::string::npos);
    EXPECT_NE(HiddenResultsMessage(1, 1, 2).find("unter Optionen > Nach Tragfähigkeitsreserve "
                                                 "sortieren."),
              std::string::npos)
        << HiddenResultsMessage(1, 1, 2);
}
