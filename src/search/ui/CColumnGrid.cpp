#include "search/ui/CColumnGrid.h"

#include "cranedata/data_folder.h"
#include "jobspec/job_spec.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"

#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <cmath>

namespace veltrano {

namespace {

int Tppx() {
    return app().TwipsPerPixelX > 0 ? app().TwipsPerPixelX : 15;
}
int ToPx(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / Tppx()));
}
int ToTw(int px) {
    return px * Tppx();
}

} // namespace

void CColumnGrid::InitializeGridAndControls() {
    if (!ColumnGrid) return;
    QTableWidget& g = *ColumnGrid;
    columns_ = GridColumnCount(FromJobSpec, jobSpec().CeilingHeight);
    g.setColumnCount(columns_);
    g.horizontalHeader()->hide();
    g.verticalHeader()->hide();
    const int gridTwips = ToTw(g.width());
    const int mainWidth = app().MainWindowWidth > 0 ? app().MainWindowWidth : 9600;
    const auto widths = LoadColumnWidths(Branch(), columns_, gridTwips, mainWidth, FromJobSpec);
    for (int c = 0; c < columns_; ++c)
        g.setColumnWidth(c, std::max(2, ToPx(widths[static_cast<std::size_t>(c)])));
    if (HasV310Marker()) {
        // Whole descriptions: most of the grid for them, the rest for the excess.
        const int inner = g.viewport()->width() > 0 ? g.viewport()->width() : g.width();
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
        ResettingSpinner = true;
        scrColumn->setRange(1, 20);
        scrColumn->setValue(10);
        ResettingSpinner = false;
    }
    g.setCurrentCell(-1, 0);
    ResizeButton();
}

void CColumnGrid::AddToGrid(int i, const std::string& FullLine, float excess, float boom, float jib,
                            float tip_height, int LastCollumnIndex) {
    if (!ColumnGrid || i < 0) return;
    QTableWidget& g = *ColumnGrid;
    if (g.rowCount() <= i) g.setRowCount(i + 1);
    GridLineInput in;
    in.FullLine = FullLine;
    in.Excess = excess;
    in.Boom = boom;
    in.Jib = jib;
    in.TipHeight = tip_height;
    in.LastColumnIndex = LastCollumnIndex;
    in.GrossLoadWeight = jobSpec().GrossLoadWeight;
    in.Metric = prefs().MetricUnits != 0;
    in.WholeLine = HasV310Marker();
    const auto cells = GridRowCells(in, columns_);
    for (int c = 0; c < columns_; ++c) {
        auto* item =
            new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(c)]));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (c == 4 || (FromJobSpec && c == 7)) item->setTextAlignment(Qt::AlignCenter);
        g.setItem(i, c, item);
    }
}

void CColumnGrid::GridHighlight() {
    ResizeButton();
}

void CColumnGrid::GridClick() {
    ResizeButton();
    if (scrColumn) scrColumn->setFocus();
}

void CColumnGrid::ButtonClick() {
    ResizeButton();
}

void CColumnGrid::ResizeButton() {
    if (!ColumnGrid || !scrColumn) return;
    QTableWidget& g = *ColumnGrid;
    const int col = std::max(0, g.currentColumn());
    std::vector<int> before;
    for (int j = 0; j < col; ++j) {
        const int x = g.columnViewportPosition(j);
        const bool visible = x + g.columnWidth(j) > 0 && x < g.viewport()->width();
        before.push_back(visible ? ToTw(g.columnWidth(j)) : 0);
    }
    const int gridLeft = ToTw(g.x());
    // The grid lines are one pixel wide.
    const SpinnerPlace sp = PlaceSpinner(gridLeft, ToTw(g.width()), ToTw(g.showGrid() ? 1 : 0),
                                         before, col, ToTw(g.columnWidth(col)));
    const int top = g.y() + g.height() + 1;
    const int h = std::max(17, scrColumn->sizeHint().height());
    scrColumn->setGeometry(ToPx(sp.Left), top, ToPx(sp.Width), h);
    for (QWidget* w :
         {static_cast<QWidget*>(cmdColumn.data()), static_cast<QWidget*>(picColumn.data())}) {
        if (!w) continue;
        w->setVisible(sp.ShowButton);
        if (sp.ShowButton)
            w->setGeometry(ToPx(sp.ButtonLeft), top + 1, ToPx(sp.ButtonWidth), h - 2);
    }
    if (cmdColumn && sp.ShowButton) cmdColumn->raise();
    scrColumn->show();
    ResettingSpinner = true;
    scrColumn->setValue(10);
    ResettingSpinner = false;
}

void CColumnGrid::ScrollChange() {
    if (ResettingSpinner || !ColumnGrid || !scrColumn) return;
    QTableWidget& g = *ColumnGrid;
    const int col = std::max(0, g.currentColumn());
    const int w = ToTw(g.columnWidth(col));
    const int value = scrColumn->value();
    if (value == 10) return;
    if (value > 10 && ToTw(g.width()) > w + 50) g.setColumnWidth(col, ToPx(w + 50));
    if (value < 10 && w - 50 > 30) g.setColumnWidth(col, ToPx(w - 50));
    ResettingSpinner = true;
    scrColumn->setValue(10);
    ResettingSpinner = false;
}

std::vector<int> CColumnGrid::WidthsTwips() const {
    std::vector<int> out;
    if (!ColumnGrid) return out;
    for (int c = 0; c < ColumnGrid->columnCount(); ++c)
        out.push_back(ToTw(ColumnGrid->columnWidth(c)));
    return out;
}

} // namespace veltrano
