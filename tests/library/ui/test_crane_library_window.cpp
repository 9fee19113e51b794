// The crane library window offscreen: the sample crane picked and taken on to
// the configuration step, a crane dragged into another folder, and a picture.
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "library/crane_library_model.h"
#include "library/crane_library_session.h"
#include "library/ui/frmCraneConfig.h"
#include "library/ui/frmCraneSpec.h"
#include "sample_data.h"
#include "support/test_env.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

// Goes through the items at every depth and compares the whole text, unlike the LC150 searches
// below, which accept a part of it. Gives the first match, or null when there is none, so callers
// check the result before using it.
QTreeWidgetItem* ItemWithText(QTreeWidget* tree, const QString& text) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == text) return *it;
    return nullptr;
}

} // namespace

class TestCraneLibraryWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    fs::path dataDir;

private slots:
    // Qt Test runs this before each test function, so each starts with its own folder and crane
    // list. The environment comes first because the data folder lies under its root, and DataDir
    // is set before the list is built.
    void init() {
        env = std::make_unique<test::TestEnv>();
        dataDir = env->root() / "data";
        fs::create_directories(dataDir);
        QVERIFY(sample::WriteSampleDataFolder(dataDir));
        craneData().DataDir = dataDir.string();
        BuildCraneList();
    }
    void cleanup() { env.reset(); }

    void picksTheSampleCraneAndReachesTheConfigurationStep() {
        // Declared before the window that is given its address, so it is destroyed after it.
        QWidget menu;
        frmCraneSpec w(&menu);
        w.Load();
        w.show();
        QVERIFY(!w.Command1->isEnabled());
        QTreeWidgetItem* crane = nullptr;
        for (QTreeWidgetItemIterator it(w.Tree1); *it; ++it)
            if ((*it)->text(0).contains("LC150")) crane = *it;
        QVERIFY(crane);
        // The item may lie under a closed folder or outside the view. Scrolling opens its parents
        // and brings it into sight, so that the rectangle below is a place that can be clicked.
        w.Tree1->scrollToItem(crane);
        // visualItemRect is in the viewport's coordinates, so the click goes to the viewport and
        // not to the tree itself.
        QTest::mouseClick(w.Tree1->viewport(), Qt::LeftButton, {},
                          w.Tree1->visualItemRect(crane).center());
        QVERIFY(w.Command1->isEnabled());
        QVERIFY(w.Label3->text().contains("LC150"));
        QCOMPARE(QString::fromStdString(craneChoice().CurrentCraneFile).toLower(),
                 QString("lc150.cfg"));

        const fs::path shots = test::ScreensDir() / "library";
        fs::create_directories(shots);
        QVERIFY(w.grab().save(QString::fromStdString((shots / "crane_library.png").string())));

        w.Command1->click();
        QVERIFY(w.NextWindowShown);
        // The cast gives null for a window of another class, so the next check also proves which
        // window came up.
        auto* config = qobject_cast<frmCraneConfig*>(w.NextWindowShown.data());
        QVERIFY(config);
        QVERIFY(config->isVisible());
        QVERIFY(!w.isVisible());
        QCOMPARE(craneChoice().CraneTypeCode, std::int16_t(126));
        config->Command2->click();
        QVERIFY(w.isVisible());
    }

    void dragsACraneIntoAnotherFolder() {
        frmCraneSpec w;
        w.Load();
        // A folder of the user's own to drop into.
        auto folder = std::make_shared<CraneLibraryNode>();
        folder->Key = "FOLDER_Mine#";
        folder->OwnerKey = "Root";
        folder->Description = "Mine";
        QVERIFY(craneLibraryModel().CraneLibrary.Add(folder));
        // The folder was added to the model after Load, so the tree is filled again before its
        // item is looked up.
        w.Open_Config_For_Tree();
        w.show();
        QTreeWidgetItem* crane = nullptr;
        for (QTreeWidgetItemIterator it(w.Tree1); *it; ++it)
            if ((*it)->text(0).contains("LC150")) crane = *it;
        QVERIFY(crane);
        QTreeWidgetItem* mine = ItemWithText(w.Tree1, "Mine");
        QVERIFY(mine);
        // The drag as the tree starts it, then the drop the window takes.
        w.DragNode = CraneLibraryTreeWidget::NodeOf(crane);
        QVERIFY(w.DragNode > 0);
        // Copied before the drop, so that the crane can be found in the model afterwards without
        // its old node number.
        const std::string movedKey = craneSpec().Tree1.node(w.DragNode).Key;
        w.DragFromItem = true;
        w.Tree1_OLEDragDrop(CraneLibraryTreeWidget::NodeOf(mine), false);
        w.Tree1_OLECompleteDrag();
        // Looked up afresh after the drop instead of using the earlier item pointer.
        mine = ItemWithText(w.Tree1, "Mine");
        QVERIFY(mine);
        QCOMPARE(mine->childCount(), 1);
        QVERIFY(mine->child(0)->text(0).contains("LC150"));
        auto moved = craneLibraryModel().CraneLibrary.FindByKey(movedKey);
        QVERIFY(moved);
        QCOMPARE(QString::fromStdString(moved->OwnerKey), QString("FOLDER_Mine#"));

        // Dropped onto the folder that now holds it: refused with its message.
        w.DragNode = CraneLibraryTreeWidget::NodeOf(mine->child(0));
        w.Tree1_OLEDragDrop(CraneLibraryTreeWidget::NodeOf(mine), false);
        QVERIFY(!env->dialogs().shown.empty());
        QCOMPARE(QString::fromStdString(env->dialogs().shown.back().prompt),
                 QString("An item can't be dropped onto its parent"));
    }
};

QTEST_MAIN(TestCraneLibraryWindow)
#include "test_crane_library_window.moc"
