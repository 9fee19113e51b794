/*
 * Checks the two prompts that ask the user for a value: a height returned in feet, and a picture
 * file that must exist. Answers are queued before each call, and the recorded dialogs pile up
 * during a test, so checks use an index or the last entry. The height prompt has a second result
 * besides its return value, a shared flag in programValues() that the tests read through
 * lattice().
 */
#include "settings/value_prompts.h"

#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {
class ValuePrompts : public ::testing::Test {
protected:
    // Loads the texts for both kinds of height. The second argument of InputValueWithUnits picks
    // the set, tower for true and pedestal for false, and the metric preference picks feet or
    // metres.
    void SetUp() override {
        SetPhraseVariable(1336, "pedestal (ft)");
        SetPhraseVariable(1337, "pedestal (m)");
        SetPhraseVariable(1338, "Pedestal Height Required");
        SetPhraseVariable(1672, "tower (ft)");
        SetPhraseVariable(1673, "tower (m)");
        SetPhraseVariable(1674, "Tower Height Required");
        SetPhraseVariable(1520, "Image Not Found");
        SetPhraseVariable(1521, "Choose Image Location:");
        SetPhraseVariable(1515, "Graphic Files");
    }
    // Returned by reference, so a test can set the flag beforehand and see whether a call changed
    // it.
    bool& lattice() { return programValues().view.MattingIsLattice; }
    test::TestEnv env;
};
} // namespace

TEST_F(ValuePrompts, HeightInFeet) {
    env.dialogs().answerText(std::string("25.5"));
    EXPECT_EQ(InputValueWithUnits(20.0f, true), 25.5f);
    EXPECT_TRUE(lattice());
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_EQ(env.dialogs().shown[0].prompt, "tower (ft)");
    EXPECT_EQ(env.dialogs().shown[0].title, "Tower Height Required");

    env.dialogs().answerText(std::string("0"));
    // A tower height of 0 clears the flag that the 25.5 above had set.
    EXPECT_EQ(InputValueWithUnits(20.0f, true), 0.0f);
    EXPECT_FALSE(lattice());
}

TEST_F(ValuePrompts, HeightInMetresAndGermanLocale) {
    prefs().MetricUnits = 1;
    SetNumberLocale(NumberLocale{",", "."});
    // The comma is the decimal sign here. The answer is in metres, so 3.048 / 0.3048 gives 10
    // feet, compared with a tolerance because of the float arithmetic.
    env.dialogs().answerText(std::string("3,048"));
    float feet = InputValueWithUnits(10.0f, false);
    EXPECT_NEAR(feet, 10.0f, 1e-4);
    EXPECT_FALSE(lattice()); // a pedestal
    EXPECT_EQ(env.dialogs().shown[0].prompt, "pedestal (m)");
}

TEST_F(ValuePrompts, BlankAndNonNumericAnswers) {
    // Starts as true so that an unwanted reset would show. Blanks and a cancel both return 0 and
    // leave the flag alone.
    lattice() = true;
    env.dialogs().answerText(std::string("   "));
    EXPECT_EQ(InputValueWithUnits(20.0f, false), 0.0f);
    EXPECT_TRUE(lattice()); // unchanged
    env.dialogs().answerText(std::nullopt);
    EXPECT_EQ(InputValueWithUnits(20.0f, false), 0.0f);
    env.dialogs().answerText(std::string("tall"));
    // Text that is no number returns the height that was offered, 20, instead of 0.
    EXPECT_EQ(InputValueWithUnits(20.0f, true), 20.0f);
    EXPECT_TRUE(lattice());
}

// Where 0 means that there is no base (the crane search's question), the
// box opens empty rather than offering 0.0 as an answer.
TEST_F(ValuePrompts, AHeightOfNoneIsOfferedAsAnEmptyBox) {
    env.dialogs().answerText(std::string(""));
    EXPECT_EQ(InputValueWithUnits(0.0f, false, ZeroShown::AsBlank), 0.0f);
    env.dialogs().answerText(std::string(""));
    EXPECT_EQ(InputValueWithUnits(0.0f, false), 0.0f);
    env.dialogs().answerText(std::string("12"));
    // AsBlank affects zero alone: 3.5 is still offered as "3.5".
    EXPECT_EQ(InputValueWithUnits(3.5f, true, ZeroShown::AsBlank), 12.0f);
    ASSERT_EQ(env.dialogs().shown.size(), 3u);
    EXPECT_EQ(env.dialogs().shown[0].offered, "");
    EXPECT_EQ(env.dialogs().shown[1].offered, "0.0");
    EXPECT_EQ(env.dialogs().shown[2].offered, "3.5");
}

TEST_F(ValuePrompts, ChoosePictureFile) {
    auto existing = env.writeFile(env.root() / "pics" / "crane.bmp", "BM");
    EXPECT_EQ(ChoosePictureFile(existing.string()), existing.string());
    EXPECT_TRUE(env.dialogs().shown.empty());

    std::string missing = (env.root() / "pics" / "gone.bmp").string();
    // A missing file first brings a message with its bare name. Cancel there returns an empty path
    // without opening the file dialog.
    env.dialogs().answerButton(mb::Cancel);
    EXPECT_EQ(ChoosePictureFile(missing), "");
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_EQ(env.dialogs().shown[0].title, "Image Not Found");
    EXPECT_NE(env.dialogs().shown[0].prompt.find("\"gone.bmp\""), std::string::npos);

    // OK leads on to the file dialog, so two answers are needed: the button, then the path.
    env.dialogs().answerButton(mb::OK);
    env.dialogs().answerText(existing.string());
    EXPECT_EQ(ChoosePictureFile(missing), existing.string());
    EXPECT_EQ(env.dialogs().shown.back().kind, "open");
    EXPECT_EQ(env.dialogs().shown.back().title, "Choose Image Location:");

    env.dialogs().answerButton(mb::OK);
    // Cancelling the file dialog also returns an empty path, not the missing one that was passed
    // in.
    env.dialogs().answerText(std::nullopt);
    EXPECT_EQ(ChoosePictureFile(missing), "");
}
