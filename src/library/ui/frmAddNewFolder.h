#pragma once
// The small dialog in which the user names a new library folder, at the top
// level or inside an existing folder.
#include "library/crane_library_model.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace veltrano {

class frmAddNewFolder : public QDialog {
    Q_OBJECT
public:
    explicit frmAddNewFolder(QWidget* parent = nullptr);
    int SelectedNode = 0; // the library window's selected node, 0 for none
    CraneObjectRef OwnerFolder;
    // Fills the dialog and shows it modally over `my_owner`.
    void PrepareToShow(QWidget* my_owner);
    // Fills the dialog as PrepareToShow does, without showing it.
    void Prepare();

    QRadioButton* optAddFolder[2] = {nullptr, nullptr};
    QListWidget* lstExistingFolders = nullptr;
    QLineEdit* txtNewFolderName = nullptr;
    QPushButton* cmdDone = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdDone_Click();
    void lstExistingFolders_Click();
};

} // namespace veltrano
