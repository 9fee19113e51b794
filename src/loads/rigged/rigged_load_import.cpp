/*
 * Imports a rigged load from a rigging export file into the rigging state, and asks the user for
 * that file. Both public entry points run the same chooser and differ only in the road they pass,
 * which decides whether layout objects are built, whether the site gets a custom load type and
 * whether a heavier load is reported. The import itself reads the file, checks a complete
 * description and its weights, and only then writes to the state.
 */
#include "loads/rigged/rigged_load_import.h"

#include "loads/rigged/rigged_load_build.h"
#include "loads/rigged/rigging_export.h"
#include "loads/rigged/rigging_weights.h"
#include "loads/rigging_state.h"
#include "platform/dialog_port.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_text.h"

#include <system_error>

namespace veltrano {

namespace {

AppError refused(const std::string& why) {
    return AppError{errnum::InvalidCall, why};
}

} // namespace

// Until the commit step r is only read, so a refusal before it leaves r as it was. A build that
// fails later puts r back from a copy.
Result<RiggingImportOutcome> ImportRiggingExportFile(const std::filesystem::path& path,
                                                     RiggingImportRoad road, RiggingState& r) {
    RiggedLoadSite* site = riggedLoadSite();
    if (site == nullptr) return refused(ProgramText(ProgramTextId::RiggedImportNoJobSite));
    auto record = ReadRiggingExport(path);
    if (!record) return record.error();
    const RiggingImport& in = *record;
    const std::string name = path.filename().string();
    if (!in.RiggedLoadType || in.RiggedLoadDimensions.empty())
        return refused(FillText(ProgramText(ProgramTextId::RiggingExportNoLoad), {name}));

    // The description as it will be committed, checked whole first.
    RiggedLoadDescription d;
    d.RiggedLoadType = *in.RiggedLoadType;
    d.RiggedLoadDimensions = in.RiggedLoadDimensions;
    // The present hitch stands in for a missing one, but this counts only when the set-up has
    // spreader bars: with none, the test further down refuses the file.
    d.HitchType = in.HitchType.value_or(r.HitchType);
    d.HitchDims = in.HitchDims;
    d.KeepLowerSlingsStraight =
        road == RiggingImportRoad::JobSpecification ? false : r.KeepLowerSlingsStraight;
    // The present bars are the starting point, and the file's spreader values are applied to them.
    // The bar count is therefore tested only after that step.
    d.Spreaders = SpreaderSetupFromItems(r.NumSpreaderBars, r.SpreaderBarItems);
    if (Status s = ApplyImportedSpreaders(in.ImportedSpreaders, in.ImportedSpreaderBar1,
                                          in.ImportedSpreaderBar2, d.Spreaders);
        !s)
        return refused(FillText(ProgramText(ProgramTextId::RiggingExportNotImported),
                                {name, s.error().description}));
    if (d.Spreaders.NumSpreaderBars <= 0 && !in.HitchType)
        return refused(FillText(ProgramText(ProgramTextId::RiggingExportNoHitch), {name}));
    // A trial run: only its error is used here. The build that counts is made from r after the
    // commit.
    auto build = ComputeRiggedLoad(d);
    if (!build)
        return refused(FillText(ProgramText(ProgramTextId::RiggingExportNotImported),
                                {name, build.error().description}));
    auto weights = ComputeImportedRiggingWeights(in.gcRigLegend1, d.Spreaders);
    if (!weights)
        return refused(FillText(ProgramText(ProgramTextId::RiggingExportWeightsRefused),
                                {name, weights.error().description}));

    // Commit.
    const RiggingState kept = r;
    RiggingImportOutcome out;
    // Must be read before r is overwritten, or the old weight would be lost for the comparison.
    out.PreviousGrossWeight = site->GrossLoadWeight(r);
    r.RiggedLoadDimensions = in.RiggedLoadDimensions;
    r.HitchDims = in.HitchDims;
    r.HitchParamNames = in.HitchParamNames;
    r.gcRigLegend1 = in.gcRigLegend1;
    r.ImportedSpreaders = in.ImportedSpreaders;
    r.ImportedSpreaderBar1 = in.ImportedSpreaderBar1;
    r.ImportedSpreaderBar2 = in.ImportedSpreaderBar2;
    r.RiggedLoadType = d.RiggedLoadType;
    r.HitchType = d.HitchType;
    r.KeepLowerSlingsStraight = d.KeepLowerSlingsStraight;
    Status built = BuildRiggedLoad(r, true);
    // Runs only when the first build succeeded, so one check below covers both.
    if (built && road == RiggingImportRoad::LiftView) built = BuildRiggingLayoutObjects(r, true);
    if (!built) {
        r = kept;
        return built.error();
    }
    if (road == RiggingImportRoad::JobSpecification) site->SetCustomLoadType();
    ApplyImportedRiggingWeights(*weights, *site, r);
    out.Notes = weights->Notes;
    r.RiggedLoadOn = true;
    site->ShowRiggedLoad();
    // Read last, once the imported weights are applied and the load is switched on.
    out.GrossWeight = site->GrossLoadWeight(r);
    return out;
}

std::string RiggingExportStartFolder() {
    const SettingValue v =
        AppRegistry().GetSetting("Slingwise", "ProjectExport", "DirName", SettingValue{});
    if (v.IsText()) {
        const std::string folder = std::get<std::string>(v.v);
        std::error_code ec;
        // The error_code form reports a failed lookup as false instead of throwing, so an
        // unreachable folder falls through to ProjectDir.
        if (!folder.empty() && std::filesystem::is_directory(folder, ec)) return folder;
    }
    return prefs().ProjectDir;
}

// Takes pounds and gives the new weight first. With metric units 10000 pounds becomes 4.536 before
// formatting. The caller decides whether the load is heavier.
std::string HeavierLoadMessage(float previousPounds, float newPounds) {
    const bool metric = prefs().MetricUnits != 0;
    const double f = metric ? 0.0004536 : 1.0;
    const std::string unit = UIText(metric ? 169 : 168);
    return UIText(1391) + FormatWeight(static_cast<float>(newPounds * f)) + " " + unit +
           UIText(1392) + FormatWeight(static_cast<float>(previousPounds * f)) + " " + unit +
           ".\r\n\r\n" + UIText(1393);
}

namespace {

bool importByChoice(RiggingImportRoad road, RiggingState& rigging) {
    FileDialogRequest request;
    request.title = "Import Load";
    request.filter = "Rigging project exports|*.txt";
    request.initialFolder = RiggingExportStartFolder();
    const auto chosen = dialogs().OpenFileName(request);
    // A cancelled or blank choice returns false without a message, while a refused file shows its
    // reason first.
    if (!chosen || TrimBlanks(*chosen).empty()) return false;
    auto outcome = ImportRiggingExportFile(TrimBlanks(*chosen), road, rigging);
    if (!outcome) {
        MsgBox(outcome.error().description, mb::Exclamation);
        return false;
    }
    std::string notes;
    for (const auto& n : outcome->Notes)
        notes += (notes.empty() ? "" : "\r\n") + n;
    if (!notes.empty()) MsgBox(notes, mb::Information);
    // Equal weights give no message. The import is already committed here, so the box only
    // informs.
    if (road == RiggingImportRoad::LiftView && outcome->GrossWeight > outcome->PreviousGrossWeight)
        MsgBox(HeavierLoadMessage(outcome->PreviousGrossWeight, outcome->GrossWeight), mb::OKOnly);
    return true;
}

} // namespace

bool ImportRiggedLoad(RiggingState& rigging) {
    return importByChoice(RiggingImportRoad::LiftView, rigging);
}

bool ImportRiggedLoadForJobSpec(RiggingState& rigging) {
    return importByChoice(RiggingImportRoad::JobSpecification, rigging);
}

} // namespace veltrano
