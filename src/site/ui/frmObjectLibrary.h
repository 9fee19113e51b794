#pragma once
// The object library window: lists the saved objects and groups of the
// project folder's library, imports the chosen one into the job site or
// deletes it. Esc cancels.
#include "site/site_objects.h"

#include <QDialog>

#include <filesystem>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace veltrano {

class frmObjectLibrary : public QDialog {
    Q_OBJECT
public:
    // `site` is the job site an import adds to, `file` the library;
    // `afterImport` redraws the editor (and the rotation preview) once
    // objects were added.
    frmObjectLibrary(SiteObjectsState& site, std::filesystem::path file,
                     std::function<void()> afterImport, QWidget* parent = nullptr);

    void FillLibraryList(bool tell);
    void lstObjects_Click();
    void cmdImport_Click();
    void cmdDelete_Click();

    QLabel* Label1 = nullptr;
    QListWidget* lstObjects = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    SiteObjectsState& site_;
    std::filesystem::path file_;
    std::function<void()> afterImport_;
};

} // namespace veltrano
