// With the crane data folder watched, the capacity check looks the chart up
// once per check round; a chart changed on disk by another program (rewritten
// in place, replaced, cut short or removed) is read again before the next
// check, and a click starts a new round.
#include "charts/capacity_check.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/chart_file.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_fixture.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/parse_cache.h"
#include "cranedata/ui/data_folder_watch.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "platform/file_checks.h"
#include "project/lift_project.h"
#include "project/selected_crane_rating.h"
#include "scene/current_crane_geometry.h"
#include "support/hand_given_radius.h"
#include "support/load_weight.h"
#include "support/test_env.h"
#include "util/text_concat.h"

#include <QFile>
#include <QPushButton>
#include <QtTest>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

using namespace veltrano;

namespace {

// One row: boom 100 ft at 15 ft, of the given capacity.
ChartFile OneRowChart(float capacity) {
    return test::Chart({test::R(100, 15, capacity)});
}

// Writes as another program would: in place, the same file.
bool WriteInPlace(const QString& path, const std::string& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
           static_cast<qint64>(bytes.size());
}

// The inotify watches this process holds, over all its inotify instances.
int InotifyWatches() {
    int watches = 0;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fdinfo")) {
        std::ifstream info(fd.path());
        for (std::string line; std::getline(info, line);)
            if (line.rfind("inotify wd:", 0) == 0) ++watches;
    }
    return watches;
}

} // namespace

class TestDataFolderWatch : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    std::optional<test::HandGivenRadius> handGivenRadius;
    QString chartPath;

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        const auto dir = env->root() / "data";
        std::filesystem::create_directories(dir);
        craneData().DataDir = dir.string();
        craneChoice().CraneTypeCode = 126;
        craneChoice().CurrentChartFile = "C.bin";
        craneChoice().BoomLength = 100;
        capacityStripWindow().CapacityWindowOpen = 1;
        handGivenRadius.emplace(); // the radius is given by hand
        pose().LoadRadius = 15;
        test::SetSelectedCraneLoadWeight(30000);
        chartPath = QString::fromStdString((dir / "C.bin").string());
        QVERIFY(WriteFileAtomic(dir / "C.bin", WriteChart(OneRowChart(40000))));
    }
    void cleanup() {
        handGivenRadius.reset();
        env.reset();
    }

    void aChartChangedOnDiskIsReadAgainBeforeTheNextCheck() {
        DataFolderWatch watch;
        QVERIFY(FilesWatched());
        QVERIFY(check_capacity(liftProject()).Rated);
        const auto reads = ParseCacheCounters().fileReads;
        for (int k = 0; k < 5; ++k)
            QVERIFY(check_capacity(liftProject()).Rated);
        QCOMPARE(ParseCacheCounters().fileReads, reads);

        // Rewritten in place with a capacity below the load: not rated any more.
        auto round = FileCheckRound();
        QVERIFY(WriteInPlace(chartPath, WriteChart(OneRowChart(20000))));
        QTRY_VERIFY(FileCheckRound() != round);
        const auto& lower = check_capacity(liftProject());
        QVERIFY(!lower.Rated);
        QCOMPARE(lower.Cells[9], std::string("20,000.0"));
        QCOMPARE(ParseCacheCounters().fileReads, reads + 1);

        // Replaced by another file (a save that renames over it): read again.
        round = FileCheckRound();
        const QString aside = chartPath + ".new";
        QVERIFY(WriteInPlace(aside, WriteChart(OneRowChart(35000))));
        QVERIFY(std::rename(aside.toLocal8Bit().constData(), chartPath.toLocal8Bit().constData()) ==
                0);
        QTRY_VERIFY(FileCheckRound() != round);
        QCOMPARE(check_capacity(liftProject()).Cells[9], std::string("35,000.0"));
        QVERIFY(check_capacity(liftProject()).Rated);

        // Cut short: the check says the chart cannot be read, never a stale rating.
        round = FileCheckRound();
        QVERIFY(WriteInPlace(chartPath, std::string("\x05\x00"
                                                    "ab",
                                                    4)));
        QTRY_VERIFY(FileCheckRound() != round);
        QVERIFY(check_capacity(liftProject()).FailedRead);
        QVERIFY(!check_capacity(liftProject()).Rated);

        // Removed: the chart is missing.
        QVERIFY(WriteInPlace(chartPath, WriteChart(OneRowChart(40000))));
        QTRY_VERIFY(check_capacity(liftProject()).Rated);
        round = FileCheckRound();
        QVERIFY(QFile::remove(chartPath));
        QTRY_VERIFY(FileCheckRound() != round);
        QVERIFY(check_capacity(liftProject()).FailedRead);
    }

    void aClickStartsANewRound() {
        DataFolderWatch watch;
        QPushButton button("Rate");
        button.show();
        const auto round = FileCheckRound();
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(FileCheckRound() != round);
    }

    void aNewDataFolderIsFollowed() {
        DataFolderWatch watch;
        const auto other = env->root() / "other";
        std::filesystem::create_directories(other);
        craneData().DataDir = other.string();
        QTRY_COMPARE(watch.watchedFolder(), QString::fromStdString(other.string()));
    }

    // However many files the folder holds, following it costs one watch.
    void aFolderOfManyFilesIsOneWatch() {
        const auto dir = std::filesystem::path(craneData().DataDir);
        for (int k = 0; k < 300; ++k)
            QVERIFY(WriteFileAtomic(dir / veltrano::Concat({"F", std::to_string(k), ".bin"}), "x"));
        const int before = InotifyWatches();
        DataFolderWatch watch;
        QVERIFY(watch.watching());
        QCOMPARE(InotifyWatches() - before, 1);
    }

    // A data folder taken away (as an update swaps in a new copy) and put
    // back is watched again, and a chart changed in the new one is read again.
    void aFolderPutBackIsWatchedAgain() {
        DataFolderWatch watch;
        QVERIFY(check_capacity(liftProject()).Rated);
        const auto dir = std::filesystem::path(craneData().DataDir);
        const auto aside = env->root() / "aside";
        std::filesystem::rename(dir, aside);
        QTRY_VERIFY(!watch.watching());
        QVERIFY(!FilesWatched());
        std::filesystem::rename(aside, dir);
        QTRY_VERIFY(watch.watching());
        QVERIFY(check_capacity(liftProject()).Rated);
        const auto round = FileCheckRound();
        QVERIFY(WriteInPlace(chartPath, WriteChart(OneRowChart(20000))));
        QTRY_VERIFY(FileCheckRound() != round);
        QVERIFY(!check_capacity(liftProject()).Rated);
    }

    void withoutAWatchEveryLookupChecksTheFile() {
        QVERIFY(!FilesWatched());
        QVERIFY(check_capacity(liftProject()).Rated);
        QVERIFY(WriteInPlace(chartPath, WriteChart(OneRowChart(20000))));
        QVERIFY(!check_capacity(liftProject()).Rated);
    }
};

QTEST_MAIN(TestDataFolderWatch)
#include "test_data_folder_watch.moc"
