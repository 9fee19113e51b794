// Clearing the job site before a CAD drawing becomes site objects: the
// rigged-load parts stay in their order, and a cancelled or failed save, or
// Cancel, keeps the whole site.
#include "cad/cad_clear_jobsite.h"
#include "files/job_files.h"
#include "liftview/lift_view_options.h"
#include "project/lift_project.h"
#include "project/project_load.h"
#include "settings/preferences_state.h"
#include "site/site_objects.h"
#include "text/ui_text.h"

#include "project/program_job_files.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

// Fills a job site with seven objects and checks what CadClearJobsite leaves of it for each answer
// to its question. The fixture marks the site as changed and turns confirmation on, so the
// question comes up unless a test switches one of them off. Answers are handed to env.dialogs()
// before the call that needs them. Each object carries its own number in X2, which lets Left()
// show both what survived and in which order.
struct CadClearJobsiteTest : ::testing::Test {
    test::TestEnv env;
    CadClearJobsiteTest() {
        SetLabelsToEnglish();
        prefs().ProjectDir = env.userDir().string();
        // Five user objects with two rigged-load parts among them.
        for (int i = 1; i <= 7; ++i) {
            SiteObject o;
            o.TypeCode = 1;
            o.X2 = o.Y2 = o.Z2 = static_cast<float>(i);
            o.Role = (i == 2 || i == 5) ? kRiggedLoadPart : kUserObject;
            AddSiteObject(o);
        }
        liftViewOptions().JobSiteFileName = "site.job";
        jobFiles().JobSiteModified = true;
        jobFiles().ConfirmJobSiteClear = 1;
    }
    std::vector<float> Left() const {
        std::vector<float> out;
        // Site objects count from 1, and NextSiteObject is one past the last, so an empty site
        // gives an empty list.
        for (std::int32_t i = 1; i < siteObjects().NextSiteObject; ++i)
            out.push_back(siteObjects().at(i).X2);
        return out;
    }
};

TEST_F(CadClearJobsiteTest, YesKeepsTheRiggedLoadPartsInTheirOrder) {
    env.dialogs().answerButton(mb::Yes);
    EXPECT_TRUE(CadClearJobsite(JobPartsOf(liftProject()), ProgramJobFileSettings()));
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_EQ(env.dialogs().shown[0].prompt, "Clear without saving?");
    // The second button of Yes, No, Cancel is No, so the default answer saves first instead of
    // discarding.
    EXPECT_EQ(env.dialogs().shown[0].style, mb::YesNoCancel | mb::Exclamation | mb::DefaultButton2);
    EXPECT_EQ(Left(), (std::vector<float>{2, 5}));
    EXPECT_EQ(liftViewOptions().JobSiteFileName, "clear.job");
    EXPECT_FALSE(jobFiles().JobSiteModified);
}

TEST_F(CadClearJobsiteTest, CancelOrACancelledSaveKeepsEverything) {
    env.dialogs().answerButton(mb::Cancel);
    EXPECT_FALSE(CadClearJobsite(JobPartsOf(liftProject()), ProgramJobFileSettings()));
    // No leads on to the Save dialog, so this second call needs two answers; an empty one stands
    // for that dialog being cancelled.
    env.dialogs().answerButton(mb::No);
    env.dialogs().answerText(std::nullopt); // the Save dialog cancelled
    EXPECT_FALSE(CadClearJobsite(JobPartsOf(liftProject()), ProgramJobFileSettings()));
    EXPECT_EQ(Left().size(), 7u);
    EXPECT_EQ(liftViewOptions().JobSiteFileName, "site.job");
    EXPECT_TRUE(jobFiles().JobSiteModified);
}

TEST_F(CadClearJobsiteTest, NoSavesFirstThenClears) {
    const auto path = env.userDir() / "before_cad.job";
    env.dialogs().answerButton(mb::No);
    env.dialogs().answerText(path.string());
    EXPECT_TRUE(CadClearJobsite(JobPartsOf(liftProject()), ProgramJobFileSettings()));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(Left(), (std::vector<float>{2, 5}));
    EXPECT_EQ(jobFiles().JobFileKind, 1);
}

TEST_F(CadClearJobsiteTest, WithoutChangesOrConfirmationNothingIsAsked) {
    jobFiles().ConfirmJobSiteClear = 0;
    EXPECT_TRUE(CadClearJobsite(JobPartsOf(liftProject()), ProgramJobFileSettings()));
    // The call above has already cleared the site, so the next one meets only the two load parts
    // and has to leave them alone.
    jobFiles().JobSiteModified = false;
    jobFiles().ConfirmJobSiteClear = 1;
    EXPECT_TRUE(CadClearJobsite(JobPartsOf(liftProject()), ProgramJobFileSettings()));
    // Covers both calls: either condition missing is enough to skip the question.
    EXPECT_TRUE(env.dialogs().shown.empty());
    EXPECT_EQ(Left(), (std::vector<float>{2, 5}));
}

} // namespace
} // namespace veltrano
