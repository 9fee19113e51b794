/*
 * Works out a crane's tail reach R and base extent E from its dimension entries, its configuration
 * code and, for a tower crane, its pose, and tests that reach against the site's rear obstruction.
 * ComputeCraneExtent loads the configuration if needed, ComputeExtentValues writes the code's
 * radii into the dimensions, ExtentValuesFor applies the rule of the crane type, and
 * ExtentValueFor picks the number the caller asked for. Load and radii come first because the
 * rules read the dimension vector as it then stands. A query can therefore change the crane's
 * record.
 */
#include "cranedata/crane_extent.h"

#include "cranedata/chart_lookups.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/crane_site_link.h"
#include "cranedata/dimension_patches.h"
#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "geometry/crane_type_traits.h"
#include "geometry/view_state.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

// Dimension entry k, noting when the vector does not reach it.
struct Dims {
    // Both members are references: the vector must outlive the reader, and a failed lookup clears
    // the Complete flag of the result being built. Index 0 holds the count, so asking for it
    // counts as missing too.
    const std::vector<float>& v;
    bool& complete;
    float operator[](int k) const {
        if (k >= 1 && static_cast<std::size_t>(k) < v.size()) return v[static_cast<std::size_t>(k)];
        complete = false;
        return 0;
    }
};

float Max3(float a, float b, float c) {
    return std::max(a, std::max(b, c));
}

} // namespace

// Not read-only: for types with counterweight radii the dimensions in cd are updated first, since
// the rules then read entries 104 and 105 through the pointer handed over in the inputs.
CraneExtents ComputeExtentValues(const CraneChoice& crane, CraneData& cd,
                                 const TowerExtentPose& tower) {
    const auto& p = cd.ConfigurationParameters;
    const std::int16_t type = crane.CraneTypeCode;
    if (CraneTraitsOf(type).CounterweightRadiusParameters) {
        StoreDimension104(crane, cd, p.W);
        StoreDimension105(crane, cd, p.Y);
    }
    ExtentInputs in;
    in.TypeCode = type;
    in.Dimensions = &cd.DimensionVector;
    in.Parameters = p;
    in.WorkingArea = cd.WorkingArea;
    in.Tower = tower;
    return ExtentValuesFor(in);
}

CraneExtents ComputeExtentValues(const ExtentCrane& crane) {
    const CraneFileParts& parts = crane.Crane;
    return ComputeExtentValues(parts.Choice, parts.Data,
                               TowerExtentPoseOf(parts.Pose, parts.Choice, crane.JobsiteRotation));
}

TowerExtentPose TowerExtentPoseOf(const CranePose& ps, const CraneChoice& crane,
                                  float jobsiteRotation) {
    // Filled by position, and the target's fields are all floats, so a changed order in
    // TowerExtentPose would compile and silently mix angles with lengths.
    return {ps.CarrierAngle,        ps.SwingAngle,        ps.BoomAngle,
            jobsiteRotation,        crane.FixedJibLength, crane.FixedJibOffset,
            crane.LuffingJibLength, crane.LuffingOffset};
}

void PatchSuperliftDimensions(std::int16_t type, const ConfigurationValues& p,
                              std::vector<float>& dv) {
    if (!CraneTraitsOf(type).CounterweightRadiusParameters) return;
    // The size must exceed the index because element 0 is the count. A vector too short is not
    // lengthened, and a radius of 0 leaves the entry as it was.
    if (p.W > 0 && dv.size() > 104) dv[104] = p.W;
    if (p.Y > 0 && dv.size() > 105) dv[105] = p.Y;
}

CraneExtents ExtentValuesFor(const ExtentInputs& in) {
    // Stands in for absent dimensions: with one element each lookup fails, so a rule that reads an
    // entry ends with Complete false.
    static const std::vector<float> kNone{0.0f};
    const auto& p = in.Parameters;
    CraneExtents x;
    const ExtentRule rule = CraneTraitsOf(in.TypeCode).Extent;
    Dims D{in.Dimensions ? *in.Dimensions : kNone, x.Complete};
    auto& R = x.R;
    auto& E = x.E;
    const std::string area = ToLowerAscii(in.WorkingArea);
    const bool onTires =
        area.find("tires") != std::string::npos || area.find("pick") != std::string::npos;
    // Half of entry b + 47 plus an allowance, where b is the offset of the crane kind's block of
    // entries. The code's values win when B is above 0. On tires with entry 47 at 20 and entry 3
    // at 2, the result is 10 + 1 + 0.2 = 11.2. The branches not taken read nothing, so their
    // missing entries do not clear Complete.
    auto padExtent = [&](int b) {
        float pad;
        if (p.B > 0)
            pad = std::max(std::max(p.B, p.C), std::max(p.D, p.E));
        else if (onTires)
            pad = D[b + 3] / 2 + 0.2f;
        else
            pad = std::max(std::max(D[b + 43], D[b + 53]), std::max(D[b + 63], D[b + 73]));
        return D[b + 47] / 2 + pad;
    };
    switch (rule) {
    case ExtentRule::CrawlerTracks: {
        float t = D[29];
        // Entry 33 counts toward the tail only when negative, by its size: with entry 29 at 12 and
        // entry 33 at -14 the reach is 14.
        if (D[33] < 0 && -D[33] > t) t = -D[33];
        R[1] = R[2] = t;
        R[3] = std::max(D[29], D[4] + D[5]);
        if (D[33] < 0) R[3] = std::max(R[3], -D[33]);
        E[1] = D[2] / 2 + D[13] + D[3];
        E[2] = D[2] / 2 - D[13] + D[3];
        E[3] = D[4] + D[5];
        // The further entries are read only in this case, so a vector without them stays complete
        // when S is below 1.
        if (p.S >= 1) {
            E[1] = Max3(E[1], D[33], D[39]);
            E[2] = std::max(E[2], D[29]);
            E[3] = std::max(std::max(E[3], D[41] + D[42]), std::max(D[9], D[31]));
        }
        break;
    }
    case ExtentRule::CrawlerSuperlift:
    case ExtentRule::CarrierSuperlift: {
        float q = D[104];
        // With entry 113 set, the reach may grow beyond entry 104. For entry 104 at 30, 105 at 35,
        // 111 at 8 and 125 at 0, f is 9 and a is 35, so q becomes 44. An entry 105 of 1 or less
        // gives way to entry 104.
        if (D[113] != 0) {
            const float a = D[105] > 1 ? D[105] : D[104];
            const float f = D[125] > D[111] ? std::max(D[124] * 2 + D[111], D[125]) : D[111] + 1;
            if (f + a > D[104]) q = f + a;
        }
        R[1] = R[2] = R[3] = q;
        if (rule == ExtentRule::CrawlerSuperlift) {
            E[1] = D[2] / 2 + D[13] + D[3];
            E[2] = D[2] / 2 - D[13] + D[3];
            E[3] = D[4] + D[5];
            // A base extent that came out as exactly 0 takes the tail reach instead.
            for (int m = 1; m <= 3; ++m)
                if (E[m] == 0) E[m] = q;
        } else {
            E[1] = std::max(D[233], D[202]);
            E[2] = D[201] - D[202];
            E[3] = padExtent(200);
        }
        break;
    }
    case ExtentRule::CounterweightRing:
        R[1] = R[2] = R[3] = D[133];
        E[1] = E[2] = E[3] = D[121] / 2;
        break;
    case ExtentRule::LatticeCarrier: {
        const float pad = padExtent(100);
        E[1] = std::max(D[133], D[102]);
        E[2] = D[101] - D[102];
        E[3] = pad;
        R[1] = std::max(D[101] - D[102], D[29]);
        // Uses the E[1] set above, so the extents must be assigned before this line.
        R[2] = std::max(D[29], E[1]);
        R[3] = std::max(pad, D[29]);
        break;
    }
    case ExtentRule::TelescopicCarrier: {
        const float pad = padExtent(0);
        // Raises v to the size of the entries lying on the negative side, and never lowers it.
        // With entry 6 at -3 and entry 7 at -8 the first part gives at least 11; of entries 31 and
        // 33 the lower negative one is then compared.
        auto rearRules = [&](float v) {
            if (D[6] >= 0 && -D[7] > v) v = -D[7];
            if (D[6] < 0 && -(D[6] + D[7]) > v) v = -(D[6] + D[7]);
            int k = 0;
            if (D[31] < 0 && D[31] < D[33])
                k = 31;
            else if (D[33] < 0 && D[33] < D[31])
                k = 33;
            if (k != 0 && -D[k] > v) v = -D[k];
            return v;
        };
        R[2] = std::max(Max3(D[100], D[105], D[33]), std::max(D[2], D[6] + D[7]));
        R[1] = rearRules(Max3(D[100], D[105], D[1] - D[2]));
        R[3] = Max3(D[100], D[105], pad);
        E[1] = Max3(D[33], D[2], D[6] + D[7]);
        E[2] = rearRules(D[1] - D[2]);
        E[3] = pad;
        break;
    }
    case ExtentRule::Tower: {
        const auto& ps = in.Tower;
        const double theta =
            DegToRad(WrapAngle360(ps.CarrierAngle - ps.JobsiteRotation + ps.SwingAngle));
        // The horizontal reach of the jibs from the tower, with the angles in degrees. With entry
        // 72 at 5, a fixed jib of 100 at a boom angle of 60, no offset and no luffing jib, j is 5
        // + 50 = 55.
        const double j =
            D[72] + ps.FixedJibLength * std::cos(DegToRad(ps.BoomAngle - ps.FixedJibOffset)) +
            ps.LuffingJibLength *
                std::sin(DegToRad(ps.BoomAngle - ps.FixedJibOffset + ps.LuffingOffset));
        float a = static_cast<float>((D[142] + D[145]) * std::cos(theta));
        float f = static_cast<float>(j * std::cos(theta));
        // Turned past a right angle, front and rear change places. At theta 180 with j at 55 and
        // entries 142 and 145 summing to 20, f is -55 and a is -20, which become f = 20 and a =
        // 55.
        if (a < 0 && f < 0) {
            const float na = std::fabs(f), nf = std::fabs(a);
            a = na;
            f = nf;
        }
        const float g = static_cast<float>(j * std::fabs(std::sin(theta)));
        R[1] = f;
        R[2] = a;
        R[3] = MaxOf2(g, D[12] / 2);
        E[1] = f;
        E[2] = a;
        E[3] = R[3];
        break;
    }
    case ExtentRule::None:
        break;
    }
    return x;
}

namespace {

std::int16_t ChooseMode(const CraneExtents& x, float room, const CraneSiteValues& site, int code,
                        const std::string& configFile) {
    return ChooseExtentMode(x, room, site.SetupDistance, code, configFile,
                            site.RearObstructionDistance, site.OptimizeRearClearance);
}

} // namespace

std::int16_t StandardExtentMode(const std::string& configFile) {
    return ToLowerAscii(configFile).find("rt") != std::string::npos ? 1 : 2;
}

// Derives the standard direction from the file name, then calls the inline overload, which is
// selected by the type of that argument.
std::int16_t ChooseExtentMode(const CraneExtents& x, float room, float setup, int code,
                              const std::string& configFile, float rearObstructionDistance,
                              bool optimize) {
    return ChooseExtentMode(x, room, setup, code, StandardExtentMode(configFile),
                            rearObstructionDistance, optimize);
}

float ComputeCraneExtent(ExtentUse use, std::string& configFile, float& room, std::int16_t& mode,
                         float& baseExtent, bool useMode, DataReport& report) {
    const ExtentCrane crane{SelectedCraneFileParts(), craneData(),
                            static_cast<float>(view().JobsiteRotation)};
    return ComputeCraneExtent(crane, use, configFile, room, mode, baseExtent, useMode, report);
}

float ComputeCraneExtent(const ExtentCrane& crane, ExtentUse use, std::string& configFile,
                         float& room, std::int16_t& mode, float& baseExtent, bool useMode,
                         DataReport& report) {
    CraneChoice& choice = crane.Crane.Choice;
    // A direction given by the caller survives only for DrawingOrder, or for SiteDrawing of a
    // tower crane; otherwise it is cleared before use.
    if (use != ExtentUse::DrawingOrder) {
        if (use != ExtentUse::SiteDrawing || !CraneTraitsOf(choice.CraneTypeCode).Tower) mode = 0;
    }
    baseExtent = 0;
    const CraneSiteValues site = ReadCraneSiteValues();
    // Loading must precede the extents, which read the dimensions it fills. It is skipped when the
    // search's last evaluated file has the same name.
    if (configFile != site.EvaluatedCraneFile) {
        choice.CurrentCraneFile = configFile;
        FindCraneListIndex(crane.Folder, choice.CurrentCraneFile);
        report.Append(LoadCraneFileReported(crane.Crane).Report);
    }
    const CraneExtents x = ComputeExtentValues(crane);
    return ExtentValueFor(use, x, CraneTraitsOf(choice.CraneTypeCode).Tower, mode, room, site,
                          GetWorkingArea(crane.Crane.Data), configFile, useMode, baseExtent);
}

float ExtentValueFor(ExtentUse use, const CraneExtents& x, bool tower, std::int16_t& mode,
                     float room, const CraneSiteValues& site, int workingAreaCode,
                     const std::string& configFile, bool useMode, float& baseExtent) {
    const auto& R = x.R;
    const auto& E = x.E;
    switch (use) {
    case ExtentUse::DrawingOrder:
        // This numbering differs from the index of E: mode 2 means the side and reads E[3], mode 3
        // the rear and reads E[2].
        switch (mode) {
        case 1:
            return E[1];
        case 2:
            return E[3];
        case 3:
            return E[2];
        default:
            return Max3(E[2], E[3], E[1]);
        }
    case ExtentUse::TailSwing:
        return tower ? R[2] : Max3(R[1], R[3], R[2]);
    case ExtentUse::WorkingDirection:
        mode = ChooseMode(x, room, site, workingAreaCode, configFile);
        // ChooseExtentMode yields 1, 2 or 3, so the mode can index E and R directly, but it must
        // be chosen first.
        baseExtent = E[mode];
        return R[mode];
    case ExtentUse::Plain:
    case ExtentUse::SiteDrawing:
        break;
    }
    if (!useMode) return 0;
    // The range test matters because mode may be 0, as ComputeCraneExtent leaves it for Plain; the
    // largest extent is then returned.
    if (tower && mode >= 1 && mode <= 3) return E[mode];
    return Max3(E[2], E[3], E[1]);
}

float CheckRearClearance(const ExtentCrane& crane, float value, bool enabled,
                         std::string& configFile) {
    const CraneSiteValues site = ReadCraneSiteValues();
    // Without a positive value, a known obstruction or the check being enabled, the value passes
    // through and no configuration is loaded.
    if (value <= 0 || site.RearObstructionDistance <= 0 || !enabled) return value;
    const float setup = site.SetupDistance;
    float room = site.RearObstructionDistance - site.RearClearance - setup;
    std::int16_t mode = 0;
    float baseExtent = 0;
    const float tail = ComputeCraneExtent(crane, ExtentUse::WorkingDirection, configFile, room,
                                          mode, baseExtent, false);
    // Without the dimensions the tail reach is unknown: the configuration is
    // not taken as clear of the obstruction.
    if (!ComputeExtentValues(crane).Complete) return 0;
    // With the obstruction at 20, a clearance of 2 and a setup of 5, a tail of 13 gives 18 and
    // keeps the value, 14 gives 19 and returns -1, and 15 gives 20 and returns 0.
    const float reach = setup + tail;
    if (reach > site.RearObstructionDistance - site.RearClearance)
        return tail + setup >= site.RearObstructionDistance ? 0 : -1;
    return value;
}

} // namespace veltrano
