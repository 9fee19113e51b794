// The project's selected crane is the record the program's accessors show:
// the scene's own answer for the same cranes, record 0 for an index that
// names none.
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

TEST(LiftProjectSelectedCrane, IsTheRecordTheAccessorsShow) {
    test::TestEnv env;
    for (const int selected : {0, 1, 2, 3, 4, -1}) {
        SCOPED_TRACE(selected);
        LiftProject& p = liftProject();
        p.Cranes.CraneCount = 3;
        p.Cranes.CranesOnSite.assign(4, Crane{});
        for (int i = 0; i <= 3; ++i)
            p.Cranes.CranesOnSite[static_cast<std::size_t>(i)].CurrentCraneDescription =
                "record " + std::to_string(i);
        p.Cranes.SelectedCrane = static_cast<std::int16_t>(selected);
        EXPECT_EQ(&p.SelectedCrane(), &SelectedCraneRecord());
        EXPECT_EQ(p.SelectedCrane().CurrentCraneDescription,
                  "record " + std::to_string(selected >= 1 && selected <= 3 ? selected : 0));
    }
    LiftProject empty;
    empty.Cranes.CranesOnSite.clear();
    empty.SelectedCrane().CurrentCraneDescription = "made";
    ASSERT_EQ(empty.Cranes.CranesOnSite.size(), 1u);
    EXPECT_EQ(empty.Cranes.CranesOnSite.front().CurrentCraneDescription, "made");
}

} // namespace
} // namespace veltrano
