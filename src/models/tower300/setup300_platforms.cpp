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

// Box part n (1 or 2): k + 2 near end, k + 3 bottom height, k + 4 twice the
// centre line's z, k + 5 length, k + 6 height, k + 7 width. A ridge flag of
// exactly 1 draws the top together onto the centre line.
void BoxPart(const TowerEntries& e, TowerPointSet& p, int n) {
    auto S = [&](int k) { return static_cast<double>(e.S(k)); };
    const int k = 120 + 10 * n;
    const std::size_t first = static_cast<std::size_t>(4 * n - 3);
    const double centre = S(k + 4) / 2;
    Rectangle(&p.BoxPartBottom[first], S(k + 3), S(k + 2), S(k + 5), centre, S(k + 7));
    Rectangle(&p.BoxPartTop[first], S(k + 3) + S(k + 6), S(k + 2), S(k + 5), centre, S(k + 7));
    if (e.D(k) == 1.0f)
        for (std::size_t i = 0; i < 4; ++i)
            p.BoxPartTop[first + i].z = static_cast<float>(centre);
}

// Railed platform n (1 to 4): k + 2 near end, k + 3 underside height, k + 4
// centre line z (not halved), k + 5 length, k + 6 deck box depth, k + 7
// width, k + 9 railing height above the deck. The colour codes and the end
// switch belong to the drawer.
void RailedPlatform(const TowerEntries& e, TowerPointSet& p, int n) {
    auto S = [&](int k) { return static_cast<double>(e.S(k)); };
    const int k = 150 + 10 * n;
    const std::size_t first = static_cast<std::size_t>(4 * n - 3);
    Rectangle(&p.RailedPlatformBase[first], S(k + 3), S(k + 2), S(k + 5), S(k + 4), S(k + 7));
    const float deck = static_cast<float>(S(k + 3) + S(k + 6));
    const float rail = static_cast<float>(S(k + 3) + S(k + 6) + S(k + 9));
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
