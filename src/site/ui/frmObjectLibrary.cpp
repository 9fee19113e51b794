/*
 * Lists the objects of a library file by name and imports the chosen one into the site or deletes
 * it from the file. An import closes the dialog, while a deletion fills the list again and leaves
 * it open. The list's selection decides whether the two buttons can be used, and the item's text
 * is the name by which both actions find the object.
 */
#include "site/ui/frmObjectLibrary.h"

#include "app/ui/window_geometry.h"
#include "site/editor/editor_library.h"
#include "text/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrano {

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
} // namespace

// `site` is held by reference and must outlive the dialog; `file` is kept as a copy of its own.
// `afterImport` may be empty.
frmObjectLibrary::frmObjectLibrary(SiteObjectsState& site, std::filesystem::path file,
                                   std::function<void()> afterImport, QWidget* parent)
    : QDialog(parent), site_(site), file_(std::move(file)), afterImport_(std::move(afterImport)) {
    setObjectName("frmObjectLibrary");
    setWindowTitle(Q(UIText(1386)));
    auto* v = new QVBoxLayout(this);
    Label1 = new QLabel(Q(UIText(1387)), this);
    Label1->setObjectName("Label1");
    lstObjects = new QListWidget(this);
    lstObjects->setObjectName("lstObjects");
    lstObjects->setMinimumSize(320, 240);
    cmdImport = new QPushButton(Q(UIText(1379)), this);
    cmdImport->setObjectName("cmdImport");
    cmdImport->setDefault(true);
    cmdDelete = new QPushButton(Q(UIText(1388)), this);
    cmdDelete->setObjectName("cmdDelete");
    cmdCancel = new QPushButton(Q(UIText(162)), this);
    cmdCancel->setObjectName("cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdImport);
    buttons->addWidget(cmdDelete);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    v->addWidget(Label1);
    v->addWidget(lstObjects);
    v->addLayout(buttons);
    connect(lstObjects, &QListWidget::itemSelectionChanged, this,
            &frmObjectLibrary::lstObjects_Click);
    // The import closes the dialog: after the double click has been
    // delivered to the list.
    connect(
        lstObjects, &QListWidget::itemDoubleClicked, this,
        [this] {
            // Being queued, this runs after the click has been handled, so it checks again that a
            // row is current.
            if (lstObjects->currentRow() >= 0) cmdImport_Click();
        },
        Qt::QueuedConnection);
    connect(cmdImport, &QPushButton::clicked, this, &frmObjectLibrary::cmdImport_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmObjectLibrary::cmdDelete_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    FillLibraryList(true);
    // The size and place the user gave the list last time.
    RestoreWindowGeometry(*this);
    KeepWindowGeometryAsChanged(*this);
}

void frmObjectLibrary::FillLibraryList(bool tell) {
    lstObjects->clear();
    for (const std::string& name : LibraryNamesForWindow(file_, tell))
        lstObjects->addItem(Q(name));
    lstObjects->setCurrentRow(-1);
    // Set directly, not left to lstObjects_Click: on the first fill nothing was selected before,
    // so no selection change need arrive, and new buttons start enabled.
    cmdImport->setEnabled(false);
    cmdDelete->setEnabled(false);
}

void frmObjectLibrary::lstObjects_Click() {
    // A current row alone is not enough: Ctrl+click can deselect a row that stays current.
    const bool chosen = lstObjects->currentRow() >= 0 && !lstObjects->selectedItems().isEmpty();
    cmdImport->setEnabled(chosen);
    cmdDelete->setEnabled(chosen);
}

void frmObjectLibrary::cmdImport_Click() {
    QListWidgetItem* item = lstObjects->currentItem();
    if (!item) return;
    const LibraryInsertResult r = ImportLibraryObject(site_, file_, item->text().toStdString());
    // Runs while the dialog is still open, and only if something was inserted. The dialog closes
    // in either case.
    if (r.inserted > 0 && afterImport_) afterImport_();
    accept();
}

void frmObjectLibrary::cmdDelete_Click() {
    QListWidgetItem* item = lstObjects->currentItem();
    if (!item) return;
    // The list is read again from the file, which also clears the choice. If the deletion fails,
    // list and choice stay as they were. Refilling destroys `item`, so it must not be used
    // afterwards.
    if (DeleteLibraryObject(file_, item->text().toStdString())) FillLibraryList(false);
}

} // namespace veltrano
