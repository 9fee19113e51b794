// The capacity strip laid out by its layout in each interface language, over
// the lift view at the full-screen size of a 1366x768 laptop and of a
// 1920x1080 screen, low and with its message line and next-higher-boom tick:
// no caption wider than its cell, no control outside the strip, no two
// controls over each other, and the strip inside the lift view. A tower
// crane's strip, whose headings are the mast height and the jib's, is opened
// in each language on the laptop's screen.
#include "app/ui/frmMainMenu.h"
#include "charts/ui/frmCapacity.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "support/ui/layout_check.h"
#include "text/ui_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace veltrano;

namespace {

using test::kLayoutLanguageNames;

void Settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

} // namespace

class TestCapacityStripLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

    void Check(frmCapacity& strip, const QWidget& lift, QSize screen, const QString& at) {
        Settle();
        const QStringList faults = test::LayoutFaults(&strip, screen);
        QVERIFY2(faults.isEmpty(), qPrintable(at + faults.join("; ")));
        QVERIFY2(lift.frameGeometry().contains(strip.frameGeometry()),
                 qPrintable(
                     at + QString("the strip %1,%2 %3x%4 reaches out of the lift view %5,%6 %7x%8")
                              .arg(strip.frameGeometry().x())
                              .arg(strip.frameGeometry().y())
                              .arg(strip.frameGeometry().width())
                              .arg(strip.frameGeometry().height())
                              .arg(lift.frameGeometry().x())
                              .arg(lift.frameGeometry().y())
                              .arg(lift.frameGeometry().width())
                              .arg(lift.frameGeometry().height())));
    }

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        QVERIFY(test::UseSampleCraneLibrary(*env));
        test::UseLanguageFiles(*env);
    }
    void cleanup() {
        test::CloseRoadWindows();
        env.reset();
    }

    void fitsInEachLanguageAtBothSizes_data() {
        QTest::addColumn<int>("lng");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tower");
        for (int l : test::kLayoutLanguages)
            for (QSize s : {test::kLaptopScreen, test::kWideScreen})
                QTest::newRow(qPrintable(QString("%1 %2x%3")
                                             .arg(kLayoutLanguageNames[l])
                                             .arg(s.width())
                                             .arg(s.height())))
                    << l << s << false;
        for (int l : test::kLayoutLanguages)
            QTest::newRow(qPrintable(QString("%1 tower crane").arg(kLayoutLanguageNames[l])))
                << l << test::kLaptopScreen << true;
    }
    void fitsInEachLanguageAtBothSizes() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QFETCH(bool, tower);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("no offscreen screen of this size");
        test::UseLanguage(lng);
        if (tower)
            test::WalkCraneRoad({.crane = "TC50", .boom = "", .chart = "TC50_JIB50.bin"});
        else
            test::WalkCraneRoad(
                {.crane = "LC150", .boom = "180", .jib = "0", .chart = "LC150_MAIN.bin"});
        if (QTest::currentTestFailed()) return;
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        // Full screen on that screen: the frame fills its work area.
        lift.setScreen(screen);
        const QRect frame = lift.frameGeometry(), inner = lift.geometry();
        lift.setGeometry(screen->availableGeometry().adjusted(
            inner.left() - frame.left(), inner.top() - frame.top(), inner.right() - frame.right(),
            inner.bottom() - frame.bottom()));
        Settle();
        lift.LDmnuCurrentCapacityCurrent->trigger();
        Settle();
        frmCapacity* strip = frmCapacity::Current();
        QVERIFY(strip && strip->isVisible());
        {
            const QString at = "low: ";
            Check(*strip, lift, size, at);
            if (QTest::currentTestFailed()) return;
            // The headings are at the values' type: a longer heading widens
            // its column rather than being drawn smaller.
            for (int k = 0; k < 6; ++k)
                QVERIFY2(
                    strip->Label1[k]->font().pointSizeF() == strip->Label2[0]->font().pointSizeF(),
                    qPrintable(strip->Label1[k]->objectName() + " at " +
                               QString::number(strip->Label1[k]->font().pointSizeF()) + " pt"));

            // The message line with the tick beside it; a long message breaks
            // into lines and the strip grows to hold them.
            CapacityStripView v;
            v.Title = "LC150  180 ft main boom  360 deg  crawlers extended";
            v.Tall = true;
            v.ShowNextHigherTick = true;
            v.MessageKind = StripMessage::Warning;
            v.Message = UIText(929);
            const int lowHeight = strip->height();
            strip->Paint(v);
            Settle();
            // A redraw the lift view still had waiting (a slow machine) rates
            // the crane again and paints its own strip over this one: paint
            // it once more and let only the layouts run.
            strip->Paint(v);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QVERIFY(strip->lblError->isVisible() && strip->chkConfirm->isVisible());
            QVERIFY(strip->height() > lowHeight);
            Check(*strip, lift, size, "with its message: ");
        }
    }
};

QTEST_MAIN(TestCapacityStripLayout)
#include "test_capacity_strip_layout.moc"
