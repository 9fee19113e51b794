#include "search/ui/CColumnGrid.h"

#include "cranedata/data_folder.h"
#include "settings/app_state.h"
#include "util/file_checks.h"

#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

namespace veltrano {

namespace {

int Tppx() {
    return app().TwipsPerPixelX > 0 ? app().TwipsPerPixelX : 15;
}

} // namespace

void CColumnGrid::InitializeGridAndControls() {
    if (!ColumnGrid) return;
    QTableWidget& g = *ColumnGrid;
    g.setColumnCount(kGridColumns);
    g.horizontalHeader()->hide();
    g.verticalHeader()->hide();
    const int gridTwips = g.width() * Tppx();
    const auto widths = LoadColumnWidths(Branch(), gridTwips);
    const bool whole = HasV310Marker();
    for (int c = 0; c < kGridColumns; ++c) {
        int px = widths[c] / Tppx();
        if (whole) px = c == 0 ? g.viewport()->width() : 0;
        g.setColumnWidth(c, std::max(whole ? 0 : 4, px));
    }
    if (scrColumn) {
        scrColumn->setRange(0, 20);
        scrColumn->setValue(10);
    }
    g.setCurrentCell(-1, 0);
    ButtonClick();
}

void CColumnGrid::AddToGrid(int row, const std::string& line) {
    if (!ColumnGrid) return;
    const GridCells cells = SplitGridLine(line, HasV310Marker());
    for (int c = 0; c < kGridColumns; ++c) {
        auto* item = new QTableWidgetItem(QString::fromStdString(cells[c]));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (c == 4) item->setTextAlignment(Qt::AlignCenter);
        ColumnGrid->setItem(row, c, item);
    }
}

void CColumnGrid::GridHighlight() {
    ButtonClick();
}

void CColumnGrid::GridClick() {
    ButtonClick();
    if (scrColumn) scrColumn->setFocus();
}

void CColumnGrid::ButtonClick() {
    if (!ColumnGrid || !scrColumn) return;
    QTableWidget& g = *ColumnGrid;
    const int col = std::max(0, g.currentColumn());
    const int left = g.x() + g.columnViewportPosition(col) + 1;
    const int width = std::max(24, g.columnWidth(col));
    const int top = g.y() + g.height() + 1;
    scrColumn->setGeometry(left, top, width, 17);
    if (cmdColumn) cmdColumn->setGeometry(left + 16, top + 1, std::max(8, width - 32), 15);
    if (picColumn) picColumn->setGeometry(left + 16, top, std::max(8, width - 32), 17);
}

void CColumnGrid::ScrollChange() {
    if (resetting_ || !ColumnGrid || !scrColumn) return;
    QTableWidget& g = *ColumnGrid;
    const int col = std::max(0, g.currentColumn());
    const int step = std::max(1, 50 / Tppx());
    const int w = g.columnWidth(col);
    if (scrColumn->value() > 10 && g.width() > w + step) g.setColumnWidth(col, w + step);
    if (scrColumn->value() < 10 && w - step > 30 / Tppx()) g.setColumnWidth(col, w - step);
    resetting_ = true;
    scrColumn->setValue(10);
    resetting_ = false;
    ButtonClick();
}

std::array<int, kGridColumns> CColumnGrid::WidthsTwips() const {
    std::array<int, kGridColumns> out{};
    if (!ColumnGrid) return out;
    for (int c = 0; c < kGridColumns; ++c)
        out[c] = ColumnGrid->columnWidth(c) * Tppx();
    return out;
}

} // namespace veltrano
