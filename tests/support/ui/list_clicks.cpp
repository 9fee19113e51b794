/*
 * Finds a row by scanning item texts from the top, so the first match wins, then clicks it with a
 * mouse event sent to the list's viewport.
 */
#include "support/ui/list_clicks.h"

#include <QListWidget>
#include <QTest>

namespace veltrano::test {

int RowWhere(QListWidget* list, const std::function<bool(const QString&)>& match) {
    for (int i = 0; i < list->count(); ++i)
        if (match(list->item(i)->text())) return i;
    return -1;
}

int RowOfText(QListWidget* list, const QString& text) {
    return RowWhere(list, [&](const QString& t) { return t == text; });
}

void ClickListItem(QListWidget* list, int row) {
    QVERIFY(row >= 0);
    QListWidgetItem* item = list->item(row);
    // The scroll comes first because the item's rectangle is given in viewport coordinates and
    // would lie outside the viewport for a hidden row.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

} // namespace veltrano::test
