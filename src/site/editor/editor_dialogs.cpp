/*
 * Holds the working values behind the object, dimension, label and Paste Special dialogs, turning
 * stored feet into display text and typed text back into feet. A dialog is filled from its object,
 * its boxes are shown, entries are checked one at a time, and the result is written back; a label
 * has no working copy, so its entries go straight into the object. Showing a box records its text
 * in Shown, and the entry functions compare against that record, so a box must be shown again when
 * an entry returns it in reshow. Extents may be out of order while the user types, and the write
 * functions do not sort them, so the ordering functions have to run first. Paste Special builds a
 * grid of copies from the editor's copy buffer after setting up a single undo for the batch.
 */
#include "site/editor/editor_dialogs.h"

#include "site/site_object_kinds.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/number_text.h"
#include "util/text_edit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrano {

namespace {

// The slot picks the message text; reshow stays empty, so a refusal asks for no box to be redrawn.
EntryResult Refused(int slot) {
    EntryResult r;
    r.ok = false;
    r.message = UIText(slot);
    return r;
}

// The list names boxes whose text may differ after the entry, including ones the user did not
// touch. An empty list means the entry changed no other text.
EntryResult Taken(std::vector<int> reshow) {
    EntryResult r;
    r.reshow = std::move(reshow);
    return r;
}

// The number a box holds, within a Single's range.
std::optional<double> BoxNumber(const std::string& text) {
    const std::optional<double> v = ReadEntryNumber(text);
    // A magnitude above float's largest, about 3.4e38, gives the same empty result as a text that
    // is no number, so callers need one refusal for both.
    if (!v || std::fabs(*v) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return v;
}

// Compares text, not numbers. A stored 10.123 is shown as "10.12", and leaving that box must not
// replace the value with 10.12. A box not shown yet has no entry and counts as changed.
bool Unchanged(const std::map<int, std::string>& shown, int box, const std::string& text) {
    const auto it = shown.find(box);
    return it != shown.end() && it->second == text;
}

float F(double v) {
    return static_cast<float>(v);
}

std::string Length(double feet, double lengthFactor) {
    return FormatNumber(feet * lengthFactor, "##0.00");
}

// An outline width typed: below 0 shown as 0, above 500 as 500.
EntryResult EnterOutline(std::string& outlineText, const std::string& text, int slot, int box) {
    // A blank is accepted and stays blank in the box; OutlineToWrite later turns it into 0.
    if (TrimBlanks(text).empty()) {
        outlineText = text;
        return Taken({});
    }
    const std::optional<double> v = BoxNumber(text);
    if (!v) return Refused(slot);
    // The typed text is kept inside the range, so "2.5" stays on screen as typed and is rounded at
    // the write.
    if (*v < 0)
        outlineText = '0';
    else if (*v > 500)
        outlineText = "500";
    else
        outlineText = text;
    return Taken({box});
}

// The outline width to write: an empty text 0, a number rounded half to
// even within 0..500; a text that is no number keeps the stored width.
std::int16_t OutlineToWrite(const std::string& text, std::int16_t stored) {
    if (TrimBlanks(text).empty()) return 0;
    const std::optional<double> v = BoxNumber(text);
    if (!v) return stored;
    // Clamping comes first, so the rounded result fits 16 bits: 2.5 gives 2, 3.5 gives 4 and 700
    // gives 500.
    const std::optional<std::int16_t> w = WholeSetting(std::clamp(*v, 0.0, 500.0));
    return w ? *w : stored;
}

// The extents typed into boxes 1 to 6 of the object and dimension dialogs.
template <class D> bool EnterExtent(D& d, int box, double v, double lengthFactor) {
    // The factor converts feet to display units, so typed values are divided by it: with 0.3048, a
    // typed 3.048 becomes 10 feet. It must not be zero.
    const double feet = v / lengthFactor;
    switch (box) {
    case 1:
        d.top = d.bottom + feet;
        return true;
    case 2: {
        // The height has to be read before the bottom is overwritten. With bottom 10 and top 30,
        // typing 5 gives bottom 5 and top 25.
        const double h = d.top - d.bottom;
        d.bottom = feet;
        d.top = d.bottom + h;
        return true;
    }
    case 3: {
        const double w = d.right - d.left;
        d.left = feet;
        d.right = d.left + w;
        return true;
    }
    case 4:
        d.right = d.left + feet;
        return true;
    case 5:
        d.front = d.back + feet;
        return true;
    case 6: {
        const double depth = d.front - d.back;
        d.back = feet;
        d.front = d.back + depth;
        return true;
    }
    default:
        return false;
    }
}

// The inverse of EnterExtent: boxes 1, 4 and 5 are computed as differences, because sizes are not
// stored. Box numbers must mean the same in both functions.
template <class D> std::string ExtentText(const D& d, int box, double lengthFactor) {
    switch (box) {
    case 1:
        return Length(d.top - d.bottom, lengthFactor);
    case 2:
        return Length(d.bottom, lengthFactor);
    case 3:
        return Length(d.left, lengthFactor);
    case 4:
        return Length(d.right - d.left, lengthFactor);
    case 5:
        return Length(d.front - d.back, lengthFactor);
    case 6:
        return Length(d.back, lengthFactor);
    default:
        return {};
    }
}

// The message of a refused extent box.
int ExtentSlot(int box) {
    // Indexed by box number, so box 1 gives 548 and box 6 gives 547. Entry 0 only fills the place,
    // since the range test keeps it from being used.
    static const int slots[] = {0, 548, 549, 544, 545, 546, 547};
    return box >= 1 && box <= 6 ? slots[box] : 1585;
}

// Restores top >= bottom, right >= left and front >= back after negative sizes. With bottom 10, a
// height of -4 gives top 6, and the swap leaves bottom 6 and top 10.
template <class D> void OrderExtents(D& d) {
    if (d.top < d.bottom) std::swap(d.top, d.bottom);
    if (d.right < d.left) std::swap(d.right, d.left);
    if (d.front < d.back) std::swap(d.front, d.back);
}

} // namespace

std::optional<std::int16_t> WholeSetting(double value) {
    // Infinities and NaN are turned away before rounding, as they have no whole value to store.
    if (!std::isfinite(value)) return std::nullopt;
    const double r = std::nearbyint(value); // halves to even
    // The range is tested on the rounded value and before the cast: 32767.4 passes as 32767, while
    // 32767.5 rounds to 32768 and is refused.
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

// ---- Object properties

int TypeOptionOf(std::int16_t typeCode) {
    const int picture = KindOf(typeCode).EditorPicture;
    // A kind with no positive picture number shows as option 1.
    return picture > 0 ? picture : 1;
}

std::int16_t TypeOfOption(int option, std::int16_t savedLineShape) {
    // The line shapes share one picture: that option makes the shape last
    // chosen. Another option makes the kind its picture shows, and an option
    // that shows none the first option's kind.
    constexpr int kLineOption = 6;
    if (option == kLineOption) return savedLineShape;
    // A code of zero means that no kind has this picture.
    if (const std::int16_t code = KindWithEditorPicture(option)) return code;
    return KindWithEditorPicture(1);
}

void FillObjectDialog(const SiteObject& o, ObjectDialogState& d) {
    // An object that is no line starts with shape 6, so choosing the line option for it gives type
    // 6.
    d.SavedLineShape = IsLineType(o.TypeCode) ? o.TypeCode : std::int16_t(6);
    d.top = o.Y2, d.bottom = o.Y1, d.left = o.X1, d.right = o.X2, d.front = o.Z2, d.back = o.Z1;
    d.angle = o.Angle, d.tilt = o.Tilt;
    // Corners are loaded for every kind, but they are written back only when the chosen kind has
    // four corners.
    d.corners = {o.X1, o.Y1, o.Z1, o.X2, o.Y2, o.Z2, o.X3, o.Y3, o.Z3, o.X4, o.Y4, o.Z4};
    d.DialogRed = o.Red, d.DialogGreen = o.Green, d.DialogBlue = o.Blue;
    d.OutlineWidth = o.OutlineWidth;
    d.OutlineText = std::to_string(o.OutlineWidth);
    const SiteObjectKind& kind = KindOf(o.TypeCode);
    // One stored field serves as dashes for some kinds and lattice for boxes, while a ridge-topped
    // kind keeps its switch in WedgeFlip. WriteObjectFromDialog has to use the same split.
    d.Dashed = kind.Top == SiteTopForm::Ridge ? o.WedgeFlip == 1 : o.DashedOrLattice == 1;
    d.Lattice = kind.Draw == SiteDrawForm::Box && o.DashedOrLattice == 1;
    d.TransparentPlan = o.TransparentPlan != 0;
    d.TransparentElevation = o.TransparentElevation != 0;
    d.IgnoreCrane = o.IgnoreCollisionsWithCrane != 0;
    d.IgnoreLoad = o.IgnoreCollisionsWithLoad != 0;
    // The first choice of the option converts nothing.
    d.TypeOption = TypeOptionOf(o.TypeCode);
    // With previous and current option equal, a surface chosen again keeps its loaded corners
    // instead of having them rebuilt from the extents.
    d.PreviousTypeOption = d.TypeOption;
    // Text left from an earlier object could otherwise match a new entry and make it look
    // unchanged.
    d.Shown.clear();
}

void ChooseTypeOption(ObjectDialogState& d, int option, std::int16_t viewMode) {
    // A previous option of 0 is the state before any object was filled in, when there are no
    // extents worth converting.
    if (option == 9 && d.PreviousTypeOption != 9 && d.PreviousTypeOption != 0) {
        // The extents may still be reversed at this point, so the lower and upper values are
        // picked here.
        const double x0 = std::min(d.left, d.right), x1 = std::max(d.left, d.right);
        const double y0 = std::min(d.bottom, d.top), y1 = std::max(d.bottom, d.top);
        const double z0 = std::min(d.back, d.front), z1 = std::max(d.back, d.front);
        // The corners run round the face in order, so neighbours in the array share an edge.
        if (viewMode == kElevationView)
            d.corners = {x0, y0, z1, x0, y1, z1, x1, y1, z1, x1, y0, z1}; // the front face
        else
            d.corners = {x0, y0, z0, x0, y0, z1, x1, y0, z1, x1, y0, z0}; // the bottom face
    } else if (option != 9 && d.PreviousTypeOption == 9) {
        // The bounding box of the four corners replaces the extents. A face made in elevation has
        // a single depth, so a box with Z from 0 to 5 that becomes a surface and then a box again
        // has back and front both at 5.
        double xs[4], ys[4], zs[4];
        for (int k = 0; k < 4; ++k)
            xs[k] = d.corners[static_cast<std::size_t>(3 * k)],
            ys[k] = d.corners[static_cast<std::size_t>(3 * k + 1)],
            zs[k] = d.corners[static_cast<std::size_t>(3 * k + 2)];
        d.left = *std::min_element(xs, xs + 4), d.right = *std::max_element(xs, xs + 4);
        d.bottom = *std::min_element(ys, ys + 4), d.top = *std::max_element(ys, ys + 4);
        d.back = *std::min_element(zs, zs + 4), d.front = *std::max_element(zs, zs + 4);
    }
    // Updated after the conversion, which depends on the option being left.
    d.PreviousTypeOption = option;
    d.TypeOption = option;
}

std::string ShowObjectBox(ObjectDialogState& d, int box, double lengthFactor, bool afterEntry) {
    std::string t;
    // The extent boxes carry the same numbers in the object and dimension dialogs, so both use
    // ExtentText.
    if (box >= objbox::Height && box <= objbox::Back) {
        t = ExtentText(d, box, lengthFactor);
    } else if (box == objbox::Angle) {
        t = FormatNumber(d.angle, "##0.0#");
    } else if (box == objbox::Tilt) {
        t = FormatNumber(d.tilt, "##0.0#");
    } else if (box == objbox::Outline) {
        t = d.OutlineText;
    } else if (box >= objbox::Corner0 && box < objbox::Corner0 + 12) {
        t = FormatNumber(d.corners[static_cast<std::size_t>(box - objbox::Corner0)] * lengthFactor,
                         afterEntry ? "##0.0#" : "##0.00");
    }
    // EnterObjectValue compares against this text, so a display path that skips it would make an
    // untouched box count as edited.
    d.Shown[box] = t;
    return t;
}

void ShowObjectDialogValues(ObjectDialogState& d, double lengthFactor) {
    // Number 8 is missing because the corners have their own range from Corner0 upward.
    for (int box : {1, 2, 3, 4, 5, 6, 7, 9, 20})
        ShowObjectBox(d, box, lengthFactor);
    for (int i = 0; i < 12; ++i)
        ShowObjectBox(d, objbox::Corner0 + i, lengthFactor);
}

EntryResult EnterObjectValue(ObjectDialogState& d, int box, const std::string& text,
                             double lengthFactor) {
    if (Unchanged(d.Shown, box, text)) return Taken({});
    if (box == objbox::Outline) {
        EntryResult r = EnterOutline(d.OutlineText, text, 1585, box);
        // A blank entry asks for no redraw, so the typed text is recorded here. For a number the
        // redraw replaces it with the clamped text: "600" becomes "500".
        if (r.ok) d.Shown[box] = text;
        return r;
    }
    const std::optional<double> v = BoxNumber(text);
    if (box >= objbox::Height && box <= objbox::Back) {
        if (!v) return Refused(ExtentSlot(box));
        EnterExtent(d, box, *v, lengthFactor);
        // Moving the bottom, left or back also moves the opposite edge, so the matching size is
        // shown again with it.
        switch (box) {
        case objbox::Bottom:
            return Taken({objbox::Bottom, objbox::Height});
        case objbox::Left:
            return Taken({objbox::Left, objbox::Width});
        case objbox::Back:
            return Taken({objbox::Back, objbox::Depth});
        default:
            return Taken({box});
        }
    }
    if (!v) return Refused(1585);
    if (box == objbox::Angle) {
        d.angle = *v;
    } else if (box == objbox::Tilt) {
        d.tilt = *v;
    } else if (box >= objbox::Corner0 && box < objbox::Corner0 + 12) {
        d.corners[static_cast<std::size_t>(box - objbox::Corner0)] = *v / lengthFactor;
    } else {
        // A number typed into an unknown box is ignored, but a text that is no number has already
        // been refused above.
        return Taken({});
    }
    return Taken({box});
}

bool ObjectBoxShown(int box, int option) {
    const bool surface = option == 9;
    if (box >= objbox::Height && box <= objbox::Back) return !surface;
    if (box >= objbox::Corner0 && box < objbox::Corner0 + 12) return surface;
    // Wedges and pyramids have no tilt; the job files keep none for them.
    if (box == objbox::Tilt) return !surface && option != 7 && option != 8;
    // The remaining boxes, such as angle and outline, are offered for every option.
    return true;
}

// To be called before WriteObjectFromDialog, which copies the extents as they stand.
void OrderDialogExtents(ObjectDialogState& d) {
    OrderExtents(d);
}

void WriteObjectFromDialog(const ObjectDialogState& d, SiteObject& o, std::int16_t viewMode) {
    // The old edges are kept because the next lines overwrite them, and the cylinder code below
    // needs them to tell which edge was moved.
    const double Y1o = o.Y1, Y2o = o.Y2, Z1o = o.Z1, Z2o = o.Z2;
    o.Y2 = F(d.top), o.Y1 = F(d.bottom), o.X1 = F(d.left), o.X2 = F(d.right);
    o.Z2 = F(d.front), o.Z1 = F(d.back);
    o.Red = d.DialogRed, o.Green = d.DialogGreen, o.Blue = d.DialogBlue;
    o.Angle = F(d.angle);
    o.Tilt = F(d.tilt);
    // The type is set before KindOf is asked, because the new kind decides which of the following
    // fields apply.
    o.TypeCode = TypeOfOption(d.TypeOption, d.SavedLineShape);
    const SiteObjectKind& kind = KindOf(o.TypeCode);
    // For a surface these replace the first two corners just written from the extents.
    if (kind.FourCorners) {
        const auto& c = d.corners;
        o.X1 = F(c[0]), o.Y1 = F(c[1]), o.Z1 = F(c[2]);
        o.X2 = F(c[3]), o.Y2 = F(c[4]), o.Z2 = F(c[5]);
        o.X3 = F(c[6]), o.Y3 = F(c[7]), o.Z3 = F(c[8]);
        o.X4 = F(c[9]), o.Y4 = F(c[10]), o.Z4 = F(c[11]);
    }
    o.OutlineWidth = OutlineToWrite(d.OutlineText, d.OutlineWidth);
    // Cylinders keep a round cross-section.
    const bool cylinder = kind.Draw == SiteDrawForm::Cylinder;
    // A cylinder along X takes its diameter from the dimension visible in the current view. In
    // elevation, Y from 0 to 6 with Z1 at 2 sets Z2 to 8; in plan the depth sets the height.
    if (cylinder && kind.Axis == SiteAxis::X) {
        if (viewMode == kElevationView)
            o.Z2 = o.Z1 + std::fabs(o.Y2 - o.Y1);
        else
            o.Y2 = o.Y1 + std::fabs(o.Z2 - o.Z1);
    } else if (cylinder && kind.Axis == SiteAxis::Y) {
        // The width is the diameter here, and the depth is made to match it.
        const float w = std::fabs(o.X2 - o.X1);
        // The edge that moved more is kept, and a tie keeps the back. With old Z 0 to 4 and width
        // 6, typing depth 8 moves only the front, so Z becomes 2 to 8; typing back 1 moves both
        // edges equally, so Z becomes 1 to 7.
        if (std::fabs(Z1o - d.back) >= std::fabs(Z2o - d.front))
            o.Z2 = o.Z1 + w;
        else
            o.Z1 = o.Z2 - w;
    } else if (cylinder && kind.Axis == SiteAxis::Z) {
        const float w = std::fabs(o.X2 - o.X1);
        // The same rule for height: the bottom is kept on a tie, otherwise the edge that moved
        // more.
        if (std::fabs(Y1o - d.bottom) >= std::fabs(Y2o - d.top))
            o.Y2 = o.Y1 + w;
        else
            o.Y1 = o.Y2 - w;
    }
    // These switches are stored as -1 for on and read back as non-zero, while dashes, lattice and
    // flip are stored as 1 and read back as exactly 1.
    o.TransparentPlan = d.TransparentPlan ? -1 : 0;
    o.TransparentElevation = d.TransparentElevation ? -1 : 0;
    if (kind.Top == SiteTopForm::Ridge)
        o.WedgeFlip = d.Dashed ? 1 : 0;
    else
        o.DashedOrLattice = d.Dashed ? 1 : 0;
    // Has to follow the dashes: for a box both switches land in the same field, and the lattice
    // must win.
    if (kind.Draw == SiteDrawForm::Box) o.DashedOrLattice = d.Lattice ? 1 : 0;
    o.IgnoreCollisionsWithCrane = d.IgnoreCrane ? -1 : 0;
    o.IgnoreCollisionsWithLoad = d.IgnoreLoad ? -1 : 0;
}

// ---- Dimension properties

void FillDimensionDialog(const SiteObject& o, DimensionDialogState& d) {
    d.Type = o.TypeCode;
    d.top = o.Y2, d.bottom = o.Y1, d.left = o.X1, d.right = o.X2, d.front = o.Z2, d.back = o.Z1;
    d.gapStart = o.GapStart, d.centerLine = o.CenterLine;
    // Both fields have a double use. WriteDimensionFromDialog repeats this pairing, so the two
    // places must change together.
    d.gapWidth = o.TextTopOrGapWidth, d.textLeft = o.GapWidthOrTextLeft;
    d.arrowLength = o.ArrowLength;
    d.DialogCaption = o.Text;
    d.DialogRed = o.Red, d.DialogGreen = o.Green, d.DialogBlue = o.Blue;
    d.OutlineWidth = o.OutlineWidth;
    d.OutlineText = std::to_string(o.OutlineWidth);
    d.AllAngles = o.ShowAtAllAngles != 0;
    // Without the reset, a font chosen for an earlier dimension would be written into this one.
    d.ChosenFont.reset();
    d.Shown.clear();
}

// Measures along the axis of the dimension's kind. The result is negative while the extents are
// reversed, and empty for a type that is no dimension or has no axis.
std::string FormatActualLength(const DimensionDialogState& d, bool metric) {
    double length = 0;
    if (!IsDimensionType(d.Type)) return {};
    switch (KindOf(d.Type).Axis) {
    case SiteAxis::X:
        length = d.right - d.left;
        break;
    case SiteAxis::Z:
        length = d.front - d.back;
        break;
    case SiteAxis::Y:
        length = d.top - d.bottom;
        break;
    case SiteAxis::None:
        return {};
    }
    if (!metric) return FormatNumber(length, "#0.00");
    // The metres of the feet as shown, two decimals.
    const double feet = std::round(length * 100) / 100;
    // For 9.992 feet the rounded 9.99 gives 3.04 metres, where the unrounded length would give
    // 3.05. This keeps the metric figure consistent with the feet shown.
    return FormatNumber(feet * 0.3048, "#0.00");
}

std::string ShowDimensionBox(DimensionDialogState& d, int box, double lengthFactor) {
    std::string t;
    // Shows the number that would be stored, so a held 2.5 appears as "2". A value outside 16 bits
    // falls back to plain formatting.
    auto whole = [](double v) {
        const std::optional<std::int16_t> w = WholeSetting(v);
        return w ? std::to_string(*w) : FormatNumber(v, "##0");
    };
    switch (box) {
    case 7:
        // Box 7 is computed from the extents and has no stored value; a factor other than 1 is
        // taken to mean metres.
        t = FormatActualLength(d, lengthFactor != 1.0);
        break;
    case dimbox::Caption:
        t = d.DialogCaption;
        break;
    case dimbox::CenterLine:
        t = whole(d.centerLine);
        break;
    case dimbox::GapStart:
        t = whole(d.gapStart);
        break;
    case dimbox::TextLeft:
        t = whole(d.textLeft);
        break;
    case dimbox::GapWidth:
        t = whole(d.gapWidth);
        break;
    case dimbox::ArrowLength:
        t = FormatNumber(d.arrowLength * lengthFactor, "##0.0");
        break;
    case dimbox::Outline:
        t = d.OutlineText;
        break;
    default:
        t = ExtentText(d, box, lengthFactor);
        break;
    }
    d.Shown[box] = t;
    return t;
}

void ShowDimensionDialogValues(DimensionDialogState& d, double lengthFactor) {
    for (int box : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 20})
        ShowDimensionBox(d, box, lengthFactor);
}

EntryResult EnterDimensionValue(DimensionDialogState& d, int box, const std::string& text,
                                double lengthFactor) {
    if (Unchanged(d.Shown, box, text)) return Taken({});
    if (box == dimbox::Caption) {
        d.DialogCaption = text;
        // The caption asks for no redraw, so its text has to be recorded as shown here.
        d.Shown[box] = text;
        return Taken({});
    }
    if (box == dimbox::Outline) {
        EntryResult r = EnterOutline(d.OutlineText, text, 1059, box);
        if (r.ok) d.Shown[box] = text;
        return r;
    }
    const std::optional<double> v = BoxNumber(text);
    if (box >= dimbox::Height && box <= dimbox::Back) {
        if (!v) return Refused(ExtentSlot(box));
        EnterExtent(d, box, *v, lengthFactor);
        switch (box) {
        case dimbox::Bottom:
            // Box 7 is listed with the extent boxes because the measured length is derived from
            // them.
            return Taken({dimbox::Bottom, dimbox::Height, 7});
        case dimbox::Left:
            return Taken({dimbox::Left, dimbox::Width, 7});
        case dimbox::Back:
            return Taken({dimbox::Back, dimbox::Depth, 7});
        default:
            return Taken({box, 7});
        }
    }
    if (!v) return Refused(1059);
    if (box == dimbox::ArrowLength) {
        d.arrowLength = *v / lengthFactor;
        return Taken({box});
    }
    // The pixel and percent settings are stored as whole numbers: one that
    // cannot be is refused rather than dropped at the write.
    if (!WholeSetting(*v)) return Refused(1059);
    // The value is held as typed, not rounded; rounding takes place when it is shown and again
    // when it is written.
    switch (box) {
    case dimbox::CenterLine:
        d.centerLine = *v;
        break;
    case dimbox::GapStart:
        d.gapStart = *v;
        break;
    case dimbox::TextLeft:
        d.textLeft = *v;
        break;
    case dimbox::GapWidth:
        d.gapWidth = *v;
        break;
    default:
        return Taken({});
    }
    return Taken({box});
}

bool DimensionBoxShown(int box, std::int16_t type) {
    // A type that is not plan-only is treated as an elevation type, so exactly one of the height
    // and depth pairs is offered.
    const bool plan = KindOf(type).DrawnIn == SiteKindViews::PlanOnly;
    if (box == dimbox::Height || box == dimbox::Bottom) return !plan;
    if (box == dimbox::Depth || box == dimbox::Back) return plan;
    return true;
}

void OrderDimensionExtents(DimensionDialogState& d) {
    OrderExtents(d);
}

void WriteDimensionFromDialog(const DimensionDialogState& d, SiteObject& o) {
    o.Y2 = F(d.top), o.Y1 = F(d.bottom), o.X1 = F(d.left), o.X2 = F(d.right);
    o.Z2 = F(d.front), o.Z1 = F(d.back);
    o.Red = d.DialogRed, o.Green = d.DialogGreen, o.Blue = d.DialogBlue;
    // A value that cannot be a whole 16-bit number leaves the stored one in place, here and in the
    // three similar lines below.
    if (auto v = WholeSetting(d.gapStart)) o.GapStart = *v;
    o.ArrowLength = F(d.arrowLength);
    if (auto v = WholeSetting(d.textLeft)) o.GapWidthOrTextLeft = *v;
    if (auto v = WholeSetting(d.centerLine)) o.CenterLine = *v;
    if (auto v = WholeSetting(d.gapWidth)) o.TextTopOrGapWidth = *v;
    o.Text = EscapeQuotes(d.DialogCaption);
    o.OutlineWidth = OutlineToWrite(d.OutlineText, d.OutlineWidth);
    o.ShowAtAllAngles = d.AllAngles ? -1 : 0;
    // With no font chosen, the object's font fields stay as they are.
    if (d.ChosenFont) ApplyChosenFont(o, *d.ChosenFont);
}

FontSpec DimensionFontPreset(const SiteObject& o) {
    // An empty name means the object has no font of its own, so its size and style are ignored as
    // well.
    if (!o.FontName.empty())
        return FontSpec{o.FontName, o.FontSize, o.FontBold != 0, o.FontItalic != 0};
    return InfoBoxFont();
}

// ---- Text label

std::string ShowLabelBox(LabelDialogState& d, const SiteObject& o, int box, std::int16_t viewMode,
                         double lengthFactor) {
    // Reads the label itself, since the state holds nothing but the shown texts. The angle is kept
    // in the object's Tilt, and the top is Y2 in elevation but Z1 in plan.
    std::string t;
    if (box == labelbox::Left)
        t = Length(o.X1, lengthFactor);
    else if (box == labelbox::Top)
        t = Length(viewMode == kElevationView ? o.Y2 : o.Z1, lengthFactor);
    else if (box == labelbox::Angle)
        t = FormatNumber(o.Tilt, "##0.0");
    d.Shown[box] = t;
    return t;
}

// An accepted entry changes the object at once, so a caller that wants to cancel must keep its own
// copy.
EntryResult EnterLabelValue(LabelDialogState& d, SiteObject& o, int box, const std::string& text,
                            std::int16_t viewMode, double lengthFactor) {
    if (Unchanged(d.Shown, box, text)) return Taken({});
    const std::optional<double> v = BoxNumber(text);
    const bool elevation = viewMode == kElevationView;
    switch (box) {
    case labelbox::Left:
        if (!v) return Refused(544);
        o.X1 = F(*v / lengthFactor);
        o.X2 = o.X1 + 20; // until Done measures the text
        break;
    case labelbox::Top:
        if (!v) return Refused(elevation ? 548 : 547);
        // In elevation the label extends down from its top, towards smaller Y; in plan it extends
        // towards larger Z. The 5 is a provisional height that FinishTextLabel replaces.
        if (elevation) {
            o.Y2 = F(*v / lengthFactor);
            o.Y1 = o.Y2 - 5;
        } else {
            o.Z1 = F(*v / lengthFactor);
            o.Z2 = o.Z1 + 5;
        }
        break;
    case labelbox::Angle:
        if (!v || *v < -90 || *v > 90) return Refused(1377);
        o.Tilt = F(*v);
        // Tested after narrowing to float, so 89.99999999, which narrows to 90, is caught too. The
        // redraw then shows 89.9.
        if (o.Tilt == 90) o.Tilt = 89.9f;
        if (o.Tilt == -90) o.Tilt = -89.9f;
        break;
    default:
        return Taken({});
    }
    return Taken({box});
}

void FinishTextLabel(SiteObject& o, const std::string& text, bool allAngles,
                     std::pair<double, double> size, double drawingScale, std::int16_t viewMode) {
    o.Text = text.find('"') != std::string::npos ? EscapeQuotes(text) : text;
    const double w = size.first * drawingScale, h = size.second * drawingScale;
    // If the measured size is not finite, the second corner keeps its earlier position.
    if (std::isfinite(w) && std::isfinite(h)) {
        // The first corner stays fixed: with X1 at 20, a width of 50 and a scale of 0.1, X2
        // becomes 25.
        o.X2 = F(o.X1 + w);
        if (viewMode == kElevationView)
            o.Y1 = F(o.Y2 - h);
        else
            o.Z2 = F(o.Z1 + h);
    }
    o.ShowAtAllAngles = allAngles ? -1 : 0;
}

FontSpec LabelFontPreset(const SiteObject& o) {
    return DimensionFontPreset(o);
}

// The style switches are stored as -1 for on, which DimensionFontPreset reads back as non-zero.
void ApplyChosenFont(SiteObject& o, const FontSpec& f) {
    o.FontName = f.name;
    o.FontSize = f.size;
    o.FontBold = f.bold ? -1 : 0;
    o.FontItalic = f.italic ? -1 : 0;
}

// ---- Paste Special

void LoadPasteSpecial(PasteSpecialState& d, double lengthFactor, std::int32_t selectedObject) {
    d.Totals = {1, 1, 1};
    // The default is ten display units held in feet: 10 with a factor of 1, about 32.81 with
    // 0.3048.
    const double ten = 10 / lengthFactor;
    d.Spacings = {ten, ten, ten};
    d.PasteSourceIndex = selectedObject;
    d.Shown.clear();
}

std::string ShowPasteBox(PasteSpecialState& d, int box, double lengthFactor) {
    std::string t;
    if (box >= 0 && box <= 2)
        t = std::to_string(d.Totals[static_cast<std::size_t>(box)]);
    else if (box >= 3 && box <= 5)
        t = FormatNumber(d.Spacings[static_cast<std::size_t>(box - 3)] * lengthFactor, "##0.0#");
    d.Shown[box] = t;
    return t;
}

EntryResult EnterPasteTotal(PasteSpecialState& d, int axis, const std::string& text) {
    if (axis < 0 || axis > 2 || Unchanged(d.Shown, axis, text)) return Taken({});
    const std::optional<double> v = BoxNumber(text);
    if (!v) return Refused(528);
    const double n = std::nearbyint(*v); // a fractional total to the even whole number
    // Tested after rounding, so 100.5 becomes 100 and is taken, while 0.5 becomes 0 and is
    // refused.
    if (n < 1 || n > 100) {
        EntryResult r;
        r.ok = false;
        r.message = ProgramText(ProgramTextId::PasteTotalOutOfRange);
        return r;
    }
    d.Totals[static_cast<std::size_t>(axis)] = static_cast<std::int16_t>(n);
    return Taken({axis});
}

EntryResult EnterPasteSpacing(PasteSpecialState& d, int axis, const std::string& text,
                              double lengthFactor) {
    // Spacings are recorded under keys 3 to 5, so the axis is shifted by 3 here and in the
    // returned box number.
    if (axis < 0 || axis > 2 || Unchanged(d.Shown, axis + 3, text)) return Taken({});
    const std::optional<double> v = BoxNumber(text);
    if (!v) return Refused(528);
    // Zero and negative spacings are accepted: zero stacks the copies in one place, and a negative
    // one runs the grid towards smaller coordinates.
    d.Spacings[static_cast<std::size_t>(axis)] = *v / lengthFactor;
    return Taken({axis + 3});
}

void SpinPasteTotal(PasteSpecialState& d, int axis, int step) {
    if (axis < 0 || axis > 2) return;
    auto& t = d.Totals[static_cast<std::size_t>(axis)];
    // The sum is clamped as an int before it is narrowed, so stepping up from 100 stays at 100.
    // The caller must show the box again, as Shown is not updated here.
    t = static_cast<std::int16_t>(std::clamp(t + step, 1, 100));
}

void SpinPasteSpacing(PasteSpecialState& d, int axis, int step, double lengthFactor) {
    if (axis < 0 || axis > 2) return;
    // A step is one display unit, about 3.28 feet with a factor of 0.3048. Unlike the total, the
    // spacing has no limits.
    d.Spacings[static_cast<std::size_t>(axis)] += step / lengthFactor;
}

// The checks come before any change, so a batch that is turned down leaves both the objects and
// the editor state untouched.
PasteBatchResult MakePasteCopies(const PasteSpecialState& d, SiteObjectsState& site,
                                 EditorState& e) {
    PasteBatchResult r;
    if (!e.HaveCopiedObject) {
        r.message = ProgramText(ProgramTextId::NothingCopied);
        return r;
    }
    // Widened before multiplying, so the product of three 16-bit totals cannot overflow.
    const std::int64_t count = static_cast<std::int64_t>(d.Totals[0]) * d.Totals[1] * d.Totals[2];
    const std::int32_t have = site.ObjectCount();
    if (count < 1 || have + count > kMaxEditorObjects) {
        const std::int32_t fit = std::max(0, kMaxEditorObjects - have);
        r.message = FillText(ProgramText(fit == 1 ? ProgramTextId::PasteRoomForOneCopy
                                                  : ProgramTextId::PasteRoomForCopies),
                             {std::to_string(fit), std::to_string(count)});
        return r;
    }
    e.UndoObjectIndex = d.PasteSourceIndex;
    e.UndoAction = undokind::PasteBatch;
    // If the source index no longer names an object, the copy buffer stands in for it in the undo
    // record.
    e.UndoSiteObject =
        site.IsObjectIndex(d.PasteSourceIndex) ? site.at(d.PasteSourceIndex) : e.CopiedSiteObject;
    e.UndoPasteCount = static_cast<std::int32_t>(count);
    e.CopyEnabled = e.DeleteEnabled = e.PropertiesEnabled = false;
    e.UndoEnabled = true;
    e.DrawTool = drawtool::Pointer;
    const SiteObject& from = e.CopiedSiteObject;
    // Read before the loop, since adding objects moves the next free position on.
    r.first = site.NextSiteObject;
    for (int k = 0; k < d.Totals[2]; ++k)
        for (int j = 0; j < d.Totals[1]; ++j)
            for (int i = 0; i < d.Totals[0]; ++i) {
                // The copy with i, j and k at 0 lies exactly where the buffered object was. Totals
                // of 2, 1, 1 therefore make two copies, one in that place and one a spacing
                // further along X.
                SiteObject c = from;
                c.Selected = 0;
                c.GroupNumber = 0;
                // Offsets are computed from the index in double precision rather than added up, so
                // rounding does not build up along a row.
                const float dx = F(i * d.Spacings[0]), dy = F(j * d.Spacings[1]),
                            dz = F(k * d.Spacings[2]);
                c.X1 += dx, c.X2 += dx, c.Y1 += dy, c.Y2 += dy, c.Z1 += dz, c.Z2 += dz;
                const SiteObjectKind& kind = KindOf(c.TypeCode);
                const bool dimension = kind.Caption == SiteCaption::Dimension;
                if (kind.FourCorners) {
                    c.X3 += dx, c.X4 += dx, c.Y3 += dy, c.Y4 += dy, c.Z3 += dz, c.Z4 += dz;
                } else if (dimension && kind.DrawnIn == SiteKindViews::ElevationOnly) {
                    // The shift above also moved the depth coordinates, so the marker has to be
                    // put back afterwards.
                    c.Z1 = c.Z2 = 1001;
                } else if (dimension && kind.DrawnIn == SiteKindViews::PlanOnly) {
                    c.Y1 = c.Y2 = 1001;
                } else if (kind.Caption == SiteCaption::Label) {
                    // A label stays on the plane that marks its view.
                    if (from.Z1 == kViewLabelPlane && from.Z2 == kViewLabelPlane)
                        c.Z1 = c.Z2 = kViewLabelPlane;
                    // The source is tested, not the copy, because the copy's coordinates have
                    // already been shifted and may no longer equal the marker.
                    if (from.Y1 == kViewLabelPlane && from.Y2 == kViewLabelPlane)
                        c.Y1 = c.Y2 = kViewLabelPlane;
                }
                AddSiteObject(site, c);
            }
    r.count = static_cast<std::int32_t>(count);
    // Set only after the whole grid has been added; the early returns leave it false with a
    // message.
    r.made = true;
    return r;
}

} // namespace veltrano
