// The progress window: the bar's steps and percentage, the covered text in
// white on blue, the count, the message-only form, and a search on a worker
// thread that Cancel ends quickly and the graphical form pauses.
#include "crane_library.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/parse_cache.h"
#include "jobspec/job_spec.h"
#include "search/search_fixtures.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "search/ui/frmProgress.h"
#include "search/ui/search_run.h"
#include "settings/preference_keys.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "util/text_concat.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <bit>
#include <memory>
#include <string>
#include <vector>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

// The search fixtures' job over a wall, under a ceiling, before a rear obstruction.
SearchJob ProgressJob(const fs::path& dir) {
    SearchJob sj = test::LibraryJob(dir);
    LiftedJob& j = sj.Job;
    j.NumObstructions = 2;
    j.ObstructionX = {0, 8, 6};
    j.ObstructionY = {0, 30, 45};
    j.LiftDepth = 30;
    j.CeilingHeight = 150;
    j.CeilingClearance = 5;
    j.RearObstructionDistance = 30;
    j.RearClearance = 3;
    return sj;
}

// Starts a search of the library from the owner, as the job specification
// does; `finished` and `got` are set when it ends.
bool StartSearch(QWidget& owner, const fs::path& dir, bool graphical, bool& finished,
                 SearchOutcome& got) {
    finished = false;
    CraneSearchRequest req;
    req.Owner = &owner;
    req.Job = ProgressJob(dir);
    req.Graphical = graphical;
    req.Finished = [&finished, &got](const SearchOutcome& o) {
        finished = true;
        got = o;
    };
    return StartCraneSearch(std::move(req));
}

// The pixels of a picture in the sketch's blue.
int BlueInk(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == qRgb(0, 0, 255);
    return n;
}

// The rows as they stand, every value by its bits.
std::vector<std::string> RowsOf(const SearchOutcome& o) {
    std::vector<std::string> rows;
    for (const SearchResultRow& r : o.Rows) {
        std::string line = veltrano::Concat({r.Texts[0], "|", r.Texts[1], "|", r.Texts[2]});
        for (float v : r.Values)
            line += veltrano::Concat({" ", std::to_string(std::bit_cast<std::uint32_t>(v))});
        rows.push_back(line);
    }
    return rows;
}

} // namespace

class TestSearchProgress : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

    // A large library is written once for the tests that search it.
    fs::path Library(int configurations) {
        const bool large = configurations > 100;
        const fs::path dir =
            (large ? shared : env->root()) / ("library" + std::to_string(configurations));
        sample::LibraryShape shape;
        shape.Configurations = configurations;
        if (large) shape.MinRows = 40, shape.MaxRows = 80;
        if (!fs::exists(dir / "README.txt"))
            [&] { QVERIFY(sample::GenerateCraneLibrary(dir, shape, 5).ok()); }();
        craneData().DataDir = dir.string();
        return dir;
    }
    fs::path shared;

private slots:
    void initTestCase() {
        shared = fs::temp_directory_path() / ("veltrano-progress-libraries-" +
                                              std::to_string(QCoreApplication::applicationPid()));
    }
    void cleanupTestCase() {
        std::error_code ec;
        fs::remove_all(shared, ec);
    }
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
    }
    void cleanup() { env.reset(); }

    void theBarCountsCharts() {
        frmProgress w;
        w.num_files = 40;
        w.show();
        QCOMPARE(w.Model().PercentText(), std::string("0%"));
        QCOMPARE(w.lblCount->text(), QString("(0)"));
        for (int k = 1; k <= 20; ++k)
            w.Update(1);
        QCOMPARE(w.Model().PercentText(), std::string("50%"));
        for (int k = 1; k <= 20; ++k)
            w.Update(1);
        QCOMPARE(w.Model().PercentText(), std::string("100%"));
        w.Update(5); // past the end
        QCOMPARE(w.Model().Value(), 40LL);
        QCOMPARE(w.Model().PercentText(), std::string("100%"));
        w.UpdateCount(12);
        QCOMPARE(w.lblCount->text(), QString("( 12 )"));
        // Compact bar form without the graphical search.
        QCOMPARE(w.height(), (1365 + 7) / 15);
        QVERIFY(w.picDraw->isHidden());
    }

    void halvesRoundToEven() {
        ProgressModel m(8);
        m.Update(1); // 12.5 %
        QCOMPARE(m.Percent(), 12);
        m.Update(2); // 37.5 %
        QCOMPARE(m.Percent(), 38);
    }

    void theCoveredTextIsWhiteOnBlue() {
        frmProgress w;
        w.num_files = 100;
        w.show();
        w.Update(52);
        QApplication::processEvents();
        const QImage bar = w.Picture1->grab().toImage();
        const int split = static_cast<int>(bar.width() * 0.52);
        const int y0 = bar.height() / 4, y1 = bar.height() * 3 / 4;
        int whiteOnBlue = 0, blueOnWhite = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = bar.width() / 3; x < split - 1; ++x)
                whiteOnBlue += bar.pixelColor(x, y) == QColor(Qt::white);
            for (int x = split + 1; x < bar.width() * 2 / 3; ++x)
                blueOnWhite += bar.pixelColor(x, y).blue() > 200 && bar.pixelColor(x, y).red() < 60;
        }
        // "52%" sits across the edge of the bar: text on both sides.
        QVERIFY(whiteOnBlue > 5);
        QVERIFY(blueOnWhite > 5);
        QCOMPARE(bar.pixelColor(2, bar.height() / 2), QColor(0, 0, 255));
        QCOMPARE(bar.pixelColor(bar.width() - 3, bar.height() / 2), QColor(Qt::white));
        QVERIFY(test::SaveScreen(w.grab().toImage(), "search", "progress_mid_search.png"));
    }

    void messageForms_data() {
        QTest::addColumn<int>("numFiles");
        QTest::addColumn<int>("slot");
        QTest::newRow("start-up") << -99 << 1074;
        QTest::newRow("optimizing") << -89 << 1207;
    }
    void messageForms() {
        QFETCH(int, numFiles);
        QFETCH(int, slot);
        frmProgress w;
        w.num_files = numFiles;
        w.show();
        QCOMPARE(w.lblProgress->text(), QString::fromStdString(UIText(slot)));
        QCOMPARE(w.height(), (500 + 7) / 15);
        QCOMPARE(w.width(), 2 * w.lblProgress->x() + w.lblProgress->width());
        QVERIFY(w.Picture1->isHidden());
        QVERIFY(w.lblCount->isHidden());
        QVERIFY(w.cmdCancel->isHidden());
        if (numFiles == -89)
            QVERIFY(test::SaveScreen(w.grab().toImage(), "search", "progress_optimizing.png"));
    }

    void clearanceMessages() {
        ProgressModel m;
        QCOMPARE(m.UpdateCeiling(0.02f, 1, false), UIText(1000));
        QCOMPARE(m.UpdateRear(0.02f, 1, false), std::string("Current Min. Rear: 0.0 ft"));
        ProgressModel n;
        QCOMPARE(n.UpdateCeiling(4.25f, 0.3048, true), std::string("Current Min. Ceiling: 1.3 m"));
    }

    void cancelEndsTheSearchQuickly() {
        const fs::path dir = Library(1000);
        QWidget owner;
        owner.show();
        bool finished = false;
        SearchOutcome got;
        QVERIFY(StartSearch(owner, dir, false, finished, got));
        CraneSearchRun* run = CraneSearchRun::Current();
        QVERIFY(run);
        QVERIFY(!owner.isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(run->Progress() && run->Progress()->Model().Value() > 3, 20000);
        run->Progress()->cmdCancel->click();
        QTRY_VERIFY_WITH_TIMEOUT(finished, 5000);
        // The search ends where it was when Cancel came, not after the rest
        // of the library (how fast is the benchmark's to say, not a test's).
        QCOMPARE(int(got.Status), int(SearchStatus::Cancelled));
        QVERIFY2(got.ChartsEvaluated < int(got.ChartFiles.size()),
                 qPrintable(QString("%1 of %2 charts evaluated")
                                .arg(got.ChartsEvaluated)
                                .arg(got.ChartFiles.size())));
        QVERIFY(searchState().SearchCancelled);
        QVERIFY(owner.isEnabled());
        QVERIFY(!CraneSearchRun::Current());
    }

    // The search with its picture finds the same rows in the same order as
    // without it, posed afresh and again from what the first search kept;
    // the picture meanwhile shows configurations beside the job.
    void theGraphicalSearchFindsWhatTheSearchFinds() {
        const fs::path dir = Library(1000);
        QWidget owner;
        owner.resize(800, 600);
        owner.show();
        auto search = [&](bool graphical, bool& pictured) {
            bool finished = false;
            SearchOutcome got;
            [&] { QVERIFY(StartSearch(owner, dir, graphical, finished, got)); }();
            QPointer<frmProgress> p = CraneSearchRun::Current()->Progress();
            [&] { QCOMPARE(p->picDraw->isHidden(), !graphical); }();
            pictured = false;
            while (!finished) {
                QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
                if (!p || pictured || BlueInk(p->picDraw->Frame()) == 0) continue;
                pictured = true;
                test::SaveScreen(p->grab().toImage(), "search", "progress_graphical_running.png");
            }
            return got;
        };
        bool pictured = false;
        ClearParseCaches();
        const SearchOutcome plain = search(false, pictured);
        QCOMPARE(int(plain.Status), int(SearchStatus::Completed));
        QVERIFY(plain.Rows.size() > 100);
        QVERIFY(!pictured);
        ClearParseCaches();
        const SearchOutcome drawn = search(true, pictured);
        QVERIFY(pictured);
        QCOMPARE(int(drawn.Status), int(plain.Status));
        QCOMPARE(drawn.ChartsEvaluated, plain.ChartsEvaluated);
        QCOMPARE(drawn.Discards.Counts, plain.Discards.Counts);
        QCOMPARE(RowsOf(drawn), RowsOf(plain));
        // Again, each chart's verdict as the first search kept it.
        const SearchOutcome again = search(true, pictured);
        QCOMPARE(RowsOf(again), RowsOf(plain));
        QVERIFY(owner.isEnabled());
    }

    void theGraphicalFormPausesAfterEachResult() {
        const fs::path dir = Library(6);
        AppRegistry().SetKeyValue(kDefaultsKey, "StopOnGoodResults", 1, 4);
        QWidget owner;
        owner.resize(800, 600);
        owner.show();
        bool finished = false;
        SearchOutcome got;
        QVERIFY(StartSearch(owner, dir, true, finished, got));
        CraneSearchRun* run = CraneSearchRun::Current();
        frmProgress* p = run->Progress();
        QVERIFY(p->chkStopOnGoodResults->isChecked());
        QVERIFY(!p->picDraw->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(p->cmdContinue->isEnabled(), 20000);
        // The chart's row taken, its boom and jib in blue.
        QVERIFY(BlueInk(p->picDraw->Frame()) > 20);
        QVERIFY(test::SaveScreen(p->grab().toImage(), "search", "progress_graphical_paused.png"));
        const long long first = p->Model().Value();
        p->cmdContinue->click();
        QVERIFY(!p->cmdContinue->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(finished || p->cmdContinue->isEnabled(), 20000);
        if (!finished) {
            QVERIFY(p->Model().Value() >= first);
            p->cmdCancel->click();
            QTRY_VERIFY_WITH_TIMEOUT(finished, 5000);
            QCOMPARE(int(got.Status), int(SearchStatus::Cancelled));
        }
        QVERIFY(owner.isEnabled());
    }
};

QTEST_MAIN(TestSearchProgress)
#include "test_search_progress.moc"
