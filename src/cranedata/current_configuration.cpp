/*
 * Loads a named configuration into the selected crane and turns its long dimension vector into the
 * short key array the search reads. The type's SearchKeyRule decides which entry goes to which
 * element. One KeyFiller carries a single failure flag through the whole filling, so the order of
 * its calls decides which elements a short vector still supplies. The remaining functions apply
 * small rules for the attached jib, the rigging deduction and pen widths.
 */
#include "cranedata/current_configuration.h"

#include "cranedata/attached_jib_state.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_type_traits.h"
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
        // Entry 0 is the count, so k starts at 1, and entry 110 needs at least 111 elements. Once
        // ok is false it stays false, and later entries are refused even if the vector holds them.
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
    // For computed values: the argument's D calls run before ok is tested here, so a missing entry
    // keeps the 0 it returned out of the keys.
    void SetValue(int element, float v) {
        if (ok) keys[static_cast<std::size_t>(element)] = v;
    }
};

} // namespace

float MakeConfigurationCurrent(const std::string& configFile, CraneDataState& cd,
                               CraneChoice& choice, const CraneData& own) {
    if (configFile != "ALREADY LOADED") {
        // Stored before the load, because LoadCraneFile takes no name and reads CurrentCraneFile.
        choice.CurrentCraneFile = configFile;
        FindCurrentCraneIndex();
        (void)LoadCraneFile();
        // Starts a new configuration from zeros. After a failed load the dimensions are empty, so
        // the filling stops at once and the keys stay 0; with "ALREADY LOADED" the elements not
        // filled keep their previous values.
        cd.SearchKeyDimensions.fill(0);
    }
    cd.SearchKeyDimensions =
        SearchKeyDimensionsFor(choice.CraneTypeCode, own.DimensionVector, cd.SearchKeyDimensions);
    return 0;
}

SearchKeyDimensionArray SearchKeyDimensionsFor(std::int16_t t, const std::vector<float>& dv,
                                               SearchKeyDimensionArray keys) {
    // The filler writes into this function's own copy of keys; the caller's array changes only
    // through the returned value.
    KeyFiller f{dv, keys};
    const SearchKeyRule rule = CraneTraitsOf(t).SearchKeys;
    const bool lattice = rule == SearchKeyRule::LatticeFixedJib ||
                         rule == SearchKeyRule::Lattice128 ||
                         rule == SearchKeyRule::LatticeLuffingJib;
    const bool tele = rule == SearchKeyRule::TelescopicFixedJib ||
                      rule == SearchKeyRule::TelescopicLuffingJib ||
                      rule == SearchKeyRule::Telescopic225;
    if (lattice) {
        f.Set(1, 17);
        f.Set(2, 75);
        f.Set(14, 68);
        f.Set(15, 14);
        f.Set(16, 15);
        f.Set(19, 34);
        f.Set(17, 35);
        if (rule == SearchKeyRule::Lattice128) f.Set(18, 164);
    } else if (tele) {
        f.Set(1, 110);
        f.Set(2, 133);
        f.Set(19, 158);
        f.Set(17, 159);
    } else {
        return keys;
    }
    switch (rule) {
    case SearchKeyRule::LatticeFixedJib:
        f.Set(3, 78);
        break;
    case SearchKeyRule::Lattice128:
    case SearchKeyRule::LatticeLuffingJib: {
        const float a = f.D(78), b = f.D(87);
        f.SetValue(3, a + b);
        break;
    }
    // The sign is turned: an entry 155 of 4 gives a jib foot offset of -4.
    case SearchKeyRule::TelescopicFixedJib:
        f.SetValue(3, -f.D(155));
        break;
    case SearchKeyRule::TelescopicLuffingJib:
    case SearchKeyRule::Telescopic225: {
        const float a = f.D(163), b = f.D(155);
        f.SetValue(3, a - b);
        break;
    }
    case SearchKeyRule::None:
        break;
    }
    // Element 3 is already set at this point, and two cases below read it back through k, so this
    // switch must stay after the first.
    auto& k = keys;
    switch (rule) {
    case SearchKeyRule::LatticeFixedJib:
    case SearchKeyRule::Lattice128:
        f.Set(4, 16);
        break;
    case SearchKeyRule::LatticeLuffingJib:
        f.Set(4, 84);
        f.Set(11, 86);
        f.Set(5, 85);
        f.Set(13, 86);
        break;
    case SearchKeyRule::TelescopicLuffingJib: {
        f.Set(4, 165);
        f.SetValue(6, 90 - f.D(172));
        f.Set(8, 161);
        // Modes 1 and 2 take the offset from entry 131; any other mode reuses the jib foot offset.
        // With entry 163 at 5 and entry 155 at 2, element 10 becomes 3.
        const float d161 = f.D(161);
        if (d161 == 1 || d161 == 2)
            f.Set(10, 131);
        else
            f.SetValue(10, k[3]);
        break;
    }
    case SearchKeyRule::Telescopic225:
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
    // TelescopicFixedJib ends here too, so its strut elements 4 to 13 keep the values passed in.
    default:
        break;
    }
    return keys;
}

void ClearAttachedJib() {
    ClearAttachedJib(attachedJib());
}

void ClearAttachedJib(AttachedJibState& jib) {
    jib.AttachedJibOn = false;
    jib.AttachedJibValues[0] = 0;
    jib.AttachedJibValues[1] = 0;
}

// With the attached jib on at length 30, a fixed jib length of 30 still allows the deduction,
// while 50 rules it out.
bool IsRiggingDeductionActive(const CraneChoice& choice, const AttachedJibState& jib,
                              const RiggingState& r) {
    // While an attached jib is on, the fixed jib the configuration carries is
    // that jib, put there for the chart lookups.
    const bool noFixedJib =
        choice.FixedJibLength == 0 ||
        (jib.AttachedJibOn && choice.FixedJibLength == jib.AttachedJibValues[0]);
    return r.RiggingWeights[rigging::AttachedJibDeduction] > 0 && r.UseRiggingWeights &&
           noFixedJib && choice.LuffingJibLength == 0;
}

// Size 3 with factor 2 at scale 0.5 gives 6; at scale 10 it gives 0.3, which is raised to 1.
float ScaledPenWidth(std::int16_t size, float lineWidthFactor, double drawingScale) {
    const float w = static_cast<float>(size * lineWidthFactor * 0.5 / drawingScale);
    return w < 1 ? 1.0f : w;
}

} // namespace veltrano
