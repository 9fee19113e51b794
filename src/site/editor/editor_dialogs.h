#pragma once
// What the editor's property dialogs and Paste Special do, without their
// windows: the working values each dialog edits (feet and degrees, at full
// precision), the text each box shows, the check of a typed entry, the type
// switches of the object dialog, the writes back into the site object, the
// measured length of a dimension, the sizing of a text label and the Paste
// Special batch. A box whose text the user left as it was shown changes
// nothing, so OK alone writes every stored value back unchanged.
#include "settings/print_font.h"
#include "site/editor/editor_state.h"
#include "site/site_objects.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace veltrano {

// One typed entry taken (the boxes to show again) or refused (the message).
struct EntryResult {
    bool ok = true;
    std::string message;
    std::vector<int> reshow;
};

// A pixel or outline setting: rounded half to even, within -32768..32767.
std::optional<std::int16_t> WholeSetting(double value);

// ---- Object properties

// Boxes of the object dialog: Text1..Text7, Text9, the outline width and the
// twelve corner boxes Text8(0..11).
namespace objbox {
constexpr int Height = 1, Bottom = 2, Left = 3, Width = 4, Depth = 5, Back = 6, Angle = 7, Tilt = 9,
              Outline = 20, Corner0 = 100;
}

// Type options (Option1 indices): 1 box, 2..4 cylinders, 6 line, 7 wedge,
// 8 pyramid, 9 surface.
int TypeOptionOf(std::int16_t typeCode);
std::int16_t TypeOfOption(int option, std::int16_t savedLineShape);

struct ObjectDialogState {
    double top = 0, bottom = 0, left = 0, right = 0, front = 0, back = 0;
    double angle = 0, tilt = 0;
    std::array<double, 12> corners{}; // x, y, z of corners 1 to 4
    std::int16_t SavedLineShape = 6;
    int PreviousTypeOption = 0;
    int TypeOption = 1;
    std::int16_t DialogRed = 0, DialogGreen = 0, DialogBlue = 0;
    std::string OutlineText;
    std::int16_t OutlineWidth = 0; // the stored width, kept when the text is refused
    bool Dashed = false, Lattice = false;
    bool TransparentPlan = false, TransparentElevation = false;
    bool IgnoreCrane = false, IgnoreLoad = false;
    std::map<int, std::string> Shown; // the text last shown in each box
};

void FillObjectDialog(const SiteObject& o, ObjectDialogState& d);
// The option chosen: the extents become a surface's corners (the front face
// in elevation, the bottom face in plan), or a surface's bounding box the
// extents.
void ChooseTypeOption(ObjectDialogState& d, int option, std::int16_t viewMode);
// The box's text in display units, remembered as shown; afterEntry: a
// corner just typed shows up to two decimals.
std::string ShowObjectBox(ObjectDialogState& d, int box, double lengthFactor,
                          bool afterEntry = false);
// Every box shown again.
void ShowObjectDialogValues(ObjectDialogState& d, double lengthFactor);
// A box left with `text`.
EntryResult EnterObjectValue(ObjectDialogState& d, int box, const std::string& text,
                             double lengthFactor);
// Whether a box is offered for the option: the extents not for a surface,
// the corners only for one, the tilt not for a surface, wedge or pyramid.
bool ObjectBoxShown(int box, int option);
void OrderDialogExtents(ObjectDialogState& d);
void WriteObjectFromDialog(const ObjectDialogState& d, SiteObject& o, std::int16_t viewMode);

// ---- Dimension properties

namespace dimbox {
constexpr int Height = 1, Bottom = 2, Left = 3, Width = 4, Depth = 5, Back = 6, Caption = 8,
              CenterLine = 9, GapStart = 10, TextLeft = 12, GapWidth = 13, ArrowLength = 14,
              Outline = 20;
}

struct DimensionDialogState {
    std::int16_t Type = 0;
    double top = 0, bottom = 0, left = 0, right = 0, front = 0, back = 0;
    double gapStart = 0, centerLine = 0, textLeft = 0, gapWidth = 0, arrowLength = 0;
    std::string DialogCaption;
    std::int16_t DialogRed = 0, DialogGreen = 0, DialogBlue = 0;
    std::string OutlineText;
    std::int16_t OutlineWidth = 0;
    bool AllAngles = false;
    // A font chosen in the font dialog, written with the rest.
    std::optional<FontSpec> ChosenFont;
    std::map<int, std::string> Shown;
};

void FillDimensionDialog(const SiteObject& o, DimensionDialogState& d);
// The measured length, "#0.00" in feet, or in metres from the rounded feet.
std::string FormatActualLength(const DimensionDialogState& d, bool metric);
std::string ShowDimensionBox(DimensionDialogState& d, int box, double lengthFactor);
void ShowDimensionDialogValues(DimensionDialogState& d, double lengthFactor);
EntryResult EnterDimensionValue(DimensionDialogState& d, int box, const std::string& text,
                                double lengthFactor);
// Height and bottom for the elevation types 26 and 29, depth and back for
// the plan types 27 and 28.
bool DimensionBoxShown(int box, std::int16_t type);
void OrderDimensionExtents(DimensionDialogState& d);
void WriteDimensionFromDialog(const DimensionDialogState& d, SiteObject& o);
// The font the font dialog starts from: the object's, else the info-box font.
FontSpec DimensionFontPreset(const SiteObject& o);

// ---- Text label

namespace labelbox {
constexpr int Left = 2, Top = 3, Angle = 4;
}

struct LabelDialogState {
    std::map<int, std::string> Shown;
};

std::string ShowLabelBox(LabelDialogState& d, const SiteObject& o, int box, std::int16_t viewMode,
                         double lengthFactor);
// Writes an accepted entry straight into the label.
EntryResult EnterLabelValue(LabelDialogState& d, SiteObject& o, int box, const std::string& text,
                            std::int16_t viewMode, double lengthFactor);
// Done: the text (quotes escaped), the second corner from the text's size
// (w, h in drawing units) and the all-angles switch.
void FinishTextLabel(SiteObject& o, const std::string& text, bool allAngles,
                     std::pair<double, double> size, double drawingScale, std::int16_t viewMode);
FontSpec LabelFontPreset(const SiteObject& o);
// A chosen font into the label or dimension: the size rounded to points.
void ApplyChosenFont(SiteObject& o, const FontSpec& f);

// ---- Paste Special

struct PasteSpecialState {
    std::array<std::int16_t, 3> Totals{1, 1, 1}; // positions along X, Y, Z
    std::array<double, 3> Spacings{10, 10, 10};  // feet
    std::int32_t PasteSourceIndex = 0;
    std::map<int, std::string> Shown; // 0..2 totals, 3..5 spacings
};

void LoadPasteSpecial(PasteSpecialState& d, double lengthFactor, std::int32_t selectedObject);
std::string ShowPasteBox(PasteSpecialState& d, int box, double lengthFactor);
// A total: a number, rounded half to even, 1 to 100; a spacing: any number.
EntryResult EnterPasteTotal(PasteSpecialState& d, int axis, const std::string& text);
EntryResult EnterPasteSpacing(PasteSpecialState& d, int axis, const std::string& text,
                              double lengthFactor);
// The spinners: a total by one within 1..100, a spacing by one display unit.
void SpinPasteTotal(PasteSpecialState& d, int axis, int step);
void SpinPasteSpacing(PasteSpecialState& d, int axis, int step, double lengthFactor);

struct PasteBatchResult {
    bool made = false;
    std::string message; // why nothing was made
    std::int32_t first = 0, count = 0;
};
// The copies of the buffer on the grid, X fastest, then Y, then Z, each a
// copy of every field but the selection and the group, all corners shifted,
// a dimension keeping its depth marker; one undo drops them. Nothing when
// the buffer is empty or the batch does not fit the list.
PasteBatchResult MakePasteCopies(const PasteSpecialState& d, SiteObjectsState& site,
                                 EditorState& e);

} // namespace veltrano
