#include "site/editor/editor_model.h"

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

namespace {

constexpr double kFeetGridUnit = 0.003846154;
constexpr double kMetreGridUnit = 0.012618615485564304;

bool IsDrawingTool(std::int16_t t) {
    return t >= 1 && t <= 32;
}

bool Metric() {
    return prefs().MetricUnits == 1;
}

// The caption font of new labels and dimension lines.
void SetDefaultFont(SiteObject& o) {
    const PrintFontState& f = printFonts();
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

bool FiniteCorners(const SiteObject& o) {
    for (float v : {o.X1, o.Y1, o.Z1, o.X2, o.Y2, o.Z2, o.X3, o.Y3, o.Z3, o.X4, o.Y4, o.Z4})
        if (!std::isfinite(v)) return false;
    return true;
}

} // namespace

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

std::vector<std::int16_t> TurnSteps(std::int16_t rotation, float angle) {
    std::vector<std::int16_t> steps;
    if (!std::isfinite(angle)) return steps;
    double a = WrapAngle360(static_cast<float>(rotation));
    double b = WrapAngle360(-angle);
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
    if (steps.empty() || steps.back() != final) steps.push_back(final);
    return steps;
}

EditorModel::EditorModel(SiteObjectsState& site) : site_(&site) {
    if (editor().DrawTool == 0) editor().DrawTool = drawtool::Pointer;
}

EditorGeometryOptions EditorModel::Options() const {
    EditorGeometryOptions o;
    o.DrawIncrement = prefs().DrawIncrement;
    o.Metric = Metric();
    o.ShowTextLabels = EditedSite().ShowTextLabels;
    return o;
}

void EditorModel::Redraw(EditorRedraw kind) const {
    if (redraw) redraw(kind);
}

const SceneOrder& EditorModel::DrawnOrder() const {
    return drawnOrder ? drawnOrder() : sceneOrder();
}

void EditorModel::SiteChanged() const {
    if (siteChanged) siteChanged();
}

void EditorModel::Pointer(int shape) const {
    if (setPointer) setPointer(shape);
}

double EditorModel::Snap(double c, bool vertical) const {
    const ViewState& v = view();
    double origin = v.ViewOriginX;
    if (vertical) origin = v.ViewMode == kElevationView ? v.ViewOriginY : v.ViewOriginZ;
    return SnapViewCoordinate(c, origin, v, Options());
}

void EditorModel::UpdateReadouts(double x, double y) {
    const ViewState& v = view();
    const double lf = prefs().LengthFactor, s = v.DrawingScale, inc = Options().DrawIncrement;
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
        press_.MeasureStartX = press_.ReadoutX;
        press_.MeasureStartY = press_.ReadoutY;
        e.MeasureLineX1 = e.MeasureLineX2 = x;
        e.MeasureLineY1 = e.MeasureLineY2 = y;
        e.MeasureActive = true;
        e.MeasureLineShown = false;
        return;
    }
    if (e.DrawTool == drawtool::Pointer && prefs().ShowPrintArea && InScaleLabel(x, y)) {
        Pointer(0);
        if (openCustomScale) openCustomScale();
        return;
    }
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
            FindObjectAt(e.CursorX, e.CursorY, EditedSite(), view(), DrawnOrder(), Options());
        if (r > 0 && r != e.SelectedObject && EditedSite().at(r).Selected) {
            e.SelectedObject = r;
            press_.ClickFromCode = true;
            Click();
            press_.ClickFromCode = false;
        }
        if (e.DrawTool == drawtool::Selected) {
            e.MovingSelection = true;
            press_.GrabOffsetX = x - e.SelectionLeft;
            press_.GrabOffsetY = y - e.SelectionBottom;
            e.ActiveSizePoint = mtResizePointClick(rawX, rawY);
            if (e.ActiveSizePoint < 1) {
                e.MovingSelection = false;
                e.DrawTool = drawtool::Pointer;
            } else if (e.ActiveSizePoint <= 8) {
                // The fixed corner or edge is the one across from the point.
                const std::int16_t p = e.ActiveSizePoint;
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
    const ViewState& v = view();
    const double s = v.DrawingScale;
    SiteObject o;
    SetDefaultFont(o);
    o.Text = typed->find('"') != std::string::npos ? EscapeQuotes(*typed) : *typed;
    auto [w, h] = measureText ? measureText(o.Text, o)
                              : std::pair<double, double>(o.Text.size() * 90.0, 180.0);
    w = std::round(w), h = std::round(h);
    o.TypeCode = sitetype::TextLabel;
    o.X1 = static_cast<float>((press_.DragStartX - v.ViewOriginX) * s);
    o.X2 = static_cast<float>(o.X1 + w * s);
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
    if (e.DrawTool != drawtool::Pointer) x = Snap(rawX, false), y = Snap(rawY, true);
    e.DrawCurrentX = x, e.DrawCurrentY = y;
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
    if (IsDrawingTool(e.DrawTool)) return;
    if (in.ctrl) Pointer(1);
    if (e.MeasureActive) {
        e.MeasureLineX2 = Snap(rawX, false);
        e.MeasureLineY2 = Snap(rawY, true);
        e.MeasureLineShown = true;
        Redraw(EditorRedraw::Overlay);
        return;
    }
    if (in.ctrl) return;
    if (e.DrawTool == drawtool::Pointer && prefs().ShowPrintArea && InScaleLabel(rawX, rawY)) {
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
        FindObjectAt(e.CursorX, e.CursorY, EditedSite(), view(), DrawnOrder(), Options());
    e.SelectedObject = hit;
    if (hit != e.HighlightedObject) {
        e.HighlightedObject = hit;
        Redraw(EditorRedraw::Overlay);
    }
}

void EditorModel::mtReselectObject() {
    EditorState& e = editor();
    if (e.SelectedObject == 0 || !EditedSite().IsObjectIndex(e.SelectedObject)) return;
    e.DrawTool = drawtool::Selected;
    const SiteObject& o = EditedSite().at(e.SelectedObject);
    const ViewState& v = view();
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
    mtCreateSizePoints(e.SizePointSize, e.SelectionLeft, e.SelectionBottom, e.SelectionRight,
                       e.SelectionTop);
    Redraw(EditorRedraw::Overlay);
}

void EditorModel::HideMTShape() {
    EditorState& e = editor();
    e.DrawTool = drawtool::Pointer;
    e.HighlightedObject = 0;
    Redraw(EditorRedraw::Overlay);
}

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
        if (zoomBox_.Release() == ZoomBoxRelease::Chosen && printZoomChosen) {
            printZoomChosen(zoomBox_.Box());
            return;
        }
        zoomBox_.End();
        Redraw(EditorRedraw::Quick);
        return;
    }
    const double q = (press_.DragStartX - x) / (press_.DragStartY - y + 0.001);
    const bool newSlope = view().ViewMode == kElevationView ? q > 0 : q <= 0;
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
        if (in.ctrl && e.MeasureActive) EndMeasurement();
    }
}

void EditorModel::PrintZoom() {
    if (!PromptForPrintZoomBox(printerInstalled && printerInstalled())) return;
    zoomBox_.Start();
    Redraw(EditorRedraw::Quick);
}

void EditorModel::EndMeasurement() {
    EditorState& e = editor();
    Pointer(0);
    e.MeasureLineShown = false;
    Redraw(EditorRedraw::Overlay);
    MsgBox(MeasurementMessage(press_.MeasureStartX, press_.MeasureStartY, press_.ReadoutX,
                              press_.ReadoutY),
           mb::OKOnly);
    e.MeasureActive = false;
}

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
    if (key == 16 || key == 17) press_.MultiSelectKey = true;
    if (key == 46) {
        if (mtDeleteObject()) jobFiles().JobSiteModified = true;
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
    if (key == 88 && mtDeleteObject()) jobFiles().JobSiteModified = true;
    if (e.DrawTool != drawtool::Selected) Pointer(1);
}

void EditorModel::KeyUp(int key, const EditorInput& in) {
    EditorState& e = editor();
    if (key == 16 || key == 17) press_.MultiSelectKey = in.shift || in.ctrl;
    if (!in.ctrl) {
        Pointer(0);
        if (e.MeasureLineShown) {
            e.MeasureLineShown = false;
            Redraw(EditorRedraw::Overlay);
        }
        e.MeasureActive = false;
    }
}

// ---- Click and selection

void EditorModel::Click() {
    // The release of a zoom box is no click on the drawing: a selection or a
    // turn of the site now would show on the page being printed.
    if (std::exchange(zoomBoxPress_, false)) return;
    EditorState& e = editor();
    SiteObjectsState& site = EditedSite();
    if (e.SelectRectStep >= 1) {
        if (e.SelectRectStep == 1) {
            press_.SelectRectX1 = e.CursorX, press_.SelectRectY1 = e.CursorY;
        } else {
            press_.SelectRectX2 = e.CursorX, press_.SelectRectY2 = e.CursorY;
            e.SelectRectStep = -1;
            SelectObjectsInRectangle();
            e.DrawTool = EditedSite().SelectedCount > 0 ? drawtool::Selected : drawtool::Pointer;
        }
        ++e.SelectRectStep;
        return;
    }
    e.MovingSelection = false;
    e.SizePointSize = (kEditorUnitsHigh + kEditorUnitsWide) / 300.0;
    const std::int32_t previous = e.SelectedObject;
    if (!press_.ClickFromCode)
        e.SelectedObject =
            FindObjectAt(e.CursorX, e.CursorY, site, view(), DrawnOrder(), Options());
    if ((e.DrawTool != drawtool::Selected || e.SelectedObject != previous) &&
        !press_.ClickFromCode) {
        if (!press_.MultiSelectKey) ClearSelection();
        ToggleSelection(e.SelectedObject, false);
        if (e.SelectedObject > 0) SelectGroup(site.at(e.SelectedObject).GroupNumber);
        if (e.SelectedObject > 0 && !site.at(e.SelectedObject).Selected) {
            // Taken out of the selection: the last selected object left is current.
            e.SelectedObject = 0;
            for (std::int32_t j = site.NextSiteObject - 1; j >= 1; --j)
                if (site.IsObjectIndex(j) && site.at(j).Selected) {
                    e.SelectedObject = j;
                    break;
                }
        }
        Redraw(EditorRedraw::Quick);
    }
    if (e.DrawTool == drawtool::Selected) e.DrawTool = drawtool::Pointer;
    if (e.SelectedObject > 0 && site.IsObjectIndex(e.SelectedObject) &&
        !IsTextOrDimensionType(site.at(e.SelectedObject).TypeCode))
        TurnToSelectedObject();
    if (e.MouseButton == 2 && !press_.ClickFromCode) {
        const std::int32_t picked = e.SelectedObject;
        if (picked > 0 && openProperties) openProperties(picked);
        e.DrawTool = drawtool::Pointer;
        ClearSelection();
        e.SelectedObject = 0;
        DisableObjectItems();
        Redraw(EditorRedraw::Full);
        return;
    }
    if (e.SelectedObject < 1) {
        e.DrawTool = drawtool::Pointer;
    } else if (e.MouseButton != 2 && e.DrawTool == drawtool::Pointer) {
        e.DrawTool = drawtool::Selected;
        SetSelectionBox();
    }
    const bool on = e.DrawTool == drawtool::Selected;
    e.CopyEnabled = e.DeleteEnabled = e.PropertiesEnabled = on;
    Redraw(EditorRedraw::Overlay);
}

void EditorModel::TurnToSelectedObject() {
    EditorState& e = editor();
    const SiteObject& o = EditedSite().at(e.SelectedObject);
    const std::vector<std::int16_t> steps = TurnSteps(view().JobsiteRotation, o.Angle);
    if (steps.empty() || (steps.size() == 1 && steps.front() == view().JobsiteRotation)) return;
    view().JobsiteRotation = steps.back();
    if (showTurn) showTurn(steps);
    Redraw(EditorRedraw::Full);
}

void EditorModel::SetSelectionBox() {
    EditorState& e = editor();
    const SiteObjectsState& site = EditedSite();
    if (!site.IsObjectIndex(e.SelectedObject)) return;
    const SiteObject& o = site.at(e.SelectedObject);
    const ViewState& v = view();
    const double s = v.DrawingScale;
    auto ext = [&](int k) { return GetViewExtent(o, k, false, v); };
    if (v.ViewMode == kElevationView) {
        if (IsDimensionType(o.TypeCode)) {
            e.SelectionLeft = o.X1 / s + v.ViewOriginX, e.SelectionRight = o.X2 / s + v.ViewOriginX;
            e.SelectionBottom = ext(6), e.SelectionTop = ext(5);
        } else if (SeenEndOn(KindOf(o.TypeCode), true)) {
            const double d = std::fabs(o.Y1 - o.Y2);
            e.SelectionLeft = ext(1), e.SelectionRight = ext(2);
            e.SelectionBottom = o.Y1 / s + v.ViewOriginY - d;
            e.SelectionTop = o.Y2 / s + v.ViewOriginY + d;
        } else if (IsTextLabel(o)) {
            e.SelectionLeft = ext(1), e.SelectionRight = ext(2);
            e.SelectionBottom = ext(5), e.SelectionTop = ext(6);
        } else {
            e.SelectionLeft = ext(1), e.SelectionRight = ext(2);
            e.SelectionBottom = ext(6), e.SelectionTop = ext(5);
        }
    } else if (IsDimensionType(o.TypeCode)) {
        e.SelectionLeft = o.X1 / s + v.ViewOriginX, e.SelectionRight = o.X2 / s + v.ViewOriginX;
        e.SelectionBottom = -o.Z1 / s + v.ViewOriginZ, e.SelectionTop = -o.Z2 / s + v.ViewOriginZ;
    } else {
        e.SelectionLeft = ext(1), e.SelectionRight = ext(2);
        e.SelectionBottom = ext(3), e.SelectionTop = ext(4);
    }
    e.SelectionRed = o.Red, e.SelectionGreen = o.Green, e.SelectionBlue = o.Blue;
    if (!(e.SizePointSize > 0)) e.SizePointSize = (kEditorUnitsHigh + kEditorUnitsWide) / 300.0;
    mtCreateSizePoints(e.SizePointSize, e.SelectionLeft, e.SelectionBottom, e.SelectionRight,
                       e.SelectionTop);
}

std::array<std::pair<double, double>, 8> EditorModel::SizePointCentres() const {
    const EditorState& e = editor();
    const double l = e.SelectionLeft, r = e.SelectionRight, b = e.SelectionBottom,
                 t = e.SelectionTop;
    const double mx = (l + r) / 2, my = (b + t) / 2;
    return {{{l, b}, {mx, b}, {r, b}, {r, my}, {r, t}, {mx, t}, {l, t}, {l, my}}};
}

bool EditorModel::SizePointsShown() const {
    const EditorState& e = editor();
    if (e.DrawTool != drawtool::Selected || !EditedSite().IsObjectIndex(e.SelectedObject))
        return false;
    if (EditedSite().SelectedCount >= 2) return false;
    return !IsTextLabel(EditedSite().at(e.SelectedObject));
}

std::int16_t EditorModel::mtResizePointClick(double x, double y) const {
    const EditorState& e = editor();
    if (e.SelectedObject <= 0) return e.ActiveSizePoint;
    if (!EditedSite().IsObjectIndex(e.SelectedObject)) return 0;
    const SiteObject& o = EditedSite().at(e.SelectedObject);
    // The squares take the press whether drawn or not; where they overlap
    // the higher number wins, and a border counts.
    std::int16_t hit = 0;
    for (int k = 8; k >= 1; --k) {
        const EditorRect& q = e.SizePoints[static_cast<std::size_t>(k - 1)];
        if (q.left <= x && x <= q.right && q.bottom <= y && y <= q.top) {
            hit = static_cast<std::int16_t>(k);
            break;
        }
    }
    if (KindOf(o.TypeCode).FourCorners) return 9; // a surface is only ever moved
    if (hit > 0) return hit;
    // Inside the frame of the squares: a move.
    const EditorRect& q1 = e.SizePoints[0];
    const EditorRect& q5 = e.SizePoints[4];
    const double left = std::min(q1.left, q5.left), right = std::max(q1.right, q5.right);
    const bool inX = left < e.CursorX && e.CursorX < right;
    const bool outer = view().ViewMode == kElevationView && !IsTextLabel(o);
    double lo = 0, hi = 0;
    if (outer) {
        lo = std::min(q1.bottom, q5.bottom), hi = std::max(q1.top, q5.top);
    } else {
        lo = std::min(q1.top, q5.top), hi = std::max(q1.bottom, q5.bottom);
    }
    const bool inY = lo < e.CursorY && e.CursorY < hi;
    return inX && inY ? 9 : 0;
}

void EditorModel::ToggleSelection(std::int32_t i, bool keep) {
    SiteObjectsState& site = EditedSite();
    if (i < 1 || !site.IsObjectIndex(i)) return;
    SiteObject& o = site.at(i);
    if (o.Selected) {
        if (keep) return;
        o.Selected = 0;
        --site.SelectedCount;
    } else {
        o.Selected = -1;
        ++site.SelectedCount;
    }
}

void EditorModel::ClearSelection() {
    SiteObjectsState& site = EditedSite();
    for (std::int32_t i = 1; i < site.NextSiteObject && site.IsObjectIndex(i); ++i)
        site.at(i).Selected = 0;
    site.SelectedCount = 0;
}

void EditorModel::SelectGroup(std::int16_t group) {
    if (group <= 0) return;
    SiteObjectsState& site = EditedSite();
    for (std::int32_t j = 1; j < site.NextSiteObject && site.IsObjectIndex(j); ++j)
        if (site.at(j).GroupNumber == group && j != editor().SelectedObject)
            ToggleSelection(j, false);
}

void EditorModel::SelectObjectsInRectangle() {
    EditorState& e = editor();
    SiteObjectsState& site = EditedSite();
    const ViewState& v = view();
    if (press_.SelectRectX1 > press_.SelectRectX2)
        std::swap(press_.SelectRectX1, press_.SelectRectX2);
    if (press_.SelectRectY1 > press_.SelectRectY2)
        std::swap(press_.SelectRectY1, press_.SelectRectY2);
    const bool elevation = v.ViewMode == kElevationView;
    const EditorGeometryOptions opt = Options();
    for (std::int32_t i = 1; i < site.NextSiteObject && site.IsObjectIndex(i); ++i) {
        const SiteObject& o = site.at(i);
        if (!EditorShowsObject(o, v, opt)) continue;
        if (!elevation && o.Role == kGroundObject) continue;
        const double left = GetViewExtent(o, 1, false, v), right = GetViewExtent(o, 2, false, v);
        double top = GetViewExtent(o, elevation ? 5 : 3, false, v);
        double bottom = GetViewExtent(o, elevation ? 6 : 4, false, v);
        if (bottom > top) std::swap(bottom, top);
        if (bottom <= press_.SelectRectY2 && top >= press_.SelectRectY1 &&
            left <= press_.SelectRectX2 && right >= press_.SelectRectX1) {
            ToggleSelection(i, true);
            e.DrawTool = drawtool::Selected;
            e.SelectedObject = i;
        }
    }
    if (e.SelectedObject > 0 && e.DrawTool == drawtool::Selected) {
        press_.ClickFromCode = true;
        e.MouseButton = 1;
        Click();
        press_.ClickFromCode = false;
    }
    Redraw(EditorRedraw::Quick);
}

void EditorModel::DeleteSelectedObjects() {
    EditorState& e = editor();
    SiteObjectsState& site = EditedSite();
    for (;;) {
        std::int32_t i = 0;
        for (std::int32_t j = 1; j < site.NextSiteObject && site.IsObjectIndex(j); ++j)
            if (site.at(j).Selected) {
                i = j;
                break;
            }
        if (i == 0) break;
        e.UndoSiteObject = site.at(i);
        e.UndoSiteObject.Selected = 0;
        e.UndoObjectIndex = i;
        e.UndoAction = undokind::Deleted;
        if (!DeleteSiteObject(site, i)) break;
        e.DrawTool = drawtool::Pointer;
    }
    e.SelectedObject = 0;
}

// ---- Toolbox, zoom, views

void EditorModel::ToolClicked(int index) {
    EditorState& e = editor();
    const bool elevation = view().ViewMode == kElevationView;
    if (index >= 0 && index <= 8) {
        e.DrawTool = static_cast<std::int16_t>(index + 1);
        e.DrawingInProgress = false;
        // The X tool dimensions across the page; the Y and Z tool up it in
        // elevation and along the depth in plan.
        if (index == editortool::XDimension) e.DrawTool = DimensionKindFor(SiteAxis::X, elevation);
        if (index == editortool::YDimension || index == editortool::ZDimension)
            e.DrawTool = DimensionKindFor(elevation ? SiteAxis::Y : SiteAxis::Z, elevation);
        if (index == editortool::Text || index >= editortool::XDimension) {
            const bool shown = EditedSite().ShowTextLabels;
            EditedSite().ShowTextLabels = true;
            if (!shown) SiteChanged();
            Redraw(EditorRedraw::Quick);
        }
        DisableObjectItems();
        Redraw(EditorRedraw::Overlay);
        return;
    }
    switch (index) {
    case editortool::Pan:
        if (openPanPad) openPanPad();
        break;
    case editortool::ZoomIn:
    case editortool::ZoomOut:
        Zoom(index == editortool::ZoomIn);
        break;
    case editortool::ViewIsPlan:
        SetElevationView();
        Redraw(EditorRedraw::Full);
        break;
    case editortool::ViewIsElevation:
        SetPlanView();
        Redraw(EditorRedraw::Full);
        break;
    default:
        break;
    }
}

bool EditorModel::Zoom(bool in) {
    ViewState& v = view();
    const double s = v.DrawingScale;
    const double next = in ? s * 0.9 : s / 0.9;
    const bool metric = Metric();
    const double cells = next / (metric ? kMetreGridUnit : kFeetGridUnit);
    bool refused = false;
    if (in)
        refused = metric ? cells < 0.3 : cells < 1;
    else
        refused = metric ? cells > 15 : cells > 50;
    if (!std::isfinite(next) || next <= 0) refused = true;
    if (!refused) {
        const double r = next / s;
        const double W = kEditorUnitsWide, H = kEditorUnitsHigh;
        v.DrawingScale = next;
        v.ViewOriginX = static_cast<float>(W / 2 - (W / 2 - v.ViewOriginX) / r);
        v.ViewOriginY = static_cast<float>(H / 2 - (H / 2 - v.ViewOriginY) / r);
        v.ViewOriginZ = static_cast<float>(H / 2 - (H / 2 - v.ViewOriginZ) / r);
    }
    if (viewChanged) viewChanged();
    Redraw(EditorRedraw::Full);
    return !refused;
}

std::int32_t EditorModel::CeilingObject() const {
    const SiteObjectsState& site = EditedSite();
    for (std::int32_t i = 1; i < site.NextSiteObject && site.IsObjectIndex(i); ++i)
        if (site.at(i).Role == kPlanTransparentBlock) return i;
    return 0;
}

void EditorModel::RememberCeilingObject() {
    EditorState& e = editor();
    const std::int32_t i = CeilingObject();
    if (i == 0) {
        e.CeilingObjectY1 = e.CeilingObjectHeight = 0;
        return;
    }
    e.CeilingObjectY1 = EditedSite().at(i).Y1;
    e.CeilingObjectHeight = EditedSite().at(i).Y2 - EditedSite().at(i).Y1;
}

void EditorModel::SetElevationView() {
    view().ViewMode = kElevationView;
    // The ceiling stands at its own height again in the plan order.
    sceneOrderOptions().PlanLowersCeiling = false;
    if (viewChanged) viewChanged();
}

void EditorModel::SetPlanView() {
    view().ViewMode = kPlanView;
    // The ceiling would hide the site in plan: the plan order (and with it
    // the hit test) takes it as lying far below everything; the record keeps
    // its true height.
    sceneOrderOptions().PlanLowersCeiling = true;
    if (viewChanged) viewChanged();
}

// ---- Rubber band and feedback

std::optional<EditorRect> EditorModel::RubberBand(bool* circle) const {
    const EditorState& e = editor();
    const bool elevation = view().ViewMode == kElevationView;
    if (circle) *circle = false;
    if (e.SelectRectStep == 2) {
        EditorRect r{std::min(press_.DragStartX, e.DrawCurrentX),
                     std::min(press_.DragStartY, e.DrawCurrentY),
                     std::max(press_.DragStartX, e.DrawCurrentX),
                     std::max(press_.DragStartY, e.DrawCurrentY)};
        return r;
    }
    if (IsDrawingTool(e.DrawTool) && e.DrawingInProgress) {
        if (DrawsTextLabels(e.DrawTool)) return std::nullopt;
        const double x = e.DrawCurrentX, y = e.DrawCurrentY;
        const bool endOn = SeenEndOn(KindOf(e.DrawTool), elevation);
        if (endOn) {
            if (circle) *circle = true;
            const double side =
                std::max(std::fabs(x - press_.DragStartX), std::fabs(y - press_.DragStartY));
            const double left =
                x > press_.DragStartX ? press_.DragStartX : press_.DragStartX - side;
            const double bottom =
                y > press_.DragStartY ? press_.DragStartY : press_.DragStartY - side;
            return EditorRect{left, bottom, left + side, bottom + side};
        }
        return EditorRect{std::min(press_.DragStartX, x), std::min(press_.DragStartY, y),
                          std::max(press_.DragStartX, x), std::max(press_.DragStartY, y)};
    }
    if (e.DrawTool == drawtool::Selected && e.MovingSelection && e.ActiveSizePoint > 0) {
        const double x = e.DrawCurrentX, y = e.DrawCurrentY;
        if (e.ActiveSizePoint == 9) {
            const double du = x - press_.GrabOffsetX - e.SelectionLeft;
            const double dv = y - press_.GrabOffsetY - e.SelectionBottom;
            EditorRect r{e.SelectionLeft + du, e.SelectionBottom + dv, e.SelectionRight + du,
                         e.SelectionTop + dv};
            return EditorRect{std::min(r.left, r.right), std::min(r.bottom, r.top),
                              std::max(r.left, r.right), std::max(r.bottom, r.top)};
        }
        const std::int16_t p = e.ActiveSizePoint;
        const bool horizontal = p != 2 && p != 6;
        const bool vertical = p != 4 && p != 8;
        const bool movesLeft = p == 1 || p == 7 || p == 8;
        const bool movesBottom = p == 1 || p == 2 || p == 3;
        double l = e.SelectionLeft, r = e.SelectionRight, b = e.SelectionBottom, t = e.SelectionTop;
        if (horizontal) (movesLeft ? l : r) = x;
        if (vertical) (movesBottom ? b : t) = y;
        return EditorRect{std::min(l, r), std::min(b, t), std::max(l, r), std::max(b, t)};
    }
    return std::nullopt;
}

DragFeedback EditorModel::Feedback() const {
    const EditorState& e = editor();
    auto measure = [this](const std::string& t) {
        SiteObject font;
        SetDefaultFont(font);
        return measureText ? measureText(t, font)
                           : std::pair<double, double>(t.size() * 60.0, 110.0);
    };
    if (IsDrawingTool(e.DrawTool) && e.DrawingInProgress && !DrawsTextLabels(e.DrawTool))
        return ShowDrawingDimensions(e, windowPixelWidth_, view(), Metric(), measure);
    if (e.DrawTool == drawtool::Selected && e.MovingSelection && e.ActiveSizePoint > 0 &&
        EditedSite().IsObjectIndex(e.SelectedObject))
        return ShowObjectDimensions(EditedSite().at(e.SelectedObject), e, windowPixelWidth_, view(),
                                    Metric(), measure);
    return {};
}

// ---- Commits

bool IsLineShape(const SiteObject& o) {
    return IsLineType(o.TypeCode);
}

namespace {

std::int16_t GapPercent(double L, double T) {
    const double g = std::nearbyint(((L - T) / 2) / L * 100);
    if (!std::isfinite(g)) return 100;
    return static_cast<std::int16_t>(std::clamp(g, -32768.0, 32767.0));
}

// A caption measured on an editor target with no window behind it.
TextExtent StandInCaptionExtent(const SiteObject& o, const std::string& text) {
    RecordingTarget box(TargetKind::Canvas, CanvasOwner::DrawJobsite);
    return MeasureDimensionCaption(box, o, text);
}

std::string DimensionCaption(double length) {
    return FormatLengthValue(static_cast<float>(length * prefs().LengthFactor)) +
           (Metric() ? "m" : "'");
}

} // namespace

TextExtent MeasureDimensionCaption(DrawingTarget& target, const SiteObject& o,
                                   const std::string& text) {
    SiteObject font = o;
    if (font.FontName.empty()) SetDefaultFont(font);
    CanvasFont f;
    f.name = font.FontName;
    f.bold = font.FontBold != 0;
    f.italic = font.FontItalic != 0;
    f.size = LineWidthForTarget(font.FontSize, false) * CanvasTextScale(target);
    if (!std::isfinite(f.size) || f.size < 0 || f.size > 5000) return TextExtent{};
    const CanvasFont saved = target.Font;
    target.Font = f;
    const TextExtent e = TextExtentForTarget(target, text);
    target.Font = saved;
    return e;
}

void LayoutDimensionLine(SiteObject& o, double s,
                         const std::function<TextExtent(const std::string&)>& captionExtent) {
    const std::int16_t type = o.TypeCode;
    if (!IsDimensionType(type) || !(s > 0)) return;
    const SiteObjectKind& kind = KindOf(type);
    const bool measuresX = kind.Axis == SiteAxis::X;
    const bool inElevation = kind.DrawnIn == SiteKindViews::ElevationOnly;
    float& a1 = kind.Axis == SiteAxis::Z ? o.Z1 : (kind.Axis == SiteAxis::Y ? o.Y1 : o.X1);
    float& a2 = kind.Axis == SiteAxis::Z ? o.Z2 : (kind.Axis == SiteAxis::Y ? o.Y2 : o.X2);
    const bool sideIsX = !measuresX;
    float& b1 = sideIsX ? o.X1 : (inElevation ? o.Y1 : o.Z1);
    float& b2 = sideIsX ? o.X2 : (inElevation ? o.Y2 : o.Z2);
    if (inElevation)
        o.Z1 = o.Z2 = 1001;
    else
        o.Y1 = o.Y2 = 1001;
    o.Text = DimensionCaption(a2 - a1);
    const TextExtent caption =
        captionExtent ? captionExtent(o.Text) : StandInCaptionExtent(o, o.Text);
    // The caption's size along the line, in drawing units as the drawer
    // measures it, so the gap is centred on the caption as drawn.
    const double T = measuresX ? caption.width : caption.height;
    const double L = (a2 - a1) / s;
    // A thin box (a line drawn straight along its axis) gets room across for
    // its extension lines; the caption stays in the middle of the line.
    if (std::fabs(b2 - b1) / s < 100) b2 = static_cast<float>(b1 + 100 * s);
    if (std::fabs(L) >= T && L != 0) {
        o.GapStart = GapPercent(L, T);
    } else {
        if (std::fabs(L) < 100) a2 = static_cast<float>(a1 + 100 * s);
        o.GapStart = 100;
    }
    o.Text = DimensionCaption(a2 - a1);
}

float DimensionArrowLength(const SiteObject& o, double s, double arrowUnits,
                           const std::function<TextExtent(const std::string&)>& captionExtent) {
    const std::int16_t type = o.TypeCode;
    if (!IsDimensionType(type) || !(s > 0) || !(arrowUnits > 0)) return 0;
    const SiteAxis axis = KindOf(type).Axis;
    const bool measuresX = axis == SiteAxis::X;
    const double length = axis == SiteAxis::Z   ? o.Z2 - o.Z1
                          : axis == SiteAxis::Y ? o.Y2 - o.Y1
                                                : o.X2 - o.X1;
    const TextExtent caption =
        captionExtent ? captionExtent(o.Text) : StandInCaptionExtent(o, o.Text);
    const double T = measuresX ? caption.width : caption.height;
    // The arrowheads the line showed while it was drawn: where the caption
    // and three arrow lengths fit between the ends.
    if (!(T + 3 * arrowUnits < std::fabs(length) / s)) return 0;
    return static_cast<float>(arrowUnits * s);
}

bool EditorModel::RoomForObjects(std::int32_t count) const {
    const std::int32_t have = EditedSite().ObjectCount();
    if (count >= 0 && have + static_cast<std::int64_t>(count) <= kMaxEditorObjects) return true;
    const std::int32_t fit = std::max(0, kMaxEditorObjects - have);
    std::string text = "The job site holds at most 32,766 objects";
    if (count == 1)
        text += "; it is full, so nothing was added.";
    else
        text += "; " + std::to_string(fit) + (fit == 1 ? " more fits" : " more fit") + ", not " +
                std::to_string(count) + ".";
    MsgBox(text, mb::OKOnly + mb::Exclamation);
    return false;
}

void EditorModel::mtMouseMoveDraw(double x, double y) {
    EditorState& e = editor();
    if (DrawsTextLabels(e.DrawTool)) return;
    e.DrawCurrentX = x, e.DrawCurrentY = y;
    Redraw(EditorRedraw::Overlay);
}

void EditorModel::mtMouseMoveResize(double x, double y) {
    EditorState& e = editor();
    if (EditedSite().IsObjectIndex(e.SelectedObject) &&
        IsTextLabel(EditedSite().at(e.SelectedObject)))
        e.ActiveSizePoint = 9; // a label is only ever moved
    e.DrawCurrentX = x, e.DrawCurrentY = y;
    Redraw(EditorRedraw::Overlay);
}

void EditorModel::mtSaveDrawnObject(bool newSlope, double x, double y) {
    EditorState& e = editor();
    const ViewState& v = view();
    const std::optional<EditorRect> band = RubberBand();
    if (!band) return;
    const double s = v.DrawingScale;
    const double width = band->width() * s, height = band->height() * s;
    if (!(width > 0) && !(height > 0)) return; // a click with the tool draws nothing
    if (!std::isfinite(width) || !std::isfinite(height)) return;
    if (!RoomForObjects(1)) return;
    const std::int16_t tool = e.DrawTool;
    const bool elevation = v.ViewMode == kElevationView;
    const double left = (band->left - v.ViewOriginX) * s;
    const double bottom =
        elevation ? (band->bottom - v.ViewOriginY) * s : (band->bottom - v.ViewOriginZ) * s;
    SiteObject o;
    o.X1 = static_cast<float>(left);
    o.X2 = static_cast<float>(left + width);
    const bool plain = IsTextOrDimensionType(tool);
    o.Angle = plain ? 0.0f : WrapAngle180(-static_cast<float>(v.JobsiteRotation));
    o.MadeAtRotation = v.JobsiteRotation;
    const SiteObjectKind& kind = KindOf(tool);
    const bool line = kind.Solid == SiteSolidForm::Segment;
    // A lying cylinder is as deep as it is high; the rest as deep as wide.
    const double third =
        kind.Draw == SiteDrawForm::Cylinder && kind.Axis == SiteAxis::X ? height : width;
    if (elevation) {
        o.Y1 = static_cast<float>(bottom);
        o.Y2 = static_cast<float>(bottom + height);
        o.Z1 = 0;
        o.Z2 = line ? 0.0f : static_cast<float>(third);
    } else {
        o.Z1 = static_cast<float>(-bottom - height);
        o.Z2 = static_cast<float>(-bottom);
        o.Y1 = 0;
        o.Y2 = line ? 0.0f : static_cast<float>(third);
    }
    SetDefaultFont(o);
    if (IsDimensionType(tool)) {
        o.TypeCode = tool;
        LayoutDimensionLine(o, s, [&](const std::string& t) {
            return measureCaption ? measureCaption(t, o) : StandInCaptionExtent(o, t);
        });
        const SiteAxis axis = KindOf(tool).Axis;
        const bool measuresX = axis == SiteAxis::X;
        const bool right = x >= press_.MouseDownX, up = y >= press_.MouseDownY;
        bool quarter = false;
        if (measuresX) quarter = (!right && newSlope) || (right && !newSlope);
        if (axis == SiteAxis::Y) quarter = (!up && newSlope) || (up && !newSlope);
        if (axis == SiteAxis::Z)
            quarter = (x < press_.MouseDownX && !newSlope) || (x <= press_.MouseDownX && newSlope);
        o.CenterLine = quarter ? 25 : 75;
        o.GapWidthOrTextLeft = measuresX ? 1 : 0;
        o.TextTopOrGapWidth = measuresX ? 0 : 1;
        o.OutlineWidth = 1;
        o.ArrowLength = DimensionArrowLength(
            o, s, FeedbackArrowLength(windowPixelWidth_), [&](const std::string& t) {
                return measureCaption ? measureCaption(t, o) : StandInCaptionExtent(o, t);
            });
        const std::optional<std::string> typed = dialogs().InputBox(UIText(1123), "", o.Text);
        o.Text = typed ? EscapeQuotes(*typed) : std::string();
    }
    if (!plain) {
        // The first corner into world coordinates; the extents stay.
        Point4 p{o.X1, 0, o.Z1, 0};
        RotatePointAboutVertical(p, static_cast<float>(v.JobsiteRotation), Point4{});
        const float w = o.X2 - o.X1, d = o.Z2 - o.Z1;
        o.X1 = p.x, o.Z1 = p.z;
        o.X2 = o.X1 + w, o.Z2 = o.Z1 + d;
    }
    const bool dark = line || IsDimensionType(tool);
    o.Red = dark ? 0 : 64, o.Green = dark ? 0 : 64, o.Blue = dark ? 0 : 128;
    o.TypeCode = mtGetLineShape(tool, newSlope, v.ViewMode);
    if (!FiniteCorners(o)) return;
    const std::int32_t index = AddSiteObject(EditedSite(), o);
    (void)BackupJobsite(); // once, when the object is made
    SiteChanged();
    e.DrawTool = drawtool::Pointer;
    e.UndoAction = undokind::Added;
    e.UndoObjectIndex = index;
    e.UndoEnabled = true;
    RecordUndoStep();
}

namespace {

// A drag of (du, dv) drawing units on the screen in site directions (feet):
// the view's turn taken back out.
void ViewDragToSite(const ViewState& v, double du, double dv, double& dx, double& dy, double& dz) {
    const double s = v.DrawingScale;
    const double dX = du * s, dV = dv * s;
    const double t = DegToRad(v.JobsiteRotation), c = std::cos(t), sn = std::sin(t);
    dx = dy = dz = 0;
    if (v.ViewMode == kElevationView) {
        dx = dX * c, dz = dX * sn, dy = dV;
    } else {
        dx = dX * c + dV * sn;
        dz = dX * sn - dV * c;
    }
}

void ShiftCorners(SiteObject& o, double dx, double dy, double dz, bool allFour) {
    o.X1 = static_cast<float>(o.X1 + dx), o.X2 = static_cast<float>(o.X2 + dx);
    o.Y1 = static_cast<float>(o.Y1 + dy), o.Y2 = static_cast<float>(o.Y2 + dy);
    o.Z1 = static_cast<float>(o.Z1 + dz), o.Z2 = static_cast<float>(o.Z2 + dz);
    if (!allFour) return;
    o.X3 = static_cast<float>(o.X3 + dx), o.X4 = static_cast<float>(o.X4 + dx);
    o.Y3 = static_cast<float>(o.Y3 + dy), o.Y4 = static_cast<float>(o.Y4 + dy);
    o.Z3 = static_cast<float>(o.Z3 + dz), o.Z4 = static_cast<float>(o.Z4 + dz);
}

} // namespace

void EditorModel::mtSaveMovedObject(bool newSlope, double x, double y) {
    EditorState& e = editor();
    SiteObjectsState& site = EditedSite();
    const ViewState& v = view();
    const std::int16_t point = e.ActiveSizePoint;
    e.DrawCurrentX = x, e.DrawCurrentY = y;
    const std::optional<EditorRect> band = RubberBand();
    e.ActiveSizePoint = 0;
    if (!site.IsObjectIndex(e.SelectedObject)) return;
    if (x == press_.MouseDownX && y == press_.MouseDownY) return; // released where pressed
    if (point < 1 || point > 9) return;
    SiteObject& o = site.at(e.SelectedObject);
    if (!FiniteCorners(o)) return;
    const SiteObject before = o;
    const double s = v.DrawingScale;
    const bool elevation = v.ViewMode == kElevationView;
    const bool group = site.SelectedCount >= 2;
    if (point == 9) {
        // Where the press held the selection box, and where it was dropped.
        const double du = x - press_.GrabOffsetX - e.SelectionLeft;
        const double dv = y - press_.GrabOffsetY - e.SelectionBottom;
        if (!std::isfinite(du) || !std::isfinite(dv)) return;
        if (du == 0 && dv == 0) return;
        if (group) {
            double dx = 0, dy = 0, dz = 0;
            ViewDragToSite(v, du, dv, dx, dy, dz);
            MoveSelectedObjects(site, dx, dy, dz);
        } else {
            const double dX = du * s, dY = elevation ? dv * s : 0, dZ = elevation ? 0 : -dv * s;
            double rX = dX, rZ = dZ;
            if (!IsTextOrDimensionType(o.TypeCode) && o.Angle != 0) {
                // Drawn in the object's own frame: the drag turned back into
                // site directions.
                const double a = DegToRad(o.Angle);
                rX = dX * std::cos(a) + dZ * std::sin(a);
                rZ = -dX * std::sin(a) + dZ * std::cos(a);
            }
            if (IsTextLabel(o)) {
                // A label keeps the plane that marks its view.
                o.X1 = static_cast<float>(o.X1 + rX), o.X2 = static_cast<float>(o.X2 + rX);
                if (elevation)
                    o.Y1 = static_cast<float>(o.Y1 + dY), o.Y2 = static_cast<float>(o.Y2 + dY);
                else
                    o.Z1 = static_cast<float>(o.Z1 + rZ), o.Z2 = static_cast<float>(o.Z2 + rZ);
            } else {
                ShiftCorners(o, rX, dY, rZ, KindOf(o.TypeCode).FourCorners);
            }
        }
    } else {
        if (!band) return;
        // The drag carried over to the unturned first corner.
        const double offX = (o.X1 / s + v.ViewOriginX) - GetViewExtent(o, 1, false, v);
        double offY = 0;
        if (!elevation)
            offY = (v.ViewOriginZ - o.Z1 / s) - GetViewExtent(o, 3, false, v);
        else if (IsTextLabel(o))
            offY = (o.Y1 / s + v.ViewOriginY) - GetViewExtent(o, 5, false, v);
        const double xlo = band->left + offX, xhi = band->right + offX;
        const double ylo = band->bottom + offY, yhi = band->top + offY;
        const float X1o = o.X1, Z1o = o.Z1;
        double h = 0, d = 0, w = 0;
        auto vertical = [&] {
            if (elevation) {
                o.Y1 = static_cast<float>((ylo - v.ViewOriginY) * s);
                o.Y2 = static_cast<float>((yhi - v.ViewOriginY) * s);
                h = o.Y2 - o.Y1;
            } else {
                o.Z1 = static_cast<float>((v.ViewOriginZ - yhi) * s);
                o.Z2 = static_cast<float>((v.ViewOriginZ - ylo) * s);
                d = o.Z2 - o.Z1;
            }
        };
        auto horizontal = [&] {
            o.X1 = static_cast<float>((xlo - v.ViewOriginX) * s);
            o.X2 = static_cast<float>((xhi - v.ViewOriginX) * s);
            w = o.X2 - o.X1;
        };
        const std::int16_t type = o.TypeCode;
        if (point == 2 || point == 6) {
            vertical();
            if (elevation) {
                if (type == 2) o.Z2 = static_cast<float>(o.Z1 + h);
                if (type == 4) o.X2 = static_cast<float>(o.X1 + h);
            } else {
                if (type == 2) o.Y2 = static_cast<float>(o.Y1 + d);
                if (type == 3) o.X2 = static_cast<float>(o.X1 + d);
            }
        } else if (point == 4 || point == 8) {
            horizontal();
            if (type == 3) o.Z2 = static_cast<float>(o.Z1 + w);
            if (type == 4) o.Y2 = static_cast<float>(o.Y1 + w);
        } else {
            if (IsLineType(type) && (((point == 1 || point == 5) && !newSlope) ||
                                     ((point == 3 || point == 7) && newSlope)))
                o.TypeCode = mtGetLineShape(type, newSlope, v.ViewMode);
            vertical();
            horizontal();
            const bool moreVertical =
                std::fabs(e.CursorY - press_.MouseDownY) > std::fabs(press_.MouseDownX - e.CursorX);
            if (elevation) {
                if (type == 2) o.Z2 = static_cast<float>(o.Z1 + h);
                if (type == 3) o.Z2 = static_cast<float>(o.Z1 + w);
                if (type == 4) {
                    if (moreVertical)
                        o.X2 = static_cast<float>(o.X1 + h);
                    else
                        o.Y2 = static_cast<float>(o.Y1 + w);
                }
            } else {
                if (type == 2) o.Y2 = static_cast<float>(o.Y1 + d);
                if (type == 3) {
                    if (moreVertical)
                        o.X2 = static_cast<float>(o.X1 + d);
                    else
                        o.Z2 = static_cast<float>(o.Z1 + w);
                }
                if (type == 4) o.Y2 = static_cast<float>(o.Y1 + w);
            }
        }
        if (!IsTextOrDimensionType(o.TypeCode) && o.Angle != 0) {
            const double a = DegToRad(o.Angle);
            const double dX = o.X1 - X1o, dZ = o.Z1 - Z1o;
            const double rX = dX * std::cos(a) + dZ * std::sin(a);
            const double rZ = -dX * std::sin(a) + dZ * std::cos(a);
            const float nx = static_cast<float>(X1o + rX), nz = static_cast<float>(Z1o + rZ);
            o.X2 += nx - o.X1, o.Z2 += nz - o.Z1;
            o.X1 = nx, o.Z1 = nz;
        }
        // A dimension line of this view laid out for its new length.
        const bool ownView = KindOf(o.TypeCode).Caption == SiteCaption::Dimension &&
                             DrawnInView(KindOf(o.TypeCode), elevation);
        if (ownView)
            LayoutDimensionLine(o, s, [&](const std::string& t) {
                return measureCaption ? measureCaption(t, o) : StandInCaptionExtent(o, t);
            });
    }
    if (!FiniteCorners(o)) {
        o = before;
        return;
    }
    e.UndoAction = undokind::Changed;
    e.UndoObjectIndex = e.SelectedObject;
    e.UndoSiteObject = before;
    e.UndoSiteObject.Selected = 0;
    e.UndoEnabled = !group;
    RecordUndoStep();
    e.DrawTool = drawtool::Pointer;
    if (group) mtReselectObject();
    (void)BackupJobsite(); // once, when the change is made
    SiteChanged();
}

bool EditorModel::mtDeleteObject() {
    EditorState& e = editor();
    SiteObjectsState& site = EditedSite();
    bool deleted = false;
    if (site.SelectedCount < 2) {
        if (e.SelectedObject != 0 && site.IsObjectIndex(e.SelectedObject)) {
            e.UndoSiteObject = site.at(e.SelectedObject);
            e.UndoSiteObject.Selected = 0;
            e.UndoObjectIndex = e.SelectedObject;
            e.UndoAction = undokind::Deleted;
            deleted = static_cast<bool>(DeleteSiteObject(site, e.SelectedObject));
            e.UndoEnabled = deleted;
        }
    } else {
        const std::int32_t before = site.ObjectCount();
        DeleteSelectedObjects();
        deleted = site.ObjectCount() < before;
        e.UndoEnabled = false;
    }
    e.SelectedObject = 0;
    e.HighlightedObject = 0;
    e.DrawTool = drawtool::Pointer;
    e.DrawingInProgress = false;
    DisableObjectItems();
    if (deleted) {
        RecordUndoStep();
        (void)BackupJobsite();
        SiteChanged();
    }
    Redraw(EditorRedraw::Full);
    return deleted;
}

void EditorModel::mtCopyObject() {
    EditorState& e = editor();
    if (EditedSite().IsObjectIndex(e.SelectedObject)) {
        e.CopiedSiteObject = EditedSite().at(e.SelectedObject);
        // A copy is never part of the selection, which counts its members.
        e.CopiedSiteObject.Selected = 0;
        e.HaveCopiedObject = true;
        e.DrawingInProgress = false;
        Redraw(EditorRedraw::Quick);
    }
    e.CopyEnabled = e.UndoEnabled = e.DeleteEnabled = e.PropertiesEnabled = false;
    e.PasteEnabled = e.HaveCopiedObject;
    // Copy ends the undo steps, as it always turned Undo off.
    UndoSteps().Clear();
}

void EditorModel::mtPasteObject() {
    EditorState& e = editor();
    if (!e.HaveCopiedObject) return;
    if (!RoomForObjects(1)) return;
    SiteObject o = e.CopiedSiteObject;
    if (!KindOf(o.TypeCode).FourCorners) {
        const float w = o.X2 - o.X1;
        o.X1 += w, o.X2 += w;
    }
    o.Selected = 0;
    const std::int32_t index = AddSiteObject(EditedSite(), o);
    e.CopyEnabled = e.DeleteEnabled = e.PropertiesEnabled = false;
    e.UndoAction = undokind::Added;
    e.UndoObjectIndex = index;
    e.UndoEnabled = true;
    RecordUndoStep();
    (void)BackupJobsite();
    SiteChanged();
    Redraw(EditorRedraw::Full);
}

namespace {

SiteUndoRecord RecordOf(const EditorState& e) {
    SiteUndoRecord r;
    r.Action = e.UndoAction;
    r.ObjectIndex = e.UndoObjectIndex;
    r.Object = e.UndoSiteObject;
    r.PasteCount = e.UndoPasteCount;
    return r;
}

void ShowRecord(EditorState& e, const SiteUndoRecord& r) {
    e.UndoAction = r.Action;
    e.UndoObjectIndex = r.ObjectIndex;
    e.UndoSiteObject = r.Object;
    e.UndoPasteCount = r.PasteCount;
}

} // namespace

void EditorModel::RecordUndoStep() {
    const EditorState& e = editor();
    if (e.UndoEnabled)
        UndoSteps().Push(RecordOf(e), EditedSite());
    else
        UndoSteps().Clear();
}

void EditorModel::EndUndoSteps() {
    EditorState& e = editor();
    UndoSteps().Clear();
    e.UndoAction = undokind::None;
    e.UndoEnabled = false;
}

void EditorModel::undo(std::int16_t action) {
    EditorState& e = editor();
    SiteObjectsState& site = EditedSite();
    SiteUndoStack& steps = UndoSteps();
    SiteUndoRecord record = RecordOf(e);
    record.Action = action;
    bool changed = false;
    if (steps.CanUndo() && SameUndoRecord(steps.Top(), record)) {
        changed = steps.Undo(site);
    } else {
        // A record the steps do not hold: taken back alone.
        switch (action) {
        case undokind::Added:
        case 5:
        case undokind::Deleted:
        case 6:
        case undokind::Changed:
        case undokind::PasteBatch:
            break;
        default:
            return;
        }
        changed = ApplyUndoRecord(site, record);
        steps.Clear();
    }
    AfterUndoOrRedo(changed);
}

void EditorModel::redo() {
    if (!UndoSteps().CanRedo()) return;
    AfterUndoOrRedo(UndoSteps().Redo(EditedSite()));
}

void EditorModel::AfterUndoOrRedo(bool changed) {
    EditorState& e = editor();
    const SiteUndoStack& steps = UndoSteps();
    if (steps.CanUndo()) ShowRecord(e, steps.Top());
    e.UndoEnabled = steps.CanUndo();
    e.DrawTool = drawtool::Pointer;
    ClearSelection();
    e.SelectedObject = 0;
    e.HighlightedObject = 0;
    DisableObjectItems();
    if (changed) {
        jobFiles().JobSiteModified = true;
        (void)BackupJobsite();
        SiteChanged();
    }
    Redraw(EditorRedraw::Full);
}

} // namespace veltrano
