// Crane to crane as the 3-D view draws the cranes: sample cranes of every
// family, a tower among them, put in pairs and threes on one site in seeded
// random poses, each crane's figure to its nearest crane held against the
// shortest distance between the pieces the 3-D drawing draws of it and of
// every other crane (its lines, faces, cylinders, balls and the hook's
// arcs, hoist lines and load among them). The distance is worked out here
// by brute force from the drawing alone, apart from the clearance code.
#include "collision/clearance_check.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/view_navigation.h"
#include "project/lift_context.h"
#include "project/lift_project.h"
#include "project/project_clearances.h"
#include "project/project_scene.h"
#include "scene/cad_recording.h"
#include "scene/cranes_on_site.h"
#include "scene/recording_target.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "tower/tower_config.h"

#include "sample_data.h"
#include "support_reference.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace veltrano {
namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- the drawing's pieces ---------------------------------------------------

// One drawn piece, in drawing units of the lift view: the hull of its points
// (a line's two ends, a face's four corners), a cylinder, or a ball.
struct Piece {
    reference::Convex shape;
    Vec3 lo, hi; // bounds
    std::string what;
    bool blackLine = false; // a line drawn in black: hoist lines among them
};

Vec3 At(const std::array<double, 12>& c, int i) {
    const auto k = static_cast<std::size_t>(3 * i);
    return {c[k], c[k + 1], c[k + 2]};
}

void Bound(Piece& p) {
    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    auto grow = [&](Vec3 q, double r) {
        lo = {std::min(lo.x, q.x - r), std::min(lo.y, q.y - r), std::min(lo.z, q.z - r)};
        hi = {std::max(hi.x, q.x + r), std::max(hi.y, q.y + r), std::max(hi.z, q.z + r)};
    };
    const reference::Convex& s = p.shape;
    if (s.cylinder) {
        grow(s.a, s.ru + s.ball);
        grow(s.b, s.ru + s.ball);
    }
    for (const Vec3& q : s.points)
        grow(q, s.ball);
    p.lo = lo;
    p.hi = hi;
}

Vec3 Unit(Vec3 a) {
    return (1.0 / Length(a)) * a;
}

// Two unit vectors square to the axis d and to each other.
void Across(Vec3 d, Vec3& u, Vec3& v) {
    const Vec3 n = Unit(d);
    const Vec3 t = std::fabs(n.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    u = Unit(Cross(n, t));
    v = Cross(n, u);
}

std::string Describe(const char* kind, const CadEntity& e) {
    std::ostringstream o;
    o.precision(8);
    o << kind << " colour " << e.colour;
    for (int i = 0; i < 12; ++i)
        o << (i == 0 ? " (" : i % 3 == 0 ? ") (" : ", ") << e.coords[static_cast<std::size_t>(i)];
    o << ") radius " << e.radius;
    return o.str();
}

// The pieces of one entity. An arc lies in the upright plane of the page
// through its centre, its angles turning from +x towards +y (as the 3-D view
// lays it: extruded towards -z); it is taken as a chain of short lines,
// never farther from anything than the arc by more than a ten-thousandth of
// its radius.
void PiecesOf(const CadEntity& e, std::vector<Piece>& out) {
    const auto& c = e.coords;
    auto add = [&](reference::Convex s, const char* kind) {
        Piece p{std::move(s),
                {},
                {},
                Describe(kind, e),
                e.kind == CadEntityKind::Line && e.colour == 0};
        Bound(p);
        out.push_back(std::move(p));
    };
    switch (e.kind) {
    case CadEntityKind::Line:
        add(reference::Points({At(c, 0), At(c, 1)}), "line");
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
        double sweep = std::fmod(e.endAngle - e.startAngle, 2 * kPi);
        if (sweep <= 0) sweep += 2 * kPi;
        for (int k = 0; k < kSides; ++k) {
            const double a = e.startAngle + sweep * k / kSides;
            const double b = e.startAngle + sweep * (k + 1) / kSides;
            add(reference::Points({m + Vec3{r * std::cos(a), r * std::sin(a), 0},
                                   m + Vec3{r * std::cos(b), r * std::sin(b), 0}}),
                "arc");
        }
        break;
    }
    }
}

// An entity as a key: what it is and where, bit for bit.
using EntityKey = std::tuple<int, std::array<double, 12>, double, double, double>;
EntityKey KeyOf(const CadEntity& e) {
    return {static_cast<int>(e.kind), e.coords, e.radius, e.startAngle, e.endAngle};
}

std::vector<CadEntity> CraneEntities(const CadRecording& cad) {
    std::vector<CadEntity> out;
    for (const CadBlock& b : cad.blocks())
        if (b.craneObject)
            for (const CadEntity& e : b.entities)
                out.push_back(e);
    return out;
}

// The 3-D drawing of a copy of the project, its crane pieces only.
std::vector<CadEntity> DrawnIn3D(LiftProject p) {
    RecordingTarget t(TargetKind::Cad, CanvasOwner::Other);
    DrawLiftScene(p, &t);
    return CraneEntities(t.cadDocument());
}

// The pieces the 3-D drawing draws of each crane (1-based): what the drawing
// of the project holds that a drawing with that crane moved far off does
// not.
std::vector<std::vector<Piece>> PiecesByCrane(const LiftProject& project) {
    const int n = project.Cranes.CraneCount;
    const std::vector<CadEntity> all = DrawnIn3D(project);
    std::vector<std::vector<Piece>> out(static_cast<std::size_t>(n) + 1);
    std::size_t attributed = 0;
    for (int k = 1; k <= n; ++k) {
        LiftProject moved = project;
        moved.CraneAt(k)->CranePositionX += 20000;
        std::map<EntityKey, int> left;
        for (const CadEntity& e : DrawnIn3D(moved))
            ++left[KeyOf(e)];
        for (const CadEntity& e : all) {
            auto it = left.find(KeyOf(e));
            if (it != left.end() && it->second > 0) {
                --it->second;
                continue;
            }
            ++attributed;
            PiecesOf(e, out[static_cast<std::size_t>(k)]);
        }
    }
    // Every piece drawn belongs to exactly one crane.
    EXPECT_EQ(attributed, all.size());
    return out;
}

// ---- the distance by brute force -------------------------------------------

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
    const double t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    return Length(p - (a + t * ab));
}

double SegmentToSegment(Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1) {
    double best = std::min({PointToSegment(a0, b0, b1), PointToSegment(a1, b0, b1),
                            PointToSegment(b0, a0, a1), PointToSegment(b1, a0, a1)});
    const Vec3 u = a1 - a0, v = b1 - b0, w = a0 - b0;
    const double a = Dot(u, u), b = Dot(u, v), c = Dot(v, v), d = Dot(u, w), e = Dot(v, w);
    const double den = a * c - b * b;
    if (den > 1e-12 * a * c) {
        const double sa = (b * e - c * d) / den, sb = (a * e - b * d) / den;
        if (sa > 0 && sa < 1 && sb > 0 && sb < 1)
            best = std::min(best, Length((a0 + sa * u) - (b0 + sb * v)));
    }
    return best;
}

bool IsSegment(const reference::Convex& c) {
    return !c.cylinder && c.ball == 0 && c.points.size() == 2;
}

// Their distance, or some figure above `enough` when they lie farther apart.
double PieceDistance(const Piece& p, const Piece& q, double enough) {
    if (IsSegment(p.shape) && IsSegment(q.shape))
        return SegmentToSegment(p.shape.points[0], p.shape.points[1], q.shape.points[0],
                                q.shape.points[1]);
    return reference::LowerDistance(p.shape, q.shape, enough);
}

struct Nearest {
    double distance = 1e300; // drawing units
    const Piece *a = nullptr, *b = nullptr;
};

// The shortest distance between any piece of one crane and any of the
// other: every pair whose bounds lie nearer than the best found so far is
// measured (two lines by hand, any other pair by the certified lower bound
// of support_reference, tight to a hair), so no pair that could be nearer
// is passed over.
Nearest NearestPieces(const std::vector<Piece>& x, const std::vector<Piece>& y) {
    Nearest best;
    if (x.empty() || y.empty()) return best;
    Vec3 ly{1e300, 1e300, 1e300}, hy{-1e300, -1e300, -1e300};
    for (const Piece& p : y) {
        ly = {std::min(ly.x, p.lo.x), std::min(ly.y, p.lo.y), std::min(ly.z, p.lo.z)};
        hy = {std::max(hy.x, p.hi.x), std::max(hy.y, p.hi.y), std::max(hy.z, p.hi.z)};
    }
    std::vector<std::pair<double, const Piece*>> order;
    for (const Piece& p : x)
        order.push_back({BoxGap(p.lo, p.hi, ly, hy), &p});
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [gap, p] : order) {
        if (gap >= best.distance) break;
        for (const Piece& q : y) {
            if (BoxGap(p->lo, p->hi, q.lo, q.hi) >= best.distance) continue;
            const double d = PieceDistance(*p, q, best.distance);
            if (d < best.distance) best = {d, p, &q};
        }
    }
    return best;
}

// ---- the cranes ---------------------------------------------------------------

// A crane put on the site: its files, lengths and pose.
struct Placed {
    const char* config;
    const char* chart;
    float boom = 0, jib = 0, jibOffset = 0, luffing = 0, luffingAngle = 0;
    float boomAngle = 60, swing = 0, carrier = 0, x = 0, z = 0, hook = 0;
    bool tower = false;
    float trolley = 0; // tower: ft out along the jib
};

std::string Describe(const Placed& c) {
    std::ostringstream o;
    o << c.config << " (" << c.chart << ") boom " << c.boom << " jib " << c.jib << " at "
      << c.jibOffset << " luffing jib " << c.luffing << " at " << c.luffingAngle << ", boom angle "
      << c.boomAngle << " swing " << c.swing << " carrier " << c.carrier << " at (" << c.x << ", "
      << c.z << ") hook " << c.hook;
    if (c.tower) o << " trolley " << c.trolley;
    return o.str();
}

class CraneToCraneAsDrawn : public ::testing::Test {
protected:
    test::TestEnv env;

    // The sample folder, written once for the tests of the suite.
    static std::filesystem::path& Folder() {
        static std::filesystem::path folder;
        return folder;
    }
    static void SetUpTestSuite() {
        std::string dir = (std::filesystem::temp_directory_path() / "veltrano-c2c-XXXXXX").string();
        ASSERT_NE(::mkdtemp(dir.data()), nullptr);
        Folder() = dir;
        ASSERT_TRUE(sample::WriteSampleDataFolder(Folder()).ok());
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        if (!Folder().empty()) std::filesystem::remove_all(Folder(), ec);
    }

    void SetUp() override {
        SetLabelsToEnglish();
        ClearParseCaches();
        craneData().DataDir = Folder().string();
        view().DrawingScale = FixedGridScale(2, false);
        view().ViewMode = kElevationView;
        programValues().collision = CollisionValues{};
        programValues().collision.CollisionCheckOn = true;
    }
    void TearDown() override { ClearParseCaches(); }

    // The cranes on the site, crane 1 first, on a site turned `rotation`.
    void PutAll(const std::vector<Placed>& cranes, std::int16_t rotation) {
        view().JobsiteRotation = rotation;
        ASSERT_TRUE(SetCraneCount(static_cast<int>(cranes.size())).ok());
        for (std::size_t k = 0; k < cranes.size(); ++k)
            Put(static_cast<int>(k + 1), cranes[k]);
    }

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
            ApplyTowerHeight(SelectedCraneRecord(), c.boom);
            p.TrolleyDistance = c.trolley;
        }
        if (c.hook > 0) choice.HookHeight = c.hook;
        p.CranePositionX = c.x;
        p.CranePositionZ = c.z;
        p.BoomAngle = c.boomAngle;
        p.SwingAngle = c.swing;
        p.CarrierAngle = c.carrier;
        StoreCraneState(i);
        SelectCrane(i);
    }

    // Each crane's figure to its nearest crane, measured as the lift view's
    // redraw measures, against the nearest drawn pieces; the worst excess
    // (figure less drawn distance, feet) and a note of each crane read too
    // wide by more than 0.01 ft.
    double Check(const std::string& scene, std::vector<std::string>& notes, int* near = nullptr) {
        LiftProject& project = liftProject();
        ClearanceCheck check;
        ClearanceSettings settings;
        settings.Collision = programValues().collision;
        const std::vector<LiftContext> cranes = CraneContextsOf(project, ProgramLiftSettings());
        const ClearanceResults r =
            MeasureClearances(cranes, project.Cranes.CurrentCrane, settings, check);
        const auto pieces = PiecesByCrane(project);
        const double s = view().DrawingScale;
        const int n = project.Cranes.CraneCount;
        double worst = -1e300;
        for (int i = 1; i <= n; ++i) {
            Nearest nearest;
            int other = 0;
            for (int j = 1; j <= n; ++j) {
                if (j == i) continue;
                const Nearest d = NearestPieces(pieces[static_cast<std::size_t>(i)],
                                                pieces[static_cast<std::size_t>(j)]);
                if (d.distance < nearest.distance) {
                    nearest = d;
                    other = j;
                }
            }
            if (!nearest.a) {
                notes.push_back(scene + ": crane " + std::to_string(i) + " has no drawn pieces");
                continue;
            }
            const CraneClearanceResult& c = r.Crane(i);
            const double drawn = nearest.distance * s;
            const double figure = c.CraneToCrane;
            if (!c.CraneToCraneKnown) continue; // shown as not known, never as a figure
            worst = std::max(worst, figure - drawn);
            if (near && drawn > 0.01 && drawn < 25) ++*near;
            if (figure > drawn + 0.01) {
                std::ostringstream o;
                o.precision(6);
                o << scene << ": crane " << i << " reads " << figure << " ft to crane " << other
                  << ", whose drawn pieces come within " << drawn << " ft:\n  " << nearest.a->what
                  << "\n  " << nearest.b->what;
                notes.push_back(o.str());
            }
        }
        return worst;
    }
};

// ---- seeded scenes -------------------------------------------------------------

// The first sample crane of each crane type.
std::vector<sample::SampleCrane> OneOfEachFamily() {
    std::vector<sample::SampleCrane> out;
    for (sample::SampleCrane& c : sample::AllSampleCranes())
        if (std::none_of(out.begin(), out.end(), [&](const sample::SampleCrane& o) {
                return o.Config.TypeCode == c.Config.TypeCode;
            }))
            out.push_back(std::move(c));
    return out;
}

struct Rng {
    std::mt19937_64 g;
    explicit Rng(std::uint64_t seed) : g(seed) {}
    double U(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(g); }
    std::size_t I(std::size_t n) { return static_cast<std::size_t>(g() % n); }
};

// The length a chart's file name gives after `tag` ("FIX20": 20), else 0.
float LengthAfter(const std::string& name, const char* tag) {
    const auto at = name.find(tag);
    return at == std::string::npos ? 0.0f
                                   : std::strtof(name.c_str() + at + std::strlen(tag), nullptr);
}

// The crane on one of its charts' rows, with that row's boom, jibs and
// angles, turned and placed at random.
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
        p.boom = static_cast<float>(5 * std::floor(r.U(8, 30)));
        const float metres = LengthAfter(chart.FileName, "JIB");
        p.jib = static_cast<float>(metres / 0.3048);
        p.jibOffset = 90;
        p.luffing = r.I(2) == 0 ? 0.0f : 16.404f;
        p.trolley = static_cast<float>(r.U(10, p.jib + p.luffing - 4));
        return p;
    }
    const ChartRow& row = chart.Chart.Rows[r.I(chart.Chart.Rows.size())];
    p.boom = row.BoomLength;
    const float angle = row.BoomAngle > 0 ? row.BoomAngle : static_cast<float>(r.U(35, 80));
    p.boomAngle = static_cast<float>(std::clamp(angle + r.U(-4, 4), 20.0, 86.0));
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

// The longest upright black line drawn of a crane, its hoist line (page
// points, upper end first); false when it draws none.
bool HoistLineOf(const std::vector<Piece>& pieces, Vec3& top, Vec3& bottom) {
    double longest = 0;
    for (const Piece& p : pieces) {
        if (!p.blackLine) continue;
        Vec3 a = p.shape.points[0], b = p.shape.points[1];
        if (a.y < b.y) std::swap(a, b);
        const double up = a.y - b.y, across = std::hypot(a.x - b.x, a.z - b.z);
        if (up > 5 * across && up > longest) {
            longest = up;
            top = a;
            bottom = b;
        }
    }
    return longest > 0;
}

// Moves crane `b` so that its hoist line passes `gap` ft beside a point of
// a piece crane `a` draws, on a side chosen at random, higher than the
// fraction `above` of the line's height: where crane to crane once read
// wide. The hoist line's place on the page is followed through
// two trial moves of the crane, whatever the site's turn. False when the
// cranes give nothing to work with.
bool HangBeside(int a, int b, double gap, Rng& r, double above = 0) {
    LiftProject& project = liftProject();
    const double s = view().DrawingScale;
    auto line = [&](Vec3& top, Vec3& bottom) {
        return HoistLineOf(PiecesByCrane(project)[static_cast<std::size_t>(b)], top, bottom);
    };
    Vec3 top, bottom, t1, b1, t2, b2;
    if (!line(top, bottom)) return false;
    Crane& moved = *project.CraneAt(b);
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
    const std::vector<Piece> others = PiecesByCrane(project)[static_cast<std::size_t>(a)];
    int placed = 0;
    for (int tries = 0; tries < 200 && placed < 3; ++tries) {
        const Piece& p = others[r.I(others.size())];
        Vec3 at = p.shape.cylinder ? p.shape.a : p.shape.points[0];
        if (!p.shape.cylinder && p.shape.points.size() > 1) {
            const double w = r.U(0, 1);
            at = (1 - w) * p.shape.points[0] + w * p.shape.points[1];
        }
        if (at.y <= bottom.y + above * (top.y - bottom.y) || at.y >= top.y) continue;
        // Where the line passes at that height, and where it is to pass.
        const double k = (at.y - bottom.y) / (top.y - bottom.y);
        const Vec3 on = bottom + k * (top - bottom);
        const double turn = r.U(0, 2 * kPi);
        const double wantX = at.x + gap / s * std::cos(turn) - on.x;
        const double wantZ = at.z + gap / s * std::sin(turn) - on.z;
        // Feet of crane x and z that move the line by (wantX, wantZ).
        const double dx = (wantX * jz[1] - jz[0] * wantZ) / det;
        const double dz = (jx[0] * wantZ - wantX * jx[1]) / det;
        moved.CranePositionX += static_cast<float>(dx);
        moved.CranePositionZ += static_cast<float>(dz);
        // Kept where the rest of the cranes stand clear of each other.
        ++placed;
        const auto pieces = PiecesByCrane(project);
        const double apart =
            NearestPieces(pieces[static_cast<std::size_t>(a)], pieces[static_cast<std::size_t>(b)])
                .distance *
            s;
        if (apart > 0.1) return true;
        moved.CranePositionX -= static_cast<float>(dx);
        moved.CranePositionZ -= static_cast<float>(dz);
    }
    return false;
}

// Seeded pairs and threes of every family, the tower in several: no crane
// reads farther from its nearest crane than the pieces drawn of them lie
// apart.
TEST_F(CraneToCraneAsDrawn, SeededScenesOfEveryFamily) {
    const std::vector<sample::SampleCrane> families = OneOfEachFamily();
    ASSERT_GE(families.size(), 17u);
    std::size_t tower = 0;
    for (std::size_t k = 0; k < families.size(); ++k)
        if (families[k].Config.TypeCode == 300) tower = k;
    Rng r(130121);
    std::vector<std::string> notes;
    double worst = -1e300;
    int near = 0;
    const std::size_t n = families.size();
    for (std::size_t k = 0; k < 2 * n; ++k) {
        // Each family with the next and, the second time round, with the
        // seventh after it; every third scene with a third crane, and the
        // tower in every fourth.
        const std::size_t f = k % n;
        std::vector<std::size_t> which{f, (f + (k < n ? 1 : 7)) % n};
        if (k % 3 == 2) which.push_back((f + 5) % n);
        if (k % 4 == 1 && std::find(which.begin(), which.end(), tower) == which.end())
            which.push_back(tower);
        std::vector<Placed> cranes;
        std::string name = "scene " + std::to_string(k) + ":";
        for (std::size_t c = 0; c < which.size(); ++c) {
            const double a = r.U(0, 2 * kPi), d = c == 0 ? 0.0 : r.U(30, 140);
            cranes.push_back(RandomCrane(families[which[c]], r, static_cast<float>(d * std::cos(a)),
                                         static_cast<float>(d * std::sin(a))));
            name += "\n  " + Describe(cranes.back());
        }
        const auto rotation = static_cast<std::int16_t>(r.I(360));
        name += "\n  site rotation " + std::to_string(rotation);
        PutAll(cranes, rotation);
        if (HasFatalFailure()) return;
        // Two scenes in three hang the last crane's hoist line beside the
        // first crane.
        if (k % 3 != 0) {
            const double gap = r.U(0.3, 2.5);
            const int last = static_cast<int>(cranes.size());
            if (HangBeside(1, last, gap, r, r.U(0, 0.7))) {
                const Crane& c = *liftProject().CraneAt(last);
                std::ostringstream o;
                o << "\n  crane " << last << " moved to (" << c.CranePositionX << ", "
                  << c.CranePositionZ << "), its hoist line " << gap << " ft beside crane 1";
                name += o.str();
            }
        }
        worst = std::max(worst, Check(name, notes, &near));
    }
    for (const std::string& m : notes)
        ADD_FAILURE() << m;
    RecordProperty("worst_wider_ft", std::to_string(worst));
    // Enough cranes came near another for the scenes to tell.
    EXPECT_GE(near, 12);
}

// The three kinds of scene found reading wider than drawn: a tower beside a
// telescopic crawler with a luffing jib, two luffing-jib cranes, and a
// tower's hoist line hung just beside a telescopic carrier.
TEST_F(CraneToCraneAsDrawn, ScenesOnceReadWide) {
    const Placed tc50{.config = "TC50.cfg",
                      .chart = "TC50_JIB30.bin",
                      .boom = 80,
                      .jib = 98.425f,
                      .jibOffset = 90,
                      .luffing = 16.404f,
                      .swing = 216.189f,
                      .carrier = 292.401f,
                      .x = 20.469f,
                      .z = 48.964f,
                      .tower = true,
                      .trolley = 60};
    const Placed tl80{.config = "TL80.cfg",
                      .chart = "TL80_MAIN.bin",
                      .boom = 80,
                      .luffing = 52,
                      .luffingAngle = 2.252f,
                      .boomAngle = 48.970f,
                      .swing = 212.513f,
                      .carrier = 133.689f,
                      .x = -18.296f,
                      .z = 22.470f,
                      .hook = 3};
    const Placed tc250l{.config = "TC250L.cfg",
                        .chart = "TC250L_MAIN_TI.bin",
                        .boom = 192,
                        .luffing = 70,
                        .luffingAngle = 44.207f,
                        .boomAngle = 66.891f,
                        .swing = 276.751f,
                        .carrier = 340.875f,
                        .x = -26.006f,
                        .z = 9.774f};
    const Placed lt160l{.config = "LT160L.cfg",
                        .chart = "LT160L_TIRES.bin",
                        .boom = 100,
                        .jib = 20,
                        .luffing = 100,
                        .luffingAngle = 11.843f,
                        .x = -64.937f,
                        .z = -67.743f};
    std::vector<std::string> notes;
    PutAll({tc50, tl80}, 270);
    if (HasFatalFailure()) return;
    (void)Check("TC50 and TL80", notes);
    // The TC250L's hoist line hung 4.8 ft beside a piece of the LT160L.
    PutAll({lt160l, tc250l}, 326);
    if (HasFatalFailure()) return;
    {
        Rng r(1);
        ASSERT_TRUE(HangBeside(1, 2, 4.8, r));
    }
    (void)Check("TC250L and LT160L", notes);
    // A TC50 whose hoist line hangs 1 ft beside a TC90 with its jib, on a
    // site turned 200 deg.
    const Placed tc90{.config = "TC90.cfg",
                      .chart = "TC90_JIB33_20.bin",
                      .boom = 63,
                      .jib = 33,
                      .jibOffset = 20,
                      .boomAngle = 52,
                      .swing = 30,
                      .hook = 20};
    Placed tower = tc50;
    tower.x = 60;
    tower.z = 40;
    tower.hook = 5;
    PutAll({tc90, tower}, 200);
    if (HasFatalFailure()) return;
    Rng r(2);
    ASSERT_TRUE(HangBeside(1, 2, 1.0, r));
    (void)Check("TC90 and TC50", notes);
    for (const std::string& m : notes)
        ADD_FAILURE() << m;
}

} // namespace
} // namespace veltrano
