#pragma once
// The job-site editor: the window in which the user draws and edits the
// site objects in elevation or plan, with the toolbox, the readouts and the
// drawing box. It edits the lift project handed to it by the code that opens
// it: what it does lives in EditorModel, over that project's site; the window
// turns events into model calls and paints the scene and the marks over it.
// Its changes to the site are announced on the project's notice; a change of
// the site announced by anyone else draws it again in full.
#include "scene/canvas_window.h"
#include "site/editor/editor_model.h"
#include "site/scene_order.h"

#include <QImage>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace veltrano {

struct LiftProject;
class ProjectSignals;
class frmDrawJobsite;

// Picture1: the cached scene with the editor's marks painted over it. A
// hover or a drag step repaints only the marks.
class EditorCanvas : public QWidget {
    Q_OBJECT
public:
    EditorCanvas(frmDrawJobsite* owner, QWidget* parent);

    // The scene drawn again: quick keeps the depth order, full builds it.
    void RedrawScene(bool full);
    const QImage& Scene() const { return scene_; }
    // The part of the drawing this canvas shows: the 8000 x 6540 units whole,
    // widened about their centre to the canvas's proportions, so the site is
    // drawn at one scale across and up.
    CanvasWindow Window() const;
    // Pixels the drawing's 8000 units cover across the canvas.
    double DrawingWidthPixels() const;
    // Drawing units (Y up) of a widget pixel, and back.
    QPointF UnitsAt(QPointF pixel) const;
    QPointF PixelAt(double x, double y) const;
    // A one-off rotation shown while the site turns to a picked object.
    void RedrawSceneAt(std::int16_t rotation);
    // The drawing dropped, the background kept: the next redraw starts clean.
    void ClearScene();
    // How many times the scene was drawn since the canvas was made, quick
    // (its order kept) and full.
    int QuickDraws() const { return quickDraws_; }
    int FullDraws() const { return fullDraws_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;

private:
    void PaintMarks(QPainter& p);
    frmDrawJobsite* owner_;
    // The background for a canvas size, grid setting and window, kept until one changes.
    const QImage& Background();
    QImage background_;
    bool backgroundGrid_ = true;
    CanvasWindow backgroundWindow_;
    QImage scene_;
    bool pressed_ = false;
    int quickDraws_ = 0, fullDraws_ = 0;
};

class frmDrawJobsite : public QMainWindow {
    Q_OBJECT
public:
    // Shows the editor (loading it) on `project`, drawn by `order`, the
    // depth order of that project's scene (the lift view's, sceneOrder(), for
    // the open project); false when it cannot be shown.
    static bool Show(LiftProject& project, SceneOrder& order);
    // The editor's window once it is loaded, else nullptr.
    static QWidget* Window();
    static frmDrawJobsite* Instance();
    static bool IsLoaded();
    // Closes the editor without asking.
    static void Unload();

    // The project the editor edits.
    LiftProject& Project() const { return *project_; }
    // The depth order of the drawing box's scene, which its quick redraws
    // keep and its hover and clicks find objects by: the one it was shown
    // with.
    SceneOrder& DrawnOrder() { return *order_; }

    EditorModel model;
    EditorCanvas* Picture1 = nullptr;
    std::array<QToolButton*, 16> SSCommand1{};
    std::array<QToolButton*, 3> chkViewMode{};
    std::array<QLabel*, 9> Label0{};
    std::array<QLabel*, 9> Label1{};
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;

    // The menu items, created once by BuildMenus and named as the menu tree
    // names them; the two view tools share DJmnuElevation and DJmnuPlan.
    QAction *DJmnuLoadProject = nullptr, *DJmnuSaveProject = nullptr;
    QAction *DJmnuSaveProjectWithJobSpecs = nullptr, *DJmnuClearProject = nullptr;
    QAction *DJmnuLoadJobsite = nullptr, *DJmnuSaveJobsite = nullptr, *DJmnuClearJobsite = nullptr;
    QAction *DJmnuImportFromSlingwise = nullptr, *DJmnuFitToPage = nullptr;
    QAction *DJmnuPrinterScale = nullptr, *DJmnuPrintEntire = nullptr, *DJmnuPrintZoom = nullptr;
    QAction *DJmnuPrintScreen = nullptr, *DJmnuPrintArea = nullptr, *DJmnuInfoBoxSetup = nullptr;
    QAction *DJmnuPrintSetup = nullptr, *DJmnuFontSetup = nullptr, *DJmnuExit = nullptr;
    QAction *DJmnuUndo = nullptr, *DJmnuRedo = nullptr, *DJmnuDelete = nullptr;
    QAction *DJmnuCopy = nullptr, *DJmnuPaste = nullptr, *DJmnuPasteSpecial = nullptr;
    QAction *DJmnuSelectObjects = nullptr, *DJmnuExtrudeObjects = nullptr;
    QAction *DJmnuGroupObjects = nullptr, *DJmnuUngroupObjects = nullptr;
    QAction *DJmnuImportObject = nullptr, *DJmnuSaveObject = nullptr, *DJmnuObjectProps = nullptr;
    QAction *DJmnuRotateJobSite = nullptr, *DJmnuResetJobSite = nullptr, *DJmnuViewText = nullptr;
    QAction *DJmnuViewCrane = nullptr, *DJmnuScale1 = nullptr, *DJmnuScale2 = nullptr;
    QAction *DJmnuScale3 = nullptr, *DJmnuScale4 = nullptr, *DJmnuScaleCustom = nullptr;
    QAction *DJmnuElevation = nullptr, *DJmnuPlan = nullptr, *DJmnuGrid = nullptr;
    QAction *DJmnuJobSite = nullptr, *DJmnuCrane = nullptr, *DJmnuZeroSigDigits = nullptr;
    QAction *DJmnuOneSigDigit = nullptr, *DJmnuTwoSigDigits = nullptr;
    QAction *DJmnuDrawIncrement = nullptr, *DJmnuLiftDisplay = nullptr, *DJmnuGotomain = nullptr;
    QAction *DJmnuHelpContents = nullptr, *DJmnuHelpOnLine = nullptr;

    // While set, the canvas shows the axis arrows with their side names (a
    // property dialog is open).
    bool c_draw_arrows = false;
    // Held while the render-mode boxes are set from code.
    bool UpdatingViewModeBoxes = false;

    // A toolbox button's action (or the View menu's item it shares)
    // triggered: the model takes the tool, the editortool code the action
    // carries as its data.
    void ChooseTool(const QAction& tool);
    // The three drawing styles' buttons.
    void ChooseFilledFaces();
    void ChooseColouredEdges();
    void ChooseBlackEdges();
    void SetViewModeCheckBox();
    // The two hollow arrows along the bottom and the right edge, in pixels.
    void DrawArrows(QPainter& p) const;
    // Shows or hides the grid.
    void ShowGrid(bool on);
    void mtClearScreen();
    void TranslateEditorCaptions();
    void RefreshAfterView();
    // The width the drag feedback sizes its arrows by (told to the model).
    int FeedbackWindowWidth() const;
    void RefreshReadouts();
    void RefreshEditItems();
    void ApplyRedraw(EditorRedraw kind);
    // Tells the project's listeners that the site changed; the editor itself
    // has drawn, or is about to draw, what it changed.
    void AnnounceSiteChange();
    void DJmnuLiftDisplay_Click();
    // Goto > Main Menu and the close box without the lift view: true when
    // the editor was left.
    bool DJmnuGotomain_Click();
    // The property dialog of object `index` (text label, dimension or
    // object), modal, with the axis arrows drawn while it is open.
    void ShowObjectDialog(std::int32_t index);
    void DJmnuPasteSpecial_Click();
    void DJmnuUndo_Click();
    void DJmnuRedo_Click();
    void DJmnuDelete_Click();
    void DJmnuSelectObjects_Click();
    void DJmnuImportObject_Click();
    void EditMenuOpening();
    void OptionsMenuOpening();
    void ViewMenuOpening();
    void PrintScreen();
    void FitToPage();
    void SetScaleChecks();
    void SetOptionChecks();
    void DJmnuDrawIncrement_Click();
    void ApplyFileResult(const struct FileCommandResult& r);
    // Draws the marks of one object's outline and its group.
    void HighlightObjectGroup(QPainter& p, std::int32_t index) const;

protected:
    void closeEvent(QCloseEvent*) override;
    void showEvent(QShowEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;

private:
    // The site drawn again in a drawing style (0 filled faces, 1 coloured
    // edges, 2 black edges).
    void DrawInStyle(std::int16_t style);
    frmDrawJobsite(LiftProject& project, SceneOrder& order);
    ~frmDrawJobsite() override;
    void SetProject(LiftProject& project, SceneOrder& order);
    void BuildToolbox(QWidget* side);
    void BuildMenus();
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildViewMenu();
    void BuildOptionsMenu();
    void BuildGotoAndHelpMenus();
    // The shortcuts the items show, and the items that start off.
    void SetMenuKeys();
    QMenu* AddMenu(QMenu* parent, const std::string& name);
    // A menu item named `name` into `into`, its command `handler`.
    QAction* AddMenuItem(QAction*& into, QMenu* menu, const std::string& name,
                         const std::function<void()>& handler, bool checkable = false);
    void BuildLayout(QWidget* central);
    void PlayTurn(const std::vector<std::int16_t>& steps);
    void Leave(QWidget* next);
    QAction* AddItem(QMenu* menu, const std::string& name, const QString& text);

    LiftProject* project_;
    // The depth order the editor draws its project by.
    SceneOrder* order_;
    ProjectSignals* signals_ = nullptr;
    bool announcing_ = false;
    QTimer turnTimer_;
    std::vector<std::int16_t> turnSteps_;
    std::size_t turnAt_ = 0;
    bool leaving_ = false;
};

} // namespace veltrano
