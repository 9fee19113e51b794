#pragma once
// The tower crane configuration window: the user chooses the tower base, the
// number of mast sections of each length and the jib length, and sees the
// hook height. Continue opens the chart picker and hides this window with its
// choices; the picker's Back and the lift view's Goto show it again. Cancel
// returns to the crane library.
#include "tower/tower_files.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <string>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace veltrano {

class frmTowerConfig : public QMainWindow {
    Q_OBJECT
public:
    // Opened by the crane library's Next for the tower crane just loaded: a
    // window loaded for an earlier crane builds its lists afresh.
    static frmTowerConfig* OpenFromLibrary(QWidget* craneLibrary);
    // Shown again by the lift view's Goto: the loaded window as the user left
    // it, unless it was made for another configuration. Always true.
    static bool Show();
    static frmTowerConfig* Loaded();

    ~frmTowerConfig() override;

    // Event handlers.
    void cboBase_Click();
    void cboNumSections_Change();
    void lvwJibLength_ItemClick(QListWidgetItem* item);
    void cmdOK_Click();
    void cmdCancel_Click();

    // The window's own value: entry 7 plus the mast-section total, feet.
    float TowerHeight = 0.0f;

    QLabel* lblCraneHeader = nullptr;
    QLabel* lblCraneName = nullptr;
    QLabel* lblHeader = nullptr;
    QFrame* fmTowerBase = nullptr;
    QLabel* lblTowerBase = nullptr;
    QComboBox* cboBase = nullptr;
    QLabel* picBase = nullptr;
    QLabel* lblJibLength = nullptr;
    QLabel* lblJibLengthUnits = nullptr;
    QLabel* lblSelectedJibLength = nullptr;
    QListWidget* lvwJibLength = nullptr;
    QFrame* fmTowerSections = nullptr;
    QLabel* lblTowerSections = nullptr;
    std::array<QLabel*, 7> lblNumSections{};
    std::array<QComboBox*, 7> cboNumSections{};
    QLabel* lblHookHeightLabel = nullptr;
    QLabel* lblHookHeight = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmTowerConfig(QWidget* craneLibrary);
    void BuildControls();
    void Form_Load();
    void ArrangeControls(QWidget* central);
    void EvenFrameWidths();
    void UpdateTowerHeight();
    void ListTowerBases();
    void ShowTowerSections();
    void ListTowerJibLengths();
    void ShowSelectedJibLength();
    void ShowBasePicture(int baseNumber);
    void Unload();

    QPointer<QWidget> craneLibrary_;
    std::string loadedFor_; // the configuration the lists were built for
    TowerBaseList bases_;   // the base files of that configuration
    bool filling_ = false;  // lists being filled from code
    bool closingByCode_ = false;
};

} // namespace veltrano
