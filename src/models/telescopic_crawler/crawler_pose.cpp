#include "models/telescopic_crawler/crawler_pose.h"

#include "geometry/scaled_dimensions.h"
#include "geometry/wide_lanes.h"
#include "models/telescopic_crawler/dims226.h"

namespace veltrano {

void ScaleTelescopicCrawler(CraneTypeContext& c) {
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    const CranePose& pose = *c.Pose;
    const double DS = c.DrawingScale;
    auto U = [&](double feet) { return static_cast<float>(feet / DS); };
    m.Lattice.BasePosition =
        Point4{U(pose.CranePositionX), U(pose.CranePositionY), U(pose.CranePositionZ), 1.0f};
    // The outline width and the crawler extension go into the vector itself
    // before it is scaled, so the scaled vector carries them.
    if (Dims226(dv).BoomOutlineWidth() < 0.5f) dv[35] = 0.5f;
    if (c.Lift->CrawlerExtension > 0.0f) dv[4] = c.Lift->CrawlerExtension;
    ScaleDimensions(dv, DS, m.ScaledDimensions);
    const Dims226 d{m.ScaledDimensions};
    // The crawler records, as every crawler type writes them; this crane has
    // no built-in crawler part, whatever another crane left set.
    LatticeModelScalars& k = m.LatticeScalars;
    k.CrawlerLength = d.TrackLength();
    k.CrawlerHeight = d.TrackRadius();
    k.CrawlerInnerOffset = d.TrackInnerOffset();
    k.CrawlerTrackWidth = d.TrackWidth();
    k.CrawlerOffset = d.TrackCentreOffset();
    m.BuiltInPartOption = 0.0f;
    m.HasCarrier = false;
}

VELTRANO_WIDE_LANES void PoseTelescopicCrawler(CraneModelState& m, const Point4& C) {
    const Dims226 d{m.ScaledDimensions};
    LatticeCranePoints& q = m.Lattice;
    auto corner = [&](float x, float z) { return Point4{x, C.y, z, 1.0f}; };
    q.CrawlerBoxOneA = corner(C.x + d.CarbodyFront(), C.z + d.CarbodyHalfWidth());
    q.CrawlerBoxOneB = corner(C.x - d.CarbodyRear(), C.z - d.CarbodyHalfWidth());
    q.CrawlerBoxTwoA =
        corner(C.x - d.RearCrossBeamBehind() + d.CrossBeamWidth(), C.z - d.TrackInnerOffset());
    q.CrawlerBoxTwoB = corner(C.x - d.RearCrossBeamBehind(), C.z + d.TrackInnerOffset());
    q.CrawlerBoxThreeA =
        corner(C.x + d.FrontCrossBeamAhead() - d.CrossBeamWidth() - d.CrossBeamGap(),
               C.z - d.CarbodyMiddleHalfWidth());
    q.CrawlerBoxThreeB =
        corner(C.x - d.RearCrossBeamBehind() + d.CrossBeamWidth() + d.CrossBeamGap(),
               C.z + d.CarbodyMiddleHalfWidth());
    q.CrawlerBoxFourA = corner(C.x + d.FrontCrossBeamAhead(), C.z - d.TrackInnerOffset());
    q.CrawlerBoxFourB =
        corner(C.x + d.FrontCrossBeamAhead() - d.CrossBeamWidth(), C.z + d.TrackInnerOffset());

    // The track outline the crawler drawer builds the two tracks from.
    const LatticeModelScalars& k = m.LatticeScalars;
    PageTable<5>& cr = q.CrawlerPage;
    cr.X[0] = C.x;
    cr.X[1] = cr.X[0] + k.CrawlerOffset - k.CrawlerLength / 2.0f;
    cr.X[2] = cr.X[1] + k.CrawlerLength;
    cr.X[3] = cr.X[1];
    cr.X[4] = cr.X[2];
    cr.Y[0] = C.y;
    cr.Y[1] = cr.Y[0] + k.CrawlerHeight;
    cr.Y[2] = cr.Y[1];
    cr.Y[3] = cr.Y[2] + k.CrawlerHeight;
    cr.Y[4] = cr.Y[3];
    cr.Z[0] = C.z;
    cr.Z[1] = cr.Z[0] - k.CrawlerInnerOffset;
    cr.Z[2] = cr.Z[1] - k.CrawlerTrackWidth;
    cr.Z[3] = cr.Z[0] + k.CrawlerInnerOffset;
    cr.Z[4] = cr.Z[3] + k.CrawlerTrackWidth;
}

double CrawlerBaseRaise(const CraneLiftValues& lift) {
    return static_cast<double>(lift.BaseKind > 0 ? lift.PedestalHeight : 0.0f) +
           lift.MattingThickness;
}

} // namespace veltrano
