/*
 * Shows the crane library as a tree of folders and cranes, lets the user reorganise it, and passes
 * the chosen crane on to its configuration window. The nodes live in craneSpec().Tree1; the Qt
 * tree is only a picture of them, tied to them by the node number each item carries. Clicks and
 * keys select in the node tree first and then run Tree1_Click, which sets the controls and makes a
 * crane current. Edits go to the crane library, after which the nodes are built again and ShowTree
 * redraws them. Load has to run before a new window is shown.
 */
#include "library/ui/frmCraneSpec.h"

#include "app/ui/forms.h"
#include "app/ui/window_layout.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_messages.h"
#include "library/crane_library_build.h"
#include "library/crane_library_editing.h"
#include "library/crane_library_session.h"
#include "library/ui/frmAddNewFolder.h"
#include "library/ui/frmCraneConfig.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "search/search_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/site_cranes.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "tower/ui/frmTowerConfig.h"
#include "util/text_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDrag>
#include <QDragMoveEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace veltrano {

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
// Item data role for the node number. Qt::UserRole itself is taken by the node's key, see
// ShowTree.
constexpr int kNodeRole = Qt::UserRole + 1;

// A plain picture for a node kind when the icon file is not shipped.
QPixmap DrawnIcon(const std::string& kind) {
    // 16 by 16 is the size Inverted paints on and the size the drag picture asks for, so the
    // coordinates below are all laid out for it.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (kind == "open" || kind == "close") {
        p.setPen(QColor(120, 90, 0));
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(1, 4, 13, 10);
        p.drawRect(1, 2, 6, 2);
        if (kind == "open") {
            p.setBrush(QColor(255, 230, 140));
            p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(13, 14), QPoint(1, 14)}));
        }
    } else if (kind == "lattice") {
        p.setPen(QPen(QColor(200, 30, 30), 1.2));
        p.drawLine(2, 14, 13, 2);
        p.drawLine(4, 14, 14, 3);
        // Cross bars between the two long lines, climbing two pixels a step: k = 0 runs from
        // (2,14) to (5,12), k = 4 from (10,6) to (13,4).
        for (int k = 0; k < 5; ++k)
            p.drawLine(2 + 2 * k, 14 - 2 * k, 5 + 2 * k, 13 - 2 * k - 1);
        p.fillRect(1, 13, 7, 3, QColor(60, 60, 60));
    } else if (kind == "telescop") {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 170, 0));
        p.drawPolygon(QPolygon({QPoint(3, 11), QPoint(14, 3), QPoint(15, 5), QPoint(5, 12)}));
        p.fillRect(1, 11, 12, 3, QColor(60, 60, 60));
        p.setBrush(Qt::black);
        p.drawEllipse(2, 13, 3, 3);
        p.drawEllipse(9, 13, 3, 3);
    } else { // tower
        p.setPen(QPen(QColor(30, 60, 180), 1.2));
        p.drawLine(6, 15, 6, 2);
        p.drawLine(8, 15, 8, 2);
        p.drawLine(1, 3, 15, 3);
        p.drawLine(13, 3, 13, 8);
    }
    return pm;
}

// Makes the highlighted form of an icon. In ARGB32 the inversion can touch the colours and leave
// alpha alone, so (200,30,30) turns into (55,225,225) while transparent pixels stay transparent
// and let the dark blue ground through.
QPixmap Inverted(const QPixmap& pm) {
    QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    img.invertPixels(QImage::InvertRgb);
    QPixmap back(16, 16);
    back.fill(QColor(0, 0, 128));
    QPainter p(&back);
    p.drawImage(0, 0, img);
    return back;
}
} // namespace

// ---- the tree control -----------------------------------------------------------

CraneLibraryTreeWidget::CraneLibraryTreeWidget(frmCraneSpec* owner)
    : QTreeWidget(owner), owner_(owner) {
    setObjectName("Tree1");
    setHeaderHidden(true);
    setColumnCount(1);
    setIndentation(19);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    // The mode is DragDrop, but startDrag and dropEvent are both overridden, so Qt's own moving of
    // items never runs and the library stays the one place where nodes change.
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    // The tree scrolls by itself near its edges and opens a folder the cursor
    // rests on, as the user expects while dragging.
    setAutoScroll(true);
    setAutoScrollMargin(32);
    setAutoExpandDelay(1000);
    // Makes the tree emit customContextMenuRequested, which the window answers with
    // ShowRightClickMenu.
    setContextMenuPolicy(Qt::CustomContextMenu);
}

// Gives 0 for no item and also for an item without a number, since an empty QVariant converts to
// 0. Node numbers start at 1, so callers can test the result as "is there a node".
int CraneLibraryTreeWidget::NodeOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, kNodeRole).toInt() : 0;
}

// Remembers whether the press hit the item itself, for a drag that may follow. itemAt answers for
// the whole row, while visualItemRect leaves out the indentation, so a press beside the branch
// lines finds an item but leaves pressOnItem_ false.
void CraneLibraryTreeWidget::mousePressEvent(QMouseEvent* event) {
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    pressOnItem_ = item && visualItemRect(item).contains(event->position().toPoint());
    QTreeWidget::mousePressEvent(event);
}

void CraneLibraryTreeWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // With Ctrl or Alt held these keys keep their usual Qt meaning and go to the base class below.
    const bool choose = (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (choose && currentItem()) {
        // The highlighted node is chosen, as a click on it chooses it.
        setCurrentItem(currentItem());
        owner_->Tree1_NodeClick(NodeOf(currentItem()));
        event->accept();
        return;
    }
    // The old current item is kept so that only a key that really moved the highlight counts as a
    // click. Without this call the highlight would move while the node tree still had the former
    // node selected, because the window listens to itemClicked and that comes from the mouse
    // alone.
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    // Moving to another node selects it, and the selection is handled as
    // after a click.
    if (currentItem() && currentItem() != before) owner_->Tree1_NodeClick(NodeOf(currentItem()));
}

// Replaces Qt's version, which would delete the dragged rows itself after a move. DragNode and
// DragFromItem must be set before exec: exec returns only when the drag is over, so dropEvent and
// Tree1_OLEDragDrop have already read them by then. Tree1_OLECompleteDrag follows every drag, a
// cancelled one too.
void CraneLibraryTreeWidget::startDrag(Qt::DropActions) {
    QTreeWidgetItem* item = currentItem();
    if (!item) return;
    owner_->DragNode = NodeOf(item);
    owner_->DragFromItem = pressOnItem_;
    auto* drag = new QDrag(this);
    // The drag takes ownership of the mime data and Qt disposes of the drag object, so neither is
    // deleted here. The drop handler works from DragNode, not from these bytes.
    auto* mime = new QMimeData;
    mime->setData("application/x-veltrano-crane-node", QByteArray::number(owner_->DragNode));
    drag->setMimeData(mime);
    drag->setPixmap(item->icon(0).pixmap(16, 16));
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    owner_->Tree1_OLECompleteDrag();
}

void CraneLibraryTreeWidget::dragEnterEvent(QDragEnterEvent* event) {
    // A node number means something only within this tree, so drags from other widgets or programs
    // are turned away.
    if (event->source() == this)
        event->acceptProposedAction();
    else
        event->ignore();
}

void CraneLibraryTreeWidget::dragMoveEvent(QDragMoveEvent* event) {
    QTreeWidget::dragMoveEvent(event); // auto-scroll and auto-expand
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    const int node = NodeOf(item);
    const auto& tree = craneSpec().Tree1;
    // Overrides the verdict the base class gave on the event: only a folder with a caption takes a
    // drop. The test for node 0, the empty area below the last row, has to come first because
    // there is no node 0 to look up.
    if (node && !tree.node(node).Text.empty() && IsFolderKey(tree.node(node).Key)) {
        event->setDropAction((event->modifiers() & Qt::ControlModifier) ? Qt::CopyAction
                                                                        : Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void CraneLibraryTreeWidget::dropEvent(QDropEvent* event) {
    // Taken as a number and not as an item pointer, since the window may rebuild the tree during
    // the drop and delete all items. Ctrl counts as it stands at the moment of the drop.
    const int target = NodeOf(itemAt(event->position().toPoint()));
    const bool copy = event->modifiers() & Qt::ControlModifier;
    // The window changes the library and shows the result; the control itself
    // moves nothing.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    owner_->Tree1_OLEDragDrop(target, copy);
}

// ---- the window ---------------------------------------------------------------

frmCraneSpec::frmCraneSpec(QWidget* returnTo) : returnTo_(returnTo) {
    // CraneLibraryWindow finds an existing window by this name; with another name it would create
    // a second one on each call.
    setObjectName("frmCraneSpec");
    auto* central = new QWidget(this);
    setCentralWidget(central);
    Label1 = new QLabel(central);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFrameShape(QFrame::Box);
    Label1->setStyleSheet("background-color: rgb(0,0,128); color: rgb(224,224,224);");
    // The tree is created with the window as its argument because that is also its owner_, which
    // receives the clicks and drops. Only then does it move under the central widget for the
    // layout.
    Tree1 = new CraneLibraryTreeWidget(this);
    Tree1->setParent(central);
    Label2 = new QLabel(central);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFrameShape(QFrame::Box);
    Label2->setStyleSheet("background-color: rgb(0,0,128); color: white;");
    Label3 = new QLabel(central);
    Label3->setObjectName("Label3");
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFrameShape(QFrame::Box);
    Label3->setTextFormat(Qt::PlainText);
    Label3->setAutoFillBackground(true);
    Command1 = new QPushButton(central);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton(central);
    Command2->setObjectName("Command2");
    fmOrganize = new QFrame(central);
    // The frame starts hidden, yet its boxes are needed: they hold the multiple selection and
    // always-expand state, and the right-click menu works through them and their handlers.
    fmOrganize->hide();
    chkMultiSelect = new QCheckBox(fmOrganize);
    cmdAddFolder = new QPushButton(fmOrganize);
    cmdRenameFolder = new QPushButton(fmOrganize);
    cmdRemoveFolder = new QPushButton(fmOrganize);
    chkAlwaysExpand = new QCheckBox(fmOrganize);
    // A column centred in the window: the library's heading, the tree, the
    // chosen crane's two lines, and below them Next and Main Menu, a third
    // and two thirds across. The column is 500 pixels wide unless a caption
    // needs more; the tree takes most of the height.
    for (QLabel* l : {Label1, Label2, Label3})
        l->setMinimumHeight(17);
    Tree1->setMinimumSize(500, 200);
    for (QPushButton* b : {Command1, Command2})
        b->setMinimumSize(126, 33);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(Label1);
    column->addWidget(Tree1, 1);
    column->addSpacing(10);
    column->addWidget(Label2);
    column->addWidget(Label3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    buttons->addStretch(1);
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(10, 25, 10, 0);
    grid->setVerticalSpacing(0);
    grid->addLayout(column, 0, 1);
    // Rows share the height as 20 : 4 : 3 for the tree column, the gap above the buttons and the
    // space below them. The equal stretch of columns 0 and 2 keeps the column in the middle.
    grid->setRowStretch(0, 20);
    grid->setRowStretch(1, 4);
    grid->addLayout(buttons, 2, 0, 1, 3);
    grid->setRowStretch(3, 3);
    grid->setRowMinimumHeight(3, 20);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    BuildMenus();

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(cmdAddFolder, &QPushButton::clicked, this, [this] { cmdAddFolder_Click(); });
    connect(cmdRenameFolder, &QPushButton::clicked, this, [this] { cmdRenameFolder_Click(); });
    connect(cmdRemoveFolder, &QPushButton::clicked, this, [this] { cmdRemoveFolder_Click(); });
    // toggled also fires when code changes a box, not just the user. The quiet setters therefore
    // raise SettingCheckBoxes, which both handlers test first.
    connect(chkAlwaysExpand, &QCheckBox::toggled, this, [this] { chkAlwaysExpand_Click(); });
    connect(chkMultiSelect, &QCheckBox::toggled, this, [this] { chkMultiSelect_Click(); });
    connect(Tree1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        Tree1_NodeClick(CraneLibraryTreeWidget::NodeOf(item));
    });
    // Configuring the crane hides this window: after the double click has
    // been delivered to the tree.
    connect(
        Tree1, &QTreeWidget::itemDoubleClicked, this, [this] { Tree1_DblClick(); },
        Qt::QueuedConnection);
    // Records in the node what the user opened, so that the next ShowTree brings it back, and
    // swaps the folder picture. While ShowTree fills the tree the same signal comes from its own
    // setExpanded calls and must not be written back, hence filling_.
    connect(Tree1, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (filling_) return;
        int n = CraneLibraryTreeWidget::NodeOf(item);
        auto& tree = craneSpec().Tree1;
        if (!tree.Valid(n)) return;
        tree.node(n).Expanded = true;
        tree.node(n).Image = tree.node(n).SelectedImage = "open";
        item->setIcon(0, IconFor("open"));
    });
    connect(Tree1, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (filling_) return;
        int n = CraneLibraryTreeWidget::NodeOf(item);
        auto& tree = craneSpec().Tree1;
        if (!tree.Valid(n)) return;
        tree.node(n).Expanded = false;
        tree.node(n).Image = tree.node(n).SelectedImage = "close";
        item->setIcon(0, IconFor("close"));
    });
    connect(Tree1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { ShowRightClickMenu(pos); });
    ReturnPressesFocusedButtons(this);
    // Has to be done before the first ShowTree, which takes every item's picture from this list.
    LoadImageList();
}

void frmCraneSpec::BuildMenus() {
    // Menus and actions are created without text; SetCraneLibraryCaptions fills them in later.
    // Those not kept in a member get an object name, the only way that method can find them.
    auto* file = menuBar()->addMenu(QString());
    file->setObjectName("cranspec_file");
    auto* exitItem = file->addAction(QString());
    exitItem->setObjectName("cranspec_exit");
    connect(exitItem, &QAction::triggered, this, [this] { close(); });
    auto* go = menuBar()->addMenu(QString());
    go->setObjectName("cranspec_goto_menu");
    cranspec_next_menu = go->addAction(QString());
    connect(cranspec_next_menu, &QAction::triggered, this, [this] { Command1_Click(); });
    auto* mainMenu = go->addAction(QString());
    mainMenu->setObjectName("cranspec_main_menu");
    connect(mainMenu, &QAction::triggered, this, [this] { LeaveCraneLibrary(); });
    auto* help = menuBar()->addMenu(QString());
    help->setObjectName("cranspec_help");
    help->addSeparator();
    mnuResetCraneList = help->addAction(QString());
    connect(mnuResetCraneList, &QAction::triggered, this, [this] { mnuResetCraneList_Click(); });

    cranespec_rightclick = new QMenu(this);
    cranespec_add_new_folder = cranespec_rightclick->addAction(QString());
    cranespec_rename_folder = cranespec_rightclick->addAction(QString());
    cranespec_remove_folder = cranespec_rightclick->addAction(QString());
    cranespec_delete_entire_folder = cranespec_rightclick->addAction(QString());
    cranespec_copy = cranespec_rightclick->addAction(QString());
    cranespec_paste = cranespec_rightclick->addAction(QString());
    cranespec_sep1 = cranespec_rightclick->addSeparator();
    cranespec_always_expand = cranespec_rightclick->addAction(QString());
    cranespec_always_expand->setCheckable(true);
    connect(cranespec_add_new_folder, &QAction::triggered, this, [this] { cmdAddFolder_Click(); });
    connect(cranespec_rename_folder, &QAction::triggered, this,
            [this] { cmdRenameFolder_Click(); });
    connect(cranespec_remove_folder, &QAction::triggered, this,
            [this] { cmdRemoveFolder_Click(); });
    connect(cranespec_delete_entire_folder, &QAction::triggered, this,
            [this] { cranespec_delete_entire_folder_Click(); });
    connect(cranespec_copy, &QAction::triggered, this, [this] { cranespec_copy_Click(); });
    connect(cranespec_paste, &QAction::triggered, this, [this] { cranespec_paste_Click(); });
    // Triggering the entry flips its own tick, and this flips the box along with it; the box's
    // handler then stores the value. SetAlwaysExpandQuietly gives both the same starting value, so
    // they stay in step.
    connect(cranespec_always_expand, &QAction::triggered, this,
            [this] { chkAlwaysExpand->setChecked(!chkAlwaysExpand->isChecked()); });
}

void frmCraneSpec::SetCraneLibraryCaptions() {
    setWindowTitle(Q(SlotText(200, "Crane Specification Menu: ") + prefs().OwnerName));
    Label1->setText(Q(SlotText(201, "Please choose a crane from the following list")));
    Label2->setText(Q(SlotText(202, "Selected Crane")));
    Label3->setToolTip(Q(SlotText(212, "Selected crane")));
    Command1->setText(Q(SlotText(203, "Configure Crane")));
    Command1->setToolTip(Q(SlotText(213, "Continue crane configuration")));
    Command2->setText(Q(SlotText(162, "Cancel")));
    // The menu caption is reused as a tool tip, where an ampersand would show as a plain character
    // instead of marking a shortcut.
    Command2->setToolTip(Q(StripAmpersand(SlotText(35, "&Main Menu"))));
    chkMultiSelect->setText(Q(SlotText(1549, "&Multiple Selection")));
    cmdAddFolder->setText(Q(SlotText(1550, "&Add New Folder")));
    cmdRenameFolder->setText(Q(SlotText(1551, "&Rename Folder")));
    cmdRemoveFolder->setText(Q(SlotText(1552, "Remo&ve Folder")));
    chkAlwaysExpand->setText(Q(SlotText(1555, "Always E&xpand")));
    // Needs the menus from BuildMenus. The actions further down belong to the menus and not to the
    // bar itself, so that search goes through all levels.
    auto menus = menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    for (QMenu* m : menus) {
        if (m->objectName() == "cranspec_file") m->setTitle(Q(SlotText(17, "&File")));
        if (m->objectName() == "cranspec_goto_menu") m->setTitle(Q(SlotText(34, "&Goto")));
        if (m->objectName() == "cranspec_help") m->setTitle(Q(SlotText(81, "&Help")));
    }
    for (QAction* a : menuBar()->findChildren<QAction*>()) {
        if (a->objectName() == "cranspec_exit")
            a->setText(Q(SlotText(33, "E&xit Kestrand Veltrano")));
        if (a->objectName() == "cranspec_main_menu") a->setText(Q(SlotText(35, "&Main Menu")));
    }
    cranspec_next_menu->setText(Q(SlotText(204, "&Configure Crane")));
    mnuResetCraneList->setText(Q(SlotText(1676, "&Reset Crane List")));
    cranespec_add_new_folder->setText(Q(SlotText(1550, "&Add New Folder")));
    cranespec_rename_folder->setText(Q(SlotText(1551, "&Rename Folder")));
    cranespec_remove_folder->setText(Q(SlotText(1552, "Remo&ve Folder")));
    cranespec_delete_entire_folder->setText(Q(SlotText(1554, "Delete &Entire Folder")));
    cranespec_copy->setText(Q(SlotText(42, "&Copy")));
    cranespec_paste->setText(Q(SlotText(43, "&Paste")));
    cranespec_always_expand->setText(Q(SlotText(1555, "Always E&xpand")));
}

// Fills the list in pairs, a normal and an inverse picture for each kind: "close" comes from
// icons/Close_true.ico and "close_inverse" from icons/Close_true_inverse.ico. A missing or
// unreadable file leaves a null pixmap and is replaced by a drawing. The normal picture must be
// settled first, since a missing inverse is derived from it.
void frmCraneSpec::LoadImageList() {
    const std::pair<const char*, const char*> files[] = {{"lattice", "lattice_true"},
                                                         {"telescop", "telescop_true"},
                                                         {"close", "Close_true"},
                                                         {"open", "Open_true"},
                                                         {"tower", "tower_true"}};
    for (const auto& [key, file] : files) {
        QPixmap normal, inverse;
        if (auto p = FindPathNoCase(ProgramFolder(), std::string("icons/") + file + ".ico"))
            normal.load(Q(p->string()));
        if (auto p = FindPathNoCase(ProgramFolder(), std::string("icons/") + file + "_inverse.ico"))
            inverse.load(Q(p->string()));
        if (normal.isNull()) normal = DrawnIcon(key);
        if (inverse.isNull()) inverse = Inverted(normal);
        ImageList1[key] = QIcon(normal);
        ImageList1[std::string(key) + "_inverse"] = QIcon(inverse);
    }
}

QIcon frmCraneSpec::IconFor(const std::string& key) const {
    // Looked up with find, so an unknown key gives an empty icon and adds nothing to the list.
    auto it = ImageList1.find(key);
    return it == ImageList1.end() ? QIcon() : it->second;
}

void frmCraneSpec::Load() {
    // Puts the window and the shared selection state at their starting point. Next stays disabled,
    // as button and as menu entry, until Tree1_Click has made a crane current. Filling the tree
    // comes last, after the marked objects and the multiple selection have been cleared.
    auto& spec = craneSpec();
    CraneChoice& choice = craneChoice();
    liftProject().Search.SearchResultsAvailable = false;
    SetCraneLibraryCaptions();
    cranspec_next_menu->setEnabled(false);
    // The window takes the design window's size (at least the 800 x 560 it
    // was drawn for), as the other main windows do.
    const int menuH = menuBar()->sizeHint().height();
    // Twips to pixels, with a divisor of at least 1 against division by zero: 15360 twips at 15
    // per pixel give 1024, while 9000 give 600 and are raised to 800.
    const int W = std::max(800, app().MainWindowWidth / std::max<int>(1, app().TwipsPerPixelX));
    // The menu bar is taken off before the minimum applies and added again in resize. With a 22
    // pixel bar, 11520 twips at 15 per pixel give 768 - 22 = 746 and a window of 768; 7500 give
    // 478, raised to 560, and a window of 582.
    const int H =
        std::max(560, app().MainWindowHeight / std::max<int>(1, app().TwipsPerPixelY) - menuH);
    resize(W, H + menuH);
    CenterOverCurrentForm(this);
    Command1->setEnabled(false);
    Command2->setEnabled(true);

    choice.CurrentCraneDescription.clear();
    spec.InitialCraneFile = choice.CurrentCraneFile;
    FindCurrentCraneIndex();
    Label3->setText(QString());
    spec.SelectedObjects.clear();
    SetMultiSelect(false, true);
    craneRoad().NewCraneSelection = 1;
    open_config();
    Open_Config_For_Tree();
}

// Builds the nodes anew and shows them; the editing commands end here. Node numbers and item
// pointers taken before the call must not be used after it.
void frmCraneSpec::Open_Config_For_Tree() {
    // The qualification matters: without it the name would mean this member function and not the
    // free one that builds the nodes.
    const int r = veltrano::Open_Config_For_Tree(craneSpec().Tree1);
    SetAlwaysExpandQuietly(false);
    // Selected before ShowTree, because ShowTree copies the selection from the nodes to the
    // control.
    if (r > 0) craneSpec().Tree1.Select(r);
    ShowTree();
    if (Tree1->topLevelItemCount() > 0) Tree1->scrollToItem(Tree1->topLevelItem(0));
}

// Deletes all items and creates them again from the nodes. The control's current item is set
// without any click handling, so a caller that wants the buttons to follow calls Tree1_Click
// afterwards.
void frmCraneSpec::ShowTree() {
    const auto& tree = craneSpec().Tree1;
    filling_ = true;
    Tree1->clear();
    // One slot more than there are nodes, as numbers run from 1 and slot 0 stays null.
    std::vector<QTreeWidgetItem*> items(static_cast<std::size_t>(tree.Count()) + 1, nullptr);
    for (int i : tree.DisplayOrder()) {
        const auto& n = tree.node(i);
        // Relies on DisplayOrder giving a parent before its children. Otherwise the slot would
        // still be null and the child would land at the top level.
        QTreeWidgetItem* parent = n.Parent ? items[static_cast<std::size_t>(n.Parent)] : nullptr;
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(Tree1);
        item->setText(0, Q(n.Text));
        item->setIcon(0, IconFor(n.Image));
        item->setData(0, kNodeRole, i);
        item->setData(0, Qt::UserRole, Q(n.Key));
        items[static_cast<std::size_t>(i)] = item;
    }
    // A second pass, so that expanding and selecting happen when every item already stands under
    // its parent. Nodes that were not in the display order have no item and are skipped.
    for (int i = 1; i <= tree.Count(); ++i)
        if (auto* item = items[static_cast<std::size_t>(i)]) {
            item->setExpanded(tree.node(i).Expanded);
            if (tree.node(i).Selected) Tree1->setCurrentItem(item);
        }
    filling_ = false;
}

// Searches the whole tree and gives null when no item carries the number, which callers have to
// check.
QTreeWidgetItem* frmCraneSpec::ItemOfNode(int index) const {
    for (QTreeWidgetItemIterator it(Tree1); *it; ++it)
        if (CraneLibraryTreeWidget::NodeOf(*it) == index) return *it;
    return nullptr;
}

// Sets the mode and its box together. Quietly means the box's handler returns at once, so no node
// is marked or unmarked; otherwise a change of the box runs that handler. setChecked calls it
// directly, so the flag can be lowered straight after.
void frmCraneSpec::SetMultiSelect(bool on, bool quietly) {
    auto& spec = craneSpec();
    if (quietly) spec.SettingCheckBoxes = true;
    spec.MultiSelect = on;
    chkMultiSelect->setChecked(on);
    if (quietly) spec.SettingCheckBoxes = false;
}

// Shows a folder's setting without storing it. Without the flag the box's handler would write the
// value into the library entry of the node selected at that moment.
void frmCraneSpec::SetAlwaysExpandQuietly(bool on) {
    auto& spec = craneSpec();
    spec.SettingCheckBoxes = true;
    spec.AlwaysExpandBox = on;
    chkAlwaysExpand->setChecked(on);
    cranespec_always_expand->setChecked(on);
    spec.SettingCheckBoxes = false;
}

void frmCraneSpec::chkMultiSelect_Click() {
    auto& spec = craneSpec();
    if (spec.SettingCheckBoxes) return;
    spec.MultiSelect = chkMultiSelect->isChecked();
    auto& tree = spec.Tree1;
    // Leaving the mode clears every mark. Entering it makes the node already selected the first
    // marked one, provided the library has an entry for its key.
    if (!spec.MultiSelect) {
        UnmarkAll(tree, spec.SelectedObjects);
    } else {
        int sel = tree.SelectedIndex();
        if (sel == 0) return;
        if (auto lib = craneLibraryModel().CraneLibrary.FindByKey(tree.node(sel).Key)) {
            spec.SelectedObjects.push_back(lib);
            MarkNode(tree, sel);
        }
    }
    for (int i = 1; i <= tree.Count(); ++i)
        if (auto* item = ItemOfNode(i)) item->setIcon(0, IconFor(tree.node(i).Image));
}

void frmCraneSpec::Tree1_NodeClick(int index) {
    // The selection must reach the node tree first, because Tree1_Click takes its node from there
    // and not from the control.
    craneSpec().Tree1.Select(index);
    Tree1_Click();
}

void frmCraneSpec::SetControlsFor(int index) {
    auto& spec = craneSpec();
    const auto& tree = spec.Tree1;
    const bool multi = spec.MultiSelect;
    const bool crane = IsCraneKey(tree.node(index).Key);
    auto lib = craneLibraryModel().CraneLibrary.FindByKey(tree.node(index).Key);
    // A crane may be removed here only when its description occurs more than once. So a folder
    // allows renaming and removing, a crane with a duplicate only removing, and any other crane
    // neither.
    const bool duplicate =
        crane && IsDuplicateDescription(craneLibraryModel().CraneLibrary, tree.node(index).Text);
    if (multi) {
        cmdRenameFolder->setEnabled(false);
        cmdRemoveFolder->setEnabled(true);
        cmdRemoveFolder->setText("Remove");
        chkAlwaysExpand->setEnabled(false);
        // Quietly, or the marked folder would lose its stored setting just because the box is
        // cleared.
        SetAlwaysExpandQuietly(false);
        cranespec_always_expand->setVisible(false);
        cranespec_sep1->setVisible(false);
        return;
    }
    cmdRenameFolder->setEnabled(!crane);
    cmdRemoveFolder->setEnabled(!crane || duplicate);
    cmdRemoveFolder->setText(
        Q(crane ? SlotText(1553, "Remove &Duplicate") : SlotText(1552, "Remo&ve Folder")));
    chkAlwaysExpand->setEnabled(!crane);
    // lib can be null for a key the library does not know; the box then shows as off.
    SetAlwaysExpandQuietly(!crane && lib && lib->AlwaysExpand);
    cranespec_always_expand->setVisible(!crane);
    cranespec_sep1->setVisible(!crane);
    cranespec_rename_folder->setEnabled(!crane);
    cranespec_remove_folder->setEnabled(!crane || duplicate);
    cranespec_remove_folder->setText(
        Q(crane ? SlotText(1553, "Remove &Duplicate") : SlotText(1552, "Remo&ve Folder")));
    cranespec_delete_entire_folder->setEnabled(!crane);
    // Only the disabling is done here. For a crane Tree1_Click enables the button, after
    // MakeCraneCurrent has succeeded.
    if (!crane) Command1->setEnabled(false);
}

void frmCraneSpec::Tree1_Click() {
    auto& spec = craneSpec();
    auto& tree = spec.Tree1;
    // Shift starts the mode quietly because the toggle below marks the clicked node itself. A
    // click without Shift ends it, this time through the box's handler so that the marks go.
    if (QApplication::keyboardModifiers() & Qt::ShiftModifier)
        SetMultiSelect(true, true);
    else if (spec.MultiSelect)
        chkMultiSelect->setChecked(false); // its click handling unmarks every node
    if (tree.Count() == 0) return;
    int index = tree.SelectedIndex();
    // With nothing selected the first node stands in; the count test above guarantees that it
    // exists.
    if (index == 0) index = 1;
    if (spec.MultiSelect) {
        ToggleNodeSelection(tree, index, spec.SelectedObjects);
        SetControlsFor(index);
        for (int i = 1; i <= tree.Count(); ++i)
            if (auto* item = ItemOfNode(i)) item->setIcon(0, IconFor(tree.node(i).Image));
        return;
    }
    SetControlsFor(index);
    if (!IsCraneKey(tree.node(index).Key)) return;
    // If the crane cannot be made current, the label and the Next button keep their former state.
    if (!MakeCraneCurrent(tree, index)) return;
    Label3->setText(Q(craneChoice().CurrentCraneDescription));
    Command1->setEnabled(true);
    cranspec_next_menu->setEnabled(true);
}

void frmCraneSpec::Tree1_DblClick() {
    const auto& tree = craneSpec().Tree1;
    int sel = tree.SelectedIndex();
    // A double click on a folder does nothing here; opening and closing it is left to the tree
    // control.
    if (sel && IsCraneKey(tree.node(sel).Key)) Command1_Click();
}

void frmCraneSpec::ShowRightClickMenu(const QPoint& pos) {
    auto& tree = craneSpec().Tree1;
    int node = CraneLibraryTreeWidget::NodeOf(Tree1->itemAt(pos));
    // A right click does not emit itemClicked, so the node under the cursor is selected here
    // before the menu opens. A node already selected is left alone, as another Tree1_Click would
    // toggle its mark or end the multiple selection.
    if (node && !tree.node(node).Selected) {
        tree.Select(node);
        Tree1->setCurrentItem(Tree1->itemAt(pos));
        Tree1_Click();
    }
    // Over the empty area the menu applies to the node selected before; with none selected it does
    // not open. The position is relative to the viewport, so the viewport has to convert it.
    if (tree.SelectedIndex()) cranespec_rightclick->popup(Tree1->viewport()->mapToGlobal(pos));
}

void frmCraneSpec::keyPressEvent(QKeyEvent* event) {
    // Not quiet on purpose: the box's handler marks the node already selected, so it belongs to
    // the group before the next one is clicked. Further keys with Shift held change nothing, as
    // the box is already checked.
    if (event->modifiers() & Qt::ShiftModifier) chkMultiSelect->setChecked(true);
    QMainWindow::keyPressEvent(event);
}

// ---- organising ----------------------------------------------------------------

void frmCraneSpec::cmdAddFolder_Click() {
    // The dialog receives the number of the selected node, 0 if there is none. The tree is rebuilt
    // afterwards whatever the user did in the dialog.
    frmAddNewFolder dialog(this);
    const auto& tree = craneSpec().Tree1;
    int sel = tree.SelectedIndex();
    dialog.SelectedNode = sel;
    dialog.PrepareToShow(this);
    Open_Config_For_Tree();
}

void frmCraneSpec::cmdRenameFolder_Click() {
    const auto& tree = craneSpec().Tree1;
    int sel = tree.SelectedIndex();
    // Tested again because the button and the menu entry both lead here, and cranes have no folder
    // name to change.
    if (sel == 0 || IsCraneKey(tree.node(sel).Key)) return;
    RenameFolder(craneLibraryModel().CraneLibrary, tree, sel);
    Open_Config_For_Tree();
}

void frmCraneSpec::cmdRemoveFolder_Click() {
    auto& spec = craneSpec();
    auto& tree = spec.Tree1;
    // True means that what lies below the folder goes as well. It is asked for by the Delete
    // Entire Folder entry or by holding Ctrl during the command.
    const bool subtree =
        spec.DeleteEntireFolderChosen || (QApplication::keyboardModifiers() & Qt::ControlModifier);
    if (!spec.MultiSelect) {
        int sel = tree.SelectedIndex();
        if (sel == 0) return;
        RemoveFolderObjects(craneLibraryModel().CraneLibrary, tree, tree.node(sel).Key, subtree);
        // The marked objects are dropped so that none of them refers to something just removed.
        // Tree1_Click then sets the controls for the node now selected, before the nodes are built
        // anew.
        spec.SelectedObjects.clear();
        ShowTree();
        Tree1_Click();
    } else {
        RemoveSelectedObjects(craneLibraryModel().CraneLibrary, tree, spec.SelectedObjects,
                              subtree);
    }
    Open_Config_For_Tree();
}

void frmCraneSpec::cranespec_delete_entire_folder_Click() {
    // The flag is how the choice reaches cmdRemoveFolder_Click, which takes no argument. It must
    // be lowered again, or the next plain removal would take the whole subtree too.
    craneSpec().DeleteEntireFolderChosen = true;
    cmdRemoveFolder_Click();
    craneSpec().DeleteEntireFolderChosen = false;
}

void frmCraneSpec::chkAlwaysExpand_Click() {
    auto& spec = craneSpec();
    if (spec.SettingCheckBoxes) return;
    spec.AlwaysExpandBox = chkAlwaysExpand->isChecked();
    auto& tree = spec.Tree1;
    int sel = tree.SelectedIndex();
    if (sel == 0) return;
    auto lib = craneLibraryModel().CraneLibrary.FindByKey(tree.node(sel).Key);
    if (!lib) return;
    // Written straight into the library entry. Switching on also opens the folder at once, and the
    // itemExpanded handler records that in the node; switching off leaves the folder as it stands.
    lib->AlwaysExpand = spec.AlwaysExpandBox;
    if (lib->AlwaysExpand)
        if (auto* item = ItemOfNode(sel)) item->setExpanded(true);
}

// Fills the library's own clipboard in the shared state, not the system one: the marked objects in
// multiple selection, otherwise what CopyNodes makes of the selected node.
void frmCraneSpec::cranespec_copy_Click() {
    auto& spec = craneSpec();
    if (spec.MultiSelect)
        spec.CraneClipboard = spec.SelectedObjects;
    else
        spec.CraneClipboard =
            CopyNodes(craneLibraryModel().CraneLibrary, spec.Tree1, spec.Tree1.SelectedIndex());
}

void frmCraneSpec::cranespec_paste_Click() {
    auto& spec = craneSpec();
    // The selected node is the place to paste at, so without a selection nothing happens.
    int sel = spec.Tree1.SelectedIndex();
    if (sel == 0) return;
    PasteObjects(craneLibraryModel().CraneLibrary, spec.Tree1, sel, spec.CraneClipboard);
    ShowTree();
    Tree1_Click();
    Open_Config_For_Tree();
}

void frmCraneSpec::mnuResetCraneList_Click() {
    if (MsgBox(ProgramText(ProgramTextId::ResetCraneListQuestion), mb::YesNo,
               ProgramText(ProgramTextId::ResetCraneListTitle)) != mb::Yes)
        return;
    // Set before open_config runs, and the nodes are then built from the outcome. Any answer but
    // Yes has already left with nothing changed.
    craneSpec().RebuildRequest = true;
    open_config();
    Open_Config_For_Tree();
}

// ---- drag and drop -------------------------------------------------------------

void frmCraneSpec::Tree1_OLEDragDrop(int target, bool copy) {
    // Passes the drag noted by startDrag and the drop target to DropOnFolder, then shows as much
    // as the result calls for: a message when refused, nothing when nothing happened, new nodes
    // when a rebuild is asked for, otherwise just a redraw.
    auto& spec = craneSpec();
    DropRequest r;
    r.dragNode = DragNode;
    r.target = target;
    r.copy = copy;
    r.dragFromItem = DragFromItem;
    DropResult res = DropOnFolder(craneLibraryModel().CraneLibrary, spec.Tree1, r,
                                  spec.SelectedObjects, spec.MultiSelect);
    // The drop can change the mode, so the box is brought into line afterwards. Quietly, because
    // its handler would mark or unmark nodes on its own.
    if (spec.MultiSelect != chkMultiSelect->isChecked()) SetMultiSelect(spec.MultiSelect, true);
    if (res.outcome == DropOutcome::Refused) {
        MsgBox(res.message, mb::OKOnly);
        return;
    }
    if (res.outcome == DropOutcome::Nothing) return;
    if (res.rebuild) {
        Open_Config_For_Tree();
        return;
    }
    ShowTree();
    if (!spec.MultiSelect) Tree1_Click();
}

void frmCraneSpec::Tree1_OLECompleteDrag() {
    auto& spec = craneSpec();
    // Runs once the drop has been handled, and also when the drag was given up. The items are
    // looked up afresh, since a drop may have replaced them.
    UnmarkAll(spec.Tree1, spec.SelectedObjects);
    for (int i = 1; i <= spec.Tree1.Count(); ++i)
        if (auto* item = ItemOfNode(i)) item->setIcon(0, IconFor(spec.Tree1.node(i).Image));
}

// ---- Next and Back ----------------------------------------------------------------

void frmCraneSpec::Command1_Click() {
    // The window is disabled while the crane is prepared, so a second click cannot start the step
    // again. Cursor and window are restored before the next window opens, because with
    // NextWindow::None the user stays here. Each override cursor needs its own restore.
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    NextWindow which = CraneLibraryNext(scene(), craneData(), programValues().load);
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    OpenNextWindow(which);
}

void frmCraneSpec::OpenNextWindow(NextWindow which) {
    if (which == NextWindow::None) return;
    if (which == NextWindow::TowerConfig) {
        NextWindowShown = frmTowerConfig::OpenFromLibrary(this);
        hide();
        return;
    }
    // Whatever is neither None nor TowerConfig leads to the crane configuration. The new window is
    // shown before this one hides, so there is no moment without a window.
    auto* w = new frmCraneConfig(this);
    NextWindowShown = w;
    w->show();
    forms().CurrentForm = w;
    hide();
}

void frmCraneSpec::Command2_Click() {
    LeaveCraneLibrary();
}

// Brings back the window the user came from, without touching this one; hiding or closing is up to
// the caller. When a crane was being added to the site, the lift view returns and returnTo_ is not
// used. Otherwise returnTo_ is shown, and if it is null nothing is.
void frmCraneSpec::ReturnFromLibrary() {
    if (craneRoad().AddingCraneToSite) {
        // The crane being added was not chosen: its slot goes again and the
        // lift view comes back with crane 1.
        if (Status st = DropAddedCraneSlot(); !st)
            MsgBox(st.error().description, mb::Exclamation);
        else
            SelectCrane(1);
        frmLiftDisplay::ShowAll();
        return;
    }
    if (returnTo_) {
        returnTo_->show();
        forms().CurrentForm = returnTo_;
    }
}

// Hides and does not close: close() would lead to closeEvent and run ReturnFromLibrary a second
// time. The hidden window stays alive, so CraneLibraryWindow can find it again.
void frmCraneSpec::LeaveCraneLibrary() {
    ReturnFromLibrary();
    hide();
}

void frmCraneSpec::closeEvent(QCloseEvent* event) {
    // The File menu's exit entry also arrives here through close(). After the event is accepted, a
    // window made by CraneLibraryWindow is deleted, as it carries WA_DeleteOnClose.
    ReturnFromLibrary();
    event->accept();
}

// Gives the window passed in, else an existing library window even if hidden, else a new one. Only
// a new one is loaded here; a found one keeps its state. The main menu met during the search
// becomes the window to return to, or null if there is none.
QWidget* CraneLibraryWindow(QWidget* given) {
    if (given) return given;
    QWidget* menu = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "frmCraneSpec") return w;
        if (w->objectName() == "frmMainMenu") menu = w;
    }
    auto* library = new frmCraneSpec(menu);
    library->setAttribute(Qt::WA_DeleteOnClose);
    library->Load();
    return library;
}

void ShowCraneLibraryWindow(QWidget* given) {
    QWidget* library = CraneLibraryWindow(given);
    // Needed for a found window too, since leaving the library only hides it.
    library->show();
    forms().CurrentForm = library;
}

} // namespace veltrano
