#pragma once
// The optimal-crane criteria window: the criterion, its two percentages and
// the load-radius range. Next builds or refreshes the capacity summaries and
// evaluates every crane of the job's class on a worker thread, with Next and
// Back disabled until it ends (no event loop of our own), then opens the
// results window. Modeless, owned by the job specification window.
#include "wizard/finder/optimal_evaluation.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QThread;

namespace veltrano {

class frmInterface;
class frmProgress;

class frmLwcOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmLwcOptions(QWidget* owner);
    ~frmLwcOptions() override;

    std::array<QLabel*, 7> lblCaption{};
    QGroupBox* fmSelection = nullptr;
    std::array<QRadioButton*, 4> optOptimalSelection{};
    QButtonGroup* selectionOptions = nullptr; // the four options by index
    std::array<QPushButton*, 2> cmdMAXP{};
    QPushButton* cmdAVGP = nullptr;
    std::array<QLineEdit*, 2> txtValues{};
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    frmInterface* floatingEntry = nullptr;

    bool CriteriaButtonPressed = false;
    bool NextRunning = false;

    // The run this window sets up: the criteria as shown, and the folder
    // evaluated last (where the folder picker starts). Next hands it to the
    // results window.
    FinderRun Finder;

    // Sounds the system beep (tests count it).
    std::function<void()> Beep;

    void PrepareToShow();
    void ValueEntered(int index);
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdAVGP_Click();
    void cmdMAXP_Click();
    void ChooseOptimalSelection(int index); // selectionOptions' idClicked

    // The evaluation's outcome once Next has run (tests wait for it).
    bool Evaluated() const { return evaluated_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetLwcOptionsCaptions();
    void SetPercentCaptions();
    void FinishNext();
    std::unique_ptr<struct LwcNextWork> work_;
    QThread* thread_ = nullptr;
    frmProgress* progress_ = nullptr;
    bool evaluated_ = false;
};

// Opens the criteria window from a wizard window or the job specification,
// placed by the current wizard window, and makes it current.
frmLwcOptions* OpenLwcOptions(QWidget* owner);

} // namespace veltrano
