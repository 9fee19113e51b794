#pragma once
// The weights a rigging export gives: the unit its first legend entry names,
// the hook block, the rigging and the load itself from the legend, and the
// spreader bars from the set-up that was built. Computed into a record; the
// import applies it only when the whole import goes through.
#include "loads/rigged/spreader_setup.h"
#include "util/app_error.h"

#include <optional>
#include <string>
#include <vector>

namespace veltrano {

struct RiggingState;

enum class ExportWeightUnit { Pounds, Tonnes, Kilograms, Unknown };

// The unit named in parentheses in the legend's first entry, in any letter
// case: "(lb)" or "(lbs)" pounds, "(t)" tonnes, "(kg)" kilograms.
ExportWeightUnit WeightUnitOfLegend(const std::string& firstEntry);
// The export's weights are divided by this to give pounds (1, 0.0004536 or
// 0.4536); 0 for an unknown unit.
double ExportWeightDivisor(ExportWeightUnit unit);

struct ImportedRiggingWeights {
    bool Given = false; // false: an empty legend, nothing to apply
    ExportWeightUnit Unit = ExportWeightUnit::Unknown;
    float ImportWeightFactor = 0; // the divisor
    // Pounds.
    float HookBlock = 0, Rigging = 0, RiggingBeam = 0;
    std::optional<float> LoadWeight; // only when the legend gives it
    // What the user should know: an unknown unit, a load weight not given.
    std::vector<std::string> Notes;
};

// Legend entries 2 to n: the value between an entry's last two "|" (an
// entry with one "|" gives the text before it; entries without one, and
// such single-"|" labels that are no number, are passed over). Entry 2 is
// the hook block, 3 to n - 2 the rigging, n - 1 the load, n is not a
// weight. Each bar the arrangement builds adds its weight to the rigging
// beam (two bars from the first record for two parallel bars; the top bar
// and two lower bars for three). A value column that holds no number, the
// load entry without a number, and a negative or too large weight (a bar's
// too) fail: each would make the gross load lighter than the export says.
Result<ImportedRiggingWeights> ComputeImportedRiggingWeights(const std::vector<std::string>& legend,
                                                             const SpreaderSetup& built);

// Applies weights that were given: the four hook weights of RiggingWeights
// (rigging beam, suspended load line 0, hook block, rigging), the weight
// factor, the rigging weights switched on when any is above 0 (never off),
// and the load weight when the legend gave it. The gross load weight is the
// caller's to recompute.
class RiggedLoadSite;
void ApplyImportedRiggingWeights(const ImportedRiggingWeights& weights, RiggedLoadSite& site,
                                 RiggingState& rigging);

} // namespace veltrano
