#pragma once
// The rigging weights window: the four weights that hang on the hook with
// the load, the chart-percentage limit and the attached-jib deduction. Each
// value is stored the moment it is entered; the gross load weight is worked
// out again, the lift view redrawn and the capacity strip rechecked.
//
// The window edits the lift project it was opened on: its rigging and the
// job's gross load weight, with the deduction refused while the project's
// current crane carries an attached jib. The attached-jib window it opens
// is still the open project's; the capacity strip it rechecks shows only the
// open project's selected crane, so it is that project's whatever the window
// edits.
#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace veltrano {

struct LiftProject;

class frmRigging : public QDialog {
    Q_OBJECT
public:
    explicit frmRigging(LiftProject& project, QWidget* parent = nullptr);
    // Shown modally on `project`; afterChange runs after each stored value
    // (the lift view's redraw).
    static void ShowModal(LiftProject& project, QWidget* parent = nullptr,
                          std::function<void()> afterChange = {});

    // The project the window edits.
    LiftProject& Project() const { return *project_; }

    // One weight's row: the place in RiggingWeights it edits, its caption
    // (Label1) and its value (Label2), clicked to enter a new one.
    struct WeightRow {
        int place = 0;
        QLabel* caption = nullptr;
        QLabel* value = nullptr;
    };

    // Writes the six value labels.
    void ShowRiggingValues();
    // Asks for the value of a row and stores it.
    void EnterValue(const WeightRow& row);

    QLabel* Label0 = nullptr;
    std::array<WeightRow, 6> Rows{}; // by place
    QPushButton* cmdDone = nullptr;
    QPushButton* cmdEditAttachedJib = nullptr;
    std::function<void()> afterChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LiftProject* project_;
};

} // namespace veltrano
