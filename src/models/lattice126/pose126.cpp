// Kinematics of crane type 126: the frames of the pose, the page points and
// page tables the drawers and clearance tests read, and the lift values
// derived from them (tip height, load radius, top of the hook's range).
#include "models/lattice126/model126.h"
#include "models/lattice_chains.h"

#include "geometry/angles.h"
#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/side_panels.h"
#include "models/kept_setup.h"
#include "models/lattice_inputs.h"
#include "scene/hoist_rules.h"

#include <cmath>

namespace veltrano {

Status PoseModel126(CraneTypeContext& c) {
    if (Status built = SetUpUnlessKept(c, &BuildModel126); !built) return built;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const PageOrigin& o = c.Origin;
    LatticeCranePoints& q = m.Lattice;
    const LatticeModelScalars& k = m.LatticeScalars;

    // The frames of the pose and the page points of the upper works, boom
    // head, jib and head sheaves.
    PoseLatticeFramesAndPoints(c);

    // The slewing centre on the page and the crawler plan boxes about it.
    PlaceCrawlerReferencePoints(pose, DS, o, m.ScaledDimensions, q);

    const ModelInputs in = ModelInputsOf(c);
    SetBuiltInPartVertices(in, lift.CrawlerExtension, m);

    SetHeadLinePoints(pose, DS, m);

    DeriveLatticeLiftValues(c, q, k.HookUnit);

    // Page tables of the crawler outline and the chains.
    const Point4& bp = q.BasePosition;
    PageTable<5>& cr = q.CrawlerPage;
    cr.X[0] = o.x + bp.x;
    cr.X[1] = cr.X[0] + k.CrawlerOffset - k.CrawlerLength / 2.0f;
    cr.X[2] = cr.X[1] + k.CrawlerLength;
    cr.X[3] = cr.X[1];
    cr.X[4] = cr.X[2];
    cr.Y[0] = o.y + bp.y;
    cr.Y[1] = cr.Y[0] + k.CrawlerHeight;
    cr.Y[2] = cr.Y[1];
    cr.Y[3] = cr.Y[2] + k.CrawlerHeight;
    cr.Y[4] = cr.Y[3];
    cr.Z[0] = o.z - bp.z;
    cr.Z[1] = cr.Z[0] - k.CrawlerInnerOffset;
    cr.Z[2] = cr.Z[1] - k.CrawlerTrackWidth;
    cr.Z[3] = cr.Z[0] + k.CrawlerInnerOffset;
    cr.Z[4] = cr.Z[3] + k.CrawlerTrackWidth;
    PutChainsOnPage(m.Matrices, o, q);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
