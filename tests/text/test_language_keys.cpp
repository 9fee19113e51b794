// The developer language keys and the tool-tip rule for labels.
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "text/chart_header.h"
#include "text/language_keys.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

using namespace veltrano;

// Runs the keys one after another on the same state, so each switch has to replace what the
// previous one left behind.
TEST(LanguageKeys, EachKeyRunsItsTableAndSetsTheLanguage) {
    test::TestEnv env;
    struct Case {
        int key;
        std::int32_t language;
        const char* slot2;
    };
    // Slot 2 reads the same in English, German, Italian and Portuguese, so the order counts: F7
    // comes after French and F10 after Spanish, and both must turn the slot back to " (ft/in)".
    // Where the text cannot tell two languages apart, the check on UILanguage does.
    const Case cases[] = {
        {vk::F8, lang::French, " (pi/po)"},
        {vk::F7, lang::German, " (ft/in)"},
        {vk::F9, lang::Spanish, " (pies/pulgadas)"},
        {vk::F10, lang::Italian, " (ft/in)"},
        {vk::F11, lang::BrazilianPortuguese, " (ft/in)"},
        {vk::F6, lang::English, " (ft/in)"},
    };
    SetLabelsToEnglish();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        SwitchLanguageByKey(c.key);
        EXPECT_EQ(texts().UILanguage, c.language);
        EXPECT_EQ(UIText(2), c.slot2);
    }
}

TEST(LanguageKeys, OtherKeysChangeNoLanguageButReloadHeaders) {
    test::TestEnv env;
    texts().UILanguage = lang::German;
    SetLabelsToGerman();
    TextState before = texts();
    // A value no reload without files would leave, so the -1 below proves that the headers were
    // loaded again.
    headerTranslations().HeaderPairRows = 5;
    SwitchLanguageByKey('A');
    EXPECT_EQ(texts().UILanguage, lang::German);
    EXPECT_EQ(texts().SlotTexts, before.SlotTexts);
    // No German header files here: the reload turned translation off.
    EXPECT_EQ(headerTranslations().HeaderPairRows, -1);
}

TEST(LanguageKeys, CustomLanguageIsNotLaidOver) {
    test::TestEnv env;
    texts().LanguageFilePaths[6] = "\\Language\\Custom.lng";
    env.writeUserFile("Language/Custom.lng", "1\r\n\"custom\"\r\n");
    // With the flag on and a custom file present, laying it over would put "custom" in slot 1. The
    // key must leave the Italian table's own text there and the flag as it was.
    prefs().UseCustomLanguage = true;
    SwitchLanguageByKey(vk::F10);
    EXPECT_EQ(UIText(1), "Scale: ");
    EXPECT_TRUE(prefs().UseCustomLanguage);
}

TEST(LabelToolTipRule, ActsOutsideEnglishOrInDeveloperMode) {
    test::TestEnv env;
    EXPECT_FALSE(LabelToolTipsActive(app().DeveloperMode));
    app().DeveloperMode = true;
    EXPECT_TRUE(LabelToolTipsActive(app().DeveloperMode));
    // Developer mode goes off again before the language changes, so French alone has to activate
    // the tips.
    app().DeveloperMode = false;
    texts().UILanguage = lang::French;
    EXPECT_TRUE(LabelToolTipsActive(app().DeveloperMode));
}

TEST(LabelToolTipRule, SkipsValuesKeysAndBlankCaptions) {
    struct Case {
        const char* caption;
        const char* tag;
        bool gets;
    };
    // The tag must match exactly: "no_tool" suppresses the tip, but with a trailing blank it does
    // not. A caption of blanks counts as empty, and CD_Label2_9 is refused for its caption, as its
    // tag is empty.
    const Case cases[] = {
        {"Longueur flèche: ", "", true},
        {"Longueur flèche: ", "no_tool", false},
        {"Longueur", "no_tool ", true},
        {"CD_Label2_9", "", false},
        {"", "", false},
        {"   ", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(LabelGetsToolTip(c.caption, c.tag), c.gets);
    }
}
