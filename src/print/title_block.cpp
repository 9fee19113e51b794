/*
 * Draws the title block of a page: a capacity table, an item list, a chart description and
 * footnotes for a crane, with one logo and a product box. PrintNewInfobox walks the cranes in
 * order and hands each block to one InfoboxPass, which remembers where the previous list and right
 * column ended. Within a block the order matters: the table settles the left column's width x0,
 * the logo box needs that width, the list starts under the logo, and the description and footnotes
 * hang from what was drawn before them. y grows upward, so going down the page subtracts and the
 * lowest point is a minimum. Two layout functions turn the preferences into the measures for paper
 * and for the preview.
 */
#include "print/title_block.h"

#include "print/page_text.h"
#include "scene/scene_state.h"
#include "settings/web_links.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/text_concat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace veltrano {

namespace {

constexpr Rgb kWhite = RgbColor(255, 255, 255);
constexpr Rgb kBlack = 0;
// The same factor as in report_fields.cpp; the two must stay equal, or the table and the list
// would show different tonnes for one capacity.
constexpr double kTonnesPerPound = 0.0004536;

std::string Trim(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t'))
        ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t'))
        --b;
    return s.substr(a, b - a);
}

// Leaves the fill transparent and the pen black, so what is drawn next does not inherit the white
// fill.
void WhiteBox(DrawingTarget& t, double x1, double y1, double x2, double y2) {
    t.fillStyle = FillStyle::Solid;
    t.FillColor = kWhite;
    t.Box(x1, y1, x2, y2, kWhite, true);
    t.fillStyle = FillStyle::Transparent;
    t.ForeColor = kBlack;
}

void FramedWhiteBox(DrawingTarget& t, double x1, double y1, double x2, double y2) {
    WhiteBox(t, x1, y1, x2, y2);
    t.Box(x1, y1, x2, y2, kBlack, false);
}

void Frame(DrawingTarget& t, double x1, double y1, double x2, double y2) {
    t.Box(x1, y1, x2, y2, kBlack, false);
}

// The heading of a list item for the table: label words and unit.
struct ItemParts {
    std::string line1, line2, unit, value;
};

// Takes an item's finished text apart. "*Boom Length: 120.0 (ft)" gives line1 "Boom", line2
// "Length", value "120.0" and unit "(ft)". The label is expected to end in a colon, since its last
// character is dropped as such. Without a parenthesis the unit stays empty and the whole rest is
// the value.
ItemParts SplitItem(const std::string& text) {
    ItemParts p;
    const auto colon = text.find(':');
    std::string label = Trim(colon == std::string::npos ? text : text.substr(0, colon + 1));
    // The mark is dropped from the heading here; DrawCapacityTable puts it back in front of the
    // value.
    if (!label.empty() && label[0] == '*') label = Trim(label.substr(1));
    std::string after = colon == std::string::npos ? std::string() : Trim(text.substr(colon + 1));
    const auto space = label.find(' ');
    if (space == std::string::npos) {
        p.line2 = label.empty() ? label : label.substr(0, label.size() - 1);
    } else {
        p.line1 = label.substr(0, space);
        std::string rest = label.substr(space + 1);
        if (!rest.empty()) rest.pop_back(); // the colon
        p.line2 = Trim(rest);
    }
    const auto paren = after.find('(');
    if (paren != std::string::npos) p.unit = after.substr(paren);
    p.value = Trim(paren == std::string::npos ? after : after.substr(0, paren));
    return p;
}

// Turns "12.0" into "12" but leaves "12.5" and "12.05" alone. It compares the last two characters,
// so it relies on a decimal sign of one character.
std::string CutPointZero(std::string s) {
    if (s.size() >= 2 && s.compare(s.size() - 2, 2, numberLocale().decimal + "0") == 0)
        s.erase(s.size() - 2);
    return s;
}

// The flag is text: anything but exactly "1" hides the item. g is the item's own number, counted
// from 1.
bool Shown(const TitleBlockItemTable& items, int g) {
    return items[g].shown == "1";
}

} // namespace

std::string TableLoadWeightLabel(bool metric) {
    // "Load Weight:" (French "Poids de la charge :") without its colon.
    std::string label = Trim(UIText(1101));
    if (!label.empty() && label.back() == ':') label.pop_back();
    // The second trim removes the space that stood before a French colon, so the unit follows
    // after exactly one space.
    return Trim(label) + " " + UIText(metric ? 169 : 168) + ":";
}

std::string TableCapacityLabel(bool metric) {
    return UIText(174) + " " + UIText(metric ? 169 : 168) + ":";
}

TitleBlockLayout PageTitleBlockLayout(const PreferencesState& p, double pageWidthUnits,
                                      double unitsPerInch) {
    TitleBlockLayout l;
    l.PageWidth = pageWidthUnits;
    l.UnitsPerInch = unitsPerInch;
    // Text-only mode drops the white backing and the frames of the list, the description and the
    // footnotes. The table, the logo and the product box keep theirs.
    l.TextOnly = p.TitleMode == 1;
    l.AsList = p.ShowInfoBoxAsList;
    l.PrintDescription = p.PrintDescription;
    l.PrintLogo = p.PrintLogo;
    l.LogoFilename = p.LogoFilename;
    l.Metric = p.MetricUnits != 0;
    l.ProductTitle = UIText(558);
    // The product's web host as its setting names it; nothing when it is not set.
    auto host = ProductWebHost();
    l.WebAddress = host ? host.value() : std::string();
    return l;
}

TitleBlockLayout PreviewTitleBlockLayout(const PreferencesState& preferences, double sheetWidth,
                                         bool enlarged) {
    TitleBlockLayout l = PageTitleBlockLayout(preferences, sheetWidth, 400);
    // 300 is 0.75 * 400, the unit a page with 400 units per inch would derive by itself, so the
    // preview keeps the proportions of paper.
    l.BlockUnit = 300;
    l.TopEdge = kPreviewSheetTop - 30;
    l.LabelFactor = enlarged ? kPreviewZoom : 1.0;
    l.FontSize = enlarged ? static_cast<float>(3 * kPreviewZoom) : 3.0f;
    l.ItemCellInset = 50;
    l.ProductBox = false;
    return l;
}

namespace {

// One printing of the title block: the cranes' blocks one under another,
// and what they share as they are printed.
struct InfoboxPass {
    InfoboxPass(DrawingTarget& target, const TitleBlockLayout& layout, const LogoPort* logoPort,
                int craneCount)
        : t(target), L(layout), logo(logoPort), count(craneCount), W(layout.PageWidth), R(W - 30),
          U(layout.BlockUnit > 0 ? layout.BlockUnit : 0.75 * layout.UnitsPerInch),
          Ub(craneCount > 1 ? 0.75 * U : U),
          // More than three cranes leave no room for tables: their items go in the lists.
          listMode(layout.AsList || craneCount > 3),
          logoConfigured(layout.PrintLogo && !Trim(layout.LogoFilename).empty()),
          corr(layout.TextCorrection), cellStyle{!layout.TextOnly, layout.TextCorrection},
          top(layout.TopEdge), listEnd(top), previousBottom(top), LB(top) {}

    void PrintBlock(int crane, const CraneBlock& craneBlock);

    // The target, the layout and the logo port are borrowed, so they must outlive the pass.
    // Members are initialised in the order declared here: R needs W, Ub needs count and U, and
    // listEnd, previousBottom and LB need top. Keep that order when adding fields.
    DrawingTarget& t;
    const TitleBlockLayout& L;
    const LogoPort* logo;
    const int count;
    const double W, R, U, Ub;
    const bool listMode, logoConfigured;
    const double corr;
    const TextCellStyle cellStyle;
    TitleBlockPlaces places;

    // Each column holds three heading lines, the lift's value and the chart's value. The grid is
    // not cleared between blocks; that works because a column is read only when shown, and a shown
    // column is filled first.
    std::array<std::array<std::string, 5>, 8> grid{}; // columns 1..7
    // Set by the table or the list, whichever printed the item, so that DrawFootnotes explains a
    // "*" only when it is on the page.
    bool loadPrinted = false, capacityPrinted = false;
    const double top;
    double listEnd;        // E of the previous crane
    double previousBottom; // where the next block's right column starts
    // Bottom of the logo box, where the first crane's list starts when a logo is configured.
    double LB;

private:
    void DrawProductBox();
    void DrawCapacityTable();
    void DrawLogo();
    void DrawItemList();
    std::vector<int> ListedItems() const;
    void DrawDescription();
    void DrawFootnotes();

    // The block being printed.
    int i = 0;
    const CraneBlock* block = nullptr;
    // T and B are the table's top and bottom, H1 and H2 its two dotted rules, and D a line's
    // height below B. x0 parts the left column from the right one.
    double T = 0, H1 = 0, H2 = 0, B = 0, D = 0, x0 = 0, lowest = 0;
    double ax = 0, ay = 0; // footnote anchor
    std::string notRatedNote;
    bool tableInUse = false;
    double E = 0, Eb = 0;
    bool described = false;
    double descriptionBottom = 0;
};

// The block is kept by pointer while the steps run, so craneBlock must live until this call
// returns.
void InfoboxPass::PrintBlock(int crane, const CraneBlock& craneBlock) {
    i = crane;
    block = &craneBlock;

    t.Font = CanvasFont{"Arial", L.FontSize, false, false};
    t.DrawWidth = 1;
    t.drawStyle = DrawStyle::Solid;

    DrawProductBox();

    T = i == 1 ? top : previousBottom;
    // With U = 300 and one crane the table is 600 high: H1 = T - 300, H2 = T - 450, B = T - 600.
    // With two or three cranes Ub is 225 and the height 450. Beyond three there is no table, so
    // its height collapses to nothing.
    H1 = T - Ub, H2 = H1 - Ub / 2, B = H2 - Ub / 2;
    if (count > 3) H1 = H2 = B = T;
    D = B - U / 3;
    // Set anew for each block, because the table of the previous one may have moved it to the
    // left.
    x0 = 3 * U * L.LabelFactor;
    lowest = T;
    // Starting point of the footnote anchor. The table, the list in list mode and the description
    // each move it to their own lower left corner, so the last one drawn wins.
    ax = 30, ay = top;
    notRatedNote.clear();

    DrawCapacityTable();
    // Logo, first crane only.
    if (i == 1 && logoConfigured) DrawLogo();
    DrawItemList();
    described = false;
    descriptionBottom = 0;
    if (L.PrintDescription) DrawDescription();
    DrawFootnotes();

    // The next block's right column starts under this one: under its
    // description, or, without one, under its lowest part.
    previousBottom = described ? descriptionBottom : lowest;
    ++places.Blocks;
}

// Product box, bottom right.
void InfoboxPass::DrawProductBox() {
    if (!L.ProductBox) return;
    FramedWhiteBox(t, W - 30 - 3 * U, 30, W - 30, 30 + U / 2);
    PrintTextAt(t, W - 30 - 1.5 * U, 30 + U / 3, L.ProductTitle, corr);
    if (!L.WebAddress.empty()) PrintTextAt(t, W - 30 - 1.5 * U, 30 + U / 7.5, L.WebAddress, corr);
    places.ProductLeft = W - 30 - 3 * U;
    places.ProductRight = W - 30;
    places.ProductBottom = 30;
    places.ProductTop = 30 + U / 2;
}

// Fills the grid, measures it, then draws it. An early return leaves tableInUse false, which makes
// DrawDescription start at the top of the right column instead of under the table.
void InfoboxPass::DrawCapacityTable() {
    const TitleBlockItemTable& items = block->Items;
    const PrintedCapacity& cap = block->Capacity;
    const bool anyLift = Shown(items, 6) || Shown(items, 7) || Shown(items, 8) || Shown(items, 9);
    const bool anyWeight = Shown(items, 12) || Shown(items, 13);
    // Counts the columns: items 6, 7 and 12 give 1 + 2 + 2 = 5. It must equal the number of true
    // entries in shownCol, since column n is the one that closes the table at R.
    const int n = (anyLift ? 1 : 0) + Shown(items, 6) + Shown(items, 7) + Shown(items, 8) +
                  Shown(items, 9) + (anyWeight ? 2 : 0);
    tableInUse = !listMode && n > 0;
    if (!tableInUse) return;
    const double F = L.Metric ? 0.3048 : 1.0;
    // Row holds valid numbers only with HasRow, so the chart cells stay empty rather than showing
    // 0.0.
    const bool blankChart = cap.ChartValuesBlank || !cap.HasRow;
    auto chartValue = [&](int k, bool length) {
        if (blankChart) return std::string();
        return FormatNumber(cap.Row[k] * (length ? F : 1.0), "0.0");
    };
    if (anyLift) {
        grid[1] = {"", "", "", UIText(1102), UIText(1103)};
    }
    static constexpr int kItem[] = {0, 0, 6, 7, 8, 9};
    // Index into the chart row for each column: radius, boom length, jib length, jib offset. The
    // boom angle at index 2 has no column. Column 5 is an angle, so it is not converted from feet.
    static constexpr int kRowValue[] = {0, 0, 0, 1, 3, 4};
    for (int c = 2; c <= 5; ++c) {
        if (!Shown(items, kItem[c])) continue;
        const ItemParts parts = SplitItem(items[kItem[c]].text);
        grid[c] = {parts.line1, parts.line2, parts.unit, parts.value,
                   chartValue(kRowValue[c], c != 5)};
    }
    if (anyWeight) {
        grid[6] = {"", "", "", "", ""};
        grid[7] = {"", "", "", "", ""};
        if (Shown(items, 12)) {
            grid[6][3] = TableLoadWeightLabel(L.Metric);
            // The weight is taken from the item's text, already rounded up there, so the table
            // repeats the list's number instead of rounding a second time.
            std::string v = CutPointZero(SplitItem(items[12].text).value);
            if (block->Marks.LoadWeightIncludesRigging) v = "*" + v;
            grid[7][3] = v;
            loadPrinted = true;
        }
        if (Shown(items, 13)) {
            grid[6][4] = TableCapacityLabel(L.Metric);
            if (cap.Rated) {
                const double G = L.Metric ? kTonnesPerPound : 1.0;
                // Formatted anew from pounds and cut downward to one decimal: 20000 lb in metric
                // is 9.072 t, cut to 9.0 and shown as "9".
                std::string v = CutPointZero(FormatCapacity(cap.Capacity * G, "#,###,##0.0"));
                if (block->Marks.CapacityAdjusted) v = "*" + v;
                grid[7][4] = v;
            } else {
                grid[7][4] = ProgramText(ProgramTextId::PrintNotRated);
                // The cell gets only the short text; the reason is kept for DrawFootnotes.
                notRatedNote = UIText(174) + ": " + ProgramText(ProgramTextId::PrintNotRated) +
                               (cap.Reason.empty() ? "" : " (" + cap.Reason + ")");
            }
            capacityPrinted = true;
        }
    }
    std::array<bool, 8> shownCol{};
    shownCol[1] = anyLift;
    for (int c = 2; c <= 5; ++c)
        shownCol[c] = Shown(items, kItem[c]);
    shownCol[6] = shownCol[7] = anyWeight;
    std::array<double, 8> width{};
    double S = 0;
    for (int c = 1; c <= 7; ++c) {
        if (!shownCol[c]) continue;
        for (const std::string& s : grid[c])
            width[c] = std::max<double>(width[c], MeasureTextOnPage(t, s, corr).width);
        S += width[c];
    }
    // P is the width left over. If it is negative, the table grows to the left by the shortfall
    // plus U / 12 for each column. With U = 300, x0 = 900, R = 3000, S = 2150 and n = 5, P is -50,
    // x0 becomes 725 and P becomes 125, or 25 per column. x0 never goes below 2.33 * U this way,
    // which keeps room for the list; at that limit P can stay negative.
    double P = R - x0 - S;
    if (P < 0) {
        x0 = x0 + P - n * U / 12;
        if (x0 < 2.33 * U) x0 = 2.33 * U;
        P = R - x0 - S;
    }
    FramedWhiteBox(t, x0, T, R, B);
    double left = x0;
    int k = 0;
    for (int c = 1; c <= 7; ++c) {
        if (!shownCol[c]) continue;
        ++k;
        // The last column takes whatever remains, so rounding in the shares cannot leave a gap
        // before R.
        const double colWidth = k == n ? R - left : width[c] + P / n;
        const double mid = left + colWidth / 2;
        PrintTextAt(t, mid, T - Ub / 4, grid[c][0], corr);
        PrintTextAt(t, mid, T - Ub / 2, grid[c][1], corr);
        PrintTextAt(t, mid, T - 3 * Ub / 4, grid[c][2], corr);
        PrintTextAt(t, mid, (H1 + H2) / 2, grid[c][3], corr);
        PrintTextAt(t, mid, (H2 + B) / 2, grid[c][4], corr);
        t.drawStyle = DrawStyle::Solid;
        // Only left edges are drawn here; the right edge comes from the frame above.
        t.Line(left, T, left, B, kBlack);
        left += colWidth;
    }
    t.drawStyle = DrawStyle::Solid;
    t.Line(x0, T, R, T, kBlack);
    t.drawStyle = DrawStyle::Dot;
    t.Line(x0, H1, R, H1, kBlack);
    t.Line(x0, H2, R, H2, kBlack);
    t.drawStyle = DrawStyle::Solid;
    t.Line(x0, B, R, B, kBlack);
    ax = x0;
    ay = B;
    lowest = std::min(lowest, B);
    if (i == 1) {
        places.TableColumns = n;
        places.TableLeft = x0;
        places.TableTop = T;
        places.TableBottom = B;
    }
}

// Fits the logo into the left column beside the table, shrinking but never enlarging it. Without a
// port or a known size the dimensions are 0 and the frame is drawn empty.
void InfoboxPass::DrawLogo() {
    std::optional<std::pair<double, double>> size;
    if (logo && logo->NaturalSize) size = logo->NaturalSize(Trim(L.LogoFilename));
    double w = size ? size->first * L.UnitsPerInch : 0;
    double h = size ? size->second * L.UnitsPerInch : 0;
    bool resized = false;
    if (w > 0) {
        // The width is fitted first, both sides by one factor. With x0 = 900 there are 820 units:
        // a logo of 1600 by 800 becomes 820 by 410.
        const double f = std::min(1.0, (x0 - 30 - 50) / w);
        if (f != 1.0) resized = true;
        w *= f;
        h *= f;
    }
    const double A = T - B - 50;
    // A logo that fits the table's height gets a box 100 units taller than itself, but not
    // reaching below B. A higher one is shrunk again and its box ends level with the table.
    if (h <= std::abs(A)) {
        LB = T - h - 100;
        if (LB < B) LB = B;
    } else {
        const double f = std::min(1.0, std::abs(A / h));
        if (f != 1.0) resized = true;
        w *= f;
        h *= f;
        LB = B;
    }
    const double left = (30 + x0) / 2 - w / 2;
    const double logoTop = (T + LB) / 2 + h / 2;
    FramedWhiteBox(t, 30, T, x0, LB);
    // size can only be set through a port that is not null, so logo needs no check of its own
    // here.
    if (size && w > 0 && h > 0 && logo->Paint) {
        (void)resized; // painted at the fitted size, which is its own when not resized
        logo->Paint(t, Trim(L.LogoFilename), left, logoTop, w, h);
    }
    places.LogoBottom = LB;
    lowest = std::min(lowest, LB);
}

// The items of this block that go in its list, in display order.
std::vector<int> InfoboxPass::ListedItems() const {
    const TitleBlockItemTable& items = block->Items;
    std::vector<int> listed;
    // The order is compared as text, so an item whose order is not exactly "1" to "30" is left
    // out. Items with the same order come out by item number.
    for (int p = 1; p <= 30; ++p) {
        const std::string order = std::to_string(p);
        for (int g = 1; g <= 30; ++g) {
            if (items[g].order != order || !Shown(items, g)) continue;
            const bool inTable = g == 6 || g == 7 || g == 8 || g == 9 || g == 12 || g == 13;
            if (!listMode && inTable) continue;
            // The owner, the date, the printer scale and the user's own texts belong to the whole
            // page, so only the first crane's list carries them.
            if (i > 1 && (g == 1 || g == 2 || g == 5 || g >= 21)) continue;
            listed.push_back(g);
        }
    }
    return listed;
}

void InfoboxPass::DrawItemList() {
    const TitleBlockItemTable& items = block->Items;
    const double listTop = i == 1 ? (logoConfigured ? LB : top) : listEnd;
    // No room left at all for this crane's list: an earlier crane's list
    // says so already, and nothing is drawn past the frame.
    const bool noRoom = listTop - U / 7.5 - U / 3 < 30 + U / 12;
    if (!L.TextOnly && !noRoom) WhiteBox(t, 30, listTop, x0, listTop - U / 7.5);
    // Without room E stays at the list's top, so the lists of later cranes start at the same
    // height and find no room either.
    E = noRoom ? listTop : listTop - U / 7.5;
    std::vector<int> listed = ListedItems();
    // A list that would run past the page's frame is set smaller, down to
    // two thirds of its size; what still does not fit is left off with a
    // line that says so, never cut off silently.
    const double cellWidth = x0 - L.ItemCellInset;
    const double floorY = 30 + U / 12;
    // Measured with the font now set on the target, so it has to be called again after each change
    // of size. Item 1 is printed bold and must be measured bold, as its lines may break elsewhere.
    auto listHeight = [&](double step) {
        double h = 0;
        for (int g : listed) {
            t.Font.bold = g == 1;
            h += std::max<std::size_t>(1, BreakTextCell(t, items[g].text, cellWidth, corr).size()) *
                 step;
        }
        t.Font.bold = false;
        return h;
    };
    double step = U / 3;
    // A later crane's list starts under this one: a line stays free for
    // its note should it find no room.
    const double itemFloor = i < count ? floorY + 2 * step + U / 7.5 : floorY;
    if (E - listHeight(step) < itemFloor && !listed.empty()) {
        // Smaller type can also wrap into fewer lines, so the height is measured again in each
        // round. With 400 units of room and a need of 500, f is 0.8: type of size 3 becomes 2.4
        // and a step of 100 becomes 80. The size never goes below two thirds of L.FontSize.
        for (int round = 0; round < 3; ++round) {
            const double need = listHeight(step);
            const double f = std::clamp((E - itemFloor) / need, 2.0 / 3.0, 1.0);
            if (f >= 1.0) break;
            const double size = std::max(2.0 / 3.0 * L.FontSize, t.Font.size * f);
            step *= size / t.Font.size;
            t.Font.size = static_cast<float>(size);
            if (size <= 2.0 / 3.0 * L.FontSize + 1e-6) break;
        }
    }
    if (noRoom && !listed.empty()) {
        places.ListCut = true;
        // Emptied so that the loop below prints neither items nor a note; ListCut still tells the
        // caller.
        listed.clear();
    }
    // What is left off from item k on; the later cranes' lists would
    // start under this one's end.
    auto noteFrom = [&](std::size_t k) {
        const std::size_t left = listed.size() - k;
        const std::string items = std::to_string(left);
        if (i >= count)
            return FillText(ProgramText(left == 1 ? ProgramTextId::PageOneItemLeftOff
                                                  : ProgramTextId::PageItemsLeftOff),
                            {items});
        // Names the cranes after this one: with four cranes, the first one's note says "2-4" and
        // the third one's "4".
        const std::string cranes =
            i + 1 == count ? std::to_string(count)
                           : Concat({std::to_string(i + 1), "-", std::to_string(count)});
        return FillText(ProgramText(left == 1 ? ProgramTextId::PageOneItemAndCranesLeftOff
                                              : ProgramTextId::PageItemsAndCranesLeftOff),
                        {items, cranes});
    };
    auto linesOf = [&](const std::string& text) {
        return std::max<std::size_t>(1, BreakTextCell(t, text, cellWidth, corr).size());
    };
    for (std::size_t k = 0; k < listed.size(); ++k) {
        const int g = listed[k];
        t.Font.bold = g == 1;
        const std::size_t need = linesOf(items[g].text);
        t.Font.bold = false;
        const bool last = k + 1 == listed.size();
        // Room for this item, and for the note after it unless it is the last.
        const std::size_t noteAfter = last ? 0 : linesOf(noteFrom(k + 1));
        // An item that is not the last is printed only if the note about the rest still fits under
        // it, so from the second item on a note has its place. The last item must clear the higher
        // itemFloor, which keeps space for the next crane.
        if (E - (need + noteAfter) * step < (last ? itemFloor : floorY)) {
            const std::string note = noteFrom(k);
            const int lines = PrintTextCell(t, note, 50, E, cellWidth, -step, cellStyle);
            E -= lines * step;
            places.ListCut = true;
            break;
        }
        if (g == 12) loadPrinted = true;
        if (g == 13) capacityPrinted = true;
        t.Font.bold = g == 1;
        const int lines = PrintTextCell(t, items[g].text, 50, E, cellWidth, -step, cellStyle);
        t.Font.bold = false;
        E -= lines * step;
    }
    // Back to full size: the description and the footnotes are not shrunk with the list.
    t.Font.size = L.FontSize;
    if (!L.TextOnly && !noRoom) Frame(t, 30, listTop, x0, E);
    if (listMode) {
        ax = 30;
        ay = E;
    }
    listEnd = E;
    lowest = std::min(lowest, E);
    // Decides how far left the description may reach. With B = T - 600 and D = T - 700, a list
    // ending at T - 400 gives Eb = B, and the description under the table may start at 30. One
    // ending at T - 550 gives Eb = D, and it starts at x0.
    Eb = E - U / 3;
    if (!L.TextOnly) {
        if (E - U / 3 > B)
            Eb = B;
        else if (E - U / 3 > D)
            Eb = D;
    }
}

// The load chart's description.
void InfoboxPass::DrawDescription() {
    const double DT = tableInUse ? B : (i == 1 ? top : previousBottom);
    const double left = logoConfigured ? x0 : (Eb >= DT ? 30 : x0);
    const PageTextSize whole = MeasureTextOnPage(t, block->ChartName, corr);
    const double h = whole.height;
    const double Q = h / 2 + U / 12;
    const double usable = R - left - U / 12;
    const std::vector<std::string> lines = BreakTextCell(t, block->ChartName, usable, corr, false);
    double y = DT - Q;
    double last = y;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0) y -= h / 2 + U / 6;
        if (!L.TextOnly) WhiteBox(t, left, y + Q, R, y - Q);
        PrintTextAt(t, (left + R) / 2, y, lines[k], corr);
        last = y;
    }
    // Without frames the block ends at the last line's own position, not at the edge of a box.
    descriptionBottom = L.TextOnly ? last : last - Q;
    if (!L.TextOnly) Frame(t, left, DT, R, descriptionBottom);
    ax = left;
    ay = descriptionBottom;
    described = true;
    lowest = std::min(lowest, descriptionBottom);
}

void InfoboxPass::DrawFootnotes() {
    auto footnote = [&](const std::string& text) {
        // A long note wraps within the page frame.
        for (const std::string& line : BreakTextCell(t, text, R - (ax + 60), corr, false)) {
            const PageTextSize s = MeasureTextOnPage(t, line, corr);
            if (!L.TextOnly) WhiteBox(t, ax + 60, ay - 30, ax + 60 + s.width, ay - 30 - s.height);
            t.CurrentX = ax + 60;
            t.CurrentY = ay - 30;
            t.Print(line);
            // Moves the anchor down line by line, so a following note lands under this one.
            ay -= s.height;
        }
    };
    if (block->Marks.LoadWeightIncludesRigging && loadPrinted) footnote("* " + UIText(1367));
    if (block->Marks.CapacityAdjusted && capacityPrinted) footnote("* " + UIText(1366));
    if (!notRatedNote.empty()) footnote(notRatedNote);
    // Counts the 30 units of spacing even when no note was printed, so a next block placed by
    // lowest keeps that distance.
    lowest = std::min(lowest, ay - 30);
}

} // namespace

// Returns where the parts ended up. logo may be null; a configured logo then leaves an empty
// frame.
TitleBlockPlaces PrintNewInfobox(DrawingTarget& t, const TitleBlockLayout& L,
                                 TitleBlockSource& source, const LogoPort* logo) {
    const int count = source.CraneCount();
    const int entry = source.CurrentCrane();
    InfoboxPass pass(t, L, logo, count);
    for (int i = 1; i <= count; ++i)
        pass.PrintBlock(i, source.Block(i));
    pass.places.ListEnd = pass.listEnd;
    t.fillStyle = FillStyle::Transparent;
    t.drawStyle = DrawStyle::Solid;
    // The crane that was current on entry is read before the loop and handed back once the blocks
    // are drawn, so printing does not change the selection.
    source.Restore(entry);
    return pass.places;
}

} // namespace veltrano
