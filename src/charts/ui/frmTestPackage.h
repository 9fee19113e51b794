#pragma once
// The crane-data package test of the developer mode: a small window that
// walks every crane of the crane library through the configuration window,
// the chart picker and the lift view, one step per verdict of the tester
// (Pass, Fail or a note), and logs each verdict to "PackageTest.log".
#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace veltrano {

class frmCraneConfig;
class frmCraneSpec;
class frmSelectCharts;

class frmTestPackage : public QWidget {
    Q_OBJECT
public:
    static frmTestPackage& Instance();
    static bool IsLoaded();
    // Begins a run over the crane library window that is open.
    static void Start();

    void ChangeTestLabelTo(const std::string& text);
    void RunPackageTestStep();
    void cmdPass_Click();
    void cmdFail_Click();
    void cmdNotes_Click();
    void cmdOk_Click();
    void tmrTimer_Timer();

    int CurrentCraneNumber = 0;
    int CurrentTestNumber = -1;
    std::string CraneName;
    // Steps the run could not take (each logged as a failure).
    int FailuresLogged = 0;
    bool RunComplete = false;

    QPushButton* cmdPass = nullptr;
    QPushButton* cmdFail = nullptr;
    QPushButton* cmdNotes = nullptr;
    QLabel* lblStatus = nullptr;
    QPlainTextEdit* txtNotes = nullptr;
    QPushButton* cmdOk = nullptr;
    QTimer* tmrTimer = nullptr;

private:
    frmTestPackage();
    void RunStep(int step);
    void ShowOver(QWidget* window, bool tall = false);
    // The notes and their Ok shown or hidden; the window as high as what shows.
    void ShowNotes(bool shown);
    void Log(const std::string& line);
    // A step that cannot be taken: logged as a failure with the reason; the
    // next verdict goes on with the end of this crane.
    void CannotAdvance(const std::string& reason);
    void ChooseItem(int list, int item);
    bool ChooseLargestValid(int list);
    // Continue of the configuration window (after its first jib and offset
    // when `firstJib`), then the picker's first row highlighted.
    void ContinueToChartPicker(const std::string& label, bool firstJib);
    void ContinueToLiftView(const std::string& label);
    void OpenConfigurationFromLiftView();
    // Node indexes of the library's cranes, in tree order.
    std::vector<int> LibraryCranes() const;
    frmCraneSpec* Library() const;

    QPointer<frmCraneConfig> config_;
};

} // namespace veltrano
