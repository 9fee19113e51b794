#pragma once
// "Paste Special": copies of the copied object on a grid of 1 to 100
// positions along X, Y and Z at a spacing per axis, appended as one batch
// that one Undo removes.
#include "site/editor/editor_dialogs.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace veltrano {

class EditorEntryBoxes;

// A spinner: an up and a down arrow.
class EditorUpDown : public QWidget {
    Q_OBJECT
public:
    EditorUpDown(const QString& name, QWidget* parent);
    QToolButton* up = nullptr;
    QToolButton* down = nullptr;
};

class frmDJPasteSpecial : public QDialog {
    Q_OBJECT
public:
    // Makes copies of the copied object in `site`.
    explicit frmDJPasteSpecial(SiteObjectsState& site, QWidget* parent = nullptr);

    void SetCaptions();
    void UpDown_Change(int index, int step); // 0..2 totals, 3..5 spacings
    void cmdMakeCopies_Click();
    void cmdAbortCopies_Click();

    PasteSpecialState state;
    PasteBatchResult batch;
    EditorEntryBoxes* boxes = nullptr;
    std::array<QLabel*, 3> Label1{};
    std::array<QLineEdit*, 3> Text1{};
    std::array<QLabel*, 3> Label2{};
    std::array<QLineEdit*, 3> Text2{};
    std::array<EditorUpDown*, 6> UpDown{};
    QPushButton* cmdMakeCopies = nullptr;
    QPushButton* cmdAbortCopies = nullptr;

private:
    SiteObjectsState& site_;

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace veltrano
