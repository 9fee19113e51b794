/*
 * Keeps grid rows in the order they were filled and shows them through a permutation, so sorting
 * never moves the stored cells. A view asks by view row; SourceRow turns that into the
 * filling-order row that Cell and SortValue read, while SetRow takes filling-order rows directly.
 * sort and ClearSort rearrange only the permutation and carry persistent indexes along between the
 * two layout signals. Columns exist only once Reset or SetColumnCount gives a count, because
 * SetRow adds rows but never columns. The free functions turn a view's selection into clipboard
 * text.
 */
#include "util/ui/GridTableModel.h"

#include "util/number_format.h"

#include <QAction>
#include <QClipboard>
#include <QCollator>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace veltrano {

namespace {

// Plain, no-break and narrow no-break spaces count as one, so a locale that groups by one of them
// also accepts the others.
bool IsBlankLike(QChar c) {
    return c == ' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

// The number a cell opens with, read as the user's locale writes numbers:
// "1,250" is 1250 and "36.5 m" 36.5 in English, "1.250" 1250 and "240,25"
// 240.25 in German; "120 - 200 ft" by its 120, "-2" -2.
std::optional<double> LeadingNumber(const QString& cell) {
    const NumberLocale& locale = numberLocale();
    const QString decimal = QString::fromStdString(locale.decimal);
    const QString group = QString::fromStdString(locale.group);
    const bool blankGroup = group.size() == 1 && IsBlankLike(group[0]);
    const QString t = cell.trimmed();
    int i = 0;
    QString digits;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) digits += t[i++];
    bool any = false, point = false;
    while (i < t.size()) {
        const QChar c = t[i];
        if (c.isDigit()) {
            digits += c;
            any = true;
            ++i;
            continue;
        }
        if (!point && !decimal.isEmpty() && t.mid(i, decimal.size()) == decimal) {
            digits += '.';
            point = true;
            i += static_cast<int>(decimal.size());
            continue;
        }
        // A group separator stands between digits, before the decimals.
        const int g = blankGroup && IsBlankLike(c)                          ? 1
                      : !group.isEmpty() && t.mid(i, group.size()) == group ? group.size()
                                                                            : 0;
        // The digit required after the separator keeps separate numbers apart: in English "12, 15"
        // stops at 12, since a blank follows the comma, while "1,250" runs on to 1250.
        if (g > 0 && any && !point && i + g < t.size() && t[i + g].isDigit()) {
            i += g;
            continue;
        }
        break;
    }
    if (!any) return std::nullopt;
    bool ok = false;
    const double v = digits.toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

} // namespace

GridTableModel::GridTableModel(QObject* parent) : QAbstractTableModel(parent) {}

int GridTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return Cell(SourceRow(index.row()), index.column());
    if (role == SortRole) return SortValue(SourceRow(index.row()), index.column());
    if (role == Qt::TextAlignmentRole &&
        std::find(centred_.begin(), centred_.end(), index.column()) != centred_.end())
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

// Row headings come from the base class, which numbers view rows from 1, so those numbers stay in
// place when the rows are sorted.
QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return Heading(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (std::find(editable_.begin(), editable_.end(), index.column()) != editable_.end())
        return f | Qt::ItemIsEditable;
    return f;
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int row = SourceRow(index.row());
    if (row < 0 || index.column() >= columns_) return false;
    Row& r = rows_[static_cast<std::size_t>(row)];
    while (r.cells.size() <= index.column())
        r.cells << QString();
    r.cells[index.column()] = value.toString();
    // A value left behind would outrank the new text in SortValue. The row keeps its place, even
    // in a sorted column, until the next sort.
    if (index.column() < r.values.size()) r.values[index.column()] = QVariant();
    emit dataChanged(index, index);
    return true;
}

void GridTableModel::SetEditableColumns(std::vector<int> columns) {
    editable_ = std::move(columns);
}

void GridTableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columns_) {
        ClearSort();
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> oldOrder = order_;
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Filling order first, so that equal rows keep it.
    std::sort(order_.begin(), order_.end());
    const bool descending = order == Qt::DescendingOrder;
    // Each cell's key once, not once a comparison.
    std::vector<QVariant> key(rows_.size());
    for (std::size_t r = 0; r < rows_.size(); ++r)
        key[r] = SortValue(static_cast<int>(r), column);
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        const QVariant& x = key[static_cast<std::size_t>(a)];
        const QVariant& y = key[static_cast<std::size_t>(b)];
        const bool nx = x.typeId() == QMetaType::Double, ny = y.typeId() == QMetaType::Double;
        const bool ex = !nx && x.toString().isEmpty(), ey = !ny && y.toString().isEmpty();
        // Decided before the direction is applied, so empty cells end up last in descending order
        // too; two empty cells compare equal.
        if (ex || ey) return !ex && ey;
        int cmp = 0;
        if (nx && ny) {
            const double vx = x.toDouble(), vy = y.toDouble();
            cmp = vx < vy ? -1 : (vx > vy ? 1 : 0);
        } else if (nx || ny) {
            cmp = nx ? -1 : 1; // numbers before words
        } else {
            cmp = collator.compare(x.toString(), y.toString());
        }
        // Turning the test round, instead of reversing the sorted list, leaves equal rows in
        // filling order when descending as well.
        return descending ? cmp > 0 : cmp < 0;
    });
    sortColumn_ = column;
    // The selection and the current cell follow their rows.
    QModelIndexList after;
    // Persistent indexes still hold view rows of the old order, so each goes through oldOrder to
    // its filling-order row and from there to its new view row. Values filled as 30, 10, 20 and
    // sorted ascending make order_ 1, 2, 0: an index on view row 0 moves to view row 2.
    for (const QModelIndex& i : before) {
        const int source = oldOrder[static_cast<std::size_t>(i.row())];
        after << index(ViewRow(source), i.column());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void GridTableModel::ClearSort() {
    if (sortColumn_ < 0) return;
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    // In filling order a view row equals its source row, so SourceRow gives the new position. It
    // must be read before order_ is sorted back.
    for (const QModelIndex& i : before)
        after << index(SourceRow(i.row()), i.column());
    std::sort(order_.begin(), order_.end());
    sortColumn_ = -1;
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

// Held indexes become invalid and the sort is forgotten; negative counts are taken as 0. Headings
// and the centred, editable and copied column settings survive.
void GridTableModel::Reset(int columns, int rows) {
    beginResetModel();
    columns_ = std::max(0, columns);
    rows_.assign(static_cast<std::size_t>(std::max(0, rows)), Row());
    order_.resize(rows_.size());
    for (std::size_t i = 0; i < order_.size(); ++i)
        order_[i] = static_cast<int>(i);
    sortColumn_ = -1;
    endResetModel();
}

void GridTableModel::SetColumnCount(int columns) {
    if (columns == columns_) return;
    beginResetModel();
    columns_ = std::max(0, columns);
    endResetModel();
}

void GridTableModel::SetRow(int row, const QStringList& cells, const QVariantList& values) {
    if (row < 0) return;
    if (row >= rowCount()) {
        // New rows join the end of order_ as well, so their view rows equal their filling-order
        // rows even under a sort. With 3 rows, SetRow(5) announces and adds 3, 4 and 5, leaving 3
        // and 4 blank.
        beginInsertRows({}, rowCount(), row);
        while (static_cast<int>(rows_.size()) <= row) {
            order_.push_back(static_cast<int>(rows_.size()));
            rows_.emplace_back();
        }
        endInsertRows();
    }
    // Both lists are replaced whole, and a sorted grid is not sorted again: the row stays at its
    // view position.
    rows_[static_cast<std::size_t>(row)] = Row{cells, values};
    const int shown = ViewRow(row);
    emit dataChanged(index(shown, 0), index(shown, std::max(0, columns_ - 1)));
}

void GridTableModel::SetHeadings(const QStringList& headings) {
    headings_ = headings;
    if (columns_ > 0) emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

void GridTableModel::SetCentredColumns(std::vector<int> columns) {
    centred_ = std::move(columns);
}

QString GridTableModel::Cell(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(rows_.size()) || column < 0) return {};
    const QStringList& r = rows_[static_cast<std::size_t>(row)].cells;
    return column < r.size() ? r[column] : QString();
}

// Yields either a double or a QString, and sort tells them apart by that type. A value that is
// invalid or converts to no number falls back to the text, so in English "1,250 lb" without a
// value gives 1250.
QVariant GridTableModel::SortValue(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(rows_.size()) || column < 0) return QString();
    const QVariantList& values = rows_[static_cast<std::size_t>(row)].values;
    if (column < values.size() && values[column].isValid()) {
        bool ok = false;
        const double v = values[column].toDouble(&ok);
        if (ok) return v;
    }
    const QString text = Cell(row, column).trimmed();
    if (const auto n = LeadingNumber(text)) return *n;
    return text;
}

QString GridTableModel::Heading(int column) const {
    return column >= 0 && column < headings_.size() ? headings_[column] : QString();
}

int GridTableModel::SourceRow(int row) const {
    if (row < 0 || row >= static_cast<int>(order_.size())) return -1;
    return order_[static_cast<std::size_t>(row)];
}

// Searches order_ from the front, so the cost grows with the row count; sort pays it for each
// persistent index.
int GridTableModel::ViewRow(int sourceRow) const {
    const auto it = std::find(order_.begin(), order_.end(), sourceRow);
    return it == order_.end() ? -1 : static_cast<int>(it - order_.begin());
}

QString GridTableModel::RowsAsText(std::vector<int> rows) const {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const int copied = copied_ < 0 ? columns_ : std::min(copied_, columns_);
    // Headings and rows both pass through here, so their columns line up. The "\r\n" pair is
    // replaced before its single characters, giving one blank instead of two.
    auto line = [copied](auto cellOf) {
        QStringList cells;
        for (int c = 0; c < copied; ++c) {
            QString t = cellOf(c);
            // A cell's own tabs and line breaks would split it.
            t.replace('\t', ' ').replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ');
            cells << t.trimmed();
        }
        return cells.join('\t');
    };
    QString out = line([this](int c) { return Heading(c); }) + '\n';
    for (int r : rows) {
        if (r < 0 || r >= rowCount()) continue;
        out += line([this, r](int c) { return Cell(SourceRow(r), c); }) + '\n';
    }
    return out;
}

std::vector<int> SelectedViewRows(const QItemSelectionModel* selection) {
    std::vector<int> rows;
    if (!selection) return rows;
    for (const QModelIndex& i : selection->selectedIndexes())
        rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void CopyRowsToClipboard(const GridTableModel& rows, const QItemSelectionModel* selection,
                         int fallbackRow) {
    std::vector<int> picked = SelectedViewRows(selection);
    // The fallback row counts only when nothing is selected; with no row at all the clipboard
    // keeps its content.
    if (picked.empty() && fallbackRow >= 0 && fallbackRow < rows.rowCount())
        picked.push_back(fallbackRow);
    if (picked.empty()) return;
    QGuiApplication::clipboard()->setText(rows.RowsAsText(picked));
}

// The window owns the action and must also have it in its action list for the shortcut to work. As
// the connection's context, it ends the connection when destroyed.
QAction* AddCopyRowsAction(QWidget* window, std::function<void()> copy) {
    auto* action = new QAction(window);
    action->setObjectName("actCopyRows");
    action->setShortcut(QKeySequence::Copy);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    QObject::connect(action, &QAction::triggered, window, std::move(copy));
    return action;
}

} // namespace veltrano
