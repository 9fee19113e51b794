/*
 * Fills the dialog from the crane library, works out which folder the new one belongs in and
 * passes the typed name to AddNewFolder. Prepare reads SelectedNode, so the caller sets it first;
 * from there and from later clicks in the list the parent folder ends up in OwnerFolder.
 * cmdDone_Click sends OwnerFolder on together with the choice between top level and subfolder.
 */
#include "library/ui/frmAddNewFolder.h"

#include "library/crane_library_editing.h"
#include "library/crane_library_session.h"
#include "text/program_texts.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/text_edit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace veltrano {

frmAddNewFolder::frmAddNewFolder(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAddNewFolder");
    setWindowTitle(ToQ(StripAmpersand(UIText(1550))));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* grid = new QGridLayout(this);
    // A small dialog of a fixed size.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    optAddFolder[0] = new QRadioButton(ToQ(ProgramText(ProgramTextId::AddFolderAtTopLevel)), this);
    optAddFolder[1] = new QRadioButton(ToQ(ProgramText(ProgramTextId::AddSubfolderToFolder)), this);
    QFont bold = font();
    bold.setBold(true);
    optAddFolder[0]->setFont(bold);
    optAddFolder[1]->setFont(bold);
    optAddFolder[0]->setChecked(true);
    lstExistingFolders = new QListWidget(this);
    auto* lblFolderName = new QLabel(ToQ(ProgramText(ProgramTextId::FolderName)), this);
    txtNewFolderName = new QLineEdit(this);
    cmdDone = new QPushButton(ToQ(UIText(1719)), this);
    cmdDone->setDefault(true);
    cmdCancel = new QPushButton(ToQ(UIText(162)), this);
    grid->addWidget(optAddFolder[0], 0, 0, 1, 2);
    grid->addWidget(optAddFolder[1], 1, 0, 1, 2);
    grid->addWidget(lstExistingFolders, 2, 0, 1, 2);
    grid->addWidget(lblFolderName, 3, 0, 1, 2);
    grid->addWidget(txtNewFolderName, 4, 0, 1, 2);
    grid->addWidget(cmdDone, 5, 0);
    grid->addWidget(cmdCancel, 5, 1);
    connect(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(lstExistingFolders, &QListWidget::itemClicked, this,
            [this] { lstExistingFolders_Click(); });
    // clicked fires for the user's click but not for setChecked, so the presets made in Prepare do
    // not move the focus.
    connect(optAddFolder[0], &QRadioButton::clicked, this,
            [this] { txtNewFolderName->setFocus(); });
}

// Items are appended without clearing the list, so this runs once per dialog.
void frmAddNewFolder::Prepare() {
    const auto& library = craneLibraryModel().CraneLibrary;
    for (const auto& o : library)
        if (o->IsFolder()) lstExistingFolders->addItem(QString::fromStdString(LibraryNodeText(*o)));
    const auto& tree = craneSpec().Tree1;
    if (!tree.Valid(SelectedNode)) {
        optAddFolder[0]->setChecked(true);
        return;
    }
    std::string name = tree.node(SelectedNode).Text;
    // A crane cannot hold a folder, so the folder that owns it is proposed instead. If either
    // lookup fails the name stays empty and the top-level choice set in the constructor stands.
    if (IsCraneKey(tree.node(SelectedNode).Key)) {
        name.clear();
        if (auto crane = library.FindByKey(tree.node(SelectedNode).Key))
            if (auto folder = library.FindByKey(crane->OwnerKey)) name = folder->Description;
    }
    if (name.empty()) return;
    optAddFolder[1]->setChecked(true);
    const auto found =
        lstExistingFolders->findItems(QString::fromStdString(name), Qt::MatchExactly);
    if (found.isEmpty()) return;
    lstExistingFolders->setCurrentItem(found.front());
    lstExistingFolders_Click();
    // Only folder keys count in this search, and its result replaces the owner that
    // lstExistingFolders_Click has just stored.
    for (const auto& o : library)
        if (IsFolderKey(o->Key) && o->Description == name) {
            OwnerFolder = o;
            break;
        }
}

void frmAddNewFolder::PrepareToShow(QWidget* my_owner) {
    Prepare();
    // setParent replaces the window flags, so they are passed again with Qt::Dialog; without it
    // the dialog would be embedded in its owner instead of being a window.
    if (my_owner) setParent(my_owner, windowFlags() | Qt::Dialog);
    exec();
}

void frmAddNewFolder::lstExistingFolders_Click() {
    optAddFolder[1]->setChecked(true);
    auto* item = lstExistingFolders->currentItem();
    if (!item) return;
    const std::string name = item->text().toStdString();
    for (const auto& o : craneLibraryModel().CraneLibrary)
        if (o->Description == name) {
            OwnerFolder = o;
            break;
        }
    // Prepare also calls this before the dialog is shown, when there is no focus to move.
    if (isVisible()) txtNewFolderName->setFocus();
}

void frmAddNewFolder::cmdDone_Click() {
    const bool subfolder = optAddFolder[1]->isChecked();
    // Without a chosen parent folder Done does nothing and the dialog stays open. It also stays
    // open below for each outcome other than Added, so the name can be changed.
    if (subfolder && !lstExistingFolders->currentItem()) return;
    if (AddNewFolder(craneLibraryModel().CraneLibrary, txtNewFolderName->text().toStdString(),
                     OwnerFolder, subfolder) == AddFolderOutcome::Added)
        accept();
}

} // namespace veltrano
