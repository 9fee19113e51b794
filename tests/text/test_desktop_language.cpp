// The interface language of a fresh user: the desktop's where the program has
// it, English otherwise.
#include "text/desktop_language.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace veltrano;

TEST(DesktopLanguage, TheLocaleVariablesNameTheLanguage) {
    struct Case {
        std::map<std::string, std::string> env;
        std::int32_t language;
    };
    const Case cases[] = {
        {{}, lang::English},
        {{{"LANG", "de_DE.UTF-8"}}, lang::German},
        {{{"LANG", "fr_CA.UTF-8"}}, lang::French},
        {{{"LANG", "es_ES@euro"}}, lang::Spanish},
        {{{"LANG", "it_IT"}}, lang::Italian},
        {{{"LANG", "pt_BR.UTF-8"}}, lang::BrazilianPortuguese},
        {{{"LANG", "ja_JP.UTF-8"}}, lang::English},
        {{{"LANG", "C.UTF-8"}}, lang::English},
        // LC_MESSAGES over LANG, LC_ALL over both.
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_AT.UTF-8"}}, lang::German},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}, lang::French},
        // LANGUAGE's list: the first language the program has.
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ja:it:de"}}, lang::Italian},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ja"}}, lang::German},
        // Under the C locale the list is not read.
        {{{"LANG", "C"}, {"LANGUAGE", "fr"}}, lang::English},
    };
    for (const Case& c : cases) {
        const auto read = [&c](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        std::string seen;
        for (const auto& [k, v] : c.env)
            seen += k + "=" + v + " ";
        EXPECT_EQ(DesktopLanguage(read), c.language) << seen;
    }
}
