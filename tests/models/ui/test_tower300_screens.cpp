// The sample tower crane of the sample data folder, loaded through the crane
// data reader and drawn offscreen: its base and mast in elevation at carrier
// angles 0, 90 and 180 and in plan, and the whole tower through the crane
// drawer at four swing angles, in plan and with its outer jib section, saved
// under docs/screens/tower/ for people to look at, each probed where the parts
// must show: the jib's tip and the hoist point under the trolley among them.
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/lift_view_state.h"
#include "models/tower300/draw300.h"
#include "models/tower300/model300.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/primitives.h"
#include "scene/ui/qpainter_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/screens.h"

#include "sample_data.h"

#include <QImage>
#include <QtTest>

using namespace veltrano;

namespace {

constexpr Rgb kCraneColour = RgbColor(235, 165, 20);
constexpr int kWidth = 1000, kHeight = 818;

// The sample tower as the current crane, posed for one picture.
void PoseSampleTower(const test::TestEnv& env, std::int16_t viewMode, float carrier, float swing,
                     double scale, float originY, float outerSection = 0, float originX = 4000) {
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "TC50.cfg";
    QVERIFY(LoadCraneFile().ok());
    QCOMPARE(int(craneChoice().CraneTypeCode), int(kCraneType300));
    craneChoice().BoomLength = 100;
    craneChoice().FixedJibLength = 131.234f;
    craneChoice().FixedJibOffset = 90;
    craneChoice().LuffingJibLength = outerSection;
    prefs().LatticeCraneColor = kCraneColour;
    prefs().HideLatticeLines = false;
    ViewState& v = view();
    v.ViewMode = viewMode;
    v.DrawingScale = scale;
    v.ViewOriginX = originX;
    v.ViewOriginY = originY;
    v.ViewOriginZ = 3270;
    CranePose& p = pose();
    p.CarrierAngle = carrier;
    p.SwingAngle = swing;
    p.TrolleyDistance = 60;
    p.CranePositionX = p.CranePositionY = p.CranePositionZ = 0;
    drawing().LineWidthFactor = kWidth / 8000.0f;
    const Status posed = ComputeCraneGeometry();
    QVERIFY2(posed.ok(), posed ? "" : posed.error().description.c_str());
}

QPoint PixelOf(double x, double y) {
    return QPoint(int(x / 8000.0 * kWidth), int(kHeight - y / 6540.0 * kHeight));
}

QColor ColourNear(const QImage& img, QPoint p, int reach, const QColor& want) {
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy) {
            const QPoint q(p.x() + dx, p.y() + dy);
            if (img.rect().contains(q) && img.pixelColor(q) == want) return want;
        }
    return QColor(Qt::white);
}

bool InkNear(const QImage& img, QPoint p, int reach) {
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy) {
            const QPoint q(p.x() + dx, p.y() + dy);
            if (img.rect().contains(q) && img.pixelColor(q) != QColor(Qt::white)) return true;
        }
    return false;
}

// The base and mast in the plan's fixed order, or back to front in elevation.
Status DrawBaseAndMast(CraneTypeContext& c, DrawingTarget& t) {
    WindowValues w;
    SetupDrawingScale(&t, false, w);
    if (c.ViewMode == kElevationView) return DrawTowerBaseInOrder(c, t, false);
    for (int pad = 1; pad <= 4; ++pad)
        if (Status s = DrawTowerSupportPad(c, t, false, pad); !s) return s;
    if (Status s = DrawTowerBaseFrame(c, t, false); !s) return s;
    if (Status s = DrawTowerBaseArm(c, t, false, 1); !s) return s;
    for (int platform = 1; platform <= 2; ++platform)
        for (int side = 1; side <= 4; ++side)
            if (Status s = DrawMastPlatformSide(c, t, false, side, platform); !s) return s;
    return DrawTowerMast(c, t, false);
}

// The whole crane as the lift view draws it.
QImage RenderCrane() {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainterTarget target(img);
        drawing().CraneDrawingFlag = true;
        const Status s = DrawCraneByType(target, false);
        drawing().CraneDrawingFlag = false;
        if (!s) qWarning("%s", s.error().description.c_str());
    }
    return img;
}

QImage RenderBaseAndMast() {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainterTarget target(img);
        CraneLiftValues lift;
        CraneTypeContext c = CurrentCraneTypeContext(lift);
        c.LineWidthFactor = drawing().LineWidthFactor;
        drawing().CraneDrawingFlag = true;
        const Status s = DrawBaseAndMast(c, target);
        drawing().CraneDrawingFlag = false;
        if (!s) qWarning("%s", s.error().description.c_str());
    }
    return img;
}

} // namespace

class TestTower300Screens : public QObject {
    Q_OBJECT
private slots:
    void baseAndMastInElevationAndPlan() {
        struct Shot {
            const char* file;
            std::int16_t viewMode;
            float carrier;
            double scale;
            float originY;
        };
        const Shot shots[] = {
            {"base_mast_elevation_carrier0.png", kElevationView, 0, 0.018, 300},
            {"base_mast_elevation_carrier90.png", kElevationView, 90, 0.018, 300},
            {"base_mast_elevation_carrier180.png", kElevationView, 180, 0.018, 300},
            {"base_elevation_carrier30_closeup.png", kElevationView, 30, 0.006, 600},
            {"base_mast_plan.png", kPlanView, 30, 0.006, 0},
        };
        const QColor arms(220, 220, 220), pads(150, 150, 150), ladder(100, 100, 100);
        for (const Shot& shot : shots) {
            test::TestEnv env;
            PoseSampleTower(env, shot.viewMode, shot.carrier, 180, shot.scale, shot.originY);
            const QImage img = RenderBaseAndMast();
            QVERIFY(test::SaveScreen(img, "tower", shot.file));
            const TowerPointSet& p = craneModel().Tower.Page;
            auto at = [&](const Point4& q) {
                return PixelOf(q.x, shot.viewMode == kElevationView ? q.y : q.z);
            };
            // An arm tip, the mast top and the anchors, where they lie on the page.
            for (const Point4& q : {p.TowerBaseArmLower[1], p.MastCorner[6], p.BaseAnchorPoint[2]})
                if (img.rect().contains(at(q))) QVERIFY2(InkNear(img, at(q), 3), shot.file);
            QVERIFY2(img.rect().contains(at(p.BaseAnchorPoint[2])), shot.file);
            if (shot.viewMode == kElevationView) {
                // Grey arm plates and pads, the ladder in the mast.
                QCOMPARE(ColourNear(img, at(p.TowerBaseArmLower[3]), 4, arms), arms);
                QCOMPARE(ColourNear(img, at(p.SupportPadCentre[2]), 4, pads), pads);
                if (shot.scale > 0.01) {
                    const Point4 half{(p.MastCorner[1].x + p.MastCorner[7].x) / 2,
                                      (p.MastCorner[1].y + p.MastCorner[7].y) / 2, 0, 1};
                    QCOMPARE(ColourNear(img, at(half), 25, ladder), ladder);
                }
            } else {
                // Platform floors grey around the mast; the page beyond stays blank.
                QCOMPARE(ColourNear(img, at(p.MastPlatform1[1]), 4, pads), pads);
                QVERIFY(!InkNear(img, PixelOf(7800, 6300), 3));
            }
        }
    }

    void wholeTowerAtFourSwingsInPlanAndWithAnOuterSection() {
        struct Shot {
            const char* file;
            std::int16_t viewMode;
            float swing, outer;
            float originX = 2600;
        };
        const Shot shots[] = {
            {"tower_elevation_swing0.png", kElevationView, 0, 0},
            {"tower_elevation_swing90.png", kElevationView, 90, 0, 4000},
            {"tower_elevation_swing180.png", kElevationView, 180, 0, 5400},
            {"tower_elevation_swing270.png", kElevationView, 270, 0, 4000},
            {"tower_plan.png", kPlanView, 150, 0, 3400},
            {"tower_elevation_outer_section.png", kElevationView, 0, 16.404f, 2000},
        };
        for (const Shot& shot : shots) {
            test::TestEnv env;
            PoseSampleTower(env, shot.viewMode, 0, shot.swing, 0.036,
                            shot.viewMode == kElevationView ? 200 : 0, shot.outer, shot.originX);
            if (shot.outer > 0) pose().TrolleyDistance = 140;
            QVERIFY(ComputeCraneGeometry().ok());
            const QImage img = RenderCrane();
            QVERIFY(test::SaveScreen(img, "tower", shot.file));
            const TowerPointSet& p = craneModel().Tower.Page;
            const bool elev = shot.viewMode == kElevationView;
            auto at = [&](const Point4& q) { return PixelOf(q.x, elev ? q.y : q.z); };
            // The jib's tip, the hoist point under the trolley, the mast's foot
            // and the tower head.
            const Point4 tip{(p.JibChordEnd[7].x + p.JibChordEnd[8].x) / 2,
                             (p.JibChordEnd[7].y + p.JibChordEnd[8].y) / 2,
                             (p.JibChordEnd[7].z + p.JibChordEnd[8].z) / 2, 1};
            for (const Point4& q :
                 {tip, craneModel().HoistPoint, p.MastCorner[1], p.TowerHeadCorner[6]}) {
                QVERIFY2(img.rect().contains(at(q)), shot.file);
                QVERIFY2(InkNear(img, at(q), 3), shot.file);
            }
            // The trolley, unless the jib points at the viewer or away.
            const QColor trolley(150, 150, 150);
            if (!elev || shot.swing == 0 || shot.swing == 180)
                QVERIFY2(ColourNear(img, at(craneModel().HoistPoint), 3, trolley) == trolley,
                         shot.file);
            if (shot.outer > 0) {
                for (const Point4& o : {p.OuterJibChordEnd[3], p.JibStrut[1]})
                    QVERIFY2(InkNear(img, at(o), 3), shot.file);
            }
            if (elev) { // the counterweight's grey slab
                const Point4& cw = p.CounterweightOutline[3];
                const QColor slab(220, 220, 220);
                QVERIFY2(ColourNear(img, at(cw), 6, slab) == slab, shot.file);
            }
        }
    }

    // Close up on the slewing frame: both side walkways, the laced
    // counter-jib and the solid ridged winch housing on it, and the four
    // railed platforms joined in pairs, in elevation from two headings and
    // in plan.
    void slewingFramePartsCloseUp() {
        struct Shot {
            const char* file;
            std::int16_t viewMode;
            float swing;
        };
        const Shot shots[] = {
            {"slewing_frame_elevation_swing30.png", kElevationView, 30},
            {"slewing_frame_elevation_swing235.png", kElevationView, 235},
            {"slewing_frame_plan_swing150.png", kPlanView, 150},
        };
        const double scale = 0.012;
        for (const Shot& shot : shots) {
            test::TestEnv env;
            const bool elev = shot.viewMode == kElevationView;
            // The mast top a third of the way up the page in elevation.
            const float originY = elev ? static_cast<float>(2200 - 112 / scale) : 3270;
            PoseSampleTower(env, shot.viewMode, 0, shot.swing, scale, originY, 0, 4000);
            const QImage img = RenderCrane();
            QVERIFY(test::SaveScreen(img, "tower", shot.file));
            const TowerPointSet& p = craneModel().Tower.Page;
            auto at = [&](const Point4& q) { return PixelOf(q.x, elev ? q.y : q.z); };
            auto mid = [](const Point4& a, const Point4& b) {
                return Point4{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2, 1};
            };
            // Both walkways' outer rails or floors, every platform's deck and
            // the winch housing's light grey.
            for (const Point4& q :
                 {p.WalkwayARailTop[1], p.WalkwayBRailTop[4], p.BoxPartTop[1], p.BoxPartTop[6]}) {
                QVERIFY2(img.rect().contains(at(q)), shot.file);
                QVERIFY2(InkNear(img, at(q), 3), shot.file);
            }
            const QColor dark(150, 150, 150), light(205, 205, 205);
            for (std::size_t n = 0; n < 4; ++n) {
                const Point4 deck =
                    mid(p.RailedPlatformDeck[4 * n + 1], p.RailedPlatformDeck[4 * n + 3]);
                QVERIFY2(InkNear(img, at(deck), 3), shot.file);
            }
            const Point4 housing = mid(p.BoxPartBottom[5], p.BoxPartTop[7]);
            QVERIFY2(ColourNear(img, at(housing), 4, light) == light, shot.file);
            if (!elev) {
                const Point4 deck = mid(p.RailedPlatformDeck[2], p.RailedPlatformDeck[4]);
                QVERIFY2(ColourNear(img, at(deck), 4, dark) == dark, shot.file);
            }
        }
    }
};

QTEST_MAIN(TestTower300Screens)
#include "test_tower300_screens.moc"
