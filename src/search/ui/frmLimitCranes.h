#pragma once
// The search filter: the cranes of the job's class to search, ticked, and
// the kinds of load chart to leave out (the Advanced section). Modal; its
// rules are the search area's (search/search_filter.h).
#include "search/search_filter.h"

#include <QDialog>

#include <array>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace veltrano {

class frmLimitCranes : public QDialog {
    Q_OBJECT
public:
    explicit frmLimitCranes(QWidget* parent = nullptr);

    // True when no crane of the job's class was found (the user was told).
    bool show_cancel = false;
    // Closed as a cancel: by the close box or the link.
    bool Cancelled = false;
    // The link was clicked: the caller opens the optimal-crane finder.
    bool OptimalCranesAsked = false;

    QLabel* lblMsg = nullptr;
    QLabel* lblMsg2 = nullptr;
    QFrame* Line2 = nullptr;
    QListWidget* lstDoCrane = nullptr;
    QPushButton* cmdSelectAll = nullptr;
    QPushButton* chkAdvanced = nullptr;
    QPushButton* cmdContinue = nullptr;
    std::array<QFrame*, 4> Line1{};
    QGroupBox* fmIgnore = nullptr;
    std::array<QCheckBox*, 9> chkIgnore{};
    // The nine boxes, each by its index; any may be ticked.
    QButtonGroup* ignoreBoxes = nullptr;
    // The compact form's note of chart kinds left out.
    QLabel* lblIgnored = nullptr;

    const std::vector<FilterCrane>& Cranes() const { return cranes_; }
    void open_config();
    void SetLimitCranesCaptions();
    // The window's top for the job specification's place (twips).
    void PlaceBy(const QWidget& jobSpec);

    void cmdSelectAll_Click();
    void chkAdvanced_Click();
    void ToggleIgnore(int index); // ignoreBoxes' idToggled
    void cmdContinue_Click();
    void lblMsg2_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void ArrangeControls();
    void SetHeight();
    // The list's height and the controls under it, moved down by listExtra_.
    void PlaceBelowList();
    // The window as wide as the longest crane name and the list as tall as
    // its cranes, as far as the screen has room.
    void FitToContents();
    void UpdateIgnoredNote();
    std::vector<bool> Ticks() const;
    std::vector<FilterCrane> cranes_;
    bool settingBoxes_ = false;
    bool selectNone_ = false; // the Select button reads "Select None"
    bool closingFromCode_ = false;
    static constexpr int kListHeight = 1635; // twips: six rows
    int listExtra_ = 0;                      // pixels the list has grown by
};

} // namespace veltrano
