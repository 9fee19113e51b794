// The old-project crane window's values and layouts: lengths in the user's
// units, the description fallback, the fields for each crane kind, captions
// by language and the stored window place.
#include "library/old_project_info.h"

#include "files/job_files.h"
#include "library/crane_library_session.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <gtest/gtest.h>

using namespace veltrano;

// Checks the functions that supply the old-project crane window with its texts, field places and
// stored position, without opening the window. The tests that touch labels, number format,
// registry or conversion state make their own TestEnv first and then set the language they expect.
// The two layout tests need none, because their results follow from the crane type and the number
// of jib lengths alone. The first layout test gives absolute left edges; the last one turns the
// same edges into gaps and widths for a row.
TEST(OldProjectInfo, LengthsAndOffsetInTheUsersUnits) {
    test::TestEnv env;
    struct Case {
        float value;
        bool metric;
        const char* want;
    };
    // Values come in feet: 100 x 0.3048 = 30.48, shown as 30.5 m. Metres keep one decimal even
    // when it's 0, as in 3.0 m, while whole feet are shown without one.
    const Case cases[] = {
        {100, true, "30.5 m"}, {100, false, "100 ft"},    {72.5f, false, "72.5 ft"},
        {0, true, "0.0 m"},    {0, false, "0 ft"},        {33.3f, false, "33.3 ft"},
        {10, true, "3.0 m"},   {164.04f, true, "50.0 m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(FormatOldLength(c.value, c.metric), c.want);
    }
    EXPECT_EQ(FormatOldJibOffset(15), "15 \u00b0");
    EXPECT_EQ(FormatOldJibOffset(2.5f), "2.5 \u00b0");
    // The decimal mark is the first of the two. The change applies to all formatting after it, so
    // the cases with a point have to run before.
    SetNumberLocale({",", "."});
    EXPECT_EQ(FormatOldLength(72.5f, false), "72,5 ft");
    EXPECT_EQ(FormatOldLength(100, true), "30,5 m");
}

TEST(OldProjectInfo, BlankDescriptionSaysNoneWasFound) {
    test::TestEnv env;
    SetLabelsToEnglish();
    // Spaces alone count as blank, just like an empty text.
    for (const char* blank : {"", "   "})
        EXPECT_EQ(OldCraneDescriptionText(blank),
                  "Couldn't find a description for the older project's crane.");
    EXPECT_EQ(OldCraneDescriptionText("LC150 main boom"), "LC150 main boom");
}

TEST(OldProjectInfo, FieldsByCraneKind) {
    using F = OldField;
    struct Case {
        const char* kind;
        std::int16_t type;
        int jibs;
        std::vector<std::pair<F, int>> shown; // field and left edge
    };
    // The edges depend on how many fields show: two start at 1300 and 5720, three at 60, 3517 and
    // 6960, four at 60, 2360, 4720 and 6960. On a luffing crane the plain jib field appears only
    // when there is more than one jib length.
    const Case cases[] = {
        {"plain", 126, 3, {{F::Boom, 60}, {F::Jib, 3517}, {F::JibOffset, 6960}}},
        {"mast list",
         127,
         3,
         {{F::MastLength, 60}, {F::Boom, 2360}, {F::Jib, 4720}, {F::JibOffset, 6960}}},
        {"extra list",
         108,
         0,
         {{F::TowerHeight, 60}, {F::Boom, 2360}, {F::Jib, 4720}, {F::JibOffset, 6960}}},
        {"luffing, one jib", 129, 1, {{F::Boom, 1300}, {F::LuffingJib, 5720}}},
        {"luffing, several jibs", 300, 2, {{F::Boom, 60}, {F::LuffingJib, 3517}, {F::Jib, 6960}}},
        {"mast and luffing, one jib",
         130,
         1,
         {{F::MastLength, 60}, {F::Boom, 3517}, {F::LuffingJib, 6960}}},
        {"mast and luffing, several",
         141,
         4,
         {{F::MastLength, 60}, {F::Boom, 2360}, {F::LuffingJib, 4720}, {F::Jib, 6960}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto layout = OldFieldLayout(c.type, c.jibs);
        ASSERT_TRUE(layout.has_value());
        // Goes through every field and not just the expected ones, so a field shown by mistake
        // fails as well.
        for (int f = 0; f < kOldFieldCount; ++f) {
            const OldFieldPlace& p = (*layout)[static_cast<std::size_t>(f)];
            bool expected = false;
            for (const auto& [field, left] : c.shown)
                if (static_cast<int>(field) == f) {
                    expected = true;
                    EXPECT_EQ(p.left, left) << "field " << f;
                }
            EXPECT_EQ(p.visible, expected) << "field " << f;
            if (!expected) {
                EXPECT_FALSE(p.left.has_value()) << "hidden fields keep their place";
            }
        }
    }
    // A luffing crane without a jib length list has no layout of its own.
    EXPECT_FALSE(OldFieldLayout(129, 0).has_value());
    // No jibs rules out a layout only for luffing cranes; type 108 above has one with 0 jibs.
    EXPECT_FALSE(OldFieldLayout(130, 0).has_value());
}

TEST(OldProjectInfo, CaptionsFollowTheLanguage) {
    test::TestEnv env;
    SetLabelsToEnglish();
    EXPECT_EQ(OldProjectCaptions(lang::English)[5], "Tower Height");
    EXPECT_EQ(OldProjectCaptions(lang::English)[0], "Crane Name:");
    // Any other language takes the slots; the tower and mast texts lose
    // their " (m): " ending.
    EXPECT_EQ(OldProjectWindowCaption("OLDJOB.PRJ"), "Converting Project: OLDJOB.PRJ");
    SetLabelsToGerman();
    // The ending " (m): " is six characters long. The sizes are unsigned, so subtracting 6 from a
    // shorter text would wrap round to a huge length and cut nothing.
    ASSERT_GT(UIText(340).size(), 6u);
    const auto c = OldProjectCaptions(lang::German);
    // The name caption gets its colon added here, while caption 1 takes its slot as it stands.
    EXPECT_EQ(c[0], UIText(837) + ":");
    EXPECT_EQ(c[1], UIText(489));
    EXPECT_EQ(c[5], UIText(340).substr(0, UIText(340).size() - 6));
    EXPECT_EQ(c[7], UIText(344).substr(0, UIText(344).size() - 6));
}

TEST(OldProjectInfo, WindowPlaceIsStoredAndEndingForgetsIt) {
    test::TestEnv env;
    EXPECT_FALSE(StoredOldProjectWindowPlace().has_value());
    // The top comes first, then the left edge.
    StoreOldProjectWindowPlace({2400, 1500});
    ASSERT_TRUE(StoredOldProjectWindowPlace().has_value());
    EXPECT_EQ(StoredOldProjectWindowPlace()->top, 2400);
    EXPECT_EQ(StoredOldProjectWindowPlace()->left, 1500);
    // The fallback of -1 tells a value that was never written from a stored 0.
    EXPECT_EQ(AppRegistry().QueryValue("Software\\Veltrano", "frm320Top").ToInt32().value_or(-1),
              2400);
    // Only one of them 0 is still a place.
    StoreOldProjectWindowPlace({0, 1500});
    EXPECT_TRUE(StoredOldProjectWindowPlace().has_value());

    craneRoad().ConvertingOldProject = true;
    craneRoad().OldProjectNoticeShown = true;
    EndOldProjectConversion();
    EXPECT_FALSE(craneRoad().ConvertingOldProject);
    EXPECT_FALSE(craneRoad().OldProjectNoticeShown);
    // Forgetting the place writes zeros instead of deleting the values: the registry reads 0 here,
    // not the fallback -1. Both edges at 0 therefore mean that no place is stored.
    EXPECT_FALSE(StoredOldProjectWindowPlace().has_value());
    EXPECT_EQ(AppRegistry().QueryValue("Software\\Veltrano", "frm320Left").ToInt32().value_or(-1),
              0);
}

// The length row left to right with the design's free room between the
// fields (twips, from the fields' left edges 1755 wide between 60 and 8715).
TEST(OldProjectInfo, LengthRowKeepsTheDesignOrderAndRoom) {
    using F = OldField;
    struct Col {
        F field;
        int gap;
        int width;
    };
    struct Case {
        const char* kind;
        std::int16_t type;
        int jibs;
        std::vector<Col> columns;
        int after;
    };
    // Worked from the left edges: Boom ends at 60 + 1755 = 1815 and Jib starts at 3517, which
    // leaves 1702. In the one-jib luffing row LuffingJib ends at 5720 + 1755 = 7475, so 8715 -
    // 7475 = 1240 stays free after it, as much as before Boom.
    const Case cases[] = {
        {"no lists",
         126,
         3,
         {{F::Boom, 0, 1755}, {F::Jib, 1702, 1755}, {F::JibOffset, 1688, 1755}},
         0},
        {"luffing, one jib", 129, 1, {{F::Boom, 1240, 1755}, {F::LuffingJib, 2665, 1755}}, 1240},
        {"mast and luffing, several",
         141,
         4,
         {{F::MastLength, 0, 1755},
          {F::Boom, 545, 1755},
          {F::LuffingJib, 605, 1755},
          {F::Jib, 485, 1755}},
         0},
        // No layout of its own: all six at their design places, 1440 apart,
        // each as wide as the room up to the next.
        {"luffing, no jib list",
         129,
         0,
         {{F::Boom, 0, 1440},
          {F::Jib, 0, 1440},
          {F::LuffingJib, 0, 1440},
          {F::JibOffset, 0, 1440},
          {F::TowerHeight, 0, 1440},
          {F::MastLength, 0, 1455}},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Gives a row even where OldFieldLayout has no layout, so there is no optional to test
        // here.
        const OldFieldRow row = OldFieldRowFor(c.type, c.jibs);
        // Has to stop the test on a mismatch, because the loop indexes both lists by the same
        // number.
        ASSERT_EQ(row.columns.size(), c.columns.size());
        for (std::size_t i = 0; i < c.columns.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(row.columns[i].field, c.columns[i].field);
            EXPECT_EQ(row.columns[i].gapBefore, c.columns[i].gap);
            EXPECT_EQ(row.columns[i].width, c.columns[i].width);
        }
        EXPECT_EQ(row.gapAfter, c.after);
    }
}
