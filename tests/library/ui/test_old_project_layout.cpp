// The old-project crane window laid out by its layouts, in each interface
// language on a 1366x768 and a 1920x1080 screen, over each window of the
// conversion: every caption whole, nothing outside the window or over
// another control, the name and description captions left of their values,
// each length caption over its value and the fields in the order the
// chosen crane's kind gives them.
#include "app/ui/screen_fit.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "files/job_files.h"
#include "library/crane_library_session.h"
#include "library/ui/frm320ConversionInfo.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QLabel>
#include <QScreen>
#include <QtTest>

using namespace veltrano;

namespace {

// One display of the window: what the test sets before showing it, and the labels it then expects.
struct Showing {
    const char* name;
    std::int16_t flag;
    std::int16_t craneType;
    // Becomes the first entry of JibLengthList, ahead of 30, 40, 50 and 60.
    float jibLengths;
    // The value labels expected, left to right (the length row) or the one
    // row shown.
    QStringList shown;
};

// Between them the rows show all eight value labels. The order depends on the crane type: 141 puts
// the mast length first, 129 puts it last.
const Showing kDisplays[] = {
    {"library", frm320ConversionInfo::CraneLibrary, 126, 3, {"lblCraneName"}},
    {"lengths",
     frm320ConversionInfo::CraneConfiguration,
     126,
     3,
     {"lblBoomLength", "lblJibLength", "lblJibOffset"}},
    {"mast and luffing",
     frm320ConversionInfo::CraneConfiguration,
     141,
     4,
     {"lblMastLength", "lblBoomLength", "lblLuffingLength", "lblJibLength"}},
    {"all six",
     frm320ConversionInfo::CraneConfiguration,
     129,
     0,
     {"lblBoomLength", "lblJibLength", "lblLuffingLength", "lblJibOffset", "lblTowerHeight",
      "lblMastLength"}},
    {"charts", frm320ConversionInfo::ChartSelection, 126, 3, {"lblCraneDescription"}},
};

// Maps to the window's own coordinates, so that controls with different parents can be compared.
QRect InWindow(const QWidget* w, const QWidget* c) {
    return QRect(c->mapTo(w, QPoint()), c->size());
}

} // namespace

class TestOldProjectLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { KeepWindowsOnScreen(*qApp); }
    // Runs after each data row. The window is a single shared instance, so without this the next
    // row would get the one laid out for the row before.
    void cleanup() { frm320ConversionInfo::Unload(); }

    void fitsEachLanguageOnBothScreens_data() {
        QTest::addColumn<int>("lng");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("display");
        // Each language gets ten rows, two screens by five displays. The last column holds an
        // index into kDisplays, which the test turns back into its entry.
        for (int l : test::kLayoutLanguages)
            for (QSize s : {test::kLaptopScreen, test::kWideScreen})
                for (int d = 0; d < int(std::size(kDisplays)); ++d)
                    QTest::newRow(qPrintable(QString("%1 %2x%3 %4")
                                                 .arg(l)
                                                 .arg(s.width())
                                                 .arg(s.height())
                                                 .arg(kDisplays[d].name)))
                        << l << s << d;
    }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QFETCH(int, display);
        const Showing& d = kDisplays[display];
        test::TestEnv env;
        SetLabelsToEnglish();
        test::UseLanguageFiles(env);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lng);
        JobFilesState& j = jobFiles();
        craneRoad().ConvertingOldProject = true;
        j.OldCraneName = "LC150 Crawler (older data)";
        j.OldCraneDescription = "LC150 180 ft main boom, 40 ft fixed jib, 15 deg offset, 360 deg, "
                                "full counterweight";
        // All six lengths are above zero, so a label missing from the window is not explained by
        // an empty value.
        j.OldBoomLength = 180;
        j.OldJibLength = 40;
        j.OldLuffingJibLength = 120;
        j.OldJibOffset = 15;
        j.OldTowerHeight = 90;
        j.OldMastLength = 60;
        j.OldProjectFileTitle = "HARBOUR.PRJ";
        // The crane type and jib list are set before ShowOnTop, which picks and places the fields
        // by them.
        craneChoice().CraneTypeCode = d.craneType;
        selectedCraneData().JibLengthList = {d.jibLengths, 30, 40, 50, 60};

        QWidget asking;
        asking.setObjectName("asking");
        // Ends 200 pixels above the bottom of the available area: a height of 768 leaves 568.
        asking.setGeometry(screen->availableGeometry().adjusted(0, 0, 0, -200));
        frm320ConversionInfo& w = frm320ConversionInfo::Instance();
        w.ShowOnTop(&asking, d.flag);
        test::ShowOn(&w, screen);
        FitWindowOnScreen(&w);
        QApplication::processEvents();
        const QStringList faults = test::LayoutFaults(&w, size);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // Never narrower than the design width.
        QVERIFY(w.width() >= 8760 / 15);

        QStringList shown;
        QList<QLabel*> values;
        // The search goes through all levels and promises no left-to-right order, hence the sort
        // below. The prefix is case-sensitive, and hidden labels are passed over.
        for (QLabel* l : w.findChildren<QLabel*>())
            if (l->objectName().startsWith("lbl") && l->isVisible()) values << l;
        std::sort(values.begin(), values.end(), [&w](QLabel* a, QLabel* b) {
            return InWindow(&w, a).left() < InWindow(&w, b).left();
        });
        for (QLabel* l : values)
            shown << l->objectName();
        // Comparing the whole lists catches a missing label, an extra one and a wrong order alike.
        QCOMPARE(shown, d.shown);
        // Label1 holds the name caption at 0, the description caption at 1 and the length captions
        // from 2 on, in OldField order, so field 1 has its caption at Label1[3]. A label that is
        // none of these gives null, which fails the check in the loop below.
        const auto captionOf = [&w](QLabel* value) -> QLabel* {
            if (value == w.lblCraneName) return w.Label1[0];
            if (value == w.lblCraneDescription) return w.Label1[1];
            for (int f = 0; f < kOldFieldCount; ++f)
                if (w.FieldLabel(static_cast<OldField>(f)) == value) return w.Label1[2 + f];
            return nullptr;
        };
        for (QLabel* value : values) {
            QLabel* caption = captionOf(value);
            QVERIFY(caption && caption->isVisible());
            const QRect c = InWindow(&w, caption);
            const QRect v = InWindow(&w, value);
            // The lengths stand in a row with captions above them; the name and the description
            // each have their caption beside them.
            if (d.flag == frm320ConversionInfo::CraneConfiguration) {
                // Over its value, at its left edge and as wide.
                QCOMPARE(c.left(), v.left());
                QCOMPARE(c.width(), v.width());
                // QRect's bottom is the last pixel row inside the rectangle, so a strict
                // comparison means the two share no row.
                QVERIFY(c.bottom() < v.top());
            } else {
                // Level at the top, with the caption ending before the value begins.
                QCOMPARE(c.top(), v.top());
                QVERIFY(c.right() < v.left());
            }
        }
        // Reached only when the checks above have passed, since a failed one returns from the
        // function. Spaces in the display's name become underscores: "mast and luffing" at width
        // 1366 gives frm320ConversionInfo_mast_and_luffing_german_1366.png.
        if (lng == lang::German)
            QVERIFY(test::SaveScreen(w, "layout",
                                     QString("frm320ConversionInfo_%1_german_%2.png")
                                         .arg(QString(d.name).replace(' ', '_'))
                                         .arg(size.width())));
    }
};

QTEST_MAIN(TestOldProjectLayout)
#include "test_old_project_layout.moc"
