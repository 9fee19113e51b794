// Each shared part drawer on its own, through the QPainter target, on the
// sample type-126 crane of the sample data folder posed close up, in
// elevation and plan; saved under docs/screens/parts/ for people to look at
// and probed for ink where the part should be.
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/lift_view_state.h"
#include "models/lattice126/model126.h"
#include "parts/crane_base.h"
#include "parts/crawlers.h"
#include "parts/discs.h"
#include "parts/hoist_point.h"
#include "parts/hook_and_lines.h"
#include "parts/lattice_boom.h"
#include "parts/upper_works.h"
#include "parts/upright_boxes.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/primitives.h"
#include "scene/ui/qpainter_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include "sample_data.h"

#include <QDir>
#include <QImage>
#include <QtTest>

#include <cstdlib>
#include <functional>

using namespace veltrano;

namespace {

constexpr Rgb kCraneColour = RgbColor(235, 165, 20);
constexpr int kWidth = 1000, kHeight = 818;

void PoseSampleCrane(const test::TestEnv& env, std::int16_t viewMode, float carrier, float swing,
                     double scale) {
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    d.DataDir = folder.string();
    d.CurrentCraneFile = "LC150.cfg";
    QVERIFY(LoadCraneFile().ok());
    d.BoomLength = 120;
    liftView().HookBlock = -1;
    prefs().LatticeCraneColor = kCraneColour;
    ViewState& v = view();
    v.ViewMode = viewMode;
    v.DrawingScale = scale;
    v.ViewOriginX = 4000;
    v.ViewOriginY = 1500;
    v.ViewOriginZ = 3270;
    CranePose& p = pose();
    p.CarrierAngle = carrier;
    p.SwingAngle = swing;
    p.BoomAngle = 40;
    p.CranePositionX = p.CranePositionY = p.CranePositionZ = 0;
    drawing().LineWidthFactor = 0.2f;
    QVERIFY(ComputeCraneGeometry().ok());
}

QPoint PixelOf(double x, double y) {
    return QPoint(int(x / 8000.0 * kWidth), int(kHeight - y / 6540.0 * kHeight));
}

bool InkNear(const QImage& img, QPoint p, int reach) {
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy) {
            const QPoint q(p.x() + dx, p.y() + dy);
            if (img.rect().contains(q) && img.pixelColor(q) != QColor(Qt::white)) return true;
        }
    return false;
}

using Drawer = std::function<Status(CraneTypeContext&, DrawingTarget&, const WindowValues&)>;

QImage Render(const Drawer& draw) {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainterTarget target(img);
        WindowValues w;
        SetupDrawingScale(&target, false, w);
        CraneLiftValues lift;
        CraneTypeContext c = CurrentCraneTypeContext(lift);
        c.LineWidthFactor = drawing().LineWidthFactor;
        drawing().CraneDrawingFlag = true;
        const Status s = draw(c, target, w);
        drawing().CraneDrawingFlag = false;
        if (!s) qWarning("%s", s.error().description.c_str());
    }
    return img;
}

void Save(const QImage& img, const QString& name) {
    const char* src = std::getenv("VELTRANO_SOURCE_DIR");
    QVERIFY(src);
    const QString dir = QString::fromUtf8(src) + "/docs/screens/parts";
    QDir().mkpath(dir);
    QVERIFY(img.save(dir + "/" + name));
}

double ViewY(std::int16_t mode, const Point4& p) {
    return mode == kElevationView ? p.y : p.z;
}

} // namespace

class TestPartScreens : public QObject {
    Q_OBJECT
private slots:
    void eachDrawerInElevationAndPlan() {
        struct Shot {
            const char* name;
            float carrier, swing;
            double scale;
            Drawer draw;
            std::function<Point4()> probe;
        };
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
             [L] { return L().TipSheaveTwoPage; }},
            {"crane_base", 20, 180, 0.025,
             [](CraneTypeContext& c, DrawingTarget& t, const WindowValues& w) {
                 c.Lift->MattingThickness = 6.0f;
                 c.Pose->CranePositionY = 6.0f;
                 Status s = DrawCraneBase(c, t, false, {6.0f, true, false, 0});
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
                     const bool lattice = n == 2, outline = n == 1;
                     Status s =
                         c.ViewMode == kElevationView
                             ? DrawBoxElevation(t, bv, x, 1200, 8 / c.DrawingScale,
                                                4 / c.DrawingScale, 6 / c.DrawingScale,
                                                RgbColor(0, 110, 200), 30, outline, lattice, 4000)
                             : DrawBoxPlan(t, bv, x, 4000, 8, 4, false, w, RgbColor(0, 110, 200),
                                           30, outline, lattice);
                     if (!s) return s;
                 }
                 return Status{};
             },
             [] {
                 return Point4{2500, 2500, 2500, 1};
             }},
        };
        for (const Shot& shot : shots) {
            for (std::int16_t mode : {kElevationView, kPlanView}) {
                test::TestEnv env;
                PoseSampleCrane(env, mode, shot.carrier, shot.swing, shot.scale);
                const QImage img = Render(shot.draw);
                const QString file = QString("%1_%2.png")
                                         .arg(shot.name)
                                         .arg(mode == kElevationView ? "elevation" : "plan");
                Save(img, file);
                const Point4 p = shot.probe();
                // The lattice tower is open in plan: look as far as its sides.
                const int reach = std::string(shot.name) == "lattice_tower_base" ? 70 : 12;
                QVERIFY2(InkNear(img, PixelOf(p.x, ViewY(mode, p)), reach), qPrintable(file));
            }
        }
    }
};

QTEST_MAIN(TestPartScreens)
#include "test_part_screens.moc"
