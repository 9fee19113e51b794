// The grid model's sort: by the values the rows give, else by the numbers
// their texts spell in the user's locale, whatever that locale writes for
// a decimal point and a thousands group.
#include "platform/qt/qt_number_locale.h"
#include "util/number_format.h"
#include "util/ui/GridTableModel.h"

#include <QLocale>
#include <QtTest>

using namespace veltrano;

namespace {

// The column's texts from the top of the view down.
QStringList Column(const GridTableModel& g, int c) {
    QStringList out;
    for (int r = 0; r < g.rowCount(); ++r)
        out << g.index(r, c).data().toString();
    return out;
}

struct LocaleGuard {
    explicit LocaleGuard(const char* name) {
        SetNumberLocale(NumberLocaleOf(QLocale(QString::fromLatin1(name))));
    }
    ~LocaleGuard() { ResetNumberLocale(); }
};

} // namespace

class TestGridTableModel : public QObject {
    Q_OBJECT

private slots:
    // Capacities of 1,250, 12,000, 37, 240.25 and 980 lb as each locale
    // writes them, no values given: the texts read as the locale writes
    // numbers, lowest first, the empty cell last.
    void textsSortAsTheLocaleWritesNumbers() {
        struct Case {
            const char* locale;
            QStringList cells; // in the order 1250, 12000, 37, 240.25, 980, empty
        };
        const Case cases[] = {
            {"en_US", {"1,250", "12,000", "37", "240.25", "980", ""}},
            {"de_DE", {"1.250", "12.000", "37", "240,25", "980", ""}},
            {"fr_FR",
             {QString("1") + QChar(0x202F) + "250", QString("12") + QChar(0x202F) + "000", "37",
              "240,25", "980", ""}},
            // A blank as the group, as a user's settings may write it.
            {"fr_FR", {"1 250 lb", "12 000 lb", "37 lb", "240,25 lb", "980 lb", ""}},
        };
        for (const Case& c : cases) {
            LocaleGuard locale(c.locale);
            GridTableModel g;
            g.Reset(1, 0);
            for (int r = 0; r < c.cells.size(); ++r)
                g.SetRow(r, {c.cells[r]});
            g.sort(0, Qt::AscendingOrder);
            const QStringList& t = c.cells;
            QCOMPARE(Column(g, 0), (QStringList{t[2], t[3], t[4], t[0], t[1], t[5]}));
            g.sort(0, Qt::DescendingOrder);
            QCOMPARE(Column(g, 0), (QStringList{t[1], t[0], t[4], t[3], t[2], t[5]}));
            // Back to the filling order.
            g.ClearSort();
            QCOMPARE(Column(g, 0), t);
        }
    }

    // A row's value decides over its text: a span sorts by its lowest, a
    // percentage by its number; a cell without a value by its text, numbers
    // before words (ascending); equal values keep the filling order.
    void valuesDecideOverTexts() {
        LocaleGuard locale("de_DE");
        GridTableModel g;
        g.Reset(2, 0);
        g.SetRow(0, {"A", "120–200 ft"}, {QVariant(), 120.0});
        g.SetRow(1, {"B", "80,0%"}, {QVariant(), 80.0});
        g.SetRow(2, {"C", "n/a"});
        g.SetRow(3, {"D", "1.250,5"}, {QVariant(), 1250.5});
        g.SetRow(4, {"E", "80"}, {QVariant(), 80.0});
        g.SetRow(5, {"F", "9"});
        g.sort(1, Qt::AscendingOrder);
        QCOMPARE(Column(g, 0), (QStringList{"F", "B", "E", "A", "D", "C"}));
        QCOMPARE(g.index(0, 1).data(GridTableModel::SortRole).toDouble(), 9.0);
        QCOMPARE(g.index(4, 1).data(GridTableModel::SortRole).toDouble(), 1250.5);
        QCOMPARE(g.index(5, 1).data(GridTableModel::SortRole).toString(), QString("n/a"));
        // The other way words come first; the empty cells would still be last.
        g.sort(1, Qt::DescendingOrder);
        QCOMPARE(Column(g, 0), (QStringList{"C", "D", "A", "B", "E", "F"}));
    }

    // An edit in place replaces the text and the value with it.
    void anEditSortsByItsNewText() {
        LocaleGuard locale("de_DE");
        GridTableModel g;
        g.Reset(1, 0);
        g.SetEditableColumns({0});
        g.SetRow(0, {"5,0"}, {5.0});
        g.SetRow(1, {"7,0"}, {7.0});
        QVERIFY(g.setData(g.index(0, 0), QString("12,5")));
        QCOMPARE(g.index(0, 0).data(GridTableModel::SortRole).toDouble(), 12.5);
        g.sort(0, Qt::AscendingOrder);
        QCOMPARE(Column(g, 0), (QStringList{"7,0", "12,5"}));
    }
};

QTEST_MAIN(TestGridTableModel)
#include "test_grid_table_model.moc"
