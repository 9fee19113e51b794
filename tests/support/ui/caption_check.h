#pragma once
// What a user reads in a window, for the tests of captions: the texts with
// the control that shows them, and the captions that do not fit their
// control.
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace veltrano::test {

// Every caption of the windows with a line wider than its control, or a
// wrapped label or a caption broken in lines taller than it, as
// "window/control: text (why)": labels, push, check and option buttons,
// group boxes, the shown text of combo boxes, table and list headings and
// the window's title beside the title bar's buttons.
QStringList CaptionsThatDoNotFit(const std::vector<QWidget*>& windows);

struct ShownText {
    QString where; // "window/control"
    QString text;  // without its accelerator marks
};

// Every text the window shows in its own controls: its title, labels,
// buttons, group boxes, tabs, menus and their items, combo box items and the
// headings of its tables, lists and trees. Cells and list items are the
// document's or the crane data's and are left out.
std::vector<ShownText> TextsShownBy(QWidget* window);

} // namespace veltrano::test
