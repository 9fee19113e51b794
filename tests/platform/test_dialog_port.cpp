/*
 * Checks what message boxes, input boxes and folder pickers answer when a script stands in for the
 * user. A test queues answers on its environment, the dialog calls take them, and what was
 * displayed is recorded in `shown`. The answer a style gives by default and the cleaning of titles
 * are also checked directly, through functions that need no dialog.
 */
#include "platform/dialog_port.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace veltrano;

TEST(DialogPort, DefaultAnswersFollowButtonsAndDefaultButton) {
    struct Case {
        int style;
        int want;
    };
    // A DefaultButton flag picks a button by its place in the set, and without one the first
    // button answers: YesNo with DefaultButton2 gives No, AbortRetryIgnore with it gives Retry.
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
    // Scripted and unscripted dialogs are both recorded; only the last two calls found no answer
    // queued.
    ASSERT_EQ(env.dialogs().shown.size(), 4u);
    EXPECT_EQ(env.dialogs().shown[0].title, "Kestrand Veltrano"); // the program when none given
    EXPECT_EQ(env.dialogs().unscripted, 2);
}

// A title shows no menu caption's marks, no closing "..." and no blank at
// an end; an empty one names the program.
TEST(DialogPort, TitlesAsTheyAreShown) {
    test::TestEnv env;
    struct Case {
        const char* title;
        const char* shown;
    };
    const Case cases[] = {
        {"&Save Job Specification...", "Save Job Specification"},
        {"Abstand &zum Ausleger", "Abstand zum Ausleger"},
        {"Kestrand Veltrano ", "Kestrand Veltrano"},
        {"Tips && Tricks", "Tips & Tricks"},
        {"", "Kestrand Veltrano"},
        {" ", "Kestrand Veltrano"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(ShownDialogTitle(c.title), c.shown);
    }
    (void)MsgBox("Saved.", mb::OKOnly, "&Save Job Specification...");
    // The ShownDialogTitle calls above record nothing, so the one entry is the MsgBox.
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_EQ(env.dialogs().shown[0].title, "Save Job Specification");
}
