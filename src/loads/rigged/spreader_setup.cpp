/*
 * Converts a spreader set-up between three forms: the export's lists of texts, the typed record,
 * and the label and value pairs of the job-specification files. The export path is strict: it
 * gathers the problems it finds, works on a copy and hands that over only when there are none, and
 * the check function runs the same code on a scratch record. The path from the pairs is lenient
 * and turns unusable values into 0. The field order of a bar is repeated in the reader, the pair
 * parser and the pair writer, and these must stay in step with kSpreaderBarFieldNames.
 */
#include "loads/rigged/spreader_setup.h"

#include "text/program_texts.h"
#include "util/number_text.h"

#include <cmath>

namespace veltrano {

namespace {

// The order must match the values array in SpreaderItemsFromSetup, and the spellings must match
// the names SpreaderSetupFromItems compares. Export item i + 2, counted from 1, carries the value
// for label i, since item 1 is the number of bars.
const char* const kSetupLabels[] = {"NumSpreaderBarLevels",
                                    "SlingsPerBottomSpreaderBar",
                                    "PickPointDistFromTopOfLoad",
                                    "PickPointDistBetweenInnerPoints",
                                    "PickPointDistBetweenInnerAndOuterPoints",
                                    "SpreaderBarHitchType",
                                    "SpreaderBarLowerSlingLength",
                                    "SpreaderBarAlignment"};

// Item `i` (0-based) of `list` as a number, or a reason.
std::optional<double> numberAt(const std::vector<std::string>& list, std::size_t i,
                               const std::string& listName, std::vector<std::string>& problems) {
    // The caller must have checked that i lies within the list. The message counts items from 1.
    const auto v = ParseNumber(list[i]);
    if (!v)
        problems.push_back("item " + std::to_string(i + 1) + " of " + listName + ", \"" + list[i] +
                           "\", is not a number");
    return v;
}

// On failure `out` keeps its value, so a caller must test the result before relying on it.
bool toInt16(double v, std::int16_t& out) {
    const auto r = ToInt16(v);
    if (!r) return false;
    out = *r;
    return true;
}

Status failed(const std::vector<std::string>& problems) {
    std::string text = ProgramText(ProgramTextId::SpreaderSetupUnusable);
    for (const auto& p : problems)
        text += "\n- " + p;
    return AppError{errnum::TypeMismatch, text};
}

// Reads on past a bad item so that the bar's other bad items are reported too. On failure the bar
// may be partly filled, so callers pass a record they can discard.
bool readBar(const std::vector<std::string>& list, const std::string& listName, SpreaderBar& bar,
             std::vector<std::string>& problems) {
    if (list.size() < 8) {
        problems.push_back(listName + " holds " + std::to_string(list.size()) +
                           " values; a bar needs at least 8");
        return false;
    }
    float* fields[] = {&bar.BarType, &bar.BarStyle, &bar.Height,      &bar.Width, &bar.Length,
                       &bar.TopDist, &bar.BotDist,  &bar.SlingLength, &bar.Weight};
    // The weight is read only from a list of exactly nine values; otherwise a fresh bar keeps
    // weight 0.
    const std::size_t n = list.size() == 9 ? 9 : 8;
    bool ok = true;
    for (std::size_t i = 0; i < n; ++i) {
        const auto v = numberAt(list, i, listName, problems);
        if (!v) {
            ok = false;
            continue;
        }
        *fields[i] = static_cast<float>(*v);
    }
    return ok;
}

} // namespace

namespace {

// Returns true once `setup` is updated, or false with at least one problem added. `problems` must
// be empty on entry, because the later steps take any content as a failure of this call.
bool applyImported(const std::vector<std::string>& spreaders, const std::vector<std::string>& bar1,
                   const std::vector<std::string>& bar2, SpreaderSetup& setup,
                   std::vector<std::string>& problems) {
    if (spreaders.empty()) {
        setup.NumSpreaderBars = 0;
        setup.NumSpreaderBarLevels = 0;
        return true;
    }
    const auto first = numberAt(spreaders, 0, "the spreader set-up", problems);
    if (!first) return false;
    // This comes before the length check, so a list of just "0" is accepted. Only the two counts
    // are cleared; the distances and bar records in `setup` stay.
    if (*first == 0.0) {
        setup.NumSpreaderBars = 0;
        setup.NumSpreaderBarLevels = 0;
        return true;
    }
    if (spreaders.size() < 8) {
        problems.push_back("the spreader set-up holds " + std::to_string(spreaders.size()) +
                           " values; it needs at least 8");
        return false;
    }
    // Work goes on in a copy, so a problem found at any later step leaves `setup` untouched. The
    // copy also carries over the present alignment when the list has no ninth item.
    SpreaderSetup s = setup;
    std::optional<double> v[9];
    const std::size_t n = spreaders.size() == 9 ? 9 : 8;
    for (std::size_t i = 0; i < n; ++i)
        v[i] = numberAt(spreaders, i, "the spreader set-up", problems);
    // From here on, each of the n items read holds a number, so the dereferences below are valid.
    if (!problems.empty()) return false;
    std::int16_t levels = 0;
    // The range tests look at the stored count only after the conversion succeeded; a failed one
    // would leave the count from the old set-up there.
    if (!toInt16(*v[0], s.NumSpreaderBars) || s.NumSpreaderBars < 1 || s.NumSpreaderBars > 3)
        problems.push_back("the set-up names " + FormatShortest(*v[0]) +
                           " spreader bars; a rig has one to three");
    // The bounds also protect the allocation below: a negative count would become a huge size, and
    // the upper limit caps the number of records.
    if (!toInt16(*v[1], levels) || levels < 0 || levels > kMaxSpreaderBarLevels)
        problems.push_back("the set-up names " + FormatShortest(*v[1]) + " bar levels");
    if (!toInt16(*v[2], s.SlingsPerBottomSpreaderBar))
        problems.push_back("the number of slings per lower bar, " + FormatShortest(*v[2]) +
                           ", is out of range");
    if (!toInt16(*v[6], s.SpreaderBarHitchType))
        problems.push_back("the spreader hitch type, " + FormatShortest(*v[6]) +
                           ", is out of range");
    // v[8] is filled only when nine items were read, so n must be tested first.
    if (n == 9 && !toInt16(*v[8], s.SpreaderBarAlignment))
        problems.push_back("the bar alignment, " + FormatShortest(*v[8]) + ", is out of range");
    s.NumSpreaderBarLevels = levels;
    s.PickPointDistFromTopOfLoad = static_cast<float>(*v[3]);
    s.PickPointDistBetweenInnerPoints = static_cast<float>(*v[4]);
    s.PickPointDistBetweenInnerAndOuterPoints = static_cast<float>(*v[5]);
    s.SpreaderBarLowerSlingLength = static_cast<float>(*v[7]);
    if (!problems.empty()) return false;

    // Old bar records are replaced, not merged. With 0 levels the vector is left empty and neither
    // bar list is looked at.
    s.SpreaderBars.assign(static_cast<std::size_t>(levels), SpreaderBar{});
    if (levels >= 1) readBar(bar1, "the first spreader bar", s.SpreaderBars[0], problems);
    if (levels >= 2) {
        // Bar 2 is read once and then copied, so its problems are reported once however many
        // levels there are. Three levels get bar 1, bar 2, bar 2.
        SpreaderBar second;
        if (readBar(bar2, "the second spreader bar", second, problems))
            for (std::size_t i = 1; i < s.SpreaderBars.size(); ++i)
                s.SpreaderBars[i] = second;
    }
    if (!problems.empty()) return false;
    // The only point where the checked set-up reaches the caller.
    setup = std::move(s);
    return true;
}

} // namespace

Status ApplyImportedSpreaders(const std::vector<std::string>& spreaders,
                              const std::vector<std::string>& bar1,
                              const std::vector<std::string>& bar2, SpreaderSetup& setup) {
    std::vector<std::string> problems;
    if (applyImported(spreaders, bar1, bar2, setup, problems)) return {};
    return failed(problems);
}

std::vector<std::string> CheckImportedSpreaders(const std::vector<std::string>& spreaders,
                                                const std::vector<std::string>& bar1,
                                                const std::vector<std::string>& bar2) {
    std::vector<std::string> problems;
    // An empty set-up serves here because acceptance depends on the lists alone, not on the values
    // `setup` already holds.
    SpreaderSetup scratch;
    applyImported(spreaders, bar1, bar2, scratch, problems);
    return problems;
}

SpreaderSetup
SpreaderSetupFromItems(std::int16_t numSpreaderBars,
                       const std::vector<std::pair<std::string, std::string>>& items) {
    SpreaderSetup s;
    s.NumSpreaderBars = numSpreaderBars;
    auto number = [](const std::string& text) { return ParseNumber(text).value_or(0.0); };
    // A number that does not fit 16 bits counts 0, like a text that is no number.
    auto int16 = [&](const std::string& text) { return ToInt16(number(text)).value_or(0); };
    for (const auto& [name, value] : items) {
        // Only the count is taken here. The records are sized after the loop, so this row may come
        // before or after the bar rows. A count of 20 becomes 16, and -1 becomes 0.
        if (name == "NumSpreaderBarLevels") {
            const std::int16_t levels = int16(value);
            s.NumSpreaderBarLevels =
                levels < 0 ? 0 : (levels > kMaxSpreaderBarLevels ? kMaxSpreaderBarLevels : levels);
        } else if (name == "SlingsPerBottomSpreaderBar") {
            s.SlingsPerBottomSpreaderBar = int16(value);
        } else if (name == "PickPointDistFromTopOfLoad") {
            s.PickPointDistFromTopOfLoad = static_cast<float>(number(value));
        } else if (name == "PickPointDistBetweenInnerPoints") {
            s.PickPointDistBetweenInnerPoints = static_cast<float>(number(value));
        } else if (name == "PickPointDistBetweenInnerAndOuterPoints") {
            s.PickPointDistBetweenInnerAndOuterPoints = static_cast<float>(number(value));
        } else if (name == "SpreaderBarHitchType") {
            s.SpreaderBarHitchType = int16(value);
        } else if (name == "SpreaderBarLowerSlingLength") {
            s.SpreaderBarLowerSlingLength = static_cast<float>(number(value));
        } else if (name == "SpreaderBarAlignment") {
            s.SpreaderBarAlignment = int16(value);
        } else {
            for (std::size_t f = 0; f < kSpreaderBarFieldNames.size(); ++f) {
                if (name != kSpreaderBarFieldNames[f]) continue;
                // A bar field that comes before the first "BarType" opens a record too, so that
                // back() has something to return. A "BarType" after it then opens the second
                // record.
                if (f == 0 || s.SpreaderBars.empty()) {
                    if (s.SpreaderBars.size() >= static_cast<std::size_t>(kMaxSpreaderBarLevels))
                        break;
                    s.SpreaderBars.emplace_back();
                }
                // Taken after the record is added, since growing the vector could move the records
                // and leave the reference dangling.
                SpreaderBar& b = s.SpreaderBars.back();
                float* fields[] = {&b.BarType, &b.BarStyle, &b.Height,      &b.Width, &b.Length,
                                   &b.TopDist, &b.BotDist,  &b.SlingLength, &b.Weight};
                *fields[f] = static_cast<float>(number(value));
                break;
            }
        }
    }
    // The records the levels name, no more and no fewer.
    s.SpreaderBars.resize(static_cast<std::size_t>(s.NumSpreaderBarLevels));
    return s;
}

// NumSpreaderBars is not among the pairs; the caller has to keep it apart and pass it back to
// SpreaderSetupFromItems.
std::vector<std::pair<std::string, std::string>> SpreaderItemsFromSetup(const SpreaderSetup& s,
                                                                        bool keepStraight) {
    std::vector<std::pair<std::string, std::string>> items;
    const std::string values[] = {std::to_string(s.NumSpreaderBarLevels),
                                  std::to_string(s.SlingsPerBottomSpreaderBar),
                                  FormatShortest(s.PickPointDistFromTopOfLoad),
                                  FormatShortest(s.PickPointDistBetweenInnerPoints),
                                  FormatShortest(s.PickPointDistBetweenInnerAndOuterPoints),
                                  std::to_string(s.SpreaderBarHitchType),
                                  FormatShortest(s.SpreaderBarLowerSlingLength),
                                  std::to_string(s.SpreaderBarAlignment)};
    for (std::size_t i = 0; i < 8; ++i)
        items.emplace_back(kSetupLabels[i], values[i]);
    // SpreaderSetupFromItems does not know this label and skips it, so the flag does not come back
    // through the set-up.
    items.emplace_back("KeepLowerSlingsStraight", keepStraight ? "#TRUE#" : "#FALSE#");
    // The level count decides how many groups of nine rows are written, so two levels give 8 + 1 +
    // 18 = 27 pairs. "BarType" leads each group, which is how the reader tells the levels apart.
    for (std::int32_t level = 0; level < s.NumSpreaderBarLevels; ++level) {
        // A level without a record is written as zeros, which keeps the rows in agreement with the
        // level count.
        const SpreaderBar b = static_cast<std::size_t>(level) < s.SpreaderBars.size()
                                  ? s.SpreaderBars[static_cast<std::size_t>(level)]
                                  : SpreaderBar{};
        const float fields[] = {b.BarType, b.BarStyle, b.Height,      b.Width, b.Length,
                                b.TopDist, b.BotDist,  b.SlingLength, b.Weight};
        for (std::size_t f = 0; f < 9; ++f)
            items.emplace_back(kSpreaderBarFieldNames[f], FormatShortest(fields[f]));
    }
    return items;
}

} // namespace veltrano
