/*
 * Turns the search's result table into what a results view needs: a filtered and ordered list, a
 * text copy, the labels of one row, headings and report texts. Everything works on the rows'
 * numbered Values and on counts passed in, and the file keeps no state of its own. BuildShownList
 * is the one function that changes its caller's settings, so ResultsCaption has to be given the
 * hide setting as it stands after that call. Lengths are multiplied by a factor from the caller,
 * and capacities are the gross load times a row's excess.
 */
#include "search/result_list.h"

#include "settings/length_format.h"

#include "platform/text_file.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/text_edit.h"

#include <algorithm>
#include <cstdio>

namespace veltrano {

// The first pass obeys the hide setting. If it shows nothing and at least one jib row was hidden,
// the setting is cleared and a second pass starts with fresh counts. A hidden jib row is not
// tested against the excess window, so no row counts in both totals. ShowedJibsAfterAll tells that
// the second pass ran; its list can still be empty when the window leaves out the jib rows too.
ShownList BuildShownList(const std::vector<SearchResultRow>& table, ResultListSettings& set) {
    for (int pass = 0; pass < 2; ++pass) {
        ShownList out;
        for (const auto& row : table) {
            if (set.HideJibResults == 1 && row.Values[3] > 0) {
                ++out.HiddenJibRowCount;
                continue;
            }
            const float excess = row.Values[5];
            if (excess < set.MinExcessCapacity || excess > set.MaxExcessCapacity) {
                ++out.OutsideExcessWindow;
                continue;
            }
            out.Rows.push_back(row);
        }
        // A reversal, not a sort: ascending order comes out right only because the table arrives
        // highest excess first.
        if (set.SortResultsByExcess == 1) std::reverse(out.Rows.begin(), out.Rows.end());
        if (out.Rows.empty() && out.HiddenJibRowCount > 0 && pass == 0) {
            set.HideJibResults = 0;
            continue;
        }
        out.ShowedJibsAfterAll = pass == 1;
        return out;
    }
    // Not reached: the retry needs pass 0, so the second pass always returns.
    return {};
}

namespace {

// A 4-byte float as the general number form shows it: up to seven
// significant digits, "." as the decimal mark.
std::string General(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    std::string s(buf);
    // snprintf writes the decimal mark of the C locale, which may be a comma, and commas separate
    // the fields of a results line.
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}

} // namespace

std::string ResultsTextLine(const SearchResultRow& r, float ceiling, float gross) {
    const auto& v = r.Values;
    std::string s = "SETUP: " + General(v[8]);
    if (ceiling > 0) s += ", TIP: " + General(v[7]);
    s += ", LINE: " + General(v[0]);
    s += ", CHART: " + General(v[1]);
    for (int k : {6, 2, 3, 4})
        s += ", " + General(v[static_cast<std::size_t>(k)]);
    // Excess is a factor on the gross load: 20000 at 1.25 is written as 25000.
    s += ", " + General(gross * v[5]);
    s += ", " + r.Texts[0];
    return s;
}

Status WriteResultsText(const std::filesystem::path& folder,
                        const std::vector<SearchResultRow>& rows, float ceiling, float gross) {
    std::string text;
    for (const auto& r : rows)
        text += ResultsTextLine(r, ceiling, gross) + "\r\n";
    std::error_code ec;
    // An error here is not reported by itself; the caller gets only the status of the write.
    std::filesystem::create_directories(folder, ec);
    return WriteFileAtomic(folder / "results.txt", text);
}

int CapacityColumnCode(int mode) {
    return mode == 2 ? 1 : mode == 3 ? 2 : 0;
}

// Language 0 puts slot 454 and a run of spaces, its length set by the mode, before the capacity
// heading; other languages get the capacity heading alone. The unit is added only for mode 2 in
// language 0, so metric changes nothing elsewhere.
std::string CapacityColumnHeader(int mode, int language, bool metric) {
    const std::string four(4, ' ');
    if (language != 0) return UIText(mode == 2 ? 1172 : mode == 3 ? 1173 : 1249) + four;
    if (mode == 2)
        return UIText(454) + std::string(110, ' ') + UIText(1172) + " " +
               UIText(metric ? 169 : 168) + four;
    if (mode == 3) return UIText(454) + std::string(109, ' ') + UIText(1173) + four;
    return UIText(454) + std::string(101, ' ') + UIText(1249) + four;
}

PickedRowLabels LabelsForRow(const SearchResultRow& r, float gross, double lf, bool metric,
                             bool luffing) {
    const auto& v = r.Values;
    PickedRowLabels l;
    l.LoadRadius = FormatNumber(v[6] * lf, "##0.0#");
    l.BoomAngle = v[2] > 0 ? FormatNumber(v[2], "###") : "-";
    // Without a jib both offset labels stay empty.
    if (v[3] > 0) {
        l.JibOffsetHeading = UIText(luffing ? 569 : 336);
        l.JibOffset = FormatNumber(v[4], "##0");
    }
    l.SetupDistance = FormatNumber(v[8] * lf, "##0.0#");
    l.ChartCapacity = metric
                          ? FormatCapacityInTonnes(static_cast<double>(gross) * v[5], "#####0.0#")
                          : FormatNumber(static_cast<float>(gross * v[5]), "###,##0");
    // Gross weight is in pounds, and 0.0004536 turns it into tonnes: 10000 gives 4.536.
    l.RequiredCapacity =
        metric ? FormatNumber(gross * 0.0004536, "##0.0#") : FormatNumber(gross, "###,##0");
    return l;
}

std::string DiscardedResultsReport(const std::array<std::int64_t, kDiscardReasons>& counts,
                                   const std::array<float, kDiscardReasons>& minExcess, double lf,
                                   bool metric) {
    const std::string unit = UIText(metric ? 167 : 166);
    // Each entry is a reason number and its text slot, in printing order. Reasons are counted from
    // 1 and the arrays from 0, hence the reason - 1 in the lookups.
    const int pairs[5][2][2] = {{{14, 1210}, {6, 1211}},
                                {{16, 1212}, {8, 1213}},
                                {{18, 1214}, {10, 1215}},
                                {{20, 1216}, {12, 1217}},
                                {{2, 1218}, {22, 1219}}};
    std::string text;
    auto line = [&](int reason, const std::string& discarded, const std::string& what,
                    const std::string& amount) {
        text += "\r\n" + std::to_string(counts[static_cast<std::size_t>(reason - 1)]) + discarded +
                "\t" + what + " > " + amount;
    };
    for (const auto& pair : pairs) {
        bool any = false;
        for (const auto& [reason, slot] : pair) {
            if (counts[static_cast<std::size_t>(reason - 1)] == 0) continue;
            any = true;
            line(reason, UIText(1209), UIText(slot),
                 FormatNumber(minExcess[static_cast<std::size_t>(reason - 1)] * lf, "0.0##") + " " +
                     unit);
        }
        // Each line begins with its own break, so this extra one leaves a blank line after a pair
        // that printed something.
        if (any) text += "\r\n";
    }
    if (counts[22] != 0) {
        // An area: square feet, or square metres in metric units.
        const double area = minExcess[22] * lf * lf;
        line(23, ProgramText(ProgramTextId::ResultsDiscardedFixed),
             ProgramText(ProgramTextId::LiftOffsetTooGreat),
             FillText(ProgramText(metric ? ProgramTextId::AreaSquareMetres
                                         : ProgramTextId::AreaSquareFeet),
                      {FormatNumber(area, "0.0##")}));
    }
    return text;
}

std::string RefusedRowsReport(long long beyondReach, long long unrated) {
    std::string text;
    if (beyondReach > 0)
        text += "\r\n" + std::to_string(beyondReach) +
                ProgramText(ProgramTextId::ResultsDiscardedFixed) + "\t" +
                ProgramText(ProgramTextId::RadiusBeyondReach);
    if (unrated > 0)
        text += "\r\n" + std::to_string(unrated) +
                ProgramText(ProgramTextId::ResultsDiscardedFixed) + "\t" +
                ProgramText(ProgramTextId::ChartDoesNotRateAtRadius);
    return text;
}

std::string HiddenResultsMessage(std::size_t found, float minExcess, float maxExcess) {
    const std::string menu = StripAmpersand(UIText(49)) + " > " + StripAmpersand(UIText(84));
    // Both texts receive the same four values in the same order: count, lower limit, upper limit,
    // menu path.
    return FillText(ProgramText(found == 1 ? ProgramTextId::SearchOneHiddenResult
                                           : ProgramTextId::SearchHiddenResults),
                    {std::to_string(found), FormatNumber(minExcess, "0.00"),
                     FormatNumber(maxExcess, "0.00"), menu});
}

std::string ResultsCaption(int hide, int hidden, std::size_t shownRows) {
    // Tested first, so an empty list gets this caption even while jib rows are hidden.
    if (shownRows == 0) return UIText(991);
    if (hide == 1) return UIText(1206) + std::to_string(hidden);
    return UIText(449);
}

} // namespace veltrano
