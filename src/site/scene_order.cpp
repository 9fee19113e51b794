#include "site/scene_order.h"

#include "geometry/angles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace veltrano {

namespace {

SceneOrder g_order;
SceneOrderOptions g_options;
SceneProgressPort g_port;

constexpr std::int16_t kTowerCraneType = 300;

// The angle is not wrapped first, so 360 or -90 does not count as an axis rotation.
bool IsAxisRotation(std::int16_t r) {
    return r == 0 || r == 90 || r == 180 || r == 270;
}

// NaN, as a damaged file may give, sorts as the lowest value.
float OrLowest(float v) {
    return std::isnan(v) ? -std::numeric_limits<float>::infinity() : v;
}

// A NaN in first place stays, since no comparison with it is true; a NaN further on is passed
// over. Smallest behaves the same way. The list must not be empty.
float Largest(std::initializer_list<float> v) {
    float m = *v.begin();
    for (float x : v)
        if (x > m) m = x;
    return m;
}
float Smallest(std::initializer_list<float> v) {
    float m = *v.begin();
    for (float x : v)
        if (x < m) m = x;
    return m;
}

// The lift view is the one owner tested for; a run on neither window also gets DrawJobsite, so
// callers check the two view flags before using the port.
CanvasOwner OwnerOf(const SceneOrderRun& run) {
    return run.SceneOnLiftView ? CanvasOwner::LiftDisplay : CanvasOwner::DrawJobsite;
}

} // namespace

SceneOrder& sceneOrder() {
    return g_order;
}
SceneOrderOptions& sceneOrderOptions() {
    return g_options;
}
SceneProgressPort& sceneProgressPort() {
    return g_port;
}
// The progress port is left alone, so its callbacks survive a reset.
void ResetSceneOrderState() {
    g_order = SceneOrder{};
    g_options = SceneOrderOptions{};
}

void DrawProgressTick(SceneOrderRun& run, std::int32_t units) {
    // Counted before the early returns, so the count stays exact even when nothing is painted.
    run.SceneProgressCount += units;
    if (!run.SceneOnLiftView && !run.SceneOnEditor) return;
    // The bar and the stop click are looked at every 50 ms at most: a build
    // of a few thousand steps does not wait on the window.
    const auto now = std::chrono::steady_clock::now();
    if (now - run.LastLook < std::chrono::milliseconds(50)) return;
    run.LastLook = now;
    const CanvasOwner owner = OwnerOf(run);
    if (g_port.Paint) g_port.Paint(owner, run.SceneProgressCount, run.SceneProgressTotal);
    if (run.SceneOrderRunning && g_port.StopRequested && g_port.StopRequested(owner))
        run.SceneOrderAbort = true;
}

// ---- the builder -----------------------------------------------------------

SceneOrderBuilder::SceneOrderBuilder(const SceneOrderInputs& in, SceneOrder& out,
                                     SceneOrderRun& run)
    : in_(in), out_(out), run_(run) {
    // Items 1 to nso_ - 1 are the site objects, so nso_ is the number of the first crane. The
    // limits keep it inside the stored vector: NextSiteObject 12 with 10 entries gives 9, and
    // objects 1 to 8 are ordered. The size is cast before 1 is taken off, so an empty vector gives
    // -1, which the last max lifts to 1.
    nso_ = in.site ? std::max(in.site->NextSiteObject, 1) : 1;
    if (in.site)
        nso_ = std::min<std::int32_t>(nso_,
                                      static_cast<std::int32_t>(in.site->SiteObjects.size()) - 1);
    nso_ = std::max(nso_, 1);
    // At least one crane item exists even with no crane on site; it then stands for a default
    // SceneCrane.
    cc_ = static_cast<std::int32_t>(std::max<std::size_t>(in.cranes.size(), 1));
    // Cranes come first, then the load, then the hook. With 4 objects and 2 cranes, nso_ is 5, the
    // cranes are items 5 and 6, the load is 7 and the hook 8.
    special_.assign(static_cast<std::size_t>(cc_) + 2, SiteObject{});
    CraneBoxCentreOffsets.assign(static_cast<std::size_t>(cc_) + 1, 0.0f);
}

// Valid for 1 up to ItemCount(). Without a site nso_ is 1, so no valid number reaches the site
// pointer.
const SiteObject& SceneOrderBuilder::Item(std::int32_t i) const {
    if (i < nso_) return in_.site->at(i);
    return special_[static_cast<std::size_t>(i - nso_)];
}

// A hook point exists for exactly one crane. It lies at the load radius along swing plus carrier
// angle, at tip height: radius 50, swing 30 and carrier 60 add up to 90 degrees, so the point is
// 50 from the crane in z and level with it in x.
void SceneOrderBuilder::ComputeHookPoint() {
    if (in_.cranes.size() >= 2 || in_.cranes.empty()) {
        out_.HookPointX = out_.HookPointY = out_.HookPointZ = kNoHookPoint;
        return;
    }
    const SceneCrane& c = in_.cranes.back();
    const double a = DegToRad(static_cast<double>(c.SwingAngle) + c.CarrierAngle);
    out_.HookPointX = static_cast<float>(c.LoadRadius * std::cos(a) + c.CranePositionX);
    out_.HookPointY = c.TipHeight;
    out_.HookPointZ = static_cast<float>(c.LoadRadius * std::sin(a) + c.CranePositionZ);
}

// The cases are tried in order: a rigged load has no load point, an attached load hangs at the
// hook of the last crane in the list, and a free load is taken from its shape's table.
void SceneOrderBuilder::ComputeLoadPoint() {
    const SceneLoad& l = in_.load;
    if (l.RiggedLoadOn) {
        out_.LoadPointX = out_.LoadPointY = out_.LoadPointZ = kNoLoadPoint;
        return;
    }
    if (l.LoadAttached == 1 && !in_.cranes.empty()) {
        const SceneCrane& c = in_.cranes.back();
        const double a = DegToRad(static_cast<double>(c.SwingAngle) + c.CarrierAngle);
        out_.LoadPointX = static_cast<float>(c.LoadRadius * std::cos(a) + c.CranePositionX);
        out_.LoadPointZ = static_cast<float>(c.LoadRadius * std::sin(a) + c.CranePositionZ);
        out_.LoadPointY = c.HookHeight;
        return;
    }
    const LoadTable& t = l.LoadShapeKind == kCylinderLoad ? l.LoadCylinderTable : l.LoadBoxTable;
    out_.LoadPointX = t.at(1, 1);
    // LoadPointY is the top of the load, not its middle. A table centre of 10 and a height of 4
    // give 12, and WriteSpecialItems then makes the box from 8 to 12.
    out_.LoadPointY = t.at(2, 1) + t.at(2, 2) / 2;
    // The table keeps z in the page's sense.
    out_.LoadPointZ = -t.at(3, 1);
}

// Needs the hook and load points already computed. With `quick` the crane boxes keep fixed sizes,
// because the quick order reads no more than one coordinate per item and needs no true extents.
void SceneOrderBuilder::WriteSpecialItems(bool quick) {
    for (std::int32_t c = 1; c <= cc_; ++c) {
        SiteObject& o = special_[static_cast<std::size_t>(c - 1)];
        o = SiteObject{};
        o.TypeCode = sitetype::Box;
        const SceneCrane crane = static_cast<std::size_t>(c) <= in_.cranes.size()
                                     ? in_.cranes[static_cast<std::size_t>(c - 1)]
                                     : SceneCrane{};
        o.Y1 = 0;
        o.Y2 = crane.TipHeight;
        // The crane shrinks to a square of 6 by 6 about the hook point. `continue` skips the
        // extents below, so nothing is written to this crane's centre offset here.
        if (in_.DrawCraneAtBoomTip) {
            o.X1 = out_.HookPointX - 3;
            o.X2 = out_.HookPointX + 3;
            o.Z1 = out_.HookPointZ - 3;
            o.Z2 = out_.HookPointZ + 3;
            o.Angle = 0;
            continue;
        }
        float front = 25, side = 15, rear = 25;
        o.Angle = WrapAngle360(360 - crane.CarrierAngle);
        if (!quick) {
            // A tower crane gets a square that turns with the swing as well; other cranes turn
            // with the carrier alone and use their own extents.
            if (crane.CraneTypeCode == kTowerCraneType) {
                front = side = rear = 10;
                o.Angle = WrapAngle360(360 - (crane.CarrierAngle + crane.SwingAngle));
            } else {
                front = crane.FrontExtent;
                side = crane.SideExtent;
                rear = crane.RearExtent;
            }
        }
        o.X1 = crane.CranePositionX - rear;
        o.X2 = crane.CranePositionX + front;
        o.Z1 = crane.CranePositionZ - side;
        o.Z2 = crane.CranePositionZ + side;
        // Each crane item turns about its own crane position.
        CraneBoxCentreOffset = rear;
        // The box starts `rear` behind the crane position, so this offset leads from its X1 edge
        // back to the point it turns about. BuildFaces reads it by crane number, which starts at
        // 1.
        CraneBoxCentreOffsets[static_cast<std::size_t>(c)] = rear;
    }

    const SceneCrane current = in_.cranes.empty() ? SceneCrane{} : in_.cranes.back();
    const SceneLoad& l = in_.load;
    SiteObject& load = special_[static_cast<std::size_t>(cc_)];
    load = SiteObject{};
    load.TypeCode = sitetype::Box;
    const bool box = l.LoadShapeKind == 1;
    const LoadTable& t = box ? l.LoadBoxTable : l.LoadCylinderTable;
    const float height = t.at(2, 2);
    // The box table holds full sizes and is halved, while the cylinder's entry is used whole and
    // in both directions. A box of 20 by 8 reaches 10 and 4 from its centre; a cylinder entry of 5
    // reaches 5 each way.
    const float halfX = box ? t.at(1, 2) / 2 : t.at(1, 2);
    const float halfZ = box ? t.at(3, 2) / 2 : t.at(1, 2);
    load.Y1 = out_.LoadPointY - height;
    load.Y2 = out_.LoadPointY;
    load.X1 = out_.LoadPointX - halfX;
    load.X2 = out_.LoadPointX + halfX;
    load.Z1 = out_.LoadPointZ - halfZ;
    load.Z2 = out_.LoadPointZ + halfZ;
    // A load with RotateLoad set keeps its own angle; otherwise it follows the crane. Carrier 90,
    // swing 45 and load angle 10 give 360 - 145 = 215.
    load.Angle =
        l.RotateLoad
            ? -l.LoadAngle
            : WrapAngle360(360 - (current.CarrierAngle + current.SwingAngle + l.LoadAngle));

    SiteObject& hook = special_[static_cast<std::size_t>(cc_) + 1];
    hook = SiteObject{};
    hook.TypeCode = sitetype::Box;
    hook.X1 = out_.HookPointX - 1;
    hook.X2 = out_.HookPointX + 1;
    hook.Z1 = out_.HookPointZ - 1;
    hook.Z2 = out_.HookPointZ + 1;
    hook.Y1 = current.HookHeight;
    hook.Y2 = current.TipHeight;
    hook.Angle = 0;
}

// Stores two faces per item, with slot 0 unused so that item numbers serve as indexes. Must run
// after WriteSpecialItems and before PrepareFacts, which reads the faces.
void SceneOrderBuilder::BuildFaces() {
    const std::int32_t n = ItemCount();
    const FaceView fv = FaceViewOf(in_.view);
    SceneFacesA.assign(static_cast<std::size_t>(n) + 1, ItemFace{});
    SceneFacesB.assign(static_cast<std::size_t>(n) + 1, ItemFace{});
    for (std::int32_t i = 1; i <= n; ++i) {
        // Site objects turn about their first corner, cranes about their own position through the
        // offset, and the load and hook about their middle.
        ItemTurn turn = ItemTurn::FirstCorner;
        float offset = 0;
        if (IsCraneItem(i)) {
            turn = ItemTurn::CraneCentre;
            offset = CraneBoxCentreOffsets[static_cast<std::size_t>(i - nso_ + 1)];
        } else if (IsSpecialItem(i)) {
            turn = ItemTurn::Middle;
        }
        SceneFacesA[static_cast<std::size_t>(i)] = BuildItemFaces(Item(i), 1, turn, offset, fv);
        SceneFacesB[static_cast<std::size_t>(i)] = BuildItemFaces(Item(i), 2, turn, offset, fv);
    }
}

CraneLoadView SceneOrderBuilder::CraneLoad() const {
    CraneLoadView v;
    const SceneCrane current = in_.cranes.empty() ? SceneCrane{} : in_.cranes.back();
    v.SwingAngle = current.SwingAngle;
    v.CarrierAngle = current.CarrierAngle;
    v.JobsiteRotation = in_.view.JobsiteRotation;
    v.LoadAngle = in_.load.LoadAngle;
    v.RotateLoad = in_.load.RotateLoad;
    v.CylinderLoad = in_.load.LoadShapeKind == kCylinderLoad;
    v.LoadLength = in_.load.LoadBoxTable.at(1, 2);
    v.LoadWidth = in_.load.LoadBoxTable.at(3, 2);
    v.LoadPointX = out_.LoadPointX;
    v.LoadPointZ = out_.LoadPointZ;
    v.DrawingScale = in_.view.DrawingScale;
    v.ViewOriginX = in_.view.ViewOriginX;
    v.ViewOriginZ = in_.view.ViewOriginZ;
    return v;
}

// Gathers once per item what IsDrawnAfter would otherwise work out again for each pair. The faces
// must be built first, or nearFaces keeps its default.
void SceneOrderBuilder::PrepareFacts() {
    const std::int32_t n = ItemCount();
    facts_.assign(static_cast<std::size_t>(n) + 1, ItemFacts{});
    for (std::int32_t i = 1; i <= n; ++i) {
        const SiteObject& o = Item(i);
        ItemFacts& f = facts_[static_cast<std::size_t>(i)];
        f.text = IsTextOrDimensionType(o.TypeCode);
        f.angleZero = o.Angle == 0;
        if (KindOf(o.TypeCode).FourCorners) {
            f.low = Smallest({o.Y1, o.Y2, o.Y3, o.Y4});
            f.high = Largest({o.Y1, o.Y2, o.Y3, o.Y4});
            f.nearZ = Largest({o.Z1, o.Z2, o.Z3, o.Z4});
        } else {
            f.low = Smallest({o.Y1, o.Y2});
            f.high = Largest({o.Y1, o.Y2});
            f.nearZ = Largest({o.Z1, o.Z2});
        }
        if (static_cast<std::size_t>(i) < SceneFacesA.size()) {
            const ItemFace& a = SceneFacesA[static_cast<std::size_t>(i)];
            const ItemFace& b = SceneFacesB[static_cast<std::size_t>(i)];
            // The smallest z over both faces is the nearest depth. If this first corner is NaN, no
            // later corner can replace it and the item stays NaN; RankBySortedDepths handles that
            // case on its own.
            float m = a[1].z;
            for (const ItemFace* face : {&a, &b})
                for (const Point4& p : face->c)
                    if (p.z < m) m = p.z;
            f.nearFaces = m;
        }
    }
    depth_.drawingScale = in_.view.DrawingScale;
    depth_.craneCount = static_cast<std::int16_t>(cc_);
    // Asked with one crane item only; with more, the answer is left false.
    depth_.craneInFrontOfLoad = cc_ == 1 && IsCraneInFrontOfLoad(CraneLoad());
}

// True when item i must be painted over item j. A pair that cannot be decided gives false under
// `strict` and true without it, so without `strict` both (i, j) and (j, i) can be true. Callers
// must not treat that form as a proper sort order.
bool SceneOrderBuilder::IsDrawnAfter(std::int32_t i, std::int32_t j, bool tieBreak, bool strict) {
    const bool undecided = !strict;
    if (i == j) return false;
    const ItemFacts& fi = facts_[static_cast<std::size_t>(i)];
    const ItemFacts& fj = facts_[static_cast<std::size_t>(j)];
    // Text goes over everything that is not text, but under `strict` this counts as undecided and
    // gives false. Two texts have no order between them.
    if (fi.text) return fj.text ? false : undecided;
    if (fj.text) return false;
    const bool large = LargeSceneMode;
    // Height ranges that merely meet count as apart: a block from 0 to 10 and one from 10 to 20
    // are undecided here, whatever their depth. Large scenes skip this test and go by depth alone.
    if (!large && (fi.low >= fj.high || fj.low >= fi.high)) return undecided;

    const bool unturned = fi.angleZero && fj.angleZero && in_.view.JobsiteRotation == 0;
    SceneDiagnosticsState& diag = Diagnostics;
    // BuildSceneOrder clears this flag at its start, so gathering points needs it set again before
    // this method is called. Unturned pairs of a large scene are left out because their faces are
    // not used.
    if (diag.SceneDiagnostics && !(large && unturned)) {
        for (std::int32_t k : {i, j})
            for (const ItemFace* face : {&SceneFacesA[static_cast<std::size_t>(k)],
                                         &SceneFacesB[static_cast<std::size_t>(k)]})
                for (int corner : {1, 2})
                    diag.AddScenePoint((*face)[corner], (*face)[corner].z, 0);
    }
    if (large) {
        // The two depths run opposite ways: a larger site z is nearer when nothing is turned,
        // while a smaller face z is nearer.
        if (unturned) return fi.nearZ > fj.nearZ;
        return fi.nearFaces < fj.nearFaces;
    }

    // The comparison gets copies, so the stored faces stay as built for the next pair.
    ItemFace A1 = SceneFacesA[static_cast<std::size_t>(i)];
    ItemFace A2 = SceneFacesB[static_cast<std::size_t>(i)];
    ItemFace B1 = SceneFacesA[static_cast<std::size_t>(j)];
    ItemFace B2 = SceneFacesB[static_cast<std::size_t>(j)];
    // The load flag is 1 when i is the load and 2 when j is. It is passed on only if the other
    // item is a crane, and craneSide uses the same numbering for the crane.
    const int loadFlag = IsLoadItem(j) ? 2 : IsLoadItem(i) ? 1 : 0;
    int craneSide = 0, flag = 0;
    if (IsCraneItem(i) && IsCraneItem(j)) {
        craneSide = 0;
    } else if (IsCraneItem(i)) {
        FaceTestCrane = static_cast<std::int16_t>(i - nso_ + 1);
        craneSide = 1;
        flag = loadFlag;
    } else if (IsCraneItem(j)) {
        FaceTestCrane = static_cast<std::int16_t>(j - nso_ + 1);
        craneSide = 2;
        flag = loadFlag;
    }
    // The size check matters on a site with no cranes: item nso_ is still a crane item then, but
    // it has no boom to point at.
    if (craneSide > 0 && static_cast<std::size_t>(FaceTestCrane) <= in_.cranes.size())
        depth_.boom = &in_.cranes[static_cast<std::size_t>(FaceTestCrane - 1)].Boom;
    else
        depth_.boom = nullptr;
    depth_.marks = &Diagnostics; // set here: a moved builder marks in its own
    int code = CompareFaceDepth(A1, A2, B1, B2, tieBreak, craneSide, flag, depth_);
    // Where the faces merely touch, a crane, load or hook wins over a site object. Two items of
    // the same sort fall through to undecided.
    if (code == kTouching && IsSpecialItem(i) != IsSpecialItem(j))
        code = IsSpecialItem(i) ? kFirstInFront : kFirstBehind;
    if (code == kFirstInFront) return true;
    if (code == kFirstBehind) return false;
    return undecided;
}

// Compares all pairs, not just neighbours, and swaps those the strict test finds wrong. Each
// comparison reads Order again, so it sees earlier swaps. The result says that a wrong pair was
// met, not that one is left after swapping.
bool SceneOrderBuilder::SortSceneOrder(bool doSwap) {
    bool outOfOrder = false;
    const std::int32_t last = ItemCount();
    for (std::int32_t p = 1; p < last; ++p)
        for (std::int32_t q = p + 1; q <= last; ++q)
            if (IsDrawnAfter(Order[static_cast<std::size_t>(p)], Order[static_cast<std::size_t>(q)],
                             false, true)) {
                outOfOrder = true;
                if (doSwap)
                    std::swap(Order[static_cast<std::size_t>(p)],
                              Order[static_cast<std::size_t>(q)]);
            }
    return outOfOrder;
}

// Returns false once a stop has been requested; a build step that gets false gives up at once.
bool SceneOrderBuilder::Tick(std::int32_t units) {
    DrawProgressTick(run_, units);
    return !run_.SceneOrderAbort;
}

// Styles 1 and 2: the cranes first, then every object placed before the
// first crane that must be painted over it.
bool SceneOrderBuilder::BuildStyled() {
    const std::int32_t n = ItemCount();
    std::vector<std::int32_t> cranes;
    for (std::int32_t c = 0; c < cc_; ++c)
        cranes.push_back(nso_ + c);
    // The number of passes is fixed because the loose test may call for a swap both ways round,
    // and a loop waiting for a pass without swaps might not end.
    if (cc_ > 1)
        for (std::int32_t pass = 0; pass < cc_; ++pass)
            for (std::size_t w = 0; w + 1 < cranes.size(); ++w)
                if (IsDrawnAfter(cranes[w], cranes[w + 1], true, false))
                    std::swap(cranes[w], cranes[w + 1]);
    std::vector<std::int32_t> list(cranes);
    // cranePos[k] is the index in `list` at which crane k now stands, and it must be kept in step
    // with the insertions below.
    std::vector<std::size_t> cranePos(cranes.size());
    std::iota(cranePos.begin(), cranePos.end(), 0);
    for (std::int32_t i = 1; i < nso_; ++i) {
        bool placed = false;
        for (std::size_t k = 0; k < cranes.size() && !placed; ++k) {
            if (!IsDrawnAfter(cranes[k], i, true, false)) continue;
            // Inserting right before crane k moves that crane and the later ones by one. With
            // cranes A and B at 0 and 1, an object placed before B goes in at 1 and B moves to 2;
            // the next one before B goes in at 2, so such objects keep their number order.
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(cranePos[k]), i);
            for (std::size_t m = k; m < cranes.size(); ++m)
                ++cranePos[m];
            placed = true;
        }
        // An object no crane must cover is painted after all the cranes. Objects are not compared
        // with one another in this order.
        if (!placed) list.push_back(i);
        if (!Tick(1)) return false;
    }
    // Slot 0 is filler, as positions count from 1. The load and hook follow without any
    // comparison, so they are painted over all else.
    Order.assign(1, 0);
    Order.insert(Order.end(), list.begin(), list.end());
    Order.push_back(n - 1); // the load
    Order.push_back(n);     // the hook
    return true;
}

// The large scene away from the axis rotations: an item must be painted after
// another exactly when its nearest face corner is nearer, so its rank (the
// items it need not be painted after) is a count of nearest depths, read off
// the sorted depths. Text labels and dimension lines are painted after no
// other text and before nothing.
void SceneOrderBuilder::RankBySortedDepths(std::vector<std::int32_t>& rank) {
    const std::int32_t n = ItemCount();
    std::int32_t texts = 0, damaged = 0;
    std::vector<float> depths;
    depths.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 1; i <= n; ++i) {
        const ItemFacts& f = facts_[static_cast<std::size_t>(i)];
        if (f.text)
            ++texts;
        else if (std::isnan(f.nearFaces))
            ++damaged;
        else
            depths.push_back(f.nearFaces);
    }
    // The NaN depths were counted apart above because std::sort needs a consistent ordering, which
    // NaN does not give.
    std::sort(depths.begin(), depths.end());
    const auto others = static_cast<std::int32_t>(depths.size()) + damaged;
    for (std::int32_t i = 1; i <= n; ++i) {
        const ItemFacts& f = facts_[static_cast<std::size_t>(i)];
        std::int32_t r;
        if (f.text) {
            // A text need not be painted after the other texts, which makes texts - 1, the lowest
            // rank there is when any text exists.
            r = texts - 1;
        } else if (std::isnan(f.nearFaces)) {
            // A NaN depth makes every comparison false, so the item is painted after nothing. It
            // gets the full rank n - 1 and goes first.
            r = texts + others - 1;
        } else {
            // upper_bound counts the depths up to and including the item's own, and the - 1 below
            // takes the item itself out. For depths 2, 5, 5, 9 and no text the ranks are 0, 2, 2,
            // 3, so 9 is painted first and 2 last.
            const auto notNearer = static_cast<std::int32_t>(
                std::upper_bound(depths.begin(), depths.end(), f.nearFaces) - depths.begin());
            r = texts + damaged + notNearer - 1;
        }
        rank[static_cast<std::size_t>(i)] = r;
    }
}

// Style 0: every item ranked against every other, painted by falling rank,
// then (in a small scene) straightened by neighbour passes.
bool SceneOrderBuilder::BuildRanked() {
    const std::int32_t n = ItemCount();
    std::vector<std::int32_t> rank(static_cast<std::size_t>(n) + 1, 0);
    // The shortcut gives the same ranks as the pair loop because, away from the axis rotations,
    // IsDrawnAfter goes by nearFaces for every non-text pair of a large scene. At rotation 0 it
    // may use nearZ instead, so the shortcut would not hold there.
    const bool sorted =
        LargeSceneMode && !IsAxisRotation(in_.view.JobsiteRotation) && !LiteralRanking;
    if (sorted) {
        RankBySortedDepths(rank);
        // The sorted path still ticks n units here and n below, as the pair loop does, so one
        // progress total fits both.
        for (std::int32_t a = 1; a <= n; ++a)
            if (!Tick(1)) return false;
        std::vector<std::int32_t> order(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 1);
        // Stable, so items of equal rank keep their number order, as the strict `>` in the
        // selection loop also does.
        std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
            return rank[static_cast<std::size_t>(a)] > rank[static_cast<std::size_t>(b)];
        });
        Order.assign(1, 0);
        Order.insert(Order.end(), order.begin(), order.end());
        for (std::int32_t j = 1; j <= n; ++j)
            if (!Tick(1)) return false;
    } else {
        for (std::int32_t a = 1; a <= n; ++a) {
            std::int32_t r = 0;
            // The loose test is used, so an undecided pair lowers the rank of both items.
            for (std::int32_t b = 1; b <= n; ++b)
                if (b != a && !IsDrawnAfter(a, b, true, false)) ++r;
            rank[static_cast<std::size_t>(a)] = r;
            if (!Tick(1)) return false;
        }
        std::vector<bool> taken(static_cast<std::size_t>(n) + 1, false);
        for (std::int32_t j = 1; j <= n; ++j) {
            std::int32_t best = -1, pick = 0;
            for (std::int32_t a = 1; a <= n; ++a)
                if (!taken[static_cast<std::size_t>(a)] &&
                    rank[static_cast<std::size_t>(a)] > best) {
                    best = rank[static_cast<std::size_t>(a)];
                    pick = a;
                }
            taken[static_cast<std::size_t>(pick)] = true;
            Order[static_cast<std::size_t>(j)] = pick;
            if (!Tick(1)) return false;
        }
    }
    if (LargeSceneMode) return true;

    // Bubbles neighbours a fixed n times. With the loose test even an undecided pair is swapped on
    // every visit, so waiting for a quiet pass might never end.
    const auto passes = [&](bool tieBreak, bool strict) {
        for (std::int32_t pass = 0; pass < n; ++pass)
            for (std::int32_t t = 1; t < n; ++t) {
                auto& a = Order[static_cast<std::size_t>(t)];
                auto& b = Order[static_cast<std::size_t>(t + 1)];
                if (IsDrawnAfter(a, b, tieBreak, strict)) std::swap(a, b);
                if (!Tick(1)) return false;
            }
        return true;
    };
    if (!passes(true, false)) return false;
    // The strict passes run only if the check over all pairs had to swap something.
    if (SortSceneOrder(true)) return passes(false, true);
    // Credits the n * (n - 1) units of the passes left out, so the progress comes to the same
    // count either way.
    return Tick(n * (n - 1));
}

// Orders by one coordinate per item and needs no faces. The answers of Tick are dropped: this
// method runs to its end even after a stop, and BuildSceneOrder looks at the abort flag
// afterwards.
void SceneOrderBuilder::BuildQuickSceneOrder() {
    const std::int32_t n = ItemCount();
    const std::int16_t r = in_.view.JobsiteRotation;
    std::vector<float> key(static_cast<std::size_t>(n) + 1, 0.0f);
    for (std::int32_t i = 1; i <= n; ++i) {
        const SiteObject& o = Item(i);
        const bool s = KindOf(o.TypeCode).FourCorners;
        // The key grows toward the back of the view; corners stored either
        // way round give the same key.
        float k = 0;
        switch (r) {
        case 0:
            // With nearest z of 10 and 40 the keys are -10 and -40; the larger key is painted
            // first, so the item at 40 comes out on top.
            k = -(s ? Largest({o.Z1, o.Z2, o.Z3, o.Z4}) : Largest({o.Z1, o.Z2}));
            break;
        case 90:
            k = s ? Largest({o.X1, o.X2, o.X3, o.X4}) : Largest({o.X1, o.X2});
            break;
        case 180:
            k = s ? Smallest({o.Z1, o.Z2, o.Z3, o.Z4}) : Smallest({o.Z1, o.Z2});
            break;
        // Reached for 270 alone, since BuildSceneOrder calls this method for axis rotations only.
        default:
            k = -(s ? Smallest({o.X1, o.X2, o.X3, o.X4}) : Smallest({o.X1, o.X2}));
            break;
        }
        // A NaN key would break the ordering std::stable_sort requires; as the lowest value it
        // puts the item last, on top.
        key[static_cast<std::size_t>(i)] = OrLowest(k);
        (void)Tick(1);
    }
    std::vector<std::int32_t> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    // Both branches give the same order, equal keys by item number; this one takes about n * n
    // steps.
    if (LiteralRanking) {
        std::vector<bool> taken(static_cast<std::size_t>(n) + 1, false);
        for (std::int32_t j = 0; j < n; ++j) {
            std::int32_t pick = 0;
            for (std::int32_t a = 1; a <= n; ++a)
                if (!taken[static_cast<std::size_t>(a)] &&
                    (pick == 0 ||
                     key[static_cast<std::size_t>(a)] > key[static_cast<std::size_t>(pick)]))
                    pick = a;
            taken[static_cast<std::size_t>(pick)] = true;
            order[static_cast<std::size_t>(j)] = pick;
        }
    } else {
        std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
            return key[static_cast<std::size_t>(a)] > key[static_cast<std::size_t>(b)];
        });
    }
    Order.assign(1, 0);
    Order.insert(Order.end(), order.begin(), order.end());
    (void)Tick(n);
}

// Splits Order into SceneDrawOrder, which holds site objects only, and a position for each crane,
// the load and the hook. A position is the slot of the object painted next. With objects 1 to 3,
// crane 4, load 5, hook 6 and the order 2, 4, 1, 3, 5, 6, the objects are 2, 1, 3, the crane's
// position is 2, and load and hook get 4, past the last object.
void SceneOrderBuilder::FinishPositions() {
    out_.PlanCraneOrder.assign(1, 0);
    out_.CraneScenePosition.assign(static_cast<std::size_t>(cc_) + 1, 1);
    out_.CraneScenePosition[0] = 0;
    std::int32_t objectsBefore = 0;
    std::int32_t craneSeen = 0, loadSeen = 0, hookSeen = 0, k = 0;
    std::vector<std::int32_t> objects(1, 0);
    for (std::size_t p = 1; p < Order.size(); ++p) {
        const std::int32_t item = Order[p];
        ++k;
        if (IsCraneItem(item)) {
            const std::int32_t c = item - nso_ + 1;
            out_.PlanCraneOrder.push_back(c);
            out_.CraneScenePosition[static_cast<std::size_t>(c)] = objectsBefore + 1;
            if (!craneSeen) craneSeen = k;
        } else if (IsLoadItem(item)) {
            out_.LoadScenePosition = objectsBefore + 1;
            loadSeen = k;
        } else if (IsHookItem(item)) {
            out_.HookScenePosition = objectsBefore + 1;
            hookSeen = k;
        } else {
            ++objectsBefore;
            objects.push_back(item);
        }
    }
    const bool one = cc_ == 1;
    // Items with no object between them share a position, so these flags tell which comes first,
    // with -1 for yes. The two about the crane are set for a single crane only.
    out_.LoadBeforeCrane = one && loadSeen && loadSeen < craneSeen ? -1 : 0;
    out_.HookBeforeCrane = one && hookSeen && hookSeen < craneSeen ? -1 : 0;
    out_.HookBeforeLoad = hookSeen && hookSeen < loadSeen ? -1 : 0;
    out_.SceneDrawOrder = std::move(objects);
}

// Overwrites the shared run state and writes its result to out_. It may build a second time, with
// another builder, if the user stops it.
void SceneOrderBuilder::BuildSceneOrder() {
    run_.SceneOrderRunning = true;
    run_.SceneOrderAbort = false;
    run_.SceneOnLiftView = in_.onLiftView;
    run_.SceneOnEditor = !in_.onLiftView && in_.onEditor;
    const std::int32_t n = ItemCount();
    const std::int16_t style = in_.view.SiteDrawStyle;
    const bool full = style == 1 || style == 2;
    const bool axis = IsAxisRotation(in_.view.JobsiteRotation);
    // True from 100 objects up, as nso_ is one more than their number. IsDrawnAfter and
    // BuildRanked depend on it, so it is set before either runs.
    LargeSceneMode = nso_ > 100;
    run_.SceneProgressCount = 0;
    run_.LastLook = std::chrono::steady_clock::now();
    // Each total is what the chosen path ticks plus nso_ - 1 units that are not ticked in this
    // build. With n = 8 and nso_ = 5, a small ranked scene has 24 + 112 + 4 = 140, of which the
    // build ticks 136.
    if (full)
        run_.SceneProgressTotal = n + 2 * (nso_ - 1);
    else if (LargeSceneMode && axis)
        run_.SceneProgressTotal = 2 * n + (nso_ - 1);
    else if (LargeSceneMode)
        run_.SceneProgressTotal = 3 * n + (nso_ - 1);
    else
        run_.SceneProgressTotal = 3 * n + 2 * n * (n - 1) + (nso_ - 1);
    const bool showing = run_.SceneOnLiftView || run_.SceneOnEditor;
    const CanvasOwner owner = OwnerOf(run_);
    if (showing && g_port.Prepare) g_port.Prepare(owner, run_.SceneProgressTotal);

    Diagnostics.SceneDiagnostics = false;
    Diagnostics.ClearScenePoints();
    Order.assign(static_cast<std::size_t>(n) + 1, 0);
    std::iota(Order.begin(), Order.end(), 0);
    // Both points must be known before WriteSpecialItems places the load and hook boxes around
    // them.
    ComputeLoadPoint();
    ComputeHookPoint();

    bool finished = true;
    if (!full && LargeSceneMode && axis) {
        WriteSpecialItems(true);
        BuildQuickSceneOrder();
    } else {
        // A stop in the loop below still lets the faces and facts be built; only the ordering
        // itself is skipped.
        WriteSpecialItems(false);
        for (std::int32_t i = 1; i <= n && finished; ++i)
            finished = Tick(1);
        BuildFaces();
        PrepareFacts();
        if (finished) finished = full ? BuildStyled() : BuildRanked();
    }
    // After a stop in the other builds Order may be half done, so out_ is left as it is until the
    // second build fills it.
    if (finished) FinishPositions();
    if (showing && g_port.Paint)
        g_port.Paint(owner, run_.SceneProgressCount, run_.SceneProgressTotal);
    if (showing && g_port.Finish) g_port.Finish(owner);
    // Saved before the flags are cleared, because the second build resets the same run.
    const bool aborted = run_.SceneOrderAbort;
    run_.SceneOrderRunning = false;
    run_.SceneOrderAbort = false;
    Stopped = aborted;
    if (aborted) {
        // A stop asks for the cranes-first order, which the redraw under way
        // then paints; the window only checks its style button.
        if (g_port.ShowDrawStyle) g_port.ShowDrawStyle(owner, 2);
        SceneOrderInputs again = in_;
        again.view.SiteDrawStyle = 2;
        // With both views off, DrawProgressTick returns before it asks for a stop, so the second
        // build cannot be stopped and the repeat goes one level deep. It also leaves the progress
        // bar alone.
        again.onLiftView = again.onEditor = false;
        SceneOrderBuilder styled(again, out_, run_);
        styled.BuildSceneOrder();
    }
}

namespace {
// How far below its place the editor's plan order takes the ceiling block.
constexpr float kPlanCeilingDrop = 5000.0f;
} // namespace

// Sorts by height alone and needs neither faces nor Order, so it does not depend on
// BuildSceneOrder having run. It does write the load and hook points in out_ again.
void SceneOrderBuilder::BuildPlanOrder() {
    const std::size_t cc = in_.cranes.size();
    // The cranes by rising tip, equal tips by crane number.
    std::vector<std::int32_t> cranes(cc);
    std::iota(cranes.begin(), cranes.end(), 1);
    std::stable_sort(cranes.begin(), cranes.end(), [&](std::int32_t a, std::int32_t b) {
        return OrLowest(in_.cranes[static_cast<std::size_t>(a - 1)].TipHeight) <
               OrLowest(in_.cranes[static_cast<std::size_t>(b - 1)].TipHeight);
    });
    out_.PlanCraneOrder.assign(1, 0);
    out_.PlanCraneOrder.insert(out_.PlanCraneOrder.end(), cranes.begin(), cranes.end());
    // Starts at 0, so with no cranes, or with tips below 0 or NaN, the objects are measured
    // against 0.
    float highest = 0;
    for (const SceneCrane& c : in_.cranes)
        if (c.TipHeight > highest) highest = c.TipHeight;

    std::int32_t cranePos = -1, loadPos = -1, hookPos = -1;
    ComputeLoadPoint();
    ComputeHookPoint();
    std::vector<std::int32_t> objects;
    if (nso_ >= 2) {
        // Plan heights: wedges and pyramids by their bottom, surfaces by
        // their highest corner, the rest by their top. A damaged height
        // counts as the highest.
        std::vector<float> h(static_cast<std::size_t>(nso_), 0.0f);
        for (std::int32_t i = 1; i < nso_; ++i) {
            const SiteObject& o = Item(i);
            float v = o.Y2;
            const SiteObjectKind& kind = KindOf(o.TypeCode);
            // The extra 0.1 puts a sloped object above the flat one it stands on: a pyramid from
            // 10 to 30 counts as 10.1 and comes after a slab whose top is at 10.
            if (kind.Top != SiteTopForm::Flat)
                v = o.Y1 + 0.1f;
            else if (kind.FourCorners)
                v = Largest({o.Y1, o.Y2, o.Y3, o.Y4});
            h[static_cast<std::size_t>(i)] =
                std::isnan(v) ? std::numeric_limits<float>::infinity() : v;
        }
        if (in_.PlanLowersCeiling) {
            for (std::int32_t i = 1; i < nso_; ++i)
                if (Item(i).Role == kPlanTransparentBlock) {
                    // Only the first object with this role is lowered: a height of 12 becomes
                    // -4988, which sorts it below objects at ordinary heights.
                    h[static_cast<std::size_t>(i)] -= kPlanCeilingDrop;
                    break;
                }
        }
        objects.resize(static_cast<std::size_t>(nso_) - 1);
        std::iota(objects.begin(), objects.end(), 1);
        std::stable_sort(objects.begin(), objects.end(), [&](std::int32_t a, std::int32_t b) {
            return h[static_cast<std::size_t>(a)] < h[static_cast<std::size_t>(b)];
        });
        // Finds the first object higher than the highest tip and the first higher than the load's
        // top. Heights 5, 20 and 150 with a tip at 100 and a load top at 18 give 3 for crane and
        // hook and 2 for the load. An object exactly as high stays before them.
        for (std::size_t p = 0; p < objects.size(); ++p) {
            const float best = h[static_cast<std::size_t>(objects[p])];
            const auto pos = static_cast<std::int32_t>(p) + 1;
            if (best > highest && cranePos == -1) cranePos = pos;
            if (best > highest && hookPos == -1) hookPos = pos;
            if (best > out_.LoadPointY && loadPos == -1) loadPos = pos;
        }
    }
    out_.PlanObjectOrder.assign(1, 0);
    out_.PlanObjectOrder.insert(out_.PlanObjectOrder.end(), objects.begin(), objects.end());
    // With no higher object the position is nso_, one past the last object, so the item comes
    // after them all.
    out_.PlanCranePosition = cranePos == -1 ? nso_ : cranePos;
    out_.PlanLoadPosition = loadPos == -1 ? nso_ : loadPos;
    out_.PlanHookPosition = hookPos == -1 ? nso_ : hookPos;
}

} // namespace veltrano
