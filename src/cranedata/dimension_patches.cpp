/*
 * Puts values of the configuration code into a crane's dimension vector, with the traits of the
 * crane type deciding which entry, if any, takes each one. Single values are written through Put;
 * the corner values go to the carrier block, or lead to a fresh read of the crane file when there
 * is nothing to patch.
 */
#include "cranedata/dimension_patches.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_types.h"
#include "geometry/crane_type_traits.h"

namespace veltrano {

namespace {
// Writes an existing entry; a vector too short for it is left as it is.
void Put(CraneData& data, std::size_t entry, float value) {
    auto& dv = data.DimensionVector;
    // Entry 0 holds the entry count that HasExtendedDimensions compares, so it is never
    // overwritten here.
    if (entry >= 1 && entry < dv.size()) dv[entry] = value;
}
} // namespace

int CarrierBlockOffset(int t) {
    const CraneTypeTraits& traits = CraneTraitsOf(static_cast<std::int16_t>(t));
    return traits.Carrier ? traits.CarrierBlock : -1;
}

void StoreDimension4(const CraneChoice& crane, CraneData& data, float value) {
    if (CraneTraitsOf(crane.CraneTypeCode).Crawler) Put(data, 4, value);
}

void StoreDimension16(const CraneChoice& crane, CraneData& data, float value) {
    // Put this way round, the test turns away NaN as well as zero and negative values.
    if (!(value > 0)) return;
    const auto t = crane.CraneTypeCode;
    if (IsLatticeType(t))
        Put(data, 16, value);
    else if (CraneTraitsOf(t).JibStrutAtEntry157)
        Put(data, 157, value);
}

namespace {
// The types whose counterweight radii W and Y stand in entries 104 and 105.
bool IsSuperliftType(std::int16_t t) {
    return CraneTraitsOf(t).CounterweightRadiusParameters;
}
} // namespace

void StoreDimension104(const CraneChoice& crane, CraneData& data, float value) {
    if (value > 0 && IsSuperliftType(crane.CraneTypeCode)) Put(data, 104, value);
}

void StoreDimension105(const CraneChoice& crane, CraneData& data, float value) {
    if (value > 0 && IsSuperliftType(crane.CraneTypeCode)) Put(data, 105, value);
}

DataReport StoreCornerValuesReported(const CraneFileParts& crane, bool reload) {
    DataReport report;
    CraneData& data = crane.Data;
    const auto& p = data.ConfigurationParameters;
    const float s1 = p.B + p.C + p.D + p.E;
    const float s2 = p.b + p.c + p.d + p.e;
    const int block = CarrierBlockOffset(crane.Choice.CraneTypeCode);
    if (s1 > 0) {
        if (block >= 0) {
            // All four extensions are written, zeros included. With a block at 100, B goes to
            // entry 143 and C to 153.
            Put(data, block + 43, p.B);
            Put(data, block + 53, p.C);
            Put(data, block + 63, p.D);
            Put(data, block + 73, p.E);
        }
    } else if (!(s2 > 0)) {
        // Nothing to patch: without `reload`, entries patched by an earlier call keep their
        // values.
        if (reload) report.Append(LoadCraneFileReported(crane).Report);
        return report;
    }
    if (s2 > 0 && block >= 0) {
        // Unlike an extension, an angle of 0 leaves its entry as it is. Angles are written even
        // when no extension is given.
        if (p.b != 0) Put(data, block + 42, p.b);
        if (p.c != 0) Put(data, block + 52, p.c);
        if (p.d != 0) Put(data, block + 62, p.d);
        if (p.e != 0) Put(data, block + 72, p.e);
    }
    return report;
}

bool HasExtendedDimensions(std::int16_t craneTypeCode, const std::vector<float>& dimensionVector) {
    const float n = dimensionVector.empty() ? 0 : dimensionVector[0];
    for (const std::int16_t count : CraneTraitsOf(craneTypeCode).ExtendedDimensionCounts)
        if (count != 0 && n == count) return true;
    return false;
}

} // namespace veltrano
