/*
 * Shows crane rows in a table whose current column is widened or narrowed by a scroll bar beneath
 * it. Qt measures in pixels, while the width and spinner calculations work in twips, so values are
 * converted on the way in and out. The initializer sets the column count that rows and titles are
 * built to, so it runs before them; fitting to content measures what the table already holds. Each
 * change the code itself makes to the scroll bar's range or value is wrapped in ResettingSpinner,
 * or it would count as a user's step.
 */
#include "search/ui/CColumnGrid.h"

#include "jobspec/job_crane_values.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"

#include "util/ui/GridTableModel.h"

#include "cranedata/data_folder.h"
#include "jobspec/job_spec.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include <cmath>
#include <utility>

namespace veltrano {

namespace {

// The fallback of 15 is 1440 twips per inch at 96 pixels per inch; it also keeps ToPx from
// dividing by zero.
int Tppx() {
    return app().TwipsPerPixelX > 0 ? app().TwipsPerPixelX : 15;
}
// Rounds to the nearest pixel: at 15 twips per pixel, 50 twips give 3. A width that came from ToTw
// converts back unchanged.
int ToPx(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / Tppx()));
}
int ToTw(int px) {
    return px * Tppx();
}

QString HeadingText(const QTableView& g, int c) {
    return g.model() ? g.model()->headerData(c, Qt::Horizontal).toString() : QString();
}

QString CellText(const QTableView& g, int r, int c) {
    return g.model() ? g.model()->index(r, c).data().toString() : QString();
}

int ColumnCountOf(const QTableView& g) {
    return g.model() ? g.model()->columnCount() : 0;
}

int RowCountOf(const QTableView& g) {
    return g.model() ? g.model()->rowCount() : 0;
}

// Gives -1 when no cell is current; the callers raise that to column 0.
int CurrentColumnOf(const QTableView& g) {
    return g.currentIndex().isValid() ? g.currentIndex().column() : -1;
}

} // namespace

QWidget* CColumnGrid::MakeToolBar(QWidget* parent) {
    auto* bar = new QWidget(parent);
    // As wide as the grid above it, whatever the tools under its last column need.
    bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // ResizeButton sets this spacer's width to bring the scroll bar under the current column. The
    // layout owns it.
    lead_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    row->addSpacerItem(lead_);
    // The scroll bar, and over its middle the button with the picture behind it.
    auto* cell = new QGridLayout;
    cell->setContentsMargins(0, 0, 0, 0);
    cell->setSpacing(0);
    // This layout shares cell (0, 0) with the scroll bar, so its widgets lie on top of it.
    // ResizeButton sets its side margins to place them.
    buttonCell_ = new QGridLayout;
    buttonCell_->setSpacing(0);
    for (QWidget* w :
         {static_cast<QWidget*>(scrColumn.data()), static_cast<QWidget*>(picColumn.data()),
          static_cast<QWidget*>(cmdColumn.data())})
        if (w) w->setParent(bar);
    if (scrColumn) {
        scrColumn->setFixedHeight(std::max(17, scrColumn->sizeHint().height()));
        cell->addWidget(scrColumn, 0, 0);
    }
    // The button and the picture take the scroll bar's height, less a pixel
    // above and below.
    for (QWidget* w :
         {static_cast<QWidget*>(picColumn.data()), static_cast<QWidget*>(cmdColumn.data())})
        if (w) w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    if (picColumn) buttonCell_->addWidget(picColumn, 0, 0);
    if (cmdColumn) buttonCell_->addWidget(cmdColumn, 0, 0);
    cell->addLayout(buttonCell_, 0, 0);
    row->addLayout(cell);
    row->addStretch(1);
    if (cmdColumn) cmdColumn->raise();
    bar_ = bar;
    return bar;
}

void CColumnGrid::InitializeGridAndControls() {
    if (!ColumnGrid) return;
    QTableView& g = *ColumnGrid;
    // AddRow and SetColumnTitles build to this count, so the model is given the same one.
    columns_ = GridColumnCount(FromJobSpec, jobSpec().CeilingHeight);
    if (Model) Model->SetColumnCount(columns_);
    g.horizontalHeader()->show();
    g.horizontalHeader()->setHighlightSections(false);
    g.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // A heading longer than its column breaks into lines, as the cells do.
    g.horizontalHeader()->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    g.verticalHeader()->hide();
    g.setWordWrap(true);
    g.setTextElideMode(Qt::ElideNone);
    // The viewport can have no width before the grid is laid out; the grid's own width then stands
    // in.
    const int gridTwips = ToTw(g.viewport()->width() > 0 ? g.viewport()->width() : g.width());
    // Widths already stored for this branch are kept: FitUntouchedColumns does nothing when this
    // is false.
    untouchedWidths_ = !StoredColumnWidths(Branch());
    const int mainWidth = app().MainWindowWidth > 0 ? app().MainWindowWidth : 9600;
    const auto widths = LoadColumnWidths(Branch(), columns_, gridTwips, mainWidth, FromJobSpec);
    // At least two pixels, so a tiny loaded width does not make a column vanish.
    for (int c = 0; c < columns_; ++c)
        g.setColumnWidth(c, std::max(2, ToPx(widths[static_cast<std::size_t>(c)])));
    if (HasV310Marker()) {
        // Whole descriptions: most of the grid for them, the rest for the excess.
        const int inner = g.viewport()->width() > 0 ? g.viewport()->width() : g.width();
        // Replaces the widths just loaded. Columns left at zero show nothing; in the results an
        // 800-pixel viewport gives 700 to the description and 100 to the excess.
        for (int c = 0; c < columns_; ++c)
            g.setColumnWidth(c, 0);
        if (FromJobSpec) {
            g.setColumnWidth(0, static_cast<int>(std::nearbyint(inner * 7.0 / 8.0)));
            g.setColumnWidth(1, static_cast<int>(std::nearbyint(inner / 8.0)));
        } else {
            g.setColumnWidth(0, inner);
        }
    }
    if (scrColumn) {
        // The bar rests at 10 so that it can move either way. Without the flag, setting the range
        // and value would reach ScrollChange as a step by the user.
        ResettingSpinner = true;
        scrColumn->setRange(1, 20);
        scrColumn->setValue(10);
        ResettingSpinner = false;
    }
    // With no current cell, the call below places the scroll bar under column 0.
    g.setCurrentIndex(QModelIndex());
    ResizeButton();
}

void CColumnGrid::AddToGrid(int i, const std::string& FullLine, float excess, float boom, float jib,
                            float tip_height, int LastCollumnIndex, float offset, float boomAngle) {
    GridLineInput in;
    in.FullLine = FullLine;
    in.Excess = excess;
    in.Boom = boom;
    in.Jib = jib;
    in.TipHeight = tip_height;
    in.LastColumnIndex = LastCollumnIndex;
    in.Offset = offset;
    in.BoomAngle = boomAngle;
    AddRow(i, std::move(in));
}

// Fills in the load weight, the units and the whole-line choice itself, replacing anything the
// caller put there. They are read as the row is added, so a later change of rigging or units does
// not alter rows already in the table.
void CColumnGrid::AddRow(int i, GridLineInput in) {
    if (!ColumnGrid || !Model || i < 0) return;
    in.GrossLoadWeight = GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging);
    in.Metric = prefs().MetricUnits != 0;
    in.WholeLine = HasV310Marker();
    const GridRow cells = GridRowOf(in, columns_);
    QStringList row;
    QVariantList values;
    for (int c = 0; c < columns_; ++c) {
        const auto k = static_cast<std::size_t>(c);
        row << QString::fromStdString(cells.Cells[k]);
        // A cell without a number gets an empty value, which keeps the values in step with the
        // texts by column.
        values << (cells.Values[k] ? QVariant(*cells.Values[k]) : QVariant());
    }
    // Column 4 (and the results' column 7) centred.
    Model->SetCentredColumns(FromJobSpec ? std::vector<int>{4, 7} : std::vector<int>{4});
    Model->SetRow(i, row, values);
}

void CColumnGrid::SetColumnTitles(int LastCollumnIndex, bool tower) {
    if (!ColumnGrid) return;
    QStringList titles;
    for (const std::string& t :
         GridColumnTitles(columns_, LastCollumnIndex, prefs().MetricUnits != 0, tower))
        titles << QString::fromStdString(t);
    if (Model) Model->SetHeadings(titles);
    // New titles can hold longer words than the present widths allow, so the widths and the
    // heading height are settled again.
    KeepHeadingWords();
}

// Sizes the columns to their headings and cells, until the user moves the scroll bar or when no
// widths are stored. It measures the present texts, so it belongs after the titles and rows are
// in. Both ways of sharing the room end in KeepHeadingWords, which may shift the widths a little.
void CColumnGrid::FitUntouchedColumns() {
    if (!ColumnGrid || !untouchedWidths_ || HasV310Marker()) return;
    QTableView& g = *ColumnGrid;
    const int n = ColumnCountOf(g);
    if (n < 1) return;
    const QFontMetrics fm(g.font());
    const QFontMetrics hm(g.horizontalHeader()->font());
    const int pad = 2 * fm.horizontalAdvance(QLatin1Char('M'));
    std::vector<int> want(static_cast<std::size_t>(n));
    // A column with neither a heading nor a value stays narrow.
    std::vector<bool> blank(static_cast<std::size_t>(n), false);
    for (int c = 0; c < n; ++c) {
        int w = 0;
        w = hm.horizontalAdvance(HeadingText(g, c));
        for (int r = 0; r < RowCountOf(g); ++r)
            w = std::max(w, fm.horizontalAdvance(CellText(g, r, c)));
        // Tested before the padding is added: a blank column still wants the padding's width.
        blank[static_cast<std::size_t>(c)] = w == 0;
        want[static_cast<std::size_t>(c)] = w + pad;
    }
    const int inner = std::max(n * 20, g.viewport()->width() - 2);
    long total = 0, blankTotal = 0;
    for (int c = 0; c < n; ++c) {
        total += want[static_cast<std::size_t>(c)];
        if (blank[static_cast<std::size_t>(c)]) blankTotal += want[static_cast<std::size_t>(c)];
    }
    if (total <= inner) {
        // Room to spare: shared out in proportion among the columns that
        // hold something.
        const long filled = total - blankTotal;
        // With 620 pixels inside, wants of 100 and 200 and a blank column of 20, the factor is
        // (620 - 20) / 300 = 2, giving 200, 400 and 20. If all columns are blank it stays 1.
        // Fractions are cut off, so the sum cannot pass the inner width.
        const double f = filled > 0 ? static_cast<double>(inner - blankTotal) / filled : 1.0;
        for (int c = 0; c < n; ++c) {
            const auto k = static_cast<std::size_t>(c);
            g.setColumnWidth(c, blank[k] ? want[k] : static_cast<int>(want[k] * f));
        }
        KeepHeadingWords();
        return;
    }
    // Too little room: the narrow columns keep their width, the wide ones
    // share what is left and wrap their text.
    std::vector<bool> fixed(static_cast<std::size_t>(n), false);
    int left = inner, wide = n;
    // Each column that fits leaves more for the others, so the share is worked out again until no
    // more fit. With 300 pixels and wants of 50, 120 and 400, the share is 100 and fixes the 50;
    // then 250 / 2 = 125 fixes the 120; the last column is left with 130.
    for (bool changed = true; changed && wide > 0;) {
        changed = false;
        const int share = left / wide;
        for (int c = 0; c < n; ++c) {
            const auto k = static_cast<std::size_t>(c);
            if (!fixed[k] && want[k] <= share) {
                fixed[k] = true;
                left -= want[k];
                --wide;
                changed = true;
            }
        }
    }
    long wideTotal = 0;
    for (int c = 0; c < n; ++c)
        if (!fixed[static_cast<std::size_t>(c)]) wideTotal += want[static_cast<std::size_t>(c)];
    std::vector<int> width(static_cast<std::size_t>(n));
    for (int c = 0; c < n; ++c) {
        const auto k = static_cast<std::size_t>(c);
        // Wide columns divide the rest by their wants: 200 pixels left for wants of 300 and 500
        // become 75 and 125. The wants together exceed the room here, so at least one column is
        // still wide.
        width[k] = fixed[k] ? want[k]
                            : static_cast<int>(static_cast<double>(left) * want[k] /
                                               std::max<long>(1, wideTotal));
    }
    for (int c = 0; c < n; ++c)
        g.setColumnWidth(c, width[static_cast<std::size_t>(c)]);
    KeepHeadingWords();
}

// Runs after widths or titles change. The heading height is fitted last, because the line breaks
// depend on the final widths.
void CColumnGrid::KeepHeadingWords() {
    if (!ColumnGrid) return;
    QTableView& g = *ColumnGrid;
    const int n = ColumnCountOf(g);
    QHeaderView* header = g.horizontalHeader();
    const QFontMetrics hm(header->font());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // No column that shows anything narrower than the longest word of its
    // heading: it takes the pixels it lacks from the columns with room above
    // theirs, in proportion to that room.
    std::vector<int> least(static_cast<std::size_t>(n), 0), width(static_cast<std::size_t>(n));
    long lacking = 0, spare = 0;
    for (int c = 0; c < n; ++c) {
        const auto k = static_cast<std::size_t>(c);
        width[k] = g.columnWidth(c);
        // A zero-width column keeps a least width of 0, so it neither takes pixels nor gives them
        // and stays hidden.
        if (width[k] > 0)
            for (const QString& word : HeadingText(g, c).split(' ', Qt::SkipEmptyParts))
                least[k] = std::max(least[k], hm.horizontalAdvance(word) + 2 * margin + 2);
        lacking += std::max(0, least[k] - width[k]);
        spare += std::max(0, width[k] - least[k]);
    }
    if (lacking > 0 && spare > 0) {
        // If 30 pixels are lacking and 60 are spare, the factor is 0.5: a column with 40 to spare
        // gives 20 and one with 20 gives 10. Rounding up what is given keeps the total from
        // growing. When the lack exceeds the spare, the givers stop at their own least width and
        // the total does grow.
        const double f = std::min(1.0, static_cast<double>(lacking) / spare);
        for (int c = 0; c < n; ++c) {
            const auto k = static_cast<std::size_t>(c);
            if (width[k] < least[k])
                width[k] = least[k];
            else
                width[k] -= static_cast<int>(std::ceil((width[k] - least[k]) * f));
            g.setColumnWidth(c, width[k]);
        }
    }
    FitHeadingHeight();
}

void CColumnGrid::FitHeadingHeight() {
    if (!ColumnGrid) return;
    QTableView& g = *ColumnGrid;
    QHeaderView* header = g.horizontalHeader();
    const QFontMetrics hm(header->font());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // Starts from one line of text, so the header keeps a height even when no heading is set.
    int high = hm.height();
    // Each heading is wrapped in its column's width less the margins, in a rectangle too tall to
    // limit it, and the tallest result counts. Columns no wider than their margins have no room
    // for text and are left out.
    for (int c = 0; c < ColumnCountOf(g); ++c)
        if (const QString h = HeadingText(g, c); !h.isEmpty() && g.columnWidth(c) > 2 * margin)
            high =
                std::max(high, hm.boundingRect(QRect(0, 0, g.columnWidth(c) - 2 * margin, 1 << 20),
                                               Qt::AlignCenter | Qt::TextWordWrap, h)
                                   .height());
    header->setMinimumHeight(high + 2 * margin + 2);
}

void CColumnGrid::GridHighlight() {
    ResizeButton();
}

void CColumnGrid::GridClick() {
    ResizeButton();
    // With the focus on the scroll bar, the arrow keys change the width of the column just
    // clicked.
    if (scrColumn) scrColumn->setFocus();
}

void CColumnGrid::ButtonClick() {
    ResizeButton();
}

// Moves the scroll bar and its button under the current column, then returns the bar to its
// middle. It has to run again whenever the current column changes.
void CColumnGrid::ResizeButton() {
    if (!ColumnGrid || !scrColumn) return;
    QTableView& g = *ColumnGrid;
    const int col = std::max(0, CurrentColumnOf(g));
    std::vector<int> before;
    // Columns scrolled out of view count as zero, so the position follows what is on screen; a
    // partly visible column counts at its full width.
    for (int j = 0; j < col; ++j) {
        const int x = g.columnViewportPosition(j);
        const bool visible = x + g.columnWidth(j) > 0 && x < g.viewport()->width();
        before.push_back(visible ? ToTw(g.columnWidth(j)) : 0);
    }
    const int gridLeft = ToTw(g.x());
    // The grid lines are one pixel wide.
    const SpinnerPlace sp = PlaceSpinner(gridLeft, ToTw(g.width()), ToTw(g.showGrid() ? 1 : 0),
                                         before, col, ToTw(g.columnWidth(col)));
    for (QWidget* w :
         {static_cast<QWidget*>(cmdColumn.data()), static_cast<QWidget*>(picColumn.data())})
        if (w) w->setVisible(sp.ShowButton);
    if (bar_ && lead_ && buttonCell_) {
        // The bar starts at the grid's left.
        lead_->changeSize(std::max(0, ToPx(sp.Left) - g.x()), 0, QSizePolicy::Fixed,
                          QSizePolicy::Minimum);
        scrColumn->setFixedWidth(ToPx(sp.Width));
        // The margins are differences of rounded edges, so they match the pixels drawn. At 15
        // twips per pixel, a bar at 1500 that is 1500 wide with a button at 2000 that is 500 wide
        // gives 133 - 100 = 33 on the left and 200 - 167 = 33 on the right.
        const int buttonLeft = ToPx(sp.ButtonLeft) - ToPx(sp.Left);
        const int buttonRight = ToPx(sp.Left + sp.Width) - ToPx(sp.ButtonLeft + sp.ButtonWidth);
        buttonCell_->setContentsMargins(std::max(0, buttonLeft), 1, std::max(0, buttonRight), 1);
        // Changing a spacer's size does not tell its layout, so the layout is invalidated and
        // activated to take up the new position at once.
        bar_->layout()->invalidate();
        bar_->layout()->activate();
    }
    if (cmdColumn && sp.ShowButton) cmdColumn->raise();
    scrColumn->show();
    ResettingSpinner = true;
    scrColumn->setValue(10);
    ResettingSpinner = false;
}

// Only the direction from 10 matters: each change is one step of 50 twips, however far the bar
// moved.
void CColumnGrid::ScrollChange() {
    if (ResettingSpinner || !ColumnGrid || !scrColumn) return;
    QTableView& g = *ColumnGrid;
    const int col = std::max(0, CurrentColumnOf(g));
    const int w = ToTw(g.columnWidth(col));
    const int value = scrColumn->value();
    if (value == 10) return;
    // From here on the widths are the user's, and FitUntouchedColumns leaves them alone.
    untouchedWidths_ = false;
    // At 15 twips per pixel, a column of 100 pixels (1500 twips) becomes 103 or 97. Widening stops
    // once the column would fill the grid, and narrowing stops where 30 twips or less would
    // remain.
    if (value > 10 && ToTw(g.width()) > w + 50) g.setColumnWidth(col, ToPx(w + 50));
    if (value < 10 && w - 50 > 30) g.setColumnWidth(col, ToPx(w - 50));
    // Back to the middle, so the next movement is again read from 10; the flag stops this from
    // re-entering as a step.
    ResettingSpinner = true;
    scrColumn->setValue(10);
    ResettingSpinner = false;
}

// Gives the widths in twips, the unit LoadColumnWidths returns; the list is empty without a grid.
// A column of 97 pixels gives 1455 at 15 twips per pixel, which ToPx turns back into 97.
std::vector<int> CColumnGrid::WidthsTwips() const {
    std::vector<int> out;
    if (!ColumnGrid) return out;
    for (int c = 0; c < ColumnCountOf(*ColumnGrid); ++c)
        out.push_back(ToTw(ColumnGrid->columnWidth(c)));
    return out;
}

} // namespace veltrano
