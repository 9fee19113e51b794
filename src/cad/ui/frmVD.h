#pragma once
// The 3-D view window: the lift drawn in 3-D in its CAD control `vd`, with
// the navigation panel (zoom, rotate, pan, orbit, select, render mode), and
// by CadMode the export panel (1), the import panel (2 and 4) or neither (3).
// It holds the lift project it was opened with: the lift view has the scene
// drawn into it through DrawLiftScene, and while it shows the scene it draws
// it again, once, after its project announces a change of the site, the
// cranes, the current crane or the pose. Objects made from an imported
// drawing go into its project's site, a load's parts onto its current crane.
#include "cad/cad_document.h"
#include "cad/cad_units.h"
#include "cad/vd_layout.h"
#include "util/app_error.h"

#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;
class QSlider;
class QSpinBox;

namespace veltrano {

class CadCanvas;
class ProjectSignals;
struct LiftProject;

class frmVD : public QWidget {
    Q_OBJECT
public:
    // The one window, loaded (Form_Load run) when not loaded, on `project`.
    static frmVD& Load(LiftProject& project);
    static frmVD* Current();
    static bool IsLoaded() { return Current() != nullptr; }
    // The lift view's "&3D View" (CadMode 3) and "Export Jobsite To DXF"
    // (CadMode 1): draws the lift scene in elevation into the window and
    // shows it; the lift view keeps its own view.
    static void DrawLiftScene(LiftProject& project);
    // The lift view's import items (CadMode 2 and 4): shown owned by it.
    static void ShowForImport(QWidget* owner, LiftProject& project);
    // How Print chooses its printer; by default the print dialog (which
    // always offers a PDF file). false when cancelled.
    using PrintChooser = std::function<bool(QPrinter&, QWidget* owner)>;
    static void SetPrintChooser(PrintChooser chooser);

    ~frmVD() override;

    // The project the window shows and imports into.
    LiftProject& Project() const { return *project_; }
    // How many times the scene has been drawn into the window since it was
    // made.
    int SceneDrawCount() const { return sceneDraws_; }
    // True while the window shows the lift scene, not an imported drawing.
    bool ShowsScene() const { return showsScene_; }

    void TranslateCaptions();
    void Form_Activate();
    // Empties the drawing: every entity and block.
    void ClearScreen();

    // ---- event handlers
    void chkPan_Click();
    void chkOrbit_Click();
    void chkSelect_Click();
    // The zoom buttons: "+", "-" and the view the window opened with.
    void ZoomIn();
    void ZoomOut();
    void ShowOpeningView();
    void sldRender_RenderModeChange();
    void UpDown1_RotateChange();
    void vd_MouseDown(int button);
    void vd_MouseUp(int button);
    void cmdImport_Click();
    void cmdSave_Click();
    void cmdCreateObjects_Click();
    // Asked by the Create command before any object is made.
    std::optional<CadUnit> AskDrawingUnit(const CadDocument& doc);
    // The import panel's counts (selectionOnly: the selected count alone)
    // and the Create button from them.
    void CountCadObjects(bool selectionOnly);
    void SetCreateButton();
    static void SetWrappedCaption(QPushButton* button, const QString& caption);
    void cmdPrint_Click();
    void cmdDone_Click();

    // ---- controls
    CadCanvas* vd = nullptr;
    QGroupBox* fmNavigation = nullptr;
    QGroupBox* fmImport = nullptr;
    QGroupBox* fmExport = nullptr;
    std::array<QPushButton*, 3> cmdZoom{};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QPushButton* chkPan = nullptr;
    QPushButton* chkOrbit = nullptr;
    QPushButton* chkSelect = nullptr;
    QSlider* sldRender = nullptr;
    QLabel* lblMode = nullptr;
    QLabel* lblShade = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdCreateObjects = nullptr;
    QLabel* lblObjectCount = nullptr;
    QLabel* lblSelectedCount = nullptr;
    QPushButton* cmdSave = nullptr;
    QLabel* lblSaveVersion = nullptr;
    QComboBox* cmboSaveVersion = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdDone = nullptr;
    QLabel* lblManyObjects = nullptr;

    // ---- window values
    std::int16_t NavigationMode = 0; // 0 pan, 2 select, 3 orbit
    std::array<float, 3> ViewAngles{60.0f, 0.0f, 20.0f};
    // The document's selection set taken at the last selection, or -1.
    int CurrentSelectionSet = -1;
    std::int32_t SelectedObjectCount = 0;
    std::int32_t TotalObjectCount = 0;
    bool SpinnerGuard = false;
    bool FirstActivationDone = false;
    // What the window shows, and where, as chosen at load.
    VdLayout arrangement;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    explicit frmVD(LiftProject& project);
    void BuildNavigation(const QString& frameStyle);
    void BuildImportPanel(const QString& frameStyle);
    void BuildExportPanel(const QString& frameStyle);
    void BuildPrintAndDone();
    // The drawing at the left, the panels at the right.
    void LayOutPage();
    // Shows `project` from now on: listens to its changes instead.
    void SetProject(LiftProject& project);
    // Draws the scene into the document in elevation; brought to the front
    // when asked.
    void DrawScene(bool bringForward);
    // Draws it again once the events waiting have been handled, however many
    // changes come before; not while a modal window waits for the user or
    // the lift view draws, whose update that drawing would run inside.
    void DrawSceneSoon();
    void Form_Load();
    void ChooseMode(QPushButton* pressed, std::int16_t mode);
    // Puts minus the third view angle into the spinner without turning the view.
    void ShowSpinnerAngle(float third);

    LiftProject* project_ = nullptr;
    ProjectSignals* signals_ = nullptr;
    int sceneDraws_ = 0;
    bool showsScene_ = false;
    bool bringForward_ = false; // the view comes forward when the scene is shown
    bool drawPending_ = false;
    // True while the scene update draws into the window.
    bool drawingScene_ = false;
    // Set while a drawing is read off the window thread.
    bool reading_ = false;
    Status ReadDrawing(const std::string& name);
};

} // namespace veltrano
