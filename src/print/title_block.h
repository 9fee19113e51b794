#pragma once
// The title block (info box) of a printed page: one block per crane on the
// site, with the product box, the capacity table, the logo, the item list,
// the load chart's description and the footnotes of the "*" marks. One
// layout function draws it on any page target: the printer, a PDF, the
// preview's sheet or the title block editor's preview.
#include "print/report_fields.h"
#include "scene/drawing_target.h"

#include <functional>
#include <optional>
#include <string>

namespace veltrano {

// What the block's look depends on.
struct TitleBlockLayout {
    double PageWidth = 8583.75;   // W: the page width in page units
    double UnitsPerInch = 817.5;  // page units per inch of paper (6540 / page height)
    bool TextOnly = true;         // TitleMode 1: no white strips and frames
    bool AsList = false;          // ShowInfoBoxAsList
    bool PrintDescription = true; // the load chart's description
    bool PrintLogo = false;       // with LogoFilename
    std::string LogoFilename;
    bool Metric = false;
    float FontSize = 10.0f;      // points
    double TextCorrection = 1.0; // the printer's text factor correction
    std::string ProductTitle;    // slot 558
    std::string WebAddress;      // the maker's web address
    // The title block editor's sheet draws the same block with a fixed unit,
    // its own top edge, a wider label part in the enlarged view, wider item
    // cells and no product box.
    double BlockUnit = 0;      // U in page units; 0: 0.75 inch of the page
    double TopEdge = 6510;     // the first block's top
    double LabelFactor = 1.0;  // x0 = 3 U times this
    double ItemCellInset = 70; // an item's cell is x0 minus this wide
    bool ProductBox = true;
    bool operator==(const TitleBlockLayout&) const = default;
};

// The block as the title block editor's sheet shows it with the user's
// `preferences`: the sheet's window is `sheetWidth` units wide with its top
// edge at 4340; `enlarged` is the editor's Show Preview.
TitleBlockLayout PreviewTitleBlockLayout(const PreferencesState& preferences, double sheetWidth,
                                         bool enlarged);
inline constexpr double kPreviewSheetTop = 4340;
inline constexpr double kPreviewZoom = 2.3;

// The title block layout the user's `preferences` give a page.
TitleBlockLayout PageTitleBlockLayout(const PreferencesState& preferences, double pageWidthUnits,
                                      double unitsPerInch);

// One crane's block: its item texts and marks after the fill, its rating
// and its chart's display name.
struct CraneBlock {
    TitleBlockItemTable Items;
    ReportMarks Marks;
    PrintedCapacity Capacity;
    std::string ChartName;
    bool operator==(const CraneBlock&) const = default;
};

// Where the blocks come from: a project's cranes, or a test's.
class TitleBlockSource {
public:
    virtual ~TitleBlockSource() = default;
    virtual int CraneCount() = 0;
    virtual int CurrentCrane() = 0;
    // Makes crane i current and fills the report fields for it.
    virtual CraneBlock Block(int i) = 0;
    // Makes crane i current again after the blocks.
    virtual void Restore(int i) = 0;
};

// Reading and painting the logo picture; the windows give it.
struct LogoPort {
    // The picture's natural width and height in inches; nothing when the file
    // is missing or no picture this program reads.
    std::function<std::optional<std::pair<double, double>>(const std::string& path)> NaturalSize;
    // Paints it with its top-left corner at (left, top), width and height in
    // page units (height measured downwards).
    std::function<void(DrawingTarget& target, const std::string& path, double left, double top,
                       double width, double height)>
        Paint;
};

// Where the parts of the last drawing went (page units), for tests and the
// editor's preview.
struct TitleBlockPlaces {
    double ProductLeft = 0, ProductBottom = 0, ProductRight = 0, ProductTop = 0;
    int TableColumns = 0; // of the first crane; 0 when no table
    double TableLeft = 0, TableTop = 0, TableBottom = 0;
    double LogoBottom = 0;
    double ListEnd = 0;
    int Blocks = 0;
    bool ListCut = false; // a list did not fit the page: its last items are left off, marked so
};

// The capacity table's labels of the load weight and the capacity, each
// with its unit: "Load Weight (lb):" and "Capacity (lb):", "(t)" in metric
// units.
std::string TableLoadWeightLabel(bool metric);
std::string TableCapacityLabel(bool metric);

// A block laid out already (for another target measuring texts as this
// one does), drawn in place of laying it out again.
class LaidOutBlocks {
public:
    virtual ~LaidOutBlocks() = default;
    // Draws the blocks as laid out when `source` gives the blocks they were
    // laid out with; false when it drew nothing.
    virtual bool DrawIfLaidOutWith(DrawingTarget& target, TitleBlockSource& source,
                                   const LogoPort* logo) const = 0;
};

// Draws every crane's block on the target, whose coordinate window is the
// page's (0, 6540)-(PageWidth, 0). The crane current on entry is current
// again afterwards.
TitleBlockPlaces PrintNewInfobox(DrawingTarget& target, const TitleBlockLayout& layout,
                                 TitleBlockSource& source, const LogoPort* logo = nullptr);

} // namespace veltrano
