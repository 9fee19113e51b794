/*
 * Turns one search result line into the cells and numbers of a grid row, names the grid's columns,
 * and keeps column widths and row height in the registry. GridRowOf leads: a line with a length
 * after its first dash goes through SplitGridLine by position, and other lines, or those whose
 * split fails, go through HeadedGridCells, which sorts items by their words. It then attaches the
 * numbers behind the cells and writes the capacity into the last one. TakeChartSpans has to fill
 * the input before that for a chart's ranges to show. Rows and titles fit together only when built
 * for the same column count.
 */
#include "search/column_grid.h"

#include "cranedata/chart_file.h"
#include "cranedata/data_folder.h"
#include "settings/length_format.h"
#include "settings/reg_api.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <utility>

namespace veltrano {

// The ninth column is the tip height, which takes cell 0 and moves every other cell one to the
// right; the `c` offsets in the functions below follow from it.
int GridColumnCount(bool fromJobSpec, float ceilingHeight) {
    return fromJobSpec && ceilingHeight > 0 ? 9 : 8;
}

namespace {

// Ends in a backslash because the branch name is appended directly; the rows key is used as it
// stands.
constexpr const char* kColumnsKey = "Software\\Veltrano\\Columns\\";
constexpr const char* kRowsKey = "Software\\Veltrano\\Rows";

// The line with positions counted from 1, as the split's steps count them.
class Line {
public:
    explicit Line(const std::string& s) : s_(s) {}
    int Length() const { return static_cast<int>(s_.size()); }
    // The first `c` at a position above p; 0 when none.
    int NextAfter(char c, int p) const {
        // A 1-based position p is the 0-based index of the character after it, so searching from
        // index p starts just past p. A position beyond the end finds nothing and gives 0.
        if (p < 0) p = 0;
        const auto at = s_.find(c, static_cast<std::size_t>(p));
        return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
    }
    // `count` characters from position `from`; false for a negative count.
    bool Mid(int from, int count, std::string& out) const {
        // This is how a missing separator stops the split: its position is 0, so the count worked
        // out from it is negative.
        if (count < 0 || from < 1) return false;
        // substr throws when it starts past the end, so such a start gives an empty text instead.
        out = from > Length()
                  ? std::string()
                  : s_.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count));
        return true;
    }
    // From position a + 2 to b - 1: the separator at a and the blank after
    // it skipped.
    bool Field(int a, int b, std::string& out) const { return Mid(a + 2, b - a - 2, out); }
    std::string From(int p) const {
        return p > Length() ? std::string() : s_.substr(static_cast<std::size_t>(p - 1));
    }

private:
    // A reference, not a copy: the text must outlive the Line, as SplitGridLine's argument does.
    const std::string& s_;
};

// Strips only the blank character; tabs stay. A text of blanks alone gives an empty one.
std::string TrimBlanks(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Accepts an optional sign, digits and one decimal point, with at least one digit and nothing left
// over: "85", "-.5" and "5." pass, "85%" and "." do not.
bool IsNumberText(std::string s) {
    s = TrimBlanks(s);
    if (s.empty()) return false;
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        ++i;
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            digits = true;
        }
    }
    return digits && i == s.size();
}

bool BeginsWithDigit(const std::string& s) {
    // The cast matters for UTF-8 text: isdigit is undefined for the negative values a plain char
    // can hold.
    return !s.empty() && std::isdigit(static_cast<unsigned char>(s[0]));
}

bool BeginsWith(const std::string& s, const char* p) {
    return s.rfind(p, 0) == 0;
}

} // namespace

// Walks the line from separator to separator, `start` being the position of the last one used. Any
// required separator that is missing ends it with nullopt, and GridRowOf then falls back on the
// headings. In "LT110 - 100 ft, ..." the dash is at 7 and the comma at 15, so the boom is Mid(9,
// 6), "100 ft".
std::optional<std::vector<std::string>> SplitGridLine(const std::string& text, float tipHeight,
                                                      float boom, float jib, bool metric) {
    const Line s(text);
    // Only the tip height is converted here, from feet to metres: 100 becomes 30.48.
    const double f = metric ? 0.3048 : 1.0;
    const bool tip = tipHeight > 0;
    std::vector<std::string> cells(tip ? 9 : 8);
    const int c = tip ? 1 : 0;
    if (tip) cells[0] = FormatNumber(static_cast<float>(tipHeight * f), "##0.0#");

    // Model.
    const int d = s.NextAfter('-', 0);
    if (!s.Mid(1, d - 1, cells[c])) return std::nullopt;
    int start = d;
    // Boom, and whether a jib follows.
    const int p = s.NextAfter('+', start);
    int q = s.NextAfter(',', start);
    // A plus sign counts only before the first comma; a later one belongs to some other item.
    // Without a comma q is 0, the test fails and the boom's Field call ends the split.
    const bool hasJib = p != 0 && p < q;
    const int boomEnd = hasJib ? p : q;
    if (!s.Field(start, boomEnd, cells[c + 1])) return std::nullopt;
    start = boomEnd;
    // A boom of 0 or less leaves the text as written; GridRowOf passes -1 for this when the boom
    // is a range.
    if (boom > 0) cells[c + 1] = ConvertLengthsInText(cells[c + 1], boom);
    // Jib.
    if (hasJib) {
        q = s.NextAfter(',', start);
        // Starts right after the plus sign and trims afterwards, so the jib may be written with or
        // without a blank there.
        if (!s.Mid(start + 1, q - 1 - start, cells[c + 2])) return std::nullopt;
        cells[c + 2] = TrimBlanks(cells[c + 2]);
        start = q;
    }
    if (jib > 0 && !cells[c + 2].empty()) cells[c + 2] = ConvertLengthsInText(cells[c + 2], jib);
    // Third item.
    q = s.NextAfter(',', start);
    if (!s.Field(start, q, cells[c + 3])) return std::nullopt;
    start = q;
    // Fourth group: a number takes the next item along, and so does an item
    // after it that starts with a two-digit number (not "360").
    std::string part;
    q = s.NextAfter(',', start);
    if (!s.Field(start, q, part)) return std::nullopt;
    // A bare number is not a whole item by itself: with "85, 20 t, 360 Deg" the end moves on to
    // the comma after "20 t".
    if (IsNumberText(part)) q = s.NextAfter(',', q);
    const int r = s.NextAfter(',', q);
    if (!s.Field(q, r, part)) return std::nullopt;
    // Looks at the first two characters of the next item. With "85%, 20 t, 360 Deg" the "20" draws
    // "20 t" into this cell, while "360 Deg" is left for the fifth although "36" is a number too.
    if (!BeginsWith(part, "360") && IsNumberText(part.substr(0, 2))) q = s.NextAfter(',', q + 1);
    if (!s.Field(start, q, cells[c + 4])) return std::nullopt;
    start = q;
    // Fifth item.
    q = s.NextAfter(',', start);
    if (!s.Field(start, q, cells[c + 5])) return std::nullopt;
    start = q;
    // Sixth item: a new cell, or more of the fifth.
    int e = s.NextAfter(',', start);
    if (e == 0) e = s.NextAfter(':', start);
    if (e == 0) e = s.Length();
    if (!s.Field(start, e, part)) return std::nullopt;
    bool sixth = false;
    if (BeginsWithDigit(part) || BeginsWith(part, "SA") || BeginsWith(part, "[") ||
        BeginsWith(part, "(")) {
        sixth = true;
        // A bracketed part leaves its own cell empty and `start` where it was, so the bracket goes
        // whole into the last cell with the rest of the line.
        if (!BeginsWith(part, "[")) {
            cells[c + 6] = part;
            start = e;
        }
    } else {
        // Text that does not look like a sixth item continues the fifth, comma restored; the
        // stretch up to the next bracket then gets a second chance to be the sixth.
        cells[c + 5] += ", " + part;
        start = e;
        e = s.NextAfter('[', start);
        if (e == 0) e = s.NextAfter(']', start);
        if (e == 0) e = s.Length();
        if (!s.Field(start, e, part)) return std::nullopt;
        while (!part.empty() && (part.back() == ' ' || part.back() == ','))
            part.pop_back();
        if (BeginsWithDigit(part)) {
            sixth = true;
            cells[c + 6] = part;
            start = e;
        }
    }
    // The rest of the line.
    if (s.Length() > start + 2) {
        std::string rest = s.From(start);
        std::size_t k = 0;
        while (k < rest.size() && (rest[k] == ' ' || rest[k] == ','))
            ++k;
        // Without a sixth item the rest moves one cell to the left, and the last cell stays empty.
        // Index c + 7 is the last cell with or without a tip height.
        cells[c + (sixth ? 7 : 6)] = rest.substr(k);
    }
    return cells;
}

// `excess` is the capacity as a multiple of the gross load. For a gross of 20000 and an excess of
// 1.25, case 0 shows 1.25, case 1 a capacity of 25,000 and case 2 a load of 80.0 percent. Any
// other index has no capacity to show.
std::optional<std::string> GridCapacityCell(float excess, int last, float gross, bool metric) {
    switch (last) {
    case 0:
        return FormatNumber(excess, "##0.0#");
    case 1:
        if (!metric) return FormatNumber(static_cast<float>(gross * excess), "###,##0");
        return FormatCapacityInTonnes(static_cast<double>(gross) * excess, "#####0.0#");
    case 2: {
        const float capacity = gross * excess;
        // A zero capacity has no percentage; leaving here avoids the division.
        if (!(capacity != 0)) return std::nullopt;
        return WithPercent(FormatNumber(static_cast<float>(100.0f * gross / capacity), "##0.0"));
    }
    default:
        return std::nullopt;
    }
}

bool IsModelFormLine(const std::string& line) {
    const auto dash = line.find('-');
    if (dash == std::string::npos) return false;
    // A length ("100'", "40'-300'", "30.5 m"), not an angle ("360 Deg").
    static const std::regex length(R"(^\s*\d+(\.\d+)?\s*('|ft\b|m\b))", std::regex::icase);
    // The search starts just after the first dash and the pattern is anchored there, so a length
    // further along the line does not count.
    return std::regex_search(line.begin() + static_cast<std::ptrdiff_t>(dash) + 1, line.end(),
                             length);
}

namespace {

std::string Degrees(float value) {
    // Within 0.05 of a whole number the decimal is dropped: 15.02 shows as 15°, 15.5 keeps its
    // half.
    const bool whole = std::fabs(value - std::round(value)) < 0.05f;
    return FormatNumber(value, whole ? "##0" : "##0.0") + "\xC2\xB0";
}

// The angle a cell states as the crane data writes it ("5 deg", "15.5
// Grad", "30°"): its number; nothing for any other text.
std::optional<float> StatedAngle(const std::string& cell) {
    static const std::regex angle(
        R"(^\s*(\d+(\.\d+)?)\s*(deg|degrees|grad|grados|gradi|graus|\xC2\xB0)\s*$)",
        std::regex::icase);
    std::smatch m;
    if (!std::regex_match(cell, m, angle)) return std::nullopt;
    return std::strtof(m.str(1).c_str(), nullptr);
}

// The capacity cell's number as it shows it.
std::optional<double> CapacityValue(float excess, int last, float gross) {
    // The cases must stay in step with GridCapacityCell, so that text and number describe the same
    // quantity; this one is left unrounded.
    switch (last) {
    case 0:
        return excess;
    case 1:
        return static_cast<double>(gross) * excess;
    case 2:
        if (!(gross * excess != 0)) return std::nullopt;
        return 100.0 * gross / (static_cast<double>(gross) * excess);
    default:
        return std::nullopt;
    }
}

} // namespace

GridRow GridRowOf(const GridLineInput& in, int columns) {
    GridRow row;
    row.Cells.assign(static_cast<std::size_t>(std::max(columns, 1)), std::string());
    // Runs parallel to Cells; an entry without a value marks a cell that is text only.
    row.Values.assign(row.Cells.size(), std::nullopt);
    std::vector<std::string>& cells = row.Cells;
    if (in.WholeLine) {
        cells[0] = in.FullLine;
        // The whole line takes cell 0, so the excess needs a second column. A negative excess
        // means there is none to show.
        if (in.Excess >= 0 && columns > 1) {
            cells[1] = FormatNumber(in.Excess, "##0.0#");
            row.Values[1] = in.Excess;
        }
        return row;
    }
    std::optional<std::vector<std::string>> split;
    if (IsModelFormLine(in.FullLine))
        // A span (the chart picker's boom lengths) reformats nothing.
        split = SplitGridLine(in.FullLine, in.TipHeight, in.BoomTo > 0 ? -1 : in.Boom,
                              in.JibTo > 0 ? -1 : in.Jib, in.Metric);
    if (split) {
        // Split and grid may differ in length; the shorter one sets how many cells are copied.
        for (std::size_t k = 0; k < split->size() && k < cells.size(); ++k)
            cells[k] = (*split)[k];
    } else {
        cells = HeadedGridCells(in, columns);
    }
    const int last = static_cast<int>(cells.size()) - 1;
    const int c = in.TipHeight > 0 && cells.size() >= 9 ? 1 : 0;
    // Gives a number only to a cell that shows something, and never to the last one, whose number
    // comes with the capacity below.
    auto value = [&](int k, double v) {
        if (k < last && !cells[static_cast<std::size_t>(k)].empty())
            row.Values[static_cast<std::size_t>(k)] = v;
    };
    if (c == 1) value(0, in.TipHeight);
    if (in.Boom > 0) value(c + 1, in.Boom);
    if (in.Jib > 0) value(c + 2, in.Jib);
    // The offset in one form, the degree sign, whether the crane data wrote
    // it ("5 deg") or the row's value gave it.
    if (c + 3 < last) {
        std::string& offset = cells[static_cast<std::size_t>(c + 3)];
        if (const auto stated = StatedAngle(offset)) {
            // The row's own offset wins over the written one: "5 deg" with an offset of 15.5
            // becomes 15.5°, and with a negative offset, meaning unknown, it becomes 5°.
            const float angle = in.Offset >= 0 ? in.Offset : *stated;
            offset = Degrees(angle);
            value(c + 3, angle);
        } else if (!split && in.Jib > 0 && in.Offset >= 0) {
            value(c + 3, in.Offset); // the row's own offset, or the span's lowest
        }
    }
    // Puts the tower's own words before the height and jib in the cells themselves, skipping empty
    // cells so that no word stands alone.
    if (in.TowerAmongOthers) {
        const auto name = [&](int k, const std::string& word) {
            if (k >= last) return;
            std::string& cell = cells[static_cast<std::size_t>(k)];
            if (!cell.empty()) cell = word + " " + cell;
        };
        name(c + 1, ProgramText(ProgramTextId::TowerHeightColumn));
        name(c + 2, ProgramText(ProgramTextId::TowerJib));
    }
    // Overwrites whatever the split left in the last cell. Without a capacity that text stays,
    // with no number attached.
    if (in.Excess >= 0)
        if (auto cap =
                GridCapacityCell(in.Excess, in.LastColumnIndex, in.GrossLoadWeight, in.Metric)) {
            cells.back() = *cap;
            row.Values.back() = CapacityValue(in.Excess, in.LastColumnIndex, in.GrossLoadWeight);
        }
    return row;
}

std::vector<std::string> GridRowCells(const GridLineInput& in, int columns) {
    return GridRowOf(in, columns).Cells;
}

// Replaces the input's single lengths with the lowest and highest over the chart's rows. A chart
// without rows leaves the input untouched.
void TakeChartSpans(const ChartFile& chart, GridLineInput& in) {
    if (chart.Rows.empty()) return;
    float boomLo = chart.Rows.front().BoomLength, boomHi = boomLo;
    float jibLo = chart.Rows.front().JibLength, jibHi = jibLo;
    float offLo = chart.Rows.front().JibOffset, offHi = offLo;
    for (const ChartRow& r : chart.Rows) {
        boomLo = std::min(boomLo, r.BoomLength);
        boomHi = std::max(boomHi, r.BoomLength);
        jibLo = std::min(jibLo, r.JibLength);
        jibHi = std::max(jibHi, r.JibLength);
        offLo = std::min(offLo, r.JibOffset);
        offHi = std::max(offHi, r.JibOffset);
    }
    const auto span = [](float lo, float hi, float& from, float& to) {
        from = lo;
        // -1 says there is no upper end, so one value is shown. Rows of 40 and 300 give 40 and
        // 300; rows that are all 100 give 100 and -1, as do differences under 0.05.
        to = hi - lo >= 0.05f ? hi : -1.0f;
    };
    if (boomLo > 0) span(boomLo, boomHi, in.Boom, in.BoomTo);
    // Rows without a jib carry no offset either.
    if (jibLo > 0) {
        span(jibLo, jibHi, in.Jib, in.JibTo);
        span(offLo, offHi, in.Offset, in.OffsetTo);
    } else if (jibHi == 0) {
        in.Jib = 0; // the boom alone
    }
}

namespace {

// The items of a text apart by ", ", blanks trimmed, empty ones dropped.
std::vector<std::string> Items(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from <= text.size()) {
        const auto at = text.find(',', from);
        // The loop also takes the piece after the last comma, and a piece of blanks alone is
        // dropped: "a, ,b" gives "a" and "b".
        const std::string item =
            TrimBlanks(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (!item.empty()) out.push_back(item);
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

std::string SingleBlanks(const std::string& s) {
    std::string out;
    for (char ch : s)
        if (ch != ' ' || (!out.empty() && out.back() != ' ')) out += ch;
    return TrimBlanks(out);
}

// The words of a swing range as chart headers write it, in English and as
// the header translations of the other interface languages put it ("360
// Grad", "360°", "Nach hinten", "Au-dessus de l'arrière"), so a translated
// header files its swing range where the English one does.
const std::string kDegreeWords = R"((deg|degrees|grad|grados|gradi|graus)\b|\xC2\xB0)";
// The matching works on bytes, so ignoring case does not join ü and Ü; both are spelled out. Both
// word lists are bare alternations and need a group around them wherever they are used.
const std::string kSideWords =
    R"(\bover\s+(the\s+)?(rear|front|side|end)s?\b|\bnach\s+(vorne|hinten)\b)"
    R"(|(\xC3\xBC|\xC3\x9C)ber\s+stirnseite\b|\bau-dessus\s+de\s+l'\S+)"
    R"(|\bsobre\s+(la\s+parte\s+(delantera|trasera)|el\s+extremo)\b)"
    R"(|\bsobre\s+a\s+(frente|traseira|extremidade)\b)"
    R"(|\bsul\s+lato\s+(anteriore|posteriore|di\s+estremit\S+))";

// Built on the first call and kept, since compiling a regex for every item would be costly.
const std::regex& SwingPattern() {
    static const std::regex swing(
        R"(((\b\d+(\.\d+)?\s*()" + kDegreeWords + "))|(" + kSideWords + "))", std::regex::icase);
    return swing;
}

// Splits a working-area item into its support setting and its swing range
// ("360 Deg", "Over Rear"), either end of the item.
std::pair<std::string, std::string> SupportAndSwing(const std::string& item) {
    std::smatch m;
    if (!std::regex_search(item, m, SwingPattern())) return {item, {}};
    // The blank put between the two halves keeps words apart when the swing range stood in the
    // middle; SingleBlanks removes the surplus. "85% outriggers 360 Deg" gives "85% outriggers"
    // and "360 Deg".
    const std::string rest = item.substr(0, static_cast<std::size_t>(m.position(0))) + " " +
                             item.substr(static_cast<std::size_t>(m.position(0) + m.length(0)));
    return {SingleBlanks(rest), m.str(0)};
}

std::string Span(float from, float to, std::string (*format)(float)) {
    // An upper end of -1, or one equal to the lower, shows the lower value alone.
    return to > from ? format(from) + "\xE2\x80\x93" + format(to) : format(from);
}

// The first item of a description: the crane before the words that name
// its boom or jib ("LT110 Fixed Jib 30 ft" gives "LT110" and "Fixed Jib
// 30 ft"); the whole item when it names neither.
std::pair<std::string, std::string> CraneAndRest(const std::string& item) {
    // The search takes the leftmost match, so a qualifier such as "Fixed" stays with its jib
    // instead of ending up in the crane's name.
    static const std::regex words(
        R"(\s((main|fixed|luffing|telescopic|tele)\s+(boom|jib)|jib|boom|tower|mast)\b)",
        std::regex::icase);
    std::smatch m;
    if (!std::regex_search(item, m, words) || m.position(0) == 0) return {item, {}};
    return {TrimBlanks(item.substr(0, static_cast<std::size_t>(m.position(0)))),
            TrimBlanks(item.substr(static_cast<std::size_t>(m.position(0))))};
}

} // namespace

// The first matching test wins, so the order carries meaning: "Jib 30 ft offset 15 deg" is an
// offset, and "Outriggers 360 Deg" is support, not a working area. Boom and jib need a number
// beside the word; "jib stowed" falls through to rigging.
GridItemKind ClassifyGridItem(const std::string& item) {
    using std::regex;
    constexpr auto icase = regex::icase;
    static const regex offset(R"(\boffset\b|\banstellung\b|\bd\xC3\xA9port\b|\bdesplazamiento\b)",
                              icase);
    static const regex jib(R"((\bjib\s+\d)|(\d\s*(ft|m|')?\s*(fixed\s+|luffing\s+)?jib\b))", icase);
    static const regex boom(R"((\bboom\s+\d)|(\d\s*(ft|m|')?\s*(main\s+)?boom\b))", icase);
    // Support and counterweight also in the words of the header translations.
    static const regex support(
        R"(outrigger|\d\s*%\s*out\b|\bon\s+(tyres|tires|rubber|wheels|crawlers?|tracks)\b|\bretracted\b|\bblocked\b)"
        R"(|abst\xC3\xBCtzung|stabilisateur|estabilizador|stabilizzator|patola|\bauf\s+reifen\b|\bsur\s+pneus\b)"
        R"(|\bsobre\s+(neum\xC3\xA1ticos|pneus)|\bsu\s+pneumatici\b|ausgefahren|\bsortis\b|\bextendidos\b)"
        R"(|\bsfilati\b|\bestendidas\b)",
        icase);
    static const regex counterweight(
        R"(counterweight|ballast|gegengewicht|contrepoids|contrapeso|contrappeso)", icase);
    if (std::regex_search(item, offset)) return GridItemKind::Offset;
    if (std::regex_search(item, jib)) return GridItemKind::Jib;
    if (std::regex_search(item, boom)) return GridItemKind::Boom;
    if (std::regex_search(item, counterweight)) return GridItemKind::Rigging;
    if (std::regex_search(item, support)) return GridItemKind::Support;
    // A swing range opens with its angle ("360 Deg", "180 deg over rear")
    // or names the side; an angle further on is the rigging's ("head
    // section 15 deg").
    static const regex swing(R"(((^\d+(\.\d+)?\s*()" + kDegreeWords + "|$))|(" + kSideWords + "))",
                             icase);
    // A bare number passes as well, because the pattern accepts the end of the item in place of a
    // degree word: "360" alone is a working area.
    if (std::regex_search(item, swing)) return GridItemKind::WorkingArea;
    return GridItemKind::Rigging;
}

// Builds the cells by meaning instead of position. The text before the first " - " is the
// description and the text after it the chart's header. Known values replace the description's
// wording for boom, jib and offset, and the header fills in where the description is silent. The
// last cell is left empty for the capacity.
std::vector<std::string> HeadedGridCells(const GridLineInput& in, int columns) {
    std::vector<std::string> cells(static_cast<std::size_t>(std::max(columns, 1)));
    const int last = columns - 1;
    const bool tip = in.TipHeight > 0 && columns >= 9;
    const int c = tip ? 1 : 0;
    if (tip)
        cells[0] =
            FormatNumber(static_cast<float>(in.TipHeight * (in.Metric ? 0.3048 : 1.0)), "##0.0#");
    const auto dash = in.FullLine.find(" - ");
    const std::string description = in.FullLine.substr(0, dash);
    const std::string header =
        dash == std::string::npos ? std::string() : in.FullLine.substr(dash + 3);

    // What the description says, by heading.
    std::vector<std::string> said(7);
    auto join = [](std::string& into, const std::string& text) {
        if (!text.empty()) into += (into.empty() ? "" : ", ") + text;
    };
    std::vector<std::string> items = Items(description);
    if (!items.empty()) {
        auto [crane, rest] = CraneAndRest(items.front());
        said[0] = crane;
        items.front() = rest;
    } else {
        said[0] = TrimBlanks(description);
    }
    // The first boom, jib and offset the description names are the row's
    // own (shown from its values when known); a further one is an
    // attachment ("Top Jib 20 ft") and stays beside them.
    std::vector<std::string> further(7);
    for (const std::string& item : items) {
        // The first item is empty when it held nothing but the crane.
        if (item.empty()) continue;
        // Uses the enum's values as numbers: they must run from 0 in the order boom, jib, offset,
        // rigging, working area, support to land on the cells filled below.
        const int k = 1 + static_cast<int>(ClassifyGridItem(item));
        // After "Jib 30 ft", a "Top Jib 20 ft" finds its place taken and goes to `further`.
        // Rigging, area and support items are simply joined.
        join(k <= 3 && !said[static_cast<std::size_t>(k)].empty() ? further[k] : said[k], item);
    }
    // The chart's header: its swing range and support setting, and any
    // rigging it names.
    std::string headerArea, headerSupport;
    for (const std::string& item : Items(header)) {
        const auto [rest, swing] = SupportAndSwing(item);
        join(headerArea, swing);
        if (rest.empty()) continue;
        switch (ClassifyGridItem(rest)) {
        case GridItemKind::WorkingArea:
            join(headerArea, rest);
            break;
        case GridItemKind::Rigging:
            join(said[4], rest);
            break;
        // A boom, jib or offset named in the header also lands here, so it cannot pass for the
        // row's own dimension.
        default:
            join(headerSupport, rest);
            break;
        }
    }

    const auto put = [&](int k, const std::string& text) {
        // Keeps the last column free and drops the headings a narrower grid has no room for.
        if (c + k < last) cells[static_cast<std::size_t>(c + k)] = text;
    };
    put(0, said[0]);
    // A jib of 0 is known to be absent and blanks the jib and offset cells, whatever the
    // description says; a negative one is unknown and lets the description speak.
    const bool jibKnown = in.Jib >= 0;
    const auto withFurther = [&](std::string value, int k) {
        join(value, further[static_cast<std::size_t>(k)]);
        return value;
    };
    put(1, withFurther(in.Boom > 0 ? Span(in.Boom, in.BoomTo, FormatLength) : said[1], 1));
    put(2, withFurther(in.Jib > 0 ? Span(in.Jib, in.JibTo, FormatLength)
                       : jibKnown ? ""
                                  : said[2],
                       2));
    put(3, withFurther(in.Jib > 0 && in.Offset >= 0 ? Span(in.Offset, in.OffsetTo, Degrees)
                       : jibKnown                   ? ""
                                                    : said[3],
                       3));
    put(4, said[4]);
    // The description's area replaces the header's rather than joining it; the support below
    // follows the same rule, while the header's rigging was joined.
    put(5, said[5].empty() ? headerArea : said[5]);
    put(6, said[6].empty() ? headerSupport : said[6]);
    return cells;
}

// The titles must follow the cell order of HeadedGridCells, and lastColumnIndex the cases of
// GridCapacityCell.
std::vector<std::string> GridColumnTitles(int columns, int lastColumnIndex, bool metric,
                                          bool tower) {
    std::vector<std::string> t;
    if (columns >= 9) t.push_back(UIText(metric ? 410 : 409));
    t.push_back(UIText(454)); // "Crane"
    if (tower) {
        // The tower's own words, as the capacity strip heads them.
        t.push_back(ProgramText(ProgramTextId::TowerHeightColumn));
        t.push_back(ProgramText(ProgramTextId::TowerJib));
        t.push_back(UIText(179)); // "Offset"
    } else {
        for (int slot : {171, 172, 179}) // "Boom", "Jib", "Offset"
            t.push_back(UIText(slot));
    }
    // The crane's rigging, not the load's (slot 1352 names the slings).
    t.push_back(ProgramText(ProgramTextId::CraneRiggingColumn));
    t.push_back(ProgramText(ProgramTextId::WorkingAreaColumn));
    t.push_back(ProgramText(ProgramTextId::SupportColumn));
    // Every column but the last has its heading or none; the last is the
    // capacity.
    t.resize(static_cast<std::size_t>(std::max(columns - 1, 0)));
    switch (lastColumnIndex) {
    case 0:
        t.push_back(UIText(1249));
        break;
    case 1:
        t.push_back(UIText(1172) + " " + UIText(metric ? 169 : 168));
        break;
    case 2:
        t.push_back(UIText(1173));
        break;
    default:
        t.push_back(ProgramText(ProgramTextId::NotesColumn));
        break;
    }
    if (columns < 1) t.clear();
    return t;
}

// Must be asked before LoadColumnWidths runs for the branch, because loading stores a default for
// a missing Col0.
bool StoredColumnWidths(const std::string& branch) {
    return AppRegistry().QueryValue(kColumnsKey + branch, "Col0").ToInt32().value_or(0) != 0;
}

// Stored widths belong to the main width they were saved at and are scaled to the present one:
// 1200 saved at 9600 becomes 600 at 4800. Missing values are written back as defaults, so loading
// also changes the registry.
std::vector<int> LoadColumnWidths(const std::string& branch, int n, int gridWidth, int mainWidth,
                                  bool fitCheck) {
    CRegAPI& reg = AppRegistry();
    const std::string key = kColumnsKey + branch;
    if (mainWidth <= 0) mainWidth = 9600;
    if (n < 1) n = 1;
    const int fallback = static_cast<int>(std::nearbyint(static_cast<double>(gridWidth) / n));
    int saveSize = reg.QueryValue(key, "SaveSize").ToInt32().value_or(0);
    // Also keeps the division below from meeting a zero.
    if (saveSize <= 0) {
        saveSize = mainWidth;
        reg.SetKeyValue(key, "SaveSize", saveSize, 4);
    }
    std::vector<int> widths(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const std::string name = "Col" + std::to_string(k);
        int w = reg.QueryValue(key, name).ToInt32().value_or(0);
        if (w == 0) {
            w = fallback;
            reg.SetKeyValue(key, name, w, 4);
        }
        double scaled = static_cast<double>(w) / saveSize * mainWidth;
        // A negative or absurd stored width would hide or swamp the grid.
        if (w < 0 || scaled > 4.0 * std::max(gridWidth, mainWidth)) scaled = fallback;
        widths[static_cast<std::size_t>(k)] = static_cast<int>(std::nearbyint(scaled));
    }
    if (fitCheck) {
        long long sum = 0;
        for (int k = 0; k < n - 1; ++k)
            sum += widths[static_cast<std::size_t>(k)];
        // The columns before the last may take at most their equal share, which leaves the last
        // one its own. With 8 columns in a grid of 8000 the first seven may reach 7000; beyond
        // that all eight go back to the equal width.
        if (static_cast<double>(sum) > static_cast<double>(gridWidth) * (n - 1) / n)
            for (auto& w : widths)
                w = fallback;
    }
    return widths;
}

void SaveColumnWidths(const std::string& branch, const std::vector<int>& widths, int mainWidth) {
    CRegAPI& reg = AppRegistry();
    const std::string key = kColumnsKey + branch;
    if (!HasV310Marker())
        for (std::size_t c = 0; c < widths.size(); ++c)
            reg.SetKeyValue(key, "Col" + std::to_string(c), widths[c], 4);
    // LoadColumnWidths divides the stored widths by this value.
    reg.SetKeyValue(key, "SaveSize", mainWidth, 4);
}

int LoadResultRowHeight() {
    CRegAPI& reg = AppRegistry();
    const int h = reg.QueryValue(kRowsKey, "Height").ToInt32().value_or(0);
    if (h == 0) {
        reg.SetKeyValue(kRowsKey, "Height", 2, 4);
        return 2;
    }
    // Only 1 and 2 lines are possible; a stored 5 reads as 2.
    return h == 1 ? 1 : 2;
}

void SaveResultRowHeight(int lines) {
    CRegAPI& reg = AppRegistry();
    // Skips the write when the stored height is already the same.
    if (reg.QueryValue(kRowsKey, "Height").ToInt32().value_or(0) != lines)
        reg.SetKeyValue(kRowsKey, "Height", lines, 4);
}

// Works out where the spinner goes over column `current`. With gridLeft 100, lineWidth 15, widths
// 1000 and 1200 before it and current 2, the left edge is 100 + 30 + 1000 + 15 + 1200 + 15 = 2360.
SpinnerPlace PlaceSpinner(int gridLeft, int gridWidth, int lineWidth,
                          const std::vector<int>& before, int current, int currentWidth) {
    SpinnerPlace sp;
    int left = gridLeft + current * lineWidth;
    for (int j = 0; j < current; ++j) {
        // A width missing from `before` counts as 0, while the extra amounts per column still
        // apply.
        if (j < static_cast<int>(before.size())) left += before[static_cast<std::size_t>(j)];
        if (j < 3) left += 15;
        if (j == 6) left += 30;
    }
    sp.Left = left;
    sp.Width = currentWidth + 15;
    // Cut at the grid's right edge: starting at 7500 with a width of 915 in a grid ending at 8100
    // leaves 600.
    if (sp.Left > gridLeft + gridWidth - sp.Width) sp.Width = gridLeft + gridWidth - sp.Left;
    // A width of 915 puts the button at Left + 240 with a width of 450. At exactly 480 there is no
    // button and the width stands; anything narrower is raised to 480.
    if (sp.Width > 480) {
        sp.ShowButton = true;
        sp.ButtonLeft = sp.Left + 240;
        sp.ButtonWidth = sp.Width - 480 + 15;
    } else if (sp.Width < 480) {
        sp.Width = 480;
    }
    return sp;
}

} // namespace veltrano
