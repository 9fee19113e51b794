// Each shared part drawer on its own, through the QPainter target, on the
// sample type-126 crane of the sample data folder posed close up, in
// elevation and plan; saved under docs/screens/parts/ for people to look at
// and probed for ink where the part should be.
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "models/builtin_crane_types.h"
#include "models/lattice126/model126.h"
#include "parts/crane_base.h"
#include "parts/crawlers.h"
#include "parts/discs.h"
#include "parts/hook_and_lines.h"
#include "parts/lattice_boom.h"
#include "parts/lattice_jibs.h"
#include "parts/main_head_sheaves.h"
#include "parts/rear_frame.h"
#include "parts/upper_works.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/hoist_point.h"
#include "scene/load_beam.h"
#include "scene/primitives.h"
#include "scene/ui/qpainter_target.h"
#include "scene/upright_boxes.h"
#include "settings/preferences_state.h"
#include "support/selected_crane_lines.h"
#include "support/test_env.h"
#include "support/ui/screens.h"

#include "sample_data.h"

#include <QImage>
#include <QtTest>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>

using namespace veltrano;

namespace {

constexpr Rgb kCraneColour = RgbColor(235, 165, 20);
// Keeps the shape of the 8000 by 6540 page that PixelOf assumes, at about 8 page units per pixel
// both ways.
constexpr int kWidth = 1000, kHeight = 818;

// Loads and poses the sample crane through the shared state. It returns nothing because a failing
// QVERIFY leaves the function with a bare return. The order counts: the folder and file name must
// be set before loading, and the geometry comes last because it depends on the values set before
// it.
void PoseSampleCrane(const test::TestEnv& env, std::int16_t viewMode, float carrier, float swing,
                     double scale, const std::function<void()>& rig) {
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "LC150.cfg";
    QVERIFY(LoadCraneFile().ok());
    craneChoice().BoomLength = 120;
    craneChoice().HookBlock = -1;
    prefs().LatticeCraneColor = kCraneColour;
    ViewState& v = view();
    v.ViewMode = viewMode;
    v.DrawingScale = scale;
    // The crane's origin sits at mid-width and, in elevation, about a quarter of the way up the
    // page, leaving room above for the boom. In plan, z = 3270 is the middle of the page.
    v.ViewOriginX = 4000;
    v.ViewOriginY = 1500;
    v.ViewOriginZ = 3270;
    CranePose& p = pose();
    p.CarrierAngle = carrier;
    p.SwingAngle = swing;
    p.BoomAngle = 40;
    p.CranePositionX = p.CranePositionY = p.CranePositionZ = 0;
    drawing().LineWidthFactor = 0.2f;
    // Runs after the file is loaded and the defaults are set, so a rig can override either, and
    // before the geometry, so the computed points take its changes in. An empty rig is skipped.
    if (rig) rig();
    QVERIFY(ComputeCraneGeometry().ok());
}

// Maps page units to pixels and turns y over, since the page counts up from the bottom and the
// image down from the top. The page middle (4000, 3270) becomes pixel (500, 409).
QPoint PixelOf(double x, double y) {
    return QPoint(int(x / 8000.0 * kWidth), int(kHeight - y / 6540.0 * kHeight));
}

// Searches a square of 2 * reach + 1 pixels a side around p. A reach of 12 looks at 25 by 25
// pixels, about 200 page units across. Ink of whatever colour counts, including that of a
// neighbouring part.
bool InkNear(const QImage& img, QPoint p, int reach) {
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy) {
            // The bounds test has to come first: outside the image pixelColor gives an invalid
            // colour, which differs from white and would count as ink.
            const QPoint q(p.x() + dx, p.y() + dy);
            if (img.rect().contains(q) && img.pixelColor(q) != QColor(Qt::white)) return true;
        }
    return false;
}

using Drawer = std::function<Status(CraneTypeContext&, DrawingTarget&, const WindowValues&)>;

// Runs one drawer on a blank white image, using the crane as PoseSampleCrane left it, so that call
// must come first.
QImage Render(const Drawer& draw) {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The inner block ends the target's life before the image is handed back.
        QPainterTarget target(img);
        WindowValues w;
        // Has to precede the drawer, which receives w.
        SetupDrawingScale(&target, false, w);
        CraneLiftValues lift;
        CraneTypeContext c = CurrentCraneTypeContext(lift);
        // Takes the width factor from the shared drawing state, which is how a value set by a rig
        // reaches the drawer.
        c.LineWidthFactor = drawing().LineWidthFactor;
        // Raised only while the drawer runs and lowered again whether or not it succeeds.
        drawing().CraneDrawingFlag = true;
        const Status s = draw(c, target, w);
        drawing().CraneDrawingFlag = false;
        // A failed drawer is reported as a warning and the image is still returned, so whatever
        // was drawn can be saved and probed.
        if (!s) qWarning("%s", s.error().description.c_str());
    }
    return img;
}

// Page x is horizontal in both views; the vertical is y in elevation and z in plan.
double ViewY(std::int16_t mode, const Point4& p) {
    return mode == kElevationView ? p.y : p.z;
}

// A lattice member's frame on the page: origin, a direction in the elevation
// plane (degrees up from page x) for a member whose plan heading is along
// page x; model z runs towards smaller page z.
struct MemberFrame {
    Point4 origin;
    double angle;
    double scale; // feet per drawing unit
    // Converts feet along, across and sideways into a page point: divide by the scale, turn x and
    // y by the angle, then subtract z. With scale 0.065 and 12 degrees, At(90, 0, 0) is 1384.6
    // units out, which puts it about 1354 to the right of the origin and 288 above it.
    Point4 At(double xFt, double yFt, double zFt) const {
        const double a = angle * 3.141592654 / 180.0;
        const double x = xFt / scale, y = yFt / scale, z = zFt / scale;
        return Point4{static_cast<float>(origin.x + x * std::cos(a) - y * std::sin(a)),
                      static_cast<float>(origin.y + x * std::sin(a) + y * std::cos(a)),
                      static_cast<float>(origin.z - z), 1.0f};
    }
};

// Writes the eight chord ends of a box-shaped lattice section into entries 1 to 8, so the table
// must reach index 8; entry 0 is left alone. Both ends get the same cross-section.
template <std::size_t N>
void PutChords(PageTable<N>& t, const MemberFrame& f, double length, double setBack, double up,
               double down, double half) {
    // The far end comes first, so entries 1 to 4 lie near the tip and 5 to 8 near the foot. With
    // length 90 and setBack 4 they sit at 86 and 4 ft.
    const double xs[2] = {length - setBack, setBack};
    for (int end = 0; end < 2; ++end)
        for (int k = 0; k < 4; ++k) {
            // Within an end the two upper chords precede the two lower ones, and each pair starts
            // on the +half side. For end 1 and k 2 the index is 7: foot end, lower, +half.
            const Point4 p = f.At(xs[end], k < 2 ? up : -down, (k % 2 == 0) ? half : -half);
            const auto i = static_cast<std::size_t>(1 + end * 4 + k);
            t.X[i] = p.x;
            t.Y[i] = p.y;
            t.Z[i] = p.z;
        }
}

// Used as a rig, so the jib is already chosen when the geometry is computed and its page points
// are posed with the boom's.
void RigFixedJib() {
    craneChoice().FixedJibLength = 60.0f;
    craneChoice().FixedJibOffset = 15.0f;
}

void RigBuiltInPart(float extension) {
    auto& d = selectedCraneData().DimensionVector;
    // A shorter vector is left as it is rather than written past its end.
    if (d.size() > 81) d[81] = 1.0f;
    selectedCraneData().ConfigurationParameters.E = extension;
}

// Points of a luffing jib at the sample boom's head and of a fixed jib on its
// head, as a luffing type's kinematics would leave them.
void PlaceLuffingJibs(CraneTypeContext& c) {
    // A reference into the model, so the points written here are what the jib drawers and the
    // shot's probe read afterwards.
    LatticeCranePoints& q = c.Model->Lattice;
    const double s = c.DrawingScale;
    // Averaging two opposite corners of the boom head gives its centre, the origin for the jib.
    const Point4 head{(q.BoomHeadTopLeftPage.x + q.BoomHeadBottomRightPage.x) / 2,
                      (q.BoomHeadTopLeftPage.y + q.BoomHeadBottomRightPage.y) / 2,
                      (q.BoomHeadTopLeftPage.z + q.BoomHeadBottomRightPage.z) / 2, 1};
    // The frame's sideways axis runs straight along page z, so this fits only a crane heading
    // along page x; the luffing shot therefore uses carrier and swing 0.
    const MemberFrame jib{head, 12.0, s};
    const double L = 90.0;
    PutChords(q.BoomTipPage, jib, L, 4.0, 1.8, 1.8, 2.2);
    q.JibTipLeftTopPage = jib.At(L, 1.2, 1.4);
    q.JibTipRightTopPage = jib.At(L, 1.2, -1.4);
    q.JibTipLeftBottomPage = jib.At(L, -1.2, 1.4);
    q.JibTipRightBottomPage = jib.At(L, -1.2, -1.4);
    // The foot pins stay on the boom head.
    q.JibFootLeftPage = jib.At(0, 0, 2.2 - 0.333 * (2.2 - 1.4));
    // The half-spacing works out at 2.2 - 0.333 * 0.8, about 1.93 ft: a third of the way from the
    // chords' half-width of 2.2 to the tip's 1.4.
    q.JibFootRightPage = jib.At(0, 0, -(2.2 - 0.333 * (2.2 - 1.4)));
    q.JibTipLeftPage = jib.At(L, 0, 1.4);
    q.JibTipRightPage = jib.At(L, 0, -1.4);
    // Starts at the far end of the first jib, so it moves with L and the jib's angle, and dips 8
    // degrees below page x.
    const MemberFrame top{jib.At(L, 0, 0), -8.0, s};
    // Equal to the FixedJibLength the luffing shot sets; change the two together.
    const double J = 40.0;
    PutChords(q.LuffingHeadJibPage, top, J, 3.0, 1.2, 1.2, 1.4);
    q.LuffingHeadJibTipPinLeftPage = top.At(J, 0, 0.6);
    q.LuffingHeadJibTipPinRightPage = top.At(J, 0, -0.6);
    q.LuffingHeadJibFootPinLeftPage = top.At(0, 0, 1.4);
    q.LuffingHeadJibFootPinRightPage = top.At(0, 0, -1.4);
}

// A rear frame leaning back from the boom foot over the upper works.
void PlaceRearFrame(CraneTypeContext& c) {
    LatticeCranePoints& q = c.Model->Lattice;
    // The midpoint between the two boom foot pins is the origin of the whole frame.
    const Point4 foot{(q.BoomFootPinLeftPage.x + q.BoomFootPinRightPage.x) / 2,
                      (q.BoomFootPinLeftPage.y + q.BoomFootPinRightPage.y) / 2,
                      (q.BoomFootPinLeftPage.z + q.BoomFootPinRightPage.z) / 2, 1};
    // Leaning back means a direction over 90 degrees on a crane facing right;
    // the sample crane is swung to face left, so lean it the other way.
    const bool facesRight = q.BoomHeadTopLeftPage.x > foot.x;
    // 115 and 65 degrees mirror each other about the vertical. At 115, the 32 ft end lies about
    // 13.5 ft to the left of the foot and 29 ft above it; at 65 it lies as far to the right.
    const MemberFrame f{foot, facesRight ? 115.0 : 65.0, c.DrawingScale};
    const double L = 32.0;
    // Foot end first, unlike PutChords, and filled from index 0. The corners stay 2.5 ft clear of
    // both ends, and the section tapers from half-widths of 3.0 to 2.5 and half-depths of 1.2 to
    // 1.0.
    const std::array<std::array<double, 3>, 8> corners = {{{2.5, 1.2, 3.0},
                                                           {2.5, 1.2, -3.0},
                                                           {2.5, -1.2, 3.0},
                                                           {2.5, -1.2, -3.0},
                                                           {L - 2.5, 1.0, 2.5},
                                                           {L - 2.5, 1.0, -2.5},
                                                           {L - 2.5, -1.0, 2.5},
                                                           {L - 2.5, -1.0, -2.5}}};
    for (std::size_t i = 0; i < 8; ++i)
        q.RearFramePage[i] = f.At(corners[i][0], corners[i][1], corners[i][2]);
    // The foot pair comes first, then the pair at the far end. Entry 2, a far pin, is the point
    // the shot probes.
    q.RearFramePinPage = {f.At(0, 0, 3.4), f.At(0, 0, -3.4), f.At(L, 0, 2.0), f.At(L, 0, -2.0)};
}

} // namespace

// One table of shots drives the test. Each entry is posed, drawn, saved and probed once per view,
// so a new part needs only another row.
class TestPartScreens : public QObject {
    Q_OBJECT
private slots:
    void eachDrawerInElevationAndPlan() {
        struct Shot {
            const char* name;
            float carrier, swing;
            double scale;
            Drawer draw;
            // A function and not a fixed point, because the page positions exist only after the
            // crane has been posed and drawn.
            std::function<Point4()> probe;
            std::function<void()> rig = nullptr;
            bool planEmpty = false; // a part that is not drawn in plan
        };
        // Copies the lattice points at each call, so a probe reads the model as it is at that
        // moment.
        auto L = [] { return craneModel().Lattice; };
        const std::vector<Shot> shots = {
            {"crawlers_heading30", 30, 180, 0.025,
             [](CraneTypeContext& c, DrawingTarget& t, const WindowValues& w) {
                 return DrawCrawlers(c, t, c.ViewMode, false, w, kCraneColour);
             },
             [L] { return L().BasePositionPage; }},
            {"crawlers_heading120", 120, 180, 0.025,
             [](CraneTypeContext& c, DrawingTarget& t, const WindowValues& w) {
                 return DrawCrawlers(c, t, c.ViewMode, false, w, kCraneColour);
             },
             [L] { return L().BasePositionPage; }},
            {"upper_works", 20, 160, 0.02,
             [](CraneTypeContext& c, DrawingTarget& t, const WindowValues& w) {
                 Status s = DrawLatticeUpperFrame(c, t, c.ViewMode, false, w, kCraneColour);
                 // Runs only if the frame succeeded, so the first failure is the status that comes
                 // back. The other multi-part shots chain their drawers in the same way.
                 if (s) s = DrawLatticeUpperWorks(c, t, c.ViewMode, false, w, kCraneColour);
                 return s;
             },
             [L] { return L().UpperPrismAPage[0]; }},
            {"lattice_boom", 0, 200, 0.06,
             [](CraneTypeContext& c, DrawingTarget& t, const WindowValues&) {
                 return DrawLatticeBoom(c, t);
             },
             [L] { return L().BoomHeadTopLeftPage; }},
            {"hook_and_lines", 0, 180, 0.03,
             [](CraneTypeContext& c, DrawingTarget& t, const WindowValues&) {
                 c.Lift->HookHeight = c.Model->HoistPoint.y * 0.0f + 60.0f;
                 SelectHoistPoint(c, false);
                 Status s = DrawLatticeBoom(c, t);
                 if (s) s = DrawHookAndLines(c, t, c.ViewMode, kCraneColour);
                 return s;
             },
             [L] { return craneModel().Sheaves.HeadSheavePoints.Page[1]; }},
            {"crane_base", 20, 180, 0.025,
             [](CraneTypeContext& c, DrawingTarget& t, const WindowValues& w) {
                 c.Lift->MattingThickness = 6.0f;
                 // Matches the matting thickness and the height given to DrawCraneBase; the three
                 // belong together. It is set after the geometry was computed, and the page points
                 // are not recomputed here.
                 c.Pose->CranePositionY = 6.0f;
                 Status s = DrawCraneBase(c, t, false, {6.0f, true, false, 0});
                 // Crawlers go on after the base, so they paint over it where the two overlap.
                 if (s) s = DrawCrawlers(c, t, c.ViewMode, false, w, kCraneColour);
                 return s;
             },
             [L] { return L().BasePositionPage; }},
            {"lattice_tower_base", 20, 180, 0.06,
             [](CraneTypeContext& c, DrawingTarget& t, const WindowValues&) {
                 c.Pose->CranePositionY = 40.0f; // the crane stands on the tower
                 return DrawCraneBase(c, t, false, {40.0f, true, true, 0});
             },
             [L] { return L().BasePositionPage; }},
            {"discs_and_boxes", 0, 0, 0.02,
             [](CraneTypeContext& c, DrawingTarget& t, const WindowValues& w) {
                 const DiscView dv{c.ViewMode, 0.0f, c.DrawingScale};
                 for (int n = 0; n < 4; ++n) {
                     // The centres are 900 units apart, 18 ft at this scale. Setting y and z both
                     // to 2500 puts the row at the same page height in elevation and plan, so one
                     // probe point serves both.
                     const Point4 at{static_cast<float>(2500 + n * 900), 2500.0f, 2500.0f, 1.0f};
                     Status s = DrawDisc(t, dv, at, 6.0f, 1.5f, false, w, RgbColor(70, 70, 70),
                                         n * 35.0f, 0, false);
                     if (!s) return s;
                 }
                 const BoxLineValues bv{126, c.Model->ScaledDimensions[36],
                                        c.Model->ScaledDimensions[35], c.LineWidthFactor,
                                        c.DrawingScale};
                 for (int n = 0; n < 3; ++n) {
                     const float x = 2800.0f + n * 1200.0f;
                     // The three boxes show the plain, outlined and lattice styles in turn.
                     const bool lattice = n == 2, outline = n == 1;
                     Status s =
                         c.ViewMode == kElevationView
                             ? DrawBoxElevation(t, bv, test::SelectedLacingCrane(), x, 1200,
                                                8 / c.DrawingScale, 4 / c.DrawingScale,
                                                6 / c.DrawingScale, RgbColor(0, 110, 200), 30,
                                                outline, lattice, 4000)
                             : DrawBoxPlan(t, bv, test::SelectedLacingCrane(), x, 4000, 8, 4, false,
                                           w, RgbColor(0, 110, 200), 30, outline, lattice);
                     if (!s) return s;
                 }
                 return Status{};
             },
             [] {
                 return Point4{2500, 2500, 2500, 1};
             }},
            {"lattice_jib", 0, 200, 0.07,
             [](CraneTypeContext& c, DrawingTarget& t, const WindowValues&) {
                 Status s = DrawLatticeBoom(c, t);
                 if (s) s = DrawLatticeJib(c, t);
                 if (s) s = DrawMainHeadSheaves(c, t, c.ViewMode, kCraneColour, true);
                 return s;
             },
             [L] { return L().JibTipLeftPage; }, RigFixedJib},
            {"main_head_sheaves", 0, 200, 0.012,
             [](CraneTypeContext& c, DrawingTarget& t, const WindowValues&) {
                 // Close up: pose again with the boom head in the middle.
                 const Point4 head = c.Model->Sheaves.BoomHeadSheavePoints.Page[0];
                 // Shifts the origin by the distance from the sheave point to the page middle.
                 // With the point at x = 5200, the origin moves 1200 to the left. All three axes
                 // are shifted, so it is centred in either view.
                 c.Origin.x += 4000 - head.x;
                 c.Origin.y += 3270 - head.y;
                 c.Origin.z += 3270 - head.z;
                 // Moving the origin alone leaves the old page points in the model; this brings
                 // them into line before anything is drawn or probed.
                 Status s = ComputeCraneGeometry(c);
                 if (s) s = DrawLatticeBoom(c, t);
                 if (s) s = DrawLatticeJib(c, t);
                 if (s) s = DrawMainHeadSheaves(c, t, c.ViewMode, kCraneColour, true);
                 return s;
             },
             [L] { return craneModel().Sheaves.BoomHeadSheavePoints.Page[1]; },
             [] {
                 // The factor set below, 1000 / 8000 = 0.125, replaces the default of 0.2 from
                 // PoseSampleCrane.
                 RigFixedJib();
                 // Pixels per drawing unit of this picture, so that the head
                 // bar's width relates to the sheaves as on a real canvas.
                 drawing().LineWidthFactor = float(kWidth) / 8000.0f;
             }},
            {"luffing_jib", 0, 0, 0.065,
             [](CraneTypeContext& c, DrawingTarget& t, const WindowValues&) {
                 // Comes before any drawing, but after the geometry, because the jib is built on
                 // the posed boom head.
                 PlaceLuffingJibs(c);
                 c.Lift->FixedJibLength = 40.0f;
                 Status s = DrawLatticeBoom(c, t);
                 if (s) s = DrawLuffingJibFrame(c, t);
                 if (s) s = DrawLuffingJib(c, t);
                 return s;
             },
             [L] { return L().LuffingHeadJibTipPinLeftPage; }},
            {"rear_frame", 20, 160, 0.025,
             [](CraneTypeContext& c, DrawingTarget& t, const WindowValues& w) {
                 PlaceRearFrame(c);
                 // In plan the solid upper works in the same colour would hide
                 // the frame above it: the boom shows where the frame sits.
                 Status s;
                 if (c.ViewMode == kElevationView) {
                     s = DrawLatticeUpperFrame(c, t, c.ViewMode, false, w, kCraneColour);
                     if (s) s = DrawLatticeUpperWorks(c, t, c.ViewMode, false, w, kCraneColour);
                 } else {
                     s = DrawLatticeBoom(c, t);
                 }
                 // Drawn last so that the frame stays visible over the upper works or the boom.
                 if (s) s = DrawLatticeRearFrame(c, t);
                 return s;
             },
             [L] { return L().RearFramePinPage[2]; }},
            {"builtin_crawler_heading30", 30, 180, 0.025,
             [](CraneTypeContext& c, DrawingTarget& t, const WindowValues& w) {
                 return DrawCrawlers(c, t, c.ViewMode, false, w, kCraneColour);
             },
             [L] { return L().BasePositionPage; }, [] { RigBuiltInPart(0.0f); }},
            {"builtin_crawler_extended_heading120", 120, 180, 0.025,
             [](CraneTypeContext& c, DrawingTarget& t, const WindowValues& w) {
                 return DrawCrawlers(c, t, c.ViewMode, false, w, kCraneColour);
             },
             [L] { return L().BasePositionPage; }, [] { RigBuiltInPart(3.0f); }},
            {"tower_hook", 0, 30, 0.02,
             [](CraneTypeContext& c, DrawingTarget& t, const WindowValues&) {
                 // Makes the common hook drawer below hand over to the tower crane's, so this shot
                 // covers the hand-over as well.
                 c.CraneTypeCode = kTowerCraneTypeCode;
                 c.Model->HoistPoint = Point4{4000, 5200, 3270, 1};
                 // 1.2 ft in page units, 60 at this scale.
                 c.Model->HookRadius = static_cast<float>(1.2 / c.DrawingScale);
                 c.Lift->HookHeight = 40.0f;
                 // The jib above the hook for reference.
                 t.DrawWidth = 3;
                 // Lies at the hoist point's height in elevation. It is drawn in both views, so
                 // the plan picture holds this line even though the hook adds nothing there.
                 t.Line(2500, 5200, 6000, 5200, kCraneColour);
                 return DrawHookAndLines(c, t, c.ViewMode, kCraneColour);
             },
             [] {
                 // The hook level is 1500 + 40 / 0.02 = 3500; the extra 30 units, half the hook
                 // radius, move the probe up towards the hook itself.
                 return Point4{4000, 1500 + 40 / 0.02 + 30, 3270, 1};
             },
             nullptr, true},
            {"load_beam", 0, 0, 0.02,
             [](CraneTypeContext& c, DrawingTarget& t, const WindowValues& w) {
                 // Set in the shared crane choice, not in the context c, as the beam drawers are
                 // not passed c.
                 craneChoice().CraneTypeCode = 126;
                 for (int n = 0; n < 3; ++n) {
                     // Beams start 1400 units apart, leaving gaps, since each is 10 / 0.02 = 500
                     // units long. The probe looks at the first.
                     const float x = 2600.0f + n * 1400.0f;
                     const bool lattice = n == 2, outline = n == 1;
                     Status s = c.ViewMode == kElevationView
                                    ? DrawLatticeBeam(t, test::SelectedBeamLines(), x, 2500,
                                                      10 / c.DrawingScale, 3 / c.DrawingScale,
                                                      4 / c.DrawingScale, RgbColor(0, 110, 200), 35,
                                                      outline, lattice, 3270)
                                    : DrawLatticeBeamPlan(t, test::SelectedBeamLines(), x, 3270, 10,
                                                          3, false, w, RgbColor(0, 110, 200), 35,
                                                          outline, lattice);
                     if (!s) return s;
                 }
                 return Status{};
             },
             [] {
                 return Point4{2600, 2500, 3270, 1};
             }},
        };
        for (const Shot& shot : shots) {
            for (std::int16_t mode : {kElevationView, kPlanView}) {
                // Every picture gets its own environment and a newly loaded crane, because rigs
                // and drawers write to the shared state.
                test::TestEnv env;
                PoseSampleCrane(env, mode, shot.carrier, shot.swing, shot.scale, shot.rig);
                const QImage img = Render(shot.draw);
                const QString file = QString("%1_%2.png")
                                         .arg(shot.name)
                                         .arg(mode == kElevationView ? "elevation" : "plan");
                // Saved before the probe, so a picture that fails the ink check is still there to
                // look at.
                QVERIFY(test::SaveScreen(img, "parts", file));
                // Read only after Render, since some drawers place or move the very points being
                // probed.
                const Point4 p = shot.probe();
                // The lattice tower is open in plan: look as far as its sides.
                const int reach = std::string(shot.name) == "lattice_tower_base" ? 70 : 12;
                // Skips only the ink check; the plan picture has already been saved.
                if (shot.planEmpty && mode == kPlanView) continue;
                // The first miss ends the whole slot, so later shots are not drawn; the file name
                // in the message tells which one failed.
                QVERIFY2(InkNear(img, PixelOf(p.x, ViewY(mode, p)), reach), qPrintable(file));
            }
        }
    }
};

// Supplies main for the test. The moc include after it is needed because a Q_OBJECT class is
// declared in this source file and not in a header.
QTEST_MAIN(TestPartScreens)
#include "test_part_screens.moc"
