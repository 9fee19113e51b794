#include "library/old_project_info.h"

#include "cranedata/crane_types.h"
#include "library/crane_library_session.h"
#include "settings/reg_api.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <algorithm>
#include <utility>

namespace veltrano {

namespace {

const char* kWindowKey = "Software\\Veltrano";
const char* kTopValue = "frm320Top";
const char* kLeftValue = "frm320Left";

// Shortest text with the user's decimal separator.
std::string ShortestInLocale(float value) {
    std::string text = FormatShortest(value);
    const std::string& decimal = numberLocale().decimal;
    if (const auto dot = text.find('.'); dot != std::string::npos && decimal != ".")
        text.replace(dot, 1, decimal);
    return text;
}

std::int32_t ReadTwips(const char* name) {
    return AppRegistry().QueryValue(kWindowKey, name).ToInt32().value_or(0);
}

} // namespace

std::string FormatOldLength(float feet, bool metric) {
    if (metric) return FormatNumber(static_cast<double>(feet) * 0.3048, "0.0") + " m";
    return ShortestInLocale(feet) + " ft";
}

std::string FormatOldJibOffset(float degrees) {
    return ShortestInLocale(degrees) + " \u00b0";
}

std::string OldCraneDescriptionText(const std::string& description) {
    if (TrimBlanks(description).empty()) return UIText(1132);
    return description;
}

std::array<std::string, 8> OldProjectCaptions(std::int32_t uiLanguage) {
    if (uiLanguage == lang::English)
        return {"Crane Name:", "Crane Description:", "Boom Length",        "Jib Length",
                "Jib Offset",  "Tower Height",       "Luffing Jib Length", "Mast Length"};
    // The tower and mast captions are the lift view's "... (m): " texts
    // without their unit.
    const auto withoutUnit = [](const std::string& text) {
        return text.size() > 6 ? text.substr(0, text.size() - 6) : std::string();
    };
    return {UIText(837) + ":", UIText(489),
            UIText(477),       UIText(480),
            UIText(481),       withoutUnit(UIText(340)),
            UIText(482),       withoutUnit(UIText(344))};
}

std::string OldProjectWindowCaption(const std::string& fileTitle) {
    return UIText(1135) + fileTitle;
}

int OldFieldDesignLeft(OldField field) {
    static constexpr int kLeft[kOldFieldCount] = {60, 1500, 4380, 5820, 2940, 7260};
    return kLeft[static_cast<int>(field)];
}

std::optional<std::array<OldFieldPlace, kOldFieldCount>> OldFieldLayout(std::int16_t craneType,
                                                                        int jibLengthCount) {
    const bool T = HasTowerLengthList(craneType);
    const bool L = IsLuffingJibType(craneType);
    const bool X = HasExtraConfigList(craneType);
    std::array<OldFieldPlace, kOldFieldCount> f;
    for (auto& p : f)
        p.visible = false;
    const auto at = [&f](OldField field, int left) {
        f[static_cast<int>(field)] = OldFieldPlace{true, left};
    };
    using F = OldField;
    if (!T && !L && !X) {
        at(F::Boom, 60), at(F::Jib, 3517), at(F::JibOffset, 6960);
    } else if (T && !L && !X) {
        at(F::MastLength, 60), at(F::Boom, 2360), at(F::Jib, 4720), at(F::JibOffset, 6960);
    } else if (X && !T && !L) {
        at(F::TowerHeight, 60), at(F::Boom, 2360), at(F::Jib, 4720), at(F::JibOffset, 6960);
    } else if (L && !T && !X && jibLengthCount == 1) {
        at(F::Boom, 1300), at(F::LuffingJib, 5720);
    } else if (L && !T && !X && jibLengthCount >= 2) {
        at(F::Boom, 60), at(F::LuffingJib, 3517), at(F::Jib, 6960);
    } else if (L && T && !X && jibLengthCount == 1) {
        at(F::MastLength, 60), at(F::Boom, 3517), at(F::LuffingJib, 6960);
    } else if (L && T && !X && jibLengthCount >= 2) {
        at(F::MastLength, 60), at(F::Boom, 2360), at(F::LuffingJib, 4720), at(F::Jib, 6960);
    } else {
        return std::nullopt;
    }
    return f;
}

OldFieldRow OldFieldRowFor(std::int16_t craneType, int jibLengthCount) {
    std::vector<std::pair<int, OldField>> shown;
    if (const auto layout = OldFieldLayout(craneType, jibLengthCount)) {
        for (int f = 0; f < kOldFieldCount; ++f) {
            const OldFieldPlace& p = (*layout)[static_cast<std::size_t>(f)];
            if (p.visible)
                shown.emplace_back(p.left.value_or(OldFieldDesignLeft(static_cast<OldField>(f))),
                                   static_cast<OldField>(f));
        }
    } else {
        for (int f = 0; f < kOldFieldCount; ++f)
            shown.emplace_back(OldFieldDesignLeft(static_cast<OldField>(f)),
                               static_cast<OldField>(f));
    }
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    OldFieldRow row;
    int edge = kOldRowLeftTwips;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int left = std::max(shown[i].first, edge);
        const int next = i + 1 < shown.size() ? shown[i + 1].first : kOldRowRightTwips;
        // The design places the six fields closer than their width: each
        // takes the room up to the next one.
        const int width = std::max(0, std::min(kOldFieldWidthTwips, next - left));
        row.columns.push_back(OldFieldColumn{shown[i].second, left - edge, width});
        edge = left + width;
    }
    row.gapAfter = std::max(0, kOldRowRightTwips - edge);
    return row;
}

OldWindowPlace ReadOldProjectWindowPlace() {
    return OldWindowPlace{ReadTwips(kTopValue), ReadTwips(kLeftValue)};
}

std::optional<OldWindowPlace> StoredOldProjectWindowPlace() {
    const OldWindowPlace p = ReadOldProjectWindowPlace();
    if (p.top == 0 && p.left == 0) return std::nullopt;
    return p;
}

void StoreOldProjectWindowPlace(OldWindowPlace place) {
    AppRegistry().SetKeyValue(kWindowKey, kTopValue, place.top, 4);
    AppRegistry().SetKeyValue(kWindowKey, kLeftValue, place.left, 4);
}

void EndOldProjectConversion() {
    craneRoad().ConvertingOldProject = false;
    craneRoad().OldProjectNoticeShown = false;
    StoreOldProjectWindowPlace({0, 0});
}

} // namespace veltrano
