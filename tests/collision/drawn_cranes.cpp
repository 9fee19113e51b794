/*
 * Turns recorded 3-D drawings of a lift project into convex pieces and measures the gaps between
 * them by brute force. DrawScene records the scene several times and subtracts one recording from
 * another to tell whose entities are whose, PiecesOf shapes each entity, and NearestPieces finds
 * the closest pair. The other half sets up the scene through the program's shared state: PutAll
 * loads and poses cranes that RandomCrane has picked, and HangBeside then nudges one crane until
 * its hoist line passes close to another. PutAll must run before HangBeside, and the drawing scale
 * must stay the same while pieces are being compared.
 */
#include "drawn_cranes.h"

#include "cad/cad_document.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "liftview/view_navigation.h"
#include "project/lift_context.h"
#include "project/project_clearances.h"
#include "project/project_scene.h"
#include "scene/cranes_on_site.h"
#include "scene/recording_target.h"
#include "scene/scene_state.h"
#include "settings/program_values.h"
#include "site/site_objects.h"
#include "text/ui_text.h"
#include "tower/tower_config.h"

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <tuple>

namespace veltrano::drawn {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Coordinates are packed as x, y, z triples, so point 2 is read from entries 6, 7 and 8; i must be
// 0 to 3.
Vec3 At(const std::array<double, 12>& c, int i) {
    const auto k = static_cast<std::size_t>(3 * i);
    return {c[k], c[k + 1], c[k + 2]};
}

// Needs the shape and tube radius set first. The box may be larger than the piece but must not be
// smaller, because NearestPieces skips a pair on the strength of its boxes alone.
void Bound(Piece& p) {
    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    auto grow = [&](Vec3 q, double r) {
        lo = {std::min(lo.x, q.x - r), std::min(lo.y, q.y - r), std::min(lo.z, q.z - r)};
        hi = {std::max(hi.x, q.x + r), std::max(hi.y, q.y + r), std::max(hi.z, q.z + r)};
    };
    const reference::Convex& s = p.shape;
    // A ball of the cylinder's radius about each end holds the end disc whichever way the axis
    // points, so the two together bound the whole cylinder, a little generously along its axis.
    if (s.cylinder) {
        grow(s.a, s.ru + s.ball + p.tube);
        grow(s.b, s.ru + s.ball + p.tube);
    }
    for (const Vec3& q : s.points)
        grow(q, s.ball + p.tube);
    p.lo = lo;
    p.hi = hi;
}

// The vector must have a length; a zero one would divide by zero. PiecesOf checks this before it
// calls Across.
Vec3 Unit(Vec3 a) {
    return (1.0 / Length(a)) * a;
}

// Two unit vectors square to the axis d and to each other.
void Across(Vec3 d, Vec3& u, Vec3& v) {
    const Vec3 n = Unit(d);
    // The helper axis must not run along n, or the cross product would vanish. For n = (1, 0, 0)
    // the y axis is taken; below 0.9 the x axis still leaves a cross product at least 0.43 long.
    const Vec3 t = std::fabs(n.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    u = Unit(Cross(n, t));
    // No scaling is needed here: n and u are unit vectors at right angles, so their cross product
    // has length 1 already.
    v = Cross(n, u);
}

// Writes all twelve coordinates whatever the kind, so a line's text also carries the entries that
// its shape doesn't use.
std::string Describe(const char* kind, const CadEntity& e) {
    std::ostringstream o;
    o.precision(8);
    o << kind << " colour " << e.colour;
    for (int i = 0; i < 12; ++i)
        o << (i == 0 ? " (" : i % 3 == 0 ? ") (" : ", ") << e.coords[static_cast<std::size_t>(i)];
    o << ") radius " << e.radius;
    return o.str();
}

// The pieces of one entity; `tube` is the radius the drawing gives every
// line (drawing units). An arc is the band the document draws it as, in
// the upright plane of the page through its centre, its angles turning
// from +x towards +y: 180 stretches of its sweep, each the flat strip
// across the band's depth between two points of the arc.
void PiecesOf(const CadEntity& e, double tube, double bandHalfDepth, std::vector<Piece>& out) {
    const auto& c = e.coords;
    // Only lines pass a radius; the others keep 0, which is what Piece::line() goes by. The tube
    // is set before Bound so that the box includes it.
    auto add = [&](reference::Convex s, const char* kind, double radius = 0) {
        Piece p;
        p.shape = std::move(s);
        p.tube = radius;
        p.what = Describe(kind, e);
        p.blackLine = e.kind == CadEntityKind::Line && e.colour == 0;
        Bound(p);
        out.push_back(std::move(p));
    };
    switch (e.kind) {
    case CadEntityKind::Line:
        add(reference::Points({At(c, 0), At(c, 1)}), "line", tube);
        break;
    case CadEntityKind::Face:
        add(reference::Points({At(c, 0), At(c, 1), At(c, 2), At(c, 3)}), "face");
        break;
    case CadEntityKind::Cylinder: {
        reference::Convex s;
        s.cylinder = true;
        s.a = At(c, 0);
        s.b = At(c, 1);
        s.ru = s.rv = std::fabs(e.radius);
        if (Length(s.b - s.a) > 0) {
            // The axis has a length here, as Across requires; u and v then span the plane of the
            // end discs.
            Across(s.b - s.a, s.u, s.v);
        } else {
            // A disc with no length: its plane is not known, so the ball
            // that holds it stands in.
            s = reference::Points({s.a});
            s.ball = std::fabs(e.radius);
        }
        add(std::move(s), "cylinder");
        break;
    }
    case CadEntityKind::Sphere: {
        reference::Convex s = reference::Points({At(c, 0)});
        s.ball = std::fabs(e.radius);
        add(std::move(s), "ball");
        break;
    }
    case CadEntityKind::Arc: {
        constexpr int kSides = 180;
        const Vec3 m = At(c, 0);
        const double r = std::fabs(e.radius);
        // Brings the sweep into the range above 0 up to one full turn. From 350 to 10 degrees the
        // difference is -340, which becomes 20; equal angles, or a difference of exactly one turn,
        // give a full circle.
        double sweep = std::fmod(e.endAngle - e.startAngle, 2 * kPi);
        if (sweep <= 0) sweep += 2 * kPi;
        const Vec3 deep{0, 0, bandHalfDepth};
        for (int k = 0; k < kSides; ++k) {
            // The end of one strip is computed just as the start of the next, so neighbours meet
            // without a gap. On a full circle each strip spans 2 degrees, and its chord lies at
            // most about 0.00015 of the radius inside the arc.
            const double a = e.startAngle + sweep * k / kSides;
            const double b = e.startAngle + sweep * (k + 1) / kSides;
            const Vec3 p = m + Vec3{r * std::cos(a), r * std::sin(a), 0};
            const Vec3 q = m + Vec3{r * std::cos(b), r * std::sin(b), 0};
            add(reference::Points({p - deep, p + deep, q - deep, q + deep}), "arc band");
        }
        break;
    }
    }
}

// An entity as a key: what it is and where, bit for bit.
using EntityKey = std::tuple<int, std::array<double, 12>, double, double, double>;
// Colour is left out, so entities that differ only in colour count as the same. Exact comparison
// works only because an object that has not moved is drawn with identical numbers each time.
EntityKey KeyOf(const CadEntity& e) {
    return {static_cast<int>(e.kind), e.coords, e.radius, e.startAngle, e.endAngle};
}

// Every entity of the 3-D drawing of a copy of the project.
std::vector<CadEntity> DrawnIn3D(LiftProject p) {
    RecordingTarget t(TargetKind::Cad, CanvasOwner::Other);
    DrawLiftScene(p, &t);
    // The entities are copied out because the recording target ends with this function.
    std::vector<CadEntity> out;
    for (const CadBlock& b : t.cadDocument().blocks())
        for (const CadEntity& e : b.entities)
            out.push_back(e);
    return out;
}

// What `all` holds beyond `drawn`: for each entity of `drawn`, one of
// `all` with its key taken out.
std::vector<CadEntity> Without(const std::vector<CadEntity>& all,
                               const std::vector<CadEntity>& drawn) {
    // Counting keeps duplicates right: if a key occurs three times in `all` and twice in `drawn`,
    // the first two are dropped and the third is kept. The order of `all` is preserved.
    std::map<EntityKey, int> count;
    for (const CadEntity& e : drawn)
        ++count[KeyOf(e)];
    std::vector<CadEntity> out;
    for (const CadEntity& e : all) {
        auto it = count.find(KeyOf(e));
        if (it != count.end() && it->second > 0) {
            --it->second;
            continue;
        }
        out.push_back(e);
    }
    return out;
}

// Zero along an axis where the boxes overlap, so boxes 3 apart in x and 4 apart in y give 5.
// Nothing inside the boxes can be nearer than this figure.
double BoxGap(const Vec3& la, const Vec3& ha, const Vec3& lb, const Vec3& hb) {
    const double dx = std::max({0.0, lb.x - ha.x, la.x - hb.x});
    const double dy = std::max({0.0, lb.y - ha.y, la.y - hb.y});
    const double dz = std::max({0.0, lb.z - ha.z, la.z - hb.z});
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The distance between two points of segments a0-a1 and b0-b1: the least
// of an inner pair (where the line between them stands square to both) and
// the four ends' distances to the other segment, which between them hold
// the shortest.
double PointToSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const double len2 = Dot(ab, ab);
    // The clamp keeps the foot of the perpendicular on the segment; a segment of no length is
    // treated as the point a.
    const double t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    return Length(p - (a + t * ab));
}

double SegmentToSegment(Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1) {
    double best = std::min({PointToSegment(a0, b0, b1), PointToSegment(a1, b0, b1),
                            PointToSegment(b0, a0, a1), PointToSegment(b1, a0, a1)});
    const Vec3 u = a1 - a0, v = b1 - b0, w = a0 - b0;
    const double a = Dot(u, u), b = Dot(u, v), c = Dot(v, v), d = Dot(u, w), e = Dot(v, w);
    const double den = a * c - b * b;
    // The test is relative to both lengths, so it does not depend on the drawing's scale. Parallel
    // segments and those of no length fail it, and for them the end distances already hold the
    // shortest.
    if (den > 1e-12 * a * c) {
        const double sa = (b * e - c * d) / den, sb = (a * e - b * d) / den;
        // If either foot falls outside its segment, the shortest distance involves an end and is
        // already in `best`.
        if (sa > 0 && sa < 1 && sb > 0 && sb < 1)
            best = std::min(best, Length((a0 + sa * u) - (b0 + sb * v)));
    }
    return best;
}

// Singles out drawn lines: a face has four points, a ball one point and a radius.
bool IsSegment(const reference::Convex& c) {
    return !c.cylinder && c.ball == 0 && c.points.size() == 2;
}

// Their distance, or some figure above `enough` when they lie farther apart.
// Between the surfaces, a tube stands its radius out from its line all
// round, ends too: never farther from anything than the tube drawn.
double PieceDistance(const Piece& p, const Piece& q, double enough, Between between) {
    // The tubes come off only at the end, so the core distance is searched that much further. With
    // `enough` 1 and tubes of 0.2 together, cores 1.1 apart still matter, as their surfaces are
    // 0.9 apart. Tubes that overlap give 0, not a negative distance.
    const double tubes = between == Between::Surfaces ? p.tube + q.tube : 0.0;
    double cores = 0;
    if (IsSegment(p.shape) && IsSegment(q.shape))
        cores = SegmentToSegment(p.shape.points[0], p.shape.points[1], q.shape.points[0],
                                 q.shape.points[1]);
    else
        cores = reference::LowerDistance(p.shape, q.shape, enough + tubes);
    return std::max(0.0, cores - tubes);
}

} // namespace

// One path shared by the whole suite; it stays empty until the temporary folder has been made.
std::filesystem::path& SampleCranesOnSite::Folder() {
    static std::filesystem::path folder;
    return folder;
}

void SampleCranesOnSite::SetUpTestSuite() {
    std::string dir = (std::filesystem::temp_directory_path() / "veltrano-drawn-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so `dir` has to be a writable string.
    // On failure the assertion returns before Folder() is set, and the teardown then has nothing
    // to delete.
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    Folder() = dir;
    ASSERT_TRUE(sample::WriteSampleDataFolder(Folder()).ok());
}

void SampleCranesOnSite::TearDownTestSuite() {
    std::error_code ec;
    if (!Folder().empty()) std::filesystem::remove_all(Folder(), ec);
}

// These settings are program-wide, so each test puts them back to the same start and does not
// depend on what ran before it.
void SampleCranesOnSite::SetUp() {
    SetLabelsToEnglish();
    ClearParseCaches();
    craneData().DataDir = Folder().string();
    view().DrawingScale = FixedGridScale(2, false);
    view().ViewMode = kElevationView;
    // The defaults go in first; assigning them after the switch would overwrite it.
    programValues().collision = CollisionValues{};
    programValues().collision.CollisionCheckOn = true;
}

void SampleCranesOnSite::TearDown() {
    ClearParseCaches();
}

// A new ClearanceCheck is made for each call, so no state in it carries over from an earlier
// measurement.
ClearanceResults MeasureAsTheLiftView(LiftProject& project) {
    ClearanceCheck check;
    ClearanceSettings settings;
    settings.Collision = programValues().collision;
    const std::vector<LiftContext> cranes = CraneContextsOf(project, ProgramLiftSettings());
    return MeasureClearances(cranes, project.Cranes.CurrentCrane, settings, check);
}

// Draws the project n + 2 times: once whole, once without site objects, and once for each crane
// moved away. It works on copies, so the caller's project keeps its positions.
DrawnScene DrawScene(const LiftProject& project) {
    const int n = project.Cranes.CraneCount;
    const ViewState& v = view();
    // Dividing by 12 turns inches into feet, and DrawingScale is feet per drawing unit: at a scale
    // of 2, a radius of 1.2 inches becomes 0.05 units.
    const double tube = kCadLineTubeRadius / 12.0 / v.DrawingScale;
    const double half = kCadArcBandThickness / 12.0 / 2.0 / v.DrawingScale;
    const std::vector<CadEntity> all = DrawnIn3D(project);
    LiftProject bare = project;
    ClearSiteObjects(bare.Site);
    const std::vector<CadEntity> cranes = DrawnIn3D(bare);
    DrawnScene out;
    for (const CadEntity& e : Without(all, cranes))
        PiecesOf(e, tube, half, out.site);
    // Crane numbers start at 1, so entry 0 stays empty.
    out.cranes.resize(static_cast<std::size_t>(n) + 1);
    // Compared with the full count after the loop: an entity that moves with no crane leaves the
    // sum short, and one that changes with two cranes is counted twice.
    std::size_t attributed = 0;
    for (int k = 1; k <= n; ++k) {
        // Starts from `bare` each time, so only crane k is out of place and every other crane's
        // entities cancel out.
        LiftProject moved = bare;
        moved.CraneAt(k)->CranePositionX += 20000;
        for (const CadEntity& e : Without(cranes, DrawnIn3D(moved))) {
            ++attributed;
            PiecesOf(e, tube, half, out.cranes[static_cast<std::size_t>(k)]);
        }
    }
    // Every piece drawn without the site belongs to exactly one crane.
    EXPECT_EQ(attributed, cranes.size());
    return out;
}

// The result points into x and y, so both lists must outlive it. If either is empty, the distance
// stays 1e300 and the pointers null.
Nearest NearestPieces(const std::vector<Piece>& x, const std::vector<Piece>& y, Between between) {
    Nearest best;
    if (x.empty() || y.empty()) return best;
    Vec3 ly{1e300, 1e300, 1e300}, hy{-1e300, -1e300, -1e300};
    for (const Piece& p : y) {
        ly = {std::min(ly.x, p.lo.x), std::min(ly.y, p.lo.y), std::min(ly.z, p.lo.z)};
        hy = {std::max(hy.x, p.hi.x), std::max(hy.y, p.hi.y), std::max(hy.z, p.hi.z)};
    }
    std::vector<std::pair<double, const Piece*>> order;
    // Pieces of x are taken in order of their gap to the box around all of y, so a small distance
    // tends to be found early and rules out most later pairs.
    for (const Piece& p : x)
        order.push_back({BoxGap(p.lo, p.hi, ly, hy), &p});
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [gap, p] : order) {
        // The gaps ascend, so no later piece can be nearer either. The boxes include the tubes,
        // which keeps the gap a lower bound for cores as well as surfaces; once a distance of 0 is
        // found, the loop ends at once.
        if (gap >= best.distance) break;
        for (const Piece& q : y) {
            if (BoxGap(p->lo, p->hi, q.lo, q.hi) >= best.distance) continue;
            const double d = PieceDistance(*p, q, best.distance, between);
            if (d < best.distance) best = {d, p, &q};
        }
    }
    return best;
}

std::string Describe(const Placed& c) {
    std::ostringstream o;
    o << c.config << " (" << c.chart << ") boom " << c.boom << " jib " << c.jib << " at "
      << c.jibOffset << " luffing jib " << c.luffing << " at " << c.luffingAngle << ", boom angle "
      << c.boomAngle << " swing " << c.swing << " carrier " << c.carrier << " at (" << c.x << ", "
      << c.z << ") hook " << c.hook;
    if (c.tower) o << " trolley " << c.trolley;
    return o.str();
}

namespace {

// Edits the program's current values for crane i, then stores them under that number. The file
// choice must precede the load, and the load must precede ApplyTowerHeight, which takes the
// selected crane's record. A failed load returns from here before anything is stored.
void Put(int i, const Placed& c) {
    scene().CurrentCrane = static_cast<std::int16_t>(i);
    HandCurrentValuesTo(i);
    CraneChoice& choice = craneChoice();
    choice.CurrentCraneFile = c.config;
    choice.CurrentChartFile = c.chart;
    if (c.tower) {
        ASSERT_TRUE(ChooseTowerBase(0).ok()) << c.config;
    } else {
        ASSERT_TRUE(LoadCraneFile().ok()) << c.config;
    }
    choice.BoomLength = c.boom;
    choice.FixedJibLength = c.jib;
    choice.FixedJibOffset = c.jibOffset;
    choice.LuffingJibLength = c.luffing;
    choice.LuffingOffset = c.luffingAngle;
    CranePose& p = pose();
    if (c.tower) {
        // For a tower crane, `boom` holds the tower's height.
        ApplyTowerHeight(SelectedCraneRecord(), c.boom);
        p.TrolleyDistance = c.trolley;
    }
    // A hook of 0 means not given, and leaves the hook height as it stands.
    if (c.hook > 0) choice.HookHeight = c.hook;
    p.CranePositionX = c.x;
    p.CranePositionZ = c.z;
    p.BoomAngle = c.boomAngle;
    p.SwingAngle = c.swing;
    p.CarrierAngle = c.carrier;
    StoreCraneState(i);
    SelectCrane(i);
}

// The length a chart's file name gives after `tag` ("FIX20": 20), else 0.
float LengthAfter(const std::string& name, const char* tag) {
    // Reads from the first occurrence of the tag and stops at the first character that is not part
    // of a number; a tag with no number after it also gives 0.
    const auto at = name.find(tag);
    return at == std::string::npos ? 0.0f
                                   : std::strtof(name.c_str() + at + std::strlen(tag), nullptr);
}

} // namespace

void PutAll(const std::vector<Placed>& cranes, std::int16_t rotation) {
    view().JobsiteRotation = rotation;
    // The count is set before any crane is posed, since Put addresses cranes 1 to n by number.
    ASSERT_TRUE(SetCraneCount(static_cast<int>(cranes.size())).ok());
    for (std::size_t k = 0; k < cranes.size(); ++k)
        Put(static_cast<int>(k + 1), cranes[k]);
}

std::vector<sample::SampleCrane> OneOfEachFamily() {
    std::vector<sample::SampleCrane> out;
    for (sample::SampleCrane& c : sample::AllSampleCranes())
        if (std::none_of(out.begin(), out.end(), [&](const sample::SampleCrane& o) {
                return o.Config.TypeCode == c.Config.TypeCode;
            }))
            out.push_back(std::move(c));
    return out;
}

// The result keeps pointers to the file names inside `c`, so `c` must outlive it. The order of the
// random draws is part of the outcome: adding or moving one changes every later crane from the
// same seed. The chart list must not be empty, nor may the chosen chart's rows for a crane that is
// not a tower.
Placed RandomCrane(const sample::SampleCrane& c, Rng& r, float x, float z) {
    const sample::SampleChart& chart = c.Charts[r.I(c.Charts.size())];
    Placed p{c.ConfigFileName.c_str(), chart.FileName.c_str()};
    p.swing = static_cast<float>(r.U(0, 360));
    p.carrier = static_cast<float>(r.U(0, 360));
    p.x = x;
    p.z = z;
    p.hook = static_cast<float>(r.U(3, 40));
    if (c.Config.TypeCode == 300) {
        p.tower = true;
        // Whole steps of 5, from 40 to 145.
        p.boom = static_cast<float>(5 * std::floor(r.U(8, 30)));
        const float metres = LengthAfter(chart.FileName, "JIB");
        // The name gives metres: "JIB50" becomes about 164 ft.
        p.jib = static_cast<float>(metres / 0.3048);
        p.jibOffset = 90;
        p.luffing = r.I(2) == 0 ? 0.0f : 16.404f;
        // From 10 ft out to 4 ft short of the full length, so jib and extension together must
        // exceed 14 ft for the range to be valid.
        p.trolley = static_cast<float>(r.U(10, p.jib + p.luffing - 4));
        return p;
    }
    const ChartRow& row = chart.Chart.Rows[r.I(chart.Chart.Rows.size())];
    p.boom = row.BoomLength;
    // A row without a boom angle gets a random one. Either kind is then shifted by up to 4 degrees
    // and held within 20 to 86, so 84 + 4 ends at 86.
    const float angle = row.BoomAngle > 0 ? row.BoomAngle : static_cast<float>(r.U(35, 80));
    p.boomAngle = static_cast<float>(std::clamp(angle + r.U(-4, 4), 20.0, 86.0));
    // In these charts the row's jib columns describe the luffing jib, so a fixed jib's length can
    // come only from the file name. The largest of the three tags counts, and with none of them it
    // stays 0.
    if (chart.FileName.find("LUFF") != std::string::npos) {
        p.luffing = row.JibLength;
        p.luffingAngle = row.JibOffset;
        for (const char* tag : {"FIX", "TOP", "TIP"})
            p.jib = std::max(p.jib, LengthAfter(chart.FileName, tag));
    } else if (row.JibLength > 0) {
        p.jib = row.JibLength;
        p.jibOffset = row.JibOffset;
    }
    return p;
}

bool HoistLineOf(const std::vector<Piece>& pieces, Vec3& top, Vec3& bottom) {
    double longest = 0;
    for (const Piece& p : pieces) {
        if (!p.blackLine) continue;
        Vec3 a = p.shape.points[0], b = p.shape.points[1];
        if (a.y < b.y) std::swap(a, b);
        const double up = a.y - b.y, across = std::hypot(a.x - b.x, a.z - b.z);
        // Upright means rising more than five times its sideways run, within about 11 degrees of
        // vertical. Of lines equally long the first is kept; `top` and `bottom` are left alone
        // when none qualifies.
        if (up > 5 * across && up > longest) {
            longest = up;
            top = a;
            bottom = b;
        }
    }
    return longest > 0;
}

bool HangBeside(int a, int b, double gap, Rng& r, double above, bool linesOnly, Between apart) {
    LiftProject& project = liftProject();
    const double s = view().DrawingScale;
    // Each call redraws the whole scene, so the pieces reflect where the cranes stand at that
    // moment.
    auto piecesOf = [&](int k) { return DrawScene(project).cranes[static_cast<std::size_t>(k)]; };
    auto line = [&](Vec3& top, Vec3& bottom) { return HoistLineOf(piecesOf(b), top, bottom); };
    Vec3 top, bottom, t1, b1, t2, b2;
    if (!line(top, bottom)) return false;
    Crane& moved = *project.CraneAt(b);
    // A trial step of 1 ft along each axis shows how the line follows the crane. Each step is
    // undone before its result is tested, so an early return leaves the crane in place.
    moved.CranePositionX += 1;
    const bool alongX = line(t1, b1);
    moved.CranePositionX -= 1;
    moved.CranePositionZ += 1;
    const bool alongZ = line(t2, b2);
    moved.CranePositionZ -= 1;
    if (!alongX || !alongZ) return false;
    // Page x and z of the line's top for each foot of the crane's x and z.
    const double jx[2] = {t1.x - top.x, t1.z - top.z}, jz[2] = {t2.x - top.x, t2.z - top.z};
    const double det = jx[0] * jz[1] - jz[0] * jx[1];
    if (!(std::fabs(det) > 0)) return false;
    // Taken once, since crane `a` stays put while `b` is moved.
    std::vector<Piece> others = piecesOf(a);
    if (linesOnly)
        others.erase(
            std::remove_if(others.begin(), others.end(), [](const Piece& p) { return !p.line(); }),
            others.end());
    if (others.empty()) return false;
    int placed = 0;
    // Points at an unsuitable height use up only a try, while a placement costs a full redraw of
    // the scene, hence the much lower limit on those.
    for (int tries = 0; tries < 200 && placed < 3; ++tries) {
        const Piece& p = others[r.I(others.size())];
        Vec3 at = p.shape.cylinder ? p.shape.a : p.shape.points[0];
        // On a line this is a random point along it, on a face a point on the edge between its
        // first two corners. A cylinder gives one end's centre and a ball its centre.
        if (!p.shape.cylinder && p.shape.points.size() > 1) {
            const double w = r.U(0, 1);
            at = (1 - w) * p.shape.points[0] + w * p.shape.points[1];
        }
        // With `above` 0.5 and a line from height 10 to 30, only points above 20 and below 30 are
        // used.
        if (at.y <= bottom.y + above * (top.y - bottom.y) || at.y >= top.y) continue;
        // Where the line passes at that height, and where it is to pass.
        const double k = (at.y - bottom.y) / (top.y - bottom.y);
        const Vec3 on = bottom + k * (top - bottom);
        const double turn = r.U(0, 2 * kPi);
        // The gap is in feet and the page in drawing units, hence the division by s. The offset is
        // horizontal, in direction `turn` from the chosen point.
        const double wantX = at.x + gap / s * std::cos(turn) - on.x;
        const double wantZ = at.z + gap / s * std::sin(turn) - on.z;
        // Feet of crane x and z that move the line by (wantX, wantZ).
        const double dx = (wantX * jz[1] - jz[0] * wantZ) / det;
        const double dz = (jx[0] * wantZ - wantX * jx[1]) / det;
        moved.CranePositionX += static_cast<float>(dx);
        moved.CranePositionZ += static_cast<float>(dz);
        // Kept where the rest of the cranes stand clear of each other.
        ++placed;
        const DrawnScene scene = DrawScene(project);
        // All of crane a's pieces count here, even with `linesOnly`, which limits only the choice
        // of target.
        const double clear = NearestPieces(scene.cranes[static_cast<std::size_t>(a)],
                                           scene.cranes[static_cast<std::size_t>(b)], apart)
                                 .distance *
                             s;
        if (clear > 0.1) return true;
        // The move is taken back before the next try, because `top` and `bottom` describe the line
        // at the crane's starting place. On success the crane stays where it was moved.
        moved.CranePositionX -= static_cast<float>(dx);
        moved.CranePositionZ -= static_cast<float>(dz);
    }
    return false;
}

} // namespace veltrano::drawn
