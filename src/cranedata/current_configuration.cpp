#include "cranedata/current_configuration.h"

#include "cranedata/attached_jib_state.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "loads/rigging_state.h"

namespace veltrano {

namespace {

// Reads dimension entries in order; the first that the vector does not hold
// ends the filling, the elements set so far kept.
struct KeyFiller {
    const std::vector<float>& dv;
    SearchKeyDimensionArray& keys;
    bool ok = true;
    float D(int k) {
        if (!ok || k < 1 || static_cast<std::size_t>(k) >= dv.size()) {
            ok = false;
            return 0;
        }
        return dv[static_cast<std::size_t>(k)];
    }
    void Set(int element, int entry) {
        const float v = D(entry);
        if (ok) keys[static_cast<std::size_t>(element)] = v;
    }
    void SetValue(int element, float v) {
        if (ok) keys[static_cast<std::size_t>(element)] = v;
    }
};

} // namespace

float MakeConfigurationCurrent(const std::string& configFile) {
    auto& cd = craneData();
    auto& own = selectedCraneData();
    if (configFile != "ALREADY LOADED") {
        craneChoice().CurrentCraneFile = configFile;
        FindCurrentCraneIndex();
        (void)LoadCraneFile();
        cd.SearchKeyDimensions.fill(0);
    }
    cd.SearchKeyDimensions = SearchKeyDimensionsFor(craneChoice().CraneTypeCode,
                                                    own.DimensionVector, cd.SearchKeyDimensions);
    return 0;
}

SearchKeyDimensionArray SearchKeyDimensionsFor(std::int16_t t, const std::vector<float>& dv,
                                               SearchKeyDimensionArray keys) {
    KeyFiller f{dv, keys};
    const bool lattice = (t >= 126 && t <= 131) || t == 136 || (t >= 139 && t <= 141);
    const bool tele = t == 221 || (t >= 223 && t <= 226) || t == 229;
    if (lattice) {
        f.Set(1, 17);
        f.Set(2, 75);
        f.Set(14, 68);
        f.Set(15, 14);
        f.Set(16, 15);
        f.Set(19, 34);
        f.Set(17, 35);
        if (t == 128) f.Set(18, 164);
    } else if (tele) {
        f.Set(1, 110);
        f.Set(2, 133);
        f.Set(19, 158);
        f.Set(17, 159);
    } else {
        return keys;
    }
    switch (t) {
    case 126:
    case 127:
    case 136:
    case 140:
        f.Set(3, 78);
        break;
    case 128:
    case 129:
    case 130:
    case 131:
    case 139:
    case 141: {
        const float a = f.D(78), b = f.D(87);
        f.SetValue(3, a + b);
        break;
    }
    case 221:
    case 224:
    case 226:
        f.SetValue(3, -f.D(155));
        break;
    case 223:
    case 225:
    case 229: {
        const float a = f.D(163), b = f.D(155);
        f.SetValue(3, a - b);
        break;
    }
    default:
        break;
    }
    auto& k = keys;
    switch (t) {
    case 126:
    case 127:
    case 128:
    case 136:
    case 140:
        f.Set(4, 16);
        break;
    case 129:
    case 130:
    case 131:
    case 139:
    case 141:
        f.Set(4, 84);
        f.Set(11, 86);
        f.Set(5, 85);
        f.Set(13, 86);
        break;
    case 223:
    case 229: {
        f.Set(4, 165);
        f.SetValue(6, 90 - f.D(172));
        f.Set(8, 161);
        const float d161 = f.D(161);
        if (d161 == 1 || d161 == 2)
            f.Set(10, 131);
        else
            f.SetValue(10, k[3]);
        break;
    }
    case 225:
        f.Set(4, 165);
        f.SetValue(6, 90 - f.D(172));
        f.SetValue(8, 2);
        f.SetValue(10, k[3]);
        f.Set(5, 186);
        f.SetValue(7, 90 - f.D(187));
        f.Set(9, 190);
        f.Set(12, 189);
        f.Set(13, 188);
        break;
    default:
        break;
    }
    return keys;
}

void ClearAttachedJib() {
    AttachedJibState& jib = attachedJib();
    jib.AttachedJibOn = false;
    jib.AttachedJibValues[0] = 0;
    jib.AttachedJibValues[1] = 0;
}

bool IsRiggingDeductionActive(const RiggingState& r) {
    const CraneChoice& choice = craneChoice();
    const AttachedJibState& jib = attachedJib();
    // While an attached jib is on, the fixed jib the configuration carries is
    // that jib, put there for the chart lookups.
    const bool noFixedJib =
        choice.FixedJibLength == 0 ||
        (jib.AttachedJibOn && choice.FixedJibLength == jib.AttachedJibValues[0]);
    return r.RiggingWeights[rigging::AttachedJibDeduction] > 0 && r.UseRiggingWeights &&
           noFixedJib && choice.LuffingJibLength == 0;
}

float ScaledPenWidth(std::int16_t size, float lineWidthFactor, double drawingScale) {
    const float w = static_cast<float>(size * lineWidthFactor * 0.5 / drawingScale);
    return w < 1 ? 1.0f : w;
}

} // namespace veltrano
