#pragma once
// Finding and clicking the items of a list widget as a user would.
#include <QString>

#include <functional>

class QListWidget;

namespace veltrano::test {

// The row whose text passes `match`, or -1.
int RowWhere(QListWidget* list, const std::function<bool(const QString&)>& match);
// The row whose text is `text`, or -1.
int RowOfText(QListWidget* list, const QString& text);
// Scrolls to the item and clicks its middle; fails the test on row -1.
void ClickListItem(QListWidget* list, int row);

} // namespace veltrano::test
