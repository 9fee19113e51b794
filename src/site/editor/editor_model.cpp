/*
 * Turns mouse and key events in the job-site editor into drawing, selecting, resizing, measuring
 * and picking a print zoom box. MouseDown decides which of these a press begins, MouseMove follows
 * it, and MouseUp stores the result or ends it; CancelDrag drops it without storing. The state of
 * a gesture is split between the shared editor() state and the model's own press_ and zoomBox_, so
 * the handlers rely on flags set by the one before. View positions become site lengths by
 * subtracting the view origin and multiplying by DrawingScale, with the vertical direction
 * reversed in plan. Redrawing, dialogs and pointer shapes go out through callbacks, several of
 * which may be unset.
 */
#include "site/editor/editor_model.h"

#include "site/editor/editor_model_shared.h"

#include "geometry/angles.h"
#include "platform/dialog_port.h"
#include "scene/primitives.h"
#include "scene/print_area.h"
#include "scene/print_page.h"
#include "scene/recording_target.h"
#include "scene/view_measures.h"
#include "settings/app_state.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "site/job_files_state.h"
#include "site/scene_order.h"
#include "site/site_list_helpers.h"
#include "site/site_object_kinds.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/text_edit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace veltrano {

namespace editor_model_parts {

// The Pointer and Selected codes must stay outside 1 to 32, or a press with them would begin a
// drawing.
bool IsDrawingTool(std::int16_t t) {
    return t >= 1 && t <= 32;
}

bool Metric(const PreferencesState& preferences) {
    return preferences.MetricUnits == 1;
}

// Without a chosen font name the label gets Arial 12, whatever the other font settings say. With a
// name but no positive size it gets size 10. Bold and italic are stored as -1 for on and 0 for
// off, and underline starts off.
void SetDefaultFont(SiteObject& o, const PrintFontState& f) {
    if (f.InfoBoxFontName.empty()) {
        o.FontName = "Arial";
        o.FontSize = 12;
        o.FontBold = o.FontItalic = 0;
    } else {
        o.FontName = f.InfoBoxFontName;
        o.FontSize = f.InfoBoxFontSize > 0 ? f.InfoBoxFontSize : 10;
        o.FontBold = f.InfoBoxFontBold ? -1 : 0;
        o.FontItalic = f.InfoBoxFontItalic ? -1 : 0;
    }
    o.FontUnderline = 0;
}

} // namespace editor_model_parts

// Limits the scale in grid units: 0.3 to 15 for metric, 1 to 50 for feet, ends included. The
// ScalePreset values of 1 to 10 and 5 to 20 units lie inside these limits.
bool ZoomScaleAllowed(double scale, bool metric) {
    if (!std::isfinite(scale) || scale <= 0) return false;
    const double cells = scale / (metric ? kMetreGridUnit : kFeetGridUnit);
    return metric ? (cells >= 0.3 && cells <= 15) : (cells >= 1 && cells <= 50);
}

double ScalePreset(int index, bool metric) {
    static const double feet[4] = {5, 10, 15, 20};
    static const double metres[4] = {1, 2, 5, 10};
    if (index < 0 || index > 3) return 0;
    return metric ? metres[index] * kMetreGridUnit : feet[index] * kFeetGridUnit;
}

int MatchingScalePreset(double scale, bool metric) {
    for (int i = 0; i < 4; ++i)
        if (static_cast<float>(ScalePreset(i, metric)) == static_cast<float>(scale)) return i;
    return -1;
}

// Lists the rotations to show while turning from `rotation` to minus `angle`, in steps of 5
// degrees and the shorter way round. From 10 with an angle of -22 it gives 15, 20 and 22. A
// non-finite angle gives an empty list.
std::vector<std::int16_t> TurnSteps(std::int16_t rotation, float angle) {
    std::vector<std::int16_t> steps;
    if (!std::isfinite(angle)) return steps;
    double a = WrapAngle360(static_cast<float>(rotation));
    double b = WrapAngle360(-angle);
    // Moves one end by a full turn when the two are more than 180 apart. From 350 to 10, the start
    // becomes -10, so the turn is 20 degrees forward instead of 340 back.
    if (b - 180 > a)
        b -= 360;
    else if (b < a - 180)
        a -= 360;
    auto wrap = [](double v) {
        return static_cast<std::int16_t>(WrapAngle360(static_cast<float>(std::nearbyint(v))));
    };
    double r = std::nearbyint(a);
    if (a < b)
        while (r + 5 <= b) {
            r += 5;
            steps.push_back(wrap(r));
        }
    else if (a > b)
        while (r - 5 >= b) {
            r -= 5;
            steps.push_back(wrap(r));
        }
    const std::int16_t final = wrap(-static_cast<double>(angle));
    // The exact target closes the list, also when it is no whole number of steps away or the site
    // already stands there, but it is not added twice.
    if (steps.empty() || steps.back() != final) steps.push_back(final);
    return steps;
}

// The site is kept by pointer, so it must outlive the model.
EditorModel::EditorModel(SiteObjectsState& site, const EditorValues& values)
    : site_(&site), view_(values.view), prefs_(values.preferences), fonts_(values.fonts),
      files_(values.files), order_(values.order) {
    if (editor().DrawTool == 0) editor().DrawTool = drawtool::Pointer;
}

// Built anew at each call, so a changed increment or unit takes effect with the next event.
EditorGeometryOptions EditorModel::Options() const {
    EditorGeometryOptions o;
    o.DrawIncrement = Preferences().DrawIncrement;
    o.Metric = Metric(Preferences());
    o.ShowTextLabels = EditedSite().ShowTextLabels;
    return o;
}

void EditorModel::Redraw(EditorRedraw kind) const {
    if (redraw) redraw(kind);
}

// Hit tests search in this order. A drawnOrder callback, when set, takes the place of the order
// given at construction.
const SceneOrder& EditorModel::DrawnOrder() const {
    return drawnOrder ? drawnOrder() : order_;
}

void EditorModel::SiteChanged() const {
    if (siteChanged) siteChanged();
}

void EditorModel::Pointer(int shape) const {
    if (setPointer) setPointer(shape);
}

double EditorModel::Snap(double c, bool vertical) const {
    const ViewState& v = View();
    double origin = v.ViewOriginX;
    // The vertical origin depends on the view: heights are measured from ViewOriginY in elevation,
    // depths from ViewOriginZ in plan.
    if (vertical) origin = v.ViewMode == kElevationView ? v.ViewOriginY : v.ViewOriginZ;
    return SnapViewCoordinate(c, origin, v, Options());
}

void EditorModel::UpdateReadouts(double x, double y) {
    const ViewState& v = View();
    const double lf = Preferences().LengthFactor, s = v.DrawingScale, inc = Options().DrawIncrement;
    press_.ReadoutX = SnapToDrawIncrement((x - v.ViewOriginX) * lf * s, inc);
    if (v.ViewMode == kElevationView)
        press_.ReadoutY = SnapToDrawIncrement((y - v.ViewOriginY) * lf * s, inc);
    else
        press_.ReadoutY = SnapToDrawIncrement(-(y - v.ViewOriginZ) * lf * s, inc);
}

std::string EditorModel::ReadoutXText() const {
    return FormatNumber(press_.ReadoutX, "##0.00");
}

std::string EditorModel::ReadoutYText() const {
    return FormatNumber(press_.ReadoutY, "##0.00");
}

bool EditorModel::InScaleLabel(double x, double y) const {
    return IsOnPrintAreaCaption(static_cast<float>(x), static_cast<float>(y));
}

void EditorModel::DisableObjectItems() {
    EditorState& e = editor();
    e.CopyEnabled = e.DeleteEnabled = e.PropertiesEnabled = false;
}

// ---- Events

void EditorModel::MouseDown(const EditorInput& in, double rawX, double rawY) {
    EditorState& e = editor();
    const double x = Snap(rawX, false), y = Snap(rawY, true);
    e.DrawStartX = x, e.DrawStartY = y;
    e.DrawCurrentX = x, e.DrawCurrentY = y;
    // The pointer is where the press is, as a move there would have left it.
    e.CursorX = e.DrawTool == drawtool::Pointer ? rawX : x;
    e.CursorY = e.DrawTool == drawtool::Pointer ? rawY : y;
    zoomBoxPress_ = false;
    // Step 1 waits for the first corner. The press stores it and moves on to step 2, in which
    // MouseMove redraws the overlay.
    if (e.SelectRectStep > 0) {
        press_.SelectRectX1 = x, press_.SelectRectY1 = y;
        press_.DragStartX = x, press_.DragStartY = y;
        ++e.SelectRectStep;
        return;
    }
    if (zoomBox_.Press(static_cast<float>(x), static_cast<float>(y), PrintedPageProportion())) {
        zoomBoxPress_ = true;
        return;
    }
    press_.DragStartX = x, press_.DragStartY = y;
    press_.MouseDownX = x, press_.MouseDownY = y;
    e.MouseButton = static_cast<std::int16_t>(in.button);
    if (in.ctrl && e.DrawTool != drawtool::Selected) {
        UpdateReadouts(x, y);
        // The start is kept twice: as readouts for the message in EndMeasurement, and as view
        // positions for the line on the screen.
        press_.MeasureStartX = press_.ReadoutX;
        press_.MeasureStartY = press_.ReadoutY;
        e.MeasureLineX1 = e.MeasureLineX2 = x;
        e.MeasureLineY1 = e.MeasureLineY2 = y;
        e.MeasureActive = true;
        e.MeasureLineShown = false;
        return;
    }
    if (e.DrawTool == drawtool::Pointer && Preferences().ShowPrintArea && InScaleLabel(x, y)) {
        Pointer(0);
        if (openCustomScale) openCustomScale();
        return;
    }
    // Must stand before the drawing-tool test, which would begin a drag for any code from 1 to 32.
    // A label is finished within the press and needs no drag.
    if (DrawsTextLabels(e.DrawTool) && in.button == 1) {
        CreateTextLabel();
        return;
    }
    if (IsDrawingTool(e.DrawTool)) {
        e.DrawingInProgress = true;
        Redraw(EditorRedraw::Overlay);
        return;
    }
    if (e.DrawTool == drawtool::Selected && in.button == 1 && !press_.MultiSelectKey) {
        const std::int32_t r =
            FindObjectAt(e.CursorX, e.CursorY, EditedSite(), View(), DrawnOrder(), Options());
        // Pressing another selected object makes it the current one first, through Click.
        // ClickFromCode marks that call as not coming from the user and must be cleared again
        // afterwards.
        if (r > 0 && r != e.SelectedObject && EditedSite().at(r).Selected) {
            e.SelectedObject = r;
            press_.ClickFromCode = true;
            Click();
            press_.ClickFromCode = false;
        }
        // The tool is tested again because Click may have changed it.
        if (e.DrawTool == drawtool::Selected) {
            e.MovingSelection = true;
            press_.GrabOffsetX = x - e.SelectionLeft;
            press_.GrabOffsetY = y - e.SelectionBottom;
            // The hit on a size point is tested with the raw position, since a snapped one could
            // land beside the small square.
            e.ActiveSizePoint = mtResizePointClick(rawX, rawY);
            // Below 1 means the press missed the selection's points, so the selection tool is
            // given up and no drag begins.
            if (e.ActiveSizePoint < 1) {
                e.MovingSelection = false;
                e.DrawTool = drawtool::Pointer;
            } else if (e.ActiveSizePoint <= 8) {
                // The fixed corner or edge is the one across from the point.
                const std::int16_t p = e.ActiveSizePoint;
                // Points are numbered round the box as mtCreateSizePoints lays them out: 1 to 3
                // along the bottom, 4 at the right, 5 to 7 back along the top, 8 at the left.
                // Pressing 5, the top right, therefore fixes the left and bottom edges.
                const bool movesLeft = p == 1 || p == 7 || p == 8;
                const bool movesBottom = p == 1 || p == 2 || p == 3;
                press_.DragStartX = movesLeft ? e.SelectionRight : e.SelectionLeft;
                press_.DragStartY = movesBottom ? e.SelectionTop : e.SelectionBottom;
                e.DrawStartX = x, e.DrawStartY = y;
            }
        }
        Redraw(EditorRedraw::Overlay);
    }
}

void EditorModel::CreateTextLabel() {
    EditorState& e = editor();
    const std::optional<std::string> typed = dialogs().InputBox(UIText(513), "", "");
    if (!typed || typed->empty()) {
        e.DrawTool = drawtool::Pointer;
        return;
    }
    const ViewState& v = View();
    const double s = v.DrawingScale;
    SiteObject o;
    // The font has to be set before measuring, because measureText is handed the object and its
    // size may depend on it.
    SetDefaultFont(o, Fonts());
    o.Text = typed->find('"') != std::string::npos ? EscapeQuotes(*typed) : *typed;
    // Without a measuring callback the size is estimated at 90 view units a character and 180
    // high, so "Crane" gets 450 by 180.
    auto [w, h] = measureText ? measureText(o.Text, o)
                              : std::pair<double, double>(o.Text.size() * 90.0, 180.0);
    w = std::round(w), h = std::round(h);
    o.TypeCode = sitetype::TextLabel;
    o.X1 = static_cast<float>((press_.DragStartX - v.ViewOriginX) * s);
    o.X2 = static_cast<float>(o.X1 + w * s);
    // The label lies flat in the view it was made in, with the third coordinate set to
    // kViewLabelPlane. In elevation the press gives the top edge and Y1 lies below it; in plan it
    // gives Z1 and the height is added. At a scale of 0.05, a height of 180 becomes 9.
    if (v.ViewMode == kElevationView) {
        o.Z1 = o.Z2 = kViewLabelPlane;
        o.Y2 = static_cast<float>((press_.DragStartY - v.ViewOriginY) * s);
        o.Y1 = static_cast<float>(o.Y2 - h * s);
    } else {
        o.Y1 = o.Y2 = kViewLabelPlane;
        o.Z1 = static_cast<float>((v.ViewOriginZ - press_.DragStartY) * s);
        o.Z2 = static_cast<float>(o.Z1 + h * s);
    }
    o.MadeAtRotation = v.JobsiteRotation;
    o.ShowAtAllAngles = 0;
    e.UndoSiteObject = o;
    const std::int32_t index = AddSiteObject(EditedSite(), o);
    (void)BackupJobsite();
    SiteChanged();
    e.DrawTool = drawtool::Pointer;
    e.UndoAction = undokind::Added;
    e.UndoObjectIndex = index;
    e.UndoEnabled = true;
    e.DrawingInProgress = false;
    RecordUndoStep();
    Redraw(EditorRedraw::Full);
}

void EditorModel::MouseMove(const EditorInput& in, double rawX, double rawY) {
    EditorState& e = editor();
    double x = rawX, y = rawY;
    // The Pointer tool keeps the raw position, so that hit tests follow the pointer exactly and do
    // not jump between snap points.
    if (e.DrawTool != drawtool::Pointer) x = Snap(rawX, false), y = Snap(rawY, true);
    e.DrawCurrentX = x, e.DrawCurrentY = y;
    // While a zoom box is being picked, moves go to it alone, with or without a button down, so
    // nothing is highlighted or resized meanwhile.
    if (zoomBox_.Picking()) {
        if (in.button != 0 && zoomBox_.Drag(static_cast<float>(x), static_cast<float>(y)))
            Redraw(EditorRedraw::Overlay);
        return;
    }
    e.CursorX = x, e.CursorY = y;
    // The readouts always show snapped values.
    UpdateReadouts(Snap(rawX, false), Snap(rawY, true));
    if (e.SelectRectStep == 2) {
        Redraw(EditorRedraw::Overlay);
        return;
    }
    if (IsDrawingTool(e.DrawTool) && e.DrawingInProgress) {
        mtMouseMoveDraw(x, y);
        return;
    }
    if (e.DrawTool == drawtool::Selected) {
        if (e.ActiveSizePoint > 0 && e.MovingSelection) mtMouseMoveResize(x, y);
        return;
    }
    // A drawing tool with no drag under way has nothing to follow, and objects are not highlighted
    // under it.
    if (IsDrawingTool(e.DrawTool)) return;
    if (in.ctrl) Pointer(1);
    // Stands before the Ctrl test below, which would otherwise stop the line from following, as
    // Ctrl is held while measuring.
    if (e.MeasureActive) {
        e.MeasureLineX2 = Snap(rawX, false);
        e.MeasureLineY2 = Snap(rawY, true);
        e.MeasureLineShown = true;
        Redraw(EditorRedraw::Overlay);
        return;
    }
    if (in.ctrl) return;
    if (e.DrawTool == drawtool::Pointer && Preferences().ShowPrintArea &&
        InScaleLabel(rawX, rawY)) {
        Pointer(2); // the open hand: a press opens the custom scale
        return;
    }
    Pointer(0);
    HighlightObject();
}

void EditorModel::HighlightObject() {
    EditorState& e = editor();
    // The current object follows the pointer; its group is outlined with it.
    e.SelectedObject = 0;
    e.CopyEnabled = e.PropertiesEnabled = false;
    const std::int32_t hit =
        FindObjectAt(e.CursorX, e.CursorY, EditedSite(), View(), DrawnOrder(), Options());
    e.SelectedObject = hit;
    // Asks for a redraw only when the object under the pointer changes, not at every move.
    if (hit != e.HighlightedObject) {
        e.HighlightedObject = hit;
        Redraw(EditorRedraw::Overlay);
    }
}

// Rebuilds the selection box from the current object's first two points, the reverse of the
// conversion in CreateTextLabel. With X1 = 10, a scale of 0.05 and an origin of 100, the left edge
// is at 300. Without a valid current object it does nothing.
void EditorModel::mtReselectObject() {
    EditorState& e = editor();
    if (e.SelectedObject == 0 || !EditedSite().IsObjectIndex(e.SelectedObject)) return;
    e.DrawTool = drawtool::Selected;
    const SiteObject& o = EditedSite().at(e.SelectedObject);
    const ViewState& v = View();
    const double s = v.DrawingScale;
    e.SelectionLeft = o.X1 / s + v.ViewOriginX;
    e.SelectionRight = o.X2 / s + v.ViewOriginX;
    if (v.ViewMode == kElevationView) {
        e.SelectionBottom = o.Y1 / s + v.ViewOriginY;
        e.SelectionTop = o.Y2 / s + v.ViewOriginY;
    } else {
        e.SelectionBottom = -o.Z1 / s + v.ViewOriginZ;
        e.SelectionTop = -o.Z2 / s + v.ViewOriginZ;
    }
    e.SelectionRed = 255, e.SelectionGreen = 0, e.SelectionBlue = 255;
    // Comes after the edges are set, as the size points are placed from them.
    mtCreateSizePoints(e.SizePointSize, e.SelectionLeft, e.SelectionBottom, e.SelectionRight,
                       e.SelectionTop);
    Redraw(EditorRedraw::Overlay);
}

// Puts away the box and highlight only; the Selected marks in the site are not changed here.
void EditorModel::HideMTShape() {
    EditorState& e = editor();
    e.DrawTool = drawtool::Pointer;
    e.HighlightedObject = 0;
    Redraw(EditorRedraw::Overlay);
}

// Places eight squares at the corners and edge middles, reaching `ofst` to each side. For a box
// from (0, 0) to (100, 40) with an offset of 3, the second is centred on (50, 0) and spans 47 to
// 53 by -3 to 3.
void EditorModel::mtCreateSizePoints(double ofst, double x1, double y1, double x2, double y2) {
    EditorState& e = editor();
    const double xm = x1 + (x2 - x1) / 2, ym = y1 + (y2 - y1) / 2;
    const std::pair<double, double> c[8] = {{x1, y1}, {xm, y1}, {x2, y1}, {x2, ym},
                                            {x2, y2}, {xm, y2}, {x1, y2}, {x1, ym}};
    for (std::size_t k = 0; k < 8; ++k)
        e.SizePoints[k] = EditorRect{c[k].first - ofst, c[k].second - ofst, c[k].first + ofst,
                                     c[k].second + ofst};
}

void EditorModel::MouseUp(const EditorInput& in, double rawX, double rawY) {
    EditorState& e = editor();
    const double x = Snap(rawX, false), y = Snap(rawY, true);
    if (zoomBox_.Dragging()) {
        // A chosen box is printed and the print ends the pick; without a
        // print to take it the pick ends here, as after a box too fine.
        if (zoomBox_.Release(View().DrawingScale) == ZoomBoxRelease::Chosen && printZoomChosen) {
            printZoomChosen(zoomBox_.Box());
            return;
        }
        zoomBox_.End();
        Redraw(EditorRedraw::Quick);
        return;
    }
    // The sign tells which diagonal the drag ran along, from the fixed corner to the release; the
    // 0.001 keeps a level drag from dividing by zero. From (100, 100) to (300, 200) q is about 2,
    // which makes newSlope true in elevation and false in plan, where the vertical axis is
    // reversed.
    const double q = (press_.DragStartX - x) / (press_.DragStartY - y + 0.001);
    const bool newSlope = View().ViewMode == kElevationView ? q > 0 : q <= 0;
    if (IsDrawingTool(e.DrawTool) && e.DrawingInProgress) {
        mtSaveDrawnObject(newSlope, x, y);
        e.DrawingInProgress = false;
        Redraw(EditorRedraw::Full);
    } else if (e.DrawTool == drawtool::Selected && e.MovingSelection) {
        mtSaveMovedObject(newSlope, x, y);
        e.MovingSelection = false;
        Redraw(EditorRedraw::Full);
    }
    e.DrawingInProgress = false;
    if (e.DrawTool == drawtool::Selected) {
        e.CopyEnabled = e.DeleteEnabled = e.PropertiesEnabled = true;
    } else {
        DisableObjectItems();
        // The result is shown only if Ctrl is still held at the release. When Ctrl is let go
        // first, KeyUp has already dropped the measurement.
        if (in.ctrl && e.MeasureActive) EndMeasurement();
    }
}

void EditorModel::PrintZoom() {
    // An unset printerInstalled callback counts as no printer. If the prompt does not agree, no
    // pick begins.
    if (!PromptForPrintZoomBox(printerInstalled && printerInstalled())) return;
    zoomBox_.Start();
    Redraw(EditorRedraw::Quick);
}

void EditorModel::EndMeasurement() {
    EditorState& e = editor();
    Pointer(0);
    // The line is taken off the screen before the message opens. The end point is the last readout
    // MouseMove left, so it is already snapped.
    e.MeasureLineShown = false;
    Redraw(EditorRedraw::Overlay);
    MsgBox(MeasurementMessage(editor_model_parts::Metric(Preferences()), View().ViewMode,
                              press_.MeasureStartX, press_.MeasureStartY, press_.ReadoutX,
                              press_.ReadoutY),
           mb::OKOnly);
    e.MeasureActive = false;
}

// Clears the flags that MouseUp tests before storing, so a later release saves nothing. A drawing
// tool falls back to Pointer, while the Selected tool stays.
void EditorModel::CancelDrag() {
    EditorState& e = editor();
    const bool selecting = e.MovingSelection;
    e.DrawingInProgress = false;
    e.MovingSelection = false;
    e.ActiveSizePoint = 0;
    e.MeasureActive = false;
    e.MeasureLineShown = false;
    // A zoom box pick given up brings the print area back into the drawing.
    const bool picking = zoomBox_.Picking();
    zoomBox_.End();
    zoomBoxPress_ = false;
    if (e.SelectRectStep > 0) e.SelectRectStep = 0;
    if (IsDrawingTool(e.DrawTool)) e.DrawTool = drawtool::Pointer;
    (void)selecting;
    Redraw(picking ? EditorRedraw::Quick : EditorRedraw::Overlay);
}

void EditorModel::KeyDown(int key, const EditorInput& in) {
    EditorState& e = editor();
    // Shift or Ctrl held down keeps MouseDown from starting to move or resize the selection.
    if (key == 16 || key == 17) press_.MultiSelectKey = true;
    // Delete works without Ctrl, so it is handled before the Ctrl test.
    if (key == 46) {
        if (mtDeleteObject()) Files().JobSiteModified = true;
        return;
    }
    if (!in.ctrl) return;
    // Ctrl+Y and Ctrl+Shift+Z make the step undone last again.
    if ((key == 89 || (key == 90 && in.shift)) && CanRedo())
        redo();
    else if (key == 90 && !in.shift && e.UndoEnabled)
        undo(e.UndoAction);
    if (key == 67 && e.CopyEnabled) mtCopyObject();
    if (key == 86 && e.PasteEnabled) mtPasteObject();
    // Ctrl+X cuts, as on every desktop: one object is copied first, so that
    // Ctrl+V puts it back; the selection is then deleted as Delete does.
    if (key == 88) {
        // With several objects selected nothing is copied, so the cut only deletes them and what
        // could be pasted before is not replaced here.
        if (EditedSite().SelectedCount == 1 && EditedSite().IsObjectIndex(e.SelectedObject))
            mtCopyObject();
        if (mtDeleteObject()) Files().JobSiteModified = true;
    }
    if (e.DrawTool != drawtool::Selected) Pointer(1);
}

void EditorModel::KeyUp(int key, const EditorInput& in) {
    EditorState& e = editor();
    // One of the two keys may be released while the other is still down, so the flag is taken from
    // the keys still held instead of being cleared.
    if (key == 16 || key == 17) press_.MultiSelectKey = in.shift || in.ctrl;
    // Letting go of Ctrl during a measurement hides the line and ends it without a message.
    if (!in.ctrl) {
        Pointer(0);
        if (e.MeasureLineShown) {
            e.MeasureLineShown = false;
            Redraw(EditorRedraw::Overlay);
        }
        e.MeasureActive = false;
    }
}

} // namespace veltrano
