// Kinematics of crane type 136: the frames of the pose, the page points and
// page tables the drawers and clearance tests read, the carrier's page marks
// and the lift values derived from them (tip height, load radius, top of the
// hook's range).
#include "models/lattice136_139/model136.h"
#include "models/lattice_chains.h"

#include "geometry/carrier_page_marks.h"
#include "geometry/crane_frames.h"
#include "geometry/model_inputs.h"
#include "models/kept_setup.h"
#include "models/lattice_inputs.h"

namespace veltrano {

Status PoseModel136(CraneTypeContext& c) {
    if (Status built = SetUpUnlessKept(c, &BuildModel136); !built) return built;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    const double DS = c.DrawingScale;
    const PageOrigin& o = c.Origin;
    LatticeCranePoints& q = m.Lattice;
    const LatticeModelScalars& k = m.LatticeScalars;

    // The frames of the pose and the page points of the upper works, boom
    // head, jib and head sheaves.
    PoseLatticeFramesAndPoints(c);

    // The slewing centre on the page.
    Point4& B = q.BasePositionPage;
    B = Point4{q.BasePosition.x + o.x, q.BasePosition.y + o.y, o.z - q.BasePosition.z, 1.0f};
    m.Points.CraneCentrePagePoint = B;
    // No crawlers: the crawler boxes and outline a crawler posed before left
    // in these records are not this crane's.
    for (Point4* p :
         {&q.CrawlerBoxOneA, &q.CrawlerBoxOneB, &q.CrawlerBoxTwoA, &q.CrawlerBoxTwoB,
          &q.CrawlerBoxThreeA, &q.CrawlerBoxThreeB, &q.CrawlerBoxFourA, &q.CrawlerBoxFourB})
        *p = Point4{};
    q.CrawlerPage = PageTable<5>{};
    q.CrawlerTrackCorners = {};

    SetHeadLinePoints(pose, DS, m);
    DeriveLatticeLiftValues(c, q, k.HookUnit);

    const ModelInputs in = ModelInputsOf(c);
    if (Status s = SetCarrierPageMarks(in, B, m); !s) {
        m.GeometryValid = false;
        return s;
    }
    PutChainsOnPage(m.Matrices, o, q);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
