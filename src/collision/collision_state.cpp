#include "collision/collision_state.h"

#include "collision/clearance_lines.h"

#include "geometry/angles.h"
#include "geometry/crane_pose.h"

#include "util/hash_mix.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace veltrano {

namespace {

// A check measures a few hundred parts; more than this many hulls kept in
// one check means the memo is not being told of new checks.
constexpr std::size_t kMostHullsKept = 8192;

} // namespace

static_assert(sizeof(Vec3) == 3 * sizeof(double), "a point's bytes are its three numbers");

std::size_t HullMemo::KeptHash::operator()(const std::string& key) const {
    std::uint64_t hash = 0;
    if (key.size() >= sizeof hash)
        std::memcpy(&hash, key.data() + key.size() - sizeof hash, sizeof hash);
    return static_cast<std::size_t>(hash);
}

const ConvexShape& HullMemo::Hull(const std::vector<Vec3>& points) {
    // Every hull asked for takes a place in the order, found or built.
    const std::size_t place = nextPlan_++;
    // The points' own bytes: equal keys are equal corners, bit for bit.
    std::string& key = probe_;
    key.assign(reinterpret_cast<const char*>(points.data()), points.size() * sizeof(Vec3));
    std::uint64_t hash = kHashMixStart;
    for (const Vec3& p : points)
        for (double d : {p.x, p.y, p.z})
            hash = MixHashWord(hash, std::bit_cast<std::uint64_t>(d));
    key.append(reinterpret_cast<const char*>(&hash), sizeof hash);
    if (auto it = current_.find(key); it != current_.end()) return it->second.shape;
    if (auto it = previous_.find(key); it != previous_.end()) {
        auto node = previous_.extract(it);
        return current_.insert(std::move(node)).position->second.shape;
    }
    // Too many for one check: the older hulls make way, those just handed
    // out (all in current_) a check later.
    if (current_.size() >= kMostHullsKept) {
        previous_ = std::move(current_);
        current_.clear();
    }
    Map::node_type node;
    if (place < spares_.size()) node = std::move(spares_[place]);
    if (node.empty()) {
        auto at = current_.emplace(key, Kept{}).first;
        BuildAt(place, points, at->second.shape);
        at->second.place = place;
        return at->second.shape;
    }
    node.key() = key;
    BuildAt(place, points, node.mapped().shape);
    node.mapped().place = place;
    return current_.insert(std::move(node)).position->second.shape;
}

void HullMemo::HullInto(const std::vector<Vec3>& points, ConvexShape& out) {
    BuildAt(nextPlan_++, points, out);
}

void HullMemo::BuildAt(std::size_t place, const std::vector<Vec3>& points, ConvexShape& out) {
    // The part as it stood at its place in the last check, carried into
    // its new pose where its faces still bound its points.
    if (place < kMostHullsKept) {
        if (plans_.size() <= place) plans_.resize(place + 1);
        ConvexShape::CarryInto(points, plans_[place], out);
    } else {
        ConvexShape::HullInto(points, nullptr, out);
    }
}

void HullMemo::NewCheck() {
    nextPlan_ = 0;
    // The hulls of the check before the last are let go, each kept for its
    // room at its place (one a place; the rest are dropped).
    while (!previous_.empty()) {
        auto node = previous_.extract(previous_.begin());
        const std::size_t place = node.mapped().place;
        if (place >= kMostHullsKept) continue;
        if (spares_.size() <= place) spares_.resize(place + 1);
        if (spares_[place].empty()) spares_[place] = std::move(node);
    }
    // The emptied map takes the current hulls' place, keeping its buckets.
    std::swap(previous_, current_);
}

void BeginCraneLists(CollisionState& s, int craneCount) {
    const std::size_t n = static_cast<std::size_t>(std::max(craneCount, 0)) + 1;
    // Each crane's solids become its spares, whole: the spares of the
    // check before, all taken over (or left over), are let go.
    const std::size_t lists = std::max(n, s.CranePartSolids.size());
    if (s.SpareCraneSolids.size() < lists) s.SpareCraneSolids.resize(lists);
    if (s.SpareCraneSolidCorners.size() < lists) s.SpareCraneSolidCorners.resize(lists);
    for (std::size_t k = 0; k < s.SpareCraneSolids.size(); ++k) {
        std::vector<ConvexShape>& spares = s.SpareCraneSolids[k];
        spares.clear();
        if (k < s.CranePartSolids.size()) std::swap(spares, s.CranePartSolids[k]);
        // Their corners with them, where they are in step (a list filled
        // by hand may hold solids only).
        std::vector<std::vector<Vec3>>& corners = s.SpareCraneSolidCorners[k];
        corners.clear();
        if (k < s.CranePartSolidCorners.size()) {
            std::swap(corners, s.CranePartSolidCorners[k]);
            if (corners.size() != spares.size()) corners.clear();
        }
    }
    s.CranePartSolidCorners.resize(n);
    for (auto& corners : s.CranePartSolidCorners)
        corners.clear();
    s.NextSpareCraneSolid.assign(s.SpareCraneSolids.size(), 0);
    s.CranePartSolids.resize(n);
    s.CranePartSolidRadii.resize(n);
    for (auto& radii : s.CranePartSolidRadii)
        radii.clear();
    s.CranePartSegments.resize(n);
    for (auto& segments : s.CranePartSegments)
        segments.assign(1, PartSegment{});
    s.CranePartSegmentRadii.resize(n);
    for (auto& radii : s.CranePartSegmentRadii)
        radii.assign(1, 0.0);
}

const ConvexShape& KeepCraneSolid(CollisionState& s, const ConvexShape& solid, double drawnRadius) {
    return KeepCraneSolid(s, s.TestedCraneIndex, solid, drawnRadius);
}

namespace {

// Crane k's kept solids with their radii and corners, one a solid (also
// where solids were kept before the others were).
struct KeptSolidLists {
    std::vector<ConvexShape>& solids;
    std::vector<double>& radii;
    std::vector<std::vector<Vec3>>& corners;
};

[[gnu::always_inline]] inline KeptSolidLists KeptSolidListsOf(CollisionState& s, std::size_t k) {
    if (s.CranePartSolids.size() <= k) s.CranePartSolids.resize(k + 1);
    if (s.CranePartSolidRadii.size() <= k) s.CranePartSolidRadii.resize(k + 1);
    if (s.CranePartSolidCorners.size() <= k) s.CranePartSolidCorners.resize(k + 1);
    KeptSolidLists l{s.CranePartSolids[k], s.CranePartSolidRadii[k], s.CranePartSolidCorners[k]};
    if (l.radii.size() != l.solids.size()) l.radii.resize(l.solids.size(), 0.0);
    if (l.corners.size() != l.solids.size()) l.corners.resize(l.solids.size());
    return l;
}

} // namespace

const ConvexShape& KeepCraneSolid(CollisionState& s, int crane, const ConvexShape& solid,
                                  double drawnRadius) {
    const auto k = static_cast<std::size_t>(std::max(0, crane));
    const KeptSolidLists lists = KeptSolidListsOf(s, k);
    auto& solids = lists.solids;
    lists.radii.push_back(drawnRadius);
    // A copy is the hull of no corners kept.
    lists.corners.emplace_back();
    if (k < s.SpareCraneSolids.size() && k < s.NextSpareCraneSolid.size()) {
        std::vector<ConvexShape>& spares = s.SpareCraneSolids[k];
        std::size_t& next = s.NextSpareCraneSolid[k];
        if (next < spares.size()) {
            ConvexShape& kept = solids.emplace_back(std::move(spares[next++]));
            kept = solid;
            return kept;
        }
    }
    return solids.emplace_back(solid);
}

const ConvexShape* KeepCraneHull(CollisionState& s, const std::vector<Vec3>& corners,
                                 bool measurableOnly) {
    const auto k = static_cast<std::size_t>(std::max<std::int16_t>(0, s.TestedCraneIndex));
    const KeptSolidLists lists = KeptSolidListsOf(s, k);
    auto& solids = lists.solids;
    auto& radii = lists.radii;
    auto& kept = lists.corners;
    ConvexShape* solid = nullptr;
    std::vector<Vec3>* of = nullptr;
    if (k < s.SpareCraneSolids.size() && k < s.NextSpareCraneSolid.size() &&
        s.NextSpareCraneSolid[k] < s.SpareCraneSolids[k].size()) {
        std::size_t& next = s.NextSpareCraneSolid[k];
        std::vector<std::vector<Vec3>>* spareCorners =
            k < s.SpareCraneSolidCorners.size() ? &s.SpareCraneSolidCorners[k] : nullptr;
        solid = &solids.emplace_back(std::move(s.SpareCraneSolids[k][next]));
        of = spareCorners && next < spareCorners->size()
                 ? &kept.emplace_back(std::move((*spareCorners)[next]))
                 : &kept.emplace_back();
        ++next;
    } else {
        solid = &solids.emplace_back();
        of = &kept.emplace_back();
    }
    // The same corners, bit for bit: the same hull.
    if (of->size() == corners.size() && !corners.empty() &&
        std::memcmp(of->data(), corners.data(), corners.size() * sizeof(Vec3)) == 0) {
        s.Hulls.SkipPlace();
    } else {
        s.Hulls.HullInto(corners, *solid);
        of->assign(corners.begin(), corners.end());
    }
    if (measurableOnly && !solid->measurable()) {
        solids.pop_back();
        kept.pop_back();
        return nullptr;
    }
    radii.push_back(0.0);
    return solid;
}

void KeepCraneSegmentInNewList(CollisionState& s, const PartSegment& segment, double drawnRadius) {
    const auto k = static_cast<std::size_t>(std::max<std::int16_t>(0, s.TestedCraneIndex));
    if (s.CranePartSegments.size() <= k) s.CranePartSegments.resize(k + 1, {PartSegment{}});
    if (s.CranePartSegmentRadii.size() <= k) s.CranePartSegmentRadii.resize(k + 1, {0.0});
    auto& segments = s.CranePartSegments[k];
    auto& radii = s.CranePartSegmentRadii[k];
    radii.resize(segments.size(), 0.0);
    segments.push_back(segment);
    radii.push_back(drawnRadius);
}

void ResetCraneResults(CollisionState& s) {
    s.DistCraneToObject = kNothingFound;
    s.DistLoadToObject = kNothingFound;
    s.DistBoomToLoad = kNothingFound;
    s.DistJibToLoad = kNothingFound;
}

void AddClearanceLine(CollisionState& s, const ViewState& view, const Point4& start,
                      const Point4& end, Rgb colour, float distance, bool showText) {
    auto& l = s.ClearanceLines;
    l.Starts.push_back(start);
    l.Ends.push_back(end);
    l.Colours.push_back(colour);
    l.Distances.push_back(showText ? distance : -1.0f);
    // The lines belong to the drawing they are measured in.
    l.Frame = ClearanceFrameOf(view);
}

float ClearanceFromDistance(float d, float r) {
    if (std::isnan(d)) return 0.0f;
    if (d < r) return 0.0f;
    const double q = static_cast<double>(d) * d - static_cast<double>(r) * r;
    return q > 0 ? static_cast<float>(std::sqrt(q)) : 0.0f;
}

float ClearanceOfDrawnPair(float d, float r, double drawnRadii) {
    const float rule = ClearanceFromDistance(d, r);
    if (!(drawnRadii > 0) || !(rule > 0)) return rule;
    const double surfaces = static_cast<double>(d) - drawnRadii;
    if (!(surfaces > 0)) return 0.0f;
    return std::min(rule, static_cast<float>(surfaces));
}

float DistanceOfDrawnPair(float d, float r, double drawnRadii) {
    if (!(drawnRadii > 0) || !(d > r)) return d;
    const double surfaces = static_cast<double>(d) - drawnRadii;
    const double rr = static_cast<double>(r) * r;
    if (!(surfaces > 0)) return r; // surfaces touching: a clearance of 0
    // The surfaces' gap is the nearer reading only where it lies below the
    // rule's; there the distance of that clearance is below d.
    if (!(surfaces * surfaces < static_cast<double>(d) * d - rr)) return d;
    return static_cast<float>(std::sqrt(surfaces * surfaces + rr));
}

double CollisionDistanceFor(float clearance, float r) {
    if (!(clearance >= 0)) return r; // a clearance that is no number: only overlaps
    return std::sqrt(static_cast<double>(clearance) * clearance + static_cast<double>(r) * r);
}

namespace {

void TurnAboutOrigin(Point4& p, const ViewState& v, double sign) {
    const double s = v.DrawingScale;
    const double x = (p.x - v.ViewOriginX) * s;
    const double z = (p.z - v.ViewOriginZ) * s;
    const double t = sign * DegToRad(v.JobsiteRotation);
    const double c = std::cos(t), n = std::sin(t);
    const double xr = x * c - z * n;
    const double zr = x * n + z * c;
    p.x = static_cast<float>(xr / s + v.ViewOriginX);
    p.z = static_cast<float>(zr / s + v.ViewOriginZ);
}

} // namespace

void SiteToView(Point4& p, const ViewState& v) {
    if (v.JobsiteRotation == 0) return;
    TurnAboutOrigin(p, v, 1.0);
}

void ViewToSite(Point4& p, const ViewState& v) {
    if (v.JobsiteRotation == 0) return;
    TurnAboutOrigin(p, v, -1.0);
}

std::array<float, 3> SlewCentreOf(float cranePositionX, float cranePositionY, float cranePositionZ,
                                  const ViewState& v) {
    Point4 c{static_cast<float>(cranePositionX / v.DrawingScale + v.ViewOriginX),
             static_cast<float>(cranePositionY / v.DrawingScale + v.ViewOriginY),
             static_cast<float>(cranePositionZ / v.DrawingScale + v.ViewOriginZ), 0};
    ViewToSite(c, v);
    return {c.x, c.y, c.z};
}

void ComputeSlewCentre(CollisionState& s, const CranePose& p, const ViewState& v) {
    s.SlewCentre = SlewCentreOf(p.CranePositionX, p.CranePositionY, p.CranePositionZ, v);
}

} // namespace veltrano
