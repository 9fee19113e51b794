/*
 * Answers questions about a lift by scanning the rows of a cached chart: which boom length rates
 * it, which row governs, and what capacity or radius follows. RatedBoomLength settles the length
 * before rows are matched, and its 0 means that no row may match. FindChartCapacity needs just a
 * chart and a query, while ChartCapacityReported builds that query from the crane's records,
 * parses the chart's code and stores the matched row. ChooseDataColumnAsPosedReported makes a
 * similar search but records a row index and a column letter. Problems with a file travel in the
 * report beside the value. OrientCraneForChart turns the carrier and swing from a working-area
 * code.
 */
#include "cranedata/chart_lookups.h"

#include "cranedata/attached_jib_state.h"
#include "cranedata/capacity_state.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_config_code.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_extent.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/crane_site_link.h"
#include "cranedata/crane_types.h"
#include "cranedata/data_folder.h"
#include "cranedata/data_messages.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "geometry/crane_type_traits.h"
#include "settings/length_format.h"
#include "text/program_texts.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <limits>

namespace veltrano {

namespace {

// A value that shows the same as the limit counts as within it, even when the stored float lies
// slightly above.
bool LessOrEqualAtDisplayPrecision(float a, float b) {
    return EqualAtDisplayPrecision(a, b) || LessAtDisplayPrecision(a, b);
}

// Whether the configuration the folder has as the current one stands behind
// a chart index.
bool CurrentUsesChartIndex(const CraneDataState& folder) {
    // The index is tested at both ends before the list is read, so a negative index or one past a
    // shortened list gives false.
    const int k = folder.CurrentCraneListIndex;
    return k >= 0 && k < static_cast<int>(folder.CraneList.size()) &&
           folder.CraneList[k].UsesChartIndex;
}

// Sets `heelHeight`, the height of the boom heel above the ground for a
// chart: on a pedestal or tower its height, else on the matting. A pedestal
// the site gives no height for is left to the command to ask for (the
// report's PedestalQuestion); until it is answered the heel stands at 0.
void SetHeelHeight(float& heelHeight, float heel, bool onPedestal, bool tower, DataReport& report) {
    const CraneSiteValues site = ReadCraneSiteValues();
    // Matting and pedestal exclude each other. A heel of 2.5 on 0.5 of matting stands at 3; on a
    // pedestal of 10 the same heel stands at 12.5, and the matting is left out.
    if (!onPedestal) {
        heelHeight = heel + site.MattingDistance;
        return;
    }
    heelHeight = site.PedestalHeight + heel;
    if (site.PedestalHeight == 0) report.AskPedestal(tower, heelHeight);
}

// Column number of a locked letter "a".."m"; 0 for any other text.
int LockedColumnNumber(const std::string& locked) {
    // "a" gives 1 and "m" gives 13. A letter after "g" gives a number above kMaxDataColumns, so
    // FindChartCapacity finds no row for it. Both "-" and "z" give 0, so callers must test for "z"
    // themselves.
    if (locked.size() == 1 && locked[0] >= 'a' && locked[0] <= 'm') return locked[0] - 'a' + 1;
    return 0;
}

std::string TooManyColumnsText() {
    return FillText(ProgramText(ProgramTextId::ChartTooManyCapacities),
                    {std::to_string(kMaxDataColumns)});
}

} // namespace

// One pass serves both answers: a row that shows the same length ends the search, and meanwhile
// the smallest longer length is kept. With rows at 30, 50 and 40 and a lift at 35, `next` goes
// from infinity to 50 and then 40; 40 is returned when the next longer boom is allowed, otherwise
// 0.
float RatedBoomLength(const ChartFile& chart, float boomLength, bool useNextHigher) {
    float next = std::numeric_limits<float>::infinity();
    for (const ChartRow& r : chart.Rows) {
        if (ShownAlike(r.BoomLength, boomLength)) return boomLength;
        if (r.BoomLength > boomLength && r.BoomLength < next) next = r.BoomLength;
    }
    // A longer boom lifts less than a shorter one: rating with the next longer
    // boom is on the safe side, and without one the lift is not rated at all.
    if (useNextHigher && next != std::numeric_limits<float>::infinity()) return next;
    // Callers must test for this 0 before they compare rows with it, or a row whose own boom
    // length is 0 would match.
    return 0;
}

// Works in two passes. The first finds the governing position from the accepted rows without
// looking at their capacities; the second walks the rows of that position and numbers them as data
// columns. The order of positions in the file is therefore free, but the order of rows within one
// position decides which letter each column has.
ChartCapacityResult FindChartCapacity(const ChartFile& chart, const ChartLiftQuery& q) {
    ChartCapacityResult out;
    const float target = RatedBoomLength(chart, q.BoomLength, q.UseNextHigherBoomLength);
    if (target == 0) return out;
    // U of 2 switches the lookup from the load radius to the boom angle; the radius is then not
    // compared at all.
    const bool byAngle = q.U == 2;
    // With the offset waived, rows of different jib offsets compete. When looking up by angle, a
    // row's offset must still be no smaller than the lift's, as tested below.
    const bool offsetWaived = q.OffsetWaiver > 0 || (q.LuffingType && q.l != 1);
    // The boom angle has to match just for a luffing type whose X is not 1 and whose U is below 1.
    const bool angleFree = !q.LuffingType || q.X == 1 || q.U >= 1;
    auto accepted = [&](const ChartRow& r) {
        if (!ShownAlike(r.BoomLength, target)) return false;
        if (!ShownAlike(r.JibLength, q.JibLength)) return false;
        if (!offsetWaived && !ShownAlike(r.JibOffset, q.JibOffset)) return false;
        if (byAngle) {
            if (!LessOrEqualAtDisplayPrecision(r.BoomAngle, q.BoomAngle)) return false;
            if (!LessOrEqualAtDisplayPrecision(q.JibOffset, r.JibOffset)) return false;
        } else if (!(r.Radius >= q.LoadRadius)) {
            // The radius is compared exactly, not as displayed: for a load radius of 20.01 a row
            // at 20 is passed over and one at 22 can govern. Written as a negated >=, the test
            // also drops a row when either radius is not a number.
            return false;
        }
        // A row of no capacity still fixes the governing position: a
        // farther radius must never stand in for one the chart does not rate.
        return angleFree || ShownAlike(r.BoomAngle, q.BoomAngle);
    };
    // The governing position: the nearest tabulated radius at or beyond the
    // load radius; by angle, the steepest tabulated angle not above the boom
    // angle (then the smallest offset not below the lift's). Capacities at a
    // larger radius never rate the lift, whatever the chart's row order.
    const ChartRow* position = nullptr;
    // Both orders are strict, so among rows of equal rank the first in the file stays the
    // position. By angle, with a lift at 72 degrees and offset 10, rows at 70 come before rows at
    // 60, and at 70 an offset of 15 comes before one of 30.
    auto before = [&](const ChartRow& a, const ChartRow& b) {
        if (!byAngle) return a.Radius < b.Radius;
        if (a.BoomAngle != b.BoomAngle) return a.BoomAngle > b.BoomAngle;
        return a.JibOffset < b.JibOffset;
    };
    for (const ChartRow& r : chart.Rows)
        if (accepted(r) && (!position || before(r, *position))) position = &r;
    if (!position) return out;
    // Rows belong to one position when their floats are exactly equal, which is stricter than the
    // displayed comparison used to accept them.
    auto samePosition = [&](const ChartRow& r) {
        if (!byAngle) return r.Radius == position->Radius;
        return r.BoomAngle == position->BoomAngle && r.JibOffset == position->JibOffset;
    };
    const int lockedColumn = LockedColumnNumber(q.LockedDataColumn);
    const bool byValue = q.LockedDataColumn == "z";
    int column = 0;
    for (const ChartRow& r : chart.Rows) {
        if (!accepted(r) || !samePosition(r)) continue;
        // Counted before the lock is applied, so that a letter means the place within the
        // position: "c" is its third accepted row.
        ++column;
        // The walk does not stop at a locked column, so an eighth row refuses the position
        // whichever column is locked. The fresh result also discards a capacity found among the
        // first seven.
        if (column > kMaxDataColumns) return ChartCapacityResult{false, true, 0, {}};
        // A locked column rates the lift for the crane as it is set up.
        if (lockedColumn > 0 && column != lockedColumn) continue;
        if (byValue && r.DataColumn != static_cast<float>(q.DataColumnValue)) continue;
        // Two rows with the same column value: the smaller rates, as the
        // capacity check has it.
        const bool better =
            byValue ? (!out.Found || r.Capacity < out.Capacity) : r.Capacity > out.Capacity;
        // For capacities 40, 55 and 50 a free column gives 55. With "z", and the first two
        // carrying the wanted value, the result is 40. Outside "z" the comparison starts from 0,
        // so a row of capacity 0 leaves Found false; with "z" such a row does count.
        if (better) {
            out.Found = true;
            out.Capacity = r.Capacity;
            out.Row = r;
        }
    }
    return out;
}

// Gathers the lift into a query, has FindChartCapacity rate it and passes the result through
// ApplyRiggingDeduction. On the way it updates the crane's ChartHeelHeight and MatchedChartRow and
// the folder's ChartParameters, so it is not a pure question.
Reported<float> ChartCapacityReported(const CraneFileParts& crane, CraneDataState& folder,
                                      bool deductOnly, RiggingState& rigging) {
    Reported<float> out;
    // Stands on each early return below, which lets a caller tell a chart that could not be read
    // from a capacity of 0.
    out.Value = -1;
    CraneDataState& cd = folder;
    CraneData& own = crane.Data;
    const CapacityState& cap = crane.Capacity;
    CraneChoice& choice = crane.Choice;
    const CranePose& p = crane.Pose;
    const AttachedJibState& jib = crane.Jib;
    const bool attached = jib.AttachedJibOn;
    if (attached) SuspendAttachedJib(jib, choice, own.ConfigurationParameters);
    // Puts the suspended jib back on every way out, the early returns included. It can run after
    // the explicit restore further down, so RestoreAttachedJib must bear being called twice.
    struct RestoreJib {
        const CraneFileParts& crane;
        bool on;
        ~RestoreJib() {
            if (on) RestoreAttachedJib(crane.Jib, crane.Choice, crane.Data.ConfigurationParameters);
        }
    } restore{crane, attached};

    const std::int16_t type = choice.CraneTypeCode;
    const bool tower = CraneTraitsOf(type).Tower;
    // A tower crane takes its jib from the fixed-jib fields even when its type counts as luffing.
    // q.LuffingType below is set without this exception, so its rows are still matched by the
    // luffing rules.
    const bool luffing = IsLuffingJibType(type) && !tower;
    ChartLiftQuery q;
    // Boom and jib values are copied while an attached jib is suspended; the restore below changes
    // the crane's records but not this query.
    q.BoomLength = choice.BoomLength;
    q.BoomAngle = p.BoomAngle;
    q.LoadRadius = p.LoadRadius;
    q.JibLength = luffing ? choice.LuffingJibLength : choice.FixedJibLength;
    q.JibOffset = luffing ? choice.LuffingOffset : choice.FixedJibOffset;
    q.LuffingType = IsLuffingJibType(type);
    // A tower crane may use the next longer boom length whatever the crane data say.
    q.UseNextHigherBoomLength = own.UseNextHigherBoomLength || tower;
    q.LockedDataColumn = cap.LockedDataColumn;
    q.DataColumnValue = cap.DataColumnValue;

    const std::string& name = choice.CurrentChartFile;
    float best = 0;
    if (!DataFilePresent(name)) {
        if (CurrentUsesChartIndex(folder)) {
            out.Report.Add(InvalidChartMessage(name),
                           ProgramText(ProgramTextId::ChartNotInDataFolder));
            return out;
        }
    } else {
        auto chart = CachedChart(name);
        if (!chart) {
            out.Report.Add(InvalidChartMessage(name), chart.error().description);
            return out;
        }
        const ChartFile& c = **chart;
        if (c.CodeLength > 0) {
            // Reading a code puts the crane's attached jib back while it is on.
            Status st = ParseConfigurationValues(c.ConfigCode, cd.ChartParameters);
            RestoreAttachedJib(jib, choice, own.ConfigurationParameters);
            if (!st) {
                out.Report.Add(InvalidChartMessage(name), st.error().description);
                return out;
            }
        }
        // U, X and l are copied late: when the chart has a code, it has been parsed and the jib
        // restored by now.
        const auto& params = own.ConfigurationParameters;
        q.U = params.U;
        q.X = params.X;
        q.l = params.l;
        // ChartParameters may be read only behind the CodeLength test, because a chart without a
        // code leaves the values of an earlier chart in them. A chart whose l is 1 waives nothing,
        // whatever its Q.
        q.OffsetWaiver = (c.CodeLength > 0 && cd.ChartParameters.l != 1) ? cd.ChartParameters.Q : 0;
        // A chart without a code is a chart on matting.
        const std::int16_t base = c.CodeLength > 0 ? cd.ChartParameters.S : 0;
        // S of 0 means matting, 1 or more a pedestal, and 2 a tower, which affects just how the
        // pedestal height is asked for.
        SetHeelHeight(own.ChartHeelHeight, c.HeelHeight, base >= 1, base == 2, out.Report);
        ChartCapacityResult r = FindChartCapacity(c, q);
        if (r.TooManyColumns) {
            out.Report.Add(InvalidChartMessage(name), TooManyColumnsText());
            return out;
        }
        // No matching row leaves no row of an earlier lift (or crane) behind.
        own.MatchedChartRow = {};
        if (r.Found) {
            best = r.Capacity;
            own.MatchedChartRow = {r.Row.Radius, r.Row.BoomLength, r.Row.BoomAngle, r.Row.JibLength,
                                   r.Row.JibOffset};
        }
    }
    out.Value = ApplyRiggingDeduction(best, deductOnly, rigging, jib.AttachedJibOn);
    return out;
}

// Takes no load radius: it looks for the smallest radius among all rows that fit the boom and jib.
// The crane data supply the rules, while the chart is the one named and need not be the crane's
// current one.
Reported<float> LowestChartRadiusReported(const CraneData& cd, const std::string& chartFile,
                                          float boomLength, float boomAngle, float jibLength,
                                          float jibOffset) {
    Reported<float> out;
    out.Value = -1;
    if (!DataFilePresent(chartFile)) {
        out.Report.Add(InvalidChartMessage(chartFile),
                       ProgramText(ProgramTextId::ChartNotInDataFolder));
        return out;
    }
    auto chart = CachedChart(chartFile);
    if (!chart) {
        out.Report.Add(InvalidChartMessage(chartFile), chart.error().description);
        return out;
    }
    const ChartFile& c = **chart;
    std::string title;
    // The type comes from the configuration file the chart names, not from the crane data. Trouble
    // with that file is added to the report and the scan goes on with the type returned.
    Reported<std::int16_t> typeRead = ReadCraneTitleAndTypeReported(c.ConfigFile, title);
    out.Report.Append(std::move(typeRead.Report));
    const std::int16_t chartType = typeRead.Value;
    const bool luffing = IsLuffingJibType(chartType);
    const auto& p = cd.ConfigurationParameters;
    // The same condition as a false angleFree in FindChartCapacity. Here, though, a row with boom
    // angle 0 passes whatever the lift's angle is.
    const bool angleRule = luffing && p.X != 1 && p.U < 1;
    const float target = RatedBoomLength(c, boomLength, cd.UseNextHigherBoomLength);
    // Both the starting value and the answer for no match. Matching rows at 12, 9.5 and 30 bring
    // it down to 9.5; a row at 1000 or beyond changes nothing.
    float lowest = 1000;
    out.Value = lowest;
    if (target == 0) return out;
    for (const ChartRow& r : c.Rows) {
        if (angleRule && !(r.BoomAngle == 0 || ShownAlike(r.BoomAngle, boomAngle))) continue;
        if (!ShownAlike(r.BoomLength, target)) continue;
        if (!ShownAlike(r.JibLength, jibLength)) continue;
        // The jib offset has to match just for a chart that is not luffing, and there just in rows
        // whose boom angle is not 0.
        if (!(r.BoomAngle == 0 || ShownAlike(r.JibOffset, jibOffset) || luffing)) continue;
        if (r.Radius < lowest) lowest = r.Radius;
    }
    out.Value = lowest;
    return out;
}

// Finds the nearest radius as the capacity lookup does, but leaves its answer in the crane's
// CapacityState for later use; the returned value tells whether the chart could be read.
Reported<bool> ChooseDataColumnAsPosedReported(const CraneFileParts& crane) {
    Reported<bool> out;
    CraneData& cd = crane.Data;
    CapacityState& cap = crane.Capacity;
    CraneChoice& choice = crane.Choice;
    const CranePose& p = crane.Pose;
    int lockedColumn = LockedColumnNumber(cap.LockedDataColumn);
    // Without a locked letter the shown letter starts again at "a", and a lock that is neither a
    // letter nor "z" becomes "-". The loop below relies on this and handles just those three
    // forms.
    if (lockedColumn == 0) {
        cap.DataColumnLetter = 'a';
        if (cap.LockedDataColumn != "z") cap.LockedDataColumn = '-';
    }
    const std::int16_t type = choice.CraneTypeCode;
    const bool luffing = IsLuffingJibType(type);
    const float jibLength = luffing ? choice.LuffingJibLength : choice.FixedJibLength;
    const float jibOffset = luffing ? choice.LuffingOffset : choice.FixedJibOffset;
    const std::string name = choice.CurrentChartFile;
    if (!DataFilePresent(name)) {
        // A crane file that HasCcgFile accepts may lack its chart without a message; the result is
        // the same either way.
        if (!HasCcgFile(choice.CurrentCraneFile))
            out.Report.Add(InvalidChartMessage(name),
                           ProgramText(ProgramTextId::ChartNotInDataFolder));
        return out;
    }
    auto chart = CachedChart(name);
    if (!chart) {
        out.Report.Add(InvalidChartMessage(name), chart.error().description);
        return out;
    }
    const ChartFile& c = **chart;
    // The chart decides the configuration: the crane's file name is replaced by the one the chart
    // gives, and stays so after the call.
    choice.CurrentCraneFile = c.ConfigFile;
    FindCurrentCraneIndex();
    SetHeelHeight(cd.ChartHeelHeight, c.HeelHeight, cd.ConfigurationParameters.S == 1, false,
                  out.Report);

    const float loadRadius = p.LoadRadius;
    const float boomAngle = p.BoomAngle;
    const float target = RatedBoomLength(c, choice.BoomLength, cd.UseNextHigherBoomLength);
    // A luffing type must match the boom angle and leaves the jib offset alone; other types do the
    // reverse. A target of 0 rejects every row.
    auto candidate = [&](const ChartRow& r) {
        if (luffing && !ShownAlike(r.BoomAngle, boomAngle)) return false;
        if (target == 0 || !ShownAlike(r.BoomLength, target)) return false;
        if (!ShownAlike(r.JibLength, jibLength)) return false;
        if (!luffing && !ShownAlike(r.JibOffset, jibOffset)) return false;
        return r.Radius >= loadRadius;
    };
    // The governing radius is the nearest one at or beyond the load radius.
    float firstRadius = std::numeric_limits<float>::infinity();
    for (const ChartRow& r : c.Rows)
        if (candidate(r) && r.Radius < firstRadius) firstRadius = r.Radius;
    int count = 0;
    float best = 0;
    // Tells whether valueBest holds a real capacity yet. Compared with its starting 0 alone, no
    // positive capacity would ever be smaller.
    bool valueFound = false;
    float valueBest = 0;
    for (std::size_t k = 0; k < c.Rows.size(); ++k) {
        const ChartRow& r = c.Rows[k];
        if (!candidate(r) || r.Radius != firstRadius) continue;
        ++count;
        if (count > kMaxDataColumns) {
            out.Report.Add(InvalidChartMessage(name),
                           FillText(ProgramText(ProgramTextId::ChartTooManyColumns),
                                    {std::to_string(kMaxDataColumns),
                                     FormatShortest(r.BoomLength) + " " + LengthUnitName(false),
                                     FormatShortest(r.Radius) + " " + LengthUnitName(false)}));
            break;
        }
        const auto row = static_cast<std::int16_t>(k);
        if (cap.LockedDataColumn == "-") {
            // Equal capacities go to the later column: 50, 60 and 60 choose "c". As `best` starts
            // at 0, a row of capacity 0 can be chosen too.
            if (r.Capacity >= best) {
                best = r.Capacity;
                cap.CapacityChartRow = row;
                // The limit above keeps count between 1 and 7 here, so the letter lies between "a"
                // and "g".
                cap.DataColumnLetter = std::string(1, static_cast<char>('a' + count - 1));
            }
        } else if (cap.LockedDataColumn == "z") {
            // The smaller of two rows with the value governs, as in the check.
            if (r.DataColumn == static_cast<float>(cap.DataColumnValue) &&
                (!valueFound || r.Capacity < valueBest)) {
                valueFound = true;
                valueBest = r.Capacity;
                cap.CapacityChartRow = row;
            }
        } else if (count == lockedColumn) {
            cap.CapacityChartRow = row;
        }
    }
    out.Value = true;
    return out;
}

// A Q of 0 or less gives no range, and then the limits and the angle stay untouched. With P 15 and
// Q 75, an angle of 80 becomes 75 and one of 10 becomes 15. The lower limit is applied last, so it
// wins should P exceed Q.
void ClampLuffingJibAngle(CraneChoice& choice, const CraneData& cd) {
    const auto& p = cd.ConfigurationParameters;
    if (!(p.Q > 0)) return;
    choice.LuffingOffsetMin = p.P;
    choice.LuffingOffsetMax = p.Q;
    if (choice.LuffingOffset > p.Q) choice.LuffingOffset = p.Q;
    if (choice.LuffingOffset < p.P) choice.LuffingOffset = p.P;
}

int GetWorkingArea(const CraneData& cd) {
    return WorkingAreaCode(cd.ConfigurationParameters, cd.WorkingArea);
}

// The order of the tests decides mixed texts: "Over front and side" gives 1, and "side and over
// rear" gives 2. Code 4 needs "rear" without "over" right before it, as in "over side and rear".
int WorkingAreaCode(const ConfigurationValues& parameters, const std::string& workingArea) {
    if (parameters.R != 0) return parameters.R;
    const std::string t = ToLowerAscii(workingArea);
    auto has = [&t](const char* s) { return t.find(s) != std::string::npos; };
    if (has("over front") || has("over end")) return 1;
    if (has("over rear")) return 2;
    if (has("side") && !has("rear")) return 3;
    if (has("side") && has("rear")) return 4;
    return 0;
}

// Reduces every orientation but Keep to one code and lets the switch turn the crane. Unturned also
// runs the extent routine, for what that does besides choosing a direction.
DataReport OrientCraneForChart(const CraneFileParts& crane, ChartOrientation orientation) {
    DataReport report;
    CranePose& p = crane.Pose;
    int code = 0;
    if (orientation == ChartOrientation::Keep) return report;
    if (orientation == ChartOrientation::ToWorkingArea) {
        code = GetWorkingArea(crane.Data);
    } else {
        const CraneSiteValues site = ReadCraneSiteValues();
        // An obstruction at 10 with a clearance of 1 and the crane at -2 leaves a room of 7.
        float room = site.RearObstructionDistance - site.RearClearance + p.CranePositionX;
        std::int16_t mode = 0;
        float baseExtent = 0;
        // Only for the site is a working direction chosen; otherwise the
        // extent routine leaves none.
        const ExtentUse use = orientation == ChartOrientation::ForTheSite
                                  ? ExtentUse::WorkingDirection
                                  : ExtentUse::Plain;
        // A copy is handed over, so the crane's own file name cannot be changed through this
        // argument.
        std::string file = crane.Choice.CurrentCraneFile;
        (void)ComputeCraneExtent(use, file, room, mode, baseExtent, false, report);
        code = mode;
    }
    // The swing is written together with the carrier and just when the carrier has to turn; a
    // crane already standing right keeps its swing. From WorkingAreaCode a 5 can come through R
    // alone, as the text gives at most 4.
    switch (code) {
    case 1:
    case 5:
        if (p.CarrierAngle != 0) p.CarrierAngle = p.SwingAngle = 0;
        break;
    case 2:
    case 4:
        if (p.CarrierAngle != 180) p.CarrierAngle = p.SwingAngle = 180;
        break;
    case 3:
        if (p.CarrierAngle != 270) {
            p.CarrierAngle = 270;
            p.SwingAngle = 90;
        }
        break;
    default:
        break;
    }
    return report;
}

} // namespace veltrano
