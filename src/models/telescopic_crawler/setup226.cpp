// Model set-up of crane type 226: the checks of its inputs, the dimension
// clamps, the scaled dimensions, the boom-angle limits, the telescoping of the
// sections, the five part matrices and every model point of the crane.
#include "models/telescopic_crawler/model226.h"

#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/scaled_dimensions.h"
#include "geometry/telescoping.h"
#include "models/telescopic_crawler/crawler_pose.h"
#include "models/telescopic_setup.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

// Everything the set-up reads, checked before anything is written, so that a
// crane that cannot be posed leaves no half-built model and no other crane's
// numbers mixed into its own.
Status CheckInputs(const CraneTypeContext& c) {
    const TelescopicModelCheck check{"The telescopic crawler crane (type 226)", kModel226LastEntry,
                                     kModel226DimensionEntries};
    if (Status s = CheckTelescopicModelInputs(c, check); !s) return s;
    if (!std::isfinite(c.Lift->CrawlerExtension))
        return PoseRefusal(check.CraneName, errnum::Overflow,
                           "the crawler extension distance is not a number.");
    return Status{};
}

} // namespace

Status BuildModel226(CraneTypeContext& c) {
    if (Status ok = InvalidUnlessChecked(c, CheckInputs(c)); !ok) return ok;
    CraneModelState& m = *c.Model;
    const CranePose& pose = *c.Pose;
    const double DS = c.DrawingScale;

    ScaleTelescopicCrawler(c);

    if (Result<float> jib = SetUpTelescopicBoom(c, kModel226Sections, true); !jib) {
        m.GeometryValid = false;
        return jib.error();
    }
    WriteCranePlacePoints(m, pose, DS);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
