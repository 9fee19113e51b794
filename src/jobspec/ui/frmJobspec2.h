#pragma once
// The obstruction list editor: a small modal tool window in which the heights
// or depths of all obstructions, or the width and length of a box or rigged
// load, are edited in place, in the job of the lift project the editor was
// opened on. Every accepted entry that changes the job is stored at once and
// announced on the project's notice; the job specification's sketch redraws
// on it, the edited dimension highlighted. The rows keep the order of the
// obstructions; Ctrl+C copies the chosen rows as tab-separated text.
#include <QDialog>

#include <cstdint>
#include <functional>

class QAction;
class QListWidget;
class QModelIndex;
class QPushButton;
class QTableView;

namespace veltrano {

class GridTableModel;
struct JobSpecification;
struct LiftProject;
class ObstructionValueDelegate;

class frmJobspec2 : public QDialog {
    Q_OBJECT
public:
    // Edits what `mode` names (obstructionedit::) in the job of `project`,
    // choosing row `chooseRow` (1-based; 0 none) as it is shown; the row
    // being edited or stored sets `selectedDimension`, the sketch's
    // highlighted dimension, and `redraw` redraws the job's sketch when only
    // that changed.
    frmJobspec2(QWidget* owner, LiftProject& project, std::int16_t mode, int chooseRow,
                std::int16_t& selectedDimension, std::function<void()> redraw);
    ~frmJobspec2() override;

    // The rows: label, value and unit; the label list shows the first
    // column, the value list the other two.
    GridTableModel* ListRows = nullptr;
    QTableView* lvwObstruct = nullptr; // the labels
    QTableView* lvwValue = nullptr;    // the values and their units, edited in place
    QAction* actCopyRows = nullptr;
    QPushButton* cmdDone = nullptr;
    // The keyboard list: one line an obstruction, out of sight beside the
    // window; it holds the first focus, and a line chosen in it
    // asks for that obstruction's value.
    QListWidget* List1 = nullptr;

    // The last in-place edit was refused: the next Done keeps the window open.
    bool KeepOpenOnce = false;

    // Chooses row `row` (1-based) and opens its edit, as a click on its label does.
    void ChooseRow(int row);
    void cmdDone_Click();
    // The rows chosen in the value list (else its current row) on the
    // clipboard under the headings.
    void CopySelectedRows();
    void EditLine(int line); // 1-based

    // Called by the value delegate at the start and end of an in-place edit.
    void EditStarted(int row);
    // true when the entry was taken; `shown` becomes the row's text.
    bool EditEnded(int row, const QString& text, QString& shown);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override; // no close box: Escape ends nothing but an edit

private:
    void FillLists();
    void SizeColumns();
    void StartEdit(int row); // 1-based
    // After an entry was stored: the job announced when it changed, the
    // sketch redrawn when it did not.
    void Stored(const JobSpecification& before);
    LiftProject& project_;
    std::int16_t& selectedDimension_;
    std::int16_t mode_ = 0;
    int chooseRow_ = 0;
    std::function<void()> redraw_;
    ObstructionValueDelegate* delegate_ = nullptr;
};

} // namespace veltrano
