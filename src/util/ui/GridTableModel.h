#pragma once
// The rows of a grid (the search results, the chart picker, a chart) as a
// table model: text cells under column headings, each with the value it
// shows where it shows one, in the order the window filled them until the
// user sorts by a column, and the selected rows as tab-separated text for
// the clipboard.
#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class QAction;
class QItemSelectionModel;
class QWidget;

namespace veltrano {

class GridTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // What a column sorts by: the cell's value (a double) where its row gave
    // one, else the number its text opens with as the user's locale writes
    // numbers, else its text.
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit GridTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An edit in place of an editable column's cell takes its text (and
    // drops the value it had).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // By SortRole, stable: rows that compare equal keep their order.
    // Numbers before words, empty cells last either way, words by the
    // collator.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Empties the grid to `rows` blank rows of the column count, in filling
    // order.
    void Reset(int columns, int rows);
    void SetColumnCount(int columns);
    // Row `row` in filling order (rows past the end are added), with the
    // value each cell shows (an invalid QVariant where it shows none, or no
    // list: the texts alone).
    void SetRow(int row, const QStringList& cells, const QVariantList& values = {});
    void SetHeadings(const QStringList& headings);
    void SetCentredColumns(std::vector<int> columns);
    void SetEditableColumns(std::vector<int> columns);
    // Only the first `columns` columns are copied (a trailing empty one is
    // not); -1 all.
    void SetCopiedColumnCount(int columns) { copied_ = columns; }
    QString Cell(int row, int column) const;
    // What the cell sorts by (SortRole).
    QVariant SortValue(int row, int column) const;
    QString Heading(int column) const;
    // The filling-order row shown at row `row` of the view, and back;
    // -1 when out of range.
    int SourceRow(int row) const;
    int ViewRow(int sourceRow) const;
    // Back to the filling order.
    void ClearSort();
    int SortColumn() const { return sortColumn_; }

    // The headings, then the given view rows in view order (each once), as
    // lines of tab-separated cells.
    QString RowsAsText(std::vector<int> rows) const;

private:
    int columns_ = 0;
    struct Row {
        QStringList cells;
        QVariantList values;
    };
    std::vector<Row> rows_;  // filling order
    std::vector<int> order_; // view row -> filling-order row
    QStringList headings_;
    std::vector<int> centred_;
    std::vector<int> editable_;
    int sortColumn_ = -1;
    int copied_ = -1;
};

// The rows with a selected cell, in the view's order.
std::vector<int> SelectedViewRows(const QItemSelectionModel* selection);

// The selected rows (else view row `fallbackRow` when it is one) on the
// clipboard as RowsAsText; nothing when there are none.
void CopyRowsToClipboard(const GridTableModel& rows, const QItemSelectionModel* selection,
                         int fallbackRow);

// The window's copy command: Ctrl+C wherever its focus is (a click on a
// grid row leaves it on the width tools), running `copy`.
QAction* AddCopyRowsAction(QWidget* window, std::function<void()> copy);

} // namespace veltrano
