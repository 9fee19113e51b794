#include "settings/program_values.h"

#include "settings/preference_keys.h"
#include "settings/reg_api.h"

namespace veltrano {

static ProgramValues g_values;

ProgramValues& programValues() {
    return g_values;
}
void ResetProgramValues() {
    g_values = ProgramValues{};
}

void StoreDefaultGroundColor(std::int32_t color) {
    auto& l = programValues().load;
    const auto c = static_cast<std::uint32_t>(color);
    l.GroundColorR = static_cast<std::int32_t>(c & 255);
    l.GroundColorG = static_cast<std::int32_t>((c / 256) & 255);
    l.GroundColorB = static_cast<std::int32_t>((c / 65536) & 255);
    if (l.GroundColorR == 0 && l.GroundColorG == 0 && l.GroundColorB == 0) l.GroundColorR = 1;
    CRegAPI& reg = AppRegistry();
    reg.SetKeyValue(kDefaultsKey, "GroundColor_R", std::int32_t{l.GroundColorR}, 4);
    reg.SetKeyValue(kDefaultsKey, "GroundColor_G", std::int32_t{l.GroundColorG}, 4);
    reg.SetKeyValue(kDefaultsKey, "GroundColor_B", std::int32_t{l.GroundColorB}, 4);
}

} // namespace veltrano
