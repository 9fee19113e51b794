// The editor model's commits: dimension lines laid out, objects drawn,
// moved, resized, deleted, copied and pasted.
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
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/text_edit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace veltrano {

// ---- Commits

bool IsLineShape(const SiteObject& o) {
    return IsLineType(o.TypeCode);
}

namespace {

// Tests all twelve coordinates, whether or not the object's kind uses corners 3 and 4.
// mtSaveDrawnObject drops an object that fails, mtSaveMovedObject refuses to start on one and
// rolls back a change that ends in one.
bool FiniteCorners(const SiteObject& o) {
    for (float v : {o.X1, o.Y1, o.Z1, o.X2, o.Y2, o.Z2, o.X3, o.Y3, o.Z3, o.X4, o.Y4, o.Z4})
        if (!std::isfinite(v)) return false;
    return true;
}

// Percentage of the line's length that lies before a gap of T centred on it, both in drawing
// units. With L = 200 and T = 40 this is 80 / 200, so 40. A zero length gives an infinite or
// undefined quotient and returns 100; the clamp keeps other extreme values within 16 bits before
// the cast.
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

// `length` is in feet; LengthFactor converts it to the user's unit before it is formatted, and the
// suffix follows the same preference.
std::string DimensionCaption(double length, const PreferencesState& units) {
    return FormatLengthValue(static_cast<float>(length * units.LengthFactor)) +
           (Metric(units) ? "m" : "'");
}

} // namespace

TextExtent MeasureDimensionCaption(DrawingTarget& target, const SiteObject& o,
                                   const std::string& text) {
    // Works on a copy, so filling in the default font for measuring does not write it into the
    // caller's object.
    SiteObject font = o;
    if (font.FontName.empty()) SetDefaultFont(font, printFonts());
    CanvasFont f;
    f.name = font.FontName;
    f.bold = font.FontBold != 0;
    f.italic = font.FontItalic != 0;
    f.size = LineWidthForTarget(font.FontSize, false) * CanvasTextScale(target);
    // A size that cannot be drawn gives a zero extent, and it returns before the target's font is
    // touched. Callers then treat the caption as taking no room.
    if (!std::isfinite(f.size) || f.size < 0 || f.size > 5000) return TextExtent{};
    const CanvasFont saved = target.Font;
    // The target's own font is put back after the measurement, because the same target may be in
    // use for drawing.
    target.Font = f;
    const TextExtent e = TextExtentForTarget(target, text);
    target.Font = saved;
    return e;
}

// Lays the line out in place: sets the caption to the measured length, finds its size, then sets
// where the gap starts. `s` is feet per drawing unit, so dividing by it gives sizes comparable
// with the caption's. Other types and a scale that is not positive leave the object unchanged.
void LayoutDimensionLine(SiteObject& o, double s, const PreferencesState& units,
                         const std::function<TextExtent(const std::string&)>& captionExtent) {
    const std::int16_t type = o.TypeCode;
    if (!IsDimensionType(type) || !(s > 0)) return;
    const SiteObjectKind& kind = KindOf(type);
    const bool measuresX = kind.Axis == SiteAxis::X;
    const bool inElevation = kind.DrawnIn == SiteKindViews::ElevationOnly;
    // a1 and a2 are references to the ends along the measured axis, b1 and b2 to the ends across
    // it in the view. Assigning to them below therefore changes the object itself.
    float& a1 = kind.Axis == SiteAxis::Z ? o.Z1 : (kind.Axis == SiteAxis::Y ? o.Y1 : o.X1);
    float& a2 = kind.Axis == SiteAxis::Z ? o.Z2 : (kind.Axis == SiteAxis::Y ? o.Y2 : o.X2);
    const bool sideIsX = !measuresX;
    float& b1 = sideIsX ? o.X1 : (inElevation ? o.Y1 : o.Z1);
    float& b2 = sideIsX ? o.X2 : (inElevation ? o.Y2 : o.Z2);
    if (inElevation)
        o.Z1 = o.Z2 = 1001;
    else
        o.Y1 = o.Y2 = 1001;
    // The text has to be set before the measurement, since its extent decides the gap. It is set
    // again at the end because the line may be lengthened in between.
    o.Text = DimensionCaption(a2 - a1, units);
    const TextExtent caption =
        captionExtent ? captionExtent(o.Text) : StandInCaptionExtent(o, o.Text);
    // The caption's size along the line, in drawing units as the drawer
    // measures it, so the gap is centred on the caption as drawn.
    const double T = measuresX ? caption.width : caption.height;
    const double L = (a2 - a1) / s;
    // A thin box (a line drawn straight along its axis) gets room across for
    // its extension lines; the caption stays in the middle of the line.
    if (std::fabs(b2 - b1) / s < 100) b2 = static_cast<float>(b1 + 100 * s);
    // The caption fits only if the line is at least as long as it. Otherwise the gap is 100 and a
    // line under 100 units is stretched to 100: at s = 0.1, a 4-foot line is 40 units, and with a
    // caption of 60 it becomes 10 feet long. A 120-unit line with a caption of 150 keeps its
    // length.
    if (std::fabs(L) >= T && L != 0) {
        o.GapStart = GapPercent(L, T);
    } else {
        if (std::fabs(L) < 100) a2 = static_cast<float>(a1 + 100 * s);
        o.GapStart = 100;
    }
    // Written from the final ends, so a stretched line states its new length: 10 feet in the
    // example above, not the 4 that were drawn.
    o.Text = DimensionCaption(a2 - a1, units);
}

// Returns the arrowhead length in feet, or 0 for a line that gets none. It reads o.Text and the
// ends as they stand, so call it after LayoutDimensionLine.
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
    // With a caption of 40 units and arrows of 10, the line must be longer than 70 units. At s =
    // 0.1 the result is then 1 foot.
    const double T = measuresX ? caption.width : caption.height;
    // The arrowheads the line showed while it was drawn: where the caption
    // and three arrow lengths fit between the ends.
    if (!(T + 3 * arrowUnits < std::fabs(length) / s)) return 0;
    return static_cast<float>(arrowUnits * s);
}

// Tells the user itself when there is no room, so callers just return. Call it before changing the
// site.
bool EditorModel::RoomForObjects(std::int32_t count) const {
    const std::int32_t have = EditedSite().ObjectCount();
    // The sum is taken in 64 bits so that a very large count cannot wrap round and pass. A
    // negative count is refused as well.
    if (count >= 0 && have + static_cast<std::int64_t>(count) <= kMaxEditorObjects) return true;
    const std::int32_t fit = std::max(0, kMaxEditorObjects - have);
    const std::string text = count == 1
                                 ? ProgramText(ProgramTextId::SiteFullNothingAdded)
                                 : FillText(ProgramText(fit == 1 ? ProgramTextId::SiteRoomForOneMore
                                                                 : ProgramTextId::SiteRoomForMore),
                                            {std::to_string(fit), std::to_string(count)});
    MsgBox(text, mb::OKOnly + mb::Exclamation);
    return false;
}

// Only tracks the pointer and repaints the overlay; the site does not change until
// mtSaveDrawnObject. Tools that draw text labels have no band to follow, so they are skipped.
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

// Turns the rubber band into a site object in feet, then adds it, backs up the site and records
// the undo step. All the checks that can drop the object come before AddSiteObject, so a dropped
// one leaves the site as it was.
void EditorModel::mtSaveDrawnObject(bool newSlope, double x, double y) {
    EditorState& e = editor();
    const ViewState& v = View();
    const std::optional<EditorRect> band = RubberBand();
    if (!band) return;
    const double s = v.DrawingScale;
    const double width = band->width() * s, height = band->height() * s;
    // Both extents must be missing for this to count as a click. A drag straight along one axis
    // has one extent of zero and is still a valid line.
    if (!(width > 0) && !(height > 0)) return; // a click with the tool draws nothing
    if (!std::isfinite(width) || !std::isfinite(height)) return;
    // Asked only once the drag is known to draw something, so a mere click never brings up the
    // message about a full site.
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
    // The object gets the opposite of the view's turn, so its box stays aligned with the band the
    // user drew. Texts and dimension lines are not turned with the site and keep 0.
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
        // Up on the screen is towards -Z in plan, so the ends swap to keep Z1 the lower one. A
        // band with bottom 5 and height 10 gives Z1 = -15 and Z2 = -5.
        o.Z1 = static_cast<float>(-bottom - height);
        o.Z2 = static_cast<float>(-bottom);
        o.Y1 = 0;
        o.Y2 = line ? 0.0f : static_cast<float>(third);
    }
    // Must come before the layout below, which measures the caption using the font stored in the
    // object.
    SetDefaultFont(o, Fonts());
    if (IsDimensionType(tool)) {
        // LayoutDimensionLine returns at once unless the type is a dimension type, so the tool's
        // code goes in now. The final code is set further down by mtGetLineShape.
        o.TypeCode = tool;
        LayoutDimensionLine(o, s, Preferences(), [&](const std::string& t) {
            return measureCaption ? measureCaption(t, o) : StandInCaptionExtent(o, t);
        });
        const SiteAxis axis = KindOf(tool).Axis;
        const bool measuresX = axis == SiteAxis::X;
        // The drag's direction and the slope flag together choose between 25 and 75 for
        // CenterLine. For a line along X, dragging right with newSlope set gives 75 and dragging
        // left gives 25. For a line along Z, a drag with no sideways movement gives 25 only when
        // newSlope is set.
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
        // Taken after the layout, which may lengthen the line, and before the prompt, so it is the
        // generated caption that has to fit, not the text typed next.
        o.ArrowLength = DimensionArrowLength(
            o, s, FeedbackArrowLength(windowPixelWidth_), [&](const std::string& t) {
                return measureCaption ? measureCaption(t, o) : StandInCaptionExtent(o, t);
            });
        // The measured length is offered as the default text. If the prompt returns nothing, the
        // line is still added, with an empty caption.
        const std::optional<std::string> typed = dialogs().InputBox(UIText(1123), "", o.Text);
        o.Text = typed ? EscapeQuotes(*typed) : std::string();
    }
    if (!plain) {
        // The first corner into world coordinates; the extents stay.
        Point4 p{o.X1, 0, o.Z1, 0};
        RotatePointAboutVertical(p, static_cast<float>(v.JobsiteRotation), Point4{});
        // Only the first corner is turned. The extents are saved first and put back on the new
        // corner, because the object's Angle already carries the turn; turning both corners would
        // apply it twice and distort the box.
        const float w = o.X2 - o.X1, d = o.Z2 - o.Z1;
        o.X1 = p.x, o.Z1 = p.z;
        o.X2 = o.X1 + w, o.Z2 = o.Z1 + d;
    }
    const bool dark = line || IsDimensionType(tool);
    o.Red = dark ? 0 : 64, o.Green = dark ? 0 : 64, o.Blue = dark ? 0 : 128;
    o.TypeCode = mtGetLineShape(tool, newSlope, v.ViewMode);
    // Nothing has been added yet, so returning here needs no clean-up.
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

// Corners 3 and 4 move only for kinds that use them; for the others they keep their stored values.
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

// Commits a drag of the selection. Point 9 moves it; 2 and 6 resize vertically, 4 and 8
// horizontally, and the odd points 1 to 7 are corners that do both. The object is edited in place,
// with a copy kept for rollback and undo.
void EditorModel::mtSaveMovedObject(bool newSlope, double x, double y) {
    EditorState& e = editor();
    SiteObjectsState& site = EditedSite();
    const ViewState& v = View();
    // The point is copied and the band fetched before ActiveSizePoint is cleared. Clearing it
    // ahead of the checks ends the drag even when nothing is committed.
    const std::int16_t point = e.ActiveSizePoint;
    e.DrawCurrentX = x, e.DrawCurrentY = y;
    const std::optional<EditorRect> band = RubberBand();
    e.ActiveSizePoint = 0;
    if (!site.IsObjectIndex(e.SelectedObject)) return;
    if (x == press_.MouseDownX && y == press_.MouseDownY) return; // released where pressed
    if (point < 1 || point > 9) return;
    SiteObject& o = site.at(e.SelectedObject);
    if (!FiniteCorners(o)) return;
    // Taken before any edit: it restores the object if the result is not finite, and otherwise
    // becomes the undo state.
    const SiteObject before = o;
    const double s = v.DrawingScale;
    const bool elevation = v.ViewMode == kElevationView;
    const bool group = site.SelectedCount >= 2;
    if (point == 9) {
        // Where the press held the selection box, and where it was dropped.
        const double du = x - press_.GrabOffsetX - e.SelectionLeft;
        // Taking the grab offset off the pointer gives the box's new corner. A box at 100 held at
        // 130 has an offset of 30; dropped at 150 it has moved 150 - 30 - 100 = 20 units.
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
                // At an Angle of 90, a drag of 10 feet to the right becomes rX = 0 and rZ = -10.
                // For an object made in the current view this matches ViewDragToSite, as its Angle
                // is the opposite of the view's turn.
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
        // Writes the two ends seen vertically and notes their extent, h in elevation or d in plan.
        // The plan branch takes Z1 from the band's top so that Z1 stays the lower end.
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
        // Types 2, 3 and 4 keep two extents equal: Y and Z for 2, X and Z for 3, X and Y for 4.
        // Each branch below copies a changed extent to its partner, including one that is not
        // visible in this view.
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
            // A corner dragged across to the other side turns a line's slope over. The corners
            // cannot express that, as they are stored low to high, so the type code changes
            // instead.
            if (IsLineType(type) && (((point == 1 || point == 5) && !newSlope) ||
                                     ((point == 3 || point == 7) && newSlope)))
                o.TypeCode = mtGetLineShape(type, newSlope, v.ViewMode);
            vertical();
            horizontal();
            // A corner drag changes both visible extents, and a type that needs them equal takes
            // the one dragged further. Moving 30 up and 10 across makes the width follow the
            // height; a tie goes to the width.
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
            // The first corner's shift was worked out in the object's own frame and is turned into
            // site directions here, starting from the old corner.
            const double dX = o.X1 - X1o, dZ = o.Z1 - Z1o;
            const double rX = dX * std::cos(a) + dZ * std::sin(a);
            const double rZ = -dX * std::sin(a) + dZ * std::cos(a);
            const float nx = static_cast<float>(X1o + rX), nz = static_cast<float>(Z1o + rZ);
            // The second corner must be shifted before the first is overwritten, since the shift
            // is the difference between the new corner and the current one. In the reverse order
            // it would be zero and the size would change.
            o.X2 += nx - o.X1, o.Z2 += nz - o.Z1;
            o.X1 = nx, o.Z1 = nz;
        }
        // A dimension line of this view laid out for its new length.
        const bool ownView = KindOf(o.TypeCode).Caption == SiteCaption::Dimension &&
                             DrawnInView(KindOf(o.TypeCode), elevation);
        // The layout writes the caption afresh from the new length, replacing any text typed when
        // the line was drawn. It runs only in the view that draws this kind, whose axes it works
        // on.
        if (ownView)
            LayoutDimensionLine(o, s, Preferences(), [&](const std::string& t) {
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
    // The undo state holds a single object, so it cannot take back a move of several.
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
            // Copied before the deletion, after which the index no longer refers to this object.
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
        // The group deletion returns no result here, so a smaller object count is what shows that
        // something went.
        deleted = site.ObjectCount() < before;
        e.UndoEnabled = false;
    }
    // The selection, tool and menu items are reset even if nothing was deleted; the undo step,
    // backup and change notice follow only a real deletion.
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
        // The object is held by value, so it can still be pasted after the original is changed or
        // deleted.
        e.CopiedSiteObject = EditedSite().at(e.SelectedObject);
        // A copy is never part of the selection, which counts its members.
        e.CopiedSiteObject.Selected = 0;
        e.HaveCopiedObject = true;
        e.DrawingInProgress = false;
        Redraw(EditorRedraw::Quick);
    }
    e.CopyEnabled = e.UndoEnabled = e.DeleteEnabled = e.PropertiesEnabled = false;
    // Paste depends on whether anything was ever copied, so calling this with no valid selection
    // keeps an earlier copy available.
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
        // The paste lands one width to the right of the copied position: X from 10 to 30 becomes
        // 30 to 50. The stored copy is not moved, so pasting again gives the same place. Kinds
        // with four corners are added exactly where they were copied.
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

} // namespace veltrano
