#pragma once
// Whether the texts of a window read on what they are drawn on: the window
// is drawn as the screen shows it, and each label, edit, list item, table
// cell, check box and group title is measured there, its text's colour
// against its background's.
#include <QStringList>

class QWidget;

namespace veltrano::test {

// Every text of `window` whose contrast with its background is below
// 4.5:1, as "window/control: text (ratio, text colour on background)".
// Disabled controls are left out, as the guidelines leave them out.
QStringList TextsThatDoNotRead(QWidget* window);

} // namespace veltrano::test
