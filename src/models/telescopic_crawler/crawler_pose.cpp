#include "models/telescopic_crawler/crawler_pose.h"

#include "geometry/scaled_dimensions.h"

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
    if (dv[35] < 0.5f) dv[35] = 0.5f;
    if (c.Lift->CrawlerExtension > 0.0f) dv[4] = c.Lift->CrawlerExtension;
    ScaleDimensions(dv, DS, m.ScaledDimensions);
    const std::vector<float>& sv = m.ScaledDimensions;
    // The crawler records, as every crawler type writes them; this crane has
    // no built-in crawler part, whatever another crane left set.
    LatticeModelScalars& k = m.LatticeScalars;
    k.CrawlerLength = sv[2];
    k.CrawlerHeight = sv[3];
    k.CrawlerInnerOffset = sv[4];
    k.CrawlerTrackWidth = sv[5];
    k.CrawlerOffset = sv[13];
    m.BuiltInPartOption = 0.0f;
    m.HasCarrier = false;
}

void PoseTelescopicCrawler(CraneModelState& m, const Point4& C) {
    const std::vector<float>& sv = m.ScaledDimensions;
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };
    LatticeCranePoints& q = m.Lattice;
    auto corner = [&](float x, float z) { return Point4{x, C.y, z, 1.0f}; };
    q.CrawlerBoxOneA = corner(C.x + S(54), C.z + S(56));
    q.CrawlerBoxOneB = corner(C.x - S(55), C.z - S(56));
    q.CrawlerBoxTwoA = corner(C.x - S(60) + S(58), C.z - S(4));
    q.CrawlerBoxTwoB = corner(C.x - S(60), C.z + S(4));
    q.CrawlerBoxThreeA = corner(C.x + S(61) - S(58) - S(59), C.z - S(57));
    q.CrawlerBoxThreeB = corner(C.x - S(60) + S(58) + S(59), C.z + S(57));
    q.CrawlerBoxFourA = corner(C.x + S(61), C.z - S(4));
    q.CrawlerBoxFourB = corner(C.x + S(61) - S(58), C.z + S(4));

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
