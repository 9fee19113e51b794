// The project's change notice: listeners hear each announced part once, in
// the order registered, until they are removed; the listeners stay with the
// notice across an assignment of the document and never pass to a copy.
#include "project/lift_project.h"
#include "project/project_changes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace veltrano {
namespace {

TEST(ProjectChanges, EveryListenerHearsEachPartOnceInOrder) {
    ProjectChanges changes;
    std::vector<std::pair<int, ProjectPart>> heard;
    changes.Listen([&](ProjectPart p) { heard.emplace_back(1, p); });
    changes.Listen([&](ProjectPart p) { heard.emplace_back(2, p); });
    const ProjectPart parts[] = {ProjectPart::Site, ProjectPart::Cranes, ProjectPart::CurrentCrane,
                                 ProjectPart::Job, ProjectPart::Pose};
    for (ProjectPart part : parts) {
        SCOPED_TRACE(static_cast<int>(part));
        heard.clear();
        changes.Announce(part);
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(heard[0], std::make_pair(1, part));
        EXPECT_EQ(heard[1], std::make_pair(2, part));
    }
}

TEST(ProjectChanges, ForgottenListenerHearsNothingAndOthersStay) {
    ProjectChanges changes;
    int first = 0, second = 0;
    const auto a = changes.Listen([&](ProjectPart) { ++first; });
    changes.Listen([&](ProjectPart) { ++second; });
    changes.Forget(a);
    changes.Forget(a);      // twice: ignored
    changes.Forget(123456); // never registered: ignored
    changes.Announce(ProjectPart::Job);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(changes.ListenerCount(), 1u);
}

TEST(ProjectChanges, ListenerRemovedDuringANoticeIsNotCalledAgain) {
    ProjectChanges changes;
    int later = 0;
    ProjectChanges::ListenerId second = 0;
    // The first listener removes itself and the second one while the notice
    // goes round, and registers a third that hears only the next notice.
    ProjectChanges::ListenerId first = 0;
    int third = 0;
    first = changes.Listen([&](ProjectPart) {
        changes.Forget(first);
        changes.Forget(second);
        changes.Listen([&](ProjectPart) { ++third; });
    });
    second = changes.Listen([&](ProjectPart) { ++later; });
    changes.Announce(ProjectPart::Site);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(third, 0);
    changes.Announce(ProjectPart::Site);
    EXPECT_EQ(third, 1);
    EXPECT_EQ(changes.ListenerCount(), 1u);
}

TEST(ProjectChanges, ListenersStayWithTheDocumentAndNotWithACopy) {
    LiftProject project;
    int heard = 0;
    project.Changes.Listen([&](ProjectPart) { ++heard; });

    LiftProject copy = project;
    copy.Changes.Announce(ProjectPart::Cranes);
    EXPECT_EQ(heard, 0) << "a copy starts with no listeners";

    project.Job.LiftDepth = 1234;
    project = LiftProject{}; // a new document in the same place, as a reset does
    EXPECT_EQ(project.Job.LiftDepth, 0);
    project.Changes.Announce(ProjectPart::Job);
    EXPECT_EQ(heard, 1) << "the listeners stay with the document";
}

TEST(ProjectChanges, LifetimeEndsWithTheNoticeItself) {
    auto project = std::make_unique<LiftProject>();
    const auto lifetime = project->Changes.Lifetime();
    LiftProject copy = *project;
    *project = LiftProject{};
    EXPECT_FALSE(lifetime.expired()) << "an assignment keeps the notice";
    EXPECT_NE(copy.Changes.Lifetime().lock(), lifetime.lock()) << "a copy has its own";
    project.reset();
    EXPECT_TRUE(lifetime.expired());
    EXPECT_FALSE(copy.Changes.Lifetime().expired());
}

} // namespace
} // namespace veltrano
