/*
 * Turns the rigged-load description held in a RiggingState into parts on the job site. Both public
 * build calls go through buildAndCommit, which gathers the description, has ComputeRiggedLoad work
 * out the parts, and only then changes the site and the state. The size setters write one text
 * entry with SetRiggedLoadDimension and build again, putting the old entries back when the build
 * fails.
 */
#include "loads/rigged/rigged_load_build.h"

#include "loads/rigged/feet_inches.h"
#include "loads/rigging_state.h"
#include "text/program_texts.h"
#include "util/number_text.h"

#include <cmath>

namespace veltrano {

Result<RiggedLoadDescription> CurrentRiggedLoadDescription(const RiggingState& r, bool fromImport) {
    RiggedLoadDescription d;
    d.RiggedLoadType = r.RiggedLoadType;
    d.RiggedLoadDimensions = r.RiggedLoadDimensions;
    d.HitchType = r.HitchType;
    d.HitchDims = r.HitchDims;
    d.KeepLowerSlingsStraight = r.KeepLowerSlingsStraight;
    d.Spreaders = SpreaderSetupFromItems(r.NumSpreaderBars, r.SpreaderBarItems);
    if (fromImport) {
        // The import's lists are applied over the set-up taken from the job items; a failure
        // returns before the site or the state is written.
        if (Status s = ApplyImportedSpreaders(r.ImportedSpreaders, r.ImportedSpreaderBar1,
                                              r.ImportedSpreaderBar2, d.Spreaders);
            !s)
            return s.error();
    }
    return d;
}

namespace {

// What a commit writes: the builder's whole result, or the layout's parts
// with the grey load colour.
enum class Commit { Build, Layout };

// The same level in each of the three low bytes: 150 + 38400 + 9830400 = 9868950.
constexpr std::int32_t kLayoutGrey = 150 | (150 << 8) | (150 << 16);

Status buildAndCommit(RiggingState& r, bool fromImport, Commit what) {
    auto description = CurrentRiggedLoadDescription(r, fromImport);
    if (!description) return description.error();
    auto build = ComputeRiggedLoad(*description);
    if (!build) return build.error();
    // An empty description counts as success and leaves the old parts standing.
    if (!build->Built) return {};
    RiggedLoadSite* site = riggedLoadSite();
    if (site == nullptr)
        return AppError{errnum::InvalidCall, ProgramText(ProgramTextId::RiggedLoadNoJobSite)};

    // The refusals all lie above this line, so a failed build leaves the site and r as they were.
    // The old parts go before the new ones are added, as a later removal would take both.
    RemoveRiggedLoadObjects(*site, site->CurrentCrane());
    for (const RiggedLoadPart& p : build->Parts)
        AddRiggedLoadPrimitive(*site, p.X1, p.Y1, p.Z1, p.X2, p.Y2, p.Z2, p.Red, p.Green, p.Blue,
                               p.TypeCode, p.LoadBody);
    const SpreaderSetup& s = description->Spreaders;
    r.Spreaders = s;
    r.NumSpreaderBars = s.NumSpreaderBars > 0 ? s.NumSpreaderBars : std::int16_t{0};
    // The items are rewritten from the imported set-up so that a later build without the import
    // flag starts from the same bars; with no bars they stay empty.
    if (fromImport) {
        r.SpreaderBarItems.clear();
        if (s.NumSpreaderBars > 0)
            r.SpreaderBarItems = SpreaderItemsFromSetup(s, r.KeepLowerSlingsStraight);
    }
    if (what == Commit::Layout) {
        site->SetLoadColor(kLayoutGrey);
        return {};
    }
    r.RiggedLoadPoints = build->Points;
    r.RiggedLoadRound = build->RiggedLoadRound;
    r.RiggedLoadStepped = build->RiggedLoadStepped;
    site->SetLoadHeight(build->LoadHeight);
    return {};
}

} // namespace

Status BuildRiggedLoad(RiggingState& rigging, bool fromImport) {
    return buildAndCommit(rigging, fromImport, Commit::Build);
}

Status BuildRiggingLayoutObjects(RiggingState& rigging, bool fromImport) {
    return buildAndCommit(rigging, fromImport, Commit::Layout);
}

Status SetRiggedLoadDimension(RiggingState& r, int which, float feet) {
    auto refuse = [](ProgramTextId why, std::initializer_list<std::string_view> args = {}) {
        return AppError{errnum::InvalidCall,
                        FillText(ProgramText(ProgramTextId::RiggedSizeNotChanged),
                                 {FillText(ProgramText(why), args)})};
    };
    if (!std::isfinite(feet) || !(feet > 0.0f))
        return refuse(ProgramTextId::RiggedSizeNotAboveZero);
    if (which < riggedextent::Length || which > riggedextent::Width)
        return refuse(ProgramTextId::RiggedNoSuchSize);
    const std::int16_t type = r.RiggedLoadType;
    std::size_t entry = 0; // 1-based
    double value = feet;
    using namespace riggedload;
    if ((type >= FirstBox && type <= LastBox) || (type >= ISection && type <= riggedload::Angle) ||
        type == SteppedBody || type == OffsetBox) {
        // These entry numbers must match the order in which the builder's readBody reads the
        // items; for these types length, height and width are 1, 2 and 3.
        entry = static_cast<std::size_t>(which);
    } else if (type == LyingCylinder || type == LyingCylinder2) {
        // Height and width are both the diameter, entry 2, for a cylinder lying along its length.
        entry = which == riggedextent::Length ? 1 : 2;
    } else if (type == UprightCylinder || type == CappedCylinder) {
        // Standing upright, length and width share the diameter in entry 1.
        entry = which == riggedextent::Height ? 2 : 1;
    } else if (type >= FirstBundle && type <= LastBundle) {
        entry = which == riggedextent::Length ? 1 : 2;
        if (which != riggedextent::Length) {
            if (r.RiggedLoadDimensions.size() < 3)
                return refuse(ProgramTextId::RiggedBundleCountMissing);
            const auto n = ParseNumber(r.RiggedLoadDimensions[2]);
            if (!n || *n != std::trunc(*n) || std::fabs(*n) > 32767.0)
                return refuse(ProgramTextId::RiggedBundleCountNotWhole,
                              {r.RiggedLoadDimensions[2]});
            // Reverses the builder, which multiplies the item diameter by the same factor: 6 feet
            // over 3 items across is stored as a diameter of 2 feet.
            value /= BundleItemsAcross(static_cast<std::int16_t>(*n));
        }
    } else {
        return refuse(ProgramTextId::RiggedTypeWithoutSize, {std::to_string(type)});
    }
    if (entry > r.RiggedLoadDimensions.size())
        return refuse(ProgramTextId::RiggedNoDescriptionEntry, {std::to_string(entry)});
    // Sizes are kept to whole inches: 5.3 becomes 5' 4''. A size under half an inch becomes 0'
    // 0'', which the builder refuses.
    r.RiggedLoadDimensions[entry - 1] = FormatFeetInches(value);
    return {};
}

namespace {

// One size edit: the entry changes and the load is built anew; when the
// build refuses the new size, the old entry comes back.
Status editAndBuild(RiggingState& r, int which, float feet) {
    // Kept to undo the edit: a refused build leaves the old parts on the site, and the entries
    // must go on describing them.
    const std::vector<std::string> before = r.RiggedLoadDimensions;
    if (Status s = SetRiggedLoadDimension(r, which, feet); !s) return s;
    Status built = BuildRiggedLoad(r, false);
    if (!built) r.RiggedLoadDimensions = before;
    return built;
}

} // namespace

Status SetRiggedLoadHeight(RiggingState& rigging, float feet) {
    return editAndBuild(rigging, riggedextent::Height, feet);
}

Status SetRiggedLoadLength(RiggingState& rigging, float feet, bool flag) {
    // With the load rotated and flag unset, a length edit goes to the width entry;
    // SetRiggedLoadWidth makes the opposite swap.
    const bool swap = rigging.LoadRotated90 && !flag;
    return editAndBuild(rigging, swap ? riggedextent::Width : riggedextent::Length, feet);
}

Status SetRiggedLoadWidth(RiggingState& rigging, float feet, bool flag) {
    const bool swap = rigging.LoadRotated90 && !flag;
    return editAndBuild(rigging, swap ? riggedextent::Length : riggedextent::Width, feet);
}

} // namespace veltrano
