#pragma once
// The crane library window: the user's folders and cranes as a tree, their
// organising commands, and the way on to the chosen crane's configuration.
#include "library/crane_library_selection.h"

#include <map>
#include <QMainWindow>
#include <QPointer>
#include <QTreeWidget>
#include <string>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace veltrano {

class frmCraneSpec;

// The library tree: drags start by themselves, every drop goes to the window.
class CraneLibraryTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit CraneLibraryTreeWidget(frmCraneSpec* owner);
    // The node index an item shows, 0 for none.
    static int NodeOf(const QTreeWidgetItem* item);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The keys choose as a click does: a move to another node, and Return
    // or Space on the highlighted one.
    void keyPressEvent(QKeyEvent* event) override;

private:
    frmCraneSpec* owner_;
    bool pressOnItem_ = false;
};

class frmCraneSpec : public QMainWindow {
    Q_OBJECT
public:
    // `returnTo` is shown again by Back and Main Menu.
    explicit frmCraneSpec(QWidget* returnTo = nullptr);

    // The window's Load: captions, layout, the library read and the tree built.
    void Load();
    void Open_Config_For_Tree();
    // Shows the library tree as it stands in the model.
    void ShowTree();
    QTreeWidgetItem* ItemOfNode(int index) const;

    // Events.
    void Tree1_Click();
    void Tree1_NodeClick(int index);
    void Tree1_DblClick();
    void Command1_Click(); // Next
    void Command2_Click(); // Back
    void cmdAddFolder_Click();
    void cmdRenameFolder_Click();
    void cmdRemoveFolder_Click();
    void cranespec_delete_entire_folder_Click();
    void cranespec_copy_Click();
    void cranespec_paste_Click();
    void chkAlwaysExpand_Click();
    void chkMultiSelect_Click();
    void mnuResetCraneList_Click();
    // A drop of the dragged node on the folder node `target`.
    void Tree1_OLEDragDrop(int target, bool copy);
    void Tree1_OLECompleteDrag();

    QLabel* Label1 = nullptr;
    CraneLibraryTreeWidget* Tree1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QFrame* fmOrganize = nullptr;
    QCheckBox* chkMultiSelect = nullptr;
    QPushButton* cmdAddFolder = nullptr;
    QPushButton* cmdRenameFolder = nullptr;
    QPushButton* cmdRemoveFolder = nullptr;
    QCheckBox* chkAlwaysExpand = nullptr;
    QMenu* cranespec_rightclick = nullptr;
    QAction* cranspec_next_menu = nullptr;
    QAction* cranespec_add_new_folder = nullptr;
    QAction* cranespec_rename_folder = nullptr;
    QAction* cranespec_remove_folder = nullptr;
    QAction* cranespec_delete_entire_folder = nullptr;
    QAction* cranespec_copy = nullptr;
    QAction* cranespec_paste = nullptr;
    QAction* cranespec_sep1 = nullptr;
    QAction* cranespec_always_expand = nullptr;
    QAction* mnuResetCraneList = nullptr;

    int DragNode = 0;
    bool DragFromItem = false;
    // The window opened by the last Next (the configuration step).
    QPointer<QWidget> NextWindowShown;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetCraneLibraryCaptions();
    void BuildMenus();
    void SetMultiSelect(bool on, bool quietly);
    void SetAlwaysExpandQuietly(bool on);
    void SetControlsFor(int index);
    void ShowRightClickMenu(const QPoint& pos);
    QIcon IconFor(const std::string& key) const;
    void LoadImageList();
    void LeaveCraneLibrary();
    // Back and the close box: to the lift view (dropping a crane being
    // added) or to the window the library was opened from.
    void ReturnFromLibrary();
    void OpenNextWindow(NextWindow which);

    QPointer<QWidget> returnTo_;
    std::map<std::string, QIcon> ImageList1;
    bool filling_ = false;
};

// The crane library a configuration window goes back to: the one given, else
// the one the program has open, else a new one over the main menu, so that
// leaving a configuration never leaves the user without a window.
QWidget* CraneLibraryWindow(QWidget* given);
// That library shown as the current window.
void ShowCraneLibraryWindow(QWidget* given);

} // namespace veltrano
