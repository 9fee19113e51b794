#pragma once
// The several-cranes bar: a thin tool window over the lift view that shows
// the current crane's letter and description, picks the current crane (from
// its list or with the key A), adds and removes cranes, and switches the
// crane letters and the mark of the current crane.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace veltrano {

class frmMultipleCranes : public QDialog {
    Q_OBJECT
public:
    // Places, fills and shows the bar owned by `owner`; true when shown.
    static bool PrepareToShow(QWidget* owner);
    // Steps the bar to the next crane; nothing while there is no bar.
    static void NextCrane();
    // The bar while it is shown; null otherwise.
    static frmMultipleCranes* Shown();
    // True from its showing until the user closes it: hidden with the lift
    // view, or gone with it, it comes back with the next lift view.
    static bool IsShown();

    void FillList();
    void ChooseCrane(int index);
    void cmdAddCrane_Click();
    void cmdRemoveCrane_Click();
    void Picture1_Click();
    void chkShowLetter_Click(bool on);

    QCheckBox* chkShowLetter = nullptr;
    QLabel* lblCrane = nullptr;
    QComboBox* lstCranes = nullptr;
    QToolButton* Picture1 = nullptr;
    QPushButton* cmdAddCrane = nullptr;
    QPushButton* cmdRemoveCrane = nullptr;

protected:
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    explicit frmMultipleCranes(QWidget* owner);
    void ShowMark();
    void Refresh();
    void RedrawLiftView();
    bool filling_ = false;
};

} // namespace veltrano
