#pragma once
// The job-site editor's behaviour without its window: the press, drag,
// release and click on the drawing box as a state machine over snapped and
// raw points, the keys, the toolbox, zoom, the view switch with the ceiling
// rule, the selection and the commits of drawn, moved and resized objects
// with their undo. It edits the site it is given, keeps its undo steps in
// the stack it is given (its own until then), and works in the view,
// preferences, caption font and job flags it is given with the editor state;
// the window hands it events in drawing units and paints what the model asks
// for.
#include "scene/canvas_texts.h"
#include "scene/printed_page.h"
#include "site/editor/editor_feedback.h"
#include "site/editor/editor_geometry.h"
#include "site/editor/editor_state.h"
#include "site/editor/site_undo.h"
#include "site/print_zoom_box.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

struct SceneOrder;
struct ViewState;
struct PreferencesState;
struct PrintFontState;
struct JobFilesState;

// What the editor works in besides its site, each of which must outlive it:
// the view it draws, zooms and turns, the preferences (units, snap increment,
// print area), the caption font of new labels, and the flags that say the
// job's site was changed.
struct EditorValues {
    ViewState& view;
    PreferencesState& preferences;
    const PrintFontState& fonts;
    JobFilesState& files;
    // The depth order hover and click find objects by when the window
    // installs no drawnOrder.
    const SceneOrder& order;
};

// What a change needs repainted: only the marks over the scene, the scene
// with its order kept, or the scene with its order built again.
enum class EditorRedraw { None = 0, Overlay = 1, Quick = 2, Full = 3 };

// Keyboard and button bits of an event.
struct EditorInput {
    int button = 1; // 1 left, 2 right
    bool shift = false;
    bool ctrl = false;
};

// Drawing-box size in drawing units.
inline constexpr double kEditorUnitsWide = 8000.0;
inline constexpr double kEditorUnitsHigh = 6540.0;

// Toolbox buttons.
namespace editortool {
constexpr int Box = 0, XCylinder = 1, YCylinder = 2, ZCylinder = 3, Text = 4, Line = 5,
              XDimension = 6, YDimension = 7, ZDimension = 8, Pan = 9, ZoomIn = 10, ZoomOut = 11,
              ViewIsPlan = 14, ViewIsElevation = 15;
}

class EditorModel {
public:
    // The model edits `site`, which must outlive it (or be replaced first),
    // in the values given.
    EditorModel(SiteObjectsState& site, const EditorValues& values);

    // The view, preferences, caption font and job flags the model works in.
    ViewState& View() const { return view_; }
    PreferencesState& Preferences() const { return prefs_; }
    const PrintFontState& Fonts() const { return fonts_; }
    JobFilesState& Files() const { return files_; }

    // The site the editor edits, and another one to edit from now on.
    SiteObjectsState& EditedSite() const { return *site_; }
    void EditSite(SiteObjectsState& site) { site_ = &site; }
    // The undo steps of the edited site, and the stack (its project's) to
    // keep them in from now on, which must outlive the model.
    SiteUndoStack& UndoSteps() const { return undo_ ? *undo_ : ownUndo_; }
    void UseUndoSteps(SiteUndoStack& steps) { undo_ = &steps; }

    // Window hooks, all optional.
    std::function<void(EditorRedraw)> redraw;
    // The site's objects changed (drawn, moved, resized, deleted, pasted,
    // undone, redone) or its labels were shown: told once for each step
    // that changed them, before the redraw the step asks for. The undo
    // steps change with the objects, and are told with them.
    std::function<void()> siteChanged;
    // Width and height of a text in the drawing box's font, drawing units.
    std::function<std::pair<double, double>(const std::string& text, const SiteObject& font)>
        measureText;
    // Width and height of a dimension caption on the drawing box, drawing
    // units (MeasureDimensionCaption on the box's target). Without it the
    // caption is measured on a stand-in editor target.
    std::function<TextExtent(const std::string& text, const SiteObject& font)> measureCaption;
    // A right click on an object: its property dialog (modal).
    std::function<void(std::int32_t index)> openProperties;
    std::function<void()> openCustomScale;
    std::function<void()> openPanPad;
    // A zoom box of at least 5 ft was released: the print preview for the
    // box (drawing units, corners in any order), which ends the pick with
    // EndPrintZoomBox once the page is done.
    std::function<void(const PrintZoomBox& box)> printZoomChosen;
    // True when there is something to print on (the window counts the PDF
    // file a print falls back to); without the hook there is nothing.
    std::function<bool()> printerInstalled;
    // The job site turns to the picked object: the rotations to show one
    // after another (the last is the one already set).
    std::function<void(const std::vector<std::int16_t>& steps)> showTurn;
    // The pointer: 0 default, 1 cross, 2 open hand, 3 size, 4 move.
    std::function<void(int shape)> setPointer;
    // The view switched or the scale changed: captions and checks.
    std::function<void()> viewChanged;
    // The depth order of the drawing the window shows, which the hover and
    // the click find objects by; without it the order the model was made with.
    std::function<const SceneOrder&()> drawnOrder;

    EditorGeometryOptions Options() const;

    // Drawing-box events, points in drawing units as delivered.
    void MouseDown(const EditorInput& in, double x, double y);
    void MouseMove(const EditorInput& in, double x, double y);
    void MouseUp(const EditorInput& in, double x, double y);
    void Click();
    void KeyDown(int key, const EditorInput& in);
    void KeyUp(int key, const EditorInput& in);
    // Esc: the drag in progress ends with nothing changed.
    void CancelDrag();

    // File > Print > Zoom: with no printer the no-printer messages and
    // nothing else; otherwise the prompt, then the pick and a redraw.
    void PrintZoom();
    // Print Zoom Box: the next drag in the drawing box is the box to print,
    // and the print area is left out of the drawing meanwhile. The release
    // of a box under 5 ft ends the pick; a larger box goes to
    // printZoomChosen and the pick lasts until EndPrintZoomBox. The click
    // that follows the release selects nothing.
    void StartPrintZoomBox() { zoomBox_.Start(); }
    void EndPrintZoomBox() { zoomBox_.End(); }
    bool PickingPrintZoomBox() const { return zoomBox_.Picking(); }
    const PrintZoomBoxPick& PrintZoomPick() const { return zoomBox_; }

    // Toolbox button.
    void ToolClicked(int index);
    // Zoom by 0.9 (in) or 1 / 0.9 (out) about the drawing box's centre;
    // false when refused by the scale bounds.
    bool Zoom(bool in);
    void SetElevationView();
    void SetPlanView();
    void RememberCeilingObject();
    std::int32_t CeilingObject() const;

    // Selection.
    void ToggleSelection(std::int32_t i, bool keep);
    void ClearSelection();
    void SelectGroup(std::int16_t group);
    void SelectObjectsInRectangle();
    void DeleteSelectedObjects();
    // The selection box around the current object, size points made.
    void SetSelectionBox();
    // Pointer mode: the object under the cursor becomes the current one.
    void HighlightObject();
    // Selection mode again for the current object, boxed by its unturned
    // corners (after a group move).
    void mtReselectObject();
    // Pointer mode, nothing highlighted, no selection box.
    void HideMTShape();
    // The eight squares of half side `ofst` around the rectangle.
    void mtCreateSizePoints(double ofst, double x1, double y1, double x2, double y2);
    // The size point (1..8) under the press, 9 inside the selection box, 0
    // none; with no current object the grabbed point as it was.
    std::int16_t mtResizePointClick(double x, double y) const;
    // The eight size-point squares (centre points).
    std::array<std::pair<double, double>, 8> SizePointCentres() const;
    bool SizePointsShown() const;
    // One step of a drag with a drawing tool, and of a drag of the selection.
    void mtMouseMoveDraw(double x, double y);
    void mtMouseMoveResize(double x, double y);

    // Commits.
    void mtSaveDrawnObject(bool newSlope, double x, double y);
    void mtSaveMovedObject(bool newSlope, double x, double y);
    // True when something was deleted.
    bool mtDeleteObject();
    void mtCopyObject();
    void mtPasteObject();
    // Takes the last step back (the one-level undo record in the editor
    // state, action its kind); the step below it, if any, is the next one
    // Undo takes back.
    void undo(std::int16_t action);
    // Makes the step undone last again; nothing when there is none.
    void redo();
    bool CanRedo() const { return UndoSteps().CanRedo(); }
    // The undo record the editor state holds now is a step just made: it
    // goes on the undo steps (with Undo off, the steps end).
    void RecordUndoStep();
    // No step to undo or redo: Undo and Redo off.
    void EndUndoSteps();
    // Room for `count` more objects; otherwise says how many still fit.
    bool RoomForObjects(std::int32_t count) const;

    // The rubber band while drawing or dragging the selection (drawing units);
    // nothing when no band is shown. circle: an end-on cylinder.
    std::optional<EditorRect> RubberBand(bool* circle = nullptr) const;
    // The drag texts and dimension lines, their arrows sized for the editor
    // window's width in pixels (1280 until the window tells it).
    DragFeedback Feedback() const;
    void SetWindowPixelWidth(int pixels) { windowPixelWidth_ = pixels; }

    // Readout texts ("##0.00").
    std::string ReadoutXText() const;
    std::string ReadoutYText() const;

    // Refresh the Edit items' enabling after a change of tool.
    void DisableObjectItems();

private:
    void Redraw(EditorRedraw kind) const;
    // After an Undo or Redo: the editor state's record is the next step to
    // undo, the selection gone, the site marked changed and redrawn.
    void AfterUndoOrRedo(bool changed);
    const SceneOrder& DrawnOrder() const;
    void SiteChanged() const;
    void Pointer(int shape) const;
    double Snap(double c, bool vertical) const;
    void UpdateReadouts(double x, double y);
    void CreateTextLabel();
    void TurnToSelectedObject();
    void EndMeasurement();
    void ApplyMove(SiteObject& o, double du, double dv) const;
    bool InScaleLabel(double x, double y) const;

    // The press in progress and what it started from: its snapped point,
    // the grab offset into the selection, the readouts (display units) and
    // where a measurement began, the corners of Edit > Select Objects, the
    // Shift or Ctrl key held, and a click made by the model itself.
    struct Press {
        double DragStartX = 0, DragStartY = 0; // snapped press point
        double MouseDownX = 0, MouseDownY = 0;
        double GrabOffsetX = 0, GrabOffsetY = 0;
        double ReadoutX = 0, ReadoutY = 0; // snapped, display units
        double MeasureStartX = 0, MeasureStartY = 0;
        double SelectRectX1 = 0, SelectRectY1 = 0, SelectRectX2 = 0, SelectRectY2 = 0;
        bool MultiSelectKey = false;
        bool ClickFromCode = false;
    };

    SiteObjectsState* site_;
    ViewState& view_;
    PreferencesState& prefs_;
    const PrintFontState& fonts_;
    JobFilesState& files_;
    const SceneOrder& order_;
    SiteUndoStack* undo_ = nullptr; // the project's, once given
    mutable SiteUndoStack ownUndo_;
    Press press_;
    int windowPixelWidth_ = 1280;
    PrintZoomBoxPick zoomBox_;
    // The press went to the zoom box: its click is not a selection.
    bool zoomBoxPress_ = false;
};

// A line shape (types 6 to 25).
bool IsLineShape(const SiteObject& o);

// A dimension line (types 26 to 29) laid out for its measured length: the
// caption made from the length, both ends of the depth axis at 1001, a side
// under 100 drawing units widened to 100, and a line under 100 units (or a
// caption wider than the line) lengthened to 100 units with the gap at 100
// percent; else the gap centred on the caption. captionExtent measures a
// caption in drawing units; without it a stand-in editor target measures it.
// The caption's length is in the units of `units`.
void LayoutDimensionLine(SiteObject& o, double drawingScale, const PreferencesState& units,
                         const std::function<TextExtent(const std::string&)>& captionExtent);
// The arrowhead length (feet) of a new dimension line: arrowUnits drawing
// units, as the line showed while it was drawn, when the caption and three
// arrow lengths fit between its ends; else 0 (no arrowheads).
float DimensionArrowLength(const SiteObject& o, double drawingScale, double arrowUnits,
                           const std::function<TextExtent(const std::string&)>& captionExtent);

// The size of a dimension caption as the site drawer writes it on the target:
// in the object's font (the default caption font when it has none) sized for
// the current zoom, measured by TextExtentForTarget in the target's units.
// The target's font is left as it was.
TextExtent MeasureDimensionCaption(DrawingTarget& target, const SiteObject& o,
                                   const std::string& text);

// Scale bounds of the zoom: grid cells of 1 to 50 ft, or 0.3 to 15 m.
bool ZoomScaleAllowed(double scale, bool metric);
// The preset of Options > Scale equal to the scale (0 to 3), -1 none.
int MatchingScalePreset(double scale, bool metric);
// The presets: feet per drawing unit.
double ScalePreset(int index, bool metric);
// The short way from the site rotation to the one that squares an object
// turned by `angle`: steps of 5 degrees, each in 0..359, ending with the
// final rotation.
std::vector<std::int16_t> TurnSteps(std::int16_t rotation, float angle);

} // namespace veltrano
