#pragma once
// The lift view: the posed crane on the lift canvas in elevation or plan, the
// toolbar that chooses the quantity to adjust, zooms, pans, sets the load down
// and switches the view, the tip-height, load-radius and pointer readouts,
// and the menus that lead to the rest of the program. Hand-over into it goes
// through the open project's lift values (LiftProject::LiftView) and a few
// program-wide values; whatever first touches it loads it.
#include <QAction>
#include <QMainWindow>

#include "liftview/lift_view_state.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace veltrano {

class LiftCanvas;
class ProjectSignals;
enum class ProjectPart;
enum class ResolutionItem;
struct ProjectMarks;

class frmLiftDisplay : public QMainWindow {
    Q_OBJECT
public:
    // The window, loaded (start-up run) on first use.
    static frmLiftDisplay& Instance();
    static bool IsLoaded();
    // Shows the lift view, redrawn, with its companion windows; false when it
    // cannot be shown.
    static bool ShowAll();
    // Hides the lift view and its shown companions, keeping their flags.
    static void HideAll();
    // The lift view window (loading it).
    static QWidget* Window();
    // Closes the window without the close box's return to the main menu.
    static void Unload();
    // The same from inside one of the window's own handlers: the window is
    // hidden and forgotten now and deleted once the handler has returned.
    static void UnloadLater();
    // False while the loaded lift view draws its canvas in full (the drawing
    // lets events through; the roads out of the lift view wait for its end).
    static bool Idle();
    bool DisplayIdle() const { return !drawingScene_; }

    void ChangeViewElevation();
    void ChangeViewPlan();
    // The view mode, its menu ticks, the readout's and the window's titles
    // and the view switch shown, for the plan or the elevation.
    void ChangeView(bool plan);
    // The toolbar's commands, each the action of its button (SSCommand1_n):
    // triggered, it runs whether the button is shown or not. An adjusting
    // tool's action carries the quantity it adjusts as its data.
    QAction *actXPosition = nullptr, *actZPosition = nullptr, *actSwingAngle = nullptr;
    QAction *actBoomAngle = nullptr, *actBoomLength = nullptr, *actLuffingJibAngle = nullptr;
    QAction *actHookHeight = nullptr, *actTrolleyRadius = nullptr, *actPanView = nullptr;
    QAction *actZoomIn = nullptr, *actZoomOut = nullptr, *actDetachLoad = nullptr;
    QAction *actAttachLoad = nullptr, *actToElevation = nullptr, *actToPlan = nullptr;
    void SetViewModeCheckBox();
    void TranslateCaptions();
    // One full drawing of the canvas, the window not idle while it runs.
    void RedrawLiftView();
    // One full drawing of the canvas, the tip-height and load-radius readouts
    // and the chart line of the current crane.
    void DrawScene();

    LiftCanvas* Picture1 = nullptr;
    std::array<QToolButton*, 16> SSCommand1{};
    std::array<QToolButton*, 3> chkViewMode{};
    // The drawing-style actions of the three chkViewMode buttons, by style.
    std::array<QAction*, 3> drawStyleActions{};
    std::array<QLabel*, 9> Label0{}; // readout titles 5..8
    std::array<QLabel*, 9> Label1{}; // readout values 5..8
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* CraneDesc = nullptr;
    QFrame* PicViewMode = nullptr;
    QFrame* picCapacity = nullptr;
    QPushButton* cmdCheckCollision = nullptr;
    QPushButton* cmdCheckCapacity = nullptr;
    QPushButton* cmdView3D = nullptr;
    QToolButton* imgDown = nullptr;
    QToolButton* imgUp = nullptr;
    QFrame* picPDF = nullptr;
    std::string CraneDescription;
    bool c_just_erased = true;

    // The menu items, created once by BuildMenus and named as the menu tree
    // names them.
    QAction *LDmnuLoadProject = nullptr, *LDmnuSaveProject = nullptr;
    QAction *LDmnuSaveProjectWithJobSpecs = nullptr, *LDmnuClearProject = nullptr;
    QAction *LDmnuImportCadFile = nullptr, *LDmnuLoadJobsite = nullptr, *LDmnuSaveJobsite = nullptr;
    QAction *LDmnuExportCadFile = nullptr, *LDmnuClearJobsite = nullptr;
    QAction *LDmnuImportFromSlingwise = nullptr, *LDmnuImportCadLoad = nullptr;
    QAction *LDmnuFitToPage = nullptr, *LDmnuPrinterScale = nullptr, *LDmnuPrintEntire = nullptr;
    QAction *LDmnuPrintZoom = nullptr, *LDmnuPrintScreen = nullptr, *LDmnuPrintArea = nullptr;
    QAction *LDmnuInfoBoxSetup = nullptr, *LDmnuPrintSetup = nullptr, *LDmnuFontSetup = nullptr;
    QAction *LDmnuExit = nullptr, *LDmnuBaseLoadProps = nullptr, *LDmnuInfoBox = nullptr;
    QAction *LDmnuEditJobsite = nullptr, *LDmnu3DView = nullptr, *LDmnuCurrentCraneSpecs = nullptr;
    QAction *LDmnuCurrentCapacityCurrent = nullptr, *LDmnuLoadChartCurrent = nullptr;
    QAction *LDmnuLoadChart = nullptr, *LDmnuOutriggers = nullptr;
    QAction *LDmnuSetOutriggerDirectory = nullptr, *LDmnuCollision = nullptr;
    QAction *LDmnuRotateJobSite = nullptr, *LDmnuResetJobSite = nullptr;
    QAction *LDmnuViewTextDuringRotation = nullptr, *LDmnuGotoCraneConfig = nullptr;
    QAction *LDmnuGotoCraneSpec = nullptr, *LDmnuGotoMain = nullptr, *LDmnuGotoJobSpec = nullptr;
    QAction *LDmnuGotoResults = nullptr, *LDmnuMultiCrane = nullptr, *LDmnuLiftArcs = nullptr;
    QAction *LDmnuScale1 = nullptr, *LDmnuScale2 = nullptr, *LDmnuScale3 = nullptr;
    QAction *LDmnuScale4 = nullptr, *LDmnuScaleCustom = nullptr, *LDmnuViewElev = nullptr;
    QAction *LDmnuViewPlan = nullptr, *LDmnuGrid = nullptr, *LDmnuJobSite = nullptr;
    QAction *LDmnuCrane = nullptr, *LDmnuShowBaseLoad = nullptr, *LDmnuHideBaseLoad = nullptr;
    QAction *MMmnuWindowSizeFullScreen = nullptr, *MMmnuWindowSize640_480 = nullptr;
    QAction *MMmnuWindowSize800_600 = nullptr, *MMmnuWindowSize1024_768 = nullptr;
    QAction *LDmnuChangeHookTypeBall = nullptr, *LDmnuChangeHookTypeBlock = nullptr;
    QAction *LDmnuChangeHookSize = nullptr, *LDmnuChangeCraneColor = nullptr;
    QAction *LDmnuChangeGroundColor = nullptr, *LDmnuTipOffset = nullptr;
    QAction *LDmnuSheaveRadius = nullptr, *LDmnuSoundsEnabled = nullptr;
    QAction *LDmnuSoundCollision = nullptr, *LDmnuSoundCapacity = nullptr;
    QAction *LDmnuSoundLoadRadius = nullptr, *LDmnuPrintMultiplier = nullptr;
    QAction *LDmnuDrawCraneAtBoomTip = nullptr, *LDmnuDisableFitToPage = nullptr;
    QAction *LDmnuDisableAutoSetLoadRadius = nullptr, *LDmnuMattingDistance = nullptr;
    QAction *LDmnuMattingVisible = nullptr, *LDmnuMattingIsLattice = nullptr;
    QAction *LDmnuConfigParams = nullptr, *LDmnuAttachedJib = nullptr;
    QAction *LDmnuShowLatticeLines = nullptr, *LDmnuSetLoadRadius = nullptr;
    QAction *LDmnuHelpContents = nullptr, *LDmnuHelpOnLine = nullptr, *LDmnuHelpFAQ = nullptr;
    QMenu *LDmnuOptions = nullptr, *LDmnuSounds = nullptr, *MMmnuWindowSize = nullptr;
    std::array<QAction*, 4> ScaleItems() const {
        return {LDmnuScale1, LDmnuScale2, LDmnuScale3, LDmnuScale4};
    }

    // Asks, saves or empties the job site (File > Clear Job Site and Clear Project).
    void ClearJobsite();
    // Options > Advanced > Crane Color; also run for a crane letter of the
    // several-cranes bar.
    void LDmnuChangeCraneColor_Click();
    // The next crane of the site made current and drawn (key "A").
    void NextCrane();
    // The capacity strip or the clearance panel, closing, gives back the
    // quick buttons it hid, unless the user hid them (the up arrow shown).
    void GiveBackQuickButtons();
    // The state of the lift view's tools (the value-adjust tool's quantity
    // and switches, the floating windows' shown flags), the window's own,
    // handed to the windows it opens. A lift view starts from the state the
    // last one left.
    LiftViewState& ViewState() { return state_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent*) override;
    void KeepQuickButtonsForNextView();
    void closeEvent(QCloseEvent*) override;
    void changeEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;

private:
    frmLiftDisplay();
    ~frmLiftDisplay() override;
    // Draws the lift again when the project changed since it was drawn.
    void FollowProject(ProjectPart part);
    void BuildControls();
    void BuildCanvas(QWidget* central);
    void BuildToolButtons(QWidget* central);
    void BuildReadouts(QWidget* central);
    void BuildQuickButtons(QWidget* central);
    void ArrangeControls(QWidget* central);
    void SetControlTabOrder();
    void BuildMenus();
    void LayoutControls();
    // CraneDescription and CraneDesc from the current crane's chart name.
    void ShowChartLine();
    void StartUp();
    // A crane just added to the site, handed back by the crane library, is
    // moved clear of the other cranes, their loads and the site; a crane no
    // clear place was found for is left where it stands, with a message.
    void PlaceAddedCraneClear();
    void UpdateScaleChecks();
    // A fixed scale's item: the view drawn at that scale about its centre.
    void ZoomToScale(double scale);
    void ShowCustomScale();
    void PrintMenuOpening();
    void ViewMenuOpening();
    void OptionsMenuOpening();
    void AdvancedMenuOpening();
    void LoadProject();
    void LoadJobsite();
    void ClearProject();
    void FitToPage();
    // Fit to Page's work, the caller the program keeps left as it is: the
    // page is laid out for the window the lift view was opened from.
    void FitDrawingToPage();
    void PrintEntireDrawing();
    void PrintScreen();
    // Goto and Edit: the next main screen shown, the lift view unloaded.
    void LeaveFor(QWidget* next);
    void GotoMainMenu();
    void GotoCraneSpec();
    void GotoCraneConfig();
    void GotoJobSpec();
    void GotoResults();
    void EditJobsite();
    void SetWindowSize(std::int32_t widthTwips, std::int32_t heightTwips, bool centre);
    void PointerAt(double x, double y);
    // The toolbar: one action per button, created once; the buttons show them.
    void BuildToolbarActions();
    // Every toolbar command first keeps the quantity it replaces, marks the
    // project changed and stops the bars; the ones that do not adjust a
    // quantity give the old quantity and the bars back at the end.
    void BeginToolbarCommand(int index);
    void EndToolbarCommand();
    // An adjusting tool's action: the input tool on its quantity.
    void onAdjustQuantity(const QAction& tool);
    void onPanView();
    void onZoom(bool in);
    void onDetachLoad();
    void onAttachLoad();
    void onToolbarElevation();
    void onToolbarPlan();
    // The three drawing styles' buttons.
    void onFilledFaces();
    void onColouredEdges();
    void onBlackEdges();

private Q_SLOTS:
    // File menu and its Print submenu.
    void onSaveProject();
    void onSaveProjectWithJobSpecs();
    void onImportCadFile();
    void onSaveJobsite();
    void onExportCadFile();
    void onImportRiggedLoad();
    void onImportCadLoad();
    void onPrintZoom();
    void onPrintArea();
    void onInfoBoxSetup();
    void onPrintSetup();
    void onFontSetup();
    void onExit();
    // Edit menu.
    void onBaseLoadProps();
    // View menu; the 3-D, capacity and collision actions are also the
    // buttons' actions.
    void onView3D();
    void onCurrentCraneSpecs();
    void onCurrentCapacity();
    void onLoadChartCurrent();
    void onLoadChart();
    void onOutriggers();
    void onSetOutriggerDirectory();
    void onCollision();
    void onRotateJobSite();
    void onResetJobSite();
    void onViewTextDuringRotation();
    // Options menu and its submenus.
    void onMultiCrane();
    void onLiftArcs();
    void onScaleCustom();
    void onViewElevation();
    void onViewPlan();
    void onGrid();
    void onOriginAtJobSite();
    void onOriginAtCrane();
    void onShowBaseLoad();
    void onHideBaseLoad();
    void onWindowSizeFullScreen();
    void onWindowSize640();
    void onWindowSize800();
    void onWindowSize1024();
    void onHookBall();
    void onHookBlock();
    void onHookSize();
    void onGroundColor();
    void onTipOffset();
    void onSheaveRadius();
    void onSoundsEnabled();
    void onSoundCollision();
    void onSoundCapacity();
    void onSoundLoadRadius();
    void onPrintMultiplier();
    void onDrawCraneAtBoomTip(bool checked);
    void onDisableFitToPage();
    void onDisableAutoSetLoadRadius();
    void onMattingDistance();
    void onMattingVisible();
    void onMattingIsLattice();
    void onConfigParams();
    void onAttachedJib();
    void onShowLatticeLines();
    void onSetLoadRadius();
    // Help menu.
    void onHelpContents();
    void onHelpOnLine();
    void onHelpFAQ();

private:
    void SetHookType(std::int16_t block);
    void AskResolution(ResolutionItem item);
    // A named action of a menu, kept in `into` and captioned from the
    // language tables by `captionSlot` (0: captioned by the window itself).
    QAction* AddAction(QAction*& into, QMenu* menu, const char* name, int captionSlot);
    template <typename Slot>
    QAction* AddAction(QAction*& into, QMenu* menu, const char* name, int captionSlot, Slot slot) {
        QAction* a = AddAction(into, menu, name, captionSlot);
        connect(a, &QAction::triggered, this, slot);
        return a;
    }
    QMenu* AddMenu(QMenu* parent, const char* name, int captionSlot);
    // Every menu and item with the text slot that captions it.
    std::vector<std::pair<QAction*, int>> captioned_;
    std::array<QAction*, 16> toolbarActions_{};
    std::array<QAction*, 7> resolutionItems_{};
    bool closingByCode_ = false;
    LiftViewState state_;
    // Leaves the state of the tools to the next lift view (without the
    // value-adjust tool, which goes with this one).
    void KeepViewStateForNextView();
    // The user hid the quick buttons with the down arrow; a lift view closing
    // hands this to the next one.
    bool quickButtonsHidden_ = false;
    void SetQuickButtonsHidden(bool hidden);
    // Closes the lift view from code with the windows that go with it: `now`
    // closes and deletes it at once (the input tool with it), else it is
    // hidden and deleted once the events under way are handled.
    static void CloseFromCode(bool now);
    // The geometry the user last gave the window was given back at start-up.
    bool geometryRestored_ = false;
    bool ShowingAll = false;

    ProjectSignals* signals_ = nullptr;
    bool drawingScene_ = false;
    // The project as it stood when the lift was drawn last.
    std::shared_ptr<ProjectMarks> drawn_;
};

} // namespace veltrano
