// The sample type-127 crane of the sample data folder, loaded through the
// crane data reader and drawn offscreen in both elevation orders, in plan,
// with its fixed jib and jib strut close up, with the counterweight on its
// wagon and on a tray, and its side panels with the house-side picture close
// up, saved under docs/screens/crane127/ for people to look at; each picture
// is probed at the computed tip sheave so that the drawing and the kinematics
// agree.
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "models/lattice127/model127.h"
#include "platform/picture_port.h"
#include "platform/qt/qt_picture_reader.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/crane_pictures.h"
#include "support/ui/screens.h"

#include "sample_data.h"

#include <QImage>
#include <QtTest>

using namespace veltrano;

namespace {

constexpr int kWidth = 1000, kHeight = 818;

struct Shot {
    const char* file;
    std::int16_t viewMode;
    float carrier, swing, boomAngle, jib;
    double scale;
    // What the picture is centred on: 0 the whole crane (origin given), 1 the
    // jib strut, 2 the house.
    int centre;
    float originX = 4000, originY = 400;
    float subVariant = 0; // 0: as the file has it
};

void LoadSampleCrane(const test::TestEnv& env, const Shot& s) {
    SetPictureReader(MakeQtPictureReader());
    TakePicturesLeftOut();
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    CraneData& own = selectedCraneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "LC250M.cfg";
    QVERIFY(LoadCraneFile().ok());
    QCOMPARE(int(craneChoice().CraneTypeCode), int(kCraneType127));
    QVERIFY(own.AuxPictures.size() > 1);
    if (s.subVariant != 0) own.DimensionVector[128] = s.subVariant;
    craneChoice().BoomLength = 160;
    own.MastLength = 80;
    craneChoice().FixedJibLength = s.jib;
    craneChoice().FixedJibOffset = s.jib > 0 ? 15.0f : 0.0f;
    craneChoice().HookBlock = -1;
    prefs().LatticeCraneColor = RgbColor(235, 165, 20);
    ViewState& v = view();
    v.ViewMode = s.viewMode;
    v.DrawingScale = s.scale;
    v.ViewOriginX = s.originX;
    v.ViewOriginY = s.originY;
    v.ViewOriginZ = 3270;
    CranePose& p = pose();
    p.CarrierAngle = s.carrier;
    p.SwingAngle = s.swing;
    p.BoomAngle = s.boomAngle;
    p.CranePositionX = p.CranePositionY = p.CranePositionZ = 0;
    drawing().LineWidthFactor = 0.12f;
}

// Moves the view so that the page point comes to the middle of the window.
void CentreOn(const Point4& p, bool elevation) {
    ViewState& v = view();
    v.ViewOriginX += 4000 - p.x;
    if (elevation)
        v.ViewOriginY += 3270 - p.y;
    else
        v.ViewOriginZ += 3270 - p.z;
}

} // namespace

class TestCrane127Screens : public QObject {
    Q_OBJECT
private slots:
    void bothElevationsPlanJibStrutCounterweightAndPanels() {
        const Shot shots[] = {
            // Heading 180: the boom in front, pointing left, drawn last.
            {"elevation_boom_in_front.png", kElevationView, 0, 180, 60, 40, 0.06, 0, 6500},
            // Heading -20: the boom behind, pointing right, the mast, the
            // counterweight and the side panels over it.
            {"elevation_boom_behind.png", kElevationView, 0, -20, 60, 40, 0.06, 0, 1800},
            {"elevation_no_jib.png", kElevationView, 0, 180, 70, 0, 0.06, 0, 6500},
            {"plan.png", kPlanView, 20, 180, 60, 40, 0.06, 0, 6000},
            // The boom head with the fixed jib's strut box, close up.
            {"elevation_jib_strut.png", kElevationView, 0, 180, 60, 40, 0.008, 1},
            // The counterweight on its wagon, the mast and backstay, the side
            // panels and the picture on the rear box, close up.
            {"elevation_wagon_panels.png", kElevationView, 0, 180, 60, 40, 0.014, 2},
            {"elevation_tray.png", kElevationView, 0, 180, 60, 40, 0.014, 2, 4000, 400, 225},
            {"plan_panels.png", kPlanView, 0, 180, 60, 40, 0.014, 2},
        };
        for (const Shot& shot : shots) {
            test::TestEnv env;
            LoadSampleCrane(env, shot);
            const bool elev = shot.viewMode == kElevationView;
            if (shot.centre != 0) {
                QVERIFY(ComputeCraneGeometry());
                const auto& q = craneModel().Lattice;
                CentreOn(shot.centre == 1 ? q.JibStrutTopLeftPage : q.RearFramePinPage[2], elev);
            }
            const QImage img = test::RenderCurrentCrane(kWidth, kHeight);
            QVERIFY2(craneModel().GeometryValid, shot.file);
            QVERIFY2(MastUprightWarning(craneModel()).empty(), shot.file);
            QVERIFY(test::SaveScreen(img, "crane127", shot.file));
            QVERIFY2(TakePicturesLeftOut().empty(), shot.file);
            const Point4 tip = craneModel().Sheaves.HeadSheavePoints.Page[1];
            const QPoint at = test::CanvasPixel(tip.x, elev ? tip.y : tip.z, kWidth, kHeight);
            if (shot.centre == 0) {
                QVERIFY2(img.rect().contains(at), shot.file);
                QVERIFY2(test::InkNear(img, at, 5), shot.file);
                const QPoint empty = shot.originX < 4000
                                         ? test::CanvasPixel(7800, 6000, kWidth, kHeight)
                                         : test::CanvasPixel(200, 6000, kWidth, kHeight);
                QVERIFY2(!test::InkNear(img, empty, 3), shot.file);
            } else {
                // The close-ups: ink in the middle, where the view was centred.
                QVERIFY2(test::InkNear(img, QPoint(kWidth / 2, kHeight / 2), 6), shot.file);
            }
        }
    }

    void aPictureThatCannotBeReadIsLeftOut() {
        test::TestEnv env;
        const Shot shot{"", kElevationView, 0, 180, 60, 40, 0.014, 2};
        LoadSampleCrane(env, shot);
        for (std::size_t i = 1; i < selectedCraneData().AuxPictures.size(); ++i)
            QVERIFY(test::fs::exists(selectedCraneData().AuxPictures[i].PicturePath));
        // The picture is damaged after the crane was loaded.
        env.writeFile(selectedCraneData().AuxPictures[1].PicturePath, "not a picture");
        QVERIFY(ComputeCraneGeometry());
        CentreOn(craneModel().Lattice.RearFramePinPage[2], true);
        const QImage img = test::RenderCurrentCrane(kWidth, kHeight);
        QVERIFY(craneModel().GeometryValid);
        QVERIFY(test::InkNear(img, QPoint(kWidth / 2, kHeight / 2), 6));
        // One message for the file, however often it is drawn.
        test::RenderCurrentCrane(kWidth, kHeight);
        const auto said = TakePicturesLeftOut();
        for (const auto& m : said)
            qWarning("%s", m.c_str());
        QCOMPARE(int(said.size()), 1);
        QVERIFY(said[0].find("LC250M_SIDE.bmp") != std::string::npos);
    }
};

QTEST_MAIN(TestCrane127Screens)
#include "test_crane127_screens.moc"
