// The value-adjust tool on the lift view of the sample type-126 crane: it
// opens from the toolbar set up for its quantity, a held arrow steps the boom
// angle ten bar units at once and every 100 ms with the lift view's readouts
// following, a typed boom angle poses the crane exactly there, a bad answer
// is refused with one message, and the Carrier box turns the carrier.
// Pictures of the tool go to docs/screens/liftview/.
#include "liftview/ui/frmInputIT.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/apply_change.h"
#include "liftview/bar_encoding.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/frmPanView.h"
#include "liftview/view_navigation.h"
#include "platform/qt/qt_number_locale.h"
#include "project/lift_project.h"
#include "scene/drawing_state.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include "sample_data.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

using namespace veltrano;

namespace {

struct Opened {
    test::TestEnv env;
    frmLiftDisplay* w = nullptr;
    Opened() {
        SetLabelsToEnglish();
        const auto folder = env.root() / "cranedata";
        QVERIFY(sample::WriteSampleDataFolder(folder).ok());
        CraneDataState& d = craneData();
        CraneData& own = selectedCraneData();
        d.DataDir = folder.string();
        const sample::SampleCrane crane = sample::LatticeCrawler126();
        craneChoice().CurrentCraneFile = crane.ConfigFileName;
        craneChoice().CurrentChartFile = crane.Charts.front().FileName;
        QVERIFY(LoadCraneFile().ok());
        craneChoice().BoomLength = 180;
        own.ChartDisplayName = "LC150  180 ft main boom  360 deg  crawlers extended";
        prefs().OwnerName = "VELTRANO TEST";
        view().DrawingScale = FixedGridScale(2, false);
        view().ViewOriginX = 2200;
        view().ViewOriginY = 600;
        view().ViewOriginZ = 3270;
        pose().BoomAngle = 60;
        programValues().pose.BoomAngleStep = 0.5f;
        liftProject().LiftView.NewCraneChosen = 1;
        drawing().LineWidthFactor = 0.12f;
        QVERIFY(frmLiftDisplay::ShowAll());
        w = &frmLiftDisplay::Instance();
        w->resize(1100, 760);
        QApplication::processEvents();
        w->DrawScene();
    }
    ~Opened() { frmLiftDisplay::Unload(); }

    frmInputIT* OpenTool(int quantity) {
        w->SSCommand1[static_cast<std::size_t>(quantity)]->click();
        QApplication::processEvents();
        return frmInputIT::Current();
    }
};

// The tool with a caption strip above it, as the offscreen platform draws no
// window frame.
void Save(QWidget& w, const char* name) {
    const QPixmap body = w.grab();
    constexpr int kCaption = 20;
    QImage framed(body.width() + 2, body.height() + kCaption + 1, QImage::Format_RGB32);
    framed.fill(QColor(90, 110, 150));
    QPainter p(&framed);
    p.setPen(Qt::white);
    p.drawText(QRect(4, 0, framed.width() - 4, kCaption), Qt::AlignVCenter, w.windowTitle());
    p.drawPixmap(1, kCaption, body);
    p.end();
    QVERIFY(test::SaveScreen(framed, "liftview", name));
}

QString Readout(const frmLiftDisplay& w, int i) {
    return w.Label1[static_cast<std::size_t>(i)]->text();
}

} // namespace

class TestInputTool : public QObject {
    Q_OBJECT
private slots:
    void opensSetUpForTheBoomAngle() {
        Opened o;
        QVERIFY(o.w);
        frmInputIT* t = o.OpenTool(kQuantityBoomAngle);
        QVERIFY(t && t->isVisible());
        QVERIFY(frmLiftDisplay::Instance().ViewState().InputToolShown);
        QCOMPARE(frmLiftDisplay::Instance().ViewState().InputBarsActive, std::int16_t(1));
        QCOMPARE(t->windowTitle(), QString("Boom Angle (°)"));
        QCOMPARE(t->lblInput->text(), QString("60.0"));
        QVERIFY(t->VScroll1->isVisible() && !t->HScroll1->isVisible());
        const QuantityBar bar = DescribeQuantity(SelectedCraneRecord(), kQuantityBoomAngle);
        QCOMPARE(t->VScroll1->value(), *EncodeBar(bar, 60));
        // Reversed: the largest angle at the top.
        QCOMPARE(t->VScroll1->maximum(), *BarEndsOf(bar).Min);
        QVERIFY(t->VScroll1->invertedAppearance());
        QVERIFY(!t->chkSnap->isVisible()); // the sample chart lists no boom angles
        Save(*t, "input_tool_boom_angle.png");

        // The X position on the horizontal bar; the tool is re-fitted in place.
        const QPoint at = t->pos();
        o.OpenTool(kQuantityX);
        QCOMPARE(frmInputIT::Current(), t);
        QCOMPARE(t->pos(), at);
        QCOMPARE(t->windowTitle(), QString("X-Pos (ft)"));
        QVERIFY(t->HScroll1->isVisible() && !t->VScroll1->isVisible());
        QCOMPARE(t->HScroll1->value(), -15);

        // The pan pad takes the tool's place.
        o.w->SSCommand1[9]->click();
        QApplication::processEvents();
        QVERIFY(!frmLiftDisplay::Instance().ViewState().InputToolShown);
        QVERIFY(frmPanView::Current());
        frmPanView::CloseIfShown();
    }

    void holdingAnArrowRaisesTheBoomAndTheReadoutsFollow() {
        Opened o;
        QVERIFY(o.w);
        frmInputIT* t = o.OpenTool(kQuantityBoomAngle);
        QVERIFY(t);
        const QString tip = Readout(*o.w, 5), radius = Readout(*o.w, 6);

        // A short press moves the bar exactly ten units: five degrees.
        QTest::mousePress(t->arrow_up_sm, Qt::LeftButton);
        QTest::mouseRelease(t->arrow_up_sm, Qt::LeftButton);
        QCOMPARE(pose().BoomAngle, 65.0f);
        QCOMPARE(t->lblInput->text(), QString("65.0"));
        QVERIFY(Readout(*o.w, 5) != tip);
        QVERIFY(Readout(*o.w, 6) != radius);
        QCOMPARE(Readout(*o.w, 6).toStdString(), FormatNumber(pose().LoadRadius, "##0.0#"));
        QCOMPARE(Readout(*o.w, 5).toStdString(), FormatNumber(pose().TipHeight, "##0.0#"));

        // Held: the timer repeats every 100 ms; down lowers the angle.
        QTest::mousePress(t->arrow_dn_sm, Qt::LeftButton);
        QVERIFY(t->Timer1->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(pose().BoomAngle <= 50.0f, 2000);
        QTest::mouseRelease(t->arrow_dn_sm, Qt::LeftButton);
        QVERIFY(!t->Timer1->isActive());
        const float held = pose().BoomAngle;
        QCOMPARE(std::fmod(65.0f - held, 5.0f), 0.0f); // whole ticks only
        QTest::qWait(250);
        QCOMPARE(pose().BoomAngle, held); // released: no more ticks
        QCOMPARE(Readout(*o.w, 6).toStdString(), FormatNumber(pose().LoadRadius, "##0.0#"));

        // Up against the top: a tick that does not fit does nothing.
        t->VScroll1->setValue(t->VScroll1->maximum() - 7);
        const float nearTop = pose().BoomAngle;
        QTest::mousePress(t->arrow_up_sm, Qt::LeftButton);
        QTest::mouseRelease(t->arrow_up_sm, Qt::LeftButton);
        QCOMPARE(pose().BoomAngle, nearTop);
    }

    void aTypedBoomAngleIsTheCranesAngle() {
        Opened o;
        QVERIFY(o.w);
        frmInputIT* t = o.OpenTool(kQuantityBoomAngle);
        QVERIFY(t);
        o.env.dialogs().answerText("47.3");
        QTest::mouseClick(t->lblInput, Qt::LeftButton);
        QCOMPARE(o.env.dialogs().shown.back().prompt, std::string("Enter Boom Angle (°):"));
        QCOMPARE(o.env.dialogs().shown.back().title, std::string("Boom Angle"));
        QCOMPARE(pose().BoomAngle, 47.3f);
        QCOMPARE(t->lblInput->text(), QString("47.3"));
        // The bar stands at the nearest step; the crane at the exact angle.
        QCOMPARE(t->VScroll1->value(),
                 *EncodeBar(DescribeQuantity(SelectedCraneRecord(), kQuantityBoomAngle), 47.3f));
        QCOMPARE(Readout(*o.w, 6).toStdString(), FormatNumber(pose().LoadRadius, "##0.0#"));
        const float radius = pose().LoadRadius;

        // Nonsense is refused with one message and changes nothing; Cancel
        // and blanks do nothing at all.
        const std::size_t asked = o.env.dialogs().shown.size();
        o.env.dialogs().answerText("abc");
        QTest::mouseClick(t->lblInput, Qt::LeftButton);
        QCOMPARE(o.env.dialogs().shown.size(), asked + 2);
        QVERIFY(QString::fromStdString(o.env.dialogs().shown.back().prompt)
                    .startsWith("Your entry is invalid; Error # 13 has occurred."));
        o.env.dialogs().answerText("   ");
        QTest::mouseClick(t->lblInput, Qt::LeftButton);
        o.env.dialogs().answerText(std::nullopt);
        QTest::mouseClick(t->lblInput, Qt::LeftButton);
        QCOMPARE(pose().BoomAngle, 47.3f);
        QCOMPARE(pose().LoadRadius, radius);

        // Beyond the chart's largest angle: held to it.
        o.env.dialogs().answerText("95");
        QTest::mouseClick(t->lblInput, Qt::LeftButton);
        QCOMPARE(pose().BoomAngle, craneChoice().BoomAngleMax);
    }

    void aTypedAngleIsReadAsTheComputersLocaleWritesIt() {
        // "4,5" and "37,5" on an English computer are refused with the
        // reading they could have (never 45 degrees, never 375 held to the top angle); on a
        // German or French one they are the angles meant.
        struct Case {
            const char* locale;
            const char* answer;
            std::optional<float> angle;
            const char* said;
            const char* label;
        };
        const Case cases[] = {
            {"en_US",
             "4,5",
             {},
             "Boom Angle: \"4,5\" is not a number as this computer writes one",
             "60.0"},
            {"en_US",
             "37,5",
             {},
             "Boom Angle: \"37,5\" is not a number as this computer writes one",
             "60.0"},
            {"en_US", "47.5", 47.5f, nullptr, "47.5"},
            {"de_DE", "47,5", 47.5f, nullptr, "47,5"},
            {"de_DE", "37.5", 37.5f, nullptr, "37,5"},
            {"fr_FR", "47,5", 47.5f, nullptr, "47,5"},
        };
        for (const Case& c : cases) {
            const std::string trace = std::string(c.locale) + " " + c.answer;
            Opened o;
            QVERIFY(o.w);
            SetNumberLocale(NumberLocaleOf(QLocale(QString::fromLatin1(c.locale))));
            frmInputIT* t = o.OpenTool(kQuantityBoomAngle);
            QVERIFY(t);
            const std::size_t asked = o.env.dialogs().shown.size();
            const QString shown = t->lblInput->text();
            o.env.dialogs().answerText(c.answer);
            QTest::mouseClick(t->lblInput, Qt::LeftButton);
            // The box opens with the value as the tool writes it.
            QCOMPARE(QString::fromStdString(o.env.dialogs().shown.at(asked).offered), shown);
            if (c.angle) {
                QVERIFY2(pose().BoomAngle == *c.angle, trace.c_str());
                QCOMPARE(o.env.dialogs().shown.size(), asked + 1);
            } else {
                QVERIFY2(pose().BoomAngle == 60.0f, trace.c_str());
                QCOMPARE(o.env.dialogs().shown.size(), asked + 2);
                const QString said = QString::fromStdString(o.env.dialogs().shown.back().prompt);
                QVERIFY2(said.startsWith(QString::fromUtf8(c.said)), qPrintable(said));
            }
            QCOMPARE(t->lblInput->text(), QString::fromUtf8(c.label));
        }
    }

    // The crane's X position on a German computer: the tool and the box it
    // opens both write it with the decimal comma.
    void theXPositionBoxOpensAsTheToolWritesIt() {
        Opened o;
        QVERIFY(o.w);
        SetNumberLocale(NumberLocaleOf(QLocale(QStringLiteral("de_DE"))));
        pose().CranePositionX = -15;
        frmInputIT* t = o.OpenTool(kQuantityX);
        QVERIFY(t);
        QCOMPARE(t->lblInput->text(), QString("-15,0"));
        const std::size_t asked = o.env.dialogs().shown.size();
        o.env.dialogs().answerText(std::nullopt);
        QTest::mouseClick(t->lblInput, Qt::LeftButton);
        QCOMPARE(o.env.dialogs().shown.size(), asked + 1);
        QCOMPARE(QString::fromStdString(o.env.dialogs().shown.back().offered), QString("-15,0"));
        ResetNumberLocale();
    }

    void hookHeightStopsAtItsCap() {
        Opened o;
        QVERIFY(o.w);
        frmInputIT* t = o.OpenTool(kQuantityHookHeight);
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QString("Hook Height (ft)"));
        const float cap = HookHeightCap(SelectedCraneRecord());
        QVERIFY(cap > 20 && cap < 900);
        // Dragged to the top (the largest height): held at the cap in whole feet.
        t->VScroll1->setValue(t->VScroll1->maximum());
        QCOMPARE(craneChoice().HookHeight, std::trunc(cap));
        QCOMPARE(t->VScroll1->value(),
                 *EncodeBar(DescribeQuantity(SelectedCraneRecord(), kQuantityHookHeight),
                            std::trunc(cap)));
        QCOMPARE(t->lblInput->text().toStdString(), FormatNumber(std::trunc(cap), "##0.0#"));
    }

    void snappedBoomLengthStepsOneChartLength() {
        Opened o;
        QVERIFY(o.w);
        SelectedCraneRecord().BoomLengthAdjustable = 1;
        SelectedCraneRecord().AdjustLimits.InputBoomLengthMin = 40;
        SelectedCraneRecord().AdjustLimits.InputBoomLengthMax = 300;
        programValues().pose.BoomLengthStep = 1;
        frmInputIT* t = o.OpenTool(kQuantityBoomLength);
        QVERIFY(t);
        QVERIFY(t->chkSnap->isVisible() && t->chkSnap->isChecked());
        QCOMPARE(t->chkSnap->toolTip(),
                 QString("Snaps Boom Length To Next Valid Length in Selected Load Chart"));
        const std::vector<float>& lengths = selectedCraneData().ChartBoomLengths;
        QVERIFY(lengths.size() > 3);
        // One unit up on the reversed bar, or any distance: the next chart length.
        t->VScroll1->setValue(t->VScroll1->value() + 1);
        const float next = craneChoice().BoomLength;
        QVERIFY(next > 180.0f);
        QVERIFY(std::find(lengths.begin() + 1, lengths.end(), next) != lengths.end());
        QCOMPARE(t->VScroll1->value(),
                 *EncodeBar(DescribeQuantity(SelectedCraneRecord(), kQuantityBoomLength), next));
        QCOMPARE(t->LastVerticalValue, t->VScroll1->value());
        t->VScroll1->setValue(t->VScroll1->value() - 25);
        QCOMPARE(craneChoice().BoomLength, 180.0f);
    }

    void carrierBoxTurnsTheCarrier() {
        Opened o;
        QVERIFY(o.w);
        frmInputIT* t = o.OpenTool(kQuantitySwing);
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QString("Swing Angle(°)"));
        QVERIFY(t->chkSnap->isVisible() && !t->chkSnap->isChecked());
        QCOMPARE(t->chkSnap->text(), QString("Carrier"));
        Save(*t, "input_tool_swing.png");
        t->chkSnap->click();
        QVERIFY(frmLiftDisplay::Instance().ViewState().CarrierMode);
        QCOMPARE(t->windowTitle(), QString("Carrier Angle"));
        QCOMPARE(t->VScroll1->minimum(), -180);
        QCOMPARE(t->VScroll1->maximum(), 540);
        QCOMPARE(t->VScroll1->value(), 180);
        t->VScroll1->setValue(270);
        QCOMPARE(pose().CarrierAngle, 270.0f);
        QCOMPARE(t->lblInput->text(), QString("-90.0"));
        QCOMPARE(pose().SwingAngle, 180.0f);
        t->chkSnap->click();
        QVERIFY(!frmLiftDisplay::Instance().ViewState().CarrierMode);
        QCOMPARE(t->windowTitle(), QString("Swing Angle(°)"));

        // OK closes the tool.
        t->cmdClose->click();
        QApplication::processEvents();
        QVERIFY(!frmLiftDisplay::Instance().ViewState().InputToolShown);
        QVERIFY(!frmInputIT::IsLoaded());
    }

    // The tool is unloaded as it closes; the Carrier box is the lift view's
    // switch and stays as the user left it when the tool opens again.
    void carrierBoxOutlivesTheTool() {
        Opened o;
        QVERIFY(o.w);
        frmInputIT* t = o.OpenTool(kQuantitySwing);
        QVERIFY(t);
        t->chkSnap->click();
        QCOMPARE(t->windowTitle(), QString("Carrier Angle"));
        t->cmdClose->click();
        QApplication::processEvents();
        QVERIFY(!frmInputIT::IsLoaded());

        t = o.OpenTool(kQuantitySwing);
        QVERIFY(t);
        QVERIFY(t->chkSnap->isVisible() && t->chkSnap->isChecked());
        QCOMPARE(t->windowTitle(), QString("Carrier Angle"));
        QCOMPARE(t->VScroll1->minimum(), -180);
        QCOMPARE(t->VScroll1->maximum(), 540);
        t->VScroll1->setValue(200);
        QCOMPARE(pose().CarrierAngle, 200.0f);
        t->cmdClose->click();
        QApplication::processEvents();
    }
};

QTEST_MAIN(TestInputTool)
#include "test_input_tool.moc"
