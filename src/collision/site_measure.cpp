#include "collision/site_measure.h"

#include "collision/key_bytes.h"
#include "scene/hook_load.h"
#include "scene/line_thickness.h"
#include "scene/scene_state.h"
#include "settings/program_values.h"
#include "site/site_object_kinds.h"
#include "text/program_texts.h"
#include "util/hash_mix.h"
#include "util/prefetch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

namespace veltrano {

MeasureInputs MeasureInputsOf(const Crane& measured, const ViewState& view,
                              const CollisionValues& c, int craneCount, DrawingTarget* liftView) {
    MeasureInputs in;
    in.view = view;
    in.CollisionClearance = c.CollisionClearance;
    in.CollisionObjectMargin = c.CollisionObjectMargin;
    in.CraneCount = static_cast<std::int16_t>(craneCount);
    in.RiggedLoadOn = measured.Load.RiggedLoadOn;
    in.ShowBaseLoad = measured.Load.ShowBaseLoad;
    in.LoadAttached = measured.Load.LoadAttached;
    in.BoomJibOnly = measured.BoomJibOnly;
    in.CollidingPartColor = c.CollidingPartColor;
    in.CollidingObjectColor = c.CollidingObjectColor;
    in.CollidingObjectWidth = c.CollidingObjectWidth;
    in.target = liftView;
    return in;
}

// ---- the cache --------------------------------------------------------------

namespace {

// Where the runs of fields a key keeps lie in an object, each field right
// after the one before.
constexpr std::size_t kCornersAt = offsetof(SiteObject, X1);
constexpr std::size_t kFlagsAt = offsetof(SiteObject, IgnoreCollisionsWithCrane);
static_assert(std::is_standard_layout_v<SiteObject>);
static_assert(offsetof(SiteObject, Y1) == kCornersAt + 4 &&
                  offsetof(SiteObject, Z1) == kCornersAt + 8 &&
                  offsetof(SiteObject, X2) == kCornersAt + 12 &&
                  offsetof(SiteObject, Y2) == kCornersAt + 16 &&
                  offsetof(SiteObject, Z2) == kCornersAt + 20 && sizeof(SiteObject::Z2) == 4,
              "the corners lie one after another");
static_assert(offsetof(SiteObject, IgnoreCollisionsWithLoad) == kFlagsAt + 2 &&
                  offsetof(SiteObject, TransparentElevation) == kFlagsAt + 4 &&
                  offsetof(SiteObject, TransparentPlan) == kFlagsAt + 6 &&
                  offsetof(SiteObject, Role) == kFlagsAt + 8 &&
                  offsetof(SiteObject, UseCraneColor) == kFlagsAt + 10 &&
                  offsetof(SiteObject, WedgeFlip) == kFlagsAt + 12 &&
                  offsetof(SiteObject, Angle) == kFlagsAt + 14 &&
                  offsetof(SiteObject, Tilt) == kFlagsAt + 18 &&
                  offsetof(SiteObject, DashedOrLattice) == kFlagsAt + 22 &&
                  sizeof(SiteObject::DashedOrLattice) == 2,
              "the flags, angle and tilt lie one after another");

// The word of the object's bytes from `at`, and the three words from there.
std::uint64_t WordAt(const SiteObject& o, std::size_t at) {
    std::uint64_t w;
    std::memcpy(&w, reinterpret_cast<const unsigned char*>(&o) + at, sizeof w);
    return w;
}
std::array<std::uint64_t, 3> WordsAt(const SiteObject& o, std::size_t at) {
    return {WordAt(o, at), WordAt(o, at + 8), WordAt(o, at + 16)};
}

// The field of type T that lay at `at` in the object whose bytes from
// `from` the words hold.
template <class T>
T FieldIn(const std::array<std::uint64_t, 3>& words, std::size_t from, std::size_t at) {
    T v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(words.data()) + (at - from), sizeof v);
    return v;
}

} // namespace

std::int16_t SiteSolidCache::Key::role() const {
    return FieldIn<std::int16_t>(flags, kFlagsAt, offsetof(SiteObject, Role));
}

bool SiteSolidCache::Holds(std::int32_t i, const SiteObject& o) const {
    const Key& k = keys_[static_cast<std::size_t>(i)];
    // The corners, flags and angles, told apart by their bits all at once.
    const std::uint64_t moved =
        (WordAt(o, kCornersAt) ^ k.corners[0]) | (WordAt(o, kCornersAt + 8) ^ k.corners[1]) |
        (WordAt(o, kCornersAt + 16) ^ k.corners[2]) | (WordAt(o, kFlagsAt) ^ k.flags[0]) |
        (WordAt(o, kFlagsAt + 8) ^ k.flags[1]) | (WordAt(o, kFlagsAt + 16) ^ k.flags[2]) |
        static_cast<std::uint16_t>(o.TypeCode ^ k.type);
    if (moved != 0) return false;
    // The fields read for a few kinds only are left unread for the rest: the
    // whole site is compared each check, and reading less of each object
    // keeps that quick. The role and type being the kept ones, so is what
    // the key says of them.
    if (k.riggedPart && k.owner != o.OwnerCrane) return false;
    if (k.fourCorners) {
        const auto bits = [](float a) { return std::bit_cast<std::uint32_t>(a); };
        const FarCorners& fc = farCorners_[static_cast<std::size_t>(i)];
        const std::uint32_t far = (bits(fc.v[0]) ^ bits(o.X3)) | (bits(fc.v[1]) ^ bits(o.Y3)) |
                                  (bits(fc.v[2]) ^ bits(o.Z3)) | (bits(fc.v[3]) ^ bits(o.X4)) |
                                  (bits(fc.v[4]) ^ bits(o.Y4)) | (bits(fc.v[5]) ^ bits(o.Z4));
        if (far != 0) return false;
    }
    return true;
}

std::int32_t SiteSolidCache::SkipHeld(const SiteObjectsState& objects, std::int32_t i,
                                      std::int32_t end) {
    const SiteObject* const list = objects.SiteObjects.data();
    const std::size_t count = objects.SiteObjects.size();
    const char* const built = built_.data();
    for (; i < end; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The objects are far larger than what is compared of each, and
        // too many to stay in the cache between checks: the fields compared
        // are asked for some objects ahead.
        constexpr std::size_t kAhead = 16;
        if (at + kAhead < count) {
            const SiteObject& ahead = list[at + kAhead];
            PrefetchForRead(&ahead.TypeCode);
            PrefetchForRead(&ahead.Z2);
            PrefetchForRead(&ahead.IgnoreCollisionsWithCrane);
            PrefetchForRead(&ahead.Tilt);
        }
        if (!built[at] || !Holds(i, list[at])) return i;
        // Held, the role is the kept one.
        if (keys_[at].riggedPart && entries_[at].hasSolid) always_.push_back(i);
    }
    return end;
}

void SiteSolidCache::KeepKey(std::int32_t i, const SiteObject& o) {
    Key& k = keys_[static_cast<std::size_t>(i)];
    k.corners = WordsAt(o, kCornersAt);
    k.flags = WordsAt(o, kFlagsAt);
    k.type = o.TypeCode;
    k.owner = o.OwnerCrane;
    k.riggedPart = o.Role == kRiggedLoadPart;
    k.fourCorners = KindOf(o.TypeCode).FourCorners;
    const float w[6] = {o.X3, o.Y3, o.Z3, o.X4, o.Y4, o.Z4};
    std::copy(std::begin(w), std::end(w), farCorners_[static_cast<std::size_t>(i)].v);
}

void SiteSolidCache::Prepare(const SiteObjectsState& objects, const SolidFrame& frame,
                             CollisionState& s) {
    area_.open = false;
    const std::int32_t n = std::max<std::int32_t>(1, objects.NextSiteObject);
    // The measurements of the check before the last are let go.
    if (s.CheckSerial != foundInCheck_) {
        std::swap(foundBefore_, found_);
        found_.clear();
        std::swap(seenBefore_, seen_);
        seen_.clear();
        std::sort(seenBefore_.begin(), seenBefore_.end());
        foundInCheck_ = s.CheckSerial;
    }
    // The cranes of one check measure the site as it stands: compared once
    // a check, the site is not compared again for the next crane.
    const bool sameMargin =
        std::bit_cast<std::uint32_t>(frame.ObjectMargin) == std::bit_cast<std::uint32_t>(margin_);
    if (s.CheckSerial != 0 && s.CheckSerial == preparedIn_ && &objects == preparedFor_ &&
        objects.NextSiteObject == preparedCount_ && framed_ && sameMargin) {
        const bool sameView = std::bit_cast<std::uint64_t>(frame.DrawingScale) ==
                                  std::bit_cast<std::uint64_t>(view_.DrawingScale) &&
                              std::bit_cast<std::uint32_t>(frame.ViewOriginX) ==
                                  std::bit_cast<std::uint32_t>(view_.ViewOriginX) &&
                              std::bit_cast<std::uint32_t>(frame.ViewOriginY) ==
                                  std::bit_cast<std::uint32_t>(view_.ViewOriginY) &&
                              std::bit_cast<std::uint32_t>(frame.ViewOriginZ) ==
                                  std::bit_cast<std::uint32_t>(view_.ViewOriginZ);
        if (!sameView) {
            placed_.clear();
            view_ = frame;
        }
        return;
    }
    preparedIn_ = s.CheckSerial;
    preparedFor_ = &objects;
    preparedCount_ = objects.NextSiteObject;
    // The solids are in the site frame: the view's scale and origin do not
    // shape them, the object margin does.
    const bool frameChanged = !framed_ || std::bit_cast<std::uint32_t>(frame.ObjectMargin) !=
                                              std::bit_cast<std::uint32_t>(margin_);
    const SolidFrame site{1.0, 0, 0, 0, frame.ObjectMargin};
    const std::int32_t before = static_cast<std::int32_t>(entries_.size());
    // Every kept measurement is let go when the objects are counted
    // differently (the count is part of every key), the margin changes, a
    // rigged-load part changes (it is looked at by every part) or too many
    // objects change to weigh one by one.
    constexpr std::size_t kMostWeighed = 64;
    bool dropAll = frameChanged || before != n;
    // The bounds of changed objects, as they were and as they are.
    std::vector<std::pair<Vec3, Vec3>> changedBounds;
    bool rebuild = frameChanged || !treeBuilt_;
    if (frameChanged) {
        entries_.clear();
        ready_.clear();
        bounds_.clear();
        keys_.clear();
        farCorners_.clear();
        built_.clear();
    }
    if (!rebuild)
        for (std::int32_t i = n; i < before; ++i)
            TakeOut(i);
    placed_.clear();
    view_ = frame;
    entries_.resize(static_cast<std::size_t>(n));
    ready_.resize(static_cast<std::size_t>(n), 1);
    bounds_.resize(static_cast<std::size_t>(n));
    keys_.resize(static_cast<std::size_t>(n));
    farCorners_.resize(static_cast<std::size_t>(n));
    built_.resize(static_cast<std::size_t>(n), 0);
    leafOf_.resize(static_cast<std::size_t>(n), kOutside);
    slotOf_.resize(static_cast<std::size_t>(n), 0);
    always_.clear();
    std::vector<std::int32_t> touched;
    const std::int32_t end = static_cast<std::int32_t>(
        std::min<std::size_t>(static_cast<std::size_t>(n), objects.SiteObjects.size()));
    for (std::int32_t i = 1; i < end; ++i) {
        // NaN never equals itself, so an object with bad corners is checked
        // again each time; it is named only once.
        if (!frameChanged) {
            i = SkipHeld(objects, i, end);
            if (i >= end) break;
        }
        const SiteObject& o = objects.at(i);
        Entry& e = entries_[static_cast<std::size_t>(i)];
        const Key& kept = keys_[static_cast<std::size_t>(i)];
        if (built_[static_cast<std::size_t>(i)] &&
            (kept.role() == kRiggedLoadPart || o.Role == kRiggedLoadPart))
            dropAll = true;
        Bounds& box = bounds_[static_cast<std::size_t>(i)];
        if (!dropAll && built_[static_cast<std::size_t>(i)] && e.hasSolid) {
            if (changedBounds.size() < kMostWeighed)
                changedBounds.emplace_back(box.lo, box.hi);
            else
                dropAll = true;
        }
        KeepKey(i, o);
        built_[static_cast<std::size_t>(i)] = 1;
        e = Entry{};
        SiteSolidBounds bounds;
        const SolidBuild b = BoundSiteSolid(o, site, bounds, e.shape, e.pivot);
        e.hasSolid = b == SolidBuild::Built;
        e.drawnRadius = DrawnRadiusOfSiteObject(o);
        box = {bounds.lo, bounds.hi};
        ready_[static_cast<std::size_t>(i)] = bounds.solidBuilt || !e.hasSolid ? 1 : 0;
        if (b == SolidBuild::NotFinite) {
            if (s.NamedBadObjects.insert(i).second)
                s.Notices.push_back(FillText(ProgramText(ProgramTextId::SiteObjectNotChecked),
                                             {std::to_string(i), SiteObjectKindName(o.TypeCode)}));
        } else {
            s.NamedBadObjects.erase(i);
        }
        if (!dropAll && e.hasSolid) {
            if (changedBounds.size() < kMostWeighed)
                changedBounds.emplace_back(box.lo, box.hi);
            else
                dropAll = true;
        }
        if (o.Role == kRiggedLoadPart && e.hasSolid) always_.push_back(i);
        if (!rebuild) touched.push_back(i);
    }
    margin_ = frame.ObjectMargin;
    framed_ = true;
    if (dropAll) {
        found_.clear();
        foundBefore_.clear();
        seen_.clear();
        seenBefore_.clear();
    } else {
        for (const auto& [lo, hi] : changedBounds)
            DropMeasuredNear(lo, hi);
    }
    // Many changes at once, or many objects left out of the leaves, and the
    // tree is built again; else each changed object is moved in it.
    constexpr std::size_t kMostLoose = 256;
    if (!rebuild && touched.size() > std::max<std::size_t>(kMostLoose, order_.size() / 32))
        rebuild = true;
    if (!rebuild) {
        for (std::int32_t i : touched) {
            TakeOut(i);
            const Entry& e = entries_[static_cast<std::size_t>(i)];
            if (e.hasSolid && keys_[static_cast<std::size_t>(i)].role() != kRiggedLoadPart)
                PutIn(i);
        }
        rebuild = loose_.size() > kMostLoose;
    }
    if (rebuild) BuildTree(n);
}

void SiteSolidCache::DropMeasuredNear(Vec3 lo, Vec3 hi) {
    auto drop = [&](auto& kept) {
        for (auto it = kept.begin(); it != kept.end();) {
            const Found& f = it->second;
            if (!(BoundsGap(f.lo, f.hi, lo, hi) > f.looked))
                it = kept.erase(it);
            else
                ++it;
        }
    };
    drop(found_);
    drop(foundBefore_);
}

void SiteSolidCache::BuildTree(std::int32_t n) {
    std::vector<std::int32_t> ids;
    for (std::int32_t i = 1; i < n; ++i) {
        const Entry& e = entries_[static_cast<std::size_t>(i)];
        if (e.hasSolid && keys_[static_cast<std::size_t>(i)].role() != kRiggedLoadPart)
            ids.push_back(i);
    }
    nodes_.clear();
    loose_.clear();
    std::fill(leafOf_.begin(), leafOf_.end(), kOutside);
    treeBuilt_ = true;
    // An object about as wide as the site (the ground block) is looked at by
    // every query on its own: in a leaf it would widen every node above it
    // to the whole site, and every query would walk down to it.
    Vec3 siteLo{1e300, 1e300, 1e300}, siteHi{-1e300, -1e300, -1e300};
    for (std::int32_t i : ids) {
        const Bounds& b = bounds_[static_cast<std::size_t>(i)];
        siteLo = {std::min(siteLo.x, b.lo.x), std::min(siteLo.y, b.lo.y),
                  std::min(siteLo.z, b.lo.z)};
        siteHi = {std::max(siteHi.x, b.hi.x), std::max(siteHi.y, b.hi.y),
                  std::max(siteHi.z, b.hi.z)};
    }
    const auto width = [](Vec3 lo, Vec3 hi) {
        return (hi.x - lo.x) + (hi.y - lo.y) + (hi.z - lo.z);
    };
    const double wide = 0.25 * width(siteLo, siteHi);
    constexpr std::size_t kMostWide = 16;
    if (ids.size() > 8)
        for (std::int32_t i : ids) {
            const Bounds& b = bounds_[static_cast<std::size_t>(i)];
            if (width(b.lo, b.hi) > wide) loose_.push_back(i);
        }
    if (loose_.size() > kMostWide) loose_.clear();
    order_.clear();
    for (std::int32_t i : ids)
        if (std::find(loose_.begin(), loose_.end(), i) == loose_.end()) order_.push_back(i);
    for (std::size_t k = 0; k < loose_.size(); ++k) {
        leafOf_[static_cast<std::size_t>(loose_[k])] = kLoose;
        slotOf_[static_cast<std::size_t>(loose_[k])] = static_cast<std::int32_t>(k);
    }
    if (order_.empty()) {
        order_.clear();
        return;
    }
    nodes_.reserve(order_.size() / 4 + 1);
    Build(0, static_cast<std::int32_t>(order_.size()), -1);
    // Each leaf then gets room for as many objects again.
    std::vector<std::int32_t> spaced;
    spaced.reserve(2 * order_.size() + 8);
    for (std::size_t id = 0; id < nodes_.size(); ++id) {
        Node& nd = nodes_[id];
        if (nd.left >= 0) continue;
        const std::int32_t first = static_cast<std::int32_t>(spaced.size());
        for (std::int32_t k = nd.first; k < nd.first + nd.count; ++k) {
            const std::int32_t i = order_[static_cast<std::size_t>(k)];
            leafOf_[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(id);
            slotOf_[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(spaced.size());
            spaced.push_back(i);
        }
        nd.first = first;
        nd.room = std::max<std::int32_t>(8, 2 * nd.count);
        spaced.resize(static_cast<std::size_t>(first + nd.room), -1);
    }
    order_ = std::move(spaced);
}

void SiteSolidCache::TakeOut(std::int32_t i) {
    const auto at = static_cast<std::size_t>(i);
    if (at >= leafOf_.size()) return;
    const std::int32_t leaf = leafOf_[at];
    const std::int32_t slot = slotOf_[at];
    if (leaf == kLoose) {
        const std::int32_t moved = loose_.back();
        loose_[static_cast<std::size_t>(slot)] = moved;
        slotOf_[static_cast<std::size_t>(moved)] = slot;
        loose_.pop_back();
    } else if (leaf >= 0) {
        Node& nd = nodes_[static_cast<std::size_t>(leaf)];
        const std::int32_t last = nd.first + nd.count - 1;
        const std::int32_t moved = order_[static_cast<std::size_t>(last)];
        order_[static_cast<std::size_t>(slot)] = moved;
        slotOf_[static_cast<std::size_t>(moved)] = slot;
        order_[static_cast<std::size_t>(last)] = -1;
        --nd.count;
        Refit(leaf);
    }
    leafOf_[at] = kOutside;
}

void SiteSolidCache::PutIn(std::int32_t i) {
    const Vec3 lo = bounds_[static_cast<std::size_t>(i)].lo,
               hi = bounds_[static_cast<std::size_t>(i)].hi;
    auto grown = [&](const Node& nd) {
        // How much the node's box would grow round the object, edge by edge.
        const Vec3 a{std::min(nd.lo.x, lo.x), std::min(nd.lo.y, lo.y), std::min(nd.lo.z, lo.z)};
        const Vec3 b{std::max(nd.hi.x, hi.x), std::max(nd.hi.y, hi.y), std::max(nd.hi.z, hi.z)};
        const double before = nd.hi.x >= nd.lo.x
                                  ? (nd.hi.x - nd.lo.x) + (nd.hi.y - nd.lo.y) + (nd.hi.z - nd.lo.z)
                                  : 0.0;
        return (b.x - a.x) + (b.y - a.y) + (b.z - a.z) - before;
    };
    std::int32_t id = nodes_.empty() ? -1 : 0;
    while (id >= 0 && nodes_[static_cast<std::size_t>(id)].left >= 0) {
        const Node& nd = nodes_[static_cast<std::size_t>(id)];
        const Node& l = nodes_[static_cast<std::size_t>(nd.left)];
        const Node& r = nodes_[static_cast<std::size_t>(nd.right)];
        id = grown(r) < grown(l) ? nd.right : nd.left;
    }
    if (id >= 0) {
        Node& leaf = nodes_[static_cast<std::size_t>(id)];
        if (leaf.count < leaf.room) {
            const std::int32_t slot = leaf.first + leaf.count;
            order_[static_cast<std::size_t>(slot)] = i;
            ++leaf.count;
            leafOf_[static_cast<std::size_t>(i)] = id;
            slotOf_[static_cast<std::size_t>(i)] = slot;
            for (std::int32_t up = id; up >= 0; up = nodes_[static_cast<std::size_t>(up)].parent) {
                Node& nd = nodes_[static_cast<std::size_t>(up)];
                nd.lo = {std::min(nd.lo.x, lo.x), std::min(nd.lo.y, lo.y), std::min(nd.lo.z, lo.z)};
                nd.hi = {std::max(nd.hi.x, hi.x), std::max(nd.hi.y, hi.y), std::max(nd.hi.z, hi.z)};
            }
            return;
        }
    }
    leafOf_[static_cast<std::size_t>(i)] = kLoose;
    slotOf_[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(loose_.size());
    loose_.push_back(i);
}

void SiteSolidCache::Refit(std::int32_t id) {
    for (; id >= 0; id = nodes_[static_cast<std::size_t>(id)].parent) {
        Node& nd = nodes_[static_cast<std::size_t>(id)];
        Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
        auto take = [&](Vec3 a, Vec3 b) {
            lo = {std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z)};
            hi = {std::max(hi.x, b.x), std::max(hi.y, b.y), std::max(hi.z, b.z)};
        };
        if (nd.left < 0) {
            for (std::int32_t k = nd.first; k < nd.first + nd.count; ++k) {
                const Bounds& b =
                    bounds_[static_cast<std::size_t>(order_[static_cast<std::size_t>(k)])];
                take(b.lo, b.hi);
            }
        } else {
            const Node& l = nodes_[static_cast<std::size_t>(nd.left)];
            const Node& r = nodes_[static_cast<std::size_t>(nd.right)];
            take(l.lo, l.hi);
            take(r.lo, r.hi);
        }
        nd.lo = lo;
        nd.hi = hi;
    }
}

SiteObject SiteSolidCache::ObjectOf(std::int32_t index) const {
    const Key& k = keys_[static_cast<std::size_t>(index)];
    const FarCorners& f = farCorners_[static_cast<std::size_t>(index)];
    SiteObject o;
    o.TypeCode = k.type;
    const auto corner = [&](std::size_t at) { return FieldIn<float>(k.corners, kCornersAt, at); };
    const auto flag = [&](std::size_t at) { return FieldIn<std::int16_t>(k.flags, kFlagsAt, at); };
    o.WedgeFlip = flag(offsetof(SiteObject, WedgeFlip));
    o.Role = flag(offsetof(SiteObject, Role));
    o.X1 = corner(offsetof(SiteObject, X1));
    o.Y1 = corner(offsetof(SiteObject, Y1));
    o.Z1 = corner(offsetof(SiteObject, Z1));
    o.X2 = corner(offsetof(SiteObject, X2));
    o.Y2 = corner(offsetof(SiteObject, Y2));
    o.Z2 = corner(offsetof(SiteObject, Z2));
    o.Angle = FieldIn<float>(k.flags, kFlagsAt, offsetof(SiteObject, Angle));
    o.Tilt = FieldIn<float>(k.flags, kFlagsAt, offsetof(SiteObject, Tilt));
    o.X3 = f.v[0];
    o.Y3 = f.v[1];
    o.Z3 = f.v[2];
    o.X4 = f.v[3];
    o.Y4 = f.v[4];
    o.Z4 = f.v[5];
    return o;
}

void SiteSolidCache::MakeReady(std::int32_t index) const {
    const auto at = static_cast<std::size_t>(index);
    Entry& e = entries_[at];
    const SolidFrame site{1.0, 0, 0, 0, margin_};
    e.hasSolid = BuildSiteSolid(ObjectOf(index), site, e.shape, e.pivot) == SolidBuild::Built;
    ready_[at] = 1;
}

const SiteSolidCache::Entry& SiteSolidCache::entry(std::int32_t index) const {
    const Entry& site = entries_[static_cast<std::size_t>(index)];
    if (!site.hasSolid) return site;
    auto [it, added] = placed_.try_emplace(index);
    if (added) {
        // Built as the view places it, from the fields the solid was made of.
        const SiteObject o = ObjectOf(index);
        Entry& e = it->second;
        e.hasSolid = BuildSiteSolid(o, view_, e.shape, e.pivot) == SolidBuild::Built;
        e.drawnRadius = site.drawnRadius;
    }
    return it->second;
}

std::int32_t SiteSolidCache::Build(std::int32_t first, std::int32_t count, std::int32_t parent) {
    Node node;
    node.lo = {1e300, 1e300, 1e300};
    node.hi = {-1e300, -1e300, -1e300};
    for (std::int32_t k = first; k < first + count; ++k) {
        const Bounds& b = bounds_[static_cast<std::size_t>(order_[static_cast<std::size_t>(k)])];
        node.lo = {std::min(node.lo.x, b.lo.x), std::min(node.lo.y, b.lo.y),
                   std::min(node.lo.z, b.lo.z)};
        node.hi = {std::max(node.hi.x, b.hi.x), std::max(node.hi.y, b.hi.y),
                   std::max(node.hi.z, b.hi.z)};
    }
    node.parent = parent;
    const std::int32_t id = static_cast<std::int32_t>(nodes_.size());
    nodes_.push_back(node);
    if (count <= 8) {
        nodes_[static_cast<std::size_t>(id)].first = first;
        nodes_[static_cast<std::size_t>(id)].count = count;
        return id;
    }
    const Vec3 ext = node.hi - node.lo;
    const int axis = ext.x >= ext.y && ext.x >= ext.z ? 0 : (ext.y >= ext.z ? 1 : 2);
    auto centre = [&](std::int32_t i) {
        const Bounds& bd = bounds_[static_cast<std::size_t>(i)];
        const Vec3 c = 0.5 * (bd.lo + bd.hi);
        return axis == 0 ? c.x : (axis == 1 ? c.y : c.z);
    };
    const auto b = order_.begin() + first;
    std::nth_element(b, b + count / 2, b + count, [&](std::int32_t p, std::int32_t q) {
        const double cp = centre(p), cq = centre(q);
        return cp != cq ? cp < cq : p < q;
    });
    const std::int32_t l = Build(first, count / 2, id);
    const std::int32_t r = Build(first + count / 2, count - count / 2, id);
    nodes_[static_cast<std::size_t>(id)].left = l;
    nodes_[static_cast<std::size_t>(id)].right = r;
    return id;
}

template <class Near> void SiteSolidCache::Visit(Vec3 lo, Vec3 hi, double reach, Near take) const {
    for (std::int32_t i : loose_)
        take(i);
    if (nodes_.empty()) return;
    // The nodes waiting are about one a level of the tree: a fixed stack
    // holds them, and a deeper tree goes on in a list of its own.
    std::array<std::int32_t, 64> fixed;
    std::vector<std::int32_t> spilled;
    std::size_t waiting = 0;
    auto push = [&](std::int32_t n) {
        if (waiting < fixed.size())
            fixed[waiting] = n;
        else
            spilled.push_back(n);
        ++waiting;
    };
    auto pop = [&] {
        --waiting;
        if (waiting < fixed.size()) return fixed[waiting];
        const std::int32_t n = spilled.back();
        spilled.pop_back();
        return n;
    };
    // A node is waiting once its box is known to lie within reach: the
    // children are weighed before they are pushed, not after.
    const auto near = [&](std::int32_t n) {
        const Node& nd = nodes_[static_cast<std::size_t>(n)];
        return !(BoundsGap(lo, hi, nd.lo, nd.hi) > reach);
    };
    if (near(0)) push(0);
    while (waiting > 0) {
        const Node& nd = nodes_[static_cast<std::size_t>(pop())];
        if (nd.left < 0) {
            for (std::int32_t k = nd.first; k < nd.first + nd.count; ++k)
                take(order_[static_cast<std::size_t>(k)]);
        } else {
            if (near(nd.right)) push(nd.right);
            if (near(nd.left)) push(nd.left);
        }
    }
}

bool SiteSolidCache::InArea(Vec3 lo, Vec3 hi, double reach) const {
    Area& a = area_;
    if (!a.open || !(lo.x >= a.lo.x && lo.y >= a.lo.y && lo.z >= a.lo.z && hi.x <= a.hi.x &&
                     hi.y <= a.hi.y && hi.z <= a.hi.z))
        return false;
    if (a.reach < 0) {
        if (!(reach >= 0)) return false;
        // A box inside the area lies no farther from an object than the
        // area does, so what lies within reach of it is among these.
        a.reach = reach;
        a.ids.clear();
        Visit(a.lo, a.hi, reach, [&](std::int32_t i) {
            const Bounds& b = bounds_[static_cast<std::size_t>(i)];
            if (!(BoundsGap(a.lo, a.hi, b.lo, b.hi) > reach)) a.ids.push_back(i);
        });
        std::sort(a.ids.begin(), a.ids.end());
    }
    return reach <= a.reach;
}

void SiteSolidCache::Candidates(Vec3 lo, Vec3 hi, double reach,
                                std::vector<std::int32_t>& out) const {
    out.clear();
    out.insert(out.end(), always_.begin(), always_.end());
    // The box first; the solid, built if need be, then decides.
    auto take = [&](std::int32_t i) {
        const Bounds& b = bounds_[static_cast<std::size_t>(i)];
        if (BoundsGap(lo, hi, b.lo, b.hi) > reach) return;
        const Entry& e = siteEntry(i);
        if (e.hasSolid && BoundsGap(lo, hi, e.shape.lower(), e.shape.upper()) <= reach)
            out.push_back(i);
    };
    if (InArea(lo, hi, reach)) {
        for (std::int32_t i : area_.ids)
            take(i);
        if (always_.empty()) return;
    } else {
        Visit(lo, hi, reach, take);
    }
    std::sort(out.begin(), out.end());
}

SiteSolidCache::Found* SiteSolidCache::FindMeasured() {
    // The hash reads the key's first bytes (the measuring values and the
    // start of the part); equal keys are told by all their bytes.
    // Eight bytes at a time, each word mixed in by a multiply: a key is
    // hashed once a look-up, and most of what it reads is the same for
    // every part of a check.
    constexpr std::size_t kHashedBytes = 256;
    const std::size_t n = std::min(measureKey_.size(), kHashedBytes);
    const char* bytes = measureKey_.data();
    std::uint64_t h = kHashMixStart ^ measureKey_.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        h = MixHashWord(h, word);
    }
    if (i < n) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, n - i);
        h = MixHashWord(h, word);
    }
    measureHash_ = static_cast<std::size_t>(h);
    const KeyView key{measureKey_, measureHash_};
    if (auto it = found_.find(key); it != found_.end()) return &it->second;
    if (auto it = foundBefore_.find(key); it != foundBefore_.end()) {
        auto node = foundBefore_.extract(it);
        return &found_.insert(std::move(node)).position->second;
    }
    return nullptr;
}

SiteSolidCache::Found& SiteSolidCache::KeepMeasured(std::vector<Measured>&& measured, Vec3 lo,
                                                    Vec3 hi, double looked) {
    // A check measures a few hundred parts a crane; more than this many kept
    // in one check means no check is being counted.
    constexpr std::size_t kMostKept = 4096;
    if (!std::binary_search(seenBefore_.begin(), seenBefore_.end(), measureHash_)) {
        if (seen_.size() >= 4 * kMostKept) seen_.clear();
        seen_.push_back(measureHash_);
        // The lists trade rooms with the caller's.
        std::swap(unkept_.measured, measured);
        unkept_.outlineKnown = false;
        unkept_.nearOutline.clear();
        unkept_.lo = lo;
        unkept_.hi = hi;
        unkept_.looked = looked;
        return unkept_;
    }
    if (found_.size() >= kMostKept) found_.clear();
    Found& f = found_[KeptKey{measureKey_, measureHash_}];
    f = Found{};
    f.measured = std::move(measured);
    f.lo = lo;
    f.hi = hi;
    f.looked = looked;
    return f;
}

void SiteSolidCache::All(std::vector<std::int32_t>& out) const {
    out.clear();
    for (std::int32_t i = 1; i < size(); ++i)
        if (entries_[static_cast<std::size_t>(i)].hasSolid) out.push_back(i);
}

// ---- measuring ----------------------------------------------------------------

namespace {

Point4 ToPoint(Vec3 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z), 0.0f};
}

bool FinitePoint(const Point4& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Whether object o is left out for the part under test.
bool Skipped(const CollisionState& s, const MeasureInputs& in, const SiteObject& o) {
    if (o.Role == kRiggedLoadPart) {
        if (s.MeasuringDrawnParts) return true;
        const bool loadCase = s.TestingLoad && !in.RiggedLoadOn;
        // A crane's parts against its own rigged load, however many cranes
        // stand on the site; the others' loads meet it crane to crane.
        const bool craneCase = !s.TestingLoad && !s.TestingHoistLines && in.RiggedLoadOn &&
                               in.ShowBaseLoad && in.LoadAttached == 1 &&
                               o.OwnerCrane == s.TestedCraneIndex;
        if (!loadCase && !craneCase) return true;
    }
    if (o.IgnoreCollisionsWithLoad != 0 && s.TestingLoad) return true;
    if (o.IgnoreCollisionsWithCrane != 0 && !s.TestingLoad) return true;
    return false;
}

// Whether the part under test is left out of the results under Boom / Jib
// Only: all but the boom, the jib and the hoist lines they carry.
bool LeftOutUnderBoomJibOnly(const CollisionState& s, const MeasureInputs& in) {
    return in.BoomJibOnly && !s.TestingBoomPart && !s.TestingJibPart && !s.TestingHoistLines;
}

// What the distance of this part could still lower (feet).
float ReachOf(const CollisionState& s, const MeasureInputs& in) {
    float r = s.TrackRiggedPartDistance ? s.RiggedPartDistance : 0.0f;
    if (s.TestingLoad)
        r = std::max(r, s.DistLoadToObject);
    else if (!LeftOutUnderBoomJibOnly(s, in)) {
        r = std::max(r, s.DistCraneToObject);
        if (in.RiggedLoadOn) r = std::max(r, s.DistBoomToLoad);
    }
    return r;
}

// The readings of one object measured `raw` feet from the part under test,
// the drawn surfaces of the pair standing `drawn` feet nearer: the distance
// its clearance is read from and the gap between the drawn surfaces.
struct ObjectReading {
    float raw, distance, gap;
};
ObjectReading ReadingOf(float raw, double drawn) {
    if (!(drawn > 0)) return {raw, raw, raw};
    const double gap = static_cast<double>(raw) - drawn;
    return {raw, DistanceOfDrawnPair(raw, kClearanceRuleRadiusFeet, drawn),
            gap > 0 ? static_cast<float>(gap) : 0.0f};
}

// Keeps an object's reading where the part under test sends it (strict
// comparisons): the distance the clearance is read from to the minima and
// the crane and load results, the gap to the boom-to-load distance, which
// is shown as measured, and the distance as measured to a rigged-load
// part's own record.
void Record(CollisionState& s, const MeasureInputs& in, const SiteObject& o, ObjectReading r,
            Vec3 onPart, Vec3 onObject, const Point4& pivot) {
    const float d = r.distance;
    s.ClosestPointA = ToPoint(onPart);
    s.ClosestPointB = ToPoint(onObject);
    if (r.raw < s.RiggedPartDistance) s.RiggedPartDistance = r.raw;
    if (d < s.SegmentMinimum) s.SegmentMinimum = d;
    if (d < s.ObjectMinimum) s.ObjectMinimum = d;
    Point4 pv = pivot;
    pv.w = 0;
    if (s.TestingLoad) {
        if (d < s.DistLoadToObject) {
            s.DistLoadToObject = d;
            s.LoadObjectPointA = s.ClosestPointA;
            s.LoadObjectPointB = s.ClosestPointB;
            s.LoadObjectPivot = pv;
        }
        return;
    }
    if (LeftOutUnderBoomJibOnly(s, in)) return;
    if (o.Role == kRiggedLoadPart) {
        if (in.RiggedLoadOn && r.gap < s.DistBoomToLoad) {
            s.DistBoomToLoad = r.gap;
            s.BoomLoadPointA = s.ClosestPointA;
            s.BoomLoadPointB = s.ClosestPointB;
            s.BoomLoadPivot = pv;
        }
        return;
    }
    if (d < s.DistCraneToObject) {
        s.DistCraneToObject = d;
        s.CraneObjectPointA = s.ClosestPointA;
        s.CraneObjectPointB = s.ClosestPointB;
        s.CraneObjectPivot = pv;
    }
}

Status Refuse(CollisionState& s, const std::string& why) {
    s.MeasureFailed = true;
    return AppError{errnum::InvalidCall, why};
}

// Which result an object's distance would go to, as Record routes it: the
// value it could lower (feet), or 0 when it lowers none.
float RoutedValue(const CollisionState& s, const MeasureInputs& in, const SiteObject& o) {
    if (s.TestingLoad) return s.DistLoadToObject;
    if (LeftOutUnderBoomJibOnly(s, in)) return 0.0f;
    if (o.Role == kRiggedLoadPart) return in.RiggedLoadOn ? s.DistBoomToLoad : 0.0f;
    return s.DistCraneToObject;
}

// The values MeasureKey writes, laid out without padding so that their
// bytes are the values' own.
struct MeasureKeyValues {
    double scale, partRadius;
    float originX, originY, originZ;
    float clearance, margin;
    float riggedPartDistance, craneToObject, loadToObject, boomToLoad, jibToLoad;
    std::int32_t objects;
    std::int16_t crane, craneCount, loadAttached;
    char kind;
    bool testingLoad, testingBoom, testingJib, testingBoomToLoad, testingHoistLines;
    bool drawnParts, againstLoad, suppressDraw, trackRigged;
    bool riggedOn, loadShown, boomJibOnly, prefilter;
};
static_assert(sizeof(MeasureKeyValues) == 2 * sizeof(double) + 10 * sizeof(float) +
                                              sizeof(std::int32_t) + 3 * sizeof(std::int16_t) + 1 +
                                              13 * sizeof(bool),
              "the key's values lie without padding");

// Writes into the cache's measure key what MeasureAgainstSite and the
// callers' colliding-part steps read besides the part itself: the test the
// part is measured for, the results it could lower, the flags that leave
// objects out, the view frame, the clearance values and how many objects
// there are. The caller appends the part.
std::string& MeasureKey(SiteSolidCache& cache, char kind, const CollisionState& s,
                        const MeasureInputs& in, const SiteObjectsState& objects,
                        double partRadius) {
    const MeasureKeyValues v{in.view.DrawingScale,
                             partRadius,
                             in.view.ViewOriginX,
                             in.view.ViewOriginY,
                             in.view.ViewOriginZ,
                             in.CollisionClearance,
                             in.CollisionObjectMargin,
                             s.RiggedPartDistance,
                             s.DistCraneToObject,
                             s.DistLoadToObject,
                             s.DistBoomToLoad,
                             s.DistJibToLoad,
                             std::min(objects.NextSiteObject, cache.size()),
                             s.TestedCraneIndex,
                             in.CraneCount,
                             in.LoadAttached,
                             kind,
                             s.TestingLoad,
                             s.TestingBoomPart,
                             s.TestingJibPart,
                             s.TestingBoomToLoad,
                             s.TestingHoistLines,
                             s.MeasuringDrawnParts,
                             s.MeasuringAgainstLoad,
                             s.SuppressCollidingPartDraw,
                             s.TrackRiggedPartDistance,
                             in.RiggedLoadOn,
                             in.ShowBaseLoad,
                             in.BoomJibOnly,
                             in.UsePrefilter};
    std::string& k = cache.NewMeasureKey();
    AppendBytes(k, v);
    return k;
}

// The shared body: `measure` gives the distance (feet) and points of the
// part against one solid, both in the site frame, in which lo..hi bound the
// part, whose drawn surface stands `partRadius` feet out from it. With the
// pre-filter, the objects near enough to matter are measured nearest bound
// first, each left out whose bound (read as the pair's drawn surfaces give
// it) lies beyond both what it could lower and the collision distance; the
// readings are then kept object by object in index order, exactly as
// measuring every object would keep them.
//
// What it measures is kept in the cache under the key the caller has just
// written (MeasureKey and the part); a part whose key is found again is not
// measured again: the objects and points kept are recorded as they were.
template <class MeasureFn>
SiteSolidCache::Found& MeasureAgainstSite(CollisionState& s, const MeasureInputs& in,
                                          const SiteObjectsState& objects, SiteSolidCache& cache,
                                          Vec3 lo, Vec3 hi, double partRadius, MeasureFn measure,
                                          std::vector<std::int32_t>* colliding) {
    s.ClearanceRadius = kClearanceRuleRadiusFeet;
    s.SegmentMinimum = kNothingFound;
    const SiteFrame frame(in.view);
    const double collide = CollisionDistanceFor(in.CollisionClearance, s.ClearanceRadius);
    const std::int32_t last = std::min(objects.NextSiteObject, cache.size());
    using Measured = SiteSolidCache::Measured;
    SiteSolidCache::Found* found = cache.FindMeasured();
    if (!found) {
        std::vector<Measured>& measured = cache.working().measured;
        std::vector<std::int32_t>& ids = cache.working().ids;
        measured.clear();
        // The farthest bound gap an object was looked at from.
        double looked = in.UsePrefilter ? 0.0 : std::numeric_limits<double>::infinity();
        if (in.UsePrefilter) {
            // An object's distance is read less the drawn radii of the pair,
            // so one up to that much farther than what it could lower may
            // still lower it.
            const double widest = partRadius + kDrawnLineRadiusFeet;
            const double reachFeet = std::max<double>(collide, ReachOf(s, in)) + widest;
            // One pass over the objects whose bounds lie within `reach` feet,
            // nearest bound first; answers the most any later object could
            // still lower.
            auto pass = [&](double reach) {
                measured.clear();
                const double within = reach * (1 + 1e-6) + 1e-6;
                looked = std::max(looked, within);
                cache.Candidates(lo, hi, within, ids);
                using Near = SiteSolidCache::NearObject;
                std::vector<Near>& near = cache.working().near;
                near.clear();
                for (std::int32_t i : ids) {
                    if (i >= last) continue;
                    const auto& e = cache.siteEntry(i);
                    if (!e.hasSolid || Skipped(s, in, objects.at(i))) continue;
                    near.push_back({BoundsGap(lo, hi, e.shape.lower(), e.shape.upper()), i});
                }
                std::sort(near.begin(), near.end(), [](const Near& a, const Near& b) {
                    return a.bound != b.bound ? a.bound < b.bound : a.index < b.index;
                });
                // The smallest distance found so far for each routed result.
                float crane = s.DistCraneToObject, loadD = s.DistLoadToObject,
                      boom = s.DistBoomToLoad;
                for (const Near& n : near) {
                    const SiteObject& o = objects.at(n.index);
                    const SiteSolidCache::Entry& e = cache.siteEntry(n.index);
                    const double drawn = partRadius + e.drawnRadius;
                    if (!s.TrackRiggedPartDistance) {
                        const float routed = RoutedValue(s, in, o);
                        const float sofar = s.TestingLoad ? loadD
                                                          : (o.Role == kRiggedLoadPart
                                                                 ? (routed > 0 ? boom : 0.0f)
                                                                 : (routed > 0 ? crane : 0.0f));
                        const double could = std::max<double>(collide, sofar);
                        // The least the object could read; rigged-load parts,
                        // listed always, are still measured below.
                        const double least =
                            drawn > 0 ? DistanceOfDrawnPair(static_cast<float>(n.bound),
                                                            kClearanceRuleRadiusFeet, drawn)
                                      : n.bound;
                        if (least > could * (1 + 1e-6) + 1e-6 && o.Role != kRiggedLoadPart)
                            continue;
                    }
                    const ClosestPair c = measure(e.shape);
                    const ObjectReading d = ReadingOf(static_cast<float>(c.distance), drawn);
                    if (s.TestingLoad)
                        loadD = std::min(loadD, d.distance);
                    else if (o.Role == kRiggedLoadPart)
                        boom = std::min(boom, d.gap);
                    else
                        crane = std::min(crane, d.distance);
                    measured.push_back({n.index, c});
                }
                return std::max<double>(collide, s.TestingLoad ? loadD : crane);
            };
            // Nearby objects first, in reaches growing fourfold: once what they
            // leave is well inside a reach, no object beyond it could lower or
            // tie anything, so the answer is the one the whole reach gives;
            // otherwise the next reach, and at last the whole one, is taken.
            constexpr double kFirstReachFeet = 25.0;
            double r = std::max(collide * 2 + 1, kFirstReachFeet);
            bool done = false;
            if (!s.TrackRiggedPartDistance)
                for (; !done && r < reachFeet; r *= 4) {
                    const double left = pass(r);
                    done = left * (1 + 1e-6) + 1e-6 <= r * 0.5;
                }
            if (!done) pass(reachFeet);
            std::sort(measured.begin(), measured.end(),
                      [](const Measured& a, const Measured& b) { return a.index < b.index; });
        } else {
            cache.All(ids);
            for (std::int32_t i : ids) {
                if (i >= last) break;
                if (Skipped(s, in, objects.at(i))) continue;
                measured.push_back({i, measure(cache.siteEntry(i).shape)});
            }
        }
        found = &cache.KeepMeasured(std::move(measured), lo, hi, looked);
    }
    for (const Measured& m : found->measured) {
        const SiteObject& o = objects.at(m.index);
        s.ObjectMinimum = kNothingFound;
        s.MeasuredObject = m.index;
        const SiteSolidCache::Entry& e = cache.siteEntry(m.index);
        const ObjectReading d =
            ReadingOf(static_cast<float>(m.pair.distance), partRadius + e.drawnRadius);
        Record(s, in, o, d, frame.ToDrawing(m.pair.onFirst), frame.ToDrawing(m.pair.onSecond),
               ToPoint(frame.ToDrawing(ToVec(e.pivot))));
        if (ClearanceFromDistance(s.ObjectMinimum, s.ClearanceRadius) <= in.CollisionClearance) {
            cache.collidingDrawings().Draw(in.target, m.index, o, in.view, in.CollidingObjectColor,
                                           std::max<std::int32_t>(1, in.CollidingObjectWidth),
                                           in.CollisionObjectMargin);
            if (colliding) colliding->push_back(m.index);
        }
    }
    return *found;
}

// The room the next part measured in this check is moved into the site
// frame in: the room of the part measured at its place in the last check.
ConvexShape& PartInSiteFrame(CollisionState& s) {
    // More parts than this in one check means no check is being counted.
    constexpr std::size_t kMostPlaces = 4096;
    if (s.PartsInSiteFrameCheck != s.CheckSerial || s.NextPartInSiteFrame >= kMostPlaces) {
        s.PartsInSiteFrameCheck = s.CheckSerial;
        s.NextPartInSiteFrame = 0;
    }
    const std::size_t place = s.NextPartInSiteFrame++;
    if (s.PartsInSiteFrame.size() <= place) s.PartsInSiteFrame.resize(place + 1);
    return s.PartsInSiteFrame[place];
}

} // namespace

Status MeasureSegmentToObjects(CollisionState& s, const MeasureInputs& in,
                               const SiteObjectsState& objects, SiteSolidCache& cache,
                               const Point4& a, const Point4& b, double drawnRadius) {
    if (!(in.view.DrawingScale > 0) || !std::isfinite(in.view.DrawingScale))
        return Refuse(s, ProgramText(ProgramTextId::ClearanceDrawingScaleNotAboveZero));
    if (!FinitePoint(a) || !FinitePoint(b))
        return Refuse(s, ProgramText(ProgramTextId::ClearancePartPointsNotNumbers));
    if (in.CraneCount > 1) KeepCraneSegment(s, {a, b}, drawnRadius);
    const SiteFrame frame(in.view);
    const Vec3 va = frame.ToSite(ToVec(a)), vb = frame.ToSite(ToVec(b));
    const Vec3 lo{std::min(va.x, vb.x), std::min(va.y, vb.y), std::min(va.z, vb.z)};
    const Vec3 hi{std::max(va.x, vb.x), std::max(va.y, vb.y), std::max(va.z, vb.z)};
    std::string& key = MeasureKey(cache, 'L', s, in, objects, drawnRadius);
    AppendBytes(key, va);
    AppendBytes(key, vb);
    MeasureAgainstSite(
        s, in, objects, cache, lo, hi, drawnRadius,
        [&](const ConvexShape& sh) { return MeasureSegmentToShape(va, vb, sh); }, nullptr);
    if (ClearanceFromDistance(s.SegmentMinimum, s.ClearanceRadius) <= in.CollisionClearance) {
        s.SegmentCollided = true;
        if (!s.SuppressCollidingPartDraw) DrawCollidingPart(s, in, a, b);
    }
    return {};
}

Status MeasureSolidToObjects(CollisionState& s, const MeasureInputs& in,
                             const SiteObjectsState& objects, SiteSolidCache& cache,
                             const ConvexShape& solid, std::span<const PartSegment> outline,
                             double drawnRadius) {
    if (!(in.view.DrawingScale > 0) || !std::isfinite(in.view.DrawingScale))
        return Refuse(s, ProgramText(ProgramTextId::ClearanceDrawingScaleNotAboveZero));
    if (!IsFinite(solid.lower()) || !IsFinite(solid.upper()))
        return Refuse(s, ProgramText(ProgramTextId::ClearancePartPointsNotNumbers));
    std::vector<std::int32_t>& colliding = s.CollidingObjects;
    colliding.clear();
    const SiteFrame frame(in.view);
    ConvexShape& part = PartInSiteFrame(s);
    solid.MapInto(frame.scale, Vec3{} - frame.scale * frame.origin, part);
    std::string& key = MeasureKey(cache, 'S', s, in, objects, drawnRadius);
    part.AppendBits(key);
    AppendBytes(key, outline.size());
    // Each edge's two points, one after the other, as the edges lie.
    static_assert(std::is_trivially_copyable_v<PartSegment> &&
                      sizeof(PartSegment) == 2 * sizeof(Point4),
                  "an edge is its two points' bytes");
    if (!outline.empty())
        key.append(reinterpret_cast<const char*>(outline.data()),
                   outline.size() * sizeof(PartSegment));
    SiteSolidCache::Found& found = MeasureAgainstSite(
        s, in, objects, cache, part.lower(), part.upper(), drawnRadius,
        [&](const ConvexShape& sh) { return MeasureShapes(part, sh); }, &colliding);
    if (ClearanceFromDistance(s.SegmentMinimum, s.ClearanceRadius) <= in.CollisionClearance) {
        s.SegmentCollided = true;
        if (!s.SuppressCollidingPartDraw) {
            // The outline edges near a colliding object, found once for the
            // part as measured.
            if (!found.outlineKnown) {
                const double collide =
                    CollisionDistanceFor(in.CollisionClearance, kClearanceRuleRadiusFeet);
                // An edge whose box lies farther from the object's than the
                // collision distance and the drawn radii cannot come within
                // it: as the pre-filter leaves objects out, with the same
                // margin.
                const double beyond =
                    collide * (1 + 1e-6) + 1e-6 + drawnRadius + kDrawnLineRadiusFeet;
                found.nearOutline.clear();
                for (std::size_t k = 0; k < outline.size(); ++k) {
                    const PartSegment& e = outline[k];
                    const Vec3 a = frame.ToSite(ToVec(e.a)), b = frame.ToSite(ToVec(e.b));
                    const Vec3 lo{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
                    const Vec3 hi{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
                    for (std::int32_t i : colliding) {
                        const SiteSolidCache::Entry& entry = cache.siteEntry(i);
                        const ConvexShape& object = entry.shape;
                        if (BoundsGap(lo, hi, object.lower(), object.upper()) > beyond) continue;
                        const ClosestPair c = MeasureSegmentToShapeWithin(a, b, object, beyond);
                        if (!(c.distance <= beyond)) continue;
                        const ObjectReading r = ReadingOf(static_cast<float>(c.distance),
                                                          drawnRadius + entry.drawnRadius);
                        if (r.distance <= collide) {
                            found.nearOutline.push_back(static_cast<std::uint32_t>(k));
                            break;
                        }
                    }
                }
                found.outlineKnown = true;
            }
            if (found.nearOutline.empty())
                for (const PartSegment& e : outline)
                    DrawCollidingPart(s, in, e.a, e.b);
            for (std::uint32_t k : found.nearOutline)
                DrawCollidingPart(s, in, outline[k].a, outline[k].b);
        }
    }
    return {};
}

Status MeasureBallToObjects(CollisionState& s, const MeasureInputs& in,
                            const SiteObjectsState& objects, SiteSolidCache& cache,
                            const Point4& centre, double radius) {
    if (!(in.view.DrawingScale > 0) || !std::isfinite(in.view.DrawingScale))
        return Refuse(s, ProgramText(ProgramTextId::ClearanceDrawingScaleNotAboveZero));
    if (!FinitePoint(centre) || !std::isfinite(radius) || radius < 0)
        return Refuse(s, ProgramText(ProgramTextId::ClearancePartPointsNotNumbers));
    const SiteFrame frame(in.view);
    const Vec3 c = frame.ToSite(ToVec(centre));
    radius *= frame.scale;
    const Vec3 lo{c.x - radius, c.y - radius, c.z - radius};
    const Vec3 hi{c.x + radius, c.y + radius, c.z + radius};
    std::string& key = MeasureKey(cache, 'B', s, in, objects, 0.0);
    AppendBytes(key, c);
    AppendBytes(key, radius);
    MeasureAgainstSite(
        s, in, objects, cache, lo, hi, 0.0,
        [&](const ConvexShape& sh) {
            // The centre's distance less the radius: exact for a ball.
            ClosestPair p = MeasurePointToShape(c, sh);
            if (p.distance <= radius) {
                p.distance = 0;
                p.onFirst = p.onSecond;
            } else {
                p.onFirst = c + (radius / p.distance) * (p.onSecond - c);
                p.distance -= radius;
            }
            return p;
        },
        nullptr);
    if (ClearanceFromDistance(s.SegmentMinimum, s.ClearanceRadius) <= in.CollisionClearance)
        s.SegmentCollided = true;
    return {};
}

void DrawCollidingPart(const CollisionState& s, const MeasureInputs& in, const Point4& a,
                       const Point4& b) {
    DrawingTarget* t = in.target;
    if (!t) return;
    Point4 p = s.UseCollidingEdge ? s.CollidingEdgeStart : a;
    Point4 q = s.UseCollidingEdge ? s.CollidingEdgeEnd : b;
    SiteToView(p, in.view);
    SiteToView(q, in.view);
    const float saved = t->DrawWidth;
    t->DrawWidth = static_cast<float>(std::max<std::int32_t>(1, s.CollidingPartWidth));
    if (in.view.ViewMode == kElevationView)
        t->Line(p.x, p.y, q.x, q.y, in.CollidingPartColor);
    else
        t->Line(p.x, p.z, q.x, q.z, in.CollidingPartColor);
    t->DrawWidth = saved;
}

} // namespace veltrano
