/*
 * Writes a fixed tree of non-graphical objects through the caller's writer and keeps no state of
 * its own. Begin gives an object its link up to its owner, while Dictionary and Entry give the
 * links down, so each parent and child relation is written from both ends and the handles must
 * agree. The tree goes out from the root, each dictionary before its contents, so an entry may
 * name a handle whose object follows later.
 */
#include "cad/dxf_objects_section.h"

namespace veltrano {

namespace {

// The handles the library's tables section refers to: the block records of
// the model space and the paper spaces point to their layouts by these.
constexpr int kRootDictionary = 0xC;
constexpr int kGroupDictionary = 0xD;
constexpr int kPlotStyleNames = 0xE;
constexpr int kNormalPlotStyle = 0xF;
constexpr int kMlineStyleDictionary = 0x17;
constexpr int kStandardMlineStyle = 0x18;
constexpr int kPlotSettingsDictionary = 0x19;
constexpr int kLayoutDictionary = 0x1A;
// Each layout's handle is three past that of its block record: 0x1B and 0x1E, 0x1F and 0x22, 0x23
// and 0x26. A pair changed here alone no longer matches the tables section.
constexpr int kPaperSpaceRecord = 0x1B;
constexpr int kLayout1 = 0x1E;
constexpr int kModelSpaceRecord = 0x1F;
constexpr int kModelLayout = 0x22;
constexpr int kPaperSpace0Record = 0x23;
constexpr int kLayout2 = 0x26;

// An object's type, handle, reactor and owner. The owner is also the one
// reactor: every object here but the root sits in a dictionary.
void Begin(const DL_Writer& dw, const char* type, int handle, int owner) {
    dw.dxfString(0, type);
    dw.dxfHex(5, handle);
    if (owner != 0) {
        dw.dxfString(102, "{ACAD_REACTORS");
        dw.dxfHex(330, owner);
        dw.dxfString(102, "}");
    }
    // The same code as the reactor's: only the braces of the 102 groups tell the two apart, so
    // this one must stay outside them. The root writes 0 here, having no owner.
    dw.dxfHex(330, owner);
}

// Writes only the head. The entries must follow at once, before the next object's code 0; with
// none, the dictionary is empty but still valid as the target of its owner's entry.
void Dictionary(const DL_Writer& dw, int handle, int owner, bool hardOwner) {
    Begin(dw, "DICTIONARY", handle, owner);
    dw.dxfString(100, "AcDbDictionary");
    if (hardOwner) dw.dxfInt(280, 0);
    dw.dxfInt(281, 1);
}

void Entry(const DL_Writer& dw, const char* name, int handle) {
    dw.dxfString(3, name);
    dw.dxfHex(350, handle);
}

// A layout: plot settings of no device, then the layout of the block record.
void Layout(const DL_Writer& dw, int handle, const char* name, int tabOrder, bool model,
            int blockRecord) {
    Begin(dw, "LAYOUT", handle, kLayoutDictionary);
    dw.dxfString(100, "AcDbPlotSettings");
    dw.dxfString(1, "");
    dw.dxfString(2, "none_device");
    dw.dxfString(4, "");
    dw.dxfString(6, "");
    for (int code = 40; code <= 49; ++code)
        dw.dxfReal(code, 0.0);
    dw.dxfReal(140, 0.0);
    dw.dxfReal(141, 0.0);
    dw.dxfReal(142, 1.0);
    dw.dxfReal(143, 1.0);
    // The two values differ by 1024 alone: 688 + 1024 = 1712.
    dw.dxfInt(70, model ? 1712 : 688);
    dw.dxfInt(72, 0);
    dw.dxfInt(73, 0);
    dw.dxfInt(74, model ? 0 : 5);
    dw.dxfString(7, "");
    dw.dxfInt(75, model ? 0 : 16);
    dw.dxfReal(147, 1.0);
    dw.dxfReal(148, 0.0);
    dw.dxfReal(149, 0.0);
    // Codes 1 and 70 were used above for the plot settings; this marker makes them the layout's
    // own, so no group may move across it.
    dw.dxfString(100, "AcDbLayout");
    dw.dxfString(1, name);
    dw.dxfInt(70, 1);
    dw.dxfInt(71, tabOrder);
    // Limits (two-dimensional), insertion base, extents, elevation and the
    // UCS: the first paper space laid out on an A3 sheet with empty extents.
    const bool sheet = tabOrder == 1;
    dw.dxfReal(10, 0.0);
    dw.dxfReal(20, 0.0);
    dw.dxfReal(11, sheet ? 420.0 : 12.0);
    dw.dxfReal(21, sheet ? 297.0 : 9.0);
    dw.coord(12, 0.0, 0.0, 0.0);
    // For the sheet the minimum is 1e20 and the maximum -1e20, an inverted box that holds no
    // point. The other layouts get a box of zero size at the origin.
    const double empty = sheet ? 1e20 : 0.0;
    dw.coord(14, empty, empty, empty);
    const double emptyMax = sheet ? -1e20 : 0.0;
    dw.coord(15, emptyMax, emptyMax, emptyMax);
    dw.dxfReal(146, 0.0);
    dw.coord(13, 0.0, 0.0, 0.0);
    dw.coord(16, 1.0, 0.0, 0.0);
    dw.coord(17, 0.0, 1.0, 0.0);
    dw.dxfInt(76, 0);
    dw.dxfHex(330, blockRecord);
}

void DictionaryVariable(const DL_Writer& dw, int handle, int owner, const char* value) {
    Begin(dw, "DICTIONARYVAR", handle, owner);
    dw.dxfString(100, "DictionaryVariables");
    dw.dxfInt(280, 0);
    dw.dxfString(1, value);
}

} // namespace

// getNextHandle reads the writer's counter without advancing it, so call this after all records
// that take handles from the writer. A counter at 0x50 gives the variables 0x50, 0x51 and 0x52.
void WriteDxfObjectsSection(const DL_Writer& dw) {
    // Handles past those of the drawing's own records.
    const int variables = static_cast<int>(dw.getNextHandle());
    const int hideText = variables + 1;
    const int dimAssoc = variables + 2;

    dw.dxfString(0, "SECTION");
    dw.dxfString(2, "OBJECTS");
    // The format expects the named-object dictionary as the first object of the section.
    Dictionary(dw, kRootDictionary, 0, true);
    Entry(dw, "ACAD_GROUP", kGroupDictionary);
    Entry(dw, "ACAD_LAYOUT", kLayoutDictionary);
    Entry(dw, "ACAD_MLINESTYLE", kMlineStyleDictionary);
    Entry(dw, "ACAD_PLOTSETTINGS", kPlotSettingsDictionary);
    Entry(dw, "ACAD_PLOTSTYLENAME", kPlotStyleNames);
    Entry(dw, "AcDbVariableDictionary", variables);

    Dictionary(dw, kGroupDictionary, kRootDictionary, true);

    // Written out by hand because the type differs from Dictionary's and a second marker follows
    // the entries, with the handle used for names the dictionary lacks.
    Begin(dw, "ACDBDICTIONARYWDFLT", kPlotStyleNames, kRootDictionary);
    dw.dxfString(100, "AcDbDictionary");
    dw.dxfInt(281, 1);
    Entry(dw, "Normal", kNormalPlotStyle);
    dw.dxfString(100, "AcDbDictionaryWithDefault");
    dw.dxfHex(340, kNormalPlotStyle);
    Begin(dw, "ACDBPLACEHOLDER", kNormalPlotStyle, kPlotStyleNames);

    Dictionary(dw, kMlineStyleDictionary, kRootDictionary, true);
    Entry(dw, "Standard", kStandardMlineStyle);
    Begin(dw, "MLINESTYLE", kStandardMlineStyle, kMlineStyleDictionary);
    dw.dxfString(100, "AcDbMlineStyle");
    dw.dxfString(2, "Standard");
    dw.dxfInt(70, 0);
    dw.dxfString(3, "");
    dw.dxfInt(62, 256);
    dw.dxfReal(51, 90.0);
    dw.dxfReal(52, 90.0);
    // The number of elements, which must equal the passes of the loop below.
    dw.dxfInt(71, 2);
    for (const double offset : {0.5, -0.5}) {
        dw.dxfReal(49, offset);
        dw.dxfInt(62, 256);
        dw.dxfString(6, "BYLAYER");
    }

    Dictionary(dw, kPlotSettingsDictionary, kRootDictionary, true);

    Dictionary(dw, kLayoutDictionary, kRootDictionary, false);
    Entry(dw, "Layout1", kLayout1);
    Entry(dw, "Layout2", kLayout2);
    Entry(dw, "Model", kModelLayout);
    // The tab number, not the place in the file, orders the layouts: Model is written second but
    // has tab 0.
    Layout(dw, kLayout1, "Layout1", 1, false, kPaperSpaceRecord);
    Layout(dw, kModelLayout, "Model", 0, true, kModelSpaceRecord);
    Layout(dw, kLayout2, "Layout2", 2, false, kPaperSpace0Record);

    Dictionary(dw, variables, kRootDictionary, false);
    Entry(dw, "DIMASSOC", dimAssoc);
    Entry(dw, "HIDETEXT", hideText);
    DictionaryVariable(dw, hideText, variables, "1");
    DictionaryVariable(dw, dimAssoc, variables, "2");
    dw.dxfString(0, "ENDSEC");
}

} // namespace veltrano
