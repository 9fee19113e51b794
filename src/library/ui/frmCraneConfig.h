#pragma once
// The crane configuration window: the boom, jib, jib-offset and tower lengths
// of the chosen crane in up to four lists, each narrowed to the values that
// combine with what is already chosen; Continue takes the configuration on to
// the chart picker, Cancel back to the crane library. The lists' behaviour is
// the configuration matcher's; the window shows it and forwards its events.
#include "library/config_matching.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace veltrano {

class frmCraneConfig : public QMainWindow {
    Q_OBJECT
public:
    // `craneLibrary` is shown again by Previous; the window loads at once.
    explicit frmCraneConfig(QWidget* craneLibrary);
    ~frmCraneConfig() override;

    // The loaded configuration window, if any.
    static frmCraneConfig* Loaded();

    // Commands.
    void Next();
    void Previous();
    void MainMenu();
    void ExitProgramCommand();
    void HelpContents();
    void HelpWithConfig();
    // Reverse of the two hide operations; nothing calls it.
    void ShowTowerAndOffsetLists();
    void SetCraneConfigCaptions();
    // Closes the window without the close box's return to the crane library.
    void Unload();

    // A click on item `item` of list k, as the user's click runs it.
    void ItemClick(int k, int item);
    // The user's click on check box k.
    void ToggleSelected(int k); // selectedBoxes' idClicked
    // Shows the model in the controls.
    void Refresh();

    ConfigurationMatcher& Matcher() { return matcher_; }
    QListWidget* List(int k) const { return lvw_[k]; }

    int ConfigKind = 0;

    QLabel* Label1 = nullptr;
    QLabel* label2 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QLabel*, 9> Label4{};
    std::array<QLabel*, 4> lblSelected{};
    QListWidget* lvwBoomLength = nullptr;
    QListWidget* lvwJibLength = nullptr;
    QListWidget* lvwJibOffset = nullptr;
    QListWidget* lvwTowerLength = nullptr;
    std::array<QCheckBox*, 4> chkSelected{};
    // The four boxes, each by its list's index; any may be ticked.
    QButtonGroup* selectedBoxes = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QMenu* config_file = nullptr;
    QAction* config_exit = nullptr;
    QMenu* config_goto_menu = nullptr;
    QAction* config_next_menu = nullptr;
    QAction* config_previous_menu = nullptr;
    QAction* config_main_menu = nullptr;
    QMenu* config_help = nullptr;
    QAction* config_help_contents = nullptr;
    QAction* config_help_with_config = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void BuildControls();
    void BuildMenus();
    // Lays the shown lists out side by side, left to right as `shown` lists
    // them.
    void PlaceLists(const std::vector<int>& shown);
    void FitListWidths();
    void HideJibOffsetList();
    void HideTowerLengthList();
    void SetListVisible(int k, bool visible);
    // Runs a pick through the matcher and shows the outcome, one at a time.
    void Match(const std::function<void()>& pick);

    ConfigurationMatcher matcher_;
    std::array<QListWidget*, 4> lvw_{};
    QGridLayout* lists_ = nullptr;
    // How far right of its list a check box starts.
    static constexpr int kCheckIndent = 14;
    QPointer<QWidget> craneLibrary_;
    bool closingByCode_ = false;
    bool refreshing_ = false;
    // The matching of a pick lets pending events run (the lists repaint);
    // one of them may close this window meanwhile. The window then goes
    // once the pick is done, never from under it.
    int matching_ = 0;
    bool deleteAfterMatching_ = false;
};

} // namespace veltrano
