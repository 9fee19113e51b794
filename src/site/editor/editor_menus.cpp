/*
 * Carries out the job-site editor's menu commands on the site and composes the texts its menus
 * show. Extruding and grouping work in two layers: an inner function changes the selected objects
 * and reports whether it did, and an outer one then records the change, ends the undo steps and
 * calls the model's callbacks. A command that changed nothing stops before that, so it leaves no
 * backup and no modified mark. The option and caption functions turn preferences, units and view
 * into numbers and text.
 */
#include "site/editor/editor_menus.h"

#include "cranedata/crane_data_state.h"
#include "platform/dialog_port.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "site/job_files_state.h"
#include "site/scene_order.h"
#include "site/site_list_helpers.h"
#include "site/site_object_kinds.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace veltrano {

namespace {

constexpr const char* kDefaultsKey = "Software\\Veltrano\\Defaults";

bool IsLine(std::int16_t t) {
    return IsLineType(t);
}

// A change the menus make: the job site is modified and backed up, and the
// one-level undo no longer describes the site.
void RecordChange(JobFilesState& files) {
    (void)BackupJobsite();
    // The backup's result is ignored, so a failed backup does not keep the change from being
    // marked as unsaved.
    files.JobSiteModified = true;
    EditorState& e = editor();
    e.UndoAction = undokind::None;
    e.UndoEnabled = false;
}

} // namespace

// Copy depends on SelectedCount alone, while the other items also need a current object. With a
// line and a surface selected and one of them current, copy is off and saving, extruding, grouping
// and ungrouping are on.
EditMenuEnabling EditEnabling(const SiteObjectsState& site, std::int32_t selectedObject) {
    EditMenuEnabling r;
    r.copy = site.SelectedCount == 1;
    if (selectedObject <= 0) return r;
    r.saveObject = true;
    // Counts the Selected marks themselves instead of using SelectedCount, since the same pass has
    // to look for a line among them.
    int count = 0;
    for (std::int32_t i = 1; i < site.NextSiteObject && site.IsObjectIndex(i); ++i) {
        if (!site.at(i).Selected) continue;
        ++count;
        if (IsLine(site.at(i).TypeCode)) r.extrude = true;
    }
    r.group = r.ungroup = count >= 2;
    return r;
}

std::optional<double> ParseLengthEntry(const std::string& text, double maximum) {
    // "2,5" where the locale writes 2.5 is refused, never read as 2.5 or 25.
    const std::optional<double> v = ReadEntryNumber(text);
    // The finite test is needed because a NaN would pass both comparisons. Both limits are
    // allowed: 0 and `maximum` itself are accepted.
    if (!v || !std::isfinite(*v) || *v < 0 || *v > maximum) return std::nullopt;
    return v;
}

std::string InvalidEntryMessage() {
    return UIText(1059);
}

// Turns lines into surfaces in place, so indexes, selection and group numbers stay as they were. A
// height of 0 is accepted and still counts as extruded; a negative or non-finite one changes
// nothing.
int ExtrudeSelectedLines(SiteObjectsState& site, double heightFeet) {
    if (!std::isfinite(heightFeet) || heightFeet < 0) return 0;
    const float h = static_cast<float>(heightFeet);
    int count = 0;
    for (std::int32_t i = 1; i < site.NextSiteObject && site.IsObjectIndex(i); ++i) {
        SiteObject& o = site.at(i);
        if (!o.Selected || !IsLine(o.TypeCode)) continue;
        // A drawn line on the first plan diagonal keeps its ends; the other
        // diagonal and the lines kept but not drawn run the other way.
        const bool firstPlanDiagonal =
            (LineVariant(o.TypeCode) & sitetype::kOtherPlanDiagonal) == 0;
        // The swap and its test must come before TypeCode is overwritten, because the diagonal and
        // the drawing form are read from the old code.
        if (!firstPlanDiagonal || KindOf(o.TypeCode).Draw != SiteDrawForm::Line)
            std::swap(o.Z1, o.Z2);
        o.TypeCode = sitetype::Surface;
        // Corners 3 and 4 stand above 2 and 1, so the outline runs along the bottom and back along
        // the top. They copy Z after the swap; copied earlier, they would stand over the wrong
        // ends.
        o.X3 = o.X2, o.Z3 = o.Z2;
        o.X4 = o.X1, o.Z4 = o.Z1;
        // A sloping line gives a level wall: ends at heights 3 and 7 with h = 10 give a bottom at
        // 3 and a top at 13 along the whole length.
        const float low = std::min(o.Y1, o.Y2);
        o.Y1 = o.Y2 = low;
        o.Y3 = o.Y2 + h;
        o.Y4 = o.Y1 + h;
        // A purely black line becomes a gray wall, while a line of another colour keeps it.
        if (o.Red == 0 && o.Green == 0 && o.Blue == 0) o.Red = o.Green = o.Blue = 150;
        ++count;
    }
    return count;
}

bool ExtrudeObjects(EditorModel& model) {
    const bool metric = model.Preferences().MetricUnits == 1;
    const std::string prompt = UIText(1568) + " " + (metric ? "(m)" : "(ft)") + ":";
    const std::optional<std::string> answer = dialogs().InputBox(prompt, "", "");
    const std::optional<double> value =
        answer ? ParseLengthEntry(*answer, kMaxExtrusionHeight) : std::nullopt;
    if (!value) {
        MsgBox(InvalidEntryMessage(), mb::OKOnly);
        return false;
    }
    // The limit was checked in the unit typed, so 10000 m passes and becomes about 32808 ft here.
    // An entry of 3.048 m gives 10 ft.
    const double feet = metric ? *value / 0.3048 : *value;
    if (ExtrudeSelectedLines(model.EditedSite(), feet) == 0) return false;
    RecordChange(model.Files());
    model.EndUndoSteps();
    if (model.siteChanged) model.siteChanged();
    if (model.redraw) model.redraw(EditorRedraw::Full);
    return true;
}

bool GroupSelectedObjects(SiteObjectsState& site) {
    if (site.NextSiteObject - 1 <= 0) return false;
    // The number is taken once before the loop, so the whole selection shares it. Objects that
    // belonged to other groups leave them, as an object holds one GroupNumber.
    const std::int16_t g = NextGroupNumber(site);
    bool any = false;
    for (std::int32_t i = 1; i < site.NextSiteObject && site.IsObjectIndex(i); ++i)
        if (site.at(i).Selected) {
            site.at(i).GroupNumber = g;
            any = true;
        }
    return any;
}

// Clears the number on selected objects only. Members of the same group that are not selected keep
// theirs and remain grouped.
bool UngroupSelectedObjects(SiteObjectsState& site) {
    bool any = false;
    for (std::int32_t i = 1; i < site.NextSiteObject && site.IsObjectIndex(i); ++i)
        if (site.at(i).Selected && site.at(i).GroupNumber != 0) {
            site.at(i).GroupNumber = 0;
            any = true;
        }
    return any;
}

bool GroupObjects(EditorModel& model, bool group) {
    SiteObjectsState& site = model.EditedSite();
    const bool changed = group ? GroupSelectedObjects(site) : UngroupSelectedObjects(site);
    if (!changed) return false;
    RecordChange(model.Files());
    model.EndUndoSteps();
    if (model.siteChanged) model.siteChanged();
    // Grouping changes numbers and no shapes, so a Quick redraw is asked for, where extruding asks
    // for a Full one.
    if (model.redraw) model.redraw(EditorRedraw::Quick);
    return true;
}

// ---- File

void NewEmptyJobsite() {
    // The order lists hold object indexes, so they are cut back together with the site; old
    // entries would point at objects that are gone. PasteEnabled is not touched here.
    ClearSiteObjects();
    ProgramValues& pv = programValues();
    pv.site.PlanObjectOrder.assign(2, 0);
    pv.site.PlanHitOrder.assign(2, 0);
    SceneOrder& order = sceneOrder();
    order.PlanObjectOrder.assign(1, 0);
    order.SceneDrawOrder.assign(1, 0);
    EditorState& e = editor();
    e.SelectedObject = 0;
    e.HighlightedObject = 0;
    e.DrawTool = drawtool::Pointer;
    e.DrawingInProgress = e.MovingSelection = false;
    e.ActiveSizePoint = 0;
    e.UndoAction = undokind::None;
    e.UndoEnabled = false;
    e.CopyEnabled = e.DeleteEnabled = e.PropertiesEnabled = false;
    e.CeilingObjectY1 = e.CeilingObjectHeight = 0;
}

// ---- View and Options

double PresetScaleValue(int index, bool metric) {
    static const double feet[4] = {0.01923077, 0.03846154, 0.05769231, 0.07692308};
    static const double metres[4] = {0.012618615485564304, 0.025237230971128607,
                                     0.06309307742782153, 0.12618615485564305};
    if (index < 0 || index > 3) return 0;
    return metric ? metres[index] : feet[index];
}

std::string PresetScaleText(int index, bool metric) {
    if (index < 0 || index > 3) return {};
    // The texts lie in two runs of four, from slot 72 for feet and from 76 for metric, so metric
    // index 2 reads slot 78.
    return UIText((metric ? 76 : 72) + index);
}

// The format drops trailing zeros, so 2.50 reads "2.5" and 1000 reads "1000". Very small values
// turn to exponent form: 0.00001 gives "1e-05".
std::string PlainNumberText(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", value);
    return buf;
}

bool SetDrawIncrementFromAnswer(const std::optional<std::string>& answer,
                                PreferencesState& preferences) {
    if (!answer) return false; // Cancel changes nothing
    // The limit applies to the number in display units, and the value is kept without conversion.
    // An entry of 0 is valid and turns the increment off.
    const std::optional<double> v = ParseLengthEntry(*answer, kMaxDrawIncrement);
    if (!v) {
        MsgBox(InvalidEntryMessage(), mb::OKOnly);
        return false;
    }
    preferences.DrawIncrement = *v;
    SaveDrawIncrement(preferences);
    return true;
}

// A positive increment is stored as text and anything else as the integer -1, so code that reads
// the value back has to accept both forms.
void SaveDrawIncrement(const PreferencesState& preferences) {
    const double inc = preferences.DrawIncrement;
    if (inc > 0)
        AppRegistry().SetKeyValue(kDefaultsKey, "DrawIncrement", PlainNumberText(inc), 1);
    else
        AppRegistry().SetKeyValue(kDefaultsKey, "DrawIncrement", std::int32_t(-1), 4);
}

std::string DrawIncrementItemText(const PreferencesState& preferences) {
    const bool metric = preferences.MetricUnits == 1;
    // A negative increment, such as the -1 that stands for none, is shown as 0.
    return UIText(1230) + PlainNumberText(std::max(0.0, preferences.DrawIncrement)) + " " +
           UIText(metric ? 1013 : 1012);
}

// ---- Captions

std::string DimensionItemText(int digits, const PreferencesState& preferences) {
    // One digit takes slot 1228 and two take 1229; any other count falls back to 1227, the slot
    // for no digits.
    const int slot = digits == 1 ? 1228 : digits == 2 ? 1229 : 1227;
    return UIText(slot) + (preferences.MetricUnits == 1 ? "m" : "'");
}

std::string EditorHeadingFont() {
    return texts().UILanguage == lang::Spanish ? "Arial" : "MS Sans Serif";
}

std::string EditorTitle(bool elevation, const std::string& ownerName) {
    // Its own title: the lift view's reads "Elevation View: " or "Plan View: ".
    return ProgramText(elevation ? ProgramTextId::EditorTitleElevation
                                 : ProgramTextId::EditorTitlePlan) +
           ownerName;
}

// The texts are looked up at the time of the call, so the list has to be built again after a
// change of language, units, view or owner's name.
std::vector<std::pair<std::string, std::string>> EditorCaptions(const PreferencesState& preferences,
                                                                const ViewState& view) {
    const bool metric = preferences.MetricUnits == 1;
    const bool elevation = view.ViewMode == kElevationView;
    // Pairs a control name with its text; a misspelt name would still compile. Label0_8 depends on
    // both view and units: elevation takes 322 for metric and 321 for feet, plan takes 324 and
    // 323.
    std::vector<std::pair<std::string, std::string>> c = {
        {"DJmnuFile", UIText(17)},
        {"DJmnuClearJobsite", UIText(28)},
        {"DJmnuLoadJobsite", UIText(26)},
        {"DJmnuSaveJobsite", UIText(27)},
        {"DJmnuClearProject", UIText(31)},
        {"DJmnuLoadProject", UIText(29)},
        {"DJmnuSaveProject", UIText(30)},
        {"DJmnuSaveProjectWithJobSpecs", UIText(1398)},
        {"DJmnuPrint", UIText(19)},
        {"DJmnuPrintEntire", UIText(23)},
        {"DJmnuPrintZoom", UIText(24)},
        {"DJmnuPrintScreen", UIText(20)},
        {"DJmnuInfoBoxSetup", UIText(89)},
        {"DJmnuPrintSetup", UIText(25)},
        {"DJmnuFontSetup", UIText(18)},
        {"DJmnuPrinterScale", UIText(1231)},
        {"DJmnuExit", UIText(33)},
        {"DJmnuHelpOnLine", UIText(116)},
        {"DJmnuHelpContents", UIText(110)},
        {"DJmnuFitToPage", UIText(1533)},
        {"DJmnuImportFromSlingwise", UIText(1372)},
        {"DJmnuEdit", UIText(41)},
        // Copy, Paste, Delete, Undo and Redo: the window shows their keys.
        {"DJmnuCopy", UIText(42)},
        {"DJmnuPaste", UIText(43)},
        {"DJmnuPasteSpecial", UIText(44)},
        {"DJmnuDelete", UIText(45)},
        {"DJmnuUndo", UIText(46)},
        {"DJmnuRedo", ProgramText(ProgramTextId::EditorRedo)},
        {"DJmnuObjectProps", UIText(47)},
        {"DJmnuImportObject", UIText(1380)},
        {"DJmnuSaveObject", UIText(1381)},
        {"DJmnuGroupObjects", UIText(1574)},
        {"DJmnuUngroupObjects", UIText(1575)},
        {"DJmnuView1", UIText(60)},
        {"DJmnuRotateJobSite", UIText(1234)},
        {"DJmnuResetJobSite", UIText(1236)},
        {"DJmnuViewText", UIText(1235)},
        {"DJmnuGoto", UIText(34)},
        {"DJmnuLiftDisplay", UIText(40)},
        {"DJmnuGotomain", UIText(35)},
        {"DJmnuOptions", UIText(49)},
        {"DJmnuScale", UIText(63)},
        {"DJmnuScale1", PresetScaleText(0, metric)},
        {"DJmnuScale2", PresetScaleText(1, metric)},
        {"DJmnuScale3", PresetScaleText(2, metric)},
        {"DJmnuScale4", PresetScaleText(3, metric)},
        {"DJmnuScaleCustom", UIText(80)},
        {"DJmnuView", UIText(60)},
        {"DJmnuElevation", UIText(62)},
        {"DJmnuPlan", UIText(61)},
        {"DJmnuGrid", UIText(92)},
        {"DJmnuDimensions", UIText(1226)},
        {"DJmnuZeroSigDigits", UIText(1227)},
        {"DJmnuOneSigDigit", UIText(1228)},
        {"DJmnuTwoSigDigits", UIText(1229)},
        {"DJmnuDrawIncrement", DrawIncrementItemText(preferences)},
        {"DJmnuJobSite", UIText(152)},
        {"DJmnuCrane", UIText(151)},
        {"DJmnuOrigin", UIText(148)},
        {"DJmnuHelp", UIText(81)},
        {"Label5", UIText(512)},
        {"Label6", UIText(326)},
        {"DJmnuViewCrane", UIText(457)},
        {"SSCommand1_0", UIText(539)},
        {"SSCommand1_1", UIText(540)},
        {"SSCommand1_2", UIText(541)},
        {"SSCommand1_3", UIText(542)},
        {"SSCommand1_4", UIText(556)},
        {"SSCommand1_5", UIText(543)},
        {"SSCommand1_6", UIText(1120)},
        {"SSCommand1_7", UIText(1121)},
        {"SSCommand1_8", UIText(1122)},
        {"SSCommand1_14", UIText(380)},
        {"SSCommand1_15", UIText(381)},
        {"SSCommand1_9", UIText(382)},
        {"SSCommand1_10", UIText(383)},
        {"SSCommand1_11", UIText(384)},
        {"frmDrawJobsite", EditorTitle(elevation, preferences.OwnerName)},
        {"Label0_7", UIText(metric ? 320 : 319)},
        {"Label0_8", UIText(elevation ? (metric ? 322 : 321) : (metric ? 324 : 323))},
        {"DJmnuPrintArea", UIText(1138)},
        {"DJmnuSelectObjects", UIText(1566)},
        {"DJmnuExtrudeObjects", UIText(1567)},
    };
    return c;
}

} // namespace veltrano
