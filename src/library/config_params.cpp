/*
 * Turns the lettered values of a configuration record into dialog texts and back, with one row
 * table deciding which letter each box edits. FillParamSheet remembers for each row both the text
 * shown and the exact value behind it, and StoreParamEntries compares the entered texts with that
 * sheet to tell edits from untouched boxes. Both calls must therefore get the same sheet and the
 * same unit flag. Storing moves the sheet on to the accepted texts, ready for a further store.
 */
#include "library/config_params.h"

#include "cranedata/crane_types.h"
#include "geometry/crane_type_traits.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace veltrano {

namespace {

// Position in this table and box index differ: N has index 6 but stands thirteenth. The arrays of
// a sheet or layout are addressed by index, so a new row needs an index below kParamBoxCount.
constexpr std::array<ParamRow, 14> kRows{{
    {0, 'A', 1264, 1278, ParamUnit::Length},
    {1, 'B', 1265, 1279, ParamUnit::Length},
    {2, 'C', 1266, 1280, ParamUnit::Length},
    {3, 'D', 1267, 1281, ParamUnit::Length},
    {4, 'E', 1268, 1282, ParamUnit::Length},
    {5, 'F', 1270, 1284, ParamUnit::Degrees},
    {7, 'H', 1271, 1285, ParamUnit::Length},
    {8, 'J', 1272, 1286, ParamUnit::Length},
    {9, 'K', 1273, 1287, ParamUnit::Length},
    {11, 'M', 1274, 1288, ParamUnit::Length},
    {15, 'T', 1275, 1289, ParamUnit::Length},
    {18, 'W', 1276, 1290, ParamUnit::Length},
    {6, 'N', 1317, 1315, ParamUnit::Length},
    {10, 'Y', 1318, 1316, ParamUnit::Length},
}};

// Box indexes, not positions in kRows: 15 is the row of T and 10 the row of Y.
constexpr int kTransitionRow = 15;
constexpr int kCarrierRadiusRow = 10;

// The box text read as a float in the user's locale; nothing when it is no
// finite number that fits a float.
std::optional<float> ReadBox(const std::string& text) {
    auto v = LocaleVal(text);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return *v;
}

} // namespace

const std::array<ParamRow, 14>& ParamRows() {
    return kRows;
}

int ParamCaptionSlot(const ParamRow& row, std::int16_t craneType) {
    if (row.index == 4 && IsCrawlerType(craneType)) return 1269;
    return row.captionSlot;
}

int ParamToolTipSlot(const ParamRow& row, std::int16_t craneType) {
    if (row.index == 4 && IsCrawlerType(craneType)) return 1283;
    return row.toolTipSlot;
}

float ParamUnitFactor(std::int16_t metricUnits) {
    return metricUnits != 0 ? 0.3048f : 1.0f;
}

std::string FormatParamValue(float value) {
    std::string text = FormatNumber(static_cast<double>(value), "######0.0#");
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.erase(text.size() - 2);
    return text;
}

float ParamDisplayValue(float feet, float factor) {
    // The float as its seven-digit decimal text, so that the product is taken
    // of the value the user would read (10.1f, not 10.100000381...).
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(feet));
    const double decimal = std::strtod(buf, nullptr);
    return static_cast<float>(decimal * static_cast<double>(factor));
}

ParamRowsShown ShownParamRows(std::int16_t craneType, float fixedJibLength,
                              float luffingJibLength) {
    ParamRowsShown shown;
    shown.combo = !(fixedJibLength == 0 && luffingJibLength == 0);
    const bool fixedJib = fixedJibLength != 0;
    const ConfigParamBoxes& listed = CraneTraitsOf(craneType).ParamBoxes;
    if (listed.Listed) {
        // Bit n of the masks stands for box n, so a mask of 5 shows boxes 0 and 2. The fixed-jib
        // bits are added only when such a jib is fitted; a luffing jib alone does not bring them
        // in.
        const std::uint32_t boxes = listed.Always | (fixedJib ? listed.WithFixedJib : 0u);
        for (std::size_t n = 0; n < shown.box.size(); ++n)
            shown.box[n] = (boxes >> n & 1u) != 0;
        return shown;
    }
    for (const ParamRow& r : kRows)
        shown.box[static_cast<std::size_t>(r.index)] = true;
    return shown;
}

ParamsLayout LayOutParamRows(const ParamRowsShown& shown) {
    // With all fourteen rows and the combo, the tops start at 6 and step by 22, the combo stands
    // at 314, n ends at 336, the buttons at 364, and the height is (336 + 86) x 15 = 6330 twips. A
    // hidden row takes no space.
    ParamsLayout layout;
    layout.top.fill(-1);
    int n = 6;
    for (const ParamRow& r : kRows) {
        if (!shown.box[static_cast<std::size_t>(r.index)]) continue;
        layout.top[static_cast<std::size_t>(r.index)] = n;
        n += 22;
    }
    if (shown.combo) {
        layout.top[kParamComboLabel] = n;
        n += 22;
    }
    layout.buttonsTop = n + 28;
    layout.heightTwips = (n + 86) * 15;
    return layout;
}

ParamSheet FillParamSheet(const ConfigurationValues& record, std::int16_t craneType,
                          float fixedJibLength, float luffingJibLength, std::int16_t metricUnits) {
    ParamSheet sheet;
    const float factor = ParamUnitFactor(metricUnits);
    for (const ParamRow& r : kRows) {
        float value = static_cast<float>(GetConfigurationValue(record, r.letter));
        // A Y of 0 is shown as W. The substitute also becomes the row's source, so storing with
        // the box untouched writes that value into Y.
        if (r.index == kCarrierRadiusRow && value == 0) value = record.W;
        const auto i = static_cast<std::size_t>(r.index);
        sheet.source[i] = value;
        sheet.shown.text[i] = FormatParamValue(
            r.unit == ParamUnit::Length ? ParamDisplayValue(value, factor) : value);
    }
    sheet.sourceX = record.X;
    sheet.shown.comboIndex = record.X == 0 ? 0 : 1;
    sheet.rows = ShownParamRows(craneType, fixedJibLength, luffingJibLength);
    return sheet;
}

ParamStoreOutcome StoreParamEntries(ParamSheet& sheet, const ParamEntries& entered,
                                    ConfigurationValues& record, float& fixedJibOffset,
                                    float fixedJibLength, std::int16_t metricUnits) {
    ParamStoreOutcome out;
    const float factor = ParamUnitFactor(metricUnits);
    ParamEntries entries = entered;
    // Looks at `entries` and the sheet at the time of the call, so a row 15 reset below counts as
    // unchanged in the loop that follows. Blanks around a text are no edit.
    const auto unchanged = [&](std::size_t i) {
        return TrimBlanks(entries.text[i]) == TrimBlanks(sheet.shown.text[i]);
    };

    // A transition distance beyond the fixed jib (or no number at all) is
    // refused: the box shows the stored value again and T stays as it is.
    {
        constexpr auto t = static_cast<std::size_t>(kTransitionRow);
        if (!unchanged(t)) {
            const auto v = ReadBox(entries.text[t]);
            // Compared in feet: with a 40 ft jib in metric units, 12.19 gives about 39.99 and
            // passes, while 12.2 gives about 40.03 and is refused.
            if (!v || *v / factor > fixedJibLength) {
                out.transitionTooLong = v.has_value();
                if (!v) out.notNumbers.push_back(kTransitionRow);
                out.row15Reset = true;
                out.row15Text = FormatParamValue(ParamDisplayValue(record.T, factor));
                entries.text[t] = out.row15Text;
                sheet.shown.text[t] = out.row15Text;
                sheet.source[t] = record.T;
            }
        }
    }

    // Rows the crane type hides are stored as well, so their boxes must come back with the text
    // they were filled with.
    for (const ParamRow& r : kRows) {
        const auto i = static_cast<std::size_t>(r.index);
        float value = sheet.source[i];
        if (!unchanged(i)) {
            const auto v = ReadBox(entries.text[i]);
            // The sheet's text and source stay as they were too, so the next store still sees this
            // box as changed and reads it again.
            if (!v) {
                if (r.index != kTransitionRow) out.notNumbers.push_back(r.index);
                continue; // the record keeps its value, the box its text
            }
            value = r.unit == ParamUnit::Length ? *v / factor : *v;
        }
        (void)SetConfigurationValue(record, r.letter, static_cast<double>(value));
        sheet.source[i] = value;
        sheet.shown.text[i] = entries.text[i];
    }
    record.X = entries.comboIndex == 0 ? 0 : 1;
    sheet.sourceX = record.X;
    sheet.shown.comboIndex = entries.comboIndex;
    fixedJibOffset = record.F;
    return out;
}

} // namespace veltrano
