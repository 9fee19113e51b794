#include "platform/dialog_port.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace veltrano;

TEST(DialogPort, DefaultAnswersFollowButtonsAndDefaultButton) {
    struct Case {
        int style;
        int want;
    };
    const Case cases[] = {
        {mb::OKOnly, mb::OK},
        {mb::OKCancel, mb::OK},
        {mb::YesNo | mb::Question, mb::Yes},
        {mb::YesNo | mb::DefaultButton2, mb::No},
        {mb::YesNoCancel | mb::DefaultButton3, mb::Cancel},
        {mb::RetryCancel, mb::Retry},
        {mb::AbortRetryIgnore | mb::DefaultButton2, mb::Retry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(DefaultAnswer(c.style), c.want);
    }
}

TEST(DialogPort, ScriptAnswersThenDefaultsAndRecords) {
    test::TestEnv env;
    env.dialogs().answerButton(mb::No);
    env.dialogs().answerText("C:/data");
    EXPECT_EQ(MsgBox("Save?", mb::YesNo), mb::No);
    EXPECT_EQ(dialogs().PickFolder("Pick", ""), "C:/data");
    EXPECT_EQ(MsgBox("Again?", mb::YesNo), mb::Yes); // script ran dry: default button
    EXPECT_EQ(InputBox("Name?"), std::nullopt);      // and an input box is cancelled
    ASSERT_EQ(env.dialogs().shown.size(), 4u);
    EXPECT_EQ(env.dialogs().shown[0].title, "Kestrand Veltrano"); // the program when none given
    EXPECT_EQ(env.dialogs().unscripted, 2);
}
