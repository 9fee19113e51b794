// The configurable parts on the counter-jib side of the slewing frame: two
// box parts (entries 130 to 149) and four railed platforms (160 to 199),
// each wholly given by its block of ten entries.
#include "models/tower300/tower_entries.h"

namespace veltrano {

namespace {

Point4 P(double x, double y, double z) {
    return Point4{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 1.0f};
}

// The four corners of a rectangle at height x: far end -z, near end -z,
// near end +z, far end +z. A negative length or width keeps this order, so
// the corners then run the other way round.
void Rectangle(Point4* c, double x, double nearY, double length, double centreZ, double width) {
    const double farY = nearY + length;
    c[0] = P(x, farY, centreZ - width / 2);
    c[1] = P(x, nearY, centreZ - width / 2);
    c[2] = P(x, nearY, centreZ + width / 2);
    c[3] = P(x, farY, centreZ + width / 2);
}

// Box part n (1 or 2): a ridge flag of exactly 1 draws the top together
// onto the centre line (the entries hold twice its z).
void BoxPart(const TowerEntries& e, TowerPointSet& p, int n) {
    const auto d = e.ScaledWide();
    const std::size_t first = static_cast<std::size_t>(4 * n - 3);
    const double centre = d.BoxPartTwiceCentreZ(n) / 2;
    Rectangle(&p.BoxPartBottom[first], d.BoxPartBottom(n), d.BoxPartNearY(n), d.BoxPartLength(n),
              centre, d.BoxPartWidth(n));
    Rectangle(&p.BoxPartTop[first], d.BoxPartBottom(n) + d.BoxPartHeight(n), d.BoxPartNearY(n),
              d.BoxPartLength(n), centre, d.BoxPartWidth(n));
    if (e.Feet().BoxPartRidgeFlag(n) == 1.0f)
        for (std::size_t i = 0; i < 4; ++i)
            p.BoxPartTop[first + i].z = static_cast<float>(centre);
}

// Railed platform n (1 to 4): its base, deck and rail tops (the centre
// line's z not halved). The colour codes and the end switch belong to the
// drawer.
void RailedPlatform(const TowerEntries& e, TowerPointSet& p, int n) {
    const auto d = e.ScaledWide();
    const std::size_t first = static_cast<std::size_t>(4 * n - 3);
    Rectangle(&p.RailedPlatformBase[first], d.RailedPlatformBottom(n), d.RailedPlatformNearY(n),
              d.RailedPlatformLength(n), d.RailedPlatformCentreZ(n), d.RailedPlatformWidth(n));
    const float deck = static_cast<float>(d.RailedPlatformBottom(n) + d.RailedPlatformBoxDepth(n));
    const float rail = static_cast<float>(d.RailedPlatformBottom(n) + d.RailedPlatformBoxDepth(n) +
                                          d.RailedPlatformRailHeight(n));
    for (std::size_t i = first; i < first + 4; ++i) {
        p.RailedPlatformDeck[i] = p.RailedPlatformBase[i];
        p.RailedPlatformDeck[i].x = deck;
        p.RailedPlatformRailTop[i] = p.RailedPlatformBase[i];
        p.RailedPlatformRailTop[i].x = rail;
    }
}

} // namespace

void SetUpBoxPartsAndFirstPlatform(const TowerEntries& e, TowerPointSet& p) {
    BoxPart(e, p, 1);
    BoxPart(e, p, 2);
    RailedPlatform(e, p, 1);
}

void SetUpRailedPlatforms(const TowerEntries& e, TowerPointSet& p) {
    for (int n = 2; n <= 4; ++n)
        RailedPlatform(e, p, n);
}

} // namespace veltrano
