// The site editor's undo steps: several undone and redone, a new step
// dropping the redo steps, the bound, a step taken back only on the site it
// was made on, and a loaded job site starting with none.
#include "files/editor_file_commands.h"
#include "files/job_files.h"
#include "geometry/view_state.h"
#include "project/lift_project.h"
#include "project/program_job_files.h"
#include "project/project_load.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "site/editor/editor_model.h"
#include "site/editor/site_undo.h"
#include "site/job_files_state.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltrano {
namespace {

SiteObject BoxAt(float x) {
    SiteObject o;
    o.TypeCode = sitetype::Box;
    o.X1 = x, o.X2 = x + 10, o.Y2 = 5, o.Z2 = 5;
    return o;
}

std::vector<float> Xs(const SiteObjectsState& site) {
    std::vector<float> xs;
    for (std::int32_t i = 1; site.IsObjectIndex(i); ++i)
        xs.push_back(site.at(i).X1);
    return xs;
}

// The editor's steps as it records them: the change, then its record.
void Add(SiteUndoStack& s, SiteObjectsState& site, float x) {
    const std::int32_t i = AddSiteObject(site, BoxAt(x));
    s.Push({undokind::Added, i, {}, 0}, site);
}
void Move(SiteUndoStack& s, SiteObjectsState& site, std::int32_t i, float x) {
    const SiteObject before = site.at(i);
    site.at(i).X1 = x, site.at(i).X2 = x + 10;
    s.Push({undokind::Changed, i, before, 0}, site);
}
void Delete(SiteUndoStack& s, SiteObjectsState& site, std::int32_t i) {
    const SiteObject before = site.at(i);
    ASSERT_TRUE(DeleteSiteObject(site, i));
    s.Push({undokind::Deleted, i, before, 0}, site);
}

using V = std::vector<float>;

TEST(SiteUndo, SeveralStepsUndoneAndRedone) {
    SiteObjectsState site;
    for (float x : {100.f, 200.f})
        AddSiteObject(site, BoxAt(x));
    SiteUndoStack s;
    // A move brings its former record back last, so the steps below must
    // still find the objects they name.
    Add(s, site, 300);     // {100, 200, 300}
    Move(s, site, 1, 150); // {150, 200, 300}
    Delete(s, site, 2);    // {150, 300}
    ASSERT_EQ(s.UndoCount(), 3u);

    ASSERT_TRUE(s.Undo(site));
    EXPECT_EQ(Xs(site), (V{150, 300, 200})); // the deleted box comes back last
    ASSERT_TRUE(s.Undo(site));
    EXPECT_EQ(Xs(site), (V{200, 300, 100})); // the moved box: its former record last
    ASSERT_TRUE(s.Undo(site));
    EXPECT_EQ(Xs(site), (V{100, 200})); // the added box went, the others as at first
    EXPECT_FALSE(s.CanUndo());
    EXPECT_FALSE(s.Undo(site));
    EXPECT_EQ(s.RedoCount(), 3u);

    // Redo puts back each step's objects as the step left them.
    ASSERT_TRUE(s.Redo(site));
    EXPECT_EQ(Xs(site), (V{100, 200, 300}));
    ASSERT_TRUE(s.Redo(site));
    EXPECT_EQ(Xs(site), (V{150, 200, 300}));
    EXPECT_EQ(s.UndoCount(), 2u);
    EXPECT_EQ(s.RedoCount(), 1u);
    // And the redone step is undone again as it was the first time.
    ASSERT_TRUE(s.Undo(site));
    EXPECT_EQ(Xs(site), (V{200, 300, 100}));
}

TEST(SiteUndo, ANewStepDropsTheRedoSteps) {
    SiteObjectsState site;
    SiteUndoStack s;
    Add(s, site, 1);
    Add(s, site, 2);
    ASSERT_TRUE(s.Undo(site));
    ASSERT_TRUE(s.CanRedo());
    Add(s, site, 3);
    EXPECT_FALSE(s.CanRedo());
    EXPECT_FALSE(s.Redo(site));
    EXPECT_EQ(Xs(site), (V{1, 3}));
    EXPECT_EQ(s.UndoCount(), 2u);
}

TEST(SiteUndo, KeepsTheNewestStepsUpToItsBound) {
    SiteObjectsState site;
    SiteUndoStack s;
    const int made = static_cast<int>(SiteUndoStack::kMaxSteps) + 10;
    for (int i = 0; i < made; ++i)
        Add(s, site, static_cast<float>(i));
    EXPECT_EQ(s.UndoCount(), SiteUndoStack::kMaxSteps);
    while (s.Undo(site)) {
    }
    // The ten oldest objects stay: their steps were dropped.
    EXPECT_EQ(site.ObjectCount(), 10);
    EXPECT_EQ(s.RedoCount(), SiteUndoStack::kMaxSteps);

    // A large site keeps fewer steps, never none.
    SiteObjectsState big;
    for (int i = 0; i < 50500; ++i)
        AddSiteObject(big, BoxAt(static_cast<float>(i)));
    SiteUndoStack b;
    Add(b, big, -1);
    Add(b, big, -2);
    EXPECT_EQ(b.UndoCount(), 1u);
    ASSERT_TRUE(b.Undo(big));
    EXPECT_EQ(big.ObjectCount(), 50501);
}

TEST(SiteUndo, StepsOfASiteChangedSinceAreDropped) {
    SiteObjectsState site;
    SiteUndoStack s;
    Add(s, site, 1);
    Add(s, site, 2);
    ASSERT_TRUE(s.Undo(site));
    // Another window moves the box the lower step added.
    site.at(1).X1 = 7;
    EXPECT_FALSE(s.Undo(site));
    EXPECT_EQ(Xs(site), (V{7}));
    EXPECT_FALSE(s.CanUndo());
    EXPECT_FALSE(s.CanRedo());

    // A step just made is still taken back on a site changed after it, as
    // the one-level undo always was; the steps below go.
    Add(s, site, 3);
    Add(s, site, 4);
    AddSiteObject(site, BoxAt(5));
    ASSERT_TRUE(s.Undo(site));
    EXPECT_EQ(Xs(site), (V{7, 3, 5}));
    EXPECT_FALSE(s.CanUndo());
    // Redo refuses once the site is not as the Undo left it.
    site.at(1).X1 = 8;
    EXPECT_FALSE(s.Redo(site));
    EXPECT_EQ(Xs(site), (V{8, 3, 5}));
}

TEST(SiteUndo, ALoadedJobSiteStartsWithNoSteps) {
    test::TestEnv env;
    LiftProject& project = liftProject();
    EditorModel model{project.Site, {view(), prefs(), printFonts(), jobFiles(), sceneOrder()}};
    model.UseUndoSteps(project.SiteUndo);
    AddSiteObject(project.Site, BoxAt(0));
    const std::filesystem::path file = env.userDir() / "one.job";
    ASSERT_TRUE(WriteJobFile(file, 1, false, JobPartsOf(project), ProgramJobFileSettings()));
    model.ClearSelection();
    model.ToggleSelection(1, false);
    editor().SelectedObject = 1;
    model.mtCopyObject();
    model.mtPasteObject();
    model.mtPasteObject();
    model.undo(editor().UndoAction);
    ASSERT_EQ(project.SiteUndo.UndoCount(), 1u);
    ASSERT_TRUE(model.CanRedo());
    jobFiles().JobSiteModified = false;
    env.dialogs().answerText(file.string());
    (void)EditorLoadJobSite(model, JobPartsOf(project), ProgramJobFileSettings());
    ASSERT_EQ(project.Site.ObjectCount(), 1);
    EXPECT_FALSE(project.SiteUndo.CanUndo());
    EXPECT_FALSE(project.SiteUndo.CanRedo());
    EXPECT_FALSE(editor().UndoEnabled);
}

} // namespace
} // namespace veltrano
