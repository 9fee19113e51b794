// Leaving the job specification for a crane: the site, the crane's pose and
// the load it gives, and the hand-over file.
#include "cranedata/crane_choice.h"
#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "loads/rigged/rigged_load_build.h"
#include "loads/rigging_state.h"
#include "platform/folders.h"
#include "scene/hook_load.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/default_jobsite.h"
#include "site/site_list_helpers.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace veltrano {

DefaultJobsiteBuilt BuildDefaultJobsite(Crane& crane, bool fromResults, float setupDistance,
                                        std::int16_t baseKind, float& mattingThickness,
                                        RiggingState& rigging, bool writeFile,
                                        const std::array<bool, 12>& shownDimensions) {
    // The command's values, read once: the job, the site it replaces and the
    // program's lift-view values.
    const JobSpecification& job = jobSpec();
    SiteObjectsState& site = siteObjects();
    ProgramValues& pv = programValues();
    DefaultSiteInputs in;
    in.showDim = shownDimensions;
    in.setupDistance = setupDistance;
    const LoadValues& lv = pv.load;
    // Parts above 255 are full: the unset default (256 each) is white.
    auto part = [](std::int32_t v) { return std::clamp<int>(v, 0, 255); };
    in.groundColour = RgbColor(part(lv.GroundColorR), part(lv.GroundColorG), part(lv.GroundColorB));
    in.riggedLength = GetRiggedLoadLength(rigging, false);
    in.riggedWidth = GetRiggedLoadWidth(rigging, false);
    in.riggedHeight = GetRiggedLoadHeight(rigging);
    DefaultSite built = BuildDefaultSite(job, in);
    site.SiteObjects = std::move(built.site.SiteObjects);
    site.NextSiteObject = built.site.NextSiteObject;
    site.SelectedCount = 0;
    site.ShowTextLabels = true;
    DefaultJobsiteBuilt out;
    out.SetupDimensionIndex = built.SetupDimensionIndex;
    // The new site holds no rigged load: the current crane's is built again.
    // Its description was built before, so it builds as it did then.
    if (job.LoadType == loadtype::Custom && !rigging.RiggedLoadDimensions.empty())
        (void)BuildRiggedLoad(rigging, false);

    // The crane base.
    pv.view.MattingIsLattice = false;
    const float pedestal = std::isfinite(job.PedestalHeight) ? job.PedestalHeight : 0;
    const float matting = std::isfinite(job.MattingDistance) ? job.MattingDistance : 0;
    // A pedestal or tower base stands the crane on its height; a tower is
    // drawn as a lattice. Matting otherwise.
    const bool onPedestal = pedestal > 0 && baseKind > 0;
    mattingThickness = onPedestal ? pedestal : std::max(0.0f, matting);
    pv.view.MattingIsLattice = onPedestal && baseKind == 2;
    crane.CranePositionY = mattingThickness;
    pv.view.MattingVisible = true;

    // The crane at the setup distance, swung to the load.
    const float S = std::isfinite(in.setupDistance) ? in.setupDistance : 0;
    const float D = std::isfinite(job.LiftDepth) ? job.LiftDepth : 0;
    const float O = std::isfinite(job.LiftOffset) ? job.LiftOffset : 0;
    double theta = DirectionAngle(D + S, O);
    if (fromResults && O == 0) theta = 0;
    if (!fromResults) crane.CarrierAngle = 180;
    crane.CranePositionZ = 0;
    crane.CranePositionX = -S;
    crane.SwingAngle = static_cast<float>(180.0 - std::trunc(-theta * 180.0 / 3.141592654));

    // The load hangs on the hook at its height.
    HookLoadState& load = crane.Load;
    load.ShowBaseLoad = true;
    load.LoadAttached = 1;
    load.LoadAngle = 0;
    load.LoadShapeKind = job.LoadType == loadtype::Cylinder ? kCylinderLoad : 1;
    if (job.LoadType == loadtype::Cylinder) {
        load.LoadCylinderTable.Size() = job.LoadCylinderRadius;
        load.LoadCylinderTable.Height() = job.LoadHeight;
    } else {
        load.LoadBoxTable.Size() = job.BoxLoadLength;
        load.LoadBoxTable.Height() = job.LoadHeight;
        load.LoadBoxTable.Depth() = job.BoxLoadWidth;
    }
    crane.HookHeight = job.LoadHeight + job.LoadElevation;
    if (!fromResults && job.LoadType == loadtype::Custom)
        load.LoadAngle = rigging.LoadRotated90 ? 90.0f : 0.0f;

    if (!writeFile) return out;
    // The hand-over file, without the job specification.
    const std::filesystem::path folder = ProgramProjectsFolder();
    const std::filesystem::path file = folder / kJobSpecSiteFileName;
    // The file is a copy for the user; the lift view works from memory, so
    // without a job-file writer there is nothing to write and nothing lost.
    const JobSiteWriter& writer = jobSiteWriter();
    if (!writer) return out;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    Status st = writer(file, 1, false);
    if (!st)
        out.written = AppError{st.error().number,
                               file.string() + " could not be written: " + st.error().description};
    return out;
}

} // namespace veltrano
