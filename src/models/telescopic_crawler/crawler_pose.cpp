#include "models/telescopic_crawler/crawler_pose.h"

namespace veltrano {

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

} // namespace veltrano
