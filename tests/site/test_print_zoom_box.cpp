// The zoom box a drawing of the site picks to print: the prompt or the
// no-printer messages before it, the box keeping the page's proportions
// towards the pointer, and the release that chooses a box of 5 ft or more
// and refuses a smaller one.
#include "site/print_zoom_box.h"

#include "geometry/view_state.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrano {
namespace {

class PrintZoomBoxTest : public ::testing::Test {
protected:
    test::TestEnv env;
    void SetUp() override {
        SetLabelsToEnglish();
        view().DrawingScale = 0.25; // 4 units a foot
    }
};

TEST_F(PrintZoomBoxTest, PromptOrNoPrinterMessages) {
    EXPECT_TRUE(PromptForPrintZoomBox(true));
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_EQ(env.dialogs().shown[0].prompt, "Using the mouse, draw a zoom box to print");
    EXPECT_EQ(env.dialogs().shown[0].title, "Print Zoom Box");

    env.dialogs().shown.clear();
    EXPECT_FALSE(PromptForPrintZoomBox(false));
    ASSERT_EQ(env.dialogs().shown.size(), 2u);
    EXPECT_EQ(env.dialogs().shown[0].prompt, "No Printer Installed");
    EXPECT_EQ(env.dialogs().shown[1].prompt, UIText(1522));
    EXPECT_EQ(env.dialogs().shown[1].title, "Cannot Communicate With Default Printer");
}

TEST_F(PrintZoomBoxTest, BoxKeepsThePageProportionTowardsThePointer) {
    struct Case {
        const char* name;
        float proportion; // page height over width
        float toX, toY;   // the pointer, from a press at (100, 200)
        PrintZoomBox want;
    };
    const Case cases[] = {
        {"landscape, up and right", 0.75f, 180, 260, {100, 200, 180, 260}},
        // The height follows the width, whatever the vertical drag.
        {"landscape, barely up", 0.75f, 180, 201, {100, 200, 180, 260}},
        {"landscape, down and left", 0.75f, 20, 150, {100, 200, 20, 140}},
        {"portrait, down", 1.25f, 140, 100, {100, 200, 140, 150}},
        {"no width", 0.75f, 100, 400, {100, 200, 100, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintZoomBoxPick pick;
        pick.Start();
        ASSERT_TRUE(pick.Press(100, 200, c.proportion));
        EXPECT_TRUE(pick.Dragging());
        ASSERT_TRUE(pick.Drag(c.toX, c.toY));
        EXPECT_FLOAT_EQ(pick.Box().x1, c.want.x1);
        EXPECT_FLOAT_EQ(pick.Box().y1, c.want.y1);
        EXPECT_FLOAT_EQ(pick.Box().x2, c.want.x2);
        EXPECT_FLOAT_EQ(pick.Box().y2, c.want.y2);
    }
}

TEST_F(PrintZoomBoxTest, NothingHappensUnarmedOrBeforeThePress) {
    PrintZoomBoxPick pick;
    EXPECT_FALSE(pick.Press(1, 2, 0.75f));
    EXPECT_FALSE(pick.Dragging());
    EXPECT_FALSE(pick.Drag(50, 50));
    EXPECT_EQ(pick.Release(view().DrawingScale), ZoomBoxRelease::None);
    pick.Start();
    EXPECT_FALSE(pick.Drag(50, 50));
    EXPECT_EQ(pick.Release(view().DrawingScale), ZoomBoxRelease::None);
    EXPECT_TRUE(pick.Picking()); // still waiting for the press
    EXPECT_TRUE(env.dialogs().shown.empty());
}

TEST_F(PrintZoomBoxTest, ReleaseChoosesFiveFeetOrMoreAndRefusesLess) {
    struct Case {
        const char* name;
        float width; // units across; the height is 0.75 of it
        ZoomBoxRelease want;
    };
    // At 4 units a foot a box 16 units across and 12 high is 5 ft corner
    // to corner.
    const Case cases[] = {
        {"exactly 5 ft", 16, ZoomBoxRelease::Chosen},
        {"far larger, dragged left", -400, ZoomBoxRelease::Chosen},
        {"just under 5 ft", 15.9f, ZoomBoxRelease::TooFine},
        {"a click", 0, ZoomBoxRelease::TooFine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.dialogs().shown.clear();
        PrintZoomBoxPick pick;
        pick.Start();
        ASSERT_TRUE(pick.Press(1000, 1000, 0.75f));
        (void)pick.Drag(1000 + c.width, 1100);
        EXPECT_EQ(pick.Release(view().DrawingScale), c.want);
        EXPECT_FALSE(pick.Dragging());
        if (c.want == ZoomBoxRelease::Chosen) {
            // The pick lasts, with the box, until the print ends it.
            EXPECT_TRUE(pick.Picking());
            EXPECT_FLOAT_EQ(std::abs(pick.Box().x2 - pick.Box().x1), std::abs(c.width));
            EXPECT_TRUE(env.dialogs().shown.empty());
            pick.End();
            EXPECT_FALSE(pick.Picking());
        } else {
            EXPECT_FALSE(pick.Picking());
            ASSERT_EQ(env.dialogs().shown.size(), 1u);
            EXPECT_EQ(env.dialogs().shown[0].prompt,
                      "This zoom resolution is too fine for your printer.  Please specify a "
                      "larger zoom box for printing.");
        }
    }
}

} // namespace
} // namespace veltrano
