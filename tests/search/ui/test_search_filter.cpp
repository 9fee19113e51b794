// The search filter on a generated crane folder: what it lists and ticks,
// the Ignore boxes, Continue's list and question, its size, and the ways it
// cancels.
#include "crane_library.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/list_files.h"
#include "jobspec/job_spec.h"
#include "platform/text_file.h"
#include "project/lift_project.h"
#include "search/search_filter.h"
#include "search/search_state.h"
#include "search/ui/frmLimitCranes.h"
#include "settings/app_state.h"
#include "settings/program_values.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "util/text_edit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QtTest>

#include <memory>

using namespace veltrano;
namespace fs = std::filesystem;

// Each test writes a crane folder, sets the shared state it needs (crane class, previous search,
// finder's choice) and only then builds frmLimitCranes, because the window reads its cranes, sets
// its ticks and can raise its message while it is being constructed. What the user would do is
// then played on the window's controls, and the outcome is read from the window, from the shared
// program state and from the messages env records.
class TestSearchFilter : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

    // Must run before the window is built, as it points DataDir at the new folder. The count is
    // part of the folder's name, so two counts within one test would not share a folder.
    void Folder(int configurations) {
        const fs::path dir = env->root() / ("data" + std::to_string(configurations));
        sample::LibraryShape shape;
        shape.Configurations = configurations;
        shape.ChartsPerConfiguration = 2;
        shape.MinRows = shape.MaxRows = 2;
        QVERIFY(sample::GenerateCraneLibrary(dir, shape, 3).ok());
        craneData().DataDir = dir.string();
    }
    // The index in Cranes() serves as the row in lstDoCrane, so both must keep the same order.
    // Gives -1 for a file that is not listed, which must not reach item(), since that returns null
    // for it.
    int RowOf(const frmLimitCranes& w, const std::string& file) {
        for (std::size_t r = 0; r < w.Cranes().size(); ++r)
            if (w.Cranes()[r].ConfigFile == file) return static_cast<int>(r);
        return -1;
    }
    static bool Ticked(const frmLimitCranes& w, int row) {
        return w.lstDoCrane->item(row)->checkState() == Qt::Checked;
    }

private slots:
    // Qt Test runs this before each test function and again before each data row. Lattice is the
    // class a test gets unless it sets another before building its window.
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        jobSpec().CraneClass = craneclass::Lattice;
    }
    void cleanup() { env.reset(); }

    void listsTheCranesOfTheClass() {
        // 16 configurations: 10 lattice (with the tower cranes), 6 telescopic.
        Folder(16);
        frmLimitCranes lattice;
        QCOMPARE(lattice.lstDoCrane->count(), 10);
        QVERIFY(!lattice.show_cancel);
        jobSpec().CraneClass = craneclass::Telescopic;
        frmLimitCranes tele;
        // 16 configurations less the 10 lattice ones. The first window is still open here, so the
        // class counts at the moment a window is built.
        QCOMPARE(tele.lstDoCrane->count(), 6);
        // The crane list arrays follow the listed cranes.
        QCOMPARE(craneData().CraneListFiles.size(), std::size_t(7));
    }

    void noCraneOfTheClassIsSaidAndNothingShows() {
        Folder(1); // one lattice crane only
        jobSpec().CraneClass = craneclass::Telescopic;
        frmLimitCranes w;
        // Set by the constructor alone: the window is never shown here, and the one message has
        // already been raised.
        QVERIFY(w.show_cancel);
        QCOMPARE(env->dialogs().shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(env->dialogs().shown[0].prompt),
                 QString::fromStdString(UIText(992)));
    }

    void noCraneListSaysSo() {
        Folder(2);
        // The folder and its charts stay; only the list file is taken away, so this is told apart
        // from a list without cranes of the class by its own message.
        fs::remove(fs::path(craneData().DataDir) / "config.cfg");
        frmLimitCranes w;
        QVERIFY(w.show_cancel);
        QCOMPARE(QString::fromStdString(env->dialogs().shown.at(0).prompt),
                 QString::fromStdString(UIText(205)));
    }

    // "previous" and "finder" are the two sources of ticks, given without the blank first entry
    // that preTicks() adds. "selectNone" says which caption the button opens with: true for 976,
    // false for 975.
    void preTicks_data() {
        QTest::addColumn<QStringList>("previous");
        QTest::addColumn<QStringList>("finder");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<bool>("selectNone");
        QTest::newRow("previous search") << QStringList{"GL0002.cfg", "GL0004.cfg"} << QStringList{}
                                         << QStringList{"GL0002.cfg", "GL0004.cfg"} << true;
        QTest::newRow("previous, case counts")
            << QStringList{"gl0002.cfg"} << QStringList{} << QStringList{} << false;
        // A finder's choice replaces the previous search instead of adding to it: GL0002.cfg stays
        // unticked. Here gl0003.CFG finds GL0003.cfg, whereas the row above shows that names from
        // a previous search must match in case.
        QTest::newRow("finder, case ignored")
            << QStringList{"GL0002.cfg"} << QStringList{"gl0003.CFG"} << QStringList{"GL0003.cfg"}
            << true;
        QTest::newRow("nothing before")
            << QStringList{""} << QStringList{} << QStringList{} << false;
        // A second search after the finder or another class: nothing ticked,
        // so nothing for "Select None" to untick.
        QTest::newRow("finder, none listed")
            << QStringList{"GL0002.cfg"} << QStringList{"XX0001.cfg"} << QStringList{} << false;
        // Sixteen names, none of them in the folder: the button's caption has to come from rows
        // really ticked, not from the length of the list.
        QStringList asLong;
        for (int k = 1; k <= 16; ++k)
            asLong << QString("TC%1.cfg").arg(k);
        QTest::newRow("a list as long as the rows, none listed")
            << asLong << QStringList{} << QStringList{} << false;
    }
    // The caption depends on what went before, not just on the number of ticks. A window opened
    // with one tick of four says "Select None" and keeps it until the last tick goes; from "Select
    // All" it changes back only when all four are ticked.
    void theSelectButtonFollowsTheTicks() {
        Folder(4);
        programValues().search.SearchCraneList = {"", "GL0002.cfg"};
        frmLimitCranes w;
        const int row = RowOf(w, "GL0002.cfg");
        QVERIFY(row >= 0);
        QCOMPARE(w.cmdSelectAll->text(), QString::fromStdString(UIText(976)));
        // The last tick taken off by hand: "Select All" again.
        w.lstDoCrane->item(row)->setCheckState(Qt::Unchecked);
        QCOMPARE(w.cmdSelectAll->text(), QString::fromStdString(UIText(975)));
        // One ticked of four leaves it; all four ticked: "Select None".
        w.lstDoCrane->item(0)->setCheckState(Qt::Checked);
        QCOMPARE(w.cmdSelectAll->text(), QString::fromStdString(UIText(975)));
        for (int r = 0; r < w.lstDoCrane->count(); ++r)
            w.lstDoCrane->item(r)->setCheckState(Qt::Checked);
        QCOMPARE(w.cmdSelectAll->text(), QString::fromStdString(UIText(976)));
        w.cmdSelectAll->click();
        for (int r = 0; r < w.lstDoCrane->count(); ++r)
            QVERIFY(!Ticked(w, r));
        QCOMPARE(w.cmdSelectAll->text(), QString::fromStdString(UIText(975)));
    }
    void preTicks() {
        QFETCH(QStringList, previous);
        QFETCH(QStringList, finder);
        QFETCH(QStringList, ticked);
        QFETCH(bool, selectNone);
        Folder(16);
        auto& list = programValues().search.SearchCraneList;
        // Entry 0 is a blank that stands for no crane; the names start at 1. The "nothing before"
        // row therefore ends up with two blanks and must still tick nothing.
        list = {""};
        for (const auto& p : previous)
            list.push_back(p.toStdString());
        auto& sel = liftProject().Search.OptimalCraneSelection;
        sel = {""};
        for (const auto& f : finder)
            sel.push_back(f.toStdString());
        frmLimitCranes w;
        for (std::size_t r = 0; r < w.Cranes().size(); ++r) {
            const bool want = ticked.contains(QString::fromStdString(w.Cranes()[r].ConfigFile));
            QCOMPARE(Ticked(w, static_cast<int>(r)), want);
        }
        QCOMPARE(w.cmdSelectAll->text(), QString::fromStdString(UIText(selectNone ? 976 : 975)));
        // Select None, then Select All.
        w.cmdSelectAll->click();
        QCOMPARE(w.cmdSelectAll->text(), QString::fromStdString(UIText(selectNone ? 975 : 976)));
        // With ticks at the start the click was "Select None" and leaves all rows off; without
        // them it was "Select All" and leaves all on. Hence each row is the opposite of
        // selectNone.
        for (int r = 0; r < w.lstDoCrane->count(); ++r)
            QCOMPARE(Ticked(w, r), !selectNone);
    }

    // Boxes 0 and 1 exclude each other, as do 7 and 8: ticking one takes the other off, box and
    // flag alike. Box 6 is refused while 2, 3, 4 and 5 are all ticked. The flags change with the
    // click, without waiting for Continue.
    void ignorePairsAndTheFifthBox() {
        Folder(2);
        frmLimitCranes w;
        w.chkAdvanced->click();
        QVERIFY(w.fmIgnore->isVisible() || !w.isVisible());
        auto& flags = programValues().search.IgnoreChartFlags;
        w.chkIgnore[1]->click();
        w.chkIgnore[0]->click();
        QVERIFY(flags[0] && !flags[1]);
        QVERIFY(!w.chkIgnore[1]->isChecked());
        w.chkIgnore[8]->click();
        w.chkIgnore[7]->click();
        QVERIFY(flags[7] && !flags[8]);
        for (int k : {2, 3, 4, 5})
            w.chkIgnore[static_cast<std::size_t>(k)]->click();
        w.chkIgnore[6]->click(); // refused
        QVERIFY(!w.chkIgnore[6]->isChecked());
        QVERIFY(!flags[6]);
        // Leaves 2, 4 and 5 ticked, so 6 makes four again and is accepted.
        w.chkIgnore[3]->click(); // one of the four off: now allowed
        w.chkIgnore[6]->click();
        QVERIFY(flags[6] && !flags[3]);
    }

    // The flags live in programValues(), so they outlast both the closed section and the window
    // itself. The inner block destroys the first window before the next one reads them.
    void closingAdvancedKeepsTheFlags() {
        Folder(2);
        {
            frmLimitCranes w;
            w.chkAdvanced->click();
            QVERIFY(liftProject().Search.SearchAdvancedMode);
            w.chkIgnore[2]->click();
            w.chkAdvanced->click();
            QVERIFY(!liftProject().Search.SearchAdvancedMode);
            QVERIFY(programValues().search.IgnoreChartFlags[2]);
        }
        // The next opening is compact and says a kind is ignored.
        frmLimitCranes next;
        QVERIFY(!next.chkAdvanced->isChecked());
        QVERIFY(programValues().search.IgnoreChartFlags[2]);
        // isHidden() and not isVisible(): the window is never shown, so isVisible() would be false
        // for the label whatever its own state.
        QVERIFY(!next.lblIgnored->isHidden());
        QVERIFY(next.lblIgnored->text().startsWith("1 kind"));
    }

    void continueAsksBeforeSearchingMoreThanTen_data() {
        QTest::addColumn<int>("configurations");
        QTest::addColumn<bool>("asks");
        // 17 configurations give 11 lattice cranes and 16 give 10, so the two rows stand on either
        // side of the limit: ten are searched without a question.
        QTest::newRow("11 cranes") << 17 << true;
        QTest::newRow("10 cranes") << 16 << false;
    }
    void continueAsksBeforeSearchingMoreThanTen() {
        QFETCH(int, configurations);
        QFETCH(bool, asks);
        Folder(configurations);
        frmLimitCranes w;
        w.show();
        w.cmdSelectAll->click();
        // Set before the click, because the question is put and answered inside it.
        env->dialogs().answerButton(mb::Cancel);
        w.cmdContinue->click();
        if (asks) {
            // The slot's lines broken inside its sentence joined again.
            QCOMPARE(QString::fromStdString(env->dialogs().shown.at(0).prompt),
                     QString::fromStdString(JoinBrokenSentences(UIText(977))));
            QVERIFY(env->dialogs().shown.at(0).prompt.find("to search the entire database.") !=
                    std::string::npos);
            QVERIFY(w.isVisible()); // Cancel keeps the window
            env->dialogs().answerButton(mb::OK);
            w.cmdContinue->click();
        } else {
            QVERIFY(env->dialogs().shown.empty());
        }
        QVERIFY(!w.isVisible());
        QVERIFY(!w.Cancelled);
        // The ticked cranes and the blank entry 0: 12 for eleven cranes, 11 for ten.
        QCOMPARE(programValues().search.SearchCraneList.size(),
                 static_cast<std::size_t>(w.lstDoCrane->count() + 1));
    }

    void continueWithNothingTickedSaysSoAndStaysOpen() {
        Folder(2);
        programValues().search.SearchCraneList = {"", "GL0002.cfg"};
        frmLimitCranes w;
        w.show();
        w.lstDoCrane->item(RowOf(w, "GL0002.cfg"))->setCheckState(Qt::Unchecked);
        w.cmdContinue->click();
        // Said in the program's words, and the filter still open for a choice.
        QCOMPARE(env->dialogs().shown.size(), std::size_t{1});
        QCOMPARE(env->dialogs().shown.back().prompt, UIText(1141));
        QVERIFY(w.isVisible());
        QVERIFY(!w.Cancelled);
        // QDialog::Rejected is 0 as well, so it takes isVisible() above to show that the dialog
        // was not closed.
        QCOMPARE(w.result(), 0);
        // A tick, and Continue searches it.
        w.lstDoCrane->item(0)->setCheckState(Qt::Checked);
        w.cmdContinue->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(programValues().search.SearchCraneList,
                 (std::vector<std::string>{"", w.Cranes()[0].ConfigFile}));
        QVERIFY(!NothingToSearch(programValues().search.SearchCraneList));
        // Still the one message from the first click; the second Continue raised none.
        QCOMPARE(env->dialogs().shown.size(), std::size_t{1});
    }

    void sizeRules() {
        Folder(2);
        frmLimitCranes w;
        w.show();
        const int h = w.height();
        // Twips to pixels at 15 a pixel, the 7 added to round to the nearest.
        const int minWidth = (kFilterMinWidth + 7) / 15;
        w.resize(100, h + 200);
        QApplication::processEvents();
        QVERIFY(w.width() >= minWidth);
        // The 200 pixels asked for on top are not taken: the user can change the width but not the
        // height.
        QCOMPARE(w.height(), h);
        w.resize(900, h);
        QApplication::processEvents();
        // The list keeps a fixed margin and takes the rest: (375 + 7) / 15 is 25, so a window 900
        // wide has a list of 875.
        QCOMPARE(w.lstDoCrane->width(), w.width() - (375 + 7) / 15);
    }

    // The filter as the search opens it, on cranes with long names: as wide
    // as the longest name needs, each name whole, the list taller than the
    // first design's six rows as the screen allows, and the window on the
    // screen.
    void growsToItsCranesWithinTheScreen() {
        Folder(16);
        std::vector<ConfigListItem> items;
        {
            // Used only to learn the listed cranes. Their files keep their names and only the
            // descriptions grow, so the new list still points at the generated configurations.
            frmLimitCranes probe;
            for (const FilterCrane& c : probe.Cranes())
                items.push_back({"Cranes",
                                 c.Description + " Luffing Jib on Heavy Lift Superstructure, "
                                                 "Ring Counterweight",
                                 c.ConfigFile});
        }
        // The height check below asks for room for seven rows, so the list must hold more than
        // that.
        QVERIFY(items.size() >= 8);
        QVERIFY(
            WriteFileAtomic(fs::path(craneData().DataDir) / "config.cfg", WriteConfigList(items))
                .ok());
        QWidget owner;
        owner.setGeometry(40, 40, 400, 300);
        frmLimitCranes w(&owner);
        QCOMPARE(w.lstDoCrane->count(), int(items.size()));
        w.PlaceBy(owner);
        w.show();
        // The frame's size is known only once the window is on the screen, and the check on
        // frameGeometry() needs it.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect room = w.screen()->availableGeometry();
        QVERIFY(w.width() > (kFilterMinWidth + 7) / 15);
        QVERIFY(room.contains(w.frameGeometry()));
        const QFontMetrics fm(w.lstDoCrane->font());
        // The tick box takes its width from the row, so it is added to the text. The viewport is
        // measured and not the list, as it leaves out the frame and any scroll bar.
        const int box = w.lstDoCrane->style()->pixelMetric(QStyle::PM_IndicatorWidth);
        for (int r = 0; r < w.lstDoCrane->count(); ++r) {
            const QString name = w.lstDoCrane->item(r)->text();
            QVERIFY2(fm.horizontalAdvance(name) + box <= w.lstDoCrane->viewport()->width(),
                     qPrintable(name));
        }
        const int row = w.lstDoCrane->sizeHintForRow(0);
        QVERIFY2(w.lstDoCrane->viewport()->height() >= 7 * row,
                 qPrintable(QString::number(w.lstDoCrane->viewport()->height())));
        // Advanced open: the section below the list, the window still on the
        // screen.
        w.chkAdvanced->click();
        QVERIFY(w.fmIgnore->isVisible());
        QVERIFY(w.fmIgnore->y() > w.lstDoCrane->geometry().bottom());
        QVERIFY(w.height() <= room.height());
        QVERIFY(test::SaveScreen(w, "search", "filter_long_names.png"));
    }

    // Both ways set Cancelled; OptimalCranesAsked is what tells the link from the close box.
    void theLinkAndTheCloseBoxCancel() {
        Folder(2);
        {
            frmLimitCranes w;
            w.show();
            QVERIFY(w.lblMsg2->cursor().shape() == Qt::PointingHandCursor);
            // The line under the link is a control of its own and has to match the text's width.
            QVERIFY(w.Line2->width() == w.lblMsg2->width());
            QTest::mouseClick(w.lblMsg2, Qt::LeftButton);
            QVERIFY(w.Cancelled);
            QVERIFY(w.OptimalCranesAsked);
            QVERIFY(!w.isVisible());
        }
        frmLimitCranes w;
        w.show();
        w.close();
        QVERIFY(w.Cancelled);
        QVERIFY(!w.OptimalCranesAsked);
    }
};

// Supplies main() with the QApplication that widgets need before they are built. The .moc file is
// included after it because a Q_OBJECT class declared in a .cpp file needs its generated code
// there.
QTEST_MAIN(TestSearchFilter)
#include "test_search_filter.moc"
