#pragma once
// Measuring a crane part, hoist line or load against the job site. Each
// object is measured once, exactly, with the clearance kernel; the distance
// then goes where the part under test sends it (crane, load or boom-to-load
// result) and lowers the running minima. Objects are visited 1 ..
// NextSiteObject - 1 in order and every comparison is strict, so on a tie
// the lower index wins. An object within the clearance is drawn again as
// colliding; a part within the clearance is drawn in the part colour.
//
// The pre-filter (a tree of object bounds, kept while the objects do not
// change) leaves out only objects whose bounds lie farther than both what
// they could lower and the collision distance, so the results are those of
// measuring every object.
#include "collision/clearance_kernel.h"
#include "collision/colliding_drawings.h"
#include "collision/collision_state.h"
#include "collision/site_solids.h"
#include "geometry/view_state.h"
#include "scene/drawing_target.h"
#include "settings/program_values.h"
#include "site/site_objects.h"
#include "util/app_error.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace veltrano {

struct Crane;

// What a measurement reads besides the crane and the site: filled from a
// crane's record and its view by MeasureInputsOf, or by hand in tests.
struct MeasureInputs {
    ViewState view;
    float CollisionClearance = 0;
    float CollisionObjectMargin = 0;
    std::int16_t CraneCount = 1;
    bool RiggedLoadOn = false;
    bool ShowBaseLoad = true;
    std::int16_t LoadAttached = 1;
    bool BoomJibOnly = false;
    Rgb CollidingPartColor = RgbColor(0, 0, 255);
    Rgb CollidingObjectColor = RgbColor(255, 255, 0);
    std::int32_t CollidingObjectWidth = 3;
    // The lift view's picture: colliding parts and objects are drawn there.
    DrawingTarget* target = nullptr;
    bool UsePrefilter = true;
};

// The inputs of measuring `measured` (its load flags and Boom / Jib Only)
// from the values handed in: the view the crane is drawn in, the collision
// values and the number of cranes on its site.
MeasureInputs MeasureInputsOf(const Crane& measured, const ViewState& view,
                              const CollisionValues& collision, int craneCount,
                              DrawingTarget* liftView);

// The change between a view's drawing units and the site frame the solids
// are kept in: drawing units at scale 1 about the site's origin, which are
// feet with the depth negated (x, y, -z).
struct SiteFrame {
    double scale = 1;
    Vec3 origin;
    explicit SiteFrame(const ViewState& v)
        : scale(v.DrawingScale), origin{v.ViewOriginX, v.ViewOriginY, v.ViewOriginZ} {}
    Vec3 ToSite(Vec3 p) const {
        return {(p.x - origin.x) * scale, (p.y - origin.y) * scale, (p.z - origin.z) * scale};
    }
    // As the drawing places a point: the site point over the scale, plus the
    // view origin.
    Vec3 ToDrawing(Vec3 p) const {
        return {p.x / scale + origin.x, p.y / scale + origin.y, p.z / scale + origin.z};
    }
};

// The solids of the site objects with the bounds tree over them, kept in the
// site frame, so that a pan or zoom of the view builds nothing again: only an
// object that changed (every field its solid is made from is compared, bit
// for bit, at each Prepare) or a change of the object margin does. A box,
// wedge, pyramid or surface is built the first time a part comes near it;
// till then the tree holds a box its solid lies in. An object that changed
// is taken out of the tree and put in again, and only the measurements kept
// that it could change are let go; the tree is built again only when many
// objects change at once. Cranes measured in one check share it.
class SiteSolidCache {
public:
    struct Entry {
        bool hasSolid = false;
        ConvexShape shape;
        Point4 pivot;
        // How far the object's drawn surface stands out from its solid
        // (feet; DrawnRadiusOfSiteObject).
        double drawnRadius = 0;
    };
    // Builds again what changed since the last call; called again in the
    // same check (the state's CheckSerial, when not 0) for the same objects,
    // it compares nothing again: the cranes of one check measure the site
    // as it stands, unchanged between their passes. An object whose corners
    // are not numbers or out of range is left out and named once in s.Notices
    // as not checked. `frame` is the view the measurements to come are in:
    // only its object margin shapes the solids.
    void Prepare(const SiteObjectsState& objects, const SolidFrame& frame, CollisionState& s);
    // Object `index`'s solid and pivot in the drawing units of the view last
    // prepared with, built the first time they are asked for after a Prepare.
    const Entry& entry(std::int32_t index) const;
    // The same in the site frame; a solid not needed before is built now.
    const Entry& siteEntry(std::int32_t index) const {
        const auto at = static_cast<std::size_t>(index);
        if (!ready_[at]) MakeReady(index);
        return entries_[at];
    }
    std::int32_t size() const { return static_cast<std::int32_t>(entries_.size()); }
    // Object indices, ascending, whose bounds lie within `reach` of the box
    // lo..hi, all in the site frame (rigged-load parts are always listed).
    void Candidates(Vec3 lo, Vec3 hi, double reach, std::vector<std::int32_t>& out) const;
    // A box the next measurements mostly lie in (a block's lines): the tree
    // is searched once about it, at the reach of the first look inside it,
    // and each look inside it at no greater reach picks its objects from
    // what that search found, each by its own bounds as the tree would, so
    // the same objects come back in the same order. Closed by CloseArea or
    // the next Prepare.
    void OpenArea(Vec3 lo, Vec3 hi) {
        area_.open = true;
        area_.lo = lo;
        area_.hi = hi;
        area_.reach = -1;
    }
    void CloseArea() { area_.open = false; }
    // Every object index with a solid, ascending.
    void All(std::vector<std::int32_t>& out) const;

    // What measuring one part against these solids found, kept for the same
    // part measured again: the objects measured, ascending, with the
    // closest points of each, and which edges of the part's outline came
    // near a colliding object. It is found again only under a key that holds
    // the part and every value deciding which objects are measured and how,
    // bit for bit; all of it is dropped when the number of objects or the
    // object margin changes or many objects change at once, and what an
    // object changed in its solid, role, ignore flags or owner crane could
    // touch is dropped when it changes. Holds what the last two checks measured; a part is
    // kept only once it is measured in a second check running (so a crane
    // that moves keeps nothing).
    struct Measured {
        std::int32_t index = 0;
        ClosestPair pair;
    };
    struct Found {
        std::vector<Measured> measured;
        bool outlineKnown = false;
        std::vector<std::uint32_t> nearOutline;
        // The part's bounds (site frame) and the farthest bound gap of an
        // object looked at: an object changed farther than this from the
        // part, before and after, leaves what was found as it is. Infinite
        // when every object was looked at.
        Vec3 lo, hi;
        double looked = std::numeric_limits<double>::infinity();
    };
    // The key being written, emptied.
    std::string& NewMeasureKey() {
        measureKey_.clear();
        return measureKey_;
    }
    // What was kept under the key last written, or null.
    Found* FindMeasured();
    // How many parts' measurements are kept.
    std::size_t MeasuredKept() const { return found_.size() + foundBefore_.size(); }
    // Keeps `measured` under the key last written (after FindMeasured), when
    // that key was measured in the check before; the entry to complete
    // either way. lo..hi bound the part and `looked` is the farthest bound
    // gap of the objects its measuring looked at (infinite for all).
    Found& KeepMeasured(std::vector<Measured>&& measured, Vec3 lo = {}, Vec3 hi = {},
                        double looked = std::numeric_limits<double>::infinity());

    // The working lists of one measurement against these solids, kept for
    // their room (a measurement does not nest): what it measured, the
    // candidates' indices and the candidates with their bound gaps.
    struct NearObject {
        double bound; // feet
        std::int32_t index;
    };
    struct WorkingLists {
        std::vector<Measured> measured;
        std::vector<std::int32_t> ids;
        std::vector<NearObject> near;
    };
    WorkingLists& working() { return working_; }

    // The colliding objects' drawings, kept from one drawing of an object to
    // the next (see CollidingObjectDrawings).
    CollidingObjectDrawings& collidingDrawings() { return drawings_; }

private:
    // What an object's solid is made from, kept to tell at the next Prepare
    // whether it changed: two runs of the object's fields, as their bytes
    // (compared a word at a time), with its type and owner. The third and
    // fourth corners, read by surfaces only, are kept apart in farCorners_
    // so that the keys compared every check stay small.
    struct Key {
        // X1, Y1, Z1, X2, Y2, Z2.
        std::array<std::uint64_t, 3> corners{};
        // IgnoreCollisionsWithCrane to DashedOrLattice: the ignore flags and
        // the owner decide which parts meet the object (the owner only for
        // a rigged-load part), the lattice flag how it is drawn, the role,
        // wedge flip, angle and tilt its solid; the transparency and crane
        // colour flags among them are compared only for lying there.
        std::array<std::uint64_t, 3> flags{};
        std::int16_t type = 0, owner = 0;
        // Whether the object is a rigged-load part (its owner is compared)
        // or a surface (its far corners are): what only a few objects read.
        bool riggedPart = false, fourCorners = false;
        std::int16_t role() const;
    };
    struct FarCorners {
        float v[6] = {}; // X3, Y3, Z3, X4, Y4, Z4
    };
    // Whether object i's key holds o's fields as they are, bit for bit: all
    // of them that its solid, and which parts meet it, are made from.
    bool Holds(std::int32_t i, const SiteObject& o) const;
    // The first object from i on, below end, whose key does not hold it as
    // it is (or that has none), each held rigged-load part with a solid
    // listed in always_ on the way; end when every one holds.
    std::int32_t SkipHeld(const SiteObjectsState& objects, std::int32_t i, std::int32_t end);
    // Keeps o's fields as object i's key.
    void KeepKey(std::int32_t i, const SiteObject& o);
    struct Node {
        Vec3 lo, hi;
        std::int32_t left = -1, right = -1; // children, or -1 for a leaf
        std::int32_t first = 0, count = 0;  // leaf range in order_
        std::int32_t room = 0;              // leaf slots in order_ from first
        std::int32_t parent = -1;
    };
    // The tree from nothing over every object with a solid (rigged-load
    // parts aside), each leaf given spare slots for objects moved into it.
    void BuildTree(std::int32_t n);
    // Calls near(i) for every object in the tree or the loose list whose
    // node lies within `reach` of lo..hi.
    template <class Near> void Visit(Vec3 lo, Vec3 hi, double reach, Near near) const;
    // Whether lo..hi lies in the open area; its objects searched for first.
    bool InArea(Vec3 lo, Vec3 hi, double reach) const;
    std::int32_t Build(std::int32_t first, std::int32_t count, std::int32_t parent);
    // Takes object i out of the tree (its leaf or the loose list), if in it.
    void TakeOut(std::int32_t i);
    // Puts object i, with a solid, in the leaf its bounds enlarge least, or
    // in the loose list when that leaf is full.
    void PutIn(std::int32_t i);
    // Bounds of node id again from its objects or children, and so up.
    void Refit(std::int32_t id);
    // Drops the kept measurements an object's bounds lo..hi could change.
    void DropMeasuredNear(Vec3 lo, Vec3 hi);
    // Builds object index's solid in the site frame from its key.
    void MakeReady(std::int32_t index) const;
    // Object index as its key holds it.
    SiteObject ObjectOf(std::int32_t index) const;
    // The solids, built when first needed; until then each object's bounds
    // are a box its solid lies in (exact once built).
    mutable std::vector<Entry> entries_;
    mutable std::vector<char> ready_;
    struct Bounds {
        Vec3 lo, hi;
    };
    std::vector<Bounds> bounds_;
    std::vector<Key> keys_;
    std::vector<FarCorners> farCorners_;
    std::vector<char> built_;          // keys_ entry holds the object's last state
    std::vector<std::int32_t> order_;  // indices in the tree's leaves (-1: spare)
    std::vector<std::int32_t> always_; // rigged-load parts
    std::vector<std::int32_t> loose_;  // in the tree's care but in no leaf
    // Per object: its leaf (kLoose in loose_, kOutside in neither) and its
    // place in order_ or loose_.
    static constexpr std::int32_t kOutside = -1, kLoose = -2;
    std::vector<std::int32_t> leafOf_, slotOf_;
    std::vector<Node> nodes_;
    bool treeBuilt_ = false;
    struct Area {
        bool open = false;
        Vec3 lo, hi;
        double reach = -1;             // of its search, or below 0 before it
        std::vector<std::int32_t> ids; // ascending
    };
    mutable Area area_;
    float margin_ = 0;
    bool framed_ = false;
    SolidFrame view_{};
    // The check and the objects last compared in.
    std::uint64_t preparedIn_ = 0;
    const SiteObjectsState* preparedFor_ = nullptr;
    std::int32_t preparedCount_ = 0;
    mutable std::unordered_map<std::int32_t, Entry> placed_;
    // Keys with their hashes worked out once.
    struct KeptKey {
        std::string bytes;
        std::size_t hash = 0;
    };
    struct KeyView {
        std::string_view bytes;
        std::size_t hash = 0;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeptKey& k) const { return k.hash; }
        std::size_t operator()(const KeyView& k) const { return k.hash; }
    };
    struct KeyEqual {
        using is_transparent = void;
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            return a.hash == b.hash && std::string_view(a.bytes) == std::string_view(b.bytes);
        }
    };
    std::unordered_map<KeptKey, Found, KeyHash, KeyEqual> found_, foundBefore_;
    // The hashes of the keys measured and not kept in this check and the one
    // before (sorted).
    std::vector<std::size_t> seen_, seenBefore_;
    Found unkept_;
    std::uint64_t foundInCheck_ = 0;
    std::string measureKey_;
    std::size_t measureHash_ = 0;
    WorkingLists working_;
    CollidingObjectDrawings drawings_;
};

// Measures the segment a-b (drawing units, site frame) against every site
// object; a line drawn as a tube of `drawnRadius` feet (kDrawnLineRadiusFeet)
// passes that radius. Fails, measuring nothing and setting s.MeasureFailed,
// when the drawing scale is not above 0 or a point is not a number.
//
// Each distance between a part and an object is read through
// DistanceOfDrawnPair with the drawn radii of the pair (the part's and the
// object's own, DrawnRadiusOfSiteObject), so that no clearance is wider
// than the gap between the surfaces drawn: the crane and load results and
// the running minima hold the distance of that clearance, the boom-to-load
// distance (shown as measured) the gap between the drawn surfaces.
Status MeasureSegmentToObjects(CollisionState& s, const MeasureInputs& in,
                               const SiteObjectsState& objects, SiteSolidCache& cache,
                               const Point4& a, const Point4& b, double drawnRadius = 0);
// The same for a convex solid, whose drawn surface stands `drawnRadius`
// feet out from it (a rigged-load line or lattice box; 0 for a solid drawn
// as itself). When it collides, those of its `outline` edges that come
// within the clearance of a colliding object are drawn as colliding, or all
// of them when none does on its own.
Status MeasureSolidToObjects(CollisionState& s, const MeasureInputs& in,
                             const SiteObjectsState& objects, SiteSolidCache& cache,
                             const ConvexShape& solid, std::span<const PartSegment> outline,
                             double drawnRadius = 0);

// The same for a ball of `radius` drawing units about `centre`; a colliding
// ball is left for the caller to draw.
Status MeasureBallToObjects(CollisionState& s, const MeasureInputs& in,
                            const SiteObjectsState& objects, SiteSolidCache& cache,
                            const Point4& centre, double radius);

// Draws the segment (site frame) as a colliding part in CollidingPartColor
// and CollidingPartWidth (at least 1), or the edge held in
// CollidingEdgeStart/End while UseCollidingEdge is set.
void DrawCollidingPart(const CollisionState& s, const MeasureInputs& in, const Point4& a,
                       const Point4& b);

} // namespace veltrano
