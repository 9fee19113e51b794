// Organising the crane library: add, rename, remove, copy and paste, drops,
// selection and Next.
#include "cranedata/chart_file.h"
#include "cranedata/chart_loader.h"
#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_pose.h"
#include "library/crane_library_editing.h"
#include "library/crane_library_selection.h"
#include "library/crane_library_session.h"
#include "library_fixture.h"
#include "sample_data.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_state.h"
#include "settings/program_values.h"

namespace veltrano::test {
namespace {

// Runs the library editing functions against two views of the same data: the flat library list,
// where each object names its owner by key, and the tree built from it. A test fills the list with
// folder and crane objects, rebuilds the tree, calls one editing function and then reads the
// result back by key, from the list, the tree or both. Node numbers are looked up by key at each
// use instead of being kept across edits. The later tests go on to the Next step, which takes the
// crane made current and sets the starting pose and configuration in shared state.
class Editing : public LibraryTest {
protected:
    // Stock (AllCranes inside, Sub inside with two cranes), Other; crane 5
    // listed twice.
    void Standard() {
        // Seven objects in all, three folders and four cranes. A later test counts on seven tree
        // nodes, so adding an object here changes that number too.
        Folder("FOLDER_Stock#", "Root", "Stock", true);
        Folder("FOLDER_Other#", "Root", "Other", true);
        Folder("FOLDER_Sub#", "FOLDER_Stock#", "Sub", true);
        // CRANE_5 and CRANE_5#1 list the same crane: the number after CRANE_ is the same and the
        // counter after # only keeps the key unique. Crane 6 and crane 7 are listed once, which
        // decides what removal does with them.
        CraneObj("CRANE_5", "FOLDER_Sub#", "Five", "five.cfg");
        CraneObj("CRANE_6", "FOLDER_Sub#", "Six", "six.cfg");
        CraneObj("CRANE_5#1", "FOLDER_Other#", "Five", "five.cfg");
        CraneObj("CRANE_7", "FOLDER_Stock#", "Seven", "seven.cfg");
        Rebuild();
    }
    // Objects added straight to the library don't appear in the tree by themselves, so this has to
    // run after the last of them and before N() is asked for a node.
    void Rebuild() { Open_Config_For_Tree(tree); }
    // The sample crane library, with the sample crane whose name begins so
    // made current.
    void MakeSampleCraneCurrent(const std::string& name) {
        // A failed ASSERT leaves only this helper, not the test that called it. Callers that can't
        // go on without a current crane wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(sample::WriteSampleDataFolder(dataDir));
        // The list, the configuration and the tree are set up in this order after the files are
        // written. The tree comes last because the search below walks its nodes.
        BuildCraneList();
        open_config();
        Rebuild();
        int crane = 0;
        // Nodes count from 1, so 0 is free to mean not found. The name may occur anywhere in the
        // node text and the last match wins. The space that ends names such as "LC150 " keeps out
        // a longer name that starts with the same letters.
        for (int i = 1; i <= tree.Count(); ++i)
            if (IsCraneKey(tree.node(i).Key) && tree.node(i).Text.find(name) != std::string::npos)
                crane = i;
        ASSERT_NE(crane, 0);
        EXPECT_EQ(tree.node(crane).Image, "lattice");
        ASSERT_TRUE(MakeCraneCurrent(tree, crane));
    }
    // Gives 0 for a key the tree doesn't hold, which the removal test uses to see that a node has
    // gone.
    int N(const std::string& key) { return tree.FindByKey(key); }
    // Reads the library, not the tree. A missing object gives "<gone>", so one string comparison
    // covers both removed and moved objects without touching a null reference.
    std::string Owner(const std::string& key) {
        auto o = Lib().FindByKey(key);
        return o ? o->OwnerKey : "<gone>";
    }
    LibraryTree tree;
};

TEST_F(Editing, AddNewFolderMakesUniqueKeysAndRefusesATakenName) {
    Folder("FOLDER_TowerCranes#", "Root", "TowerCranes");
    struct Case {
        const char* name;
        bool sub;
        AddFolderOutcome want;
        const char* key;
    };
    // The cases share one library and depend on their order. "Tower Cranes" is accepted beside
    // "TowerCranes", but without its space it gives the same key, hence the counter 1. "tower
    // cranes" is then refused because the name just added differs from it only in case.
    const Case cases[] = {
        {"Tower Cranes", false, AddFolderOutcome::Added, "FOLDER_TowerCranes#1"},
        {"tower cranes", false, AddFolderOutcome::NotUnique, ""},
        {"", false, AddFolderOutcome::EmptyName, ""},
        {"Say \"hi\"", false, AddFolderOutcome::Added, "FOLDER_Say''hi''#"},
        {"Inner", true, AddFolderOutcome::Added, "FOLDER_Inner#"},
    };
    auto owner = Lib().FindByKey("FOLDER_TowerCranes#");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CraneObjectRef added;
        EXPECT_EQ(AddNewFolder(Lib(), c.name, owner, c.sub, &added), c.want);
        // The new folder is looked at only after Added, since a refused name gives no folder to
        // read.
        if (c.want == AddFolderOutcome::Added) {
            EXPECT_EQ(added->Key, c.key);
            // The same owner is passed in each case, but it counts only when a subfolder is asked
            // for; otherwise the folder goes under Root.
            EXPECT_EQ(added->OwnerKey, c.sub ? "FOLDER_TowerCranes#" : "Root");
            EXPECT_FALSE(added->AlwaysExpand);
        }
    }
    // The refusal of "tower cranes" is still the last message although an empty name came after
    // it, so an empty name is turned down without a message.
    EXPECT_EQ(LastMessage(), "New folder name must be unique");
    // A missing owner matters only for a subfolder. The rename test adds a top level folder with a
    // null owner and succeeds.
    EXPECT_EQ(AddNewFolder(Lib(), "X", nullptr, true), AddFolderOutcome::NoOwnerChosen);
    auto crane = CraneObj("CRANE_1", "Root", "C", "c.cfg");
    EXPECT_EQ(AddNewFolder(Lib(), "Y", crane, true), AddFolderOutcome::OwnerIsCrane);
}

TEST_F(Editing, RenameKeepsTheKeyAndEscapesQuotes) {
    Standard();
    // Sets what the text dialog will answer when RenameFolder asks for the new name. Each double
    // quote is stored as two single quotes, the same as for a new folder.
    env.dialogs().answerText(std::string("New \"name\""));
    EXPECT_TRUE(RenameFolder(Lib(), tree, N("FOLDER_Sub#")));
    EXPECT_EQ(Lib().FindByKey("FOLDER_Sub#")->Description, "New ''name''");
    EXPECT_FALSE(RenameFolder(Lib(), tree, N("CRANE_6"))); // cranes keep their names
    // No value stands for a cancelled dialog, and the rename then reports false.
    env.dialogs().answerText(std::nullopt);
    EXPECT_FALSE(RenameFolder(Lib(), tree, N("FOLDER_Sub#")));
    // A folder renamed from A keeps FOLDER_A#: adding A again gets A#1.
    EXPECT_EQ(AddNewFolder(Lib(), "Sub", nullptr, false), AddFolderOutcome::Added);
    // The rename freed the name Sub, so it passes the uniqueness check, but FOLDER_Sub# is still
    // in use as a key and the new folder gets counter 1. New objects go to the end of the list.
    EXPECT_EQ(Lib().items().back()->Key, "FOLDER_Sub#1");
}

TEST_F(Editing, RemoveCases) {
    struct Case {
        const char* what;
        const char* key;
        bool subtree;
        std::vector<std::string> gone;
        std::vector<std::pair<std::string, std::string>> owners; // key, owner after
    };
    // A crane must not lose its last listing. When the Stock subtree goes, CRANE_5 can go with it
    // because CRANE_5#1 remains in Other, while CRANE_6 and CRANE_7 have no second listing and
    // move up to Root, the owner of Stock. Without the subtree flag even the doubled CRANE_5 just
    // moves up one level. The All Cranes folder withstands removal by its own key but not as part
    // of a larger subtree.
    const Case cases[] = {
        {"plain folder: contents move up",
         "FOLDER_Sub#",
         false,
         {"FOLDER_Sub#"},
         {{"CRANE_5", "FOLDER_Stock#"}, {"CRANE_6", "FOLDER_Stock#"}}},
        {"subtree: subfolders and duplicates go, single listings move up",
         "FOLDER_Stock#",
         true,
         {"FOLDER_Stock#", "FOLDER_Sub#", "CRANE_5"},
         {{"CRANE_6", "Root"}, {"CRANE_7", "Root"}, {"CRANE_5#1", "FOLDER_Other#"}}},
        {"a duplicate crane", "CRANE_5#1", false, {"CRANE_5#1"}, {{"CRANE_5", "FOLDER_Sub#"}}},
        {"protected folder stays",
         "FOLDER_AllCranes#",
         true,
         {},
         {{"FOLDER_AllCranes#", "FOLDER_Stock#"}}},
        {"subtree takes a protected folder along",
         "FOLDER_Stock#",
         true,
         {"FOLDER_AllCranes#"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes the library, so it is emptied and filled again to keep one case from
        // deciding the next.
        Lib().Clear();
        Standard();
        Folder("FOLDER_AllCranes#", "FOLDER_Stock#", "All Cranes");
        // Standard() built the tree before the All Cranes folder was added, so it's built once
        // more to give that folder a node.
        Rebuild();
        RemoveFolderObjects(Lib(), tree, c.key, c.subtree);
        for (const auto& k : c.gone) {
            EXPECT_EQ(Owner(k), "<gone>") << k;
            // There is no rebuild between the removal and this check: RemoveFolderObjects takes
            // the nodes out of the tree itself.
            EXPECT_EQ(N(k), 0) << k;
        }
        for (const auto& [k, owner] : c.owners)
            EXPECT_EQ(Owner(k), owner) << k;
    }
}

TEST_F(Editing, MultipleSelectionRemovesFoldersAndDuplicatesOnly) {
    Standard();
    // CRANE_6 lies inside the marked folder, so it is touched twice: it moves up when Sub goes and
    // is then looked at as a marked object of its own. The false passed below means folders go
    // without their contents.
    std::vector<CraneObjectRef> selected = {Lib().FindByKey("FOLDER_Sub#"),
                                            Lib().FindByKey("CRANE_6"), Lib().FindByKey("CRANE_7")};
    // Gives the node its marked image, so that the last check can see the image being put back.
    MarkNode(tree, N("CRANE_7"));
    RemoveSelectedObjects(Lib(), tree, selected, false);
    // The selection is emptied even though two of its three objects are still in the library.
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(Owner("FOLDER_Sub#"), "<gone>");
    EXPECT_EQ(Owner("CRANE_6"), "FOLDER_Stock#"); // listed once: stays, moved up
    EXPECT_EQ(Owner("CRANE_7"), "FOLDER_Stock#");
    // Tag holds the plain image name, so Image equal to Tag means the node is no longer shown as
    // marked.
    EXPECT_EQ(tree.node(N("CRANE_7")).Image, tree.node(N("CRANE_7")).Tag);
}

TEST_F(Editing, CopyGoesFiveLevelsDownAndPasteMapsKeys) {
    Folder("FOLDER_L0#", "Root", "L0", true);
    std::string owner = "FOLDER_L0#";
    // Each folder owns the next, giving a chain of seven from L0 down to L6.
    for (int k = 1; k <= 6; ++k) {
        std::string key = "FOLDER_L" + std::to_string(k) + "#";
        Folder(key, owner, "L" + std::to_string(k), true);
        owner = key;
    }
    Folder("FOLDER_Target#", "Root", "Target", true);
    Rebuild();
    auto clip = CopyNodes(Lib(), tree, N("FOLDER_L0#"));
    ASSERT_EQ(clip.size(), 6u); // L0 and L1..L5; L6 lies six levels below
    // Owners come before their contents in the clip, so the deepest copied folder is the last one.
    EXPECT_EQ(clip.back()->Key, "FOLDER_L5#");
    // The return value is 0 when nothing was pasted, as the crane paste test below shows.
    int last = PasteObjects(Lib(), tree, N("FOLDER_Target#"), clip);
    EXPECT_NE(last, 0);
    // A pasted folder's key loses the closing #: FOLDER_L0# becomes FOLDER_L0, which is still free
    // and needs no counter.
    EXPECT_EQ(Owner("FOLDER_L0"), "FOLDER_Target#");
    // Owners are mapped to the new keys along with the objects. If L1 kept its old owner key, the
    // copy would hang under the original L0.
    EXPECT_EQ(Owner("FOLDER_L1"), "FOLDER_L0");
    EXPECT_EQ(Owner("FOLDER_L5"), "FOLDER_L4");
    // Pasted again: the keys take counters.
    PasteObjects(Lib(), tree, N("FOLDER_Target#"), clip);
    // The clip can be used more than once. FOLDER_L0 is now taken, so the second copy becomes
    // FOLDER_L0#1, and its contents follow the new keys of that same paste, as with L3#1 inside
    // L2#1.
    EXPECT_EQ(Owner("FOLDER_L0#1"), "FOLDER_Target#");
    EXPECT_EQ(Owner("FOLDER_L3#1"), "FOLDER_L2#1");
}

TEST_F(Editing, PasteOfACraneIntoItsFolderMakesARemovableDuplicate) {
    Standard();
    auto clip = CopyNodes(Lib(), tree, N("CRANE_7"));
    PasteObjects(Lib(), tree, N("CRANE_7"), clip); // a crane node pastes into its folder
    // CRANE_7 is in use, so the copy takes the counter 1 and still names crane 7.
    EXPECT_EQ(Owner("CRANE_7#1"), "FOLDER_Stock#");
    EXPECT_TRUE(IsDuplicateDescription(Lib(), "Seven"));
    // An object removed after the copy is skipped.
    RemoveFolderObjects(Lib(), tree, "CRANE_7#1", false);
    // Removes the last listing directly from the list, which RemoveFolderObjects would have kept.
    // The clip still holds its reference to the object, so paste has to find out from the library
    // that it's gone.
    Lib().Remove(Lib().FindByKey("CRANE_7").get());
    EXPECT_EQ(PasteObjects(Lib(), tree, N("FOLDER_Other#"), clip), 0);
}

// ---- drops ----------------------------------------------------------------------

TEST_F(Editing, SingleItemDropRules) {
    // Here copy stands for the Ctrl key and fromItem tells whether the drag began on the item
    // itself. The message is compared in every case, so an empty one means the drop has to be
    // silent.
    struct Case {
        const char* what;
        const char* drag;
        const char* target;
        bool copy;
        bool fromItem;
        DropOutcome want;
        const char* message;
    };
    // Ctrl doesn't lift the rule about the parent, but it does change a drop onto the folder
    // itself: a plain drop does nothing, while a copy goes ahead for Other, which has CRANE_5#1
    // inside. Refused drops give a reason; drops with the outcome Nothing give none.
    const Case cases[] = {
        {"crane into another folder", "CRANE_7", "FOLDER_Other#", false, true, DropOutcome::Moved,
         ""},
        {"onto its parent", "CRANE_7", "FOLDER_Stock#", false, true, DropOutcome::Refused,
         "An item can't be dropped onto its parent"},
        {"onto its parent with Ctrl", "CRANE_7", "FOLDER_Stock#", true, true, DropOutcome::Refused,
         "An item can't be dropped onto its parent"},
        {"folder onto itself", "FOLDER_Sub#", "FOLDER_Sub#", false, true, DropOutcome::Nothing, ""},
        {"a folder with contents copied into itself", "FOLDER_Other#", "FOLDER_Other#", true, true,
         DropOutcome::Copied, ""},
        {"folder onto its child", "FOLDER_Stock#", "FOLDER_Sub#", false, true, DropOutcome::Refused,
         "An item can't be dropped onto one of its children"},
        {"not begun on the item", "CRANE_7", "FOLDER_Other#", false, false, DropOutcome::Refused,
         "Top level objects can't be moved"},
        {"onto a crane", "CRANE_7", "CRANE_6", false, true, DropOutcome::Nothing, ""},
        {"copy of a crane", "CRANE_7", "FOLDER_Other#", true, true, DropOutcome::Copied, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Lib().Clear();
        Standard();
        // Taken after the refill, to show below that moves and refused drops neither add nor lose
        // an object.
        const std::size_t before = Lib().size();
        std::vector<CraneObjectRef> selected;
        bool multi = false;
        DropRequest r{N(c.drag), N(c.target), c.copy, c.fromItem, false};
        DropResult res = DropOnFolder(Lib(), tree, r, selected, multi);
        EXPECT_EQ(res.outcome, c.want);
        EXPECT_EQ(res.message, c.message);
        if (c.want == DropOutcome::Moved) {
            EXPECT_EQ(Owner(c.drag), c.target);
            // The move reaches the tree without a rebuild. The text is fixed because the one Moved
            // case goes to Other; a Moved case with another target would need its own text.
            EXPECT_EQ(ParentText(tree, c.drag), "Other");
        }
        // The folder copied into itself is a Copied case too, so the crane is picked out by key.
        // The conversion to std::string compares the text; two plain char pointers would compare
        // addresses.
        if (c.want == DropOutcome::Copied && std::string(c.drag) == "CRANE_7") {
            EXPECT_EQ(Owner("CRANE_7#1"), c.target);
            EXPECT_EQ(Owner("CRANE_7"), "FOLDER_Stock#");
        }
        if (c.want != DropOutcome::Copied) {
            EXPECT_EQ(Lib().size(), before);
        }
    }
}

TEST_F(Editing, CtrlDropOfAFolderWithContentsCopiesTheWholeSubtree) {
    Standard();
    std::vector<CraneObjectRef> selected;
    bool multi = false;
    DropRequest r{N("FOLDER_Stock#"), N("FOLDER_Other#"), true, true, false};
    DropResult res = DropOnFolder(Lib(), tree, r, selected, multi);
    EXPECT_EQ(res.outcome, DropOutcome::Copied);
    // Tells the caller to build the tree again. The test does that before it reads a parent from
    // the tree.
    EXPECT_TRUE(res.rebuild);
    EXPECT_TRUE(multi); // switched on quietly
    // The same key rules as for paste: folders lose the closing # and take no counter while the
    // shorter key is free.
    EXPECT_EQ(Owner("FOLDER_Stock"), "FOLDER_Other#");
    EXPECT_EQ(Owner("FOLDER_Sub"), "FOLDER_Stock");
    EXPECT_EQ(Owner("CRANE_6#1"), "FOLDER_Sub");
    // Crane 5 already has CRANE_5 and CRANE_5#1, so its copy gets 2. Cranes 6 and 7 were listed
    // once and get 1.
    EXPECT_EQ(Owner("CRANE_5#2"), "FOLDER_Sub");
    EXPECT_EQ(Owner("CRANE_7#1"), "FOLDER_Stock");
    Rebuild();
    EXPECT_EQ(ParentText(tree, "CRANE_6#1"), "Sub");
}

TEST_F(Editing, MultipleSelectionMovesAndTheMovesThatWouldMakeARing) {
    // The three blocks below work on one library, and each starts from where the block before it
    // left the cranes.
    Standard();
    {
        std::vector<CraneObjectRef> selected = {Lib().FindByKey("CRANE_6"),
                                                Lib().FindByKey("CRANE_7")};
        bool multi = true;
        // Only CRANE_6 is named as dragged, but with multi on the whole selection moves, so
        // CRANE_7 goes along.
        DropRequest r{N("CRANE_6"), N("FOLDER_Other#"), false, true, true};
        EXPECT_EQ(DropOnFolder(Lib(), tree, r, selected, multi).outcome, DropOutcome::Moved);
        EXPECT_EQ(Owner("CRANE_6"), "FOLDER_Other#");
        EXPECT_EQ(Owner("CRANE_7"), "FOLDER_Other#");
    }
    {
        // Stock and Other marked, dropped on Sub (inside Stock): refused whole.
        std::vector<CraneObjectRef> selected = {Lib().FindByKey("FOLDER_Other#"),
                                                Lib().FindByKey("FOLDER_Stock#")};
        // Other comes first in the selection and could legally move into Sub. That it stays under
        // Root shows the whole selection is checked before the first object is moved.
        bool multi = true;
        DropRequest r{N("FOLDER_Other#"), N("FOLDER_Sub#"), false, true, true};
        DropResult res = DropOnFolder(Lib(), tree, r, selected, multi);
        EXPECT_EQ(res.outcome, DropOutcome::Refused);
        EXPECT_EQ(Owner("FOLDER_Stock#"), "Root");
        EXPECT_EQ(Owner("FOLDER_Other#"), "Root");
        Rebuild(); // and the library still builds
        // All seven objects are still reached from Root. Had Stock moved into its own subfolder,
        // the two would own each other and neither would lead back to Root.
        EXPECT_EQ(tree.Count(), 7);
    }
    {
        // The target is itself marked: the drop ends when it comes to it.
        std::vector<CraneObjectRef> selected = {
            Lib().FindByKey("CRANE_6"), Lib().FindByKey("FOLDER_Sub#"), Lib().FindByKey("CRANE_7")};
        bool multi = true;
        DropRequest r{N("CRANE_6"), N("FOLDER_Sub#"), false, true, true};
        // The objects are taken in selection order. CRANE_6 comes before the target and moves;
        // CRANE_7 comes after it and stays in Other, where the first block put it.
        DropOnFolder(Lib(), tree, r, selected, multi);
        EXPECT_EQ(Owner("CRANE_6"), "FOLDER_Sub#");
        EXPECT_EQ(Owner("CRANE_7"), "FOLDER_Other#");
    }
}

// ---- selection ----------------------------------------------------------------

TEST_F(Editing, ShiftMarksToggleTheInverseImage) {
    Standard();
    std::vector<CraneObjectRef> selected;
    ToggleNodeSelection(tree, N("CRANE_7"), selected);
    // Marking changes only the node's image, by adding "_inverse" to its plain name. The second
    // toggle takes it off and drops the object from the selection.
    EXPECT_EQ(tree.node(N("CRANE_7")).Image, "telescop_inverse");
    ASSERT_EQ(selected.size(), 1u);
    ToggleNodeSelection(tree, N("CRANE_7"), selected);
    EXPECT_EQ(tree.node(N("CRANE_7")).Image, "telescop");
    EXPECT_TRUE(selected.empty());
    // A folder and a crane are marked together, since UnmarkAll has to give each node its own
    // plain image back, "open" for this folder.
    ToggleNodeSelection(tree, N("FOLDER_Sub#"), selected);
    ToggleNodeSelection(tree, N("CRANE_6"), selected);
    UnmarkAll(tree, selected);
    EXPECT_EQ(tree.node(N("FOLDER_Sub#")).Image, "open");
    EXPECT_TRUE(selected.empty());
}

TEST_F(Editing, ACraneKeyKeepsNamingItsCraneWhenTheListChangesOrder) {
    Crane("a.cfg", 126);
    Crane("b.cfg", 126);
    // The first list gives Crane A the key CRANE_1 and Crane B the key CRANE_2.
    List({{"F", "Crane A", "a.cfg"}, {"F", "Crane B", "b.cfg"}});
    open_config();
    Rebuild();
    ASSERT_TRUE(MakeCraneCurrent(tree, N("CRANE_2")));
    EXPECT_EQ(craneChoice().CurrentCraneFile, "b.cfg");
    // The list is reordered (and a crane added in front); the saved library
    // keeps its keys.
    Crane("c.cfg", 126);
    List({{"F", "Crane C", "c.cfg"}, {"F", "Crane B", "b.cfg"}, {"F", "Crane A", "a.cfg"}});
    open_config();
    Rebuild();
    ASSERT_TRUE(MakeCraneCurrent(tree, N("CRANE_2")));
    EXPECT_EQ(craneChoice().CurrentCraneFile, "b.cfg");
    EXPECT_EQ(craneChoice().CurrentCraneDescription, "Crane B");
    // Crane B is second in both lists, so CRANE_2 alone wouldn't tell a kept key from a list
    // position. CRANE_1 does: position 1 now holds Crane C, yet the key still leads to Crane A.
    ASSERT_TRUE(MakeCraneCurrent(tree, N("CRANE_1")));
    EXPECT_EQ(craneChoice().CurrentCraneFile, "a.cfg");
    EXPECT_EQ(craneChoice().CurrentCraneDescription, "Crane A");
}

TEST_F(Editing, PlaceNewCraneClearSteps) {
    struct Case {
        std::vector<std::pair<float, float>> others;
        float x, z;
    };
    // Each step adds 50 to x and 30 to z until the place is clear. With cranes at (-15, 0) and
    // (35, 30) the new one goes on to (85, 60). The last two cases fix the limit: 49.9 away is too
    // near and brings one step, exactly 50 is far enough.
    const Case cases[] = {{{}, -15, 0},
                          {{{-15, 0}}, 35, 30},
                          {{{-15, 0}, {35, 30}}, 85, 60},
                          {{{-15, 49.9f}}, 35, 30},
                          {{{-15, 50}}, -15, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.others.size());
        // Both values are changed in place, so each case has to begin again from the starting
        // place.
        float x = -15, z = 0;
        PlaceNewCraneClear(x, z, c.others);
        EXPECT_FLOAT_EQ(x, c.x);
        EXPECT_FLOAT_EQ(z, c.z);
    }
}

TEST_F(Editing, NextWithTheSampleTowerOpensTheTowerConfigurationAfresh) {
    ASSERT_TRUE(sample::WriteSampleDataFolder(dataDir));
    BuildCraneList();
    open_config();
    Rebuild();
    int crane = 0;
    for (int i = 1; i <= tree.Count(); ++i)
        if (IsCraneKey(tree.node(i).Key) && tree.node(i).Image == "tower") crane = i;
    ASSERT_NE(crane, 0);
    ASSERT_TRUE(MakeCraneCurrent(tree, crane));
    // A base chosen for a crane before.
    craneChoice().TowerBaseIndex = 1;
    // Next must clear both the index and the file name, or this tower would start with the base of
    // an earlier crane.
    craneChoice().TowerBaseConfigFile = "TC50.cfg";
    EXPECT_EQ(CraneLibraryNext(scene(), craneData(), programValues().load),
              NextWindow::TowerConfig);
    EXPECT_EQ(craneChoice().CraneTypeCode, 300);
    EXPECT_EQ(craneChoice().TowerBaseIndex, 0);
    EXPECT_TRUE(craneChoice().TowerBaseConfigFile.empty());
    EXPECT_FLOAT_EQ(pose().TrolleyDistance, 15);
    // The sample tower goes through to its window without a message, so none of the checks
    // complained on the way.
    EXPECT_EQ(MessagesShown(), 0);
}

TEST_F(Editing, NextWithTheSampleCraneGivesTheStartingValues) {
    // The 150-ton type-126 crawler.
    ASSERT_NO_FATAL_FAILURE(MakeSampleCraneCurrent("LC150 "));
    // A swing other than the starting 180, so the check below proves that Next set it and didn't
    // just find it there.
    pose().SwingAngle = 20;
    EXPECT_EQ(CraneLibraryNext(scene(), craneData(), programValues().load),
              NextWindow::CraneConfig);
    EXPECT_EQ(craneChoice().CraneTypeCode, 126);
    EXPECT_FLOAT_EQ(pose().SwingAngle, 180);
    EXPECT_FLOAT_EQ(pose().CranePositionX, -15);
    EXPECT_FLOAT_EQ(pose().BoomAngle, 60);
    EXPECT_FLOAT_EQ(craneChoice().BoomLength, 0);
    EXPECT_EQ(MessagesShown(), 0);
}

TEST_F(Editing, NextStartsAnotherCraneFromNoneOfTheLastCranesParameters) {
    // The crawler rigged from a chart with a luffing jib on a pedestal; then
    // another crane with a chart index is chosen, and after it itself again.
    const auto chooseIndexed = [this](const std::string& name) {
        MakeSampleCraneCurrent(name);
        // The crane's entry in the crane list, with its chart index.
        auto& cd = craneData();
        // Replaces the list made while the sample crane was chosen, so it has to come after that.
        // Entry 0 is only a filler; the crane sits at index 1, which is made the current one.
        cd.CraneList.assign(2, CraneListEntry{});
        cd.CraneList[1].ConfigFile = craneChoice().CurrentCraneFile;
        cd.CraneList[1].HasChartIndex = cd.CraneList[1].UsesChartIndex = true;
        cd.CurrentCraneListIndex = 1;
        return CraneLibraryNext(scene(), craneData(), programValues().load);
    };
    // The first crane has to be chosen before the chart is written, because the chart takes its
    // configuration file from the current crane.
    ASSERT_EQ(chooseIndexed("LC150 "), NextWindow::CraneConfig);
    ChartFile luffing;
    luffing.Description = "Luffing";
    luffing.WorkingArea = "360 Deg";
    luffing.ConfigFile = craneChoice().CurrentCraneFile;
    // Sets the same five letters that are checked for 0 further down, each to a value other than
    // 0, so none of them can pass by having been 0 all along.
    luffing.ConfigCode = "L=1,U=2,Q=70,S=1,B=12";
    luffing.Rows = {{100, 30, 70, 60, 50, 20000, 1}};
    ASSERT_TRUE(WriteFileAtomic(dataDir / "LUFF.bin", WriteChart(luffing)));
    LoadChartFile("LUFF.bin", true);
    // Makes sure the chart's values really arrived; without this the zeros after the change of
    // crane would prove nothing.
    ASSERT_EQ(selectedCraneData().ConfigurationParameters.L, 1);

    ASSERT_EQ(chooseIndexed("LC110S "), NextWindow::CraneConfig);
    // A reference to the live parameters, not a copy, so the checks at the end of the test see
    // what later calls leave there.
    const auto& p = selectedCraneData().ConfigurationParameters;
    for (char letter : std::string("BLQSU"))
        EXPECT_EQ(GetConfigurationValue(p, letter), 0) << letter;

    // The same crane chosen again keeps what its chart gave it: the chart it
    // stays on is not read again.
    ForgetLoadedChart();
    // The change of crane has set the values to 0, so the chart is loaded again to have something
    // that choosing the same crane could lose.
    LoadChartFile("LUFF.bin", true);
    ASSERT_EQ(chooseIndexed("LC110S "), NextWindow::CraneConfig);
    EXPECT_EQ(p.L, 1);
    EXPECT_EQ(p.S, 1);
}

TEST_F(Editing, ACraneAddedToTheSiteStartsClearOfTheOthers) {
    ASSERT_NO_FATAL_FAILURE(MakeSampleCraneCurrent("LC150 "));
    // Crane 1 stands where a new crane starts; crane 2 is the one being placed.
    ASSERT_TRUE(SetCraneCount(2).ok());
    // The sites count from 1, so the count has to be set before entry 1 is filled in. (-15, 0) is
    // the place Next would otherwise give the new crane.
    scene().CranesOnSite[1].CranePositionX = -15;
    scene().CranesOnSite[1].CranePositionZ = 0;
    scene().CurrentCrane = 2;
    EXPECT_EQ(CraneLibraryNext(scene(), craneData(), programValues().load),
              NextWindow::CraneConfig);
    // One step from the occupied place: -15 + 50 = 35 and 0 + 30 = 30.
    EXPECT_FLOAT_EQ(pose().CranePositionX, 35);
    EXPECT_FLOAT_EQ(pose().CranePositionZ, 30);
}

TEST_F(Editing, ACraneAddedToASiteFromTheJobSpecificationStartsClearOfTheOthers) {
    ASSERT_NO_FATAL_FAILURE(MakeSampleCraneCurrent("LC150 "));
    // The lift laid out by the job specification keeps the first crane's
    // place; the crane being added must not stand in it.
    craneRoad().LiftFromJobSpec = true;
    ASSERT_TRUE(SetCraneCount(2).ok());
    scene().CranesOnSite[1].CranePositionX = 20;
    scene().CranesOnSite[1].CranePositionZ = 5;
    scene().CurrentCrane = 2;
    // The current pose is set to crane 1's exact place, so only the AddingCraneToSite flag decides
    // whether the new crane may stay there.
    pose().CranePositionX = 20;
    pose().CranePositionZ = 5;
    craneRoad().AddingCraneToSite = false;
    EXPECT_EQ(CraneLibraryNext(scene(), craneData(), programValues().load),
              NextWindow::CraneConfig);
    EXPECT_FLOAT_EQ(pose().CranePositionX, 20); // not adding: the job's place stands
    craneRoad().AddingCraneToSite = true;
    EXPECT_EQ(CraneLibraryNext(scene(), craneData(), programValues().load),
              NextWindow::CraneConfig);
    // The step starts from the job's place and not from the usual (-15, 0): 20 + 50 = 70 and 5 +
    // 30 = 35.
    EXPECT_FLOAT_EQ(pose().CranePositionX, 70);
    EXPECT_FLOAT_EQ(pose().CranePositionZ, 35);
}

TEST_F(Editing, NextStopsForAnUnknownTypeOrAMissingFile) {
    Crane("old.cfg", 150);
    craneChoice().CurrentCraneFile = "old.cfg";
    EXPECT_EQ(CraneLibraryNext(scene(), craneData(), programValues().load), NextWindow::None);
    // The message has to contain the type code, so the user can tell which type was refused.
    EXPECT_NE(LastMessage().find("150"), std::string::npos);
    craneChoice().CurrentCraneFile = "missing.cfg";
    EXPECT_EQ(CraneLibraryNext(scene(), craneData(), programValues().load), NextWindow::None);
    EXPECT_NE(LastMessage().find("missing.cfg"), std::string::npos);
    craneChoice().CurrentCraneFile = "  ";
    // The last message would still be the one about missing.cfg, so silence is shown by the count.
    // A file name of spaces counts as no crane chosen: Next opens nothing and says nothing.
    const int shown = MessagesShown();
    EXPECT_EQ(CraneLibraryNext(scene(), craneData(), programValues().load), NextWindow::None);
    EXPECT_EQ(MessagesShown(), shown);
}

} // namespace
} // namespace veltrano::test
