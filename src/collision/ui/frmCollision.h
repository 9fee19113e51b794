#pragma once
// The clearance panel: a small tool window of the lift view that turns the
// clearance check on and off, takes the clearance, carries the colours of the
// clearance lines and colliding parts and objects, and shows per crane the
// last check's clearances: crane to closest object, load to closest object,
// boom or jib to load and crane to closest crane. A crane that could not be
// checked shows that, never a figure; below the columns the panel names what
// was left out of the check. Every crane has a column: past seven, a scroll
// bar under them brings the others in.
//
// The panel shows the lift project it was opened with, lays itself out
// again when that project's cranes change, and shows each clearance check
// of that project as its change notice tells of it.
#include <QWidget>

#include <array>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;
class QTimer;

namespace veltrano {

struct LiftProject;
class ProjectSignals;

class frmCollision : public QWidget {
    Q_OBJECT
public:
    // Shows the panel owned by `owner` (loading it first) on the cranes of
    // `project`; true when shown.
    static bool Show(QWidget* owner, LiftProject& project);
    // The panel while it is loaded; null otherwise.
    static frmCollision* Current();
    // Unloads the panel when it is loaded.
    static void CloseIfShown();
    ~frmCollision() override;

    // The project whose cranes the panel shows.
    LiftProject& Project() const { return *project_; }
    // Lays the window out for the cranes on the site and fills the per-crane
    // menus and the colour boxes.
    void ShowControls();
    // How many times the panel has been laid out (ShowControls) since it was
    // loaded.
    int LayoutCount() const { return layouts_; }
    // The clearance box and, for crane >= 1, that crane's column from the
    // last check; crane 0 blanks every column.
    void UpdateDistances(int crane);
    void UpdateCraneDistances(int crane, float distance);
    // The last check's figures of every crane and its notes, from the
    // project's clearance check; laid out again first when the cranes
    // changed since.
    void ShowClearances();
    void SetCollisionCaptions();

    // ---- handlers (public for the tests)
    void chkCollisions_Click();
    void lblClearance_Click();
    // A swatch clicked: the colour it shows, picked again.
    void PickClearanceColour(const QLabel& swatch, std::int32_t& colour);
    void ToggleBoomJibOnly(int slot); // boomJibOnlyBoxes' idClicked
    // A crane's two items in the Options menu: its clearance lines shown,
    // its clearance figures shown.
    struct CraneItems {
        int crane = 0; // the crane's number on the site
        QAction* lines = nullptr;
        QAction* text = nullptr;
    };
    void ToggleCraneLines(const CraneItems& items);
    void ToggleCraneText(const CraneItems& items);
    void ShowAllLines(bool show);
    void ShowAllText(bool show);
    void CDmnuShowAllCraneLines_Click();

    // The crane shown in visible column slot 1..7 (0 when none).
    int CraneInSlot(int slot) const;
    int FirstColumnCrane() const { return firstCrane_; }
    // Number of crane columns (one per crane on the site).
    int CraneColumns() const { return craneColumns_; }
    // The menus and items, named as the panel's menu tree names them.
    QAction *CDmnuOptionsSound = nullptr, *CDmnuSoundsEnabled = nullptr;
    QAction *CDmnuSoundCollision = nullptr, *CDmnuSoundCapacity = nullptr;
    QAction *CDmnuSoundLoadRadius = nullptr, *CDmnuShowAllLines = nullptr;
    QAction *CDmnuHideAllLines = nullptr, *CDmnuShowAllText = nullptr;
    QAction *CDmnuHideAllText = nullptr, *CDmnuShowAllCraneLines = nullptr;
    QAction *CDmnuExit = nullptr, *CDmnuCollisionHelp = nullptr;
    QAction *CDmnuCapacityHelpContents = nullptr, *CDmnuCollisionHelpOnLine = nullptr;
    QAction* LinesItem(int crane) const;
    QAction* TextItem(int crane) const;

    QMenuBar* menu = nullptr;
    QLabel* lblColClearance = nullptr;
    QLabel* lblClearance = nullptr;
    std::array<QLabel*, 6> lblColor{};
    QPushButton* chkCollisions = nullptr;
    QLabel* lblColDet = nullptr;
    QWidget* fmEntireInterface = nullptr;
    QWidget* fmMultiCranes = nullptr;
    QWidget* fmNoLoad = nullptr;
    QWidget* fmSingleCrane = nullptr;
    std::array<QLabel*, 5> lblDist{};
    // Visible column slots 1..7 (element 0 unused).
    std::array<QLabel*, 8> lblCrane{};
    std::array<QLabel*, 8> lblDistLoadToObj{};
    std::array<QLabel*, 8> lblDistBoomToLoad{};
    std::array<QLabel*, 8> lblDistCraneToCrane{};
    std::array<QLabel*, 8> lblDistCraneToObj{};
    std::array<QCheckBox*, 8> chkBoomJibOnly{};
    // The boxes by crane slot; any may be ticked.
    QButtonGroup* boomJibOnlyBoxes = nullptr;
    QScrollBar* scrCraneColumns = nullptr;
    QLabel* lblNotes = nullptr;

protected:
    void changeEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    // Grown or shrunk, it keeps its right edge; the windows under it make room.
    void resizeEvent(QResizeEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    frmCollision(QWidget* owner, LiftProject& project);
    // Shows `project` from now on: listens to its changes instead.
    void SetProject(LiftProject& project);
    void BuildControls();
    void BuildMenus();
    void SizeControls();
    void SizeColumns();
    void Relayout();
    void Load();
    void FillSlots();
    void ShowNotes();
    void RedrawLiftView();
    void SetBoxColours();
    LiftProject* project_ = nullptr;
    ProjectSignals* signals_ = nullptr;
    int layouts_ = 0;
    int craneColumns_ = 1;
    int labelWidth_ = 0;  // the row labels' width, in pixels
    int figureWidth_ = 0; // a crane column's width, in pixels
    int firstCrane_ = 1;
    bool PanelLoading = false;
    QMenu* options_ = nullptr;
    QAction* linesEnd_ = nullptr; // items before which the per-crane Show Lines go
    QAction* textEnd_ = nullptr;
    std::vector<CraneItems> craneItems_{CraneItems{}}; // 1-based
    QTimer* watch_ = nullptr;
};

} // namespace veltrano
