/*
 * Turns a boom length into the percent of travel by which each telescopic section is extended, and
 * writes it into the crane's own data. SetWorkingBoomLengthReported asks the telescoping index
 * first, then the boom component records, and from there goes on to the equal pattern, the
 * location list or TelescopeBetweenRecords. The section count is stored before the component
 * records are used, because the later steps divide by it. One step is (MaxBoomLength -
 * MinBoomLength) / section count, and 100 percent stands for one full step. The overloads without
 * a crane work on the selected crane.
 */
#include "cranedata/working_boom_length.h"

#include "cranedata/capacity_state.h"
#include "cranedata/chart_file.h"
#include "cranedata/chart_lists.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/data_folder.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_type_traits.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <cmath>

namespace veltrano {

namespace {

// When ToInt16 has no result, the value is pinned to the end of the 16-bit range on v's side of
// zero.
std::int16_t Nearest(double v) {
    auto r = ToInt16(v);
    return r ? *r : static_cast<std::int16_t>(v > 0 ? 32767 : -32768);
}

// An index beyond the vector reads as 0, so a short dimension vector leads to the smaller section
// count.
float Dim(const CraneData& data, std::size_t k) {
    const auto& dv = data.DimensionVector;
    return k < dv.size() ? dv[k] : 0.0f;
}

// Entry 135 outranks entry 129. With 135 zero and 129 at 12.5 the count is 4. The result lies
// between 3 and 6, so callers can divide by it.
std::int16_t SectionCountFromDimensions(const CraneChoice& choice, const CraneData& data) {
    const auto type = choice.CraneTypeCode;
    if (Dim(data, 135) != 0) {
        if (CraneTraitsOf(type).Telescoping == TelescopingRule::SixSections &&
            data.DimensionVector.size() > 200 && Dim(data, 200) != 0)
            return 6;
        return 5;
    }
    return Dim(data, 129) != 0 ? 4 : 3;
}

std::array<std::int16_t, 6> PercentsOf(const BoomComponent& r) {
    return {r.Values[0], r.Values[1], r.Values[2], r.Values[3], r.Extra, r.Trailer};
}

// The working-area text of the current chart; empty when it cannot be read.
std::string ChartWorkingArea(const CraneChoice& choice) {
    auto chart = CachedChart(choice.CurrentChartFile);
    return chart ? (*chart)->WorkingArea : std::string();
}

// An empty part is found in every text, so a record without text matches any working area, even
// one that could not be read.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// How many consecutive records one boom length takes up for this kind; 0 marks a kind that does
// not come in groups.
int GroupSize(std::int16_t kind) {
    switch (kind) {
    case 2:
    case 16:
    case 21:
    case 5:
    case 12:
        return 2;
    case 6:
    case 13:
    case 22:
        return 3;
    case 7:
    case 14:
    case 23:
        return 4;
    case 15:
    case 24:
        return 5;
    case 17:
    case 26:
        return 6;
    case 18:
    case 27:
        return 7;
    default:
        return 0;
    }
}

// The group kinds not listed here (2, 16, 21 to 24, 26 and 27) are matched against the chart's
// working area first.
bool ByLetter(std::int16_t kind) {
    switch (kind) {
    case 5:
    case 12:
    case 6:
    case 13:
    case 7:
    case 14:
    case 15:
    case 17:
    case 18:
        return true;
    default:
        return false;
    }
}

// The first record of the group whose selector is the data-column letter.
void SelectByLetter(const CraneFileParts& crane, const std::vector<BoomComponent>& list,
                    std::size_t first, std::size_t end) {
    auto& cd = crane.Data;
    const std::string& letter = crane.Capacity.DataColumnLetter;
    // The group's end may lie past the list, hence both bounds. Without a matching letter
    // SectionPercents keeps its earlier values.
    for (std::size_t k = first; k < end && k < list.size(); ++k)
        if (list[k].Text == letter) {
            cd.SectionPercents = PercentsOf(list[k]);
            return;
        }
}

} // namespace

int SetEqualSectionExtensions(float L) {
    return SetEqualSectionExtensions(SelectedCraneFileParts(), L);
}

int SetEqualSectionExtensions(const CraneFileParts& crane, float L) {
    auto& cd = crane.Data;
    const CraneChoice& choice = crane.Choice;
    const TelescopingRule rule = CraneTraitsOf(choice.CraneTypeCode).Telescoping;
    std::int16_t n;
    if (rule == TelescopingRule::FourSections)
        n = Dim(cd, 129) != 0 ? 4 : 3;
    else if (rule == TelescopingRule::SixSections)
        n = SectionCountFromDimensions(choice, cd);
    else
        return cd.TeleSectionCount;
    cd.TeleSectionCount = n;
    const float step = (choice.MaxBoomLength - choice.MinBoomLength) / n;
    if (step == 0) return n;
    // With lengths from 10 to 40 and three sections the step is 10; L = 25 then gives 15 / 3 / 10
    // * 100 = 50 for each section.
    const std::int16_t v =
        Nearest(static_cast<double>(L - choice.MinBoomLength) / n / step * 100.0);
    // Sections beyond the count are set to 0; under the four-section rule entries 5 and 6 are not
    // touched.
    if (rule == TelescopingRule::FourSections) {
        for (int s = 0; s < 4; ++s)
            cd.SectionPercents[s] = (s < n) ? v : 0;
    } else {
        for (int s = 0; s < 6; ++s)
            cd.SectionPercents[s] = (s < n) ? v : 0;
    }
    return v;
}

void SetWorkingBoomLength(float L) {
    TellDataReport(SetWorkingBoomLengthReported(SelectedCraneFileParts(), L));
}

DataReport SetWorkingBoomLengthReported(const CraneFileParts& crane, float L) {
    DataReport report;
    auto& cd = crane.Data;
    const CraneChoice& choice = crane.Choice;
    const auto& cap = crane.Capacity;
    if (cd.ConfigurationParameters.i > 0 && cap.DataColumnValue > 0) {
        cd.EqualTelescoping = false;
        (void)LoadTelescopingIndex(choice, cap.DataColumnValue, cd);
        return report;
    }
    const std::string bcm = BcmFileName(choice, cd);
    if (!DataFilePresent(bcm)) {
        SetEqualSectionExtensions(crane, L);
        return report;
    }
    cd.TeleSectionCount = SectionCountFromDimensions(choice, cd);
    // A failed load is only noted in the report; the work goes on with whatever list the data then
    // holds.
    report.Append(LoadBoomComponentListsReported(cd, bcm));
    const auto& list = cd.BoomComponents;
    bool equal = !list.empty() && (list[0].Kind == 4 || list[0].Kind == 11);
    const bool hasLocations = HasLocFile(choice, cd);
    // A location list overrules the equal pattern, since one section is then computed from the
    // length instead of all moving alike.
    if (hasLocations) {
        equal = false;
        cd.UseNextHigherBoomLength = true;
    } else {
        cd.ComputedSection = 0;
    }

    // The group of records for this boom length.
    bool group = false;
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (!EqualAtDisplayPrecision(list[k].Value, L)) continue;
        const std::int16_t kind = list[k].Kind;
        // Kinds 3, 11 and 20 count as a match only when the chart itself lists this boom length;
        // otherwise the length is treated as unmatched.
        if (kind == 1 || kind == 4 ||
            ((kind == 3 || kind == 11 || kind == 20) && IsChartBoomLength(cd, L))) {
            cd.SectionPercents = PercentsOf(list[k]);
            group = true;
        } else if (const int size = GroupSize(kind); size > 0) {
            // A group needs a second record of the same length. A lone one leaves group false, so
            // the length is worked out further down instead.
            const bool nextMatches =
                k + 1 < list.size() && EqualAtDisplayPrecision(list[k + 1].Value, L);
            if (nextMatches) {
                group = true;
                const std::size_t end = k + static_cast<std::size_t>(size);
                if (ByLetter(kind)) {
                    SelectByLetter(crane, list, k, end);
                } else {
                    const std::string area = ChartWorkingArea(choice);
                    if (Contains(area, list[k].Text)) {
                        cd.SectionPercents = PercentsOf(list[k]);
                    } else if (kind >= 22) {
                        // From kind 22 on, the area picks only the group's first record; the
                        // remaining ones are told apart by the column letter.
                        SelectByLetter(crane, list, k + 1, end);
                    } else if (Contains(area, list[k + 1].Text)) {
                        cd.SectionPercents = PercentsOf(list[k + 1]);
                    } else {
                        cd.SectionPercents = {};
                    }
                }
            }
        }
        // Only the first record that equals L at display precision is looked at; its group has
        // been dealt with above.
        break;
    }
    if (equal && !group) {
        SetEqualSectionExtensions(crane, L);
        cd.EqualTelescoping = true;
        return report;
    }
    cd.EqualTelescoping = false;
    if (group && !hasLocations) return report;
    const float step = (choice.MaxBoomLength - choice.MinBoomLength) / cd.TeleSectionCount;
    if (!hasLocations) {
        TelescopeBetweenRecords(crane, L);
        return report;
    }
    // The location list names the section computed from the boom length.
    const auto& lengths = cd.ChartBoomLengths;
    // The first chart length not below L, entry 0 left out, else the last one. With 30, 40 and 50
    // after entry 0, L = 42 gives 50, and so does L = 55.
    float target = lengths.empty() ? L : lengths.back();
    for (std::size_t k = 1; k < lengths.size(); ++k)
        if (!(lengths[k] < L)) {
            target = lengths[k];
            break;
        }
    const std::string& letter = cap.DataColumnLetter;
    for (std::size_t k = 0; k < cd.BoomLocations.size(); ++k) {
        const BoomLocation& loc = cd.BoomLocations[k];
        if (!EqualAtDisplayPrecision(loc.BoomLength, target)) continue;
        if (!((loc.Column == "-" && letter == "a") || loc.Column == letter)) continue;
        cd.ComputedSection = loc.Kind;
        // Location k belongs to component record k, so the two lists are paired by index.
        // ComputedSection stays set even when there is no such record.
        if (k >= list.size()) return report;
        const auto p = PercentsOf(list[k]);
        const int c = loc.Kind;
        if (c < 1 || c > 6 || step == 0) return report;
        double others = 0;
        for (int s = 0; s < 6; ++s)
            if (s != c - 1) others += static_cast<double>(p[s]) * step / 100.0;
        for (int s = 0; s < 6; ++s)
            cd.SectionPercents[s] = p[s];
        // The computed section fills what the others leave. With a minimum of 10, a step of 10, L
        // = 32 and the others adding 15, it gets (32 - 10 - 15) / 10 * 100 = 70. This must follow
        // the copy above, which would overwrite it.
        cd.SectionPercents[c - 1] = Nearest((L - choice.MinBoomLength - others) / step * 100.0);
        return report;
    }
    return report;
}

void TelescopeBetweenRecords(float L) {
    TelescopeBetweenRecords(SelectedCraneFileParts(), L);
}

void TelescopeBetweenRecords(const CraneFileParts& crane, float L) {
    auto& cd = crane.Data;
    const CraneChoice& choice = crane.Choice;
    const auto& list = cd.BoomComponents;
    // The upper record: the first above L whose boom length the chart lists.
    std::size_t upper = 0;
    // Starts at 1 because the upper record needs one before it; that also leaves 0 free to mean
    // "not found".
    for (std::size_t k = 1; k < list.size(); ++k)
        if (list[k].Value > L && IsChartBoomLength(cd, list[k].Value)) {
            upper = k;
            break;
        }
    if (upper == 0) return;
    std::size_t lower = list.size();
    // Looks back at most four records; list.size() means none of them has a length the chart
    // lists.
    for (std::size_t back = 1; back <= 4 && back <= upper; ++back)
        if (IsChartBoomLength(cd, list[upper - back].Value)) {
            lower = upper - back;
            break;
        }
    if (lower == list.size()) return;
    std::size_t lo = lower, up = upper;
    // Kind 2 records come in pairs of one length, told apart by working area. Searching back meets
    // the second of the lower pair and searching forward the first of the upper one, so the
    // partners are at lower - 1 and upper + 1. Both ends must name the chart's area, else nothing
    // changes.
    if (list[lower].Kind == 2 || list[upper].Kind == 2) {
        const bool altLower =
            list[lower].Kind == 2 && lower >= 2 && list[lower - 1].Value == list[lower].Value;
        const bool altUpper = list[upper].Kind == 2 && upper + 1 < list.size() &&
                              list[upper + 1].Value == list[upper].Value;
        const std::string area = ChartWorkingArea(choice);
        if (Contains(area, list[lower].Text)) {
            if (altUpper && Contains(area, list[upper + 1].Text))
                up = upper + 1;
            else if (!Contains(area, list[upper].Text))
                return;
        } else if (altLower && Contains(area, list[lower - 1].Text)) {
            lo = lower - 1;
            if (Contains(area, list[upper].Text))
                up = upper;
            else if (altUpper && Contains(area, list[upper + 1].Text))
                up = upper + 1;
            else
                return;
        } else {
            return;
        }
    }
    const auto& A = list[lo].Values;
    const auto& B = list[up].Values;
    const int a1 = A[0], a2 = A[1], a3 = A[2], a4 = A[3];
    const int b1 = B[0], b3 = B[2], b4 = B[3];
    // The change of each section from the lower to the upper record. A zero means that the section
    // stands still over this stretch, and the tables below choose by which sections move.
    const int d1 = B[0] - a1, d2 = B[1] - a2, d3 = B[2] - a3, d4 = B[3] - a4;
    const double step = static_cast<double>((choice.MaxBoomLength - choice.MinBoomLength) /
                                            static_cast<float>(cd.TeleSectionCount));
    if (step == 0) return;
    const double x = L - choice.MinBoomLength;
    auto& S = cd.SectionPercents;
    auto set4 = [&S](int s1, int s2, int s3, int s4) {
        S[0] = static_cast<std::int16_t>(s1);
        S[1] = static_cast<std::int16_t>(s2);
        S[2] = static_cast<std::int16_t>(s3);
        S[3] = static_cast<std::int16_t>(s4);
    };
    // Sections standing at 100 each take one step off x, and the moving ones share the rest
    // equally. With step 10 and x = 25, one full section leaves 15 for two, so each gets 75.
    if (cd.TeleSectionCount == 3) {
        if (d3 == 100 && d2 == 0 && a2 == 100 && d1 == 0 && a1 == 100)
            set4(100, 100, Nearest((x - 2 * step) / step * 100), a4);
        else if (d3 == 0 && a3 == 0 && d2 == 0 && a2 == 0 && d1 != 0)
            set4(Nearest(x / step * 100), 0, 0, a4);
        else if (d3 == 0 && a3 == 0 && d2 != 0 && d1 != 0) {
            const int v = Nearest(x / 2 / step * 100);
            set4(v, v, 0, a4);
        } else if (d1 == 0 && a1 == 100 && d2 != 0 && d3 != 0) {
            const int v = Nearest((x - step) / 2 / step * 100);
            set4(100, v, v, a4);
        } else if (d1 != 0 && d2 != 0 && d3 != 0) {
            const int v = Nearest(x / 3 / step * 100);
            set4(v, v, v, a4);
        }
        return;
    }
    if (cd.TeleSectionCount != 4) return;
    if (d1 == 0 && a1 == 100 && d2 == 0 && a2 == 100 && d3 != 0 && d4 != 0) {
        const int v = Nearest((x - 2 * step) / 2 / step * 100);
        set4(100, 100, v, v);
    } else if (d4 == 0 && a4 == 0 && d3 == 0 && a3 == 0 && d1 != 0 && d2 != 0) {
        if (d1 == d2 && b1 == B[1]) {
            const int v = Nearest(x / 2 / step * 100);
            set4(v, v, 0, 0);
        } else {
            // Section 1 runs out to its upper percent first, then section 2 takes over. With a
            // minimum of 10, a step of 10 and b1 = 50 the limit is 15: L = 13 gives section 1 30
            // percent, while L = 22 gives 50 and 70.
            const float limit = static_cast<float>(choice.MinBoomLength + step * b1 / 100);
            if (limit >= L)
                set4(Nearest(x / step * 100), a2, 0, 0);
            else
                set4(b1, Nearest((x - step * b1 / 100) / step * 100), 0, 0);
        }
    } else if (d4 == 0 && a4 == 0 && d3 == 0 && a3 == 0 && d1 == 0 && a1 != 0 && d2 != 0) {
        set4(a1, Nearest((x - step * a1 / 100) / step * 100), 0, 0);
    } else if (d4 == 0 && a4 == 0 && d3 == 0 && a3 == 0 && d2 == 0 && a2 == 0 && d1 != 0) {
        set4(Nearest(x / step * 100), 0, 0, 0);
    } else if (d1 == 0 && a1 == 0 && d3 == 0 && a3 == 0 && d4 == 0 && a4 == 0 && d2 != 0) {
        set4(0, Nearest(x / step * 100), 0, 0);
    } else if (d1 == 0 && a1 == 0 && d2 == 0 && a2 == 100 && d3 == d4 && d3 != 0) {
        const int v = Nearest((x - step) / 2 / step * 100);
        set4(0, 100, v, v);
    } else if (d1 == 100 && a1 == 0 && d2 == 0 && a2 == 100 && d3 == 0 && a3 == 100 && d4 == 0 &&
               a4 == 100) {
        set4(Nearest((x - 3 * step) / step * 100), 100, 100, 100);
    } else if (d1 == 100 && a1 == 0 && d2 == 0 && a2 == 100 && d3 == d4 && d3 != 0) {
        // Sections 3 and 4 move together with section 1 still in, until three steps are used up;
        // only then does section 1 move. With a minimum and a step of 10 the limit is 40: L = 30
        // gives 0, 100, 50, 50, and L = 45 puts section 1 at 50.
        const float limit = static_cast<float>(choice.MinBoomLength + 3 * step);
        if (limit >= L) {
            const int v = Nearest((x - step) / 2 / step * 100);
            set4(0, 100, v, v);
        } else {
            set4(Nearest((x - 3 * step) / step * 100), 100, b3, b4);
        }
    } else if (d1 == 0 && a1 == 100 && d2 == 0 && a2 == 100 && d4 == 0 && a4 == 0 && d3 != 0) {
        set4(100, 100, Nearest((x - 2 * step) / step * 100), 0);
    } else if (d1 == 0 && a1 == 100 && d2 == 0 && a2 == 100 && d3 == 0 && a3 == 100 && d4 != 0) {
        set4(100, 100, 100, Nearest((x - 3 * step) / step * 100));
    }
}

} // namespace veltrano
