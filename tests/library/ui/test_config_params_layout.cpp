// The configuration parameters dialog laid out by its layouts, in each
// interface language, with every row and with the two rows of a type-126
// crane without a jib, on a 1366x768 and a 1920x1080 screen: every caption
// whole, the rows in window order one under the other at an even pitch,
// each label beside its box, the hidden rows taking no room, and Cancel,
// Apply and OK side by side below the rows.
#include "cranedata/crane_choice.h"
#include "library/ui/frmParams.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <vector>

using namespace veltrano;

class TestConfigParamsLayout : public QObject {
    Q_OBJECT

private slots:
    void fitsEachLanguageOnBothScreens_data() {
        QTest::addColumn<int>("lng");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("allRows");
        for (int l : test::kLayoutLanguages)
            for (QSize s : {test::kLaptopScreen, test::kWideScreen})
                for (bool all : {true, false})
                    QTest::newRow(qPrintable(QString("%1 %2x%3 %4")
                                                 .arg(l)
                                                 .arg(s.width())
                                                 .arg(s.height())
                                                 .arg(all ? "all" : "126")))
                        << l << s << all;
    }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QFETCH(bool, allRows);
        test::TestEnv env;
        SetLabelsToEnglish();
        test::UseLanguageFiles(env);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lng);
        // A code with no row table shows every row; with a fixed jib the
        // lift-off choice shows too.
        craneChoice().CraneTypeCode = static_cast<std::int16_t>(allRows ? 999 : 126);
        craneChoice().FixedJibLength = allRows ? 30 : 0;
        craneChoice().LuffingJibLength = 0;
        frmParams d;
        test::ShowOn(&d, screen);
        const QStringList faults = test::LayoutFaults(&d, size);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

        // The rows shown, in window order.
        std::vector<int> shown;
        for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 9, 11, 15, 18, 6, 10, kParamComboLabel})
            if (d.lblParam[static_cast<std::size_t>(i)]->isVisibleTo(&d)) shown.push_back(i);
        const std::vector<int> want =
            allRows
                ? std::vector<int>{0, 1, 2, 3, 4, 5, 7, 8, 9, 11, 15, 18, 6, 10, kParamComboLabel}
                : std::vector<int>{4, 6};
        QCOMPARE(shown, want);
        auto box = [&d](int i) -> QWidget* {
            return i == kParamComboLabel ? static_cast<QWidget*>(d.cmbLiftOffMainBoom)
                                         : d.txtParam[static_cast<std::size_t>(i)];
        };
        const QRect first = d.lblParam[static_cast<std::size_t>(shown[0])]->geometry();
        const int pitch =
            shown.size() > 1 ? d.lblParam[static_cast<std::size_t>(shown[1])]->y() - first.y() : 0;
        for (std::size_t k = 0; k < shown.size(); ++k) {
            const QRect label = d.lblParam[static_cast<std::size_t>(shown[k])]->geometry();
            const QRect value = box(shown[k])->geometry();
            const QString name = QString::number(shown[k]);
            QVERIFY2(label.left() == first.left() && label.width() == first.width(),
                     qPrintable(name));
            QVERIFY2(value.left() > label.right(), qPrintable(name));
            QVERIFY2(std::abs(value.center().y() - label.center().y()) <= 1, qPrintable(name));
            // An even pitch down to the last text row: no room kept for a hidden row.
            if (k > 0 && shown[k] != kParamComboLabel)
                QVERIFY2(label.y() - d.lblParam[static_cast<std::size_t>(shown[k - 1])]->y() ==
                             pitch,
                         qPrintable(name));
        }
        const QRect last = box(shown.back())->geometry();
        for (QPushButton* b : {d.cmdCancel, d.cmdApply, d.cmdOK}) {
            QVERIFY(b->geometry().top() > last.bottom());
            QCOMPARE(b->y(), d.cmdOK->y());
        }
        QVERIFY(d.cmdCancel->geometry().right() < d.cmdApply->geometry().left());
        QVERIFY(d.cmdApply->geometry().right() < d.cmdOK->geometry().left());
        if (lng == lang::German && allRows)
            QVERIFY(test::SaveScreen(d, "layout",
                                     QString("frmParams_german_%1.png").arg(size.width())));
    }
};

QTEST_MAIN(TestConfigParamsLayout)
#include "test_config_params_layout.moc"
