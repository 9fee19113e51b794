#include "cranedata/dimension_patches.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_types.h"
#include "geometry/crane_type_traits.h"

namespace veltrano {

namespace {
// Writes an existing entry; a vector too short for it is left as it is.
void Put(std::size_t entry, float value) {
    auto& dv = selectedCraneData().DimensionVector;
    if (entry >= 1 && entry < dv.size()) dv[entry] = value;
}
} // namespace

int CarrierBlockOffset(int t) {
    const CraneTypeTraits& traits = CraneTraitsOf(static_cast<std::int16_t>(t));
    return traits.Carrier ? traits.CarrierBlock : -1;
}

void StoreDimension4(float value) {
    if (CraneTraitsOf(craneChoice().CraneTypeCode).Crawler) Put(4, value);
}

void StoreDimension16(float value) {
    if (!(value > 0)) return;
    const auto t = craneChoice().CraneTypeCode;
    if (IsLatticeType(t))
        Put(16, value);
    else if (CraneTraitsOf(t).JibStrutAtEntry157)
        Put(157, value);
}

namespace {
// The types whose counterweight radii W and Y stand in entries 104 and 105.
bool IsSuperliftType(std::int16_t t) {
    return CraneTraitsOf(t).CounterweightRadiusParameters;
}
} // namespace

void StoreDimension104(float value) {
    if (value > 0 && IsSuperliftType(craneChoice().CraneTypeCode)) Put(104, value);
}

void StoreDimension105(float value) {
    if (value > 0 && IsSuperliftType(craneChoice().CraneTypeCode)) Put(105, value);
}

DataReport StoreCornerValuesReported(bool reload) {
    DataReport report;
    const auto& p = selectedCraneData().ConfigurationParameters;
    const float s1 = p.B + p.C + p.D + p.E;
    const float s2 = p.b + p.c + p.d + p.e;
    const int block = CarrierBlockOffset(craneChoice().CraneTypeCode);
    if (s1 > 0) {
        if (block >= 0) {
            Put(block + 43, p.B);
            Put(block + 53, p.C);
            Put(block + 63, p.D);
            Put(block + 73, p.E);
        }
    } else if (!(s2 > 0)) {
        if (reload) report.Append(LoadCraneFileReported().Report);
        return report;
    }
    if (s2 > 0 && block >= 0) {
        if (p.b != 0) Put(block + 42, p.b);
        if (p.c != 0) Put(block + 52, p.c);
        if (p.d != 0) Put(block + 62, p.d);
        if (p.e != 0) Put(block + 72, p.e);
    }
    return report;
}

bool HasExtendedDimensions(std::int16_t craneTypeCode, const std::vector<float>& dimensionVector) {
    const float n = dimensionVector.empty() ? 0 : dimensionVector[0];
    for (const std::int16_t count : CraneTraitsOf(craneTypeCode).ExtendedDimensionCounts)
        if (count != 0 && n == count) return true;
    return false;
}

bool HasExtendedDimensions() {
    const auto& cd = selectedCraneData();
    return HasExtendedDimensions(craneChoice().CraneTypeCode, cd.DimensionVector);
}

} // namespace veltrano
